// Feeds arbitrary bytes to the property store file reader. A malformed file
// must end in vantrel::Error; a file that reads must write back to text that
// reads as the very same store.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "vantrel/core/error.h"
#include "vantrel/platform/property_store_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  vantrel::platform::MemoryPropertyStore store;
  try {
    store = vantrel::platform::ParsePropertyStore(text);
  } catch (const vantrel::Error&) {
    return 0;
  }
  for (const auto& key : store.Keys()) {
    const auto value = store.Find(key);
    if (!value) std::abort();
    // Every conversion either succeeds or raises the library's error.
    try {
      (void)value->ToText();
    } catch (const vantrel::Error&) {
    }
    try {
      (void)value->ToDate();
    } catch (const vantrel::Error&) {
    }
    try {
      (void)value->ToInteger();
    } catch (const vantrel::Error&) {
    }
  }
  const auto again = vantrel::platform::ParsePropertyStore(vantrel::platform::FormatPropertyStore(store));
  if (!(again == store)) std::abort();
  return 0;
}
