/*
 * Keeps the tab captions in a vector and the selection as an index into it, with kNoSelection
 * meaning none. Adding the first tab selects it, and removing tabs shifts the index so it keeps
 * pointing at a tab while any remain. Only SetSelectedTab raises Click, and UserSelectTab goes
 * through it, so code and user selections raise Click alike, but only when the index moves.
 */
#include "vantrel/platform/headless/headless_tab_strip.h"

#include <algorithm>

namespace vantrel::platform::headless {

void HeadlessTabStrip::CheckPosition(int32_t position) const {
  if (position < 0 || position >= TabCount()) throw Error(errnum::kInvalidPropertyValue);
}

void HeadlessTabStrip::AddTab(const std::string& caption) {
  tabs_.push_back(caption);
  // Later tabs leave the selection where it is, and only the first tab added to an empty strip is
  // selected.
  if (selected_ == kNoSelection) selected_ = 0;
}

void HeadlessTabStrip::RemoveTab(int32_t position) {
  CheckPosition(position);
  tabs_.erase(tabs_.begin() + position);
  if (tabs_.empty()) {
    selected_ = kNoSelection;
  } else if (selected_ > position || selected_ >= TabCount()) {
    // Tabs after the removed one move up; a selection past the end stays on the last tab.
    selected_ = std::min(selected_ > position ? selected_ - 1 : selected_, TabCount() - 1);
  }
}

std::string HeadlessTabStrip::TabCaption(int32_t position) const {
  CheckPosition(position);
  return tabs_[static_cast<size_t>(position)];
}

void HeadlessTabStrip::SetSelectedTab(int32_t position) {
  CheckPosition(position);
  if (position == selected_) return;
  selected_ = position;
  Click.Raise();
}

bool HeadlessTabStrip::UserSelectTab(int32_t position) {
  // Checks the range itself, so a bad position returns false instead of throwing from
  // CheckPosition.
  if (!TakesUserInput() || position < 0 || position >= TabCount()) return false;
  SetSelectedTab(position);
  return true;
}

int32_t HeadlessTabStrip::FindTab(const std::string& caption) const {
  const auto found = std::find(tabs_.begin(), tabs_.end(), caption);
  // Exact, case-sensitive match, and the first of any duplicate captions wins.
  return found == tabs_.end() ? kNoSelection : static_cast<int32_t>(found - tabs_.begin());
}

}  // namespace vantrel::platform::headless
