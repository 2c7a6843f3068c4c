/*
 * Implements the click paths and the setters that have side effects for the simple headless
 * widgets. Each UserClick first asks TakesUserInput, so a click on a hidden or disabled widget, or
 * on one inside a hidden or disabled container, does nothing and returns false.
 */
#include "vantrel/platform/headless/headless_simple_widgets.h"

#include <algorithm>
#include <cstdlib>

namespace vantrel::platform::headless {

bool HeadlessLabel::UserClick() {
  if (!TakesUserInput()) return false;
  Click.Raise();
  return true;
}

void HeadlessCheckBox::SetChecked(bool checked) {
  // Setting the value it already has raises nothing, so Click follows real changes whether code or
  // the user made them.
  if (checked_ == checked) return;
  checked_ = checked;
  Click.Raise();
}

bool HeadlessCheckBox::UserClick() {
  if (!TakesUserInput()) return false;
  SetChecked(!checked_);
  return true;
}

bool HeadlessButton::UserClick() {
  if (!TakesUserInput()) return false;
  Click.Raise();
  return true;
}

HeadlessFrame::HeadlessFrame(std::shared_ptr<HeadlessDesktop> desktop, Container* parent, std::string name)
    : HeadlessWidget(std::move(desktop), parent, std::move(name)) {
  // Opens the child list while the frame is being built, so widgets later created with this frame
  // as parent register under it.
  AcceptChildren();
}

void HeadlessLine::Move(const TwipsRect& geometry) {
  HeadlessWidget::Move(geometry);
  ends_ = {geometry.left, geometry.top, geometry.Right(), geometry.Bottom()};
}

void HeadlessLine::SetEndpoints(const LineEnds& ends) {
  // Calls the base Move so the override below does not reset ends_ to the box corners. Ends
  // (100,50)-(20,80) give left 20, top 50, width 80, height 30, while ends_ keeps the order as
  // given.
  HeadlessWidget::Move({std::min(ends.x1, ends.x2), std::min(ends.y1, ends.y2), std::abs(ends.x2 - ends.x1),
                        std::abs(ends.y2 - ends.y1)});
  ends_ = ends;
}

}  // namespace vantrel::platform::headless
