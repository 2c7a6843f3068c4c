/*
 * Declares the simple headless widget classes, each built on HeadlessWidget<its interface>. Each
 * keeps its properties in private fields that the getters return as stored. Frame adds no state,
 * and its own constructor opens it to children. Label, CheckBox and Button add a UserClick gated
 * on TakesUserInput. PictureBox only holds the surface it was last told to show. Line overrides
 * Move so its endpoints and its geometry stay in step.
 */
#pragma once
// Headless labels, check boxes, buttons, frames, picture boxes and lines:
// plain values plus the user actions a test plays (clicks).

#include "vantrel/platform/button.h"
#include "vantrel/platform/check_box.h"
#include "vantrel/platform/headless/headless_widget.h"
#include "vantrel/platform/label.h"
#include "vantrel/platform/simple_widgets.h"

namespace vantrel::platform::headless {

class HeadlessLabel : public HeadlessWidget<Label> {
 public:
  using HeadlessWidget::HeadlessWidget;

  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  LabelAlignment Alignment() const override { return alignment_; }
  void SetAlignment(LabelAlignment alignment) override { alignment_ = alignment; }
  Color ForeColor() const override { return foreColor_; }
  void SetForeColor(Color color) override { foreColor_ = color; }

  // False (and nothing raised) when the user cannot reach the label.
  bool UserClick();

 private:
  std::string caption_;
  LabelAlignment alignment_ = LabelAlignment::Left;
  // A new label draws in the system window-text color until SetForeColor changes it.
  Color foreColor_ = syscolor::kWindowText;
};

class HeadlessCheckBox : public HeadlessWidget<CheckBox> {
 public:
  using HeadlessWidget::HeadlessWidget;

  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  bool Checked() const override { return checked_; }
  // Raises Click when the value actually changes, including when UserClick calls it, so handlers
  // see both code and user changes.
  void SetChecked(bool checked) override;

  // Toggles the box; false (and nothing changed) when the user cannot reach it.
  bool UserClick();

 private:
  std::string caption_;
  // A new box starts unchecked, so the first UserClick checks it and raises Click.
  bool checked_ = false;
};

class HeadlessButton : public HeadlessWidget<Button> {
 public:
  using HeadlessWidget::HeadlessWidget;

  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  bool IsDefault() const override { return isDefault_; }
  void SetDefault(bool isDefault) override { isDefault_ = isDefault; }
  bool IsCancel() const override { return isCancel_; }
  void SetCancel(bool isCancel) override { isCancel_ = isCancel; }
  ButtonIcon Icon() const override { return icon_; }
  void SetIcon(ButtonIcon icon) override { icon_ = icon; }

  // False (and nothing raised) when the user cannot reach the button.
  bool UserClick();

 private:
  std::string caption_;
  bool isDefault_ = false;
  bool isCancel_ = false;
  // A new button is neither default nor cancel and shows no icon.
  ButtonIcon icon_ = ButtonIcon::None;
};

class HeadlessFrame : public HeadlessWidget<Frame> {
 public:
  // Declares its own constructor instead of inheriting the base one, so it can accept children as
  // it is built.
  HeadlessFrame(std::shared_ptr<HeadlessDesktop> desktop, Container* parent, std::string name);
};

class HeadlessPictureBox : public HeadlessWidget<PictureBox> {
 public:
  using HeadlessWidget::HeadlessWidget;

  Color BackColor() const override { return backColor_; }
  void SetBackColor(Color color) override { backColor_ = color; }
  // The picture box shares ownership of the surface. ShownSurface returns that pointer, which
  // stays null until something is shown.
  void ShowSurface(std::shared_ptr<Surface> surface) override { surface_ = std::move(surface); }
  const std::shared_ptr<Surface>& ShownSurface() const override { return surface_; }

 private:
  // A new picture box uses the system button-face color as its back color.
  Color backColor_ = syscolor::kButtonFace;
  std::shared_ptr<Surface> surface_;
};

class HeadlessLine : public HeadlessWidget<Line> {
 public:
  using HeadlessWidget::HeadlessWidget;

  // Moving a line resets its ends to the box's top-left and bottom-right corners, so after Move
  // the line always runs down and to the right.
  void Move(const TwipsRect& geometry) override;
  void SetEndpoints(const LineEnds& ends) override;
  LineEnds Endpoints() const override { return ends_; }
  Color LineColor() const override { return color_; }
  void SetLineColor(Color color) override { color_ = color; }

 private:
  // Holds the ends in the order they were last set, which can differ from the geometry's corner
  // order.
  LineEnds ends_;
  Color color_ = syscolor::kWindowText;
};

}  // namespace vantrel::platform::headless
