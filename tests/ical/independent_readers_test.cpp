// The export of an awkward schedule read by two independent readers:
// python-icalendar (with python-dateutil) as the reference, run as a child
// process, and libical's own parser.

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <cstdio>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ical/awkward_schedule.h"
#include "support/temp_folder.h"
#include "vantrel/core/serial_date.h"
#include "vantrel/ical/calendar_file.h"

namespace vantrel {
namespace {

// The system's python first: a python of the user's own (pyenv, venv) may lack the module.
constexpr const char* kPythons[] = {"/usr/bin/python3", "python3"};

// Reads the command's standard output until end of file. If popen fails, the output is empty and
// *status is left as the caller set it. Otherwise *status is the value pclose returned.
std::string RunAndRead(const std::string& command, int* status = nullptr) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int result = ::pclose(pipe);
  if (status) *status = result;
  return output;
}

// A python counts only if it exits with 0 and prints exactly "1\n", that is, when both modules
// import. Its error output is thrown away. Returns an empty string when no candidate qualifies.
std::string PythonWithIcalendar() {
  for (const char* python : kPythons) {
    int status = -1;
    const std::string out =
        RunAndRead(std::string(python) + " -c 'import icalendar, dateutil; print(1)' 2>/dev/null", &status);
    if (status == 0 && out == "1\n") return python;
  }
  return {};
}

// Two lowercase hex digits per byte, high half first; "A\n" becomes "410a". Tabs and line ends
// inside fields then cannot break the tab-separated lines being compared.
std::string Hex(const std::string& text) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (const unsigned char c : text) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// What a TEXT value can carry: every line end read back as LF, other control
// characters but the tab left out; a text of spaces alone is left out entirely.
std::string AsText(const std::string& text) {
  // An empty text, or one of spaces and tabs only, becomes empty.
  if (text.find_first_not_of(" \t") == std::string::npos) return {};
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // CR LF and a lone CR both become one LF: "a\r\nb" and "a\rb" both give "a\nb".
    if (c == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n' || c == '\t' || static_cast<unsigned char>(c) >= 0x20) {
      out += c;
    }
  }
  return out;
}

// libical drops the spaces at either end of a value when it reads it.
std::string Trimmed(const std::string& text) {
  // "  x y \t" becomes "x y"; a text of blanks only becomes empty.
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Minutes are cut into hours and minutes, with no seconds: 5 May 2000 at 09:30 gives
// "20000505T0930".
std::string StartDigits(const clsScheduleEl& item) {
  const DateParts day = PartsOf(item.ItemDate());
  const int32_t minutes = MinutesOfDay(item.StartTime());
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d%02d%02dT%02d%02d", day.year, day.month, day.day, minutes / 60,
                minutes % 60);
  return buffer;
}

// A numeric Category is looked up by position in the named list and only counts if that entry
// exists. A text Category is taken as it is. After it come the item's non-empty group choices in
// group order.
std::vector<std::string> CategoryNames(const clsScheduleEl& item, const clsCategoryCol& categories) {
  std::vector<std::string> names;
  if (item.Category().IsNumber()) {
    if (categories.Exists(item.Category())) names.push_back(categories.Item(item.Category())->Name());
  } else if (!item.Category().IsEmpty()) {
    names.push_back(item.Category().AsText());
  }
  for (int32_t g = 1; g <= item.Categories()->Count(); ++g)
    if (!item.Categories()->At(g)->Name().empty()) names.push_back(item.Categories()->At(g)->Name());
  return names;
}

// getline drops a trailing empty field, so one is added back: "a\tb\t" gives "a", "b" and "". An
// empty text gives no parts.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream stream(text);
  while (std::getline(stream, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

TEST(IndependentReaders, PythonIcalendarReadsEveryFieldOfTheAwkwardExport) {
  const std::string python = PythonWithIcalendar();
  if (python.empty()) GTEST_SKIP() << "python3 with the icalendar and dateutil modules is not installed";
  const testing::CalendarSchedule s = testing::AwkwardSchedule();
  testing::TempFolder folder;
  const std::string path = folder.File("awkward.ics");
  ical::ExportCalendarFile(path, s.items, s.categories, s.rooms);
  int status = -1;
  // The script gets the exported file and prints one tab-separated line per event.
  const std::string output = RunAndRead(python + " '" + VANTREL_ICALENDAR_SCRIPT + "' '" + path + "'", &status);
  ASSERT_EQ(status, 0) << output;
  const std::vector<std::string> lines = Split(output, '\n');
  // The output ends with a line end, so Split yields one extra empty element after the last item.
  ASSERT_EQ(static_cast<int32_t>(lines.size()), s.items->Count() + 1) << output;  // the last line ends the output
  std::set<std::string> uids;
  for (int32_t i = 1; i <= s.items->Count(); ++i) {
    SCOPED_TRACE("item " + std::to_string(i));
    const clsScheduleEl& item = *s.items->At(i);
    // Fields in order: UID, DTSTAMP, start, length, then hex-encoded summary, description,
    // location and categories.
    const std::vector<std::string> f = Split(lines[static_cast<size_t>(i - 1)], '\t');
    ASSERT_EQ(f.size(), 8u);
    EXPECT_FALSE(f[0].empty());
    uids.insert(f[0]);
    // The stamp must be a UTC date-time ending in Z.
    EXPECT_TRUE(std::regex_match(f[1], std::regex("[0-9]{8}T[0-9]{6}Z"))) << f[1];
    EXPECT_EQ(f[2], StartDigits(item));
    EXPECT_EQ(f[3], std::to_string(item.Length()));
    EXPECT_EQ(f[4], Hex(AsText(item.DisplayText())));
    EXPECT_EQ(f[5], Hex(AsText(item.Notes())));
    EXPECT_EQ(f[6], Hex(AsText(item.Room())));
    // This reader splits a category at an escaped comma too, so its names
    // are compared joined; libical's check below compares them one by one.
    std::string joined;
    // Joining the names with commas and splitting them again cuts a name containing a comma the
    // way the reader does: "Blue, dark" is compared as "Blue" and " dark".
    for (const std::string& name : CategoryNames(item, *s.categories)) joined += (joined.empty() ? "" : ",") + name;
    std::string read;
    for (const std::string& hexName : Split(f[7], ',')) read += (read.empty() ? "" : ",") + hexName;
    std::string expectedHex;
    for (const std::string& name : Split(joined, ',')) expectedHex += (expectedHex.empty() ? "" : ",") + Hex(name);
    EXPECT_EQ(read, expectedHex);
  }
  // A duplicate UID would shrink the set below the item count.
  EXPECT_EQ(static_cast<int32_t>(uids.size()), s.items->Count());
}

TEST(IndependentReaders, LibicalReadsTheAwkwardExportWithoutErrors) {
  const testing::CalendarSchedule s = testing::AwkwardSchedule();
  const std::string text = ical::ExportCalendar(s.items, s.categories, s.rooms);
  // Makes libical errors non-fatal, so a bad property is recorded as an error in the tree instead
  // of aborting the process.
  icalerror_set_errors_are_fatal(0);
  icalcomponent* root = icalparser_parse_string(text.c_str());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(icalcomponent_count_errors(root), 0);
  int32_t position = 0;
  for (icalcomponent* event = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); event;
       event = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT)) {
    ++position;
    // Stops before At is called with a position beyond the schedule.
    ASSERT_LE(position, s.items->Count());
    SCOPED_TRACE("item " + std::to_string(position));
    const clsScheduleEl& item = *s.items->At(position);
    EXPECT_NE(icalcomponent_get_uid(event), nullptr);
    EXPECT_NE(icalcomponent_get_first_property(event, ICAL_DTSTAMP_PROPERTY), nullptr);
    const char* summary = icalcomponent_get_summary(event);
    // A missing summary counts as empty. The expected text is reduced to what TEXT can carry and
    // then trimmed as libical reads it.
    EXPECT_EQ(summary ? std::string(summary) : std::string(), Trimmed(AsText(item.DisplayText())));
    const char* notes = icalcomponent_get_description(event);
    EXPECT_EQ(notes ? std::string(notes) : std::string(), Trimmed(AsText(item.Notes())));
    std::vector<std::string> names;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_CATEGORIES_PROPERTY))
      names.emplace_back(icalproperty_get_categories(p));
    EXPECT_EQ(names, CategoryNames(item, *s.categories));
    // libical gives the duration in seconds, while Length is in minutes.
    EXPECT_EQ(icaldurationtype_as_int(icalcomponent_get_duration(event)), item.Length() * 60);
  }
  EXPECT_EQ(position, s.items->Count());
  icalcomponent_free(root);
}

}  // namespace
}  // namespace vantrel
