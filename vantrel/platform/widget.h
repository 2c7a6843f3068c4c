#pragma once
// What every window element of the library has in common: a name, a place in
// its parent (in twips), visibility, enabled state, keyboard focus, a hover tool
// tip and a pointer shape. Each toolkit maps these onto its own widgets; the
// headless backend keeps them as plain values that tests inspect and drive.

#include <cstdint>
#include <string>

#include "vantrel/core/event.h"
#include "vantrel/platform/placement.h"

namespace vantrel::platform {

enum class MousePointer { Default, Hand, Busy };

class Widget {
 public:
  virtual ~Widget() = default;

  // The name given at creation (for example "txtStartTime"); front ends and
  // tests find widgets by it.
  virtual const std::string& Name() const = 0;

  virtual TwipsRect Geometry() const = 0;
  // A negative width or height raises 380 (Invalid property value) and moves nothing.
  virtual void Move(const TwipsRect& geometry) = 0;

  // The widget's own flags; a visible child of a hidden parent is not on screen.
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;

  // Moves the keyboard focus here; ignored while the widget cannot take it
  // (hidden or disabled), as a toolkit does.
  virtual void SetFocus() = 0;
  virtual bool HasFocus() const = 0;

  // The text the platform shows after its usual hover delay; empty for none.
  virtual std::string ToolTipText() const = 0;
  virtual void SetToolTipText(const std::string& text) = 0;

  virtual MousePointer Pointer() const = 0;
  virtual void SetPointer(MousePointer pointer) = 0;

  // The top-left corner on the screen, in pixels.
  virtual ScreenPoint ScreenOrigin() const = 0;

  Event<> GotFocus;
  Event<> LostFocus;
  // Key code and shift state (1 Shift, 2 Ctrl, 4 Alt) while the widget has the
  // focus; a handler that sets the key code to 0 swallows the key.
  Event<int16_t&, int16_t> KeyDown;
};

// A widget that holds others: a dialog window, a page frame, a control's site.
class Container : public Widget {};

}  // namespace vantrel::platform
