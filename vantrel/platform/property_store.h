#pragma once
// A host's property store: the named values in which a form designer keeps a
// control between runs. Reading a key takes a default, returned when the key
// is absent. Writing with a default leaves the key out (removing an earlier
// value) when the value equals the default; writing without one always stores.
// Keys are compared exactly.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantrel/platform/property_value.h"

namespace vantrel::platform {

class PropertyStore {
 public:
  virtual ~PropertyStore() = default;

  // The raw store, for a host to implement over whatever it keeps values in.
  virtual std::optional<PropertyValue> Find(std::string_view key) const = 0;
  // A value that is not storable (PropertyValue::IsStorable) raises 380.
  virtual void Put(std::string_view key, PropertyValue value) = 0;
  virtual void Erase(std::string_view key) = 0;
  // The keys held, in the order they were first stored.
  virtual std::vector<std::string> Keys() const = 0;

  // Reading converts a stored value of another type (see PropertyValue).
  bool ReadBoolean(std::string_view key, bool defaultValue) const;
  int16_t ReadInteger(std::string_view key, int16_t defaultValue) const;
  int32_t ReadLong(std::string_view key, int32_t defaultValue) const;
  float ReadSingle(std::string_view key, float defaultValue) const;
  double ReadDouble(std::string_view key, double defaultValue) const;
  Date ReadDate(std::string_view key, Date defaultValue) const;
  std::string ReadText(std::string_view key, const std::string& defaultValue) const;
  Color ReadColor(std::string_view key, Color defaultValue) const;
  FontDescription ReadFont(std::string_view key, const FontDescription& defaultValue) const;

  void WriteBoolean(std::string_view key, bool value);
  void WriteBoolean(std::string_view key, bool value, bool defaultValue);
  void WriteInteger(std::string_view key, int16_t value);
  void WriteInteger(std::string_view key, int16_t value, int16_t defaultValue);
  void WriteLong(std::string_view key, int32_t value);
  void WriteLong(std::string_view key, int32_t value, int32_t defaultValue);
  void WriteSingle(std::string_view key, float value);
  void WriteSingle(std::string_view key, float value, float defaultValue);
  void WriteDouble(std::string_view key, double value);
  void WriteDouble(std::string_view key, double value, double defaultValue);
  void WriteDate(std::string_view key, Date value);
  void WriteDate(std::string_view key, Date value, Date defaultValue);
  void WriteText(std::string_view key, const std::string& value);
  void WriteText(std::string_view key, const std::string& value, const std::string& defaultValue);
  void WriteColor(std::string_view key, Color value);
  void WriteColor(std::string_view key, Color value, Color defaultValue);
  void WriteFont(std::string_view key, const FontDescription& value);
  void WriteFont(std::string_view key, const FontDescription& value, const FontDescription& defaultValue);

  // The general forms behind the typed ones.
  void Write(std::string_view key, PropertyValue value);
  void Write(std::string_view key, PropertyValue value, const PropertyValue& defaultValue);
};

}  // namespace vantrel::platform
