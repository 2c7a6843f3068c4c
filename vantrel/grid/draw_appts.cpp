// The items as boxes in the grid. In the classic layout every item of a day or
// room gets the full column width; overlapping items are painted over one
// another from the highest index down, so the lower index ends on top. Side by
// side, each item gets the lanes of its column that its overlaps leave it.
// The view keeps where it drew each box (drawn_item_index.h): that is what its
// pointer hit test, highlight and drag use. The box is also written onto the
// item (DrawLeft, DrawTop and its size) for hosts that read it; with two views
// of one collection that is the last view's.

#include "vantrel/grid/grid_engine.h"
#include "vantrel/grid/item_facts.h"
#include "vantrel/model/globals.h"
#include "vantrel/platform/services.h"

namespace vantrel::grid {

namespace {
using platform::FillMode;

// The text clears the category stripe at the box's left edge.
constexpr int32_t kTextLeftInset = 7;
constexpr int32_t kTextRightInset = 2;
constexpr int32_t kStripeWidth = 5;
}  // namespace

void GridEngine::DrawAppts(int32_t index, bool highlight) {
  if (!mScheduleItems) return;
  bool passOpen = false;
  try {
    platform::Surface& s = *mScreen;
    clsScheduleCol& items = *mScheduleItems;
    const Color itemTextColor = DimmedOr(mApptForeColor);
    if (index > 0 && index == mHilitedIndex && highlight) return;  // already shown highlighted
    const int32_t from = index > 0 ? index : items.Count();
    const int32_t to = index > 0 ? index : 1;

    const GridState g = State();
    const ItemPass pass = PrepareItemPass(g);
    // A full pass of a repaint reads the facts gathered for it; a single item works its own out.
    const ItemFacts* facts = index == 0 && mFactsShared && mFacts.Covers(items, g, false, false) ? &mFacts : nullptr;
    const bool hilite = highlight && mAutoSelect;
    const Color fill = hilite ? mHiliteBackColor : mApptBackColor;
    const Color text = hilite ? mHiliteForeColor : itemTextColor;
    const bool sideBySide = mOverlapLayout == olSideBySide;
    if (index == 0) LayOutLanesInView(g, pass, facts);

    // A full pass keeps what it draws for the pointer; a pass that fails
    // keeps the earlier boxes of the items it did not reach.
    if (index == 0) mDrawnItems.BeginPass(mScheduleItems);
    passOpen = index == 0;
    for (int32_t i = from; i >= to; --i) {
      const std::shared_ptr<clsScheduleEl>& itemRef = items.At(i);
      clsScheduleEl* item = itemRef.get();
      item->Internal().SetDrawLeft(clsScheduleEl::kNotDrawn);
      item->Internal().SetDrawTop(clsScheduleEl::kNotDrawn);
      item->Internal().SetDrawSize(0, 0);
      if (index == 0)
        mDrawnItems.Reach(i);
      else
        mDrawnItems.NoteSingleDraw(itemRef, {});

      const int64_t column = facts ? facts->ColumnOf(i) : ItemColumn(*item, pass, mKind, mRooms.get());
      // Most items of a long schedule lie on other days: they stop at the column test.
      if (column < pass.columns.first || column > pass.columns.last) continue;
      const int64_t row = facts ? facts->RowOf(i) : ItemRowInPass(g, pass, item->StartTime());
      const std::optional<ItemBox> box =
          sideBySide ? LayoutItemBoxInLane(g, pass, column, row, item->Length(), LaneOf(i, g, pass))
                     : LayoutItemBoxAtRow(g, pass, column, row, item->Length());
      if (!box) continue;
      const int left = box->left;
      const int top = box->top;
      const int right = box->left + box->width;
      const int bottom = box->top + box->height;

      s.SetDrawColor(text);
      s.SetFillColor(fill);
      s.SetFillMode(FillMode::Solid);
      s.Rectangle(left, top, right, bottom);
      s.SetFillMode(FillMode::Hollow);
      s.SetDrawColor(text);
      s.DrawText(item->DisplayText(), left + kTextLeftInset, top, right - kTextRightInset, bottom,
                 platform::DT_WORDBREAK);
      if (mCategories && mCategories->Exists(item->Category())) {
        s.SetDrawColor(itemTextColor);
        s.SetFillColor(mCategories->Item(item->Category())->Color());
        s.SetFillMode(FillMode::Solid);
        s.Rectangle(left, top, left + kStripeWidth, bottom);
        s.SetFillMode(FillMode::Hollow);
      }
      item->Internal().SetDrawLeft(left);
      item->Internal().SetDrawTop(top);
      item->Internal().SetDrawSize(box->width, box->height);
      const DrawnBox drawn{left, top, box->width, box->height};
      if (index == 0)
        mDrawnItems.Add(i, itemRef, drawn);
      else
        mDrawnItems.NoteSingleDraw(itemRef, drawn);
      // The outline again, in the colour last set, so that the stripe's outline
      // and the box's outline join.
      s.Rectangle(left, top, right, bottom);
      mHilitedIndex = highlight ? i : 0;
    }
    if (index == 0) mDrawnItems.EndPass();
    passOpen = false;
  } catch (...) {
    if (passOpen) mDrawnItems.AbandonPass();
    ReportFailure(std::string(OwnerName()) + ".DrawAppts");
  }
}

void GridEngine::SetSelectedItem(std::shared_ptr<clsScheduleEl> item) {
  const int32_t index = item && mScheduleItems ? mScheduleItems->GetIndex(item) : 0;
  SelectItemAt(std::move(item), index);
}

// The pointer knows the position of the item it found, so a move onto an item
// costs nothing that grows with the collection.
void GridEngine::SelectItemAt(std::shared_ptr<clsScheduleEl> item, int32_t index) {
  mSelectedItem = std::move(item);
  if (!mSelectedItem || !mScheduleItems) return;
  if (mHilitedIndex > 0 && index != mHilitedIndex) DrawAppts(mHilitedIndex, false);
  if (index == mHilitedIndex) return;
  DrawAppts(index, true);
  mScreen->Present();
}

}  // namespace vantrel::grid
