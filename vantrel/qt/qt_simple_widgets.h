#pragma once
// Labels, check boxes, buttons, frames, picture boxes and lines on Qt widgets.

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "vantrel/platform/button.h"
#include "vantrel/platform/check_box.h"
#include "vantrel/platform/label.h"
#include "vantrel/platform/simple_widgets.h"
#include "vantrel/qt/qt_widget.h"

namespace vantrel::qt {

class PictureBoxWidget;

// A label that reports clicks (links and captions that act when clicked).
class ClickableLabel : public QLabel {
 public:
  explicit ClickableLabel(QWidget* parent) : QLabel(parent) {}
  std::function<void()> onClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

class QtLabel : public QtWidget<platform::Label> {
 public:
  QtLabel(QWidget* parent, std::string name);

  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override;
  platform::LabelAlignment Alignment() const override { return alignment_; }
  void SetAlignment(platform::LabelAlignment alignment) override;
  Color ForeColor() const override { return foreColor_; }
  void SetForeColor(Color color) override;

 private:
  std::string caption_;
  platform::LabelAlignment alignment_ = platform::LabelAlignment::Left;
  Color foreColor_ = syscolor::kWindowText;
};

class QtCheckBox : public QtWidget<platform::CheckBox> {
 public:
  QtCheckBox(QWidget* parent, std::string name);

  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  bool Checked() const override { return checked_; }
  void SetChecked(bool checked) override;

 private:
  bool checked_ = false;
};

class QtButton : public QtWidget<platform::Button> {
 public:
  QtButton(QWidget* parent, std::string name);

  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override;
  bool IsDefault() const override { return isDefault_; }
  void SetDefault(bool isDefault) override;
  bool IsCancel() const override { return isCancel_; }
  void SetCancel(bool isCancel) override { isCancel_ = isCancel; }
  platform::ButtonIcon Icon() const override { return icon_; }
  void SetIcon(platform::ButtonIcon icon) override;

  // Presses the button as Enter or Esc in its window does.
  void Press();

 private:
  std::string caption_;
  bool isDefault_ = false;
  bool isCancel_ = false;
  platform::ButtonIcon icon_ = platform::ButtonIcon::None;
};

class QtFrame : public QtWidget<platform::Frame> {
 public:
  QtFrame(QWidget* parent, std::string name);
};

class QtPictureBox : public QtWidget<platform::PictureBox> {
 public:
  QtPictureBox(QWidget* parent, std::string name);

  Color BackColor() const override { return backColor_; }
  void SetBackColor(Color color) override;
  // Only the raster surfaces of this backend can be shown; any other shows the back colour.
  void ShowSurface(std::shared_ptr<platform::Surface> surface) override;
  const std::shared_ptr<platform::Surface>& ShownSurface() const override { return surface_; }

  PictureBoxWidget* Picture() const;

 private:
  Color backColor_ = syscolor::kButtonFace;
  std::shared_ptr<platform::Surface> surface_;
};

// Draws one straight line from corner to corner of its box.
class LineWidget : public QWidget {
 public:
  explicit LineWidget(QWidget* parent);
  // Ends relative to the widget's own top-left corner, in pixels.
  void SetEnds(QPoint from, QPoint to);
  void SetColor(const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint from_;
  QPoint to_;
  QColor color_;
};

class QtLine : public QtWidget<platform::Line> {
 public:
  QtLine(QWidget* parent, std::string name);

  void Move(const platform::TwipsRect& geometry) override;
  void SetEndpoints(const platform::LineEnds& ends) override;
  platform::LineEnds Endpoints() const override { return ends_; }
  Color LineColor() const override { return color_; }
  void SetLineColor(Color color) override;

 protected:
  // The window is one pixel wider and higher than the ends' box, so that a
  // horizontal or vertical line has a pixel to be drawn on.
  QRect PixelGeometry() const override;
  void ApplyPixelGeometry(const QRect& pixels) override;

 private:
  void ShowEnds();

  platform::LineEnds ends_;
  Color color_ = syscolor::kWindowText;
};

}  // namespace vantrel::qt
