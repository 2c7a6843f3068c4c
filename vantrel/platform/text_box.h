#pragma once
// An editable text field, single- or multi-line.

#include <cstdint>
#include <string>

#include "vantrel/core/text_selection.h"
#include "vantrel/platform/widget.h"

namespace vantrel::platform {

class TextBox : public Widget, public TextSelection {
 public:
  // Setting the text from code is not limited by MaxLength (only typing is) and
  // puts the caret at the start with nothing selected. Change is raised when
  // the text differs from before.
  virtual void SetText(const std::string& text) = 0;

  // Characters the user may type; 0 for no limit. Negative raises 380.
  virtual int32_t MaxLength() const = 0;
  virtual void SetMaxLength(int32_t characters) = 0;
  // A locked box shows its text and lets the user select it, but not change it.
  virtual bool Locked() const = 0;
  virtual void SetLocked(bool locked) = 0;
  virtual bool MultiLine() const = 0;
  virtual void SetMultiLine(bool multiLine) = 0;
  virtual bool VerticalScrollBar() const = 0;
  virtual void SetVerticalScrollBar(bool shown) = 0;

  // Positions and lengths count characters (Unicode code points). A start
  // beyond the text puts the caret at its end; a length reaching past the end
  // selects to the end; negative values raise 380.
  //   Text(), SelStart(), SelLength(), SetSelStart(), SetSelLength(): TextSelection.

  // The text changed, by the user or by code.
  Event<> Change;
};

}  // namespace vantrel::platform
