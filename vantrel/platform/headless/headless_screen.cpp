/*
 * The focus comes from the shared desktop, so windows that share it report the same focused
 * widget.
 */
#include "vantrel/platform/headless/headless_screen.h"

#include "vantrel/platform/headless/headless_widget.h"

namespace vantrel::platform::headless {

const Widget* HeadlessScreen::Focused() const {
  const HeadlessNode* node = desktop_->Focused();
  // No focus gives null.
  return node ? &node->AsWidget() : nullptr;
}

}  // namespace vantrel::platform::headless
