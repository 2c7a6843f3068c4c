#pragma once
// A push button. The default button is pressed by Enter in its window and the
// cancel button by Esc.

#include <string>

#include "vantrel/platform/widget.h"

namespace vantrel::platform {

// Small picture buttons show an arrow instead of a caption.
enum class ButtonIcon { None, UpArrow, DownArrow };

class Button : public Widget {
 public:
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual bool IsDefault() const = 0;
  virtual void SetDefault(bool isDefault) = 0;
  virtual bool IsCancel() const = 0;
  virtual void SetCancel(bool isCancel) = 0;
  virtual ButtonIcon Icon() const = 0;
  virtual void SetIcon(ButtonIcon icon) = 0;

  Event<> Click;
};

}  // namespace vantrel::platform
