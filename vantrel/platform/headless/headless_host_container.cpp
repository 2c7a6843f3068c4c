/*
 * Supplies the pinned test ambient font and raises Resized on moves that change the host site's
 * size.
 */
#include "vantrel/platform/headless/headless_host_container.h"

namespace vantrel::platform::headless {

FontDescription HeadlessAmbientFont() {
  FontDescription font;
  font.face = "DejaVu Sans";
  font.size = kHeadlessAmbientFontSize;
  return font;
}

HeadlessHostContainer::HeadlessHostContainer(std::shared_ptr<HeadlessDesktop> desktop, Container* parent,
                                             std::string name)
    : HeadlessWidget(std::move(desktop), parent, std::move(name)) {
  AcceptChildren();
}

void HeadlessHostContainer::Move(const TwipsRect& geometry) {
  const TwipsRect before = Geometry();
  HeadlessWidget::Move(geometry);
  // The comparison is with the geometry before the move, so moving left from 0 to 120 at the same
  // size raises nothing.
  if (before.width != geometry.width || before.height != geometry.height) Resized.Raise();
}

}  // namespace vantrel::platform::headless
