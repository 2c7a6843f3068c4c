// The category bars between the time margin and the first column: one thin
// column per category, titled with the list's name, in which every item with
// that category is marked on the rows of its time. The bars gather the items
// of all days and rooms, visible or not: a mark says only that some item of
// that category occupies those rows.

#include <vector>

#include "vantrel/grid/grid_engine.h"
#include "vantrel/grid/item_layout.h"
#include "vantrel/grid/object_required.h"
#include "vantrel/grid/report_caught.h"
#include "vantrel/model/arithmetic.h"

namespace vantrel::grid {

namespace {
using platform::FillMode;
using platform::Surface;

constexpr Color kColumnFill = 0x00FFFFFF;  // white
constexpr int32_t kStripeWidth = 5;
// Columns are drawn one pixel wider than their stripe, so neighbours share their outline.
constexpr int32_t kColumnOverlap = 1;
constexpr const char* kProcedure = "DrawCategoryBars";

// The white columns of a bar starting at x, one per category, down to bottom.
void PaintColumns(Surface& s, int32_t x, int32_t count, int32_t header, int32_t bottom) {
  s.SetFillColor(kColumnFill);
  for (int32_t k = 1; k <= count; ++k)
    s.Rectangle(x + kStripeWidth * k - kStripeWidth, header, x + kStripeWidth * k + kColumnOverlap, bottom + 1);
}

// The bar's title cell in button face, with the title centred on its top line.
void PaintTitle(Surface& s, const std::string& title, int32_t left, int32_t right, int32_t header) {
  s.SetFillColor(syscolor::kButtonFace);
  s.Rectangle(left, 0, right + 1, header + 1);
  s.DrawText(title, left, 0, right, header, platform::DT_CENTER);
}

// An item's mark in the category column starting at x.
void PaintMark(Surface& s, const GridState& g, int64_t firstRow, int32_t header, int32_t x, Color color,
               const clsScheduleEl& item) {
  const std::optional<MarkSpan> mark = LayoutMark(g, firstRow, header, {item.StartTime(), item.Length()});
  if (!mark) return;
  s.SetFillColor(color);
  s.Rectangle(x, mark->top, x + kStripeWidth, mark->top + mark->height);
}
}  // namespace

void GridEngine::DrawCategoryBars() {
  Surface& s = *mScreen;
  if (!mCategoryBar) {
    s.SetFillMode(FillMode::Hollow);
    return;
  }
  try {
    const GridState g = State();
    const clsCategoryCol& categories = Required(mCategories);
    const int32_t margin = g.timeMarginWidth;
    const int32_t header = grid::GetHeaderHeight(g);
    // The room grid's main bar runs one row longer than the day.
    const int32_t bottom = CheckedLong(CategoryColumnsBottom(g, mKind == GridKind::Rooms));

    s.SetDrawColor(mForeColor);
    s.SetFillMode(FillMode::Solid);
    PaintColumns(s, margin, categories.Count(), header, bottom);
    PaintTitle(s, categories.Name(), margin, margin + g.categoryBarWidth, header);

    const int64_t firstRow = FirstVisibleRow(g);
    const clsScheduleCol& items = Required(mScheduleItems);
    for (int32_t i = 1; i <= items.Count(); ++i) {
      const std::shared_ptr<clsScheduleEl> item = items.Item(Variant(i));
      const int16_t k = categories.IndexOfName(item->Category().AsText());
      if (k <= 0) continue;
      PaintMark(s, g, firstRow, header, margin + kStripeWidth * k - kStripeWidth,
                categories.Item(Variant(static_cast<int>(k)))->Color(), *item);
    }
    s.SetFillMode(FillMode::Hollow);
  } catch (...) {
    ReportCaught(kProcedure);
    s.SetFillMode(FillMode::Hollow);
  }
}

void GridEngine::DrawOtherCategoryBars() {
  Surface& s = *mScreen;
  if (!(mCategoryBar && mUseOtherCategories)) {
    s.SetFillMode(FillMode::Hollow);
    return;
  }
  try {
    const GridState g = State();
    const clsScheduleCol& items = Required(mScheduleItems);
    const clsSchCategorySuperCol& groups = *items.Categories();
    const int32_t margin = g.timeMarginWidth;
    const int32_t header = grid::GetHeaderHeight(g);
    const int32_t barsLeft = margin + g.categoryBarWidth;
    const int32_t bottom = CheckedLong(CategoryColumnsBottom(g, false));

    s.SetDrawColor(mForeColor);
    s.SetFillMode(FillMode::Solid);
    // Each group's width is measured once for the whole pass.
    std::vector<int32_t> widths;
    int32_t offset = 0;
    for (int32_t position = 1; position <= groups.Count(); ++position) {
      const std::shared_ptr<clsCategoryCol> group = groups.Item(Variant(position));
      widths.push_back(OtherBarsWidthOf(groups, position));
      const int32_t left = barsLeft + offset;
      PaintColumns(s, left, group->Count(), header, bottom);
      PaintTitle(s, group->Name(), left, left + widths.back(), header);
      offset += widths.back();
    }

    const int64_t firstRow = FirstVisibleRow(g);
    for (int32_t i = 1; i <= items.Count(); ++i) {
      const std::shared_ptr<clsScheduleEl> item = items.Item(Variant(i));
      const clsSchCategoryCol& choices = *item->Categories();
      int32_t choiceOffset = 0;
      // Choice j belongs to group j.
      for (int32_t j = 1; j <= choices.Count(); ++j) {
        const std::shared_ptr<clsCategoryCol> group = groups.Item(Variant(j));
        const int16_t k = group->IndexOfName(choices.Item(Variant(j))->Name());
        if (k >= 1)
          PaintMark(s, g, firstRow, header, barsLeft + choiceOffset + kStripeWidth * k - kStripeWidth,
                    group->Item(Variant(static_cast<int>(k)))->Color(), *item);
        choiceOffset += widths[j - 1];  // group j exists: Item found it
      }
    }
    s.SetFillMode(FillMode::Hollow);
  } catch (...) {
    ReportCaught(kProcedure);
    s.SetFillMode(FillMode::Hollow);
  }
}

}  // namespace vantrel::grid
