#pragma once
// The screen: its size, where the keyboard focus is, the busy pointer, and the
// floating tip, a small borderless window placed anywhere on the screen above
// all others (it shows where a dragged thumb or item would land).

#include <memory>
#include <string>
#include <string_view>

#include "vantrel/platform/placement.h"
#include "vantrel/platform/widget.h"

namespace vantrel::platform {

class TipWindow {
 public:
  virtual ~TipWindow() = default;

  // Screen pixels.
  virtual ScreenRect Bounds() const = 0;
  virtual void SetBounds(const ScreenRect& bounds) = 0;

  // The text drawn with its top-left corner 2 pixels inside the window, in the
  // window text colour on the window background colour.
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  // Width of the widest line and height of all lines of a text in the tip's own font.
  virtual ScreenSize MeasureText(std::string_view text) const = 0;

  // Shows the window on top of all others and paints it at once.
  virtual void ShowOnTop() = 0;
  virtual void Hide() = 0;
  virtual bool Visible() const = 0;
};

class Screen {
 public:
  virtual ~Screen() = default;

  virtual ScreenSize Size() const = 0;
  // The widget with the keyboard focus, or nullptr.
  virtual const Widget* Focused() const = 0;
  // The hourglass pointer over every window of the application, while busy.
  virtual void SetBusyPointer(bool busy) = 0;
  virtual bool BusyPointer() const = 0;

  virtual std::unique_ptr<TipWindow> CreateTipWindow() = 0;
};

}  // namespace vantrel::platform
