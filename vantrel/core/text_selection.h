#pragma once
// The part of a text box that selecting its whole text needs: the model selects
// through it without knowing the platform's widgets. Positions and lengths
// count characters (Unicode code points) of Text(), not bytes.

#include <string>

namespace vantrel {

class TextSelection {
 public:
  virtual ~TextSelection() = default;

  virtual std::string Text() const = 0;
  virtual int SelStart() const = 0;
  virtual int SelLength() const = 0;
  virtual void SetSelStart(int start) = 0;
  virtual void SetSelLength(int length) = 0;
};

}  // namespace vantrel
