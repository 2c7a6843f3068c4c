/*
 * Edits the control's groups of other categories on a private deep copy, shown as a two-level tree
 * with groups at the root and their elements beneath. Fill copies the control's groups and notes
 * the name each copied part had. Every button edits the copy and then rebuilds the tree, and Apply
 * replaces the control's groups with the copy. Clearing the control's groups drops the schedule
 * items' choices, so Apply first records each item's choice per group and uses the noted names to
 * carry it to the group and element that take over. Tree nodes map back to copy parts by their
 * 1-based position among their siblings, so the tree is rebuilt after every change to the copy.
 */
#include "vantrel/pages/pag_other_categories.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "vantrel/core/color.h"
#include "vantrel/core/text_compare.h"
#include "vantrel/model/globals.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/pages/next_free_name.h"
#include "vantrel/pages/page_prompts.h"
#include "vantrel/pages/page_widgets.h"
#include "vantrel/platform/color_chooser.h"
#include "vantrel/platform/input_box.h"

namespace vantrel::pages {
namespace {

// The buttons stand in one column at kButtonLeft, kButtonStep apart, so each 300-high button
// leaves a 30 gap above the next.
constexpr int32_t kButtonLeft = 5040;
constexpr int32_t kButtonWidth = 1215;
constexpr int32_t kButtonHeight = 300;
constexpr int32_t kButtonStep = 330;
constexpr int32_t kLabelHeight = 255;
constexpr int32_t kGroupLabelTop = 0;
constexpr int32_t kElementLabelTop = 1320;
// The colour of the selected element shows below the tree, under its label.
constexpr int32_t kTreeHeight = 2775;
// The tree ends at 120 + 2775 = 2895, so the colour label at 2955 leaves a 60 gap, and the swatch
// at 3210 starts exactly where the 255-high label ends.
constexpr int32_t kColorLeft = 120;
constexpr int32_t kColorLabelTop = 2955;
constexpr int32_t kColorLabelWidth = 4695;
constexpr int32_t kColorTop = 3210;
constexpr int32_t kColorHeight = 255;

// One prompt serves both rename boxes; only their titles differ.
constexpr const char* kRenamePrompt = "Enter the new name of the category.";
constexpr const char* kGroupTaken = "The specified category name already exists. Category names must be unique.";
constexpr const char* kElementTaken =
    "The specified category element name already exists. Category element names must be unique.";
constexpr const char* kRemoveGroup = "Do you wish to permanently remove this category from the schedule?";
constexpr const char* kRemoveElement = "Do you wish to permanently remove this category element from the schedule?";

// Gives the 1-based position the copy's Item, Rename and Remove take, or 0 when node is not among
// nodes; callers treat 0 as no part.
int32_t PositionIn(const std::vector<platform::TreeNode>& nodes, platform::TreeNode node) {
  const auto found = std::find(nodes.begin(), nodes.end(), node);
  return found == nodes.end() ? 0 : static_cast<int32_t>(found - nodes.begin()) + 1;
}

// Each item's choices by group name, so that applying the page can give back
// the choices whose group and category are still there, renamed or not.
using ChoicesByGroup = std::map<std::string, std::string>;

// Gives one map per item, in item order, as RestoreChoices' caller reads them. Choices are read by
// group position up to the smaller of the group count and the item's choice count, and empty
// choices get no entry.
std::vector<ChoicesByGroup> RememberChoices(const clsScheduleCol& items, const clsSchCategorySuperCol& groups) {
  std::vector<ChoicesByGroup> remembered;
  remembered.reserve(static_cast<size_t>(items.Count()));
  for (int32_t position = 1; position <= items.Count(); ++position) {
    const auto& choices = items.Item(Variant(position))->Categories();
    ChoicesByGroup byGroup;
    for (int32_t group = 1; group <= groups.Count() && group <= choices->Count(); ++group) {
      const std::string& chosen = choices->At(group)->Name();
      if (!chosen.empty()) byGroup[FoldCase(groups.Item(Variant(group))->Name())] = chosen;
    }
    remembered.push_back(std::move(byGroup));
  }
  return remembered;
}

// Which name a part of the copy had when the page last read or wrote the
// control's groups: none for a part added on the page since.
template <class Part>
const std::string* OriginOf(const std::map<std::shared_ptr<Part>, std::string>& origins,
                            const std::shared_ptr<Part>& part) {
  // The lookup goes by the part's shared pointer, not its name, so a part renamed on the page is
  // still found.
  const auto found = origins.find(part);
  return found == origins.end() ? nullptr : &found->second;
}

// The part of the copy that takes over what the control called `oldName`:
// the one that had this name (renamed or not), else a part added under it.
template <class Part, class List>
std::shared_ptr<Part> SuccessorOf(const List& parts, int32_t count,
                                  const std::map<std::shared_ptr<Part>, std::string>& origins,
                                  const std::string& oldName) {
  // A part whose origin matches returns at once; otherwise the first part added on the page under
  // that name is kept. Example: the control had "Red", the user renamed it "Crimson" and added a
  // new "Red"; for "red", Crimson is returned and the added Red gets nothing. When neither exists
  // the result is null.
  const std::string folded = FoldCase(oldName);
  std::shared_ptr<Part> added;
  for (int32_t k = 1; k <= count; ++k) {
    std::shared_ptr<Part> part = parts.Item(Variant(k));
    const std::string* origin = OriginOf(origins, part);
    if (origin && FoldCase(*origin) == folded) return part;
    if (!origin && !added && FoldCase(part->Name()) == folded) added = part;
  }
  return added;
}

// Gives each item the choices carried for it, one per group in group order.
void RestoreChoices(const clsScheduleCol& items, const std::vector<std::vector<std::string>>& carried) {
  // Only items that both exist and have a carried list are touched, each only up to its own choice
  // count; empty names leave the cleared choice as it is.
  const int32_t count = std::min<int32_t>(items.Count(), static_cast<int32_t>(carried.size()));
  for (int32_t position = 1; position <= count; ++position) {
    const std::vector<std::string>& names = carried[static_cast<size_t>(position - 1)];
    const auto& choices = items.Item(Variant(position))->Categories();
    const int32_t shared = std::min<int32_t>(choices->Count(), static_cast<int32_t>(names.size()));
    for (int32_t group = 1; group <= shared; ++group) {
      const std::string& name = names[static_cast<size_t>(group - 1)];
      if (!name.empty()) choices->At(group)->SetName(name);
    }
  }
}
}  // namespace

// The copy starts empty; Fill gives it the control's groups.
pagOtherCategories::pagOtherCategories(const platform::Services& services, platform::Container* parent)
    : PropertyPage(services, parent, "pagOtherCategories", "Other Categories"),
      mCopy(std::make_unique<clsSchCategorySuperCol>()) {
  platform::WidgetFactory& widgets = *Services().widgets;
  mTree = widgets.CreateTreeView(Parent(), "tvwCategory");
  mTree->Move({120, 120, 4695, kTreeHeight});
  mLblGroups = MakeLabel(widgets, Parent(), "lblCategories", "Categories",
                         {kButtonLeft, kGroupLabelTop + 120, kButtonWidth, kLabelHeight});
  mLblElements = MakeLabel(widgets, Parent(), "lblElements", "Elements",
                           {kButtonLeft, kElementLabelTop, kButtonWidth, kLabelHeight});
  // Each button is stored with its ButtonIndex, which cmdButton looks up; the widget name carries
  // the same index.
  auto button = [&](int index, const char* caption, int32_t top) {
    mButtons.emplace_back(index, MakeButton(widgets, Parent(), "cmdButton(" + std::to_string(index) + ")", caption,
                                            {kButtonLeft, top, kButtonWidth, kButtonHeight}));
  };
  // The group buttons start just under their label: 0 + 120 + 255 = 375, then 705 and 1035.
  const int32_t groupTop = kGroupLabelTop + 120 + kLabelHeight;
  button(GroupAdd, "&Add", groupTop);
  button(GroupRename, "&Rename", groupTop + kButtonStep);
  button(GroupRemove, "&Remove", groupTop + 2 * kButtonStep);
  const int32_t elementTop = kElementLabelTop + kLabelHeight;
  button(ElementAdd, "&Add", elementTop);
  button(ElementRename, "&Rename", elementTop + kButtonStep);
  button(ElementColor, "&Color", elementTop + 2 * kButtonStep);
  button(ElementRemove, "&Remove", elementTop + 3 * kButtonStep);
  mLblSelectedColor = MakeLabel(widgets, Parent(), "lblSelectedColor", "Selected Category Color",
                                {kColorLeft, kColorLabelTop, kColorLabelWidth, kLabelHeight});
  mPicColor = widgets.CreatePictureBox(Parent(), "picColor");
  mPicColor->Move({kColorLeft, kColorTop, kButtonWidth, kColorHeight});

  // Selecting a node only refreshes the buttons and the swatch; the connections live as long as
  // the page.
  mConnections.push_back(mTree->NodeClick.Connect([this] { UpdateButtons(); }));
  mConnections.push_back(cmdButton(GroupAdd).Click.Connect([this] { GroupAdd_Click(); }));
  mConnections.push_back(cmdButton(GroupRename).Click.Connect([this] { GroupRename_Click(); }));
  mConnections.push_back(cmdButton(GroupRemove).Click.Connect([this] { GroupRemove_Click(); }));
  mConnections.push_back(cmdButton(ElementAdd).Click.Connect([this] { ElementAdd_Click(); }));
  mConnections.push_back(cmdButton(ElementRename).Click.Connect([this] { ElementRename_Click(); }));
  mConnections.push_back(cmdButton(ElementColor).Click.Connect([this] { ElementColor_Click(); }));
  mConnections.push_back(cmdButton(ElementRemove).Click.Connect([this] { ElementRemove_Click(); }));
  // The tree is still empty here, so only the group Add button starts enabled.
  UpdateButtons();
}

pagOtherCategories::~pagOtherCategories() = default;

// A linear search over the seven stored buttons; index 2, or any index not created, throws
// std::out_of_range.
platform::Button& pagOtherCategories::cmdButton(int index) const {
  for (const auto& [position, button] : mButtons) {
    if (position == index) return *button;
  }
  throw std::out_of_range("no such button on the page");
}

void pagOtherCategories::Fill(grid::GridControl& control) {
  // Apply uses the items kept here. With no items or no groups the copy stays empty and Apply
  // writes nothing.
  mItems = control.ScheduleItems();
  mCopy->Clear();
  if (mItems && mItems->Categories()) {
    const clsSchCategorySuperCol& groups = *mItems->Categories();
    for (int16_t group = 1; group <= groups.Count(); ++group) {
      const auto source = groups.Item(Variant(group));
      const auto copy = mCopy->Add(source->Name());
      for (int32_t element = 1; element <= source->Count(); ++element) {
        const auto category = source->Item(Variant(element));
        copy->Add(category->Name(), category->Color());
      }
    }
  }
  // Origins are noted once the copy is complete and before any edit; they are the only link Apply
  // has from a copy part to a name in the control.
  RememberOrigins();
  RebuildTree();
}

// Starts from empty maps, so after Fill or Apply every part of the copy has an origin equal to its
// current name, and parts added later have none.
void pagOtherCategories::RememberOrigins() {
  mGroupOrigins.clear();
  mElementOrigins.clear();
  for (int16_t group = 1; group <= mCopy->Count(); ++group) {
    const auto copy = mCopy->Item(Variant(group));
    mGroupOrigins.emplace(copy, copy->Name());
    for (int32_t element = 1; element <= copy->Count(); ++element) {
      const auto category = copy->Item(Variant(element));
      mElementOrigins.emplace(category, category->Name());
    }
  }
}

std::string pagOtherCategories::CarriedChoice(const std::map<std::string, std::string>& remembered,
                                              int16_t position) const {
  // Example: the control's group "Floor" had element "Red", chosen by the item; renaming them
  // "Level" and "Crimson" gives the origin "Floor", the remembered "Red", and the successor
  // Crimson, so "Crimson" is carried.
  const auto group = mCopy->Item(Variant(position));
  const std::string* origin = OriginOf(mGroupOrigins, group);
  std::string oldGroup = origin ? *origin : group->Name();
  // A group added on the page inherits only when it is the successor of its own name: no kept
  // group came from that name and no earlier added group has it.
  if (!origin && SuccessorOf<clsCategoryCol>(*mCopy, mCopy->Count(), mGroupOrigins, oldGroup) != group) return {};
  const auto chosen = remembered.find(FoldCase(oldGroup));
  if (chosen == remembered.end()) return {};
  const auto element = SuccessorOf<clsCategoryEl>(*group, group->Count(), mElementOrigins, chosen->second);
  if (!element) return {};
  // When the element kept its name, the item's own text is kept, so a stored "red" for element
  // "Red" stays "red"; otherwise the element's new name is used.
  return FoldCase(element->Name()) == FoldCase(chosen->second) ? chosen->second : element->Name();
}

void pagOtherCategories::Apply(grid::GridControl& control) {
  // Nothing is written when Fill found no items or no groups.
  if (!mItems || !mItems->Categories()) return;
  // Held here: a listener to the groups' events may replace the control's items.
  const std::shared_ptr<clsScheduleCol> items = mItems;
  const std::shared_ptr<clsSchCategorySuperCol> groups = items->Categories();
  // Clearing the groups empties every item's choices; the items keep those
  // whose group and category the page kept, so that applying the page to a
  // control in use loses no more than what was removed or renamed.
  const std::vector<ChoicesByGroup> remembered = RememberChoices(*items, *groups);
  // Worked out before the groups are written, which may notify the host.
  std::vector<std::vector<std::string>> carried;
  // One list per item, one entry per copy group in copy order, matching the order the groups are
  // added back below, so RestoreChoices can set them by position.
  carried.reserve(remembered.size());
  for (const ChoicesByGroup& byGroup : remembered) {
    std::vector<std::string> choices;
    for (int16_t group = 1; group <= mCopy->Count(); ++group) choices.push_back(CarriedChoice(byGroup, group));
    carried.push_back(std::move(choices));
  }
  // From here to the loop's end the control's groups become the copy's, names and colours in the
  // same order.
  groups->Clear();
  for (int16_t group = 1; group <= mCopy->Count(); ++group) {
    const auto source = mCopy->Item(Variant(group));
    const auto target = groups->Add(source->Name());
    for (int32_t element = 1; element <= source->Count(); ++element) {
      const auto category = source->Item(Variant(element));
      target->Add(category->Name(), category->Color());
    }
  }
  // Choices are restored before RememberOrigins resets the origins to the names just written, so a
  // later Apply sees them as unchanged.
  RestoreChoices(*items, carried);
  RememberOrigins();
  // Writes the back colour back unchanged, the step the Rooms page uses to repaint the control and
  // have the host save its properties.
  control.SetBackColor(control.BackColor());
  RebuildTree();
}

void pagOtherCategories::RebuildTree() {
  // The selection is kept as an index among NodeAt's nodes, because Clear discards every node.
  // Example: with the third node selected and then removed, the node now at index 2 is selected;
  // if fewer nodes remain, the first node is.
  const int32_t remembered = [this] {
    const platform::TreeNode selected = mTree->SelectedNode();
    for (int32_t position = 0; position < mTree->NodeCount(); ++position) {
      if (mTree->NodeAt(position) == selected && selected != platform::kNoNode) return position;
    }
    return -1;
  }();
  mTree->Clear();
  for (int16_t group = 1; group <= mCopy->Count(); ++group) {
    const auto categories = mCopy->Item(Variant(group));
    // Groups go in at the root in copy order, which GroupOf relies on to map a root node's
    // position back to the copy.
    const platform::TreeNode groupNode = mTree->AddNode(platform::kNoNode, "", categories->Name());
    for (int32_t element = 1; element <= categories->Count(); ++element) {
      mTree->AddNode(groupNode, "", categories->Item(Variant(element))->Name());
    }
  }
  if (remembered >= 0 && remembered < mTree->NodeCount()) {
    mTree->SetSelectedNode(mTree->NodeAt(remembered));
  } else if (mTree->NodeCount() > 0) {
    mTree->SetSelectedNode(mTree->NodeAt(0));
  }
  UpdateButtons();
}

void pagOtherCategories::UpdateButtons() {
  const platform::TreeNode selected = mTree->SelectedNode();
  const bool any = selected != platform::kNoNode;
  // A group node is one without a parent; everything else selected is an element.
  const bool isGroup = any && mTree->NodeParent(selected) == platform::kNoNode;
  const bool isElement = any && !isGroup;
  cmdButton(GroupAdd).SetEnabled(true);
  cmdButton(GroupRename).SetEnabled(isGroup);
  cmdButton(GroupRemove).SetEnabled(isGroup);
  cmdButton(ElementAdd).SetEnabled(any);
  cmdButton(ElementRename).SetEnabled(isElement);
  cmdButton(ElementColor).SetEnabled(isElement);
  cmdButton(ElementRemove).SetEnabled(isElement);
  // The swatch shows the selected element's colour, and the button face colour when nothing or a
  // group is selected.
  mPicColor->SetBackColor(isElement ? ElementOf(selected)->Color() : syscolor::kButtonFace);
  mPicColor->SetEnabled(isElement);
  mLblSelectedColor->SetEnabled(isElement);
}

std::shared_ptr<clsCategoryCol> pagOtherCategories::GroupOf(platform::TreeNode node) const {
  if (node == platform::kNoNode) return nullptr;
  const platform::TreeNode parent = mTree->NodeParent(node);
  const platform::TreeNode groupNode = parent == platform::kNoNode ? node : parent;
  // Root nodes stand in copy order, so a group node's position among them is its position in the
  // copy; 0, not found, gives null.
  const int32_t position = PositionIn(mTree->NodeChildren(platform::kNoNode), groupNode);
  return position == 0 ? nullptr : mCopy->Item(Variant(position));
}

std::shared_ptr<clsCategoryEl> pagOtherCategories::ElementOf(platform::TreeNode node) const {
  const platform::TreeNode parent = mTree->NodeParent(node);
  if (parent == platform::kNoNode) return nullptr;
  const auto group = GroupOf(node);
  // An element's position among its group node's children is its position in the group, as
  // RebuildTree adds them in order.
  const int32_t position = PositionIn(mTree->NodeChildren(parent), node);
  return group && position != 0 ? group->Item(Variant(position)) : nullptr;
}

std::optional<std::string> pagOtherCategories::AskName(const std::string& title,
                                                       const std::string& defaultText) const {
  // An answer that is empty after trimming gives nullopt, and every caller then leaves the copy
  // unchanged.
  const std::string name = TrimmedAnswer(Services().inputBoxes->Show({kRenamePrompt, title, defaultText}));
  if (name.empty()) return std::nullopt;
  return name;
}

void pagOtherCategories::GroupAdd_Click() {
  // The group list's keys ignore letter case, so the free name must too: with
  // "category1" there, "Category1" is taken.
  mCopy->Add(NextFreeName("Category", [this](const std::string& name) { return mCopy->Index(Variant(name)) != 0; }));
  // The new group has no origin entry, so Apply treats it as added and gives it choices only
  // through CarriedChoice's successor rule.
  SetChanged(true);
  RebuildTree();
}

void pagOtherCategories::GroupRename_Click() {
  const platform::TreeNode node = mTree->SelectedNode();
  const auto group = GroupOf(node);
  if (!group) return;
  // The box starts with the node's text, the group's current name.
  const std::optional<std::string> name = AskName("Edit Category", mTree->NodeText(node));
  if (!name) return;
  // The name is checked before Rename, and a refusal by Rename itself is still caught below.
  if (mCopy->Exists(*name)) {
    ShowNameTaken(*Services().messageBoxes, kGroupTaken);
    return;
  }
  try {
    // This button is enabled only for a group node, so node is a root node and its position is the
    // group's.
    mCopy->Rename(Variant(PositionIn(mTree->NodeChildren(platform::kNoNode), node)), *name);
  } catch (...) {
    // A name the group list refuses (another group's in other letter case, a
    // number) is reported as the list's error; the copy stays as it was.
    ReportCaught(*Services().messageBoxes, "pagOtherCategories.cmdButton_Click");
    return;
  }
  SetChanged(true);
  RebuildTree();
}

void pagOtherCategories::GroupRemove_Click() {
  const platform::TreeNode node = mTree->SelectedNode();
  if (!GroupOf(node)) return;
  // Removing a group removes its elements too. Its items' choices are dropped on Apply unless a
  // group added on the page takes its name; the tree is rebuilt even when the user declines.
  if (AskRemove(*Services().messageBoxes, kRemoveGroup)) {
    mCopy->Remove(Variant(PositionIn(mTree->NodeChildren(platform::kNoNode), node)));
    SetChanged(true);
  }
  RebuildTree();
}

void pagOtherCategories::ElementAdd_Click() {
  // With an element selected, the element goes into that element's group.
  const auto group = GroupOf(mTree->SelectedNode());
  if (!group) return;
  // The free name only has to be free in this group, so each group can have its own "Element1".
  group->Add(NextFreeName("Element", [&group](const std::string& name) { return group->Exists(Variant(name)); }),
             clsCategoryEl::kDefaultColor);
  SetChanged(true);
  RebuildTree();
}

void pagOtherCategories::ElementRename_Click() {
  const platform::TreeNode node = mTree->SelectedNode();
  const auto element = ElementOf(node);
  if (!element) return;
  const auto group = GroupOf(node);
  const std::optional<std::string> name = AskName("Edit Category Element", mTree->NodeText(node));
  if (!name) return;
  // Only this group's elements are checked; the same name may stand in other groups.
  if (group->Exists(Variant(*name))) {
    ShowNameTaken(*Services().messageBoxes, kElementTaken);
    return;
  }
  try {
    group->Rename(Variant(PositionIn(mTree->NodeChildren(mTree->NodeParent(node)), node)), *name);
  } catch (...) {
    ReportCaught(*Services().messageBoxes, "pagOtherCategories.cmdButton_Click");
    return;
  }
  SetChanged(true);
  RebuildTree();
}

void pagOtherCategories::ElementColor_Click() {
  const auto element = ElementOf(mTree->SelectedNode());
  if (!element) return;
  // The chooser starts at the element's colour; no result leaves the element unchanged.
  const std::optional<Color> chosen = Services().colorChooser->Choose({"Select Category Color", element->Color()});
  if (chosen) {
    element->SetColor(*chosen);
    mPicColor->SetBackColor(*chosen);
    SetChanged(true);
  }
  // Rebuilding reselects the node by index, so the same element stays selected after a colour
  // change.
  RebuildTree();
}

void pagOtherCategories::ElementRemove_Click() {
  const platform::TreeNode node = mTree->SelectedNode();
  if (!ElementOf(node)) return;
  if (AskRemove(*Services().messageBoxes, kRemoveElement)) {
    // The element's position is taken among its group node's children, the same numbering
    // ElementOf used.
    GroupOf(node)->Remove(Variant(PositionIn(mTree->NodeChildren(mTree->NodeParent(node)), node)));
    SetChanged(true);
  }
  RebuildTree();
}

}  // namespace vantrel::pages
