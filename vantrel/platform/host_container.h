#pragma once
// The site a host gives an embedded control: the control's own area (it places
// its children in it, and its size is the control's size), whether the host is
// running the application or designing a form, the host's ambient font, and
// the notification that a property changed so that the host saves it again.
// The host hands the control's stored properties in as a PropertyStore.

#include <string>

#include "vantrel/platform/font_description.h"
#include "vantrel/platform/widget.h"

namespace vantrel::platform {

class HostContainer : public Container {
 public:
  // True in run mode (inside a running application), false in design mode.
  virtual bool UserMode() const = 0;
  virtual FontDescription AmbientFont() const = 0;
  // The control tells its host that the named property changed.
  virtual void PropertyChanged(const std::string& propertyName) = 0;

  // The control's size changed, by the host or by the control's own Move.
  Event<> Resized;
};

}  // namespace vantrel::platform
