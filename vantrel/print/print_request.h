#pragma once
// What a host asks to print: the layout, the paper, the range of dates, the
// hours and rooms, and whether the list shows the items' notes.

#include <cstdint>
#include <string>
#include <vector>

#include "vantrel/core/serial_date.h"

namespace vantrel::print {

enum class PrintLayout {
  // Dates across, hours down (day grid).
  DayWeek,
  // Rooms across for one date, hours down (room grid).
  Rooms,
  // One line per item, in order of date and time.
  List,
};

enum class PaperSize { A4, Letter, A3, Legal };
enum class Orientation { Portrait, Landscape };

// The paper, in pixels of 1/96 inch: the unit the controls are laid out in,
// so that a printed page at 96 dots per inch shows the screen's own pixels.
struct Paper {
  int width = 0;
  int height = 0;
  bool operator==(const Paper&) const = default;
};

Paper PaperPixels(PaperSize size, Orientation orientation);

struct PrintRequest {
  PrintLayout layout = PrintLayout::DayWeek;
  Paper paper = PaperPixels(PaperSize::A4, Orientation::Landscape);
  // First and last date, both printed. Rooms prints firstDate only.
  Date firstDate = 0;
  Date lastDate = 0;
  // Hours of the day printed by the grid layouts: firstHour up to lastHour.
  int32_t firstHour = 0;
  int32_t lastHour = 24;
  // Rooms printed, by name, in this order; empty prints every room of the control.
  std::vector<std::string> rooms;
  // The list shows each item's notes under it.
  bool withNotes = false;
  // The title line's text; empty takes the schedule's own title.
  std::string title;
};

}  // namespace vantrel::print
