#pragma once
// A headless text box: the text, caret and selection as plain values, and the
// typing of a user, which obeys Locked, MaxLength and the single-line rule.

#include "vantrel/platform/headless/headless_widget.h"
#include "vantrel/platform/text_box.h"

namespace vantrel::platform::headless {

class HeadlessTextBox : public HeadlessWidget<TextBox> {
 public:
  using HeadlessWidget::HeadlessWidget;

  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override;
  int SelStart() const override { return selStart_; }
  int SelLength() const override { return selLength_; }
  void SetSelStart(int start) override;
  void SetSelLength(int length) override;

  int32_t MaxLength() const override { return maxLength_; }
  void SetMaxLength(int32_t characters) override;
  bool Locked() const override { return locked_; }
  void SetLocked(bool locked) override { locked_ = locked; }
  bool MultiLine() const override { return multiLine_; }
  void SetMultiLine(bool multiLine) override { multiLine_ = multiLine; }
  bool VerticalScrollBar() const override { return verticalScrollBar_; }
  void SetVerticalScrollBar(bool shown) override { verticalScrollBar_ = shown; }

  // The user types text over the selection: nothing when the box is locked or
  // out of reach; line breaks are dropped from a single-line box; the text is
  // cut so that the box holds at most MaxLength characters. The caret ends
  // after what was typed. Returns whether the text changed.
  bool UserType(const std::string& typed);
  // The user selects everything and types a new text (a common test step).
  bool UserReplaceAll(const std::string& typed);

 private:
  int Length() const;
  void ChangeText(std::string text);

  std::string text_;
  int selStart_ = 0;
  int selLength_ = 0;
  int32_t maxLength_ = 0;
  bool locked_ = false;
  bool multiLine_ = false;
  bool verticalScrollBar_ = false;
};

}  // namespace vantrel::platform::headless
