// The Qt widgets keep the platform's rules where the toolkit's own differ,
// checked on widgets that are never shown.

#include <gtest/gtest.h>

#include <string>

#include "qt_test_application.h"
#include "vantrel/core/error.h"
#include "vantrel/qt/qt_control_site.h"
#include "vantrel/qt/qt_list_controls.h"
#include "vantrel/qt/qt_tab_strip.h"
#include "vantrel/qt/qt_text_box.h"
#include "vantrel/qt/qt_tree_view.h"
#include "support/error_expectations.h"

namespace vantrel::qt {
namespace {

using vantrel::testing::ErrorNumberOf;

TEST(QtControlSite, ReportsItsSizeChangesAndTheHostWidgetsFontAsTheAmbientFont) {
  QtControlSite site(nullptr, "Schedule");
  QFont font("DejaVu Sans");
  font.setPointSizeF(9.75);
  font.setBold(true);
  site.Handle()->setFont(font);
  EXPECT_EQ(site.AmbientFont().face, "DejaVu Sans");
  EXPECT_DOUBLE_EQ(site.AmbientFont().size, 9.75);
  EXPECT_TRUE(site.AmbientFont().bold);
  EXPECT_EQ(site.AmbientFont().weight, platform::kFontWeightBold);

  int resized = 0;
  Connection counting = site.Resized.Connect([&] { ++resized; });
  // Geometry is in twips: 4500 by 3000 twips is 300 by 200 pixels, 15 twips a pixel; the second
  // move only changes the position.
  site.Move({0, 0, 4500, 3000});
  site.Move({150, 150, 4500, 3000});
  // Resized is counted once pending events have been delivered.
  testing::ProcessEvents();
  EXPECT_EQ(resized, 1) << "moving without resizing is no resize";
  EXPECT_EQ(site.Handle()->size(), QSize(300, 200));
  EXPECT_EQ(site.Geometry(), (platform::TwipsRect{150, 150, 4500, 3000}));
}

TEST(QtComboBox, StartsWithNothingSelectedAndClicksOnlyWhenCodeMovesTheSelection) {
  QtComboBox combo(nullptr, "cboRoom");
  int clicks = 0;
  Connection counting = combo.Click.Connect([&] { ++clicks; });
  combo.AddItem("Boardroom");
  combo.AddItem("Lab");
  // A QComboBox selects its first entry by itself; the platform's list does not.
  EXPECT_EQ(combo.ListIndex(), platform::kNoSelection);
  EXPECT_EQ(combo.Combo()->currentIndex(), -1);
  EXPECT_EQ(combo.Text(), "");

  combo.SetListIndex(1);
  // Setting the index it already has raises no second Click.
  combo.SetListIndex(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(combo.Text(), "Lab");
  // Removing entry 0 moves the selected "Lab" down to index 0.
  combo.RemoveItem(0);
  EXPECT_EQ(combo.ListIndex(), 0);
  EXPECT_EQ(combo.Combo()->currentIndex(), 0);
  // Index 3 beyond the list gives 380, reading entry 5 gives 381, and removing entry 5 gives 5.
  EXPECT_EQ(ErrorNumberOf([&] { combo.SetListIndex(3); }), 380);
  EXPECT_EQ(ErrorNumberOf([&] { combo.List(5); }), 381);
  EXPECT_EQ(ErrorNumberOf([&] { combo.RemoveItem(5); }), 5);
}

TEST(QtTextBox, CodeMayExceedMaxLengthAndPositionsCountCharacters) {
  QtTextBox box(nullptr, "txtNotes");
  std::vector<std::string> changes;
  Connection watching = box.Change.Connect([&] { changes.push_back(box.Text()); });
  // The maximum length of 3 does not limit text set by code.
  box.SetMaxLength(3);
  // "é" and the emoji are one character each, though two and four bytes.
  box.SetText("caf\xC3\xA9 \xF0\x9F\x99\x82!");
  EXPECT_EQ(box.Text(), "caf\xC3\xA9 \xF0\x9F\x99\x82!");
  EXPECT_EQ(box.SelStart(), 0);
  EXPECT_EQ(box.SelLength(), 0);

  box.SetSelStart(5);
  // Start 5 is the emoji; a length of 10 is cut to the 2 characters left, 7 minus 5.
  box.SetSelLength(10);
  EXPECT_EQ(box.SelStart(), 5);
  EXPECT_EQ(box.SelLength(), 2) << "a length past the end selects to the end";
  box.SetText("caf\xC3\xA9 \xF0\x9F\x99\x82!");
  // Only the first SetText counts, since the second sets the same text.
  EXPECT_EQ(changes.size(), 1u) << "the same text again is no change";

  box.SetMultiLine(true);
  box.SetText("one\ntwo");
  EXPECT_EQ(box.Text(), "one\ntwo");
  EXPECT_EQ(box.MultiLineEditor()->toPlainText().toStdString(), "one\ntwo");
  // A negative start is refused with 380.
  EXPECT_EQ(ErrorNumberOf([&] { box.SetSelStart(-1); }), 380);
}

TEST(QtTextBox, TypingStopsAtMaxLength) {
  QtTextBox box(nullptr, "txtName");
  box.SetMaxLength(3);
  box.SetText("ab");
  QLineEdit& line = *box.LineEditor();
  line.end(false);
  // "c" brings the text to the limit of 3, so "d" is refused.
  line.insert("c");
  line.insert("d");
  EXPECT_EQ(box.Text(), "abc");
  // A longer text set by code can still be shortened by the user.
  box.SetText("abcdef");
  line.end(false);
  line.backspace();
  // Text set by code beyond the limit may still be shortened by the user, here from 6 to 5
  // characters.
  EXPECT_EQ(box.Text(), "abcde");

  box.SetMultiLine(true);
  box.SetText("ab");
  QPlainTextEdit& multi = *box.MultiLineEditor();
  multi.moveCursor(QTextCursor::End);
  multi.insertPlainText("xyz");
  // In the multi-line editor the typed "xyz" is cut to the one character that fits after "ab".
  EXPECT_EQ(box.Text(), "abx") << "what is typed is cut to fit";
}

TEST(QtTabStrip, TheFirstTabIsSelectedWithoutAClickAndRemovalSelectsItsSuccessor) {
  QtTabStrip tabs(nullptr, "tabPages");
  int clicks = 0;
  Connection counting = tabs.Click.Connect([&] { ++clicks; });
  tabs.AddTab("General");
  tabs.AddTab("Notes");
  tabs.AddTab("Planner");
  // Adding the first tab selects it without raising Click.
  EXPECT_EQ(tabs.SelectedTab(), 0);
  EXPECT_EQ(clicks, 0);

  tabs.SetSelectedTab(1);
  EXPECT_EQ(clicks, 1);
  tabs.RemoveTab(1);
  // Removing the selected tab 1 selects its successor, "Planner", now at index 1, without a Click.
  EXPECT_EQ(tabs.SelectedTab(), 1);
  EXPECT_EQ(tabs.TabCaption(1), "Planner");
  EXPECT_EQ(clicks, 1);
  // Only two tabs remain, so index 2 is refused with 380.
  EXPECT_EQ(ErrorNumberOf([&] { tabs.SetSelectedTab(2); }), 380);
}

TEST(QtTreeView, KeysAreUniqueWithoutRegardToCaseAndHandlesNameNodes) {
  QtTreeView tree(nullptr, "tvwCategory");
  const platform::TreeNode group = tree.AddNode(platform::kNoNode, "Priority", "Priority");
  const platform::TreeNode high = tree.AddNode(group, "High", "High");
  tree.SetNodeTag(high, 3);
  // Keys are compared without regard to case, so "high" repeats "High" and gives 35602; a parent
  // of 99 is no node and gives 35601; neither call adds a node.
  EXPECT_EQ(ErrorNumberOf([&] { tree.AddNode(group, "high", "again"); }), 35602);
  EXPECT_EQ(ErrorNumberOf([&] { tree.AddNode(99, "", "orphan"); }), 35601);
  EXPECT_EQ(tree.NodeCount(), 2);
  EXPECT_EQ(tree.FindKey("HIGH"), high);
  EXPECT_EQ(tree.NodeChildren(group), std::vector<platform::TreeNode>{high});
  EXPECT_EQ(tree.NodeTag(high), 3);

  tree.SetSelectedNode(high);
  EXPECT_EQ(tree.SelectedNode(), high);
  // NodeOf maps the QTreeWidget's current item back to the node handle.
  EXPECT_EQ(tree.NodeOf(tree.Tree()->currentItem()), high);
  // Selecting kNoNode clears the selection.
  tree.SetSelectedNode(platform::kNoNode);
  EXPECT_EQ(tree.SelectedNode(), platform::kNoNode);
}

}  // namespace
}  // namespace vantrel::qt
