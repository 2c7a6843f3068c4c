// The planner's repaint steps. The time margin and the empty category bars
// are the grid's painters one week-bar height lower; the grid lines, the item
// boxes and the day headers follow the planner's narrower week layout.
//
// DrawGridLines sets no pen: the outline and row lines come out in the colour
// the surface holds from the drawing before (after a full repaint, the header
// text colour). The picture relies on that.

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

#include "vantrel/core/arithmetic.h"
#include "vantrel/grid/category_bar_painter.h"
#include "vantrel/grid/category_lookup.h"
#include "vantrel/grid/time_margin_layout.h"
#include "vantrel/grid/time_margin_painter.h"
#include "vantrel/model/category_choices.h"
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

// The rows of each distinct time span of the items in this view, placed once
// for all the bars of a repaint.
// They are kept while neither the view nor the items change.
const std::vector<MarkSpan>& PlannerEngine::PlacedSpans(const PlannerState& p) {
  const PlannerItemIndex& index = CurrentItemIndex();
  SpanPlaces& cache = mSpanPlaces;
  if (cache.valid && cache.state == p && cache.generation == index.Generation()) return cache.spans;
  cache.valid = false;
  cache.spans.clear();
  cache.spans.reserve(index.Spans().size());
  for (const TimeSpan& span : index.Spans()) cache.spans.push_back(PlaceMark(p, span.start, span.length));
  cache.state = p;
  cache.generation = index.Generation();
  cache.valid = true;
  return cache.spans;
}

namespace {
// A mark as the bars paint it: its stripe's left edge, its rows and colour.
struct BarMark {
  int32_t x = 0;
  int32_t top = 0;
  int32_t height = 0;
  Color color = 0;
};

// The marks of one bar from the index, in the order of their kinds' last
// items. Every lookup is done before anything is offered, so that a failure
// leaves the bars untouched for the walk in item order.
std::vector<BarMark> MarksOfKinds(const MarkKeys& keys, const std::vector<MarkSpan>& spans,
                                  grid::CategoryLookup& lookup, int32_t left) {
  std::vector<std::optional<int16_t>> positions(keys.names.size());
  std::vector<BarMark> marks;
  for (const MarkKey& key : keys.marks) {
    std::optional<int16_t>& position = positions[key.name];
    if (!position) position = lookup.IndexOf(keys.names[key.name]);
    const int16_t c = *position;
    if (c <= 0) continue;
    const MarkSpan& mark = spans[key.span];
    if (!mark.shown) continue;
    marks.push_back({left + grid::kCategoryStripeWidth * (c - 1), Px(mark.top), Px(mark.height), lookup.ColorOf(c)});
  }
  return marks;
}

// The mark of an item whose name stands at position c of a bar's list, if it shows.
void AddItemMark(std::vector<BarMark>& marks, const PlannerState& p, const clsScheduleEl& item, int16_t c,
                 const grid::CategoryLookup& lookup, int32_t left) {
  const MarkSpan mark = PlaceMark(p, item.StartTime(), item.Length());
  if (!mark.shown) return;
  marks.push_back({left + grid::kCategoryStripeWidth * (c - 1), Px(mark.top), Px(mark.height), lookup.ColorOf(c)});
}

// The main bar's marks item by item, up to the first item whose mark fails.
std::vector<BarMark> CategoryMarksInItemOrder(const clsScheduleCol& items, const PlannerState& p,
                                              grid::CategoryLookup& lookup, int32_t left, std::exception_ptr& failure) {
  std::vector<BarMark> marks;
  try {
    for (int32_t i = 1; i <= items.Count(); ++i) {
      const clsScheduleEl& item = *items.At(i);
      const int16_t c = lookup.IndexOf(item.Category().AsText());
      if (c > 0) AddItemMark(marks, p, item, c, lookup, left);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  return marks;
}

// The group bars' marks item by item, each item's choices in group order, up
// to the first choice whose mark fails.
std::vector<BarMark> ChoiceMarksInItemOrder(const clsScheduleCol& items, const PlannerState& p,
                                            std::vector<grid::CategoryLookup>& lookups,
                                            const std::vector<int32_t>& lefts, std::exception_ptr& failure) {
  std::vector<BarMark> marks;
  try {
    for (int32_t i = 1; i <= items.Count(); ++i) {
      const clsScheduleEl& item = *items.At(i);
      const clsSchCategoryCol& choices = *item.Categories();
      const size_t barCount = std::min(lookups.size(), static_cast<size_t>(choices.Count()));
      for (size_t k = 0; k < barCount; ++k) {
        const int16_t c = lookups[k].IndexOf(choices.At(static_cast<int32_t>(k) + 1)->Name());
        if (c > 0) AddItemMark(marks, p, item, c, lookups[k], lefts[k]);
      }
    }
  } catch (...) {
    failure = std::current_exception();
  }
  return marks;
}

// Offers marks given first to last, each before those after it.
void OfferAll(VisibleMarks& visible, const std::vector<BarMark>& marks) {
  for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark)
    visible.OfferEarlier(mark->x, mark->top, mark->height, mark->color);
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
    // A limit or position that moves repaints at once through the bar's
    // change report, whose boxes may let the host destroy the planner.
    const std::weak_ptr<bool> life = mLife;
    if (life.expired()) return;
    if (p.grid.surfaceHeight > wholeDay) {
      bar.SetMax(0);
      if (life.expired()) return;
      bar.SetValue(0);
      if (life.expired()) return;
      bar.SetEnabled(false);
    } else {
      // Two rows past the last full screen, as the day grid scrolls.
      bar.SetMax(planner::GetRowCount(p) - planner::GetVisibleRowCount(p) + 2);
      if (life.expired()) return;
      bar.SetEnabled(true);
    }
    const int32_t visible = planner::GetVisibleRowCount(State());
    bar.SetSmallChange(1);
    bar.SetLargeChange(visible - 1 >= 1 ? visible - 1 : 1);
    bar.SetVisible(true);
  } catch (...) {
    if (!ReportFailure("Schedule.SetupScroll")) return;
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
    ReportFailure("DrawGridLines");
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

    const PlannerItemIndex& index = CurrentItemIndex();
    grid::CategoryLookup lookup(categories);
    std::vector<BarMark> marks;
    std::exception_ptr failure;
    try {
      marks = MarksOfKinds(index.CategoryMarks(), PlacedSpans(p), lookup, margin);
    } catch (...) {
      // Some item's mark fails: the marks of the items before it stand, as in the grids.
      marks = CategoryMarksInItemOrder(*ScheduleItems(), p, lookup, margin, failure);
    }
    OfferAll(mMarks, marks);
    if (failure) std::rethrow_exception(failure);
    mMarks.Paint(s);
    s.SetFillMode(FillMode::Hollow);
  } catch (...) {
    // The marks gathered before the failure are there.
    mMarks.Paint(s);
    if (!ReportFailure(kBarsProcedure)) return;
    s.SetFillMode(FillMode::Hollow);
  }
}

void PlannerEngine::DrawOtherCategoryBars() {
  Surface& s = *mScreen;
  if (!(mCategoryBar && mUseOtherCategories)) return;
  try {
    const PlannerState p = State();
    const clsSchCategorySuperCol& groups = *ScheduleItems()->Categories();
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
    const PlannerItemIndex& index = CurrentItemIndex();
    const size_t barCount = std::min(lookups.size(), index.ChoiceMarks().size());
    std::vector<BarMark> marks;
    std::exception_ptr failure;
    try {
      for (size_t k = 0; k < barCount; ++k) {
        std::vector<BarMark> bar = MarksOfKinds(index.ChoiceMarks()[k], PlacedSpans(p), lookups[k], lefts[k]);
        marks.insert(marks.end(), bar.begin(), bar.end());
      }
    } catch (...) {
      marks = ChoiceMarksInItemOrder(*ScheduleItems(), p, lookups, lefts, failure);
    }
    // The bars' stripes lie apart, so one bar's marks never cover another's.
    OfferAll(mMarks, marks);
    if (failure) std::rethrow_exception(failure);
    mMarks.Paint(s);
    s.SetFillMode(FillMode::Hollow);
  } catch (...) {
    mMarks.Paint(s);
    if (!ReportFailure(kBarsProcedure)) return;
    s.SetFillMode(FillMode::Hollow);
  }
}

// Plain boxes, last item first so that item 1 ends on top. Only the visible
// week's items are looked at: every other item is marked as not drawn
// already, since it was either never drawn or forgotten with the last pass.
void PlannerEngine::DrawAppts() {
  Surface& s = *mScreen;
  const PlannerState p = State();
  const clsScheduleCol& items = *ScheduleItems();
  const PlannerItemIndex& index = CurrentItemIndex();
  for (const DrawnItem& drawn : mDrawnItems) MarkNotDrawn(*drawn.item);
  mDrawnItems.clear();
  s.SetDrawColor(DisabledInRunMode() ? syscolor::kGrayText : mApptColor);
  s.SetFillColor(mApptColor);
  const int64_t firstDay = DaysBetween(0, planner::GetFirstVisibleDay(p));
  for (const DayItem& entry : index.ItemsOnDaysFromLast(firstDay, LastDayColumn(p) + 1)) {
    const ItemPlacement placed = PlaceItem(p, entry.itemDate, entry.start, entry.length);
    if (!placed.drawn) continue;
    const std::shared_ptr<clsScheduleEl>& item = items.At(entry.position);
    const ItemBox& b = placed.box;
    s.SetFillMode(FillMode::Solid);
    s.Rectangle(Px(b.left), Px(b.top), Px(b.left + b.width), Px(b.top + b.height));
    item->Internal().SetDrawLeft(Px(b.left));
    item->Internal().SetDrawTop(Px(b.top));
    item->Internal().SetDrawSize(Px(b.width), Px(b.height));
    mDrawnItems.push_back({item, Px(b.left), Px(b.top), Px(b.height)});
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
