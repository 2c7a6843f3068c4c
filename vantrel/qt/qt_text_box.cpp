/*
 * Implements a text box as a QLineEdit and a QPlainTextEdit stacked in one container, with only
 * one of them shown and given focus at a time. The text is kept in text_. Writes made by code set
 * writing_ so the editors' change handlers stay quiet, while user edits reach OnEditorTextChanged,
 * which copies the editor's text and raises Change. MaxLength is enforced on the line editor by a
 * validator and on the multi-line editor by cutting the latest insertion.
 */
#include "vantrel/qt/qt_text_box.h"

#include <QScrollBar>
#include <QStackedLayout>
#include <QTextBlock>
#include <algorithm>

namespace vantrel::qt {

namespace {
// Code points in the first `units` UTF-16 units of the text.
int CodePointsIn(const QString& text, int units) {
  int points = 0;
  for (int i = 0; i < units && i < text.size(); ++i) {
    // A low surrogate is the second unit of a pair, so each pair counts once. For example, "a"
    // followed by an emoji is 3 units but 2 code points.
    if (!text.at(i).isLowSurrogate()) ++points;
  }
  return points;
}

// The UTF-16 offset of a code point position, clamped to the text's end.
int UnitsOf(const QString& text, int points) {
  int units = 0;
  while (units < text.size() && points > 0) {
    // A high surrogate with a following unit takes two units for one point, while a lone one at
    // the end takes one. Asking for more points than the text has stops at its end.
    units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    --points;
  }
  return units;
}

int CodePointCount(const QString& text) { return CodePointsIn(text, static_cast<int>(text.size())); }
}  // namespace

// Refuses typing that would make a single-line box longer than MaxLength;
// text set by code is never checked, so it may be longer.
class QtTextBox::TypingLimit : public QValidator {
 public:
  TypingLimit(QtTextBox& box, QObject* parent) : QValidator(parent), box_(box) {}
  State validate(QString& input, int&) const override {
    const int limit = box_.maxLength_;
    const int length = CodePointCount(input);
    // The editor already holds the new text while it asks; the box still knows the old one.
    if (limit > 0 && length > limit && length > CodePointCount(ToQString(box_.text_))) return Invalid;
    return Acceptable;
  }

 private:
  QtTextBox& box_;
};

QtTextBox::QtTextBox(QWidget* parent, std::string name)
    : QtWidget(new QWidget(parent), std::move(name)),
      line_(new QLineEdit(Handle())),
      multi_(new QPlainTextEdit(Handle())) {
  auto* stack = new QStackedLayout(Handle());
  stack->setContentsMargins(0, 0, 0, 0);
  stack->addWidget(line_);
  stack->addWidget(multi_);
  line_->setValidator(new TypingLimit(*this, line_));
  multi_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  WatchInnerPart(line_);
  WatchInnerPart(multi_);
  QObject::connect(line_, &QLineEdit::textChanged, line_, [this] { OnEditorTextChanged(); });
  QObject::connect(multi_->document(), &QTextDocument::contentsChange, multi_,
                   [this](int position, int, int added) { lastTyping_ = {position, added}; });
  QObject::connect(multi_, &QPlainTextEdit::textChanged, multi_, [this] { OnEditorTextChanged(); });
  ShowEditor();
}

QString QtTextBox::EditorText() const { return multiLine_ ? multi_->toPlainText() : line_->text(); }

void QtTextBox::SetText(const std::string& text) {
  writing_ = true;
  const QString shown = ToQString(text);
  if (multiLine_) {
    multi_->setPlainText(shown);
  } else {
    line_->setText(shown);
  }
  writing_ = false;
  // The caret goes back to the start after code sets the text. Change is raised only if the text
  // differs from the value saved before the assignment.
  SelectInEditor(0, 0);
  const std::string before = text_;
  text_ = text;
  if (text_ != before) Change.Raise();
}

std::pair<int, int> QtTextBox::EditorSelection() const {
  if (multiLine_) {
    const QTextCursor cursor = multi_->textCursor();
    return {cursor.position(), cursor.anchor()};
  }
  if (!line_->hasSelectedText()) return {line_->cursorPosition(), line_->cursorPosition()};
  const int start = line_->selectionStart();
  const int end = start + static_cast<int>(line_->selectedText().size());
  // The caret sits at whichever end the selection was made toward.
  return line_->cursorPosition() == start ? std::pair{start, end} : std::pair{end, start};
}

void QtTextBox::SelectInEditor(int anchor, int position) {
  if (multiLine_) {
    QTextCursor cursor = multi_->textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    multi_->setTextCursor(cursor);
  } else if (anchor == position) {
    line_->setCursorPosition(position);
  } else {
    line_->setSelection(anchor, position - anchor);
  }
}

int QtTextBox::SelStart() const {
  const auto [position, anchor] = EditorSelection();
  return CodePointsIn(EditorText(), std::min(position, anchor));
}

int QtTextBox::SelLength() const {
  const auto [position, anchor] = EditorSelection();
  const QString text = EditorText();
  return CodePointsIn(text, std::max(position, anchor)) - CodePointsIn(text, std::min(position, anchor));
}

void QtTextBox::SetSelStart(int start) {
  if (start < 0) throw Error(errnum::kInvalidPropertyValue);
  // A new start puts the caret there with nothing selected.
  const int units = UnitsOf(EditorText(), start);
  SelectInEditor(units, units);
}

void QtTextBox::SetSelLength(int length) {
  if (length < 0) throw Error(errnum::kInvalidPropertyValue);
  const QString text = EditorText();
  const int start = SelStart();
  // The new length is measured from the current start, and UnitsOf clamps the end, so a length
  // past the text's end selects up to the end.
  SelectInEditor(UnitsOf(text, start), UnitsOf(text, start + length));
}

void QtTextBox::SetMaxLength(int32_t characters) {
  if (characters < 0) throw Error(errnum::kInvalidPropertyValue);
  maxLength_ = characters;
}

void QtTextBox::SetLocked(bool locked) {
  locked_ = locked;
  line_->setReadOnly(locked);
  multi_->setReadOnly(locked);
}

void QtTextBox::SetMultiLine(bool multiLine) {
  if (multiLine == multiLine_) return;
  writing_ = true;
  // The text moves over to the other editor; a single-line editor cannot hold line breaks.
  if (multiLine) {
    multi_->setPlainText(ToQString(text_));
  } else {
    line_->setText(ToQString(text_));
  }
  multiLine_ = multiLine;
  writing_ = false;
  ShowEditor();
}

void QtTextBox::SetVerticalScrollBar(bool shown) {
  verticalScrollBar_ = shown;
  multi_->setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void QtTextBox::ShowEditor() {
  auto* stack = static_cast<QStackedLayout*>(Handle()->layout());
  QWidget* editor = multiLine_ ? static_cast<QWidget*>(multi_) : static_cast<QWidget*>(line_);
  stack->setCurrentWidget(editor);
  Handle()->setFocusProxy(editor);
}

void QtTextBox::OnEditorTextChanged() {
  if (writing_) return;
  if (multiLine_) CutTypingToLimit(lastTyping_.first, lastTyping_.second);
  const std::string now = ToStdString(EditorText());
  if (now == text_) return;
  text_ = now;
  Change.Raise();
}

void QtTextBox::CutTypingToLimit(int position, int added) {
  if (maxLength_ <= 0 || added <= 0) return;
  const QString text = multi_->toPlainText();
  const int excess = CodePointCount(text) - maxLength_;
  if (excess <= 0) return;
  // Keep the start of what was typed, as much as fits.
  const QString typed = text.mid(position, added);
  // Keeps as much of the typed text as fits. For example, with a limit of 10 and a 12-point text
  // after pasting 5 points, the excess is 2 and the first 3 pasted points stay. If the excess
  // exceeds the insertion, all of it goes and the older text stays over the limit.
  const int keepPoints = std::max(0, CodePointCount(typed) - excess);
  const int keepUnits = UnitsOf(typed, keepPoints);
  // The removal fires the editor's change notifications again; writing_ keeps them from
  // re-entering OnEditorTextChanged, and the caller then reads the trimmed text.
  writing_ = true;
  QTextCursor cursor(multi_->document());
  cursor.setPosition(position + keepUnits);
  cursor.setPosition(position + added, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  writing_ = false;
}

}  // namespace vantrel::qt
