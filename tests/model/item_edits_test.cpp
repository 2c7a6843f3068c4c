// Every change that can alter how an item is shown counts as an edit, so that
// a view keeping an index of its items knows to gather them again.

#include "vantrel/model/item_edits.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "vantrel/model/schedule_items.h"

namespace vantrel {
namespace {

// Each change must raise ItemEditCount by some amount, not a set one. The changes are an item's
// date, start, length or category, renaming one of its choices, replacing its choice list, adding
// a category group, and adding, removing or clearing items.
TEST(ItemEditsTest, EachChangeOfAnItemOrOfWhichItemsAreHeldCounts) {
  auto items = std::make_shared<clsScheduleCol>();
  items->Categories()->Add("Size");
  const auto item = items->Add("A", DateSerial(1998, 1, 5), TimeSerial(9, 0, 0), 30, "text", Variant("Red"));
  items->Add("B", DateSerial(1998, 1, 6), TimeSerial(9, 0, 0), 30, "text");
  struct Case {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"date", [&] { item->SetItemDate(DateSerial(1998, 1, 7)); }},
      {"start", [&] { item->SetStartTime(TimeSerial(10, 0, 0)); }},
      {"length", [&] { item->SetLength(45); }},
      {"category", [&] { item->SetCategory(Variant("Green")); }},
      {"choice name", [&] { item->Categories()->Item(Variant(1))->SetName("Big"); }},
      {"choice list", [&] { item->SetCategories(std::make_shared<clsSchCategoryCol>()); }},
      {"group added", [&] { items->Categories()->Add("Status"); }},
      {"item added", [&] { items->Add("C", DateSerial(1998, 1, 8), TimeSerial(8, 0, 0), 15, ""); }},
      {"item removed", [&] { items->Remove(Variant("B")); }},
      {"cleared", [&] { items->Clear(); }},
  };
  for (const Case& c : cases) {
    const uint64_t before = ItemEditCount();
    c.change();
    // ItemEditCount is read through a free function, so it is compared with its own value just
    // before each change rather than with a fixed number.
    EXPECT_GT(ItemEditCount(), before) << c.what;
  }
}

// Reads through the list and the item, and a call to SetDrawLeft, must leave the count unchanged.
TEST(ItemEditsTest, ReadingCountsNothing) {
  auto items = std::make_shared<clsScheduleCol>();
  const auto item = items->Add("A", DateSerial(1998, 1, 5), TimeSerial(9, 0, 0), 30, "text");
  const uint64_t before = ItemEditCount();
  EXPECT_EQ(items->Item(Variant(1))->Length(), 30);
  EXPECT_EQ(item->Categories()->Count(), 0);
  item->Internal().SetDrawLeft(10);
  EXPECT_EQ(ItemEditCount(), before);
}

}  // namespace
}  // namespace vantrel
