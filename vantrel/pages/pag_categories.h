#pragma once
// pagCategories: the "Categories" page of the grid controls: the colour
// categories and the display name of the category list, edited on a private
// copy that applying writes into the control.

#include <memory>

#include "vantrel/model/categories.h"
#include "vantrel/pages/copied_list_page.h"
#include "vantrel/platform/simple_widgets.h"
#include "vantrel/platform/text_box.h"

namespace vantrel::pages {

class pagCategories : public CopiedListPage<clsCategoryCol> {
 public:
  pagCategories(const platform::Services& services, platform::Container* parent);

  platform::TextBox& txtCategoryName() const { return *mTxtCategoryName; }
  platform::PictureBox& picColor() const { return *mPicColor; }
  platform::Label& lblSelectedColor() const { return *mLblSelectedColor; }

 protected:
  void Fill(grid::GridControl& control) override;
  void Apply(grid::GridControl& control) override;

  void CopyAdd(const std::string& name) override;
  void SelectionMoved() override;
  void UpdateButtons() override;

 private:
  void Color_Click();

  std::shared_ptr<clsCategoryCol> mCategories;
  std::unique_ptr<platform::Label> mLblName;
  std::unique_ptr<platform::TextBox> mTxtCategoryName;
  std::unique_ptr<platform::Label> mLblList;
  std::unique_ptr<platform::Label> mLblSelectedColor;
  std::unique_ptr<platform::PictureBox> mPicColor;
  std::vector<Connection> mOwnConnections;
};

}  // namespace vantrel::pages
