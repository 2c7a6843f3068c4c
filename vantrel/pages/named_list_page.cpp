/*
 * Builds and runs the list page shared by Rooms and Categories. The constructor places a list box,
 * the Add, Edit and Remove entries of the cmdButton array and the two direction buttons, then
 * connects their events to the handlers. Each handler reads the selection as a 1-based position
 * and asks for input through the page's services. It changes the working copy only through the
 * pure virtual Copy members, then marks the page changed and refreshes the list box. List box
 * lines are 0-based and copy positions 1-based, so line n-1 always shows position n.
 */
#include "vantrel/pages/named_list_page.h"

#include <stdexcept>

#include "vantrel/model/globals.h"
#include "vantrel/pages/next_free_name.h"
#include "vantrel/pages/page_prompts.h"
#include "vantrel/pages/page_widgets.h"
#include "vantrel/platform/input_box.h"

namespace vantrel::pages {
namespace {

constexpr int32_t kButtonWidth = 1215;
constexpr int32_t kButtonHeight = 375;
constexpr int32_t kButtonStep = 480;
constexpr int32_t kDirectionSize = 375;
constexpr int32_t kDirectionGap = 120;

}  // namespace

NamedListPage::NamedListPage(const platform::Services& services, platform::Container* parent,
                             const std::string& name, std::string caption, NamedListTexts texts,
                             NamedListLayout layout)
    : PropertyPage(services, parent, name, std::move(caption)), mTexts(std::move(texts)), mLayout(std::move(layout)) {
  platform::WidgetFactory& widgets = *Services().widgets;
  mList = widgets.CreateListBox(Parent(), mLayout.listName);
  mList->Move(mLayout.list);
  AddArrayButton(0, "&Add");
  AddArrayButton(mLayout.editIndex, mLayout.editCaption);
  AddArrayButton(mLayout.removeIndex, "&Remove");

  // The direction buttons sit below the column of buttons, side by side.
  const int32_t directionTop = mLayout.buttonTop + (mLayout.removeIndex + 1) * kButtonStep;
  mUp = widgets.CreateButton(Parent(), "cmdDirection(0)");
  mUp->SetIcon(platform::ButtonIcon::UpArrow);
  mUp->Move({mLayout.buttonLeft, directionTop, kDirectionSize, kDirectionSize});
  mDown = widgets.CreateButton(Parent(), "cmdDirection(1)");
  mDown->SetIcon(platform::ButtonIcon::DownArrow);
  mDown->Move({mLayout.buttonLeft + kDirectionSize + kDirectionGap, directionTop, kDirectionSize, kDirectionSize});
  mUp->SetEnabled(false);
  mDown->SetEnabled(false);

  // SelectionMoved is virtual, so a page that overrides it, such as Categories with its colour
  // swatch, receives every click on the list.
  mConnections.push_back(mList->Click.Connect([this] { SelectionMoved(); }));
  mConnections.push_back(cmdButton(0).Click.Connect([this] { Add_Click(); }));
  mConnections.push_back(cmdButton(mLayout.editIndex).Click.Connect([this] { Edit_Click(); }));
  mConnections.push_back(cmdButton(mLayout.removeIndex).Click.Connect([this] { Remove_Click(); }));
  mConnections.push_back(mUp->Click.Connect([this] { Move_Click(-1); }));
  mConnections.push_back(mDown->Click.Connect([this] { Move_Click(1); }));
}

NamedListPage::~NamedListPage() = default;

platform::Button& NamedListPage::AddArrayButton(int index, const std::string& caption) {
  const platform::TwipsRect place{mLayout.buttonLeft, mLayout.buttonTop + index * kButtonStep, kButtonWidth,
                                  kButtonHeight};
  // Each button is stored with its array index because a derived page may add indexes out of
  // order; Categories adds 2 after 0, 1 and 3. Lookups go by index, not by place in mButtons.
  mButtons.emplace_back(index, MakeButton(*Services().widgets, Parent(),
                                          "cmdButton(" + std::to_string(index) + ")", caption, place));
  return *mButtons.back().second;
}

platform::Button& NamedListPage::cmdButton(int index) const {
  for (const auto& [position, button] : mButtons) {
    if (position == index) return *button;
  }
  // An index that was never added throws std::out_of_range instead of returning a button.
  throw std::out_of_range("no such button on the page");
}

void NamedListPage::RefreshList() {
  const int32_t remembered = mList->ListIndex();
  mList->Clear();
  for (int32_t position = 1; position <= CopyCount(); ++position) mList->AddItem(CopyName(position));
  if (remembered != platform::kNoSelection && remembered < mList->ListCount()) {
    mList->SetListIndex(remembered);
  } else if (mList->ListCount() > 0) {
    mList->SetListIndex(mList->ListCount() - 1);
  }
  UpdateButtons();
}

void NamedListPage::UpdateButtons() {
  const bool selected = mList->ListIndex() != platform::kNoSelection;
  cmdButton(mLayout.editIndex).SetEnabled(selected);
  cmdButton(mLayout.removeIndex).SetEnabled(selected);
  mUp->SetEnabled(selected);
  mDown->SetEnabled(selected);
}

void NamedListPage::Add_Click() {
  // The smallest free stem number is used. With Room1 and Room2 in the copy, the new entry is
  // Room3.
  CopyAdd(NextFreeName(mTexts.newNameStem, [this](const std::string& name) { return CopyHas(name); }));
  SetChanged(true);
  RefreshList();
}

void NamedListPage::Edit_Click() {
  const int32_t position = SelectedPosition();
  if (position == 0) return;
  const std::optional<std::string> answer =
      Services().inputBoxes->Show({mTexts.editPrompt, mTexts.editTitle, CopyName(position)});
  // An answer that trims to nothing leaves the entry as it was and does not mark the page.
  const std::string name = TrimmedAnswer(answer);
  if (name.empty()) return;
  // The typed name is checked against the copy before CopyRename runs, so a taken name only shows
  // the message box.
  if (CopyHas(name)) {
    ShowNameTaken(*Services().messageBoxes, mTexts.duplicateName);
    return;
  }
  try {
    CopyRename(position, name);
  } catch (...) {
    // A name the list itself refuses (a number, for one) is reported as the
    // list's error; the copy stays as it was.
    ReportCaught(*Services().messageBoxes, PageFrame().Name() + ".cmdButton_Click");
    return;
  }
  SetChanged(true);
  RefreshList();
}

void NamedListPage::Remove_Click() {
  const int32_t position = SelectedPosition();
  if (position == 0) return;
  // Only a confirmed removal changes the copy and marks the page. The list is refilled either way,
  // so removing the last line moves the selection to the new last line.
  if (AskRemove(*Services().messageBoxes, mTexts.removeQuestion)) {
    CopyRemove(position);
    SetChanged(true);
  }
  RefreshList();
}

void NamedListPage::Move_Click(int step) {
  const int32_t position = SelectedPosition();
  const int32_t target = position + step;
  // Moves past either end are ignored. Example: with three entries, Down on position 3 gives
  // target 4, which is above 3, so nothing happens.
  if (position == 0 || target < 1 || target > CopyCount()) return;
  CopyMove(position, target);
  // A move of one place changes only these two lines, so they are rewritten in place instead of
  // refilling the list. The selection then follows the moved entry to line target-1.
  mList->SetList(position - 1, CopyName(position));
  mList->SetList(target - 1, CopyName(target));
  mList->SetListIndex(target - 1);
  SetChanged(true);
}

}  // namespace vantrel::pages
