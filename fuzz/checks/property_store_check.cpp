/*
 * Parses arbitrary text as a property store, converts every listed value to text, date and
 * integer, then writes the store out and parses it again. A parse error on the input passes. A
 * listed key with no value, written text that no longer parses, or a store that parses unequal
 * fails.
 */
#include "checks/property_store_check.h"

#include "vantrel/core/error.h"
#include "vantrel/platform/property_store_text.h"

namespace vantrel::fuzzing {

namespace {

// Every conversion either succeeds or raises the library's error.
template <typename Conversion>
void TryConversion(Conversion convert) {
  try {
    (void)convert();
  } catch (const Error&) {
  }
}

}  // namespace

CheckFailure CheckPropertyStore(std::string_view text) {
  platform::MemoryPropertyStore store;
  try {
    store = platform::ParsePropertyStore(text);
  } catch (const Error&) {
    return {};
  }
  for (const auto& key : store.Keys()) {
    const auto value = store.Find(key);
    if (!value) return "a listed key is not found: " + key;
    TryConversion([&] { return value->ToText(); });
    TryConversion([&] { return value->ToDate(); });
    TryConversion([&] { return value->ToInteger(); });
  }
  try {
    if (!(platform::ParsePropertyStore(platform::FormatPropertyStore(store)) == store))
      return "the store written back reads as a different store";
  } catch (const Error& error) {
    return "the store written back does not read: " + error.Description();
  }
  return {};
}

}  // namespace vantrel::fuzzing
