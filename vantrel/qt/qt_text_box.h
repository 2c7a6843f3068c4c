#pragma once
// Text boxes on Qt editors: a QLineEdit while single-line, a QPlainTextEdit
// while multi-line, inside one widget that keeps the box's place. Positions
// count characters (Unicode code points), as the platform's boxes do; Qt
// counts UTF-16 units, so they are converted at the edge.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

#include "vantrel/platform/text_box.h"
#include "vantrel/qt/qt_widget.h"

namespace vantrel::qt {

class QtTextBox : public QtWidget<platform::TextBox> {
 public:
  QtTextBox(QWidget* parent, std::string name);

  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override;
  int SelStart() const override;
  int SelLength() const override;
  void SetSelStart(int start) override;
  void SetSelLength(int length) override;

  int32_t MaxLength() const override { return maxLength_; }
  void SetMaxLength(int32_t characters) override;
  bool Locked() const override { return locked_; }
  void SetLocked(bool locked) override;
  bool MultiLine() const override { return multiLine_; }
  void SetMultiLine(bool multiLine) override;
  bool VerticalScrollBar() const override { return verticalScrollBar_; }
  void SetVerticalScrollBar(bool shown) override;

  QLineEdit* LineEditor() const { return line_; }
  QPlainTextEdit* MultiLineEditor() const { return multi_; }

 private:
  class TypingLimit;

  QString EditorText() const;
  // The caret position and the selection's other end, in UTF-16 units.
  std::pair<int, int> EditorSelection() const;
  void SelectInEditor(int anchor, int position);
  void ShowEditor();
  void OnEditorTextChanged();
  // Cuts what the user just typed into the multi-line editor to MaxLength.
  void CutTypingToLimit(int position, int added);

  QLineEdit* line_;
  QPlainTextEdit* multi_;
  std::string text_;
  int32_t maxLength_ = 0;
  bool locked_ = false;
  bool multiLine_ = false;
  bool verticalScrollBar_ = false;
  // Where the multi-line editor's last change happened and how much it added (UTF-16 units).
  std::pair<int, int> lastTyping_{0, 0};
  // Set while code writes the editors, whose change notifications are then not the user's.
  bool writing_ = false;
};

}  // namespace vantrel::qt
