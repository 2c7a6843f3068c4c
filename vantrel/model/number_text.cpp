/*
 * Trims spaces from both ends and copies the sign, digits, decimal point and exponent into a plain
 * buffer, dropping thousands commas. It then converts that buffer with std::from_chars. Empty
 * text, text with no digits, a bare exponent mark, any character left over and a non-finite result
 * all give no value.
 */
#include "vantrel/model/number_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace vantrel {

std::optional<double> ParseNumber(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  if (begin == end) return std::nullopt;

  std::string plain;
  size_t i = begin;
  if (text[i] == '+' || text[i] == '-') plain += text[i++];
  bool digits = false, point = false;
  for (; i < end; ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      plain += c;
      digits = true;
    } else if (c == ',' && !point && digits) {
      continue;  // thousands separator
    } else if (c == '.' && !point) {
      plain += c;
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return std::nullopt;
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    std::string exponent(1, 'e');
    size_t j = i + 1;
    if (j < end && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    const size_t firstDigit = j;
    while (j < end && std::isdigit(static_cast<unsigned char>(text[j]))) exponent += text[j++];
    // "1e" and "1e+" give no value.
    if (j == firstDigit) return std::nullopt;
    plain += exponent;
    i = j;
  }
  if (i != end) return std::nullopt;

  double value = 0;
  const char* first = plain.data() + (plain[0] == '+' ? 1 : 0);
  const auto result = std::from_chars(first, plain.data() + plain.size(), value);
  // "1e999" fails here, because from_chars reports it out of range.
  if (result.ec != std::errc() || result.ptr != plain.data() + plain.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace vantrel
