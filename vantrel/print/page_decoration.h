#pragma once
// What every printed page carries besides its body: the title line (the
// schedule's title and the range), and the footer with a legend of the
// categories used on the page and the page number and count.

#include <string>
#include <vector>

#include "vantrel/core/color.h"
#include "vantrel/platform/surface.h"
#include "vantrel/print/page_plan.h"

namespace vantrel::print {

struct LegendEntry {
  std::string name;
  Color color = 0;
  bool operator==(const LegendEntry&) const = default;
};

// "Page 2 of 5".
std::string PageNumberText(int index, int count);

// A bold, slightly larger version of the grid's font for the title line.
platform::FontPtr TitleFont(const platform::FontPtr& gridFont);

// Clears the page to white and paints the title line and the footer.
void PaintPageDecoration(platform::Surface& s, const PageFrame& frame, const std::string& title,
                         const std::vector<LegendEntry>& legend, int index, int count,
                         const platform::FontPtr& gridFont);

}  // namespace vantrel::print
