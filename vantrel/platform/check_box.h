#pragma once
// A two-state check box with its caption.

#include <string>

#include "vantrel/platform/widget.h"

namespace vantrel::platform {

class CheckBox : public Widget {
 public:
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual bool Checked() const = 0;
  // Click is raised when the value changes, from code as from the user.
  virtual void SetChecked(bool checked) = 0;

  Event<> Click;
};

}  // namespace vantrel::platform
