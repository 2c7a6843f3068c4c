// The category bars between the time margin and the first column: one thin
// column per category, titled with the list's name, in which every item with
// that category is marked on the rows of its time. The bars gather the items
// of all days and rooms, visible or not: a mark says only that some item of
// that category occupies those rows.

#include <vector>

#include "vantrel/core/arithmetic.h"
#include "vantrel/grid/category_bar_painter.h"
#include "vantrel/grid/category_lookup.h"
#include "vantrel/grid/grid_engine.h"
#include "vantrel/grid/item_facts.h"
#include "vantrel/grid/mark_batch.h"
#include "vantrel/grid/object_required.h"
#include "vantrel/model/globals.h"
#include "vantrel/platform/services.h"

namespace vantrel::grid {

namespace {
using platform::FillMode;
using platform::Surface;

constexpr const char* kProcedure = "DrawCategoryBars";
}  // namespace

void GridEngine::DrawCategoryBars() {
  Surface& s = *mScreen;
  if (!mCategoryBar) {
    s.SetFillMode(FillMode::Hollow);
    return;
  }
  MarkBatch& marks = mMarks;
  try {
    const GridState g = State();
    const clsCategoryCol& categories = Required(mCategories);
    const int32_t margin = g.timeMarginWidth;
    const int32_t header = grid::GetHeaderHeight(g);
    // The room grid's main bar runs one row longer than the day.
    const int32_t bottom = CheckedLong(CategoryColumnsBottom(g, mKind == GridKind::Rooms));

    s.SetDrawColor(mForeColor);
    s.SetFillMode(FillMode::Solid);
    PaintCategoryColumns(s, margin, categories.Count(), header, bottom);
    PaintCategoryTitle(s, categories.Name(), margin, margin + g.categoryBarWidth, 0, header);

    const ItemPass pass = PrepareItemPass(g);
    const clsScheduleCol& items = Required(mScheduleItems);
    CategoryLookup lookup(categories);
    const ItemFacts& facts = FactsFor(items, g, pass, {mKind, mRooms.get(), &lookup, nullptr});
    for (int32_t i = 1; i <= items.Count(); ++i) {
      const int16_t k = facts.CategoryOf(i);
      if (k <= 0) continue;
      const Color color = lookup.ColorOf(k);
      if (const std::optional<MarkSpan> mark = facts.MarkOf(i))
        marks.Add(margin + kCategoryStripeWidth * k - kCategoryStripeWidth, *mark, color);
    }
    marks.Paint(s);
    s.SetFillMode(FillMode::Hollow);
  } catch (...) {
    // The marks of the items before the failing one are there.
    marks.Paint(s);
    if (!ReportFailure(kProcedure)) return;
    s.SetFillMode(FillMode::Hollow);
  }
}

void GridEngine::DrawOtherCategoryBars() {
  Surface& s = *mScreen;
  if (!(mCategoryBar && mUseOtherCategories)) {
    s.SetFillMode(FillMode::Hollow);
    return;
  }
  MarkBatch& marks = mMarks;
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
    // Each group's width is measured, and its names looked up, once for the whole pass.
    std::vector<CategoryLookup> lookups;
    std::vector<int32_t> groupLefts;  // each group's offset from the left of the first
    int32_t offset = 0;
    for (int32_t position = 1; position <= groups.Count(); ++position) {
      const std::shared_ptr<clsCategoryCol> group = groups.Item(Variant(position));
      lookups.emplace_back(*group);
      groupLefts.push_back(offset);
      const int32_t width = OtherBarsWidthOf(groups, position);
      const int32_t left = barsLeft + offset;
      PaintCategoryColumns(s, left, group->Count(), header, bottom);
      PaintCategoryTitle(s, group->Name(), left, left + width, 0, header);
      offset += width;
    }

    const ItemPass pass = PrepareItemPass(g);
    const ItemFacts& facts = FactsFor(items, g, pass, {mKind, mRooms.get(), nullptr, &lookups});
    for (int32_t i = 1; i <= items.Count(); ++i) {
      std::optional<std::optional<MarkSpan>> mark;  // laid out at the item's first choice
      for (const ChoiceFact& choice : facts.ChoicesOf(i)) {
        if (choice.index == ChoiceFact::kFailed) facts.ThrowChoiceFailure(i);
        const int16_t k = choice.index;
        const Color color = lookups[choice.group - 1].ColorOf(k);
        if (!mark) mark = facts.MarkOf(i);
        if (*mark)
          marks.Add(barsLeft + groupLefts[choice.group - 1] + kCategoryStripeWidth * k - kCategoryStripeWidth, **mark, color);
      }
    }
    marks.Paint(s);
    s.SetFillMode(FillMode::Hollow);
  } catch (...) {
    // The marks of the items before the failing one are there.
    marks.Paint(s);
    if (!ReportFailure(kProcedure)) return;
    s.SetFillMode(FillMode::Hollow);
  }
}

}  // namespace vantrel::grid
