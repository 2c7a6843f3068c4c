#include "checks/ical_import_check.h"

#include <exception>
#include <memory>

#include "vantrel/core/error.h"
#include "vantrel/ical/calendar_file.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel::fuzzing {

namespace {
// Small, so that an endless rule costs little; a fixed zone, so that a run
// does not depend on the machine's.
constexpr int32_t kOccurrences = 20;
constexpr const char* kZone = "Europe/Berlin";
constexpr Color kBlue = 0x00FF0000;
}  // namespace

CheckFailure CheckIcalImport(std::string_view text) {
  // What was there before: a failed import must leave it as it is.
  auto items = std::make_shared<clsScheduleCol>();
  auto categories = std::make_shared<clsCategoryCol>();
  auto rooms = std::make_shared<clsRoomCol>();
  const auto before = items->Add("", DateSerial(2024, 1, 1), TimeSerial(9, 0, 0), 30, "before");
  categories->Add("Before", kBlue);
  rooms->Add("Before");

  ical::ImportOptions options;
  options.maxOccurrences = kOccurrences;
  options.localZone = kZone;
  try {
    const ical::ImportReport report = ical::ImportCalendar(text, items, categories, rooms, options);
    if (report.itemsImported != items->Count()) return "the report counts other items than the schedule holds";
  } catch (const Error&) {
    if (items->Count() != 1 || items->At(1) != before || categories->Count() != 1 || rooms->Count() != 1)
      return "a failed import changed the schedule";
  } catch (const std::exception& error) {
    return std::string("the import raised something other than the library's error: ") + error.what();
  }
  return {};
}

}  // namespace vantrel::fuzzing
