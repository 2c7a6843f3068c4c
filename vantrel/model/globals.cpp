#include "vantrel/model/globals.h"

#include <cmath>
#include <exception>
#include <limits>
#include <new>

#include "vantrel/core/arithmetic.h"
#include "vantrel/core/error.h"
#include "vantrel/core/message_box.h"
#include "vantrel/core/number_text.h"
#include "vantrel/core/text_encoding.h"
#include "vantrel/core/text_selection.h"
#include "vantrel/model/random_source.h"

namespace vantrel {

namespace {
constexpr const char* kLineBreak = "\r\n";
constexpr const char* kErrorCaption = "Error!";

constexpr int kRandomKeyLength = 20;
constexpr int kFirstKeyLetter = 'A';
// 65 + r * 25 rounded: A and Z get half the share of the other letters.
constexpr double kKeyLetterSpan = 25;

constexpr double kDateTolerance = 1e-11;

bool KeepsInTypedText(unsigned char c) {
  return (c >= '0' && c <= '9') || c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Characters are judged by their single-byte code page value, where everything
// beyond ASCII (an accented letter, or a character the code page lacks) falls
// outside the kept ranges, so each such character becomes one replacement.
std::string ReplaceOddCharacters(const std::string& text, char replacement) {
  std::string result = Utf8ToWindows1252(text);
  for (char& code : result)
    if (!KeepsInTypedText(static_cast<unsigned char>(code))) code = replacement;
  return result;
}
}  // namespace

std::string ErrorBoxText(int32_t number, const std::string& description, const std::string& procedure) {
  return "Error: " + std::to_string(number) + kLineBreak + description + kLineBreak + "Proc: " + procedure;
}

void ReportError(MessageBoxService& boxes, int32_t number, const std::string& description,
                 const std::string& procedure) noexcept {
  try {
    MessageBoxRequest request;
    request.text = ErrorBoxText(number, description, procedure);
    request.caption = kErrorCaption;
    request.icon = MsgIcon::Exclamation;
    request.buttons = MsgButtons::OK;
    boxes.Show(request);
  } catch (...) {
    // The error box is the last resort of every routine that reports; it must
    // never turn one failure into another.
  }
}

CaughtError DescribeCaught() noexcept {
  try {
    try {
      throw;
    } catch (const Error& error) {
      return {error.Number(), error.Description()};
    } catch (const std::bad_alloc&) {
      return {errnum::kOutOfMemory, errnum::kOutOfMemory.description};
    } catch (const std::exception& error) {
      return {errnum::kInternalError, error.what()};
    } catch (...) {
      return {errnum::kInternalError, errnum::kInternalError.description};
    }
  } catch (...) {
    // Copying a description can run out of memory itself.
    return {errnum::kOutOfMemory, {}};
  }
}

void ReportCaught(MessageBoxService& boxes, const std::string& procedure) noexcept {
  const CaughtError caught = DescribeCaught();
  ReportError(boxes, caught.number, caught.description, procedure);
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

void SelectAllText(TextSelection& textBox) {
  textBox.SetSelStart(0);
  textBox.SetSelLength(static_cast<int>(Utf8CharacterCount(textBox.Text())));
}

bool DatesEqual(Date a, Date b) { return std::fabs(a - b) < kDateTolerance; }

}  // namespace vantrel
