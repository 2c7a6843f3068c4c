// Everything of the grid that is not an item or a category bar: the coloured
// grid area with its row lines, the time margin and the column headers.
//
// None of these procedures sets the drawing colour for the grid area's outline,
// the row lines, the header texts or the separators: they come out in whatever
// colour the surface holds from the drawing before (after a full repaint, the
// margin text colour the time margin ends with). The picture relies on that.

#include <algorithm>
#include <string>

#include "vantrel/core/arithmetic.h"
#include "vantrel/grid/grid_engine.h"
#include "vantrel/grid/object_required.h"
#include "vantrel/grid/time_margin_layout.h"
#include "vantrel/grid/time_margin_painter.h"
#include "vantrel/model/globals.h"
#include "vantrel/platform/locale.h"
#include "vantrel/platform/services.h"

namespace vantrel::grid {

namespace {
using platform::FillMode;
using platform::Surface;

constexpr Color kSeparatorFill = 0x00FFFFFF;  // white
constexpr int32_t kMinutesPerHour = 60;
// Header texts start 2 pixels below the header's top edge.
constexpr int32_t kHeaderTextOffset = 2;
// Column separators straddle the boundary, 2 pixels to each side.
constexpr int32_t kSeparatorHalfWidth = 2;

int Px(int64_t value) { return CheckedLong(value); }

// Raised cells with a centred text, and from the second cell on a white
// separator down to the end of the visible rows.
template <class TextOf>
void PaintHeaderCells(Surface& s, const GridState& g, int64_t first, int64_t last, TextOf textOf) {
  const int64_t header = GetHeaderHeight(g);
  const int64_t rowsHeight = VisibleRowsHeight(g);
  int64_t x = ColumnsLeft(g);
  for (int64_t i = first; i <= last; ++i) {
    s.RaisedEdge(Px(x), 0, Px(x + g.columnWidth), Px(header));
    s.DrawText(textOf(i), Px(x), kHeaderTextOffset, Px(x + g.columnWidth), Px(kHeaderTextOffset + header),
               platform::DT_VCENTER | platform::DT_CENTER);
    s.SetFillColor(kSeparatorFill);
    s.SetFillMode(FillMode::Solid);
    if (i != first)
      s.Rectangle(Px(x - kSeparatorHalfWidth), Px(header), Px(x + kSeparatorHalfWidth), Px(header + rowsHeight));
    s.SetFillMode(FillMode::Hollow);
    x += g.columnWidth;
  }
}
}  // namespace

void GridEngine::DrawGridLines() {
  try {
    Surface& s = *mScreen;
    const GridState g = State();
    const int64_t first = FirstVisibleRow(g);
    const int64_t last = LastRowExclusive(g);
    const int64_t rowsHeight = (last - first) * g.rowHeight;
    const int64_t width = GridAreaWidth(g);
    const int64_t left = ColumnsLeft(g);
    const int64_t header = grid::GetHeaderHeight(g);

    s.SetFillColor(mBackColor);
    s.SetFillMode(FillMode::Solid);
    s.Rectangle(Px(left), Px(header), Px(left + width),
                Px(header + std::min<int64_t>(rowsHeight, grid::GetGridHeight(g))));
    s.SetFillMode(FillMode::Hollow);
    // One line above every visible row and one below the last; the first is
    // covered later by the headers' raised edges.
    for (int64_t k = 0; k <= last - first; ++k) {
      const int64_t y = header + k * g.rowHeight - 1;
      s.Line(Px(left), Px(y), Px(left + width), Px(y));
    }
  } catch (...) {
    ReportFailure("DrawGridLines");
  }
}

void GridEngine::DrawTimeMargin() {
  const GridState g = State();
  PaintTimeMargin(*mScreen, LayoutTimeMargin(g),
                  {g.timeMarginWidth, g.rowHeight, g.scheduleIncrement == kMinutesPerHour, mForeColor,
                   DimmedOr(mForeColor)});
}

void GridEngine::DrawDayHeaders() {
  const GridState g = State();
  const ColumnRange days = VisibleColumns(g);
  const platform::Locale& locale = *mServices.locale;
  PaintHeaderCells(*mScreen, g, days.first, days.last, [&](int64_t day) {
    return locale.Format(AddDays(mMinDate, static_cast<double>(day)), mHeaderDateFormat);
  });
}

void GridEngine::DrawRoomHeaders() {
  const GridState g = State();
  const ColumnRange rooms = VisibleColumns(g);
  if (rooms.first == 0 || rooms.last == 0) return;
  const clsRoomCol& list = Required(mRooms);
  PaintHeaderCells(*mScreen, g, rooms.first, rooms.last,
                   [&](int64_t room) { return list.Item(Variant(static_cast<double>(room)))->Name(); });
}

}  // namespace vantrel::grid
