// The planner's repaint steps. The time margin and the empty category bars
// are the grid's painters one week-bar height lower; the grid lines, the item
// boxes and the day headers follow the planner's narrower week layout.
//
// DrawGridLines sets no pen: the outline and row lines come out in the colour
// the surface holds from the drawing before (after a full repaint, the header
// text colour). The picture relies on that.

#include <algorithm>

#include "vantrel/core/arithmetic.h"
#include "vantrel/grid/category_bar_painter.h"
#include "vantrel/grid/category_lookup.h"
#include "vantrel/grid/time_margin_layout.h"
#include "vantrel/grid/time_margin_painter.h"
#include "vantrel/model/globals.h"
#include "vantrel/planner/planner_engine.h"
#include "vantrel/planner/week_caption.h"
#include "vantrel/platform/locale.h"

namespace vantrel::planner {

namespace {
using platform::FillMode;
using platform::Surface;

constexpr Color kSeparatorFill = 0x00FFFFFF;  // white
constexpr int32_t kDaysPerWeek = 7;
constexpr int32_t kMinutesPerHour = 60;
constexpr int32_t kHeaderTextOffset = 2;
constexpr int32_t kSeparatorHalfWidth = 2;
constexpr const char* kBarsProcedure = "DrawCategoryBars";

int Px(int64_t value) { return CheckedLong(value); }

// The bottom of the bars' white columns: the end of the day, or the surface's bottom.
int32_t BarsBottom(const PlannerState& p, int32_t surfaceHeight) {
  return Px(std::min<int64_t>(RowsTop(p) + RowsToEndOfDay(p) * p.grid.rowHeight, surfaceHeight));
}

// The first character of a UTF-8 text.
std::string FirstCharacter(const std::string& text) {
  if (text.empty()) return text;
  size_t length = 1;
  while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
  return text.substr(0, length);
}
}  // namespace

void PlannerEngine::SetupScroll() {
  platform::ScrollBar& bar = *mVScroll;
  try {
    bar.SetVisible(false);
    if (DisabledInRunMode()) {
      bar.SetEnabled(false);
      bar.SetVisible(true);
      return;
    }
    const PlannerState p = State();
    bar.SetMin(0);
    const int64_t wholeDay = RowsTop(p) + static_cast<int64_t>(planner::GetRowCount(p)) * p.grid.rowHeight;
    if (p.grid.surfaceHeight > wholeDay) {
      bar.SetMax(0);
      bar.SetValue(0);
      bar.SetEnabled(false);
    } else {
      // Two rows past the last full screen, as the day grid scrolls.
      bar.SetMax(planner::GetRowCount(p) - planner::GetVisibleRowCount(p) + 2);
      bar.SetEnabled(true);
    }
    const int32_t visible = planner::GetVisibleRowCount(State());
    bar.SetSmallChange(1);
    bar.SetLargeChange(visible - 1 >= 1 ? visible - 1 : 1);
    bar.SetVisible(true);
  } catch (...) {
    ReportCaught(*mServices.messageBoxes, "Schedule.SetupScroll");
    bar.SetVisible(true);
  }
}

void PlannerEngine::DrawGridLines() {
  try {
    Surface& s = *mScreen;
    const PlannerState p = State();
    const int64_t left = ColumnsLeft(p);
    const int64_t top = RowsTop(p);
    const int64_t width = static_cast<int64_t>(kDaysPerWeek) * planner::GetDayWidth(p);
    s.SetFillColor(mBackColor);
    s.SetFillMode(FillMode::Solid);
    s.Rectangle(Px(left), Px(top), Px(left + width), Px(top + VisibleRowsHeight(p)));
    s.SetFillMode(FillMode::Hollow);
    const int64_t first = FirstVisibleRow(p);
    for (int64_t r = first; r <= LastRowExclusive(p); ++r) {
      const int64_t y = top + (r - first) * p.grid.rowHeight - 1;
      s.Line(Px(left), Px(y), Px(left + width), Px(y));
    }
  } catch (...) {
    ReportCaught(*mServices.messageBoxes, "DrawGridLines");
  }
}

void PlannerEngine::DrawCategoryBars() {
  Surface& s = *mScreen;
  if (!mCategoryBar) return;
  try {
    const PlannerState p = State();
    const clsCategoryCol& categories = *mCategories;
    const int32_t margin = mTimeMarginWidth;
    const int32_t y0 = RowsTop(p);
    s.SetDrawColor(mForeColor);
    s.SetFillMode(FillMode::Solid);
    grid::PaintCategoryColumns(s, margin, categories.Count(), y0, BarsBottom(p, s.Height()));
    grid::PaintCategoryTitle(s, categories.Name(), margin, margin + p.grid.categoryBarWidth, p.weekBarHeight, y0);

    grid::CategoryLookup lookup(categories);
    const clsScheduleCol& items = *ScheduleItems();
    for (int32_t i = 1; i <= items.Count(); ++i) {
      const std::shared_ptr<clsScheduleEl> item = items.Item(Variant(i));
      const int16_t c = lookup.IndexOf(item->Category().AsText());
      if (c <= 0) continue;
      const MarkSpan mark = PlaceMark(p, item->StartTime(), item->Length());
      if (!mark.shown) continue;
      mMarks.Add(margin + grid::kCategoryStripeWidth * (c - 1), {Px(mark.top), Px(mark.height)}, lookup.ColorOf(c));
    }
    mMarks.Paint(s);
    s.SetFillMode(FillMode::Hollow);
  } catch (...) {
    // The marks of the items before the failing one are there.
    mMarks.Paint(s);
    ReportCaught(*mServices.messageBoxes, kBarsProcedure);
    s.SetFillMode(FillMode::Hollow);
  }
}

void PlannerEngine::DrawOtherCategoryBars() {
  Surface& s = *mScreen;
  if (!(mCategoryBar && mUseOtherCategories)) return;
  try {
    const PlannerState p = State();
    const clsScheduleCol& items = *ScheduleItems();
    const clsSchCategorySuperCol& groups = *items.Categories();
    const int32_t y0 = RowsTop(p);
    const int32_t bottom = BarsBottom(p, s.Height());
    s.SetDrawColor(mForeColor);
    s.SetFillMode(FillMode::Solid);
    std::vector<grid::CategoryLookup> lookups;
    std::vector<int32_t> lefts;
    int32_t x0 = mTimeMarginWidth + p.grid.categoryBarWidth;
    for (int32_t g = 1; g <= groups.Count(); ++g) {
      const std::shared_ptr<clsCategoryCol> group = groups.Item(Variant(g));
      const int32_t width = GetOtherBarsWidth(g);
      grid::PaintCategoryColumns(s, x0, group->Count(), y0, bottom);
      grid::PaintCategoryTitle(s, group->Name(), x0, x0 + width, p.weekBarHeight, y0);
      lookups.emplace_back(*group);
      lefts.push_back(x0);
      x0 += width;
    }
    for (int32_t i = 1; i <= items.Count(); ++i) {
      const std::shared_ptr<clsScheduleEl> item = items.Item(Variant(i));
      const clsSchCategoryCol& choices = *item->Categories();
      const int32_t count = std::min<int32_t>(choices.Count(), static_cast<int32_t>(lookups.size()));
      for (int32_t k = 1; k <= count; ++k) {
        const int16_t c = lookups[k - 1].IndexOf(choices.Item(Variant(k))->Name());
        if (c < 1) continue;
        const MarkSpan mark = PlaceMark(p, item->StartTime(), item->Length());
        if (!mark.shown) continue;
        mMarks.Add(lefts[k - 1] + grid::kCategoryStripeWidth * (c - 1), {Px(mark.top), Px(mark.height)},
                   lookups[k - 1].ColorOf(c));
      }
    }
    mMarks.Paint(s);
    s.SetFillMode(FillMode::Hollow);
  } catch (...) {
    mMarks.Paint(s);
    ReportCaught(*mServices.messageBoxes, kBarsProcedure);
    s.SetFillMode(FillMode::Hollow);
  }
}

// Plain boxes, last item first so that item 1 ends on top.
void PlannerEngine::DrawAppts() {
  Surface& s = *mScreen;
  const PlannerState p = State();
  const clsScheduleCol& items = *ScheduleItems();
  s.SetDrawColor(DisabledInRunMode() ? syscolor::kGrayText : mApptColor);
  s.SetFillColor(mApptColor);
  mDrawnHeights.assign(static_cast<size_t>(items.Count()) + 1, 0);
  for (int32_t i = items.Count(); i >= 1; --i) {
    const std::shared_ptr<clsScheduleEl> item = items.Item(Variant(i));
    item->Internal().SetDrawLeft(clsScheduleEl::kNotDrawn);
    item->Internal().SetDrawTop(clsScheduleEl::kNotDrawn);
    const ItemPlacement placed = PlaceItem(p, item->ItemDate(), item->StartTime(), item->Length());
    if (!placed.drawn) continue;
    const ItemBox& b = placed.box;
    s.SetFillMode(FillMode::Solid);
    s.Rectangle(Px(b.left), Px(b.top), Px(b.left + b.width), Px(b.top + b.height));
    item->Internal().SetDrawLeft(Px(b.left));
    item->Internal().SetDrawTop(Px(b.top));
    mDrawnHeights[i] = Px(b.height);
    s.SetFillMode(FillMode::Hollow);
    s.Rectangle(Px(b.left), Px(b.top), Px(b.left + b.width), Px(b.top + b.height));
  }
}

void PlannerEngine::DrawTimeMargin() {
  const PlannerState p = State();
  std::vector<grid::MarginRow> rows = grid::LayoutTimeMargin(p.grid);
  for (grid::MarginRow& row : rows) row.y += p.weekBarHeight;
  const Color textColor = DisabledInRunMode() ? syscolor::kGrayText : mForeColor;
  grid::PaintTimeMargin(*mScreen, rows,
                        {mTimeMarginWidth, p.grid.rowHeight, mScheduleIncrement == kMinutesPerHour, mForeColor,
                         textColor});
}

void PlannerEngine::DrawDayHeaders() {
  Surface& s = *mScreen;
  const PlannerState p = State();
  const platform::Locale& locale = *mServices.locale;
  const int32_t dayWidth = planner::GetDayWidth(p);
  const int32_t barHeight = p.weekBarHeight;
  const int32_t y0 = RowsTop(p);
  const int64_t rowsHeight = VisibleRowsHeight(p);
  const Date firstDay = planner::GetFirstVisibleDay(p);
  s.SetDrawColor(DisabledInRunMode() ? syscolor::kGrayText : mForeColor);
  for (int64_t c = 0; c <= LastDayColumn(p); ++c) {
    const int32_t x = Px(ColumnsLeft(p) + c * dayWidth);
    const Date day = AddDays(firstDay, static_cast<double>(c));
    s.RaisedEdge(x, barHeight, x + dayWidth, y0);
    const std::string text =
        FirstCharacter(locale.DayName(Weekday(day), true)) + "\r\n" + std::to_string(PartsOf(day).day);
    s.DrawText(text, x, barHeight + kHeaderTextOffset, x + dayWidth,
               barHeight + kHeaderTextOffset + planner::GetHeaderHeight(p), platform::DT_CENTER | platform::DT_VCENTER);
    if (c != 0) {
      s.SetFillColor(kSeparatorFill);
      s.SetFillMode(FillMode::Solid);
      s.Rectangle(x - kSeparatorHalfWidth, y0, x + kSeparatorHalfWidth, Px(y0 + rowsHeight));
      s.SetFillMode(FillMode::Hollow);
    }
  }
}

void PlannerEngine::UpdateWeekCaption() {
  mHScroll->SetCaption(WeekCaption(*mServices.locale, planner::GetFirstVisibleDay(State())));
}

}  // namespace vantrel::planner
