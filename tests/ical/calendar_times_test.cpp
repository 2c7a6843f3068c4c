// Times of calendars shaped like real exports, each a small file of our own,
// against the items a person would expect to see.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vantrel/core/serial_date.h"
#include "vantrel/ical/calendar_file.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel {
namespace {

// One expected item: its day, its start as minutes after midnight, and its length in minutes.
struct Shown {
  Date day;
  int32_t minuteOfDay;
  int32_t length;
};

// name becomes the test name. localZone is the zone the import converts times into, and expected
// lists the items in the order the import creates them.
struct TimeCase {
  const char* name;
  std::string localZone;
  std::vector<std::string> eventLines;  // between BEGIN:VEVENT and END:VEVENT
  std::vector<Shown> expected;
};

// Wraps the given lines in one VEVENT that has a fixed UID and SUMMARY, with CRLF line ends as the
// format requires.
std::string CalendarOf(const std::vector<std::string>& eventLines) {
  std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:VEVENT\r\nUID:t\r\nSUMMARY:e\r\n";
  for (const auto& line : eventLines) text += line + "\r\n";
  return text + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

// For example, At(9, 30) gives 570.
int32_t At(int hour, int minute) { return hour * 60 + minute; }

const std::vector<TimeCase>& TimeCases() {
  // Built once and reused by every instantiation. Worked examples: an RDATE of 12:00Z is 13:00 in
  // Berlin in January. A PERIOD from 09:00Z to 11:30Z lasts 150 minutes. 02:30 in the Berlin
  // spring gap takes the +1 offset, giving 01:30Z, which shows as 03:30. P1DT1H from 10:00 Berlin
  // on 30 March ends at 11:00 summer time, which is 09:00Z. An all-day DTEND is exclusive, so 29
  // to 31 December gives two whole days.
  static const std::vector<TimeCase> cases = {
      // Thunderbird and Apple write UNTIL in UTC: 3 January 09:00 in Berlin is 08:00Z, so it is kept.
      {"UntilInUtcEastOfUtcKeepsTheLast", "Europe/Berlin",
       {"DTSTART;TZID=Europe/Berlin:20240101T090000", "DURATION:PT1H", "RRULE:FREQ=DAILY;UNTIL=20240103T080000Z"},
       {{DateSerial(2024, 1, 1), At(9, 0), 60}, {DateSerial(2024, 1, 2), At(9, 0), 60}, {DateSerial(2024, 1, 3), At(9, 0), 60}}},
      // 3 January 09:00 in New York is 14:00Z, after the UNTIL: no third occurrence.
      {"UntilInUtcWestOfUtcAddsNone", "Europe/Berlin",
       {"DTSTART;TZID=America/New_York:20240101T090000", "DURATION:PT1H", "RRULE:FREQ=DAILY;UNTIL=20240103T135959Z"},
       {{DateSerial(2024, 1, 1), At(15, 0), 60}, {DateSerial(2024, 1, 2), At(15, 0), 60}}},
      {"RdateInUtcAndInAnotherZone", "Europe/Berlin",
       {"DTSTART;TZID=Europe/Berlin:20240110T100000", "DURATION:PT1H", "RDATE:20240115T120000Z",
        "RDATE;TZID=America/New_York:20240116T080000"},
       {{DateSerial(2024, 1, 10), At(10, 0), 60}, {DateSerial(2024, 1, 15), At(13, 0), 60},
        {DateSerial(2024, 1, 16), At(14, 0), 60}}},
      {"RdatePeriodKeepsItsLength", "Europe/Berlin",
       {"DTSTART;TZID=Europe/Berlin:20240110T100000", "DURATION:PT1H",
        "RDATE;VALUE=PERIOD:20240117T090000Z/20240117T113000Z", "RDATE;VALUE=PERIOD:20240118T090000Z/PT45M"},
       {{DateSerial(2024, 1, 10), At(10, 0), 60}, {DateSerial(2024, 1, 17), At(10, 0), 150},
        {DateSerial(2024, 1, 18), At(10, 0), 45}}},
      {"TimeInTheSpringGapTakesTheOffsetBeforeIt", "Europe/Berlin",
       {"DTSTART;TZID=Europe/Berlin:20240331T023000", "DURATION:PT1H"}, {{DateSerial(2024, 3, 31), At(3, 30), 60}}},
      {"TimeInTheAutumnHourIsTheFirst", "UTC",
       {"DTSTART;TZID=Europe/Berlin:20241027T023000", "DURATION:PT30M"}, {{DateSerial(2024, 10, 27), At(0, 30), 30}}},
      // A nominal day is as long as the clocks show; in Berlin that is a whole day, in UTC 23 hours.
      {"NominalDayOverTheSpringChangeInItsZone", "Europe/Berlin",
       {"DTSTART;TZID=Europe/Berlin:20240330T100000", "DURATION:P1D"}, {{DateSerial(2024, 3, 30), At(10, 0), 1440}}},
      {"NominalDayOverTheSpringChangeSeenFromUtc", "UTC",
       {"DTSTART;TZID=Europe/Berlin:20240330T100000", "DURATION:P1DT1H"}, {{DateSerial(2024, 3, 30), At(9, 0), 1440}}},
      {"ExactHoursAreElapsedTime", "UTC",
       {"DTSTART;TZID=Europe/Berlin:20240330T100000", "DURATION:PT24H"}, {{DateSerial(2024, 3, 30), At(9, 0), 1440}}},
      {"WindowsZoneNameWithoutTimeZoneComponent", "UTC",
       {"DTSTART;TZID=W. Europe Standard Time:20240115T100000", "DTEND;TZID=W. Europe Standard Time:20240115T113000"},
       {{DateSerial(2024, 1, 15), At(9, 0), 90}}},
      {"BeforeTheEighteenNinetyNineEpochDayAndTimeStay", "UTC",
       {"DTSTART:18501231T183000", "DURATION:PT90M"}, {{DateSerial(1850, 12, 31), At(18, 30), 90}}},
      {"YearOneHundred", "UTC", {"DTSTART:01000301T063000", "DURATION:PT15M"}, {{DateSerial(100, 3, 1), At(6, 30), 15}}},
      {"AllDayBeforeTheEpoch", "UTC",
       {"DTSTART;VALUE=DATE:18991229", "DTEND;VALUE=DATE:18991231"},
       {{DateSerial(1899, 12, 29), At(0, 0), 1440}, {DateSerial(1899, 12, 30), At(0, 0), 1440}}},
  };
  return cases;
}

class CalendarTimes : public ::testing::TestWithParam<TimeCase> {};

// Each item's day is compared as one number, year*10000 + month*100 + day, so a failure prints
// something like 20240115 rather than a serial.
TEST_P(CalendarTimes, ItemsLandAtTheInstantTheFileMeans) {
  const TimeCase& c = GetParam();
  auto items = std::make_shared<clsScheduleCol>();
  auto categories = std::make_shared<clsCategoryCol>();
  ical::ImportOptions options;
  options.localZone = c.localZone;
  // No room list is passed; options carry the case's zone.
  const auto report = ical::ImportCalendar(CalendarOf(c.eventLines), items, categories, nullptr, options);
  for (const auto& skipped : report.skipped) ADD_FAILURE() << skipped.what << ": " << skipped.reason;
  ASSERT_EQ(items->Count(), static_cast<int32_t>(c.expected.size()));
  for (size_t i = 0; i < c.expected.size(); ++i) {
    SCOPED_TRACE("item " + std::to_string(i + 1));
    const auto& item = *items->At(static_cast<int32_t>(i + 1));
    const DateParts want = PartsOf(c.expected[i].day);
    const DateParts got = PartsOf(item.ItemDate());
    EXPECT_EQ(got.year * 10000 + got.month * 100 + got.day, want.year * 10000 + want.month * 100 + want.day);
    EXPECT_EQ(MinutesOfDay(item.StartTime()), c.expected[i].minuteOfDay);
    EXPECT_EQ(item.Length(), c.expected[i].length);
  }
}

// Each instantiation is named after its case. Test names may contain only letters, digits and
// underscores, and every name here is plain letters.
INSTANTIATE_TEST_SUITE_P(Zones, CalendarTimes, ::testing::ValuesIn(TimeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The reported line is that of the event's BEGIN:VEVENT, counting from 1. Each event takes five
// lines, so the events start at 3, 8 and 13. 29 February 2024 is a real leap day and is the only
// one kept.
TEST(CalendarTimes, ImpossibleDatesAreSkippedAndNamedWithTheirLine) {
  const std::string text =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
      "BEGIN:VEVENT\r\nUID:a\r\nSUMMARY:February\r\nDTSTART:20240230T100000\r\nEND:VEVENT\r\n"     // line 3
      "BEGIN:VEVENT\r\nUID:b\r\nSUMMARY:April\r\nDTSTART;VALUE=DATE:20230431\r\nEND:VEVENT\r\n"   // line 8
      "BEGIN:VEVENT\r\nUID:c\r\nSUMMARY:Hour\r\nDTSTART:20240101T250000\r\nEND:VEVENT\r\n"        // line 13
      "BEGIN:VEVENT\r\nUID:d\r\nSUMMARY:Fine\r\nDTSTART:20240229T100000\r\nEND:VEVENT\r\n"
      "END:VCALENDAR\r\n";
  auto items = std::make_shared<clsScheduleCol>();
  auto categories = std::make_shared<clsCategoryCol>();
  const auto report = ical::ImportCalendar(text, items, categories);
  ASSERT_EQ(items->Count(), 1);
  EXPECT_EQ(items->At(1)->DisplayText(), "Fine");
  ASSERT_EQ(report.skipped.size(), 3u);
  const std::vector<std::pair<std::string, int32_t>> expected = {{"February", 3}, {"April", 8}, {"Hour", 13}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(report.skipped[i].what, expected[i].first);
    EXPECT_EQ(report.skipped[i].line, expected[i].second);
    // Every reason must mention that the date does not exist.
    EXPECT_NE(report.skipped[i].reason.find("exists"), std::string::npos) << report.skipped[i].reason;
  }
}

}  // namespace
}  // namespace vantrel
