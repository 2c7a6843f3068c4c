#pragma once
// Headless scroll bars: the 16-bit model plus the user's clicks and drags.
// Every user action first gives the bar the keyboard focus, as clicking a
// real bar does.

#include <initializer_list>
#include <vector>

#include "vantrel/platform/headless/headless_widget.h"
#include "vantrel/platform/headless/scroll_model.h"
#include "vantrel/platform/scroll_bar.h"

namespace vantrel::platform::headless {

template <class Interface>
class HeadlessScrollBarOf : public HeadlessWidget<Interface> {
 public:
  HeadlessScrollBarOf(std::shared_ptr<HeadlessDesktop> desktop, Container* parent, std::string name,
                      Orientation orientation)
      : HeadlessWidget<Interface>(std::move(desktop), parent, std::move(name)), orientation_(orientation) {}

  Orientation GetOrientation() const override { return orientation_; }
  int16_t Min() const override { return model_.Min(); }
  int16_t Max() const override { return model_.Max(); }
  int16_t Value() const override { return model_.Value(); }
  int16_t SmallChange() const override { return model_.SmallChange(); }
  int16_t LargeChange() const override { return model_.LargeChange(); }

  void SetMin(int32_t minimum) override { RaiseChangeIf(model_.SetMin(minimum)); }
  void SetMax(int32_t maximum) override { RaiseChangeIf(model_.SetMax(maximum)); }
  void SetValue(int32_t value) override { RaiseChangeIf(model_.SetValue(value)); }
  void SetSmallChange(int32_t change) override { model_.SetSmallChange(change); }
  void SetLargeChange(int32_t change) override { model_.SetLargeChange(change); }

  // An arrow: one small change toward Max (down, right) or Min (up, left).
  // Each returns false, with nothing raised, when the bar is out of reach.
  bool UserLineDown() { return UserStep(1, model_.SmallChange()); }
  bool UserLineUp() { return UserStep(-1, model_.SmallChange()); }
  // The track beside the thumb: one large change.
  bool UserPageDown() { return UserStep(1, model_.LargeChange()); }
  bool UserPageUp() { return UserStep(-1, model_.LargeChange()); }
  // Drags the thumb through the positions (each clamped to the limits),
  // raising Scroll at each, then Change on release when the position differs
  // from where the drag started.
  bool UserDragThumb(std::initializer_list<int32_t> positions) {
    return UserDragThumb(std::vector<int32_t>(positions));
  }
  bool UserDragThumb(const std::vector<int32_t>& positions) {
    if (!UserTakesBar()) return false;
    const int16_t start = model_.Value();
    for (const int32_t position : positions) {
      model_.MoveTo(model_.Clamped(position));
      this->Scroll.Raise();
    }
    RaiseChangeIf(model_.Value() != start);
    return true;
  }

 private:
  void RaiseChangeIf(bool moved) {
    if (moved) this->Change.Raise();
  }

  bool UserTakesBar() {
    if (!this->TakesUserInput()) return false;
    this->SetFocus();
    return true;
  }

  bool UserStep(int32_t steps, int16_t change) {
    if (!UserTakesBar()) return false;
    RaiseChangeIf(model_.MoveTo(model_.Stepped(steps, change)));
    return true;
  }

  Orientation orientation_;
  ScrollModel model_;
};

class HeadlessScrollBar : public HeadlessScrollBarOf<ScrollBar> {
 public:
  using HeadlessScrollBarOf::HeadlessScrollBarOf;
};

class HeadlessCaptionedScrollBar : public HeadlessScrollBarOf<CaptionedScrollBar> {
 public:
  HeadlessCaptionedScrollBar(std::shared_ptr<HeadlessDesktop> desktop, Container* parent, std::string name)
      : HeadlessScrollBarOf(std::move(desktop), parent, std::move(name), Orientation::Horizontal) {}

  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }

 private:
  std::string caption_;
};

}  // namespace vantrel::platform::headless
