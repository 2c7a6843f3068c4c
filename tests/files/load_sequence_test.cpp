// What a load tells the listening control, and in which order the records land
// in the objects: header, font and settings first, then the category list, the
// groups, the items and the rooms, each step raising its clearing events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/file_bytes_builder.h"
#include "files/schedule_fixture.h"

namespace vantrel::files::testing {
namespace {

class LoadSequence : public ScheduleFileTest {
 protected:
  // The old state gives each clearing step something to remove: every one of the three items has a
  // choice for each of the two old groups, so each list raises two removal events.
  void SetUp() override {
    // What the control held before: two categories, two groups, three items, two rooms.
    schedule_.categories->Add("Old1", 1);
    schedule_.categories->Add("Old2", 2);
    schedule_.items->Categories()->Add("OldGroupA");
    schedule_.items->Categories()->Add("OldGroupB");
    for (int i = 0; i < 3; ++i) schedule_.items->Add("", 36000, 0.5, 30, "old");
    schedule_.rooms->Add("OldRoomA");
    schedule_.rooms->Add("OldRoomB");

    records_.texts = {"New title", "", "", ""};
    records_.settings.dayLength = 11;
    records_.categories = {{"Red", 0xFF}};
    records_.groups = {{"Site", {{"North", 0x10}}}};
    records_.items = {{"A", "a", 36001, "", 0.25, 30, "", "", 0, {"North"}},
                      {"B", "b", 36002, "", 0.5, 30, "1", "", 0, {""}}};
    records_.withRooms = true;
    records_.rooms = {"Hall"};
    Listen();
  }

  // Each handler logs the state it sees when its event fires, so the log shows which records have
  // already landed.
  void Listen() {
    auto& s = schedule_;
    // The title and day length show that the header and settings are loaded before the first
    // category is removed.
    connections_.push_back(s.categories->CatRemoved.Connect([this] {
      Log("CatRemoved title=" + schedule_.items->Title() + " dayLength=" +
          std::to_string(schedule_.settings->DayLength()));
    }));
    connections_.push_back(s.categories->CatAdded.Connect([this] { Log("CatAdded"); }));
    // Logs the new category count and item 1's choice count, which drops to 1 and then 0 as the
    // old groups go, always from position 1.
    connections_.push_back(s.items->Categories()->ItemRemoved.Connect([this](int16_t position) {
      Log("GroupRemoved(" + std::to_string(position) + ") categories=" +
          std::to_string(schedule_.categories->Count()) + " choices=" +
          std::to_string(schedule_.items->Item(1)->Categories()->Count()));
    }));
    connections_.push_back(s.items->Categories()->ItemAdded.Connect([this] { Log("GroupAdded"); }));
    // The refresh comes after the new group is in but before any item is, so it logs items=0.
    connections_.push_back(s.items->GoRefresh.Connect([this] {
      Log("GoRefresh groups=" + std::to_string(schedule_.items->Categories()->Count()) +
          " items=" + std::to_string(schedule_.items->Count()));
    }));
    // Rooms are cleared only after the two new items are in place.
    connections_.push_back(s.rooms->ItemRemoved.Connect([this] {
      Log("RoomRemoved items=" + std::to_string(schedule_.items->Count()));
    }));
    connections_.push_back(s.rooms->ItemAdded.Connect([this] { Log("RoomAdded"); }));
  }

  void Log(const std::string& entry) { log_.push_back(entry); }

  ScheduleRecords records_;
  std::vector<Connection> connections_;
  std::vector<std::string> log_;
};

TEST_F(LoadSequence, ClearingStepsRaiseTheirEventsAndBulkAddsRaiseNone) {
  const std::string path = WriteFile("new.sch", CurrentFormatFile(records_));
  // No CatAdded or RoomAdded appears, so adding the new categories and rooms raises nothing; the
  // single GroupAdded does appear.
  ASSERT_TRUE(schedule_.Load(path, /*withRooms=*/true));
  EXPECT_EQ(log_, (std::vector<std::string>{
                      "CatRemoved title=New title dayLength=11",
                      "CatRemoved title=New title dayLength=11",
                      "GroupRemoved(1) categories=1 choices=1",
                      "GroupRemoved(1) categories=1 choices=0",
                      "GroupAdded",
                      "GoRefresh groups=1 items=0",
                      "RoomRemoved items=2",
                      "RoomRemoved items=2",
                  }));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(LoadSequence, AnEarlierFormatShowsItsWarningBeforeAnythingChanges) {
  const std::string path = WriteFile("old.sch", Format1002File(records_));
  // Connected after Listen, so the test expects this handler's line second, with the
  // previous-version box already shown.
  connections_.push_back(schedule_.categories->CatRemoved.Connect([this] {
    Log("boxes=" + std::to_string(Boxes().size()));
  }));
  ASSERT_TRUE(schedule_.Load(path, /*withRooms=*/true));
  ASSERT_FALSE(log_.empty());
  EXPECT_EQ(log_[1], "boxes=1");
  EXPECT_EQ(Boxes(), std::vector<platform::MessageBoxRequest>{PreviousVersionBox()});
}

}  // namespace
}  // namespace vantrel::files::testing
