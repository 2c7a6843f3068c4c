#pragma once
// Where each calendar and each of its parts (events, time zones, to-dos)
// begins in the file, counted in physical lines from 1, so that the report of
// skipped parts can say where to look. libical keeps no line numbers; it keeps
// the parts in file order, which is the order found here.

#include <cstdint>
#include <string_view>
#include <vector>

namespace vantrel::ical {

struct CalendarLines {
  int32_t begin = 0;             // the BEGIN:VCALENDAR line
  std::vector<int32_t> parts;    // the BEGIN line of each part directly inside it
};

std::vector<CalendarLines> LinesOfCalendars(std::string_view text);

}  // namespace vantrel::ical
