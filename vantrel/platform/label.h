#pragma once
// A static text: field captions, read-only values, links.

#include <string>

#include "vantrel/core/color.h"
#include "vantrel/platform/widget.h"

namespace vantrel::platform {

enum class LabelAlignment { Left, Right, Center };

class Label : public Widget {
 public:
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual LabelAlignment Alignment() const = 0;
  virtual void SetAlignment(LabelAlignment alignment) = 0;
  // Initially the system window-text colour.
  virtual Color ForeColor() const = 0;
  virtual void SetForeColor(Color color) = 0;

  Event<> Click;
};

}  // namespace vantrel::platform
