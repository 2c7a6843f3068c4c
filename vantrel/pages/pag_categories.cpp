/*
 * Runs the Categories page. Fill copies the name and colour of each category in the control's list
 * into the page's working copy. The buttons edit only that copy, and Apply clears the control's
 * list and rebuilds it from the copy in order. Besides the shared buttons, the page adds a Color
 * button at array index 2, between Rename and Remove. It also adds a picture box that shows the
 * selected category's colour, kept current by SelectionMoved and UpdateButtons.
 */
#include "vantrel/pages/pag_categories.h"

#include "vantrel/core/color.h"
#include "vantrel/pages/page_widgets.h"
#include "vantrel/platform/color_chooser.h"

namespace vantrel::pages {
namespace {

// Color takes index 2, which pushes Remove to 3. CategoryLayout passes that index to the base so
// Remove is placed and wired there.
constexpr int kColorButton = 2;
constexpr int kRemoveButton = 3;
// The colour of the selected category shows below the list, under its label.
constexpr int32_t kColorLeft = 120;
constexpr int32_t kColorLabelTop = 2955;
constexpr int32_t kColorLabelWidth = 4695;
constexpr int32_t kColorLabelHeight = 255;
constexpr int32_t kColorTop = 3210;
constexpr int32_t kColorWidth = 1215;
constexpr int32_t kColorHeight = 255;

// The strings follow the field order of NamedListTexts: the name stem, edit prompt, edit title,
// duplicate-name message and removal question.
NamedListTexts CategoryTexts() {
  return {"Category", "Enter the new name of the category.", "Edit Category",
          "The specified category name already exists. Category names must be unique.",
          "Do you wish to permanently remove this category from the schedule?"};
}

NamedListLayout CategoryLayout() {
  NamedListLayout layout;
  layout.listName = "lstCategory";
  layout.list = {120, 1080, 4695, 1815};
  layout.buttonLeft = 5040;
  layout.buttonTop = 120;
  layout.editIndex = 1;
  layout.removeIndex = kRemoveButton;
  layout.editCaption = "&Rename";
  return layout;
}

}  // namespace

pagCategories::pagCategories(const platform::Services& services, platform::Container* parent)
    : CopiedListPage(services, parent, "pagCategories", "Categories", CategoryTexts(), CategoryLayout()) {
  platform::WidgetFactory& widgets = *Services().widgets;
  mLblName = MakeLabel(widgets, Parent(), "lblCategoryName", "Category Display Text", {120, 120, 4695, 255});
  mTxtCategoryName = widgets.CreateTextBox(Parent(), "txtCategoryName");
  mTxtCategoryName->Move({120, 375, 4695, 285});
  mLblList = MakeLabel(widgets, Parent(), "lblCategories", "Categories", {120, 825, 4695, 255});
  // Added after the base's buttons but placed by its index, so it sits between Rename and Remove.
  AddArrayButton(kColorButton, "&Color");
  mLblSelectedColor = MakeLabel(widgets, Parent(), "lblSelectedColor", "Selected Category Color",
                                {kColorLeft, kColorLabelTop, kColorLabelWidth, kColorLabelHeight});
  mPicColor = widgets.CreatePictureBox(Parent(), "picColor");
  mPicColor->Move({kColorLeft, kColorTop, kColorWidth, kColorHeight});

  mOwnConnections.push_back(mTxtCategoryName->Change.Connect([this] { SetChanged(true); }));
  mOwnConnections.push_back(cmdButton(kColorButton).Click.Connect([this] { Color_Click(); }));
  // The base constructor cannot reach this override, so it is called here once the Color button
  // exists. With no selection it disables Rename, Color, Remove, the direction buttons and the
  // colour label.
  UpdateButtons();
}

void pagCategories::Fill(grid::GridControl& control) {
  mCategories = control.Categories();
  // Filling the name box counts as a change, as every change of it does.
  mTxtCategoryName->SetText(mCategories ? mCategories->Name() : std::string());
  // The copy is cleared first so a second Fill does not add the entries twice. With no category
  // list, the copy stays empty.
  MutableCopy().Clear();
  if (mCategories) {
    for (int32_t position = 1; position <= mCategories->Count(); ++position) {
      const auto category = mCategories->Item(Variant(position));
      MutableCopy().Add(category->Name(), category->Color());
    }
  }
  RefreshList();
}

void pagCategories::Apply(grid::GridControl& control) {
  // With no list read by Fill, there is nothing to write back.
  if (!mCategories) return;
  const std::shared_ptr<clsCategoryCol> categories = mCategories;
  categories->SetName(mTxtCategoryName->Text());
  // The control's list is emptied and refilled in copy order, so renames, moves and removals made
  // on the page all arrive as one rebuild.
  categories->Clear();
  for (int32_t position = 1; position <= Copy().Count(); ++position) {
    const auto category = Copy().Item(Variant(position));
    categories->Add(category->Name(), category->Color());
  }
  control.SetBackColor(control.BackColor());
}

// A new category starts with the class's default colour until Color changes it.
void pagCategories::CopyAdd(const std::string& name) { MutableCopy().Add(name, clsCategoryEl::kDefaultColor); }

void pagCategories::SelectionMoved() {
  const int32_t position = SelectedPosition();
  // With no selection the swatch shows the system button-face colour. Otherwise it shows the
  // colour of the copy's entry at that position.
  mPicColor->SetBackColor(position == 0 ? syscolor::kButtonFace : Copy().Item(Variant(position))->Color());
  UpdateButtons();
}

void pagCategories::UpdateButtons() {
  NamedListPage::UpdateButtons();
  const bool selected = SelectedPosition() != 0;
  cmdButton(kColorButton).SetEnabled(selected);
  mLblSelectedColor->SetEnabled(selected);
  // The swatch is also reset here, because this runs after removals and refills that can leave
  // nothing selected.
  if (!selected) mPicColor->SetBackColor(syscolor::kButtonFace);
}

void pagCategories::Color_Click() {
  const int32_t position = SelectedPosition();
  if (position == 0) return;
  const auto category = MutableCopy().Item(Variant(position));
  const std::optional<Color> chosen = Services().colorChooser->Choose({"Select Category Color", category->Color()});
  // A chooser that returns no colour changes nothing, but the list is still refilled.
  if (chosen) {
    category->SetColor(*chosen);
    mPicColor->SetBackColor(*chosen);
    SetChanged(true);
  }
  RefreshList();
}

}  // namespace vantrel::pages
