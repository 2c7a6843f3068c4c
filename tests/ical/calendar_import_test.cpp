/*
 * Tests ical::ImportCalendar, which reads iCalendar text into an item collection, categories and
 * rooms. It converts event times to the zone set in ImportOptions, expands recurrence rules into
 * separate items, and returns a report of what it skipped. Three fixture calendars cover web,
 * desktop and phone styles; ExpectItems compares items in order and Reported searches the report.
 * The last tests check that bad input, an overflow or a listener failing midway raises an error
 * and leaves the target collections as they were, still raising their events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vantrel/core/error.h"
#include "vantrel/core/serial_date.h"
#include "vantrel/ical/calendar_file.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel {
namespace {

// Fresh collections for each test; the rooms pointer may instead be passed as nullptr to import
// into a schedule that has no rooms.
struct Target {
  std::shared_ptr<clsScheduleCol> items = std::make_shared<clsScheduleCol>();
  std::shared_ptr<clsCategoryCol> categories = std::make_shared<clsCategoryCol>();
  std::shared_ptr<clsRoomCol> rooms = std::make_shared<clsRoomCol>();
};

// Uses Europe/Berlin as the local zone, so UTC and foreign-zone times become Berlin wall time.
ical::ImportOptions Berlin() {
  ical::ImportOptions options;
  options.localZone = "Europe/Berlin";
  return options;
}

// Ends every line with CRLF, the line ending of the iCalendar format.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// Shaped like a web calendar's export: UTC times, an all-day event, a counted
// weekly rule with an excluded date.
const std::string kWebCalendar = Lines({
    "BEGIN:VCALENDAR", "PRODID:-//Web Calendar//EN", "VERSION:2.0", "X-WR-CALNAME:Team",
    "BEGIN:VEVENT", "DTSTART:20240115T080000Z", "DTEND:20240115T090000Z", "DTSTAMP:20240101T000000Z",
    "UID:abc@web", "SUMMARY:Planning", "LOCATION:Room 1", "DESCRIPTION:Agenda\\nfirst", "END:VEVENT",
    "BEGIN:VEVENT", "DTSTART;VALUE=DATE:20240120", "DTEND;VALUE=DATE:20240122", "UID:trip@web",
    "SUMMARY:Trip", "END:VEVENT",
    "BEGIN:VEVENT", "DTSTART:20240701T070000Z", "DURATION:PT30M", "RRULE:FREQ=WEEKLY;COUNT=4",
    "EXDATE:20240708T070000Z", "UID:weekly@web", "SUMMARY:Weekly", "ORGANIZER:mailto:a@example.com",
    "END:VEVENT", "END:VCALENDAR"});

// Shaped like a desktop mail program's export: its own zone name with a
// VTIMEZONE, a rule by weekday, an alarm, categories.
const std::string kDesktopCalendar = Lines({
    "BEGIN:VCALENDAR", "PRODID:-//Desktop Mail//EN", "VERSION:2.0",
    "BEGIN:VTIMEZONE", "TZID:Eastern Standard Time",
    "BEGIN:STANDARD", "DTSTART:16011104T020000", "RRULE:FREQ=YEARLY;BYDAY=1SU;BYMONTH=11",
    "TZOFFSETFROM:-0400", "TZOFFSETTO:-0500", "END:STANDARD",
    "BEGIN:DAYLIGHT", "DTSTART:16010311T020000", "RRULE:FREQ=YEARLY;BYDAY=2SU;BYMONTH=3",
    "TZOFFSETFROM:-0500", "TZOFFSETTO:-0400", "END:DAYLIGHT", "END:VTIMEZONE",
    "BEGIN:VEVENT", "DTSTART;TZID=Eastern Standard Time:20240311T090000",
    "DTEND;TZID=Eastern Standard Time:20240311T100000", "RRULE:FREQ=WEEKLY;BYDAY=MO,WE;UNTIL=20240320T130000Z",
    "UID:desk-1", "SUMMARY:Standup", "CATEGORIES:Red,Extra", "PRIORITY:5",
    "BEGIN:VALARM", "ACTION:DISPLAY", "TRIGGER:-PT15M", "END:VALARM", "END:VEVENT",
    "BEGIN:VTODO", "UID:todo-1", "SUMMARY:Task", "END:VTODO", "END:VCALENDAR"});

// Shaped like a phone calendar's export: Olson zone names, an endless rule
// and a moved occurrence.
const std::string kPhoneCalendar = Lines({
    "BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Phone//EN",
    "BEGIN:VEVENT", "UID:gym", "DTSTART;TZID=Europe/Berlin:20240102T180000", "DURATION:PT1H",
    "RRULE:FREQ=DAILY", "SUMMARY:Gym", "END:VEVENT",
    "BEGIN:VEVENT", "UID:gym", "RECURRENCE-ID;TZID=Europe/Berlin:20240103T180000",
    "DTSTART;TZID=Europe/Berlin:20240103T200000", "DURATION:PT1H", "SUMMARY:Gym late", "END:VEVENT",
    "END:VCALENDAR"});

struct Expected {
  std::string text;
  Date start;  // item date plus start time
  int32_t length;
};

// Checks items in collection order from position 1; the date and the minute of day are compared
// separately, so a wrong day and a wrong time fail apart.
void ExpectItems(const clsScheduleCol& items, const std::vector<Expected>& expected) {
  ASSERT_EQ(items.Count(), static_cast<int32_t>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("item " + std::to_string(i + 1));
    const auto& item = *items.At(static_cast<int32_t>(i + 1));
    EXPECT_EQ(item.DisplayText(), expected[i].text);
    EXPECT_EQ(item.ItemDate(), DateOnly(expected[i].start));
    EXPECT_EQ(MinutesOfDay(item.StartTime()), MinutesOfDay(expected[i].start));
    EXPECT_EQ(item.Length(), expected[i].length);
  }
}

// True when some skipped entry names what and its reason contains part.
bool Reported(const ical::ImportReport& report, const std::string& what, const std::string& part) {
  for (const auto& skipped : report.skipped)
    if (skipped.what == what && skipped.reason.find(part) != std::string::npos) return true;
  return false;
}

TEST(CalendarImport, WebCalendarTimesBecomeLocalWallTimeAndAllDayCoversTheDay) {
  Target t;
  const auto report = ical::ImportCalendar(kWebCalendar, t.items, t.categories, t.rooms, Berlin());
  // 08:00Z in January is 09:00 in Berlin (UTC+1). The all-day trip with an exclusive DTEND of 22
  // January becomes two 1440-minute days. COUNT=4 minus the excluded 8 July leaves three weekly
  // items, and 07:00Z in summer is 09:00 (UTC+2).
  ExpectItems(*t.items, {{"Planning", DateSerial(2024, 1, 15) + TimeSerial(9, 0, 0), 60},
                         {"Trip", DateSerial(2024, 1, 20), 1440},
                         {"Trip", DateSerial(2024, 1, 21), 1440},
                         {"Weekly", DateSerial(2024, 7, 1) + TimeSerial(9, 0, 0), 30},
                         {"Weekly", DateSerial(2024, 7, 15) + TimeSerial(9, 0, 0), 30},
                         {"Weekly", DateSerial(2024, 7, 22) + TimeSerial(9, 0, 0), 30}});
  EXPECT_EQ(t.items->Title(), "Team");
  EXPECT_EQ(t.items->At(1)->Room(), "Room 1");
  EXPECT_EQ(t.items->At(1)->Notes(), "Agenda\nfirst");
  EXPECT_EQ(t.rooms->Count(), 1);
  // ORGANIZER has no place in an item, so it is reported as skipped under Weekly.
  EXPECT_TRUE(Reported(report, "Weekly", "ORGANIZER"));
  EXPECT_EQ(report.itemsImported, 6);
}

TEST(CalendarImport, DesktopCalendarZoneRuleCategoriesAndWhatIsSkipped) {
  Target t;
  // Monday and Wednesday occurrences run until UNTIL at 13:00Z on 20 March, the same instant as
  // the 09:00 Eastern start that day, so 11, 13, 18 and 20 March are all kept.
  const auto report = ical::ImportCalendar(kDesktopCalendar, t.items, t.categories, t.rooms, Berlin());
  // New York is 5 hours behind Berlin except from 10 to 31 March, when it is 4.
  ExpectItems(*t.items, {{"Standup", DateSerial(2024, 3, 11) + TimeSerial(14, 0, 0), 60},
                         {"Standup", DateSerial(2024, 3, 13) + TimeSerial(14, 0, 0), 60},
                         {"Standup", DateSerial(2024, 3, 18) + TimeSerial(14, 0, 0), 60},
                         {"Standup", DateSerial(2024, 3, 20) + TimeSerial(14, 0, 0), 60}});
  // Only the first category, Red, goes onto the item and into the category list; Extra is reported
  // instead.
  EXPECT_EQ(t.items->At(1)->Category(), Variant("Red"));
  EXPECT_EQ(t.items->At(1)->Priority(), 5);
  EXPECT_EQ(t.categories->Index(Variant("Red")), 1);
  EXPECT_TRUE(Reported(report, "Standup", "Extra"));
  EXPECT_TRUE(Reported(report, "Standup", "VALARM"));
  // The VTODO is reported as not an event and produces no item.
  EXPECT_TRUE(Reported(report, "VTODO", "not an event"));
}

TEST(CalendarImport, EndlessRuleStopsAtTheCallersLimitAndAMovedOccurrenceIsItsOwnItem) {
  Target t;
  ical::ImportOptions options = Berlin();
  // The endless daily rule is cut off with three Gym items on 2, 4 and 5 January; the 3 January
  // occurrence is replaced by the moved event, which is imported as its own item at 20:00.
  options.maxOccurrences = 3;
  const auto report = ical::ImportCalendar(kPhoneCalendar, t.items, t.categories, t.rooms, options);
  ExpectItems(*t.items, {{"Gym", DateSerial(2024, 1, 2) + TimeSerial(18, 0, 0), 60},
                         {"Gym", DateSerial(2024, 1, 4) + TimeSerial(18, 0, 0), 60},
                         {"Gym", DateSerial(2024, 1, 5) + TimeSerial(18, 0, 0), 60},
                         {"Gym late", DateSerial(2024, 1, 3) + TimeSerial(20, 0, 0), 60}});
  EXPECT_TRUE(Reported(report, "Gym", "after the first 3"));
}

TEST(CalendarImport, AllDayEventsTakeTheDisplayedHours) {
  Target t;
  ical::ImportOptions options = Berlin();
  // All-day events take this start minute and length instead of midnight and 1440 minutes; item 2
  // is the first day of the trip.
  options.allDayStartMinute = 8 * 60;
  options.allDayLengthMinutes = 10 * 60;
  ical::ImportCalendar(kWebCalendar, t.items, t.categories, t.rooms, options);
  ASSERT_GE(t.items->Count(), 2);
  EXPECT_EQ(MinutesOfDay(t.items->At(2)->StartTime()), 8 * 60);
  EXPECT_EQ(t.items->At(2)->Length(), 10 * 60);
}

TEST(CalendarImport, LocationInADayScheduleIsReportedNotKept) {
  Target t;
  // With nullptr for rooms, LOCATION cannot be stored, so Room stays empty and the loss is
  // reported.
  const auto report = ical::ImportCalendar(kWebCalendar, t.items, t.categories, nullptr, Berlin());
  EXPECT_EQ(t.items->At(1)->Room(), "");
  EXPECT_TRUE(Reported(report, "Planning", "no rooms"));
}

TEST(CalendarImport, BadFilesRaiseAndLeaveTheScheduleUntouched) {
  // Empty text, plain text, an embedded NUL, an event outside any VCALENDAR and a few raw bytes
  // must all raise kInvalidFileFormat.
  const std::vector<std::string> badFiles = {
      "",
      "hello world",
      std::string("BEGIN:VCALENDAR\r\nX\0Y\r\nEND:VCALENDAR\r\n", 36),
      "BEGIN:VEVENT\r\nSUMMARY:no calendar\r\nEND:VEVENT\r\n",
      "\xff\xfe\x00garbage",
  };
  for (const std::string& text : badFiles) {
    SCOPED_TRACE(text);
    Target t;
    t.items->Add("Kept", DateSerial(2020, 1, 1), TimeSerial(9, 0, 0), 30, "kept");
    t.categories->Add("Kept", 0);
    t.rooms->Add("Kept");
    try {
      ical::ImportCalendar(text, t.items, t.categories, t.rooms);
      ADD_FAILURE() << "no error raised";
    } catch (const Error& error) {
      EXPECT_EQ(error.Number(), errnum::kInvalidFileFormat);
    }
    // After each failed import every collection holds only what was added before it.
    ASSERT_EQ(t.items->Count(), 1);
    EXPECT_EQ(t.items->At(1)->Name(), "Kept");
    EXPECT_EQ(t.categories->Count(), 1);
    EXPECT_EQ(t.rooms->Count(), 1);
  }
}

TEST(CalendarImport, BrokenEventsAreSkippedAndReported) {
  Target t;
  const auto report = ical::ImportCalendar(
      Lines({"BEGIN:VCALENDAR", "BEGIN:VEVENT", "SUMMARY:No start", "END:VEVENT", "BEGIN:VEVENT",
             "DTSTART:00010101T000000", "SUMMARY:Too early", "END:VEVENT", "BEGIN:VEVENT",
             "DTSTART:20240101T100000", "DTEND:20230101T100000", "SUMMARY:Ends before", "END:VEVENT",
             "BEGIN:VEVENT", "DTSTART:20240101T100000", "SUMMARY:Fine", "END:VEVENT", "END:VCALENDAR"}),
      t.items, t.categories, t.rooms);
  // The event that has a start but no end or duration is imported with a length of 1 minute.
  ExpectItems(*t.items, {{"Fine", DateSerial(2024, 1, 1) + TimeSerial(10, 0, 0), 1}});
  // Each broken event is reported under its SUMMARY: a missing start, a year-1 date out of range,
  // or an end before the start.
  EXPECT_TRUE(Reported(report, "No start", "no start"));
  EXPECT_TRUE(Reported(report, "Too early", "out of range"));
  EXPECT_TRUE(Reported(report, "Ends before", "length"));
}

// A failed import leaves the schedule as it was and still listening.
void ExpectUntouchedAndHeard(Target& t, int32_t count) {
  // Checks the kept content first, then that each collection still raises its add event exactly
  // once, so the failed import did not leave notifications turned off.
  ASSERT_EQ(t.items->Count(), count);
  EXPECT_EQ(t.items->At(1)->DisplayText(), "kept");
  EXPECT_EQ(t.items->Title(), "Kept title");
  ASSERT_EQ(t.categories->Count(), 1);
  EXPECT_EQ(t.categories->Item(Variant(1))->Name(), "Kept");
  ASSERT_EQ(t.rooms->Count(), 1);
  EXPECT_EQ(t.rooms->Item(Variant(1))->Name(), "Kept room");
  int refreshes = 0;
  int roomsAdded = 0;
  int categoriesAdded = 0;
  auto refresh = t.items->GoRefresh.Connect([&] { ++refreshes; });
  auto room = t.rooms->ItemAdded.Connect([&] { ++roomsAdded; });
  auto category = t.categories->CatAdded.Connect([&] { ++categoriesAdded; });
  t.items->Add("", DateSerial(2020, 1, 2), 0, 30, "after");
  t.rooms->Add("after");
  t.categories->Add("after", 0);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(roomsAdded, 1);
  EXPECT_EQ(categoriesAdded, 1);
}

// One item, category and room with known names, all read back by ExpectUntouchedAndHeard.
Target KeptSchedule() {
  Target t;
  t.items->SetTitle("Kept title");
  t.items->Add("Kept", DateSerial(2020, 1, 1), TimeSerial(9, 0, 0), 30, "kept");
  t.categories->Add("Kept", 0);
  t.rooms->Add("Kept room");
  return t;
}

TEST(CalendarImport, AScheduleTooLargeToReplaceIsLeftAsItWasAndKeepsRefreshing) {
  Target t = KeptSchedule();
  // Starting from the one kept item, this adds kMaxCountedItems more, so the collection holds
  // kMaxCountedItems + 1 and replacing it overflows.
  for (int32_t i = t.items->Count(); i <= clsScheduleCol::kMaxCountedItems; ++i)
    t.items->Add("", DateSerial(2020, 1, 1), 0, 30, "filler");
  const int32_t count = t.items->Count();
  try {
    ical::ImportCalendar(kWebCalendar, t.items, t.categories, t.rooms, Berlin());
    ADD_FAILURE() << "no error raised";
  } catch (const Error& error) {
    // The overflow raises kOverflow, and the description says the schedule was left as it was.
    EXPECT_EQ(error.Number(), errnum::kOverflow);
    EXPECT_NE(error.Description().find("left as it was"), std::string::npos) << error.Description();
  }
  ExpectUntouchedAndHeard(t, count);
}

TEST(CalendarImport, AListenerFailingPartWayGetsThePreviousScheduleBack) {
  Target t = KeptSchedule();
  bool failed = false;
  // Throws once when the import removes a room; the import must pass the error on and restore the
  // previous schedule.
  auto failOnce = t.rooms->ItemRemoved.Connect([&] {
    if (failed) return;
    failed = true;
    throw Error(errnum::kOverflow);
  });
  EXPECT_THROW(ical::ImportCalendar(kWebCalendar, t.items, t.categories, t.rooms, Berlin()), Error);
  EXPECT_TRUE(failed);
  // Disconnected so the listener plays no part in the checks that follow.
  failOnce.Disconnect();
  ExpectUntouchedAndHeard(t, 1);
}

}  // namespace
}  // namespace vantrel
