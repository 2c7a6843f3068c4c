#pragma once
// frmCategory: the modal legend of a control's colour categories, a square in
// each category's colour and its name beside it, eight at a time with a
// scroll bar for the rest. It only reads the category list. One object serves
// one opening.

#include <cstdint>
#include <memory>
#include <vector>

#include "vantrel/core/event.h"
#include "vantrel/model/categories.h"
#include "vantrel/platform/services.h"
#include "vantrel/platform/surface.h"
#include "vantrel/platform/widget_factory.h"

namespace vantrel {

class frmCategory {
 public:
  explicit frmCategory(const platform::Services& services);
  ~frmCategory();
  frmCategory(const frmCategory&) = delete;
  frmCategory& operator=(const frmCategory&) = delete;

  const std::shared_ptr<clsCategoryCol>& Categories() const { return mCategories; }
  // Redraws the legend at once.
  void SetCategories(std::shared_ptr<clsCategoryCol> value);

  // Places the window's top-left corner on the screen, in twips.
  void MoveTo(int32_t xTwips, int32_t yTwips);
  // Shows the window modally; returns when it has closed.
  void Show();
  void RefreshForm();

  platform::DialogWindow& Window() const { return *mWindow; }
  // The legend's picture.
  platform::Surface& Legend() const { return *mSurface; }

 private:
  void LayOut();
  void OnScrollChange();
  void OnKey(int16_t key);
  int32_t CategoryCount() const { return mCategories ? mCategories->Count() : 0; }

  platform::Services mServices;
  std::shared_ptr<clsCategoryCol> mCategories;
  bool mRedrawing = false;

  std::unique_ptr<platform::DialogWindow> mWindow;
  std::unique_ptr<platform::PictureBox> picColor;
  std::shared_ptr<platform::Surface> mSurface;
  std::unique_ptr<platform::ScrollBar> VScroll;
  std::unique_ptr<platform::Button> cmdClose;

  std::vector<Connection> mConnections;
};

}  // namespace vantrel
