/*
 * Tests for the other-categories page. It shows the groups under the control's ScheduleItems as a
 * tree, with groups at the top level and their elements below, and edits a copy of them. In these
 * tests cmdButton 0, 1 and 3 add, rename and remove a group, and 4, 5, 6 and 7 add, rename, colour
 * and remove an element. Each of those buttons is enabled only for the kind of node selected.
 * ApplyChanges writes the groups back and updates each schedule item's per-group choices,
 * following renames.
 */
#include <gtest/gtest.h>

#include "pages/page_fixture.h"
#include "vantrel/pages/pag_other_categories.h"

namespace vantrel::pages::testing {
namespace {

class OtherCategoriesPageTest : public PageFixture {
 protected:
  OtherCategoriesPageTest() : page(MakePage<pagOtherCategories>()), schedule(Make<Schedule>()) {}

  // This writes straight to the control, so it must run before Show for the page to copy the
  // groups. Each element gets colour 0x0000FF.
  void AddGroup(const std::string& name, std::initializer_list<const char*> elements) {
    auto group = schedule->ScheduleItems()->Categories()->Add(name);
    for (const char* element : elements) group->Add(element, 0x0000FF);
  }
  void Show() { page->SelectionChanged({schedule.get()}); }
  // The tree's texts in node order, elements indented.
  std::vector<std::string> Tree() const {
    std::vector<std::string> texts;
    const platform::TreeView& tree = page->tvwCategory();
    for (int32_t position = 0; position < tree.NodeCount(); ++position) {
      const platform::TreeNode node = tree.NodeAt(position);
      texts.push_back((tree.NodeParent(node) == platform::kNoNode ? "" : "  ") + tree.NodeText(node));
    }
    return texts;
  }
  std::string SelectedText() const { return page->tvwCategory().NodeText(page->tvwCategory().SelectedNode()); }
  using Texts = std::vector<std::string>;

  std::unique_ptr<pagOtherCategories> page;
  std::unique_ptr<Schedule> schedule;
};

TEST_F(OtherCategoriesPageTest, ANewControlHasAnEmptyTreeAndOnlyGroupAdd) {
  Show();
  EXPECT_EQ(page->tvwCategory().NodeCount(), 0);
  // With no node to select, only adding a group is possible.
  for (int index : {1, 3, 4, 5, 6, 7}) EXPECT_FALSE(page->cmdButton(index).Enabled()) << index;
  EXPECT_TRUE(page->cmdButton(0).Enabled());
  EXPECT_FALSE(page->picColor().Enabled());
}

TEST_F(OtherCategoriesPageTest, ButtonsFollowTheKindOfNodeSelected) {
  AddGroup("Size", {"Small", "Large"});
  Show();
  // Positions count from 0 in node order, so Size is 0 and Large is 2. Show leaves Size selected.
  EXPECT_EQ(Tree(), (Texts{"Size", "  Small", "  Large"}));
  // A group node:
  EXPECT_EQ(SelectedText(), "Size");
  EXPECT_TRUE(page->cmdButton(1).Enabled());
  EXPECT_TRUE(page->cmdButton(4).Enabled());
  EXPECT_FALSE(page->cmdButton(6).Enabled());
  // A group has no colour of its own, so the box shows the button face.
  EXPECT_EQ(page->picColor().BackColor(), syscolor::kButtonFace);
  // An element node:
  ClickNode(page->tvwCategory(), 2);
  EXPECT_FALSE(page->cmdButton(1).Enabled());
  EXPECT_FALSE(page->cmdButton(3).Enabled());
  EXPECT_TRUE(page->cmdButton(5).Enabled());
  EXPECT_TRUE(page->cmdButton(7).Enabled());
  EXPECT_EQ(page->picColor().BackColor(), 0x0000FFu);
  EXPECT_TRUE(page->lblSelectedColor().Enabled());
}

TEST_F(OtherCategoriesPageTest, AddGroupTakesAFreeNameInAnyLetterCase) {
  AddGroup("Category1", {"A"});
  Show();
  // Category1 is taken, so the new group gets the next number, Category2.
  Click(page->cmdButton(0));
  EXPECT_EQ(Tree(), (Texts{"Category1", "  A", "Category2"}));
  EXPECT_TRUE(page->Changed());

  // The group list's keys ignore case: "category1" takes the name Category1.
  auto lower = MakePage<pagOtherCategories>();
  schedule->ScheduleItems()->Categories()->Clear();
  AddGroup("category1", {});
  lower->SelectionChanged({schedule.get()});
  Click(lower->cmdButton(0));
  EXPECT_TRUE(platform_.MessageBoxes().Shown().empty());
  ASSERT_EQ(lower->Copy().Count(), 2);
  EXPECT_EQ(lower->Copy().Item(Variant(2))->Name(), "Category2");
}

TEST_F(OtherCategoriesPageTest, ElementsAreAddedRenamedColouredAndRemoved) {
  AddGroup("Size", {"Element1"});
  Show();
  Click(page->cmdButton(4));
  EXPECT_EQ(Tree(), (Texts{"Size", "  Element1", "  Element2"}));
  // A new element gets 0xFF0000, unlike the 0x0000FF that AddGroup gives. It is the second item of
  // group 1 in the copy.
  EXPECT_EQ(page->Copy().Item(Variant(1))->Item(Variant(2))->Color(), 0xFF0000u);

  // With an element selected, Add goes to that element's group.
  ClickNode(page->tvwCategory(), 2);
  // The new element goes to Size and is named Element3, since Element1 and Element2 are taken.
  Click(page->cmdButton(4));
  EXPECT_EQ(Tree(), (Texts{"Size", "  Element1", "  Element2", "  Element3"}));

  // Renaming the last node keeps it selected under its new name.
  ClickNode(page->tvwCategory(), 3);
  platform_.InputBoxes().QueueAnswer("Huge");
  Click(page->cmdButton(5));
  EXPECT_EQ(platform_.InputBoxes().Shown().back().title, "Edit Category Element");
  EXPECT_EQ(Tree().back(), "  Huge");
  EXPECT_EQ(SelectedText(), "Huge");

  // Unlike the group rename below, the element check ignores letter case, so element1 matches
  // Element1 and a warning box shows.
  platform_.InputBoxes().QueueAnswer("element1");
  Click(page->cmdButton(5));
  ASSERT_EQ(platform_.MessageBoxes().Shown().size(), 1u);
  EXPECT_EQ(platform_.MessageBoxes().Shown()[0].text,
            "The specified category element name already exists. Category element names must be unique.");

  platform_.ColorChooser().QueueColor(0x00AA00);
  Click(page->cmdButton(6));
  // Elements can be looked up by name as well as by 1-based position.
  EXPECT_EQ(page->Copy().Item(Variant(1))->Item(Variant("Huge"))->Color(), 0x00AA00u);
  EXPECT_EQ(page->picColor().BackColor(), 0x00AA00u);

  platform_.MessageBoxes().QueueAnswer(MsgResult::Yes);
  Click(page->cmdButton(7));
  EXPECT_EQ(platform_.MessageBoxes().Shown().back().text,
            "Do you wish to permanently remove this category element from the schedule?");
  EXPECT_EQ(Tree(), (Texts{"Size", "  Element1", "  Element2"}));
  // Every edit so far stays in the copy, so the control's group still holds only Element1.
  EXPECT_EQ(schedule->ScheduleItems()->Categories()->Item(Variant(1))->Count(), 1);
}

TEST_F(OtherCategoriesPageTest, GroupsAreRenamedAndRemoved) {
  AddGroup("Size", {});
  AddGroup("Shape", {});
  Show();
  // Shape matches another group exactly, so the rename is refused with a warning.
  platform_.InputBoxes().QueueAnswer("Shape");
  Click(page->cmdButton(1));
  EXPECT_EQ(platform_.MessageBoxes().Shown().back().text,
            "The specified category name already exists. Category names must be unique.");
  platform_.InputBoxes().QueueAnswer("Weight");
  Click(page->cmdButton(1));
  EXPECT_EQ(Tree(), (Texts{"Weight", "Shape"}));
  // "SHAPE" differs only in case: the exact-case check lets it through to the
  // list, which refuses it; the error box reports it and nothing changes.
  platform_.InputBoxes().QueueAnswer("SHAPE");
  Click(page->cmdButton(1));
  EXPECT_EQ(platform_.MessageBoxes().Shown().back().caption, "Error!");
  EXPECT_EQ(Tree(), (Texts{"Weight", "Shape"}));

  platform_.MessageBoxes().QueueAnswer(MsgResult::Yes);
  // Weight is still selected after its rename, and it is removed once the queued Yes confirms.
  Click(page->cmdButton(3));
  EXPECT_EQ(Tree(), Texts{"Shape"});
}

TEST_F(OtherCategoriesPageTest, ApplyKeepsTheItemsChoicesThatStillExist) {
  AddGroup("Size", {"Small", "Large"});
  AddGroup("Shape", {"Round", "Square"});
  auto item = schedule->ScheduleItems()->Add("Dentist", DateSerial(2000, 5, 5), TimeSerial(9, 0, 0), 30, "Check-up");
  // Each item holds one choice slot per group, numbered from 1: Large for Size and Round for
  // Shape.
  item->Categories()->At(1)->SetName("Large");
  item->Categories()->At(2)->SetName("Round");
  Show();

  // Remove the chosen element of the second group, add a third group.
  ClickNode(page->tvwCategory(), 4);
  // Position 4 counts Size, Small, Large and Shape, then Round.
  ASSERT_EQ(SelectedText(), "Round");
  platform_.MessageBoxes().QueueAnswer(MsgResult::Yes);
  Click(page->cmdButton(7));
  Click(page->cmdButton(0));
  EXPECT_EQ(schedule->ScheduleItems()->Categories()->Count(), 2);  // nothing applied yet

  page->ApplyChanges();
  const auto& groups = *schedule->ScheduleItems()->Categories();
  ASSERT_EQ(groups.Count(), 3);
  EXPECT_EQ(groups.Item(Variant(3))->Name(), "Category1");
  EXPECT_EQ(groups.Item(Variant(2))->Count(), 1);
  // The item gets a slot for the new third group.
  ASSERT_EQ(item->Categories()->Count(), 3);
  EXPECT_EQ(item->Categories()->At(1)->Name(), "Large");  // unchanged group: kept
  EXPECT_EQ(item->Categories()->At(2)->Name(), "");       // its category was removed
  EXPECT_EQ(item->Categories()->At(3)->Name(), "");       // a new group starts empty
}

TEST_F(OtherCategoriesPageTest, ApplyCarriesTheChoicesThroughRenames) {
  AddGroup("Size", {"Small", "Large"});
  AddGroup("Shape", {"Round", "Square"});
  auto first = schedule->ScheduleItems()->Add("Dentist", DateSerial(2000, 5, 5), TimeSerial(9, 0, 0), 30, "");
  first->Categories()->At(1)->SetName("Large");
  first->Categories()->At(2)->SetName("Round");
  auto second = schedule->ScheduleItems()->Add("Meeting", DateSerial(2000, 5, 5), TimeSerial(11, 0, 0), 30, "");
  second->Categories()->At(1)->SetName("small");
  second->Categories()->At(2)->SetName("Square");
  Show();
  // Selects the node at a position, queues the new name and presses the rename button given: 1 for
  // a group, 5 for an element.
  const auto rename = [&](int32_t node, int button, const std::string& name) {
    ClickNode(page->tvwCategory(), node);
    platform_.InputBoxes().QueueAnswer(name);
    Click(page->cmdButton(button));
  };
  // Positions follow the tree as it is edited. Large at 2 becomes Huge. The element added under
  // Weight lands at 3 and takes the freed name Large. Shape at 4 becomes Form and Round at 5
  // becomes Oval. The new group at 7 takes the freed name Shape.
  rename(0, 1, "Weight");
  rename(2, 5, "Huge");
  // A new element takes the old name of the renamed one: the choices follow
  // the renamed element, not the name.
  Click(page->cmdButton(4));
  rename(3, 5, "Large");
  rename(4, 1, "Form");
  rename(5, 5, "Oval");
  // Likewise a new group under the old name of a renamed group.
  Click(page->cmdButton(0));
  rename(7, 1, "Shape");
  ASSERT_EQ(Tree(), (Texts{"Weight", "  Small", "  Huge", "  Large", "Form", "  Oval", "  Square", "Shape"}));

  page->ApplyChanges();
  const auto choices = [](const std::shared_ptr<clsScheduleEl>& item) {
    Texts names;
    for (int32_t k = 1; k <= item->Categories()->Count(); ++k) names.push_back(item->Categories()->At(k)->Name());
    return names;
  };
  // The first item's Large and Round follow their elements to Huge and Oval, not to the new nodes
  // that took those names. The new group's slot is empty.
  EXPECT_EQ(choices(first), (Texts{"Huge", "Oval", ""}));
  // A choice that was not renamed keeps its text as the item stored it.
  EXPECT_EQ(choices(second), (Texts{"small", "Square", ""}));

  // A second apply starts from the names the first one wrote.
  rename(2, 5, "Giant");
  // Only Huge became Giant, so only the first item's first choice changes.
  page->ApplyChanges();
  EXPECT_EQ(choices(first), (Texts{"Giant", "Oval", ""}));
  EXPECT_EQ(choices(second), (Texts{"small", "Square", ""}));
}

}  // namespace
}  // namespace vantrel::pages::testing
