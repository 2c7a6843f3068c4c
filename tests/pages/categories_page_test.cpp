/*
 * Tests for the categories page. The page fills a list from the first selected control's
 * categories and edits a copy of them through its buttons and the platform's input box, colour
 * chooser and message box. It writes the copy back only in ApplyChanges. In these tests
 * cmdButton(0) adds, 1 renames, 2 picks a colour and 3 removes after a Yes, and cmdDirection(1)
 * moves the selected line down. The fixture's fake platform answers each dialog from a queue and
 * logs what it showed.
 */
#include <gtest/gtest.h>

#include "pages/page_fixture.h"
#include "vantrel/pages/pag_categories.h"

namespace vantrel::pages::testing {
namespace {

constexpr Color kBlue = 0xFF0000;
constexpr Color kRed = 0x0000FF;

class CategoriesPageTest : public PageFixture {
 protected:
  // Both categories exist before SelectionChanged, so the page fills its list and its copy from
  // them.
  CategoriesPageTest() : page(MakePage<pagCategories>()), schedule(Make<Schedule>()) {
    schedule->Categories()->Add("Category1", kRed);
    schedule->Categories()->Add("Category2", 0x00FF00);
    page->SelectionChanged({schedule.get()});
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int32_t line = 0; line < page->List().ListCount(); ++line) lines.push_back(page->List().List(line));
    return lines;
  }
  using Names = std::vector<std::string>;

  std::unique_ptr<pagCategories> page;
  std::unique_ptr<Schedule> schedule;
};

TEST_F(CategoriesPageTest, OpeningMarksThePageChanged) {
  EXPECT_TRUE(page->Changed());
  EXPECT_EQ(page->txtCategoryName().Text(), schedule->Categories()->Name());
  EXPECT_EQ(Lines(), (Names{"Category1", "Category2"}));
  // The last line is selected, and its colour shown.
  EXPECT_EQ(page->List().ListIndex(), 1);
  EXPECT_EQ(page->picColor().BackColor(), 0x00FF00u);
  EXPECT_TRUE(page->lblSelectedColor().Enabled());
}

TEST_F(CategoriesPageTest, AddCreatesTheNextCategoryInBlue) {
  Click(page->cmdButton(0));
  EXPECT_EQ(Lines(), (Names{"Category1", "Category2", "Category3"}));
  // Items are numbered from 1, so Variant(3) is the new third line. It exists only in the page's
  // copy, and the control still counts 2.
  EXPECT_EQ(page->Copy().Item(Variant(3))->Color(), kBlue);
  EXPECT_EQ(schedule->Categories()->Count(), 2);
}

TEST_F(CategoriesPageTest, ColourIsChosenOrLeftAlone) {
  // Applying first clears Changed, so the later checks show that a cancelled chooser leaves it
  // false and a chosen colour sets it.
  page->ApplyChanges();
  ASSERT_FALSE(page->Changed());
  Select(page->List(), 0);
  EXPECT_EQ(page->picColor().BackColor(), kRed);

  platform_.ColorChooser().QueueCancel();
  Click(page->cmdButton(2));
  ASSERT_EQ(platform_.ColorChooser().Shown().size(), 1u);
  EXPECT_EQ(platform_.ColorChooser().Shown()[0].title, "Select Category Color");
  EXPECT_EQ(page->Copy().Item(Variant(1))->Color(), kRed);
  EXPECT_FALSE(page->Changed());

  platform_.ColorChooser().QueueColor(0x123456);
  Click(page->cmdButton(2));
  EXPECT_EQ(page->Copy().Item(Variant(1))->Color(), 0x123456u);
  EXPECT_EQ(page->picColor().BackColor(), 0x123456u);
  EXPECT_TRUE(page->Changed());
  // The chosen colour stays in the copy until the next apply, so the control keeps its red.
  EXPECT_EQ(schedule->Categories()->Item(Variant(1))->Color(), kRed);
}

TEST_F(CategoriesPageTest, RenameRefusesATakenNameInAnyLetterCase) {
  Select(page->List(), 0);
  platform_.InputBoxes().QueueAnswer("CATEGORY2");
  // The taken name differs only in letter case, yet the page refuses it and the list keeps both
  // names.
  Click(page->cmdButton(1));
  ASSERT_EQ(platform_.MessageBoxes().Shown().size(), 1u);
  EXPECT_EQ(platform_.MessageBoxes().Shown()[0].text,
            "The specified category name already exists. Category names must be unique.");
  EXPECT_EQ(platform_.InputBoxes().Shown()[0].title, "Edit Category");
  EXPECT_EQ(Lines(), (Names{"Category1", "Category2"}));
}

TEST_F(CategoriesPageTest, ApplyWritesNameAndCategoriesInOrder) {
  int removed = 0;
  int added = 0;
  auto removals = schedule->Categories()->CatRemoved.Connect([&] { ++removed; });
  auto additions = schedule->Categories()->CatAdded.Connect([&] { ++added; });
  Headless(page->txtCategoryName()).UserReplaceAll("Kinds");
  Select(page->List(), 0);
  platform_.InputBoxes().QueueAnswer("Urgent");
  Click(page->cmdButton(1));
  Select(page->List(), 0);
  // Urgent, which was Category1, moves below Category2.
  Click(page->cmdDirection(1));
  EXPECT_EQ(Lines(), (Names{"Category2", "Urgent"}));

  page->ApplyChanges();
  const auto& categories = *schedule->Categories();
  EXPECT_EQ(categories.Name(), "Kinds");
  ASSERT_EQ(categories.Count(), 2);
  EXPECT_EQ(categories.Item(Variant(1))->Name(), "Category2");
  EXPECT_EQ(categories.Item(Variant(2))->Name(), "Urgent");
  EXPECT_EQ(categories.Item(Variant(2))->Color(), kRed);
  // Apply removes each old category and adds the two from the copy in the list's order, so each
  // signal fires twice.
  EXPECT_EQ(removed, 2);
  EXPECT_EQ(added, 2);
}

TEST_F(CategoriesPageTest, WithNothingSelectedTheColourShowsButtonFace) {
  // Each removal asks first, and a queued Yes answers each of the two.
  for (int i = 0; i < 2; ++i) {
    platform_.MessageBoxes().QueueAnswer(MsgResult::Yes);
    Click(page->cmdButton(3));
  }
  EXPECT_EQ(page->List().ListCount(), 0);
  EXPECT_EQ(page->picColor().BackColor(), syscolor::kButtonFace);
  EXPECT_FALSE(page->cmdButton(2).Enabled());
  EXPECT_FALSE(page->lblSelectedColor().Enabled());
  EXPECT_TRUE(page->cmdButton(0).Enabled());
}

}  // namespace
}  // namespace vantrel::pages::testing
