/*
 * Gives every store typed reads and writes built on its own Find, Put and Erase. A read returns
 * the caller's default when the key is absent, and otherwise converts the stored value with the
 * matching PropertyValue conversion. A write without a default always puts. A write with a default
 * erases the key when the value equals that default, so a store written that way holds only values
 * that differ from their defaults.
 */
#include "vantrel/platform/property_store.h"

namespace vantrel::platform {

// A stored value of another kind goes through its conversion rather than falling back to the
// default; only an absent key yields the default.
bool PropertyStore::ReadBoolean(std::string_view key, bool defaultValue) const {
  const auto value = Find(key);
  return value ? value->ToBoolean() : defaultValue;
}

int16_t PropertyStore::ReadInteger(std::string_view key, int16_t defaultValue) const {
  const auto value = Find(key);
  return value ? value->ToInteger() : defaultValue;
}

int32_t PropertyStore::ReadLong(std::string_view key, int32_t defaultValue) const {
  const auto value = Find(key);
  return value ? value->ToLong() : defaultValue;
}

float PropertyStore::ReadSingle(std::string_view key, float defaultValue) const {
  const auto value = Find(key);
  return value ? value->ToSingle() : defaultValue;
}

double PropertyStore::ReadDouble(std::string_view key, double defaultValue) const {
  const auto value = Find(key);
  return value ? value->ToDouble() : defaultValue;
}

Date PropertyStore::ReadDate(std::string_view key, Date defaultValue) const {
  const auto value = Find(key);
  return value ? value->ToDate() : defaultValue;
}

// The default is returned as a copy, so the caller's string need not outlive the call.
std::string PropertyStore::ReadText(std::string_view key, const std::string& defaultValue) const {
  const auto value = Find(key);
  return value ? value->ToText() : defaultValue;
}

Color PropertyStore::ReadColor(std::string_view key, Color defaultValue) const {
  const auto value = Find(key);
  return value ? value->ToColor() : defaultValue;
}

FontDescription PropertyStore::ReadFont(std::string_view key, const FontDescription& defaultValue) const {
  const auto value = Find(key);
  return value ? value->ToFont() : defaultValue;
}

// Always hands the value to Put, even one equal to the property's default.
void PropertyStore::Write(std::string_view key, PropertyValue value) { Put(key, std::move(value)); }

// Pairs with the reads: the default given here must be the one the later read passes, because an
// erased key reads back as whatever default that read names.
void PropertyStore::Write(std::string_view key, PropertyValue value, const PropertyValue& defaultValue) {
  // Removing rather than skipping: a value left from an earlier save would
  // otherwise be read back instead of the default.
  if (value.SameValueAs(defaultValue)) {
    // Erase must do no harm for an absent key, since a default value is often written for a key
    // that was never stored.
    Erase(key);
  } else {
    Put(key, std::move(value));
  }
}

void PropertyStore::WriteBoolean(std::string_view key, bool value) { Write(key, PropertyValue::Boolean(value)); }
// The value and its default are wrapped as the same kind, so SameValueAs compares like with like.
void PropertyStore::WriteBoolean(std::string_view key, bool value, bool defaultValue) {
  Write(key, PropertyValue::Boolean(value), PropertyValue::Boolean(defaultValue));
}
void PropertyStore::WriteInteger(std::string_view key, int16_t value) { Write(key, PropertyValue::Integer(value)); }
void PropertyStore::WriteInteger(std::string_view key, int16_t value, int16_t defaultValue) {
  Write(key, PropertyValue::Integer(value), PropertyValue::Integer(defaultValue));
}
void PropertyStore::WriteLong(std::string_view key, int32_t value) { Write(key, PropertyValue::Long(value)); }
void PropertyStore::WriteLong(std::string_view key, int32_t value, int32_t defaultValue) {
  Write(key, PropertyValue::Long(value), PropertyValue::Long(defaultValue));
}
void PropertyStore::WriteSingle(std::string_view key, float value) { Write(key, PropertyValue::Single(value)); }
void PropertyStore::WriteSingle(std::string_view key, float value, float defaultValue) {
  Write(key, PropertyValue::Single(value), PropertyValue::Single(defaultValue));
}
void PropertyStore::WriteDouble(std::string_view key, double value) { Write(key, PropertyValue::Double(value)); }
void PropertyStore::WriteDouble(std::string_view key, double value, double defaultValue) {
  Write(key, PropertyValue::Double(value), PropertyValue::Double(defaultValue));
}
void PropertyStore::WriteDate(std::string_view key, Date value) { Write(key, PropertyValue::DateTime(value)); }
void PropertyStore::WriteDate(std::string_view key, Date value, Date defaultValue) {
  Write(key, PropertyValue::DateTime(value), PropertyValue::DateTime(defaultValue));
}
void PropertyStore::WriteText(std::string_view key, const std::string& value) {
  Write(key, PropertyValue::Text(value));
}
void PropertyStore::WriteText(std::string_view key, const std::string& value, const std::string& defaultValue) {
  Write(key, PropertyValue::Text(value), PropertyValue::Text(defaultValue));
}
void PropertyStore::WriteColor(std::string_view key, Color value) { Write(key, PropertyValue::Colour(value)); }
void PropertyStore::WriteColor(std::string_view key, Color value, Color defaultValue) {
  Write(key, PropertyValue::Colour(value), PropertyValue::Colour(defaultValue));
}
void PropertyStore::WriteFont(std::string_view key, const FontDescription& value) {
  Write(key, PropertyValue::Font(value));
}
void PropertyStore::WriteFont(std::string_view key, const FontDescription& value,
                              const FontDescription& defaultValue) {
  // A font that SameValueAs finds equal to its default leaves no key in the store.
  Write(key, PropertyValue::Font(value), PropertyValue::Font(defaultValue));
}

}  // namespace vantrel::platform
