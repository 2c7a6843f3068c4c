/*
 * Scans the raw text one physical line at a time, splitting at LF and counting from 1, and tracks
 * nesting depth through BEGIN and END lines. Each top-level BEGIN:VCALENDAR starts a record, and
 * each BEGIN found one level inside that calendar adds its line number to the record. Prefixes
 * match without regard to case.
 */
#include "vantrel/ical/calendar_lines.h"

#include <cctype>
#include <string_view>

namespace vantrel::ical {

namespace {
constexpr std::string_view kBegin = "BEGIN:";
constexpr std::string_view kEnd = "END:";
constexpr std::string_view kCalendar = "VCALENDAR";

// Only the line's characters are uppercased, so `prefix` must already be uppercase.
bool StartsWithFolded(std::string_view line, std::string_view prefix) {
  if (line.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(line[i])) != prefix[i]) return false;
  return true;
}
}  // namespace

std::vector<CalendarLines> LinesOfCalendars(std::string_view text) {
  std::vector<CalendarLines> calendars;
  int depth = 0;
  int32_t number = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    ++number;
    start = end + 1;
    if (StartsWithFolded(line, kBegin)) {
      // At depth 0 only a VCALENDAR starts a record. At depth 1 a BEGIN such as VEVENT is a direct
      // part. Deeper ones, such as a VALARM at depth 2, only raise the depth. An END at depth 0 is
      // ignored, so a stray END never drives the depth below zero.
      if (depth == 0 && StartsWithFolded(line.substr(kBegin.size()), kCalendar)) calendars.push_back({number, {}});
      else if (depth == 1 && !calendars.empty()) calendars.back().parts.push_back(number);
      ++depth;
    } else if (StartsWithFolded(line, kEnd) && depth > 0) {
      --depth;
    }
  }
  return calendars;
}

}  // namespace vantrel::ical
