// Item dates and start times take only what a serial date-time can hold; a
// refused value raises Overflow and leaves the item and the collection as
// they were.

#include <gtest/gtest.h>

#include <memory>

#include "model_test_util.h"
#include "support/serial_date_limits.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel {
namespace {

using testing::ErrorNumberOf;
using testing::HoldableLimitDates;
using testing::NamedDate;
using testing::UnholdableDates;

// Each test starts from a list with one item, the dirty flag cleared and a counter on GoRefresh.
// Any trace left by a refused value would then show as dirty, an extra item or a refresh.
class ItemDateRangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    item = items.Add("Dentist", DateSerial(2000, 5, 5), TimeSerial(9, 30, 0), 45, "Check-up");
    items.Internal().SetDirty(false);
    refreshConnection = items.GoRefresh.Connect([this] { ++refreshes; });
  }

  clsScheduleCol items;
  std::shared_ptr<clsScheduleEl> item;
  Connection refreshConnection;
  int refreshes = 0;
};

// For each value too large or too small to hold, both setters and both date positions of Add raise
// Overflow. The item keeps its date and time, and the list stays at one item, clean and with no
// refresh.
TEST_F(ItemDateRangeTest, UnholdableValuesAreRefusedByEverySetterAndChangeNothing) {
  for (const NamedDate& date : UnholdableDates()) {
    SCOPED_TRACE(date.name);
    EXPECT_EQ(ErrorNumberOf([&] { item->SetItemDate(date.value); }), errnum::kOverflow);
    EXPECT_EQ(ErrorNumberOf([&] { item->SetStartTime(date.value); }), errnum::kOverflow);
    EXPECT_EQ(item->ItemDate(), DateSerial(2000, 5, 5));
    EXPECT_EQ(item->StartTime(), TimeSerial(9, 30, 0));
    EXPECT_FALSE(item->Dirty());

    EXPECT_EQ(ErrorNumberOf([&] { items.Add("", date.value, TimeSerial(8, 0, 0), 30, "as date"); }), errnum::kOverflow);
    EXPECT_EQ(ErrorNumberOf([&] { items.Add("", DateSerial(2000, 5, 6), date.value, 30, "as time"); }), errnum::kOverflow);
    EXPECT_EQ(items.Count(), 1);
    EXPECT_FALSE(items.Dirty());
    EXPECT_EQ(refreshes, 0);
  }
}

TEST_F(ItemDateRangeTest, TheFirstAndLastHoldableDaysAreTaken) {
  for (const NamedDate& date : HoldableLimitDates()) {
    SCOPED_TRACE(date.name);
    item->SetItemDate(date.value);
    EXPECT_EQ(item->ItemDate(), date.value);
    item->SetStartTime(date.value);
    // The start time keeps only the value's time of day in whole minutes, not its date.
    EXPECT_EQ(item->StartTime(), TimeOfDayWholeMinutes(date.value));

    const auto added = items.Add("", date.value, date.value, 30, "at the limit");
    EXPECT_EQ(added->ItemDate(), date.value);
  }
  // The fixture's item plus one item added per limit date.
  EXPECT_EQ(items.Count(), 1 + static_cast<int32_t>(HoldableLimitDates().size()));
}

}  // namespace
}  // namespace vantrel
