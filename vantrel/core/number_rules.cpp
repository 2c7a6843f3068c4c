/*
 * Reads and writes numbers as text with a given pair of separators. Parsing trims spaces, drops
 * thousands separators and swaps the decimal separator for '.', then hands the rebuilt text to
 * std::from_chars. Formatting reads the pattern into a NumberPattern, writes the magnitude in
 * fixed notation, rounds and trims the fraction, groups the integer digits and reattaches sign,
 * prefix and suffix.
 */
#include "vantrel/core/number_rules.h"

#include <charconv>
#include <cmath>

namespace vantrel {

namespace {

constexpr size_t kDigitsPerGroup = 3;
// Wide enough for the shortest fixed-point form of any double (the smallest subnormal needs
// 326 characters).
constexpr size_t kFixedBufferSize = 400;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

// An empty separator never matches, so a locale without a thousands separator makes that step a
// no-op.
bool TakeSeparator(std::string_view text, size_t& at, std::string_view separator) {
  if (separator.empty() || text.substr(at, separator.size()) != separator) return false;
  at += separator.size();
  return true;
}

// ---- number patterns

struct NumberPattern {
  std::string prefix;
  std::string suffix;
  bool hasPlaceholders = false;
  // Count of '0' placeholders before the point; the integer is padded with zeros to this width.
  int minIntegerDigits = 0;
  bool grouping = false;
  bool decimalPoint = false;
  // Position of the last '0' after the point, so "0.0#0" gives 3 and its middle '#' still shows a
  // digit.
  int minFractionDigits = 0;
  int maxFractionDigits = 0;
};

enum class Stage { Prefix, Integer, Fraction, Suffix };

NumberPattern ReadPattern(std::string_view pattern) {
  NumberPattern result;
  Stage stage = Stage::Prefix;
  auto literal = [&](std::string_view text) {
    // Literal text met inside the digits ends the number, so later placeholders are copied as
    // plain characters.
    if (stage == Stage::Integer || stage == Stage::Fraction) stage = Stage::Suffix;
    (stage == Stage::Prefix ? result.prefix : result.suffix) += text;
  };
  const auto placeholderAt = [&](size_t i) { return i < pattern.size() && IsPlaceholder(pattern[i]); };
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '"') {
      // An unclosed quote runs to the end of the pattern.
      const size_t close = pattern.find('"', i + 1);
      const size_t end = close == std::string_view::npos ? pattern.size() : close;
      literal(pattern.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    if (c == '\\') {
      // A trailing backslash is dropped.
      if (i + 1 < pattern.size()) literal(pattern.substr(i + 1, 1));
      i += 2;
      continue;
    }
    const bool inNumber = stage == Stage::Prefix || stage == Stage::Integer;
    if (inNumber && IsPlaceholder(c)) {
      stage = Stage::Integer;
      result.hasPlaceholders = true;
      if (c == '0') ++result.minIntegerDigits;
    } else if (stage == Stage::Integer && c == ',' && placeholderAt(i + 1)) {
      result.grouping = true;
    } else if (inNumber && c == '.' && (stage == Stage::Integer || placeholderAt(i + 1))) {
      stage = Stage::Fraction;
      result.hasPlaceholders = true;
      result.decimalPoint = true;
    } else if (stage == Stage::Fraction && IsPlaceholder(c)) {
      ++result.maxFractionDigits;
      if (c == '0') result.minFractionDigits = result.maxFractionDigits;
    } else {
      literal(pattern.substr(i, 1));
    }
    ++i;
  }
  return result;
}

// Adds one unit in the last place of a digit string; true when it carried out of the top.
bool IncrementDigits(std::string& digits) {
  // Turns trailing 9s into 0s until a digit can be raised; "999" becomes "000" and returns true.
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  return true;
}

std::string Grouped(const std::string& digits, std::string_view separator) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator precedes each digit that starts a group of three counted from the right:
    // "1234567" gives 1,234,567.
    if (i > 0 && (digits.size() - i) % kDigitsPerGroup == 0) out += separator;
    out += digits[i];
  }
  return out;
}

std::string ShortestText(double value, NumberSeparators separators) {
  char buffer[kFixedBufferSize];
  // Shortest round-trip form, which may carry an exponent such as 1e+20.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  const size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, separators.decimal);
  return text;
}

}  // namespace

std::optional<double> ParseNumberText(std::string_view text, NumberSeparators separators) {
  size_t begin = 0, end = text.size();
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  text = text.substr(begin, end - begin);
  if (text.empty()) return std::nullopt;

  // Rebuilt in the form std::from_chars reads: digits, "." and an exponent.
  std::string plain;
  size_t i = 0;
  // from_chars does not accept '+', so a copied plus is skipped before the conversion.
  if (text[i] == '+' || text[i] == '-') plain += text[i++];
  bool digits = false, point = false;
  while (i < text.size()) {
    if (IsDigit(text[i])) {
      plain += text[i++];
      digits = true;
    } else if (!point && digits && TakeSeparator(text, i, separators.thousands)) {
      continue;
    } else if (!point && TakeSeparator(text, i, separators.decimal)) {
      plain += '.';
      point = true;
    } else {
      break;
    }
  }
  // Text without digits, such as "-" or ".", is refused.
  if (!digits) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    const size_t firstDigit = i;
    while (i < text.size() && IsDigit(text[i])) plain += text[i++];
    if (i == firstDigit) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;

  double value = 0;
  const char* first = plain.data() + (plain[0] == '+' ? 1 : 0);
  const char* last = plain.data() + plain.size();
  const auto result = std::from_chars(first, last, value);
  // An out-of-range text such as 1e999 fails like any other.
  if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string FormatNumberText(double value, std::string_view pattern, NumberSeparators separators) {
  // NaN and infinities ignore the pattern.
  if (pattern.empty() || !std::isfinite(value)) return ShortestText(value, separators);
  const NumberPattern layout = ReadPattern(pattern);
  // A pattern without placeholders writes only its literal text, whatever the value.
  if (!layout.hasPlaceholders) return layout.prefix + layout.suffix;

  char buffer[kFixedBufferSize];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
  const std::string_view fixed(buffer, written.ptr - buffer);
  const size_t point = fixed.find('.');
  std::string integer(fixed.substr(0, point));
  std::string fraction(point == std::string_view::npos ? std::string_view() : fixed.substr(point + 1));

  const size_t keep = static_cast<size_t>(layout.maxFractionDigits);
  if (fraction.size() > keep) {
    // Half up, judged only on the first dropped digit of the fixed form: "0.125" with two places
    // gives 0.13.
    const bool roundUp = fraction[keep] >= '5';
    fraction.resize(keep);
    if (roundUp) {
      std::string all = integer + fraction;
      // Integer and fraction are incremented together so the carry crosses the point: 9.96 with
      // "0.0" gives "99"+1 = "100", written 10.0.
      if (IncrementDigits(all)) all.insert(all.begin(), '1');
      integer = all.substr(0, all.size() - keep);
      fraction = all.substr(all.size() - keep);
    }
  }
  const size_t minFraction = static_cast<size_t>(layout.minFractionDigits);
  while (fraction.size() > minFraction && fraction.back() == '0') fraction.pop_back();
  if (fraction.size() < minFraction) fraction.append(minFraction - fraction.size(), '0');

  // Decided after rounding, so -0.004 with "0.00" writes 0.00 without a minus sign.
  const bool zero = integer.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
  const size_t firstSignificant = integer.find_first_not_of('0');
  // Leading zeros are dropped, then padded back to the minimum: 0.5 gives .50 with "#.00" but 0.50
  // with "0.00".
  integer = firstSignificant == std::string::npos ? std::string() : integer.substr(firstSignificant);
  if (integer.size() < static_cast<size_t>(layout.minIntegerDigits))
    integer.insert(0, static_cast<size_t>(layout.minIntegerDigits) - integer.size(), '0');
  if (layout.grouping) integer = Grouped(integer, separators.thousands);

  // The minus sign goes before the prefix.
  std::string out = (value < 0 && !zero) ? "-" : "";
  out += layout.prefix + integer;
  if (layout.decimalPoint) {
    out += separators.decimal;
    out += fraction;
  }
  return out + layout.suffix;
}

}  // namespace vantrel
