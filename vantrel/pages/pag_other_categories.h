#pragma once
// pagOtherCategories: the "Other Categories" page: the groups of other
// categories of the control's items and the categories (elements) in each,
// shown as a tree and edited on a private copy that applying writes into the
// control.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vantrel/model/other_categories.h"
#include "vantrel/pages/property_page.h"
#include "vantrel/platform/button.h"
#include "vantrel/platform/label.h"
#include "vantrel/platform/simple_widgets.h"
#include "vantrel/platform/tree_view.h"

namespace vantrel::pages {

class pagOtherCategories : public PropertyPage {
 public:
  pagOtherCategories(const platform::Services& services, platform::Container* parent);
  ~pagOtherCategories() override;

  const clsSchCategorySuperCol& Copy() const { return *mCopy; }
  platform::TreeView& tvwCategory() const { return *mTree; }
  // The buttons 0, 1, 3 (groups) and 4 to 7 (elements).
  platform::Button& cmdButton(int index) const;
  platform::PictureBox& picColor() const { return *mPicColor; }
  platform::Label& lblSelectedColor() const { return *mLblSelectedColor; }

 protected:
  void Fill(grid::GridControl& control) override;
  void Apply(grid::GridControl& control) override;

 private:
  enum ButtonIndex { GroupAdd = 0, GroupRename = 1, GroupRemove = 3, ElementAdd = 4, ElementRename = 5,
                     ElementColor = 6, ElementRemove = 7 };

  void RebuildTree();
  void UpdateButtons();
  // The group a node belongs to: its own for a group node, its parent's for an element.
  std::shared_ptr<clsCategoryCol> GroupOf(platform::TreeNode node) const;
  std::shared_ptr<clsCategoryEl> ElementOf(platform::TreeNode node) const;
  std::optional<std::string> AskName(const std::string& title, const std::string& defaultText) const;
  // Notes what each group and element of the copy is called in the control's
  // groups, so that applying carries the items' choices through renames.
  void RememberOrigins();
  // An item's choice for the copy's group at `position`, from its choices by
  // (case-folded) name in the control's groups: the name of the element it
  // chose, renamed or not; the text the item stored when the element kept its
  // name; empty when the group or the element is gone.
  std::string CarriedChoice(const std::map<std::string, std::string>& remembered, int16_t position) const;

  void GroupAdd_Click();
  void GroupRename_Click();
  void GroupRemove_Click();
  void ElementAdd_Click();
  void ElementRename_Click();
  void ElementColor_Click();
  void ElementRemove_Click();

  std::shared_ptr<clsScheduleCol> mItems;
  std::unique_ptr<clsSchCategorySuperCol> mCopy;
  // The names the copy's groups and elements had in the control when the page
  // last read or wrote them; parts added on the page since have none. The
  // entries hold their parts, so a removed part's entry never names a new one.
  std::map<std::shared_ptr<clsCategoryCol>, std::string> mGroupOrigins;
  std::map<std::shared_ptr<clsCategoryEl>, std::string> mElementOrigins;

  std::unique_ptr<platform::TreeView> mTree;
  std::unique_ptr<platform::Label> mLblGroups;
  std::unique_ptr<platform::Label> mLblElements;
  std::vector<std::pair<int, std::unique_ptr<platform::Button>>> mButtons;
  std::unique_ptr<platform::Label> mLblSelectedColor;
  std::unique_ptr<platform::PictureBox> mPicColor;
  std::vector<Connection> mConnections;
};

}  // namespace vantrel::pages
