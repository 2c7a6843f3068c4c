/*
 * Measures tip text in fixed-pitch cells and keeps the one keyboard focus shared by the desktop's
 * windows, raising LostFocus on the old widget before GotFocus on the new one.
 */
#include "vantrel/platform/headless/headless_desktop.h"

#include <algorithm>

#include "vantrel/core/text_encoding.h"
#include "vantrel/platform/headless/headless_widget.h"

namespace vantrel::platform::headless {

// Lines split at CR, LF or CR LF, and each UTF-8 sequence is one cell, so "ab\r\ncde" is 3 cells
// by 2 lines, 18 by 26; empty text is 0 by 13.
ScreenSize FixedPitchMeasure(std::string_view text) {
  int32_t lines = 1;
  int32_t longest = 0;
  int32_t current = 0;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      // CR LF is one break.
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      ++lines;
      current = 0;
      continue;
    }
    longest = std::max(longest, ++current);
    i += DecodeUtf8At(text, i).length;
  }
  return {longest * kHeadlessCharWidth, lines * kHeadlessLineHeight};
}

void HeadlessDesktop::MoveFocus(HeadlessNode* node) {
  if (focused_ == node) return;
  HeadlessNode* previous = focused_;
  focused_ = node;
  if (previous) previous->AsWidget().LostFocus.Raise();
  // A LostFocus handler may have moved the focus on already.
  if (focused_ == node && node) node->AsWidget().GotFocus.Raise();
}

// The focus is cleared before LostFocus is raised, so the handler sees no focused widget, and no
// GotFocus follows.
void HeadlessDesktop::CheckFocus() {
  if (focused_ && !focused_->TakesUserInput()) {
    HeadlessNode* previous = focused_;
    focused_ = nullptr;
    previous->AsWidget().LostFocus.Raise();
  }
}

// Only the pointer is cleared, so no LostFocus reaches a widget that is going away.
void HeadlessDesktop::Forget(const HeadlessNode* node) {
  if (focused_ == node) focused_ = nullptr;
}

}  // namespace vantrel::platform::headless
