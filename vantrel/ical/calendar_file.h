#pragma once
// Schedules as iCalendar text: export of an item collection with its colour
// categories (and rooms, for a room schedule) and import into the same
// collections. Times are floating local times, since a schedule has no time zone.
//
// Every exported event has a UID and a DTSTAMP. An item keeps the UID it was
// imported with; any other item gets a random one on its first export and
// keeps it (in memory: the schedule file has no place for it).
//
// Import is all or nothing: the calendar is read into fresh collections and
// only copied into the caller's once it was read completely. What a schedule
// cannot hold is skipped and listed in the report. A day schedule passes no
// room list (nullptr).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {
class clsScheduleCol;
class clsCategoryCol;
class clsRoomCol;
}  // namespace vantrel

namespace vantrel::ical {

struct ImportOptions {
  // Each recurring event gives at most this many items; the rest is reported.
  int32_t maxOccurrences = 100;
  // An all-day event becomes an item from this minute of its day, this long:
  // the caller passes the hours its grid displays.
  int32_t allDayStartMinute = 0;
  int32_t allDayLengthMinutes = 1440;
  // The zone whose wall time zoned times become (an Olson name such as
  // "Europe/Berlin"); empty for the machine's own.
  std::string localZone;
};

struct SkippedPart {
  std::string what;    // the event's summary or the component's name
  std::string reason;
  int32_t line = 0;    // where the part begins in the file (1 = first line); 0 when not known
};

struct ImportReport {
  int32_t itemsImported = 0;
  std::vector<SkippedPart> skipped;
};

std::string ExportCalendar(const std::shared_ptr<clsScheduleCol>& items,
                           const std::shared_ptr<clsCategoryCol>& categories,
                           const std::shared_ptr<clsRoomCol>& rooms = nullptr);

// Writes through the library's one safe save routine; its errors are raised.
void ExportCalendarFile(const std::string& path, const std::shared_ptr<clsScheduleCol>& items,
                        const std::shared_ptr<clsCategoryCol>& categories,
                        const std::shared_ptr<clsRoomCol>& rooms = nullptr);

// Raises Invalid file format (321) with the reason when the text is no
// calendar, and Overflow (6) when the schedule holds more items than it can
// replace; the collections are then exactly as before, refresh state included.
ImportReport ImportCalendar(std::string_view text, const std::shared_ptr<clsScheduleCol>& items,
                            const std::shared_ptr<clsCategoryCol>& categories,
                            const std::shared_ptr<clsRoomCol>& rooms = nullptr, const ImportOptions& options = {});

// Also raises the file reading errors (75, 57) before touching anything.
ImportReport ImportCalendarFile(const std::string& path, const std::shared_ptr<clsScheduleCol>& items,
                                const std::shared_ptr<clsCategoryCol>& categories,
                                const std::shared_ptr<clsRoomCol>& rooms = nullptr,
                                const ImportOptions& options = {});

}  // namespace vantrel::ical
