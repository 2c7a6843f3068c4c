// The planner keeps an index of its items between repaints. Whatever the host
// changes in them through the object model, the next Refresh must show what a
// planner handed the changed items afresh shows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "planner/planner_fixture.h"

namespace vantrel::planner::testing {
namespace {

constexpr Color kRed = 0x000000FF;
constexpr Color kGreen = 0x0000FF00;
constexpr Color kGrey = 0x00808080;

// An item as the host describes it, and its choice in the one group.
struct ItemText {
  Date date;
  Date start;
  int32_t length;
  std::string category;
  std::string choice;
};

class PlannerItemIndexTest : public PlannerFixture {
 protected:
  // A category-barred planner with two categories and one group of two,
  // showing the first week of 1998. Everything is in place before its first
  // repaint, so that the picture owes nothing to an index kept from before.
  std::unique_ptr<WeekPlanner> MakeWith(const std::vector<ItemText>& texts) {
    auto planner = std::make_unique<WeekPlanner>();
    planner->Categories()->Add("Red", kRed);
    planner->Categories()->Add("Green", kGreen);
    auto group = planner->ScheduleItems()->Categories()->Add("Size");
    group->Add("Big", kGrey);
    group->Add("Small", kGreen);
    for (const ItemText& t : texts) {
      auto item = planner->ScheduleItems()->Add("", t.date, t.start, t.length, "", Variant(t.category));
      item->Categories()->Item(Variant(1))->SetName(t.choice);
    }
    planner->SetFont(TestFont());
    planner->InitProperties();
    planner->Resize(0, 500);
    planner->ShowTime(TimeSerial(6, 0, 0));
    planner->Refresh();
    return planner;
  }
};

TEST_F(PlannerItemIndexTest, ARepaintAfterAnEditShowsTheEditedItems) {
  const Date monday = DateSerial(1997, 12, 29);
  const Date nextWeek = DateSerial(1998, 1, 7);
  const std::vector<ItemText> start = {
      {monday, TimeSerial(8, 0, 0), 60, "Red", "Big"},
      {monday + 1, TimeSerial(9, 0, 0), 90, "Green", "Small"},
      {nextWeek, TimeSerial(10, 0, 0), 30, "Red", ""},
      {monday + 3, TimeSerial(8, 30, 0), 120, "", "Small"},
  };
  using Edit = std::function<void(clsScheduleCol&, std::vector<ItemText>&)>;
  const auto item = [](clsScheduleCol& items, int i) { return items.Item(Variant(i)); };
  struct Case {
    const char* what;
    Edit edit;
  } cases[] = {
      {"moved into the week",
       [&](clsScheduleCol& items, std::vector<ItemText>& t) {
         item(items, 3)->SetItemDate(monday + 2);
         t[2].date = monday + 2;
       }},
      {"moved out of the week",
       [&](clsScheduleCol& items, std::vector<ItemText>& t) {
         item(items, 1)->SetItemDate(nextWeek);
         t[0].date = nextWeek;
       }},
      {"later start",
       [&](clsScheduleCol& items, std::vector<ItemText>& t) {
         item(items, 2)->SetStartTime(TimeSerial(11, 0, 0));
         t[1].start = TimeSerial(11, 0, 0);
       }},
      {"longer",
       [&](clsScheduleCol& items, std::vector<ItemText>& t) {
         item(items, 1)->SetLength(240);
         t[0].length = 240;
       }},
      {"other category",
       [&](clsScheduleCol& items, std::vector<ItemText>& t) {
         item(items, 4)->SetCategory(Variant("Green"));
         t[3].category = "Green";
       }},
      {"other choice",
       [&](clsScheduleCol& items, std::vector<ItemText>& t) {
         item(items, 2)->Categories()->Item(Variant(1))->SetName("Big");
         t[1].choice = "Big";
       }},
      {"removed",
       [&](clsScheduleCol& items, std::vector<ItemText>& t) {
         items.Remove(Variant(1));
         t.erase(t.begin());
       }},
      {"added",
       [&](clsScheduleCol& items, std::vector<ItemText>& t) {
         items.Add("", monday + 5, TimeSerial(7, 0, 0), 45, "", Variant("Red"))
             ->Categories()->Item(Variant(1))->SetName("Small");
         t.push_back({monday + 5, TimeSerial(7, 0, 0), 45, "Red", "Small"});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<ItemText> texts = start;
    auto edited = MakeWith(texts);
    c.edit(*edited->ScheduleItems(), texts);
    edited->Refresh();
    const auto fresh = MakeWith(texts);
    EXPECT_TRUE(Screen(*edited).Raster().StoredImage() == Screen(*fresh).Raster().StoredImage());
    // Each item is where the fresh planner drew its copy, or marked not drawn.
    ASSERT_EQ(edited->ScheduleItems()->Count(), fresh->ScheduleItems()->Count());
    for (int32_t i = 1; i <= fresh->ScheduleItems()->Count(); ++i) {
      EXPECT_EQ(item(*edited->ScheduleItems(), i)->DrawLeft(), item(*fresh->ScheduleItems(), i)->DrawLeft()) << i;
      EXPECT_EQ(item(*edited->ScheduleItems(), i)->DrawTop(), item(*fresh->ScheduleItems(), i)->DrawTop()) << i;
    }
  }
}

// Items handed over replace the ones before: none of those stays in the picture.
TEST_F(PlannerItemIndexTest, HandingOverNewItemsForgetsTheOldBoxes) {
  const Date monday = DateSerial(1997, 12, 29);
  auto planner = MakeWith({{monday, TimeSerial(8, 0, 0), 60, "Red", "Big"}});
  auto source = std::make_shared<clsScheduleCol>();
  source->Add("", monday + 1, TimeSerial(12, 0, 0), 30, "", Variant("Green"));
  planner->SetScheduleItems(source);
  planner->Refresh();
  const auto fresh = MakeWith({{monday + 1, TimeSerial(12, 0, 0), 30, "Green", ""}});
  EXPECT_TRUE(Screen(*planner).Raster().StoredImage() == Screen(*fresh).Raster().StoredImage());
  EXPECT_NE(planner->ScheduleItems()->Item(Variant(1))->DrawLeft(), clsScheduleEl::kNotDrawn);
}

}  // namespace
}  // namespace vantrel::planner::testing
