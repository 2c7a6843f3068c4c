#pragma once
// The text and selection of an editable text field, all that SelectAllText and
// similar helpers need, so they work on any toolkit's text box.

#include <string>

namespace vantrel::platform {

class TextSelection {
 public:
  virtual ~TextSelection() = default;

  virtual std::string Text() const = 0;
  virtual int SelStart() const = 0;
  virtual int SelLength() const = 0;
  virtual void SetSelStart(int start) = 0;
  virtual void SetSelLength(int length) = 0;
};

}  // namespace vantrel::platform
