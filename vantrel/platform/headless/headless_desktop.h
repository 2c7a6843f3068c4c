#pragma once
// What all headless windows of one platform share: the screen size, the one
// keyboard focus, the busy pointer and the font measure of floating tips.

#include <functional>
#include <string_view>

#include "vantrel/platform/placement.h"

namespace vantrel::platform::headless {

class HeadlessNode;

// A stand-in for the tip window's font: fixed-pitch cells about the size of
// an 8-point dialog font. Tests that care replace it.
inline constexpr int32_t kHeadlessCharWidth = 6;
inline constexpr int32_t kHeadlessLineHeight = 13;
inline constexpr ScreenSize kHeadlessScreenSize{1280, 1024};

using TextMeasure = std::function<ScreenSize(std::string_view)>;

// kHeadlessCharWidth per character of the longest line, kHeadlessLineHeight per line.
ScreenSize FixedPitchMeasure(std::string_view text);

class HeadlessDesktop {
 public:
  ScreenSize screenSize = kHeadlessScreenSize;
  bool busyPointer = false;
  TextMeasure tipMeasure = FixedPitchMeasure;

  HeadlessNode* Focused() const { return focused_; }
  // Moves the focus: LostFocus on the widget that had it, then GotFocus here.
  void MoveFocus(HeadlessNode* node);
  // Takes the focus away when the focused widget can no longer hold it
  // (it or a parent was hidden or disabled), raising its LostFocus.
  void CheckFocus();
  // A destroyed widget leaves without events.
  void Forget(const HeadlessNode* node);

 private:
  HeadlessNode* focused_ = nullptr;
};

}  // namespace vantrel::platform::headless
