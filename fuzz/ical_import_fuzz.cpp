// The calendar importer on arbitrary bytes: it either fills the collections or
// raises vantrel::Error, never anything else.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "vantrel/core/error.h"
#include "vantrel/ical/calendar_file.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto items = std::make_shared<vantrel::clsScheduleCol>();
  auto categories = std::make_shared<vantrel::clsCategoryCol>();
  auto rooms = std::make_shared<vantrel::clsRoomCol>();
  vantrel::ical::ImportOptions options;
  options.maxOccurrences = 20;
  options.localZone = "Europe/Berlin";
  try {
    vantrel::ical::ImportCalendar(std::string_view(reinterpret_cast<const char*>(data), size), items, categories,
                                  rooms, options);
  } catch (const vantrel::Error&) {
  }
  return 0;
}
