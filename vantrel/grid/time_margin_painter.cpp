#include "vantrel/grid/time_margin_painter.h"

#include "vantrel/core/arithmetic.h"

namespace vantrel::grid {

namespace {
// Hour labels sit 2 pixels below the row's top; the half-day marker a little
// further, under the hour number; minute labels keep 2 pixels from the right.
constexpr int32_t kHourLabelOffset = 2;
constexpr int32_t kHalfDayMarkerGap = 6;
constexpr int32_t kHalfDayMarkerRows = 2;
constexpr int32_t kMinuteLabelRightGap = 2;
constexpr const char* kLineHeightSample = "A";
}  // namespace

void PaintTimeMargin(platform::Surface& s, const std::vector<MarginRow>& rows, const MarginLook& look) {
  const int32_t width = look.width;
  const int32_t rowHeight = look.rowHeight;
  const int32_t tick = MarginTickX(width);
  const int32_t labelRight = MarginLabelRight(width);
  const bool boldAtEntry = s.Bold();

  for (const MarginRow& row : rows) {
    const int32_t y = row.y;
    s.SetDrawColor(syscolor::kHighlight3D);
    s.Line(0, y, 0, y + rowHeight);
    s.SetDrawColor(syscolor::kButtonShadow);
    s.Line(width - 1, y, width - 1, y + rowHeight);
    if (!row.firstOfHour) {
      // A row inside an hour: a short light tick at its top; the hour's last
      // row closes the hour with a full dark line at its bottom.
      s.SetDrawColor(syscolor::kHighlight3D);
      s.Line(tick, y, width, y);
      if (row.lastOfHour) {
        s.SetDrawColor(syscolor::kButtonShadow);
        s.Line(0, y + rowHeight - 1, width, y + rowHeight - 1);
      }
    } else {
      s.SetDrawColor(syscolor::kHighlight3D);
      s.Line(0, y, width, y);
      if (!look.hourly) {
        s.SetDrawColor(syscolor::kButtonShadow);
        s.Line(tick, y + rowHeight - 1, width, y + rowHeight - 1);
      }
    }
    s.SetDrawColor(look.penColor);

    if (row.firstOfHour) {
      if (row.hourLabelBold) s.SetBold(true);
      s.SetDrawColor(look.textColor);
      s.DrawText(row.hourLabel, 0, y + kHourLabelOffset, labelRight, y + rowHeight + kHourLabelOffset,
                 platform::DT_CENTER);
      s.SetBold(boldAtEntry);
    }
    if (!row.halfDayMarker.empty()) {
      s.SetDrawColor(look.textColor);
      s.SetBold(true);
      const int32_t top = ToLong(y + kHalfDayMarkerGap + static_cast<double>(s.TextHeight(kLineHeightSample)));
      s.DrawText(row.halfDayMarker, 0, top, labelRight, top + kHalfDayMarkerRows * rowHeight, platform::DT_CENTER);
      s.SetBold(boldAtEntry);
    }
    if (!row.minuteLabel.empty()) {
      s.SetDrawColor(look.textColor);
      s.DrawText(row.minuteLabel, 0, y, width - kMinuteLabelRightGap, y + rowHeight,
                 platform::DT_VCENTER | platform::DT_RIGHT);
    }
  }
}

}  // namespace vantrel::grid
