#pragma once
// The screen of the Qt front end and its floating tips: a tip is a frameless
// top-level window that stays above the others and never takes the focus.

#include <QWidget>
#include <memory>

#include "vantrel/platform/screen.h"

namespace vantrel::qt {

// The tip's window: framed, its text 2 pixels inside, window text on window background.
class TipWidget : public QWidget {
 public:
  TipWidget();
  void SetText(const QString& text);
  QString Text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};

// Owns its window: a copy would free it twice, so there is none.
class QtTipWindow : public platform::TipWindow {
 public:
  QtTipWindow();
  ~QtTipWindow() override;
  QtTipWindow(const QtTipWindow&) = delete;
  QtTipWindow& operator=(const QtTipWindow&) = delete;

  platform::ScreenRect Bounds() const override;
  void SetBounds(const platform::ScreenRect& bounds) override;
  std::string Text() const override;
  void SetText(const std::string& text) override;
  platform::ScreenSize MeasureText(std::string_view text) const override;
  void ShowOnTop() override;
  void Hide() override;
  bool Visible() const override;

  TipWidget* Window() const { return window_.get(); }

 private:
  std::unique_ptr<TipWidget> window_;
};

class QtScreen : public platform::Screen {
 public:
  platform::ScreenSize Size() const override;
  const platform::Widget* Focused() const override;
  void SetBusyPointer(bool busy) override;
  bool BusyPointer() const override { return busy_; }
  std::unique_ptr<platform::TipWindow> CreateTipWindow() override;

 private:
  bool busy_ = false;
};

}  // namespace vantrel::qt
