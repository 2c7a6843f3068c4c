/*
 * Converts the named paper sizes from millimetres to pixels of 1/96 inch, rounding down, and swaps
 * the sides for landscape. For example, A4 at 210 by 297 mm becomes 793 by 1122 pixels, and 1122
 * by 793 in landscape.
 */
#include "vantrel/print/print_request.h"

#include <cmath>
#include <utility>

namespace vantrel::print {

namespace {
constexpr double kPixelsPerInch = 96.0;
constexpr double kMillimetresPerInch = 25.4;

struct PaperMillimetres {
  double width;
  double height;
};

PaperMillimetres PortraitSize(PaperSize size) {
  switch (size) {
    case PaperSize::A4:
      return {210.0, 297.0};
    case PaperSize::Letter:
      return {215.9, 279.4};
    case PaperSize::A3:
      return {297.0, 420.0};
    case PaperSize::Legal:
      return {215.9, 355.6};
  }
  // Reached only for a value outside the four named sizes, which then falls back to A4.
  return {210.0, 297.0};
}

int ToPixels(double millimetres) {
  return static_cast<int>(std::floor(millimetres / kMillimetresPerInch * kPixelsPerInch));
}
}  // namespace

Paper PaperPixels(PaperSize size, Orientation orientation) {
  const PaperMillimetres mm = PortraitSize(size);
  Paper paper{ToPixels(mm.width), ToPixels(mm.height)};
  if (orientation == Orientation::Landscape) std::swap(paper.width, paper.height);
  return paper;
}

}  // namespace vantrel::print
