// Calendar export and import against libical doing the same work alone:
// - import per event with as many distinct locations as events, 22,000 against 5,500;
// - import of a 9 MB calendar shaped like a web calendar's export against libical's parse;
// - export of a full schedule (32,767 items) against libical building and writing the same events.

#include <benchmark/benchmark.h>
#include <libical/ical.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "best_time_per_unit.h"
#include "vantrel/core/serial_date.h"
#include "vantrel/ical/calendar_file.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"

namespace {

// kFewLocations and kManyLocations serve as the benchmark arguments, the event counts and the keys
// of the per-event times. kRepeats sets both BestSeconds and the Repetitions count.
constexpr int32_t kItems = 32767;
constexpr int kMinutesPerSlot = 15;
constexpr int kSlotsPerDay = 40;
constexpr int kRepeats = 3;
constexpr int64_t kFewLocations = 5500;
constexpr int64_t kManyLocations = 22000;
constexpr size_t kWebCalendarBytes = 9'000'000;
constexpr int kEventsPerRecurring = 50;

// Process processor time, so waiting does not count. Seconds plus the nanosecond part as a
// fraction.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <typename Body>
double BestSeconds(Body body) {
  double best = 1e300;
  for (int i = 0; i < kRepeats; ++i) {
    const double start = CpuSeconds();
    body();
    best = std::min(best, CpuSeconds() - start);
  }
  return best;
}

// Pads to two digits, e.g. 7 becomes "07".
std::string Two(int value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

// Day offset from 1 January 2024 and minutes since midnight, formatted as YYYYMMDDTHHMMSSZ. For
// example, minute 510 gives T083000Z.
std::string UtcStamp(int dayOfYear, int minuteOfDay) {
  const vantrel::DateParts p = vantrel::PartsOf(vantrel::DateSerial(2024, 1, 1 + dayOfYear));
  return std::to_string(p.year) + Two(p.month) + Two(p.day) + "T" + Two(minuteOfDay / 60) + Two(minuteOfDay % 60) +
         "00Z";
}

// One event per location, each location its own.
std::string DistinctLocations(int64_t events) {
  // Event i falls on day i / 40 from 08:00 + (i % 40) * 15 and lasts 30 minutes, so event 41 runs
  // 08:15 to 08:45 on day 1. Every LOCATION is unique, so 22,000 events bring 22,000 different
  // locations.
  std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\n";
  for (int64_t i = 0; i < events; ++i) {
    const int day = static_cast<int>(i / kSlotsPerDay);
    const int minute = 8 * 60 + static_cast<int>(i % kSlotsPerDay) * kMinutesPerSlot;
    text += "BEGIN:VEVENT\r\nUID:e" + std::to_string(i) + "@bench\r\nDTSTAMP:20240101T000000Z\r\nDTSTART:" +
            UtcStamp(day, minute) + "\r\nDTEND:" + UtcStamp(day, minute + 30) + "\r\nSUMMARY:Event " +
            std::to_string(i) + "\r\nLOCATION:Location " + std::to_string(i) + "\r\nEND:VEVENT\r\n";
  }
  return text + "END:VCALENDAR\r\n";
}

// Shaped like a web calendar's export: a zone, UTC times, the bookkeeping
// properties, long descriptions, a weekly rule now and then; about 9 MB.
std::string WebCalendar() {
  // Fixed header with one time zone. The loop then appends events until the text reaches
  // kWebCalendarBytes, so the result ends just over 9 MB.
  std::string text =
      "BEGIN:VCALENDAR\r\nPRODID:-//Web Calendar//EN\r\nVERSION:2.0\r\nCALSCALE:GREGORIAN\r\nMETHOD:PUBLISH\r\n"
      "X-WR-CALNAME:Team\r\nX-WR-TIMEZONE:Europe/Berlin\r\n"
      "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nX-LIC-LOCATION:Europe/Berlin\r\n"
      "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nTZNAME:CEST\r\nDTSTART:19700329T020000\r\n"
      "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\n"
      "BEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\nDTSTART:19701025T030000\r\n"
      "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
  for (int i = 0; text.size() < kWebCalendarBytes; ++i) {
    const int day = i / kSlotsPerDay;
    const int minute = 8 * 60 + (i % kSlotsPerDay) * kMinutesPerSlot;
    std::string event = "BEGIN:VEVENT\r\n";
    // Every 50th event uses zone-local times. substr(0, 15) keeps YYYYMMDDTHHMMSS without the
    // trailing Z, and a weekly rule with ten occurrences is added. The others use UTC times 45
    // minutes apart.
    if (i % kEventsPerRecurring == 0)
      event += "DTSTART;TZID=Europe/Berlin:" + UtcStamp(day, minute).substr(0, 15) +
               "\r\nDTEND;TZID=Europe/Berlin:" + UtcStamp(day, minute + 60).substr(0, 15) +
               "\r\nRRULE:FREQ=WEEKLY;COUNT=10\r\n";
    else
      event += "DTSTART:" + UtcStamp(day, minute) + "\r\nDTEND:" + UtcStamp(day, minute + 45) + "\r\n";
    // Unique UID per event. The description holds escaped commas and newlines, and a continuation
    // line starting with a space, a folded line. Locations repeat over 40 rooms.
    event += "DTSTAMP:20240601T120000Z\r\nUID:" + std::to_string(i) +
             "abcdefghijklmnopqrstuv@google.com\r\nCREATED:20231201T090000Z\r\n"
             "DESCRIPTION:Agenda for the meeting\\, with notes\\nSecond line of the agenda that goes on for a "
             "while\r\n so that it folds like real exports do\r\nLAST-MODIFIED:20240101T100000Z\r\n"
             "LOCATION:Room " + std::to_string(i % 40) +
             "\r\nSEQUENCE:0\r\nSTATUS:CONFIRMED\r\nSUMMARY:Meeting " + std::to_string(i) +
             "\r\nTRANSP:OPAQUE\r\nEND:VEVENT\r\n";
    text += event;
  }
  return text + "END:VCALENDAR\r\n";
}

struct FullSchedule {
  std::shared_ptr<vantrel::clsScheduleCol> items = std::make_shared<vantrel::clsScheduleCol>();
  std::shared_ptr<vantrel::clsCategoryCol> categories = std::make_shared<vantrel::clsCategoryCol>();

  // One category, Red, referred to by name from every item. The adds run between
  // SetNoRefresh(true) and SetNoRefresh(false).
  FullSchedule() {
    categories->Add("Red", 0x0000FF);
    items->Internal().SetNoRefresh(true);
    for (int32_t i = 0; i < kItems; ++i) {
      auto item = items->Add("", vantrel::DateSerial(2024, 1, 1 + i / kSlotsPerDay),
                             vantrel::TimeSerial(8, (i % kSlotsPerDay) * kMinutesPerSlot, 0), 30,
                             "Appointment " + std::to_string(i), vantrel::Variant("Red"));
      item->SetNotes("Notes, with a comma");
    }
    items->Internal().SetNoRefresh(false);
  }
};

// libical building and writing the same events as the export: the standard
// properties and our extension properties, one per event.
std::string LibicalBuildAndWrite(const vantrel::clsScheduleCol& items) {
  // Baseline with the same per-event properties as the export. Every event shares one constant
  // UID, and the start is built from the item's date and minutes with no zone.
  icalcomponent* calendar = icalcomponent_new_vcalendar();
  icalcomponent_add_property(calendar, icalproperty_new_version("2.0"));
  icalcomponent_add_property(calendar, icalproperty_new_prodid("-//Vantrel//Schedule//EN"));
  const icaltimetype stamp = icaltime_from_string("20240101T000000Z");
  for (int32_t position = 1; position <= items.Count(); ++position) {
    const vantrel::clsScheduleEl& item = *items.At(position);
    icalcomponent* event = icalcomponent_new_vevent();
    icalcomponent_add_property(event, icalproperty_new_uid("0123456789abcdef0123456789abcdef@vantrel"));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
    const vantrel::DateParts day = vantrel::PartsOf(item.ItemDate());
    const int32_t minutes = vantrel::MinutesOfDay(item.StartTime());
    icaltimetype start = icaltime_null_time();
    start.year = day.year;
    start.month = day.month;
    start.day = day.day;
    start.hour = minutes / 60;
    start.minute = minutes % 60;
    icalcomponent_add_property(event, icalproperty_new_dtstart(start));
    // The length is taken as minutes and turned into seconds, e.g. 30 becomes 1800.
    icalcomponent_add_property(event, icalproperty_new_duration(icaldurationtype_from_int(item.Length() * 60)));
    icalcomponent_add_property(event, icalproperty_new_summary(item.DisplayText().c_str()));
    icalcomponent_add_property(event, icalproperty_new_description(item.Notes().c_str()));
    // The category text is written twice, once as the extension property and once as CATEGORIES.
    icalproperty* category = icalproperty_new(ICAL_X_PROPERTY);
    icalproperty_set_x_name(category, "X-VANTREL-CATEGORY");
    icalproperty_set_value(category, icalvalue_new_x(item.Category().AsText().c_str()));
    icalcomponent_add_property(event, category);
    icalcomponent_add_property(event, icalproperty_new_categories(item.Category().AsText().c_str()));
    icalcomponent_add_component(calendar, event);
  }
  // A null result becomes an empty string. Both the libical buffer and the calendar tree are freed
  // before returning.
  char* text = icalcomponent_as_ical_string_r(calendar);
  std::string result(text ? text : "");
  icalmemory_free_buffer(text);
  icalcomponent_free(calendar);
  return result;
}

// Each call imports into new empty collections, so repeated runs do not add to earlier ones. rooms
// decides whether a room list is passed or nullptr.
void ImportInto(const std::string& text, bool rooms) {
  auto items = std::make_shared<vantrel::clsScheduleCol>();
  auto categories = std::make_shared<vantrel::clsCategoryCol>();
  auto roomList = rooms ? std::make_shared<vantrel::clsRoomCol>() : nullptr;
  vantrel::ical::ImportOptions options;
  // Same zone as the web calendar's VTIMEZONE.
  options.localZone = "Europe/Berlin";
  benchmark::DoNotOptimize(vantrel::ical::ImportCalendar(text, items, categories, roomList, options));
}

// Built once in main, before the benchmarks run.
struct LocationCalendars {
  std::string few = DistinctLocations(kFewLocations);
  std::string many = DistinctLocations(kManyLocations);
};
const LocationCalendars* gLocationCalendars = nullptr;

// Any argument other than kFewLocations gets the larger calendar.
const std::string& DistinctLocationCalendar(int64_t events) {
  return events == kFewLocations ? gLocationCalendars->few : gLocationCalendars->many;
}

void BM_ImportDistinctLocations(benchmark::State& state) {
  const std::string& text = DistinctLocationCalendar(state.range(0));
  for (auto _ : state) ImportInto(text, true);
}
BENCHMARK(BM_ImportDistinctLocations)->Arg(kFewLocations)->Arg(kManyLocations)->Unit(benchmark::kMillisecond)->Repetitions(kRepeats);

}  // namespace

int main(int argc, char** argv) {
  const LocationCalendars locationCalendars;
  gLocationCalendars = &locationCalendars;
  benchmark::Initialize(&argc, argv);
  // The lambda turns each run's argument into its unit count, the number of events, so times come
  // out per event.
  vantrel::bench::BestTimePerUnitReporter reporter([](int64_t size) { return static_cast<double>(size); });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& perEvent = reporter.NanosecondsPerUnit();
  // Per-event cost at 22,000 against 5,500 distinct locations. For example, 440 ms and 110 ms both
  // give 20,000 ns per event and a ratio of 1.00.
  if (perEvent.count(kFewLocations) && perEvent.count(kManyLocations))
    std::printf("ratio ical_import_per_event_22000_vs_5500_locations %.2f\n",
                perEvent.at(kManyLocations) / perEvent.at(kFewLocations));

  const std::string web = WebCalendar();
  const double importSeconds = BestSeconds([&] { ImportInto(web, true); });
  // The timed parse includes freeing the tree.
  const double parseSeconds = BestSeconds([&] { icalcomponent_free(icalparser_parse_string(web.c_str())); });
  std::printf("web calendar %.1f MB: import %.3f s, libical parse alone %.3f s\n", static_cast<double>(web.size()) / 1e6,
              importSeconds, parseSeconds);
  std::printf("ratio ical_import_web_calendar_vs_libical_parse %.2f\n", importSeconds / parseSeconds);

  const FullSchedule full;
  // The timed exports below therefore all start from items that already have an identity.
  vantrel::ical::ExportCalendar(full.items, full.categories);  // gives each item its identity once
  const double exportSeconds = BestSeconds([&] { benchmark::DoNotOptimize(vantrel::ical::ExportCalendar(full.items, full.categories)); });
  const double buildSeconds = BestSeconds([&] { benchmark::DoNotOptimize(LibicalBuildAndWrite(*full.items)); });
  std::printf("export of %d items: %.3f s, libical build and write %.3f s\n", kItems, exportSeconds, buildSeconds);
  // For example, 0.6 s of export against 0.4 s for libical prints 1.50.
  std::printf("ratio ical_export_vs_libical_build_and_write %.2f\n", exportSeconds / buildSeconds);
  return 0;
}
