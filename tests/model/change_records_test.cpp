// Every write to a schedule's data reaches the subscribers of its list as a
// record of object, field, old and new value, in batches, beside the events
// hosts already rely on.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/model/categories.h"
#include "vantrel/model/change_journal.h"
#include "vantrel/model/other_categories.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel {
namespace {

// Keeps every batch a journal delivers.
struct Batches {
  // delivered is declared before connection, so it is constructed before the handler can push into
  // it.
  explicit Batches(ChangeJournal& journal)
      : connection(journal.Changed.Connect([this](const ChangeBatch& batch) { delivered.push_back(batch); })) {}
  // Adds up the records over all delivered batches.
  size_t RecordCount() const {
    size_t count = 0;
    for (const auto& batch : delivered) count += batch.size();
    return count;
  }
  std::vector<ChangeBatch> delivered;
  Connection connection;
};

// Item 1 has key "A", 30 minutes, text "Dentist" and category "Red". Item 2 has no key, 45 minutes
// and text "Lunch". Both have empty notes, no room and priority 0.
std::shared_ptr<clsScheduleCol> TwoItems() {
  auto items = std::make_shared<clsScheduleCol>();
  items->Add("A", DateSerial(1998, 1, 5), TimeSerial(9, 0, 0), 30, "Dentist", Variant("Red"));
  items->Add("", DateSerial(1998, 1, 6), TimeSerial(10, 0, 0), 45, "Lunch");
  return items;
}

// Each case starts from fresh items, so one write must yield exactly one batch of exactly one
// record. The "length below one" case shows that writing 0 records a new value of 1.
TEST(ChangeRecordsTest, EachFieldWriteIsOneRecordWithItsOldAndNewValue) {
  struct Case {
    const char* what;
    ChangeField field;
    std::function<void(clsScheduleEl&)> write;
    ChangeValue oldValue;
    ChangeValue newValue;
  } cases[] = {
      {"date", ChangeField::ItemDate, [](clsScheduleEl& el) { el.SetItemDate(DateSerial(1998, 1, 7)); },
       DateSerial(1998, 1, 5), DateSerial(1998, 1, 7)},
      {"start", ChangeField::StartTime, [](clsScheduleEl& el) { el.SetStartTime(TimeSerial(11, 0, 0)); },
       TimeSerial(9, 0, 0), TimeSerial(11, 0, 0)},
      {"length below one", ChangeField::Length, [](clsScheduleEl& el) { el.SetLength(0); }, int32_t{30}, int32_t{1}},
      {"text", ChangeField::DisplayText, [](clsScheduleEl& el) { el.SetDisplayText("Doctor"); },
       std::string("Dentist"), std::string("Doctor")},
      {"notes", ChangeField::Notes, [](clsScheduleEl& el) { el.SetNotes("forms"); }, std::string(),
       std::string("forms")},
      {"priority", ChangeField::Priority, [](clsScheduleEl& el) { el.SetPriority(3); }, int32_t{0}, int32_t{3}},
      {"category", ChangeField::Category, [](clsScheduleEl& el) { el.SetCategory(Variant("Blue")); },
       Variant("Red"), Variant("Blue")},
      {"room", ChangeField::Room, [](clsScheduleEl& el) { el.SetRoom("Hall"); }, std::string(),
       std::string("Hall")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto items = TwoItems();
    const auto item = items->Item(Variant(1));
    Batches batches(*items->Changes());
    c.write(*item);
    ASSERT_EQ(batches.delivered.size(), 1u);
    ASSERT_EQ(batches.delivered[0].size(), 1u);
    const ChangeRecord& record = batches.delivered[0][0];
    EXPECT_EQ(record.kind, ChangeKind::Written);
    EXPECT_EQ(record.field, c.field);
    // The record's object is the same shared element that Item returned, compared by pointer.
    EXPECT_EQ(std::get<std::shared_ptr<clsScheduleEl>>(record.object), item);
    EXPECT_EQ(record.oldValue, c.oldValue);
    EXPECT_EQ(record.newValue, c.newValue);
    EXPECT_TRUE(record.outsideStep);
  }
}

// Each list change delivers its record before GoRefresh. Remove(Variant("a")) removes the item
// keyed "A", so the key lookup ignores case, and the record carries the stored key "A" at position
// 1.
TEST(ChangeRecordsTest, AddAndRemoveNameThePositionAndKeyAndComeBeforeGoRefresh) {
  auto items = TwoItems();
  std::vector<std::string> order;
  const Connection refresh = items->GoRefresh.Connect([&] { order.push_back("GoRefresh"); });
  const Connection changes = items->Changes()->Changed.Connect([&](const ChangeBatch& batch) {
    for (const auto& record : batch)
      order.push_back(std::string(record.kind == ChangeKind::Added ? "Added " : "Removed ") +
                      std::to_string(record.position) + " " + record.key.value_or("(none)"));
  });
  items->Add("Key", DateSerial(1998, 1, 8), TimeSerial(9, 0, 0), 30, "New");
  items->Remove(Variant(2));
  items->Remove(Variant("a"));
  EXPECT_EQ(order, (std::vector<std::string>{"Added 3 Key", "GoRefresh", "Removed 2 (none)", "GoRefresh",
                                             "Removed 1 A", "GoRefresh"}));
}

// Clear yields one record per item. Nested BeginUpdate calls deliver nothing until the outermost
// EndUpdate, which then sends the length, notes and add records as one batch with one refresh.
// With no-refresh set, two adds still arrive as one batch but raise no GoRefresh.
TEST(ChangeRecordsTest, BulkWorkIsOneBatchAndTheEventsKeepTheirCounts) {
  struct Case {
    const char* what;
    std::function<void(clsScheduleCol&)> work;
    size_t records;
    int goRefreshes;
  } cases[] = {
      {"Clear", [](clsScheduleCol& items) { items.Clear(); }, 2, 1},
      {"CloseSchedule", [](clsScheduleCol& items) { items.CloseSchedule(); }, 6, 1},
      {"host batch",
       [](clsScheduleCol& items) {
         items.BeginUpdate();
         items.BeginUpdate();
         items.Item(Variant(1))->SetLength(60);
         items.EndUpdate();
         items.Item(Variant(2))->SetNotes("x");
         items.Add("", DateSerial(1998, 1, 9), 0, 30, "C");
         items.EndUpdate();
       },
       3, 1},
      {"no refresh",
       [](clsScheduleCol& items) {
         items.Internal().SetNoRefresh(true);
         items.Add("", DateSerial(1998, 1, 9), 0, 30, "C");
         items.Add("", DateSerial(1998, 1, 9), 0, 30, "D");
         items.Internal().SetNoRefresh(false);
       },
       2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto items = TwoItems();
    int refreshes = 0;
    const Connection refresh = items->GoRefresh.Connect([&] { ++refreshes; });
    Batches batches(*items->Changes());
    c.work(*items);
    ASSERT_EQ(batches.delivered.size(), 1u);
    EXPECT_EQ(batches.delivered[0].size(), c.records);
    EXPECT_EQ(refreshes, c.goRefreshes);
  }
}

// The rename and the move each fire CatRemoved and never CatAdded. The journal still records them
// as Renamed and Moved.
TEST(ChangeRecordsTest, NamedListsRecordRenamesAndMovesAsSuchWhileTheirEventsStayAsBefore) {
  auto categories = std::make_shared<clsCategoryCol>();
  categories->Add("Red", 0x0000FF);
  categories->Add("Green", 0x00FF00);
  categories->Add("Blue", 0xFF0000);
  int added = 0;
  int removed = 0;
  const Connection a = categories->CatAdded.Connect([&] { ++added; });
  const Connection r = categories->CatRemoved.Connect([&] { ++removed; });
  Batches batches(*categories->Changes());

  categories->Rename(Variant("Green"), "Lime");
  // Blue moves from 3 to 1, leaving Blue, Red, Lime. Remove(Variant(2)) therefore removes Red,
  // recorded with key "Red" at position 2.
  categories->SetIndex(Variant("Blue"), 1);
  categories->Item(Variant("Red"))->SetColor(0x000080);
  categories->Remove(Variant(2));

  EXPECT_EQ(added, 0);
  EXPECT_EQ(removed, 3);  // the rename's and the move's re-keying, and the removal
  ASSERT_EQ(batches.RecordCount(), 4u);
  const ChangeRecord& rename = batches.delivered[0][0];
  EXPECT_EQ(rename.kind, ChangeKind::Renamed);
  EXPECT_EQ(rename.oldValue, ChangeValue(std::string("Green")));
  EXPECT_EQ(rename.newValue, ChangeValue(std::string("Lime")));
  const ChangeRecord& move = batches.delivered[1][0];
  EXPECT_EQ(move.kind, ChangeKind::Moved);
  EXPECT_EQ(move.oldValue, ChangeValue(int32_t{3}));
  EXPECT_EQ(move.newValue, ChangeValue(int32_t{1}));
  const ChangeRecord& color = batches.delivered[2][0];
  EXPECT_EQ(color.field, ChangeField::CategoryColor);
  // The colour's old value is recorded as a double, so the expected value must be a double too.
  EXPECT_EQ(color.oldValue, ChangeValue(double{0x0000FF}));
  const ChangeRecord& removal = batches.delivered[3][0];
  EXPECT_EQ(removal.kind, ChangeKind::Removed);
  EXPECT_EQ(removal.key, "Red");
  EXPECT_EQ(removal.position, 2);
}

TEST(ChangeRecordsTest, RoomsAndGroupsRecordTheirMembership) {
  auto rooms = std::make_shared<clsRoomCol>();
  rooms->Add("Hall");
  Batches roomBatches(*rooms->Changes());
  // Attic is given Hall as the second argument and is recorded at position 1, the place Hall had.
  rooms->Add("Attic", Variant("Hall"));
  rooms->Rename(Variant("Hall"), "Lobby");
  ASSERT_EQ(roomBatches.RecordCount(), 2u);
  EXPECT_EQ(roomBatches.delivered[0][0].position, 1);
  EXPECT_EQ(roomBatches.delivered[1][0].kind, ChangeKind::Renamed);

  auto items = TwoItems();
  Batches groupBatches(*items->Categories()->Changes());
  Batches itemBatches(*items->Changes());
  // A new group gives each of the two items a choice. The item journal records this as one batch
  // with one ChoiceElements record per item.
  items->Categories()->Add("Size");
  ASSERT_EQ(groupBatches.RecordCount(), 1u);
  EXPECT_EQ(groupBatches.delivered[0][0].kind, ChangeKind::Added);
  // Every item gained its choice in the group, recorded as one batch.
  ASSERT_EQ(itemBatches.delivered.size(), 1u);
  EXPECT_EQ(itemBatches.delivered[0].size(), 2u);
  EXPECT_EQ(itemBatches.delivered[0][0].field, ChangeField::ChoiceElements);
}

TEST(ChangeRecordsTest, ASubscriberMayDropTheCollectionFromItsHandler) {
  auto items = TwoItems();
  const std::shared_ptr<clsScheduleEl> item = items->Item(Variant(1));
  int heard = 0;
  // The handler captures items by reference, so reset drops the test's pointer to the collection
  // while the batch is still being delivered.
  const Connection connection = items->Changes()->Changed.Connect([&](const ChangeBatch&) {
    ++heard;
    items.reset();
  });
  item->SetLength(90);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(items, nullptr);
  // The item outlives its collection and no longer reports anywhere.
  item->SetLength(10);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(item->Length(), 10);
}

TEST(ChangeRecordsTest, ARemovedItemNoLongerReportsToItsFormerCollection) {
  auto items = TwoItems();
  const auto item = items->Item(Variant(1));
  items->Remove(Variant(1));
  // The subscription begins after the removal, so the removal's own record is not counted; only
  // the later SetNotes could add one.
  Batches batches(*items->Changes());
  item->SetNotes("after");
  EXPECT_TRUE(batches.delivered.empty());
}

}  // namespace
}  // namespace vantrel
