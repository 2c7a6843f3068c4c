#include "vantrel/model/globals.h"

#include <cmath>
#include <exception>
#include <limits>
#include <new>

#include "vantrel/core/arithmetic.h"
#include "vantrel/core/error.h"
#include "vantrel/core/number_text.h"
#include "vantrel/model/random_source.h"
#include "vantrel/platform/message_box.h"
#include "vantrel/platform/services.h"
#include "vantrel/platform/text_selection.h"

namespace vantrel {

namespace {
constexpr const char* kLineBreak = "\r\n";
constexpr const char* kErrorCaption = "Error!";

constexpr int kRandomKeyLength = 20;
constexpr int kFirstKeyLetter = 'A';
// 65 + r * 25 rounded: A and Z get half the share of the other letters.
constexpr double kKeyLetterSpan = 25;

constexpr double kDateTolerance = 1e-11;

constexpr int32_t kOutOfMemory = 7;
constexpr int32_t kInternalError = 51;

// UTF-8 lead bytes: the high bits (mask) that mark a sequence of each length.
struct LeadPattern {
  unsigned char mask;
  unsigned char bits;
  size_t length;
};
constexpr LeadPattern kLeadPatterns[] = {{0x80, 0x00, 1}, {0xE0, 0xC0, 2}, {0xF0, 0xE0, 3}, {0xF8, 0xF0, 4}};
constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuationBits = 0x80;

// Bytes a UTF-8 sequence starting with lead takes; 1 for a byte that cannot lead one.
size_t SequenceLength(unsigned char lead) {
  for (const LeadPattern& pattern : kLeadPatterns)
    if ((lead & pattern.mask) == pattern.bits) return pattern.length;
  return 1;
}

// Length of the UTF-8 character at text[i]; a malformed sequence counts as one byte.
size_t CharacterLength(const std::string& text, size_t i) {
  const size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
  if (length == 1 || i + length > text.size()) return 1;
  for (size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & kContinuationMask) != kContinuationBits) return 1;
  return length;
}

bool KeepsInTypedText(unsigned char c) {
  return (c >= '0' && c <= '9') || c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Characters are judged by their single-byte code page value, where everything
// beyond ASCII (an accented letter, or a character the code page lacks) falls
// outside the kept ranges, so each such character becomes one replacement.
std::string ReplaceOddCharacters(const std::string& text, char replacement) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t length = CharacterLength(text, i);
    const auto c = static_cast<unsigned char>(text[i]);
    result += (length == 1 && KeepsInTypedText(c)) ? static_cast<char>(c) : replacement;
    i += length;
  }
  return result;
}

int CharacterCount(const std::string& text) {
  int count = 0;
  for (size_t i = 0; i < text.size(); i += CharacterLength(text, i)) ++count;
  return count;
}
}  // namespace

std::string ErrorBoxText(int32_t number, const std::string& description, const std::string& procedure) {
  return "Error: " + std::to_string(number) + kLineBreak + description + kLineBreak + "Proc: " + procedure;
}

void ReportError(int32_t number, const std::string& description, const std::string& procedure) noexcept {
  try {
    platform::MessageBoxRequest request;
    request.text = ErrorBoxText(number, description, procedure);
    request.caption = kErrorCaption;
    request.icon = platform::MsgIcon::Exclamation;
    request.buttons = platform::MsgButtons::OK;
    const auto& boxes = platform::Current().messageBoxes;
    if (boxes) boxes->Show(request);
  } catch (...) {
    // The error box is the last resort of every routine that reports; it must
    // never turn one failure into another.
  }
}

void ReportCaught(const std::string& procedure) noexcept {
  try {
    throw;
  } catch (const Error& error) {
    ReportError(error.Number(), error.Description(), procedure);
  } catch (const std::bad_alloc&) {
    ReportError(kOutOfMemory, "Out of memory", procedure);
  } catch (const std::exception& error) {
    ReportError(kInternalError, error.what(), procedure);
  } catch (...) {
    ReportError(kInternalError, "Internal error", procedure);
  }
}


std::string MakeRandomKey(RandomSource& source) {
  std::string key;
  key.reserve(kRandomKeyLength);
  for (int i = 0; i < kRandomKeyLength; ++i)
    key += static_cast<char>(RoundHalfEven(kFirstKeyLetter + source.Next() * kKeyLetterSpan));
  return key;
}

std::string NormalizeTimeText(const std::string& text) { return ReplaceOddCharacters(text, ':'); }
std::string NormalizeDateText(const std::string& text) { return ReplaceOddCharacters(text, '/'); }

bool IsLongNumber(const std::string& text) {
  const auto number = ParseNumber(text);
  if (!number) return false;
  const double rounded = RoundHalfEven(*number);
  return rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max();
}

void SelectAllText(platform::TextSelection& textBox) {
  textBox.SetSelStart(0);
  textBox.SetSelLength(CharacterCount(textBox.Text()));
}

bool DatesEqual(Date a, Date b) { return std::fabs(a - b) < kDateTolerance; }

}  // namespace vantrel
