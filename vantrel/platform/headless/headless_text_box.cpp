/*
 * Keeps the text as UTF-8 bytes, while SelStart, SelLength and MaxLength count code points;
 * positions become byte offsets only when the text is spliced. Every change goes through
 * ChangeText, which raises Change only when the content differs. SetText also collapses the
 * selection to the start. UserType replaces the selection, clips what is inserted to MaxLength and
 * leaves the caret after it.
 */
#include "vantrel/platform/headless/headless_text_box.h"

#include <algorithm>

#include "vantrel/core/text_encoding.h"

namespace vantrel::platform::headless {

namespace {
int CodePointCount(std::string_view text) { return static_cast<int>(Utf8CharacterCount(text)); }

// The byte offset of the code point at the given position (the end for positions past it).
size_t ByteOffset(std::string_view text, int position) {
  // Negative positions count as 0.
  return Utf8CharacterOffset(text, static_cast<size_t>(std::max(position, 0)));
}

// The first characters of a text, at most limit of them.
std::string FirstCodePoints(const std::string& text, int limit) { return text.substr(0, ByteOffset(text, limit)); }
}  // namespace

int HeadlessTextBox::Length() const { return CodePointCount(text_); }

void HeadlessTextBox::ChangeText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Change.Raise();
}

void HeadlessTextBox::SetText(const std::string& text) {
  selStart_ = 0;
  selLength_ = 0;
  ChangeText(text);
}

void HeadlessTextBox::SetSelStart(int start) {
  if (start < 0) throw Error(errnum::kInvalidPropertyValue);
  // Clamping to the length and collapsing the selection mean SelStart must be set before
  // SelLength.
  selStart_ = std::min(start, Length());
  selLength_ = 0;
}

void HeadlessTextBox::SetSelLength(int length) {
  if (length < 0) throw Error(errnum::kInvalidPropertyValue);
  // Clipped to what lies after the start: with 5 characters and start 3, a length of 10 becomes 2.
  selLength_ = std::min(length, Length() - selStart_);
}

void HeadlessTextBox::SetMaxLength(int32_t characters) {
  if (characters < 0) throw Error(errnum::kInvalidPropertyValue);
  maxLength_ = characters;
}

bool HeadlessTextBox::UserType(const std::string& typed) {
  if (locked_ || !TakesUserInput()) return false;
  std::string insert = typed;
  // A single-line box drops both CR and LF bytes from the typed text, and a multi-line box keeps
  // them.
  if (!multiLine_) std::erase_if(insert, [](char c) { return c == '\r' || c == '\n'; });

  const size_t from = ByteOffset(text_, selStart_);
  const size_t to = ByteOffset(text_, selStart_ + selLength_);
  if (maxLength_ > 0) {
    const int kept = Length() - selLength_;
    // MaxLength 0 means no limit. With MaxLength 10 and 8 characters of which 2 are selected, kept
    // is 6, so at most 4 typed characters go in.
    insert = FirstCodePoints(insert, std::max(0, maxLength_ - kept));
  }
  std::string text = text_.substr(0, from) + insert + text_.substr(to);
  selStart_ += CodePointCount(insert);
  selLength_ = 0;
  // Compared before the move into ChangeText. The caret still moves after the insertion even when
  // the text ends up the same.
  const bool changed = text != text_;
  ChangeText(std::move(text));
  return changed;
}

bool HeadlessTextBox::UserReplaceAll(const std::string& typed) {
  if (locked_ || !TakesUserInput()) return false;
  selStart_ = 0;
  // Selecting all makes UserType replace the whole text, still under the MaxLength and single-line
  // rules.
  selLength_ = Length();
  return UserType(typed);
}

}  // namespace vantrel::platform::headless
