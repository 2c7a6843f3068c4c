#pragma once
// The headless screen and its floating tip windows. The screen size and the
// tip's text measure are settable; tips are plain values a test reads back.

#include <memory>

#include "vantrel/platform/headless/headless_desktop.h"
#include "vantrel/platform/screen.h"

namespace vantrel::platform::headless {

class HeadlessTipWindow : public TipWindow {
 public:
  explicit HeadlessTipWindow(std::shared_ptr<HeadlessDesktop> desktop) : desktop_(std::move(desktop)) {}

  ScreenRect Bounds() const override { return bounds_; }
  void SetBounds(const ScreenRect& bounds) override { bounds_ = bounds; }
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }
  ScreenSize MeasureText(std::string_view text) const override { return desktop_->tipMeasure(text); }
  void ShowOnTop() override {
    visible_ = true;
    ++showings_;
  }
  void Hide() override { visible_ = false; }
  bool Visible() const override { return visible_; }

  // How often the tip was shown (and painted) so far.
  int Showings() const { return showings_; }

 private:
  std::shared_ptr<HeadlessDesktop> desktop_;
  ScreenRect bounds_;
  std::string text_;
  bool visible_ = false;
  int showings_ = 0;
};

class HeadlessScreen : public Screen {
 public:
  explicit HeadlessScreen(std::shared_ptr<HeadlessDesktop> desktop) : desktop_(std::move(desktop)) {}

  ScreenSize Size() const override { return desktop_->screenSize; }
  const Widget* Focused() const override;
  void SetBusyPointer(bool busy) override { desktop_->busyPointer = busy; }
  bool BusyPointer() const override { return desktop_->busyPointer; }
  std::unique_ptr<TipWindow> CreateTipWindow() override {
    return std::make_unique<HeadlessTipWindow>(desktop_);
  }

  void SetSize(ScreenSize size) { desktop_->screenSize = size; }
  // Replaces how tip windows measure text (FixedPitchMeasure by default).
  void SetTipMeasure(TextMeasure measure) { desktop_->tipMeasure = std::move(measure); }

 private:
  std::shared_ptr<HeadlessDesktop> desktop_;
};

}  // namespace vantrel::platform::headless
