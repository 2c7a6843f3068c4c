#pragma once
// Scroll bars on QScrollBar. The 16-bit rules (limits, a bar that runs
// backwards when its minimum is the larger limit, errors for values it cannot
// take) live in the shared scroll model; the QScrollBar shows the model and
// reports the user's clicks, arrow keys and thumb drags back into it:
// - Change when the position changed (an arrow, the track, a key, the end of a
//   thumb drag at a new place, or code);
// - Scroll at each step of a thumb drag, with Value() following the thumb;
// - GotFocus when a click gives the bar the keyboard focus.

#include <QScrollBar>
#include <string>

#include "vantrel/platform/headless/scroll_model.h"
#include "vantrel/platform/scroll_bar.h"
#include "vantrel/qt/qt_widget.h"

namespace vantrel::qt {

// The week bar: a horizontal scroll bar with its caption drawn over the track.
class CaptionedScrollBarWidget : public QScrollBar {
 public:
  explicit CaptionedScrollBarWidget(QWidget* parent);
  void SetCaption(const QString& caption);
  QString Caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

// The part both kinds of bar share; Interface is ScrollBar or CaptionedScrollBar.
template <class Interface>
class QtScrollBarOf : public QtWidget<Interface> {
 public:
  QtScrollBarOf(QScrollBar* bar, std::string name, platform::Orientation orientation);

  platform::Orientation GetOrientation() const override { return orientation_; }
  int16_t Min() const override { return model_.Min(); }
  int16_t Max() const override { return model_.Max(); }
  int16_t Value() const override { return model_.Value(); }
  int16_t SmallChange() const override { return model_.SmallChange(); }
  int16_t LargeChange() const override { return model_.LargeChange(); }

  void SetMin(int32_t minimum) override { AfterWrite(model_.SetMin(minimum)); }
  void SetMax(int32_t maximum) override { AfterWrite(model_.SetMax(maximum)); }
  void SetValue(int32_t value) override { AfterWrite(model_.SetValue(value)); }
  void SetSmallChange(int32_t change) override;
  void SetLargeChange(int32_t change) override;

  QScrollBar* Bar() const { return static_cast<QScrollBar*>(this->Handle()); }

 private:
  // The QScrollBar runs from 0 to the distance between the limits; the model's
  // position is that far from Min, in the direction of Max.
  int ToBar(int16_t value) const;
  int16_t FromBar(int position) const;
  void ShowModel();
  void AfterWrite(bool moved);

  void OnBarValueChanged(int position);
  void OnThumbMoved(int position);
  void OnThumbReleased();

  platform::Orientation orientation_;
  platform::headless::ScrollModel model_;
  // True while the model is being copied into the QScrollBar, whose
  // notifications are then the model's own doing, not the user's.
  bool showing_ = false;
};

class QtScrollBar : public QtScrollBarOf<platform::ScrollBar> {
 public:
  QtScrollBar(QWidget* parent, std::string name, platform::Orientation orientation);
};

class QtCaptionedScrollBar : public QtScrollBarOf<platform::CaptionedScrollBar> {
 public:
  QtCaptionedScrollBar(QWidget* parent, std::string name);

  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override;

 private:
  std::string caption_;
};

}  // namespace vantrel::qt
