#pragma once
// The common part of every Qt-backed platform widget: the platform's widget
// state (name, place in twips, visibility, enabled state, focus, hover tool
// tip, pointer shape) mapped onto one QWidget, and the QWidget's focus and key
// events raised as the platform widget's events. Each concrete widget is
// QtWidget<its interface> plus its own part.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

#include "vantrel/core/error.h"
#include "vantrel/platform/widget.h"
#include "vantrel/qt/qt_text.h"
#include "vantrel/qt/twips.h"

namespace vantrel::qt {

// Every widget of the Qt backend hands out its QWidget, so that children can be
// created inside containers and a front end or test can reach the real window.
class QtBacked {
 public:
  virtual ~QtBacked() = default;
  virtual QWidget* Handle() const = 0;
  // Where children are placed.
  virtual QWidget* ClientArea() const { return Handle(); }
};

// The QWidget the children of a platform container go into; nullptr for none.
QWidget* ClientAreaOf(platform::Container* parent);
// The QWidget behind a platform widget of the Qt backend, or nullptr.
QWidget* HandleOf(const platform::Widget& widget);
// The platform widget a QWidget of the Qt backend stands for, or nullptr.
platform::Widget* PlatformWidgetOf(const QObject* object);
// Marks the QWidget as the window of the platform widget (nullptr: no more).
void SetPlatformWidgetOf(QWidget* handle, platform::Widget* widget);

// Raises a platform widget's GotFocus, LostFocus and KeyDown from its
// QWidget's events. A KeyDown handler that sets the key code to 0 swallows the key.
class WidgetEventRelay : public QObject {
 public:
  WidgetEventRelay(platform::Widget& widget, QWidget* handle);
  // Also takes the focus events of an inner part that holds the focus on the
  // widget's behalf (the editor inside a composite widget).
  void WatchInnerPart(QWidget* part);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  platform::Widget& widget_;
  QPointer<QWidget> handle_;
};

template <class Interface>
class QtWidget : public Interface, public QtBacked {
 public:
  // Takes ownership of the QWidget unless told otherwise (a host's own window
  // serving as a control site stays the host's).
  QtWidget(QWidget* handle, std::string name, bool ownsHandle = true)
      : handle_(handle), name_(std::move(name)), ownsHandle_(ownsHandle) {
    handle->setObjectName(ToQString(name_));
    SetPlatformWidgetOf(handle, this);
    geometry_ = ToTwipsRect(handle->geometry());
    relay_ = std::make_unique<WidgetEventRelay>(*this, handle);
  }
  ~QtWidget() override {
    relay_.reset();
    if (!handle_) return;
    SetPlatformWidgetOf(handle_, nullptr);
    if (ownsHandle_) delete handle_.data();
  }
  QtWidget(const QtWidget&) = delete;
  QtWidget& operator=(const QtWidget&) = delete;

  QWidget* Handle() const override { return handle_.data(); }

  const std::string& Name() const override { return name_; }

  // The place last given in twips while the window is still there; the
  // window's own place when the toolkit or the user moved it since.
  platform::TwipsRect Geometry() const override {
    if (!handle_) return geometry_;
    const QRect actual = PixelGeometry();
    return actual == ToPixelRect(geometry_) ? geometry_ : ToTwipsRect(actual);
  }
  void Move(const platform::TwipsRect& geometry) override {
    if (geometry.width < 0 || geometry.height < 0) throw Error(errnum::kInvalidPropertyValue);
    geometry_ = geometry;
    if (handle_) ApplyPixelGeometry(ToPixelRect(geometry));
  }

  bool Visible() const override { return handle_ && !handle_->isHidden(); }
  void SetVisible(bool visible) override {
    if (handle_) handle_->setVisible(visible);
  }
  bool Enabled() const override { return handle_ && !handle_->testAttribute(Qt::WA_ForceDisabled); }
  void SetEnabled(bool enabled) override {
    if (handle_) handle_->setEnabled(enabled);
  }

  // Ignored while the widget cannot take the focus, as the toolkit does.
  void SetFocus() override {
    if (!handle_ || handle_->isHidden() || !handle_->isEnabled()) return;
    if (!handle_->isVisibleTo(handle_->window())) return;
    handle_->setFocus(Qt::OtherFocusReason);
  }
  // The window's focus widget, also while the window itself is not the active one.
  bool HasFocus() const override {
    return handle_ && (handle_->hasFocus() || handle_->window()->focusWidget() == handle_);
  }

  std::string ToolTipText() const override { return toolTip_; }
  void SetToolTipText(const std::string& text) override {
    toolTip_ = text;
    if (handle_) handle_->setToolTip(ToQString(text));
  }

  platform::MousePointer Pointer() const override { return pointer_; }
  void SetPointer(platform::MousePointer pointer) override {
    pointer_ = pointer;
    if (!handle_) return;
    switch (pointer) {
      case platform::MousePointer::Default: handle_->unsetCursor(); break;
      case platform::MousePointer::Hand: handle_->setCursor(Qt::PointingHandCursor); break;
      case platform::MousePointer::Busy: handle_->setCursor(Qt::WaitCursor); break;
    }
  }

  platform::ScreenPoint ScreenOrigin() const override {
    if (!handle_) return {};
    const QPoint origin = handle_->mapToGlobal(QPoint(0, 0));
    return {origin.x(), origin.y()};
  }

 protected:
  void WatchInnerPart(QWidget* part) { relay_->WatchInnerPart(part); }

  // Child widgets are placed by their geometry; top-level windows override
  // these to place their outer corner and size their client area.
  virtual QRect PixelGeometry() const { return handle_->geometry(); }
  virtual void ApplyPixelGeometry(const QRect& pixels) { handle_->setGeometry(pixels); }

 private:
  QPointer<QWidget> handle_;
  std::string name_;
  bool ownsHandle_;
  platform::TwipsRect geometry_;
  std::string toolTip_;
  platform::MousePointer pointer_ = platform::MousePointer::Default;
  std::unique_ptr<WidgetEventRelay> relay_;
};

}  // namespace vantrel::qt
