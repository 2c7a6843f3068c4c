/*
 * Checks what the headless widgets let a user and code do: text entry and selection, list and tab
 * selection, trees, focus, twips geometry and control sites. Widgets come from the fixture's
 * factory as interface pointers, and AsHeadless casts them to their headless types. On those
 * types, the User methods act as the user and return false when the widget takes no input. Most
 * tests connect handlers that append to log_, so each expected list shows which events fired and
 * in what order. Code setters are not held to every limit typing is, as MaxLength shows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/error_expectations.h"
#include "support/headless_fixture.h"
#include "vantrel/model/globals.h"
#include "vantrel/platform/headless/headless_dialog_window.h"
#include "vantrel/platform/headless/headless_host_container.h"
#include "vantrel/platform/headless/headless_list_controls.h"
#include "vantrel/platform/headless/headless_simple_widgets.h"
#include "vantrel/platform/headless/headless_tab_strip.h"
#include "vantrel/platform/headless/headless_text_box.h"
#include "vantrel/platform/headless/headless_tree_view.h"

namespace vantrel::platform {
namespace {

using vantrel::testing::ErrorNumberOf;

using namespace headless;

// Moves ownership of a factory widget to a pointer of its headless type. The cast is on a
// reference, so a widget of another type throws std::bad_cast instead of giving null.
template <class Headless, class Interface>
std::unique_ptr<Headless> AsHeadless(std::unique_ptr<Interface> widget) {
  return std::unique_ptr<Headless>(&dynamic_cast<Headless&>(*widget.release()));
}

// Selects the whole text through the selection interface alone, as the
// library's helper for fields that receive the focus does.
void SelectAll(TextSelection& field) {
  // The start is set before the length, because the length is clamped to what remains after the
  // current start.
  field.SetSelStart(0);
  field.SetSelLength(static_cast<int>(field.Text().size()));
}

class WidgetsTest : public ::testing::Test {
 protected:
  HeadlessWidgetFactory& Factory() { return platform_.Widgets(); }
  // Builds a handler that appends a fixed entry to log_, for signals whose firing order the test
  // checks.
  std::function<void()> Log(const std::string& entry) {
    return [this, entry] { log_.push_back(entry); };
  }

  testing::ScopedHeadlessPlatform platform_;
  std::vector<std::string> log_;
};

TEST_F(WidgetsTest, TypingObeysMaxLengthInCharactersNotBytes) {
  auto box = AsHeadless<HeadlessTextBox>(Factory().CreateTextBox(nullptr, "txtLength"));
  box->SetMaxLength(4);
  box->UserType("\xC3\xA4\xC3\xB6");  // two characters, four bytes
  // Two characters already fill half the limit of four, so only x and y are taken. SelStart counts
  // characters, so it stops at 4 even though the text is six bytes.
  box->UserType("xyz");
  EXPECT_EQ(box->Text(), "\xC3\xA4\xC3\xB6xy");
  EXPECT_EQ(box->SelStart(), 4);
  // Code is not limited by MaxLength.
  box->SetText("longer than four");
  EXPECT_EQ(box->Text(), "longer than four");
}

TEST_F(WidgetsTest, TypingReplacesTheSelection) {
  auto box = AsHeadless<HeadlessTextBox>(Factory().CreateTextBox(nullptr, "txtStartTime"));
  box->SetText("08:00 AM");
  // Start 3 and length 2 cover the minutes' 00, so typing 30 replaces only those.
  box->SetSelStart(3);
  box->SetSelLength(2);
  box->UserType("30");
  EXPECT_EQ(box->Text(), "08:30 AM");
  SelectAll(*box);
  box->UserType("7 pm");
  EXPECT_EQ(box->Text(), "7 pm");
}

TEST_F(WidgetsTest, SelectionIsClampedToTheTextAndNegativeValuesRefused) {
  auto box = AsHeadless<HeadlessTextBox>(Factory().CreateTextBox(nullptr, "txtDate"));
  box->SetText("abc");
  // A start past the end is clamped to the text's length of 3 rather than refused.
  box->SetSelStart(10);
  EXPECT_EQ(box->SelStart(), 3);
  box->SetSelStart(1);
  // From start 1 only two characters remain, so a length of 10 is cut to 2.
  box->SetSelLength(10);
  EXPECT_EQ(box->SelLength(), 2);
  EXPECT_EQ(ErrorNumberOf([&] { box->SetSelStart(-1); }), errnum::kInvalidPropertyValue);
  EXPECT_EQ(ErrorNumberOf([&] { box->SetSelLength(-1); }), errnum::kInvalidPropertyValue);
}

// A stray byte in a text is one character to the box and to the model's
// select-all alike, so selecting everything and typing replaces all of it.
TEST_F(WidgetsTest, MalformedTextCountsTheSameCharactersInTheBoxAndInSelectAll) {
  auto box = AsHeadless<HeadlessTextBox>(Factory().CreateTextBox(nullptr, "txtNotes"));
  // Five bytes that the box counts as four characters, as the expected selection length shows.
  box->SetText("a\x80" "b\xC3\xA9");
  SelectAllText(*box);
  EXPECT_EQ(box->SelLength(), 4);
  box->UserType("z");
  EXPECT_EQ(box->Text(), "z");
}

TEST_F(WidgetsTest, LockedAndSingleLineBoxesLimitTheUser) {
  auto box = AsHeadless<HeadlessTextBox>(Factory().CreateTextBox(nullptr, "txtNotes"));
  auto changes = box->Change.Connect(Log("Change"));
  // A single-line box drops the typed line break and keeps ab.
  box->UserType("a\r\nb");
  EXPECT_EQ(box->Text(), "ab");
  box->SetMultiLine(true);
  box->UserType("\r\nc");
  EXPECT_EQ(box->Text(), "ab\r\nc");
  box->SetLocked(true);
  // A locked box refuses user input, and UserReplaceAll reports this by returning false.
  EXPECT_FALSE(box->UserReplaceAll("gone"));
  EXPECT_EQ(box->Text(), "ab\r\nc");
  // Only the two typings that changed the text raised Change.
  EXPECT_EQ(log_.size(), 2u);
}

TEST_F(WidgetsTest, ChangeIsRaisedOnlyWhenTheTextDiffers) {
  auto box = AsHeadless<HeadlessTextBox>(Factory().CreateTextBox(nullptr, "txtTitle"));
  auto changes = box->Change.Connect(Log("Change"));
  box->SetText("Plan");
  // Setting the same text again, by code or by the user, raises no Change.
  box->SetText("Plan");
  box->UserReplaceAll("Plan");
  EXPECT_EQ(log_, std::vector<std::string>{"Change"});
}

TEST_F(WidgetsTest, ListSelectionRaisesClickWhenItChanges) {
  auto combo = AsHeadless<HeadlessComboBox>(Factory().CreateComboBox(nullptr, "cboCategory"));
  auto clicks = combo->Click.Connect([&] { log_.push_back("Click " + combo->Text()); });
  for (const char* entry : {"<None>", "Red", "Blue"}) combo->AddItem(entry);
  // Adding entries selects none, so ListIndex is kNoSelection and Text is empty.
  EXPECT_EQ(combo->ListIndex(), kNoSelection);
  EXPECT_EQ(combo->Text(), "");
  combo->SetListIndex(1);
  // Code setting the index the list already has raises no Click, unlike the user picking it again
  // on the next line.
  combo->SetListIndex(1);
  combo->UserSelect(1);  // the user re-picking an entry is still a click
  // Clearing the selection by code is a change, so Click fires and reads an empty Text.
  combo->SetListIndex(kNoSelection);
  EXPECT_EQ(log_, (std::vector<std::string>{"Click Red", "Click Red", "Click "}));
}

TEST_F(WidgetsTest, RemovingEntriesKeepsTheSelectionOnItsEntry) {
  auto list = AsHeadless<HeadlessListBox>(Factory().CreateListBox(nullptr, "lstRoom"));
  for (const char* entry : {"Room1", "Room2", "Room3"}) list->AddItem(entry);
  list->SetListIndex(2);
  // Removing an entry ahead of the selection moves the index from 2 to 1, still on Room3.
  list->RemoveItem(0);
  EXPECT_EQ(list->ListIndex(), 1);
  EXPECT_EQ(list->Text(), "Room3");
  // Removing the selected entry itself leaves no selection.
  list->RemoveItem(1);
  EXPECT_EQ(list->ListIndex(), kNoSelection);
  list->SetList(0, "Lobby");
  EXPECT_EQ(list->List(0), "Lobby");
}

TEST_F(WidgetsTest, BadListPositionsRaiseThePlatformErrors) {
  auto list = AsHeadless<HeadlessListBox>(Factory().CreateListBox(nullptr, "lstCategory"));
  list->AddItem("only");
  // An index one past the end is an invalid value for ListIndex but an invalid array index for
  // List and SetList. RemoveItem raises the core library's procedure-call error. None of these
  // failures changes the count.
  EXPECT_EQ(ErrorNumberOf([&] { list->SetListIndex(1); }), errnum::kInvalidPropertyValue);
  EXPECT_EQ(ErrorNumberOf([&] { list->List(-1); }), errnum::kInvalidPropertyArrayIndex);
  EXPECT_EQ(ErrorNumberOf([&] { list->SetList(1, "x"); }), errnum::kInvalidPropertyArrayIndex);
  EXPECT_EQ(ErrorNumberOf([&] { list->RemoveItem(1); }), vantrel::errnum::kInvalidProcedureCall);
  EXPECT_EQ(list->ListCount(), 1);
}

TEST_F(WidgetsTest, DoubleClickInAListSelectsFirst) {
  auto list = AsHeadless<HeadlessListBox>(Factory().CreateListBox(nullptr, "lstRoom"));
  list->AddItem("A");
  list->AddItem("B");
  auto clicks = list->Click.Connect(Log("Click"));
  auto doubles = list->DblClick.Connect([&] { log_.push_back("DblClick " + list->Text()); });
  // A double click on entry 1 first selects it and raises Click, so DblClick already sees B as the
  // text.
  list->UserDoubleClick(1);
  EXPECT_EQ(log_, (std::vector<std::string>{"Click", "DblClick B"}));
}

TEST_F(WidgetsTest, CheckBoxClickFollowsItsValue) {
  auto check = AsHeadless<HeadlessCheckBox>(Factory().CreateCheckBox(nullptr, "chkAllowAdd"));
  auto clicks = check->Click.Connect([&] { log_.push_back(check->Checked() ? "on" : "off"); });
  // Setting the value the box already has raises nothing. Each real change raises Click after the
  // value is stored, so the handler reads the new state.
  check->SetChecked(false);
  check->SetChecked(true);
  check->UserClick();
  // A disabled check box refuses the click and logs nothing.
  check->SetEnabled(false);
  EXPECT_FALSE(check->UserClick());
  EXPECT_EQ(log_, (std::vector<std::string>{"on", "off"}));
}

TEST_F(WidgetsTest, WidgetsInAHiddenContainerTakeNoInput) {
  auto window = Factory().CreateDialogWindow("frmProperties", DialogStyle::FixedToolWindow);
  auto page = Factory().CreateFrame(window.get(), "General");
  auto button = AsHeadless<HeadlessButton>(Factory().CreateButton(page.get(), "cmdOK"));
  auto clicks = button->Click.Connect(Log("Click"));
  EXPECT_FALSE(button->UserClick());  // the window is not shown yet
  window->SetVisible(true);
  // The window is shown but the frame is hidden, and input is still refused, so every container
  // above the button must be visible.
  page->SetVisible(false);
  EXPECT_FALSE(button->UserClick());
  page->SetVisible(true);
  EXPECT_TRUE(button->UserClick());
  EXPECT_EQ(log_, std::vector<std::string>{"Click"});
}

TEST_F(WidgetsTest, TabStripSelectionAndRemoval) {
  auto tabs = AsHeadless<HeadlessTabStrip>(Factory().CreateTabStrip(nullptr, "TabStrip1"));
  auto clicks = tabs->Click.Connect([&] { log_.push_back("Click " + tabs->TabCaption(tabs->SelectedTab())); });
  EXPECT_EQ(tabs->SelectedTab(), kNoSelection);
  for (const char* caption : {"General", "Notes", "Categories", "Planner"}) tabs->AddTab(caption);
  // The first tab added becomes the selection without a Click; the final log holds only the user's
  // pick.
  EXPECT_EQ(tabs->SelectedTab(), 0);
  tabs->UserSelectTab(3);
  tabs->RemoveTab(3);  // the selected last tab goes: the new last one is selected
  EXPECT_EQ(tabs->SelectedTab(), 2);
  tabs->RemoveTab(0);  // a tab before the selection goes: the selection stays on "Categories"
  EXPECT_EQ(tabs->TabCaption(tabs->SelectedTab()), "Categories");
  EXPECT_EQ(tabs->FindTab("Planner"), kNoSelection);
  // After two removals only indexes 0 and 1 remain, so 2 is refused.
  EXPECT_EQ(ErrorNumberOf([&] { tabs->RemoveTab(2); }), errnum::kInvalidPropertyValue);
  EXPECT_EQ(log_, std::vector<std::string>{"Click Planner"});
}

TEST_F(WidgetsTest, TreeKeepsNodesKeysTagsAndParents) {
  auto tree = AsHeadless<HeadlessTreeView>(Factory().CreateTreeView(nullptr, "tvwCategory"));
  // AddNode takes the parent, the key and the text. Several nodes below are added with an empty
  // key and none is refused as a duplicate.
  const TreeNode meetings = tree->AddNode(kNoNode, "Meetings", "Meetings");
  const TreeNode unassigned = tree->AddNode(kNoNode, "", "<Unassigned>");
  const TreeNode first = tree->AddNode(meetings, "", "12/25/1998  (10:30 AM)");
  tree->SetNodeTag(first, 1);
  const TreeNode second = tree->AddNode(unassigned, "", "12/26/1998  (9:00 AM)");
  tree->SetNodeText(meetings, tree->NodeText(meetings) + "  (1)");

  EXPECT_EQ(tree->NodeCount(), 4);
  // NodeAt counts nodes from 0 in the order they were added, so index 2 is first and 4 is past the
  // last node.
  EXPECT_EQ(tree->NodeAt(2), first);
  EXPECT_EQ(tree->NodeAt(4), kNoNode);
  // Keys match without regard to case.
  EXPECT_EQ(tree->FindKey("MEETINGS"), meetings);
  EXPECT_EQ(tree->NodeText(meetings), "Meetings  (1)");
  EXPECT_EQ(tree->NodeParent(second), unassigned);
  // The children of kNoNode are the root nodes, in the order they were added.
  EXPECT_EQ(tree->NodeChildren(kNoNode), (std::vector<TreeNode>{meetings, unassigned}));
  EXPECT_EQ(tree->NodeTag(first), 1);
  // A node never given a tag reads back std::nullopt, not a default number.
  EXPECT_EQ(tree->NodeTag(meetings), std::nullopt);
}

TEST_F(WidgetsTest, TreeRefusesDuplicateKeysAndUnknownNodes) {
  auto tree = AsHeadless<HeadlessTreeView>(Factory().CreateTreeView(nullptr, "tvwCategory"));
  tree->AddNode(kNoNode, "Red", "Red");
  // A key that differs only in case is still a duplicate. A parent handle the tree does not hold
  // is refused as not found.
  EXPECT_EQ(ErrorNumberOf([&] { tree->AddNode(kNoNode, "red", "again"); }), errnum::kKeyNotUnique);
  EXPECT_EQ(ErrorNumberOf([&] { tree->AddNode(99, "", "orphan"); }), errnum::kElementNotFound);
  EXPECT_EQ(ErrorNumberOf([&] { tree->NodeText(99); }), errnum::kElementNotFound);
  EXPECT_EQ(tree->NodeCount(), 1);
  // Clear drops every node together with its key.
  tree->Clear();
  EXPECT_EQ(tree->FindKey("Red"), kNoNode);
  tree->AddNode(kNoNode, "Red", "Red");  // the key is free again
}

TEST_F(WidgetsTest, TreeDoubleClickSelectsAndClicksFirst) {
  auto tree = AsHeadless<HeadlessTreeView>(Factory().CreateTreeView(nullptr, "tvwCategory"));
  const TreeNode node = tree->AddNode(kNoNode, "", "item");
  auto clicks = tree->NodeClick.Connect(Log("NodeClick"));
  auto doubles = tree->DblClick.Connect([&] { log_.push_back(tree->SelectedNode() == node ? "DblClick" : "?"); });
  // The double click selects the node and raises NodeClick before DblClick, whose handler then
  // sees the node selected.
  tree->UserDoubleClickNode(node);
  EXPECT_EQ(log_, (std::vector<std::string>{"NodeClick", "DblClick"}));
  tree->SetSelectedNode(kNoNode);
  EXPECT_EQ(tree->SelectedNode(), kNoNode);
}

TEST_F(WidgetsTest, FocusMovesWithLostAndGotFocusAndLeavesHiddenWidgets) {
  auto first = Factory().CreateTextBox(nullptr, "txtDayLength");
  auto second = Factory().CreateTextBox(nullptr, "txtStartTime");
  auto lost = first->LostFocus.Connect(Log("first lost"));
  auto got = second->GotFocus.Connect(Log("second got"));
  auto lostSecond = second->LostFocus.Connect(Log("second lost"));
  first->SetFocus();
  // Moving the focus from first to second raises first's LostFocus before second's GotFocus.
  second->SetFocus();
  EXPECT_EQ(platform_.Screen().Focused(), second.get());
  // Hiding the focused widget takes the focus away, raising its LostFocus and leaving no widget
  // focused.
  second->SetVisible(false);
  EXPECT_EQ(platform_.Screen().Focused(), nullptr);
  first->SetEnabled(false);
  first->SetFocus();  // a disabled widget cannot take it
  EXPECT_EQ(platform_.Screen().Focused(), nullptr);
  EXPECT_EQ(log_, (std::vector<std::string>{"first lost", "second got", "second lost"}));

  second->SetVisible(true);
  second->SetFocus();
  second.reset();  // a destroyed widget leaves quietly
  EXPECT_EQ(platform_.Screen().Focused(), nullptr);
}

TEST_F(WidgetsTest, GeometryIsInTwipsAndScreenOriginInPixels) {
  auto window = Factory().CreateDialogWindow("frmCategory", DialogStyle::FixedToolWindow);
  // Rectangles are left, top, width and height in twips, at 15 twips a pixel. The window's 1500
  // and 3000 are 100 and 200 pixels, and the picture box's 120 adds 8 each way, giving 108 and
  // 208.
  window->Move({1500, 3000, 3990, 3165});
  auto legend = Factory().CreatePictureBox(window.get(), "picColor");
  legend->Move({120, 120, 3135, 1215});
  EXPECT_EQ(legend->ScreenOrigin(), (ScreenPoint{108, 208}));
  // A negative width is refused and the earlier geometry stays.
  EXPECT_EQ(ErrorNumberOf([&] { legend->Move({0, 0, -15, 10}); }), errnum::kInvalidPropertyValue);
  EXPECT_EQ(legend->Geometry(), (TwipsRect{120, 120, 3135, 1215}));
}

TEST_F(WidgetsTest, CenteredWindowSitsInTheMiddleOfTheScreen) {
  platform_.Screen().SetSize({1024, 768});
  auto window = Factory().CreateDialogWindow("frmProperties", DialogStyle::FixedToolWindow);
  window->Move({0, 0, 5265, 5475});
  window->CenterOnScreen();
  // 1024 by 768 pixels is 15360 by 11520 twips. The window is placed in the middle, with odd
  // halves rounded down by the integer division, so the left is 10095 / 2 = 5047.
  EXPECT_EQ(window->Geometry(), (TwipsRect{(15360 - 5265) / 2, (11520 - 5475) / 2, 5265, 5475}));
}

TEST_F(WidgetsTest, LineEndpointsAndBoundingBox) {
  auto line = AsHeadless<HeadlessLine>(Factory().CreateLine(nullptr, "Line1(1)"));
  // Endpoints are given as x1, y1, x2, y2, here drawn right to left. The bounding box still starts
  // at the smaller x, 120, with width 4650 − 120 = 4530 and height 0, while Endpoints keeps the
  // given order.
  line->SetEndpoints({4650, 870, 120, 870});
  EXPECT_EQ(line->Geometry(), (TwipsRect{120, 870, 4530, 0}));
  EXPECT_EQ(line->Endpoints(), (LineEnds{4650, 870, 120, 870}));
  line->SetLineColor(Rgb(255, 255, 255));
  EXPECT_EQ(line->LineColor(), 0x00FFFFFFu);
}

TEST_F(WidgetsTest, ControlSiteReportsResizesAndChangedProperties) {
  auto site = AsHeadless<HeadlessHostContainer>(Factory().CreateControlSite(nullptr, "Schedule1"));
  auto resized = site->Resized.Connect(Log("Resized"));
  site->Move({0, 0, 6000, 4500});
  // A move that keeps the width and height raises no Resized; only the first Move changed the
  // size.
  site->Move({150, 150, 6000, 4500});  // moved, not resized
  EXPECT_EQ(log_, std::vector<std::string>{"Resized"});
  // The headless site reports user mode and an ambient font of 8.25 points.
  EXPECT_TRUE(site->UserMode());
  EXPECT_EQ(site->AmbientFont().size, 8.25);
  site->PropertyChanged("StartTime");
  site->PropertyChanged("DayLength");
  // Changed property names are kept in the order they were reported.
  EXPECT_EQ(site->ChangedProperties(), (std::vector<std::string>{"StartTime", "DayLength"}));
}

TEST_F(WidgetsTest, ChildrenAreFoundByNameAndOutliveTheirContainerSafely) {
  auto window = AsHeadless<HeadlessDialogWindow>(Factory().CreateDialogWindow("frm", DialogStyle::FixedDialog));
  auto page = Factory().CreateFrame(window.get(), "Notes");
  auto notes = Factory().CreateTextBox(page.get(), "txtNotes");
  // Find reaches the text box through the frame and returns it typed. Asking for the wrong type
  // throws std::logic_error instead of returning null.
  EXPECT_EQ(&window->Find<HeadlessTextBox>("txtNotes"), notes.get());
  EXPECT_THROW(window->Find<HeadlessButton>("txtNotes"), std::logic_error);
  notes.reset();
  // Destroying a child takes it out of the window's search.
  EXPECT_EQ(window->FindDescendant("txtNotes"), nullptr);
  auto orphan = Factory().CreateLabel(page.get(), "lblOrphan");
  // Destroying the frame before its label clears the label's parent, and the label's screen origin
  // falls back to 0, 0.
  page.reset();
  EXPECT_EQ(dynamic_cast<HeadlessLabel&>(*orphan).Parent(), nullptr);
  EXPECT_EQ(orphan->ScreenOrigin(), (ScreenPoint{0, 0}));
}

}  // namespace
}  // namespace vantrel::platform
