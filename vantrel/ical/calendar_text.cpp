/*
 * Builds the text forms an export writes. AppendLine folds a finished content line and EscapeText
 * produces a TEXT value. NeedsExactCopy decides when an EncodeExact copy must accompany that
 * value, and DecodeExact turns the copy back into the original bytes.
 */
#include "vantrel/ical/calendar_text.h"

#include <cstdint>

namespace vantrel::ical {

namespace {
constexpr size_t kLineOctets = 75;
constexpr const char* kLineEnd = "\r\n";
constexpr const char* kHexDigits = "0123456789ABCDEF";
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;
constexpr int kHexBase = 16;
constexpr const char* kEmptyExact = "%";

bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }
bool IsControl(unsigned char c) { return c < kFirstPrintable || c == kDelete; }
bool IsEdgeSpace(char c) { return c == ' ' || c == '\t'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

void AppendLine(std::string& out, std::string_view nameAndParameters, std::string_view value) {
  std::string line;
  line.reserve(nameAndParameters.size() + 1 + value.size());
  line.append(nameAndParameters).append(1, ':').append(value);
  size_t start = 0;
  size_t room = kLineOctets;
  // The first physical line holds 75 octets and each continuation holds 74 plus its leading space.
  // For example, a 200-octet line is written as pieces of 75, 74 and 51 octets.
  while (line.size() - start > room) {
    size_t cut = start + room;
    while (cut > start + 1 && IsContinuationByte(static_cast<unsigned char>(line[cut]))) --cut;
    out.append(line, start, cut - start).append(kLineEnd).append(1, ' ');
    start = cut;
    room = kLineOctets - 1;  // the leading space of a continuation counts
  }
  out.append(line, start, std::string_view::npos).append(kLineEnd);
}

std::string EscapeText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '\\': out += "\\\\"; break;
      case ';': out += "\\;"; break;
      case ',': out += "\\,"; break;
      case '\n': out += "\\n"; break;
      // A CR LF pair becomes a single \n rather than two, and a lone CR also becomes \n.
      case '\r':
        out += "\\n";
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        break;
      default:
        // Tab is kept because TEXT allows it. Every other control character is dropped.
        if (c == '\t' || !IsControl(static_cast<unsigned char>(c))) out += c;
    }
  }
  return out;
}

bool NeedsExactCopy(std::string_view text) {
  if (text.empty()) return false;
  // Besides spaces or tabs at either end, any control character other than LF triggers a copy,
  // including a tab in the middle and a CR. An empty text needs no copy.
  if (IsEdgeSpace(text.front()) || IsEdgeSpace(text.back())) return true;
  for (const char c : text)
    if (c != '\n' && IsControl(static_cast<unsigned char>(c))) return true;
  return false;
}

std::string EncodeExact(std::string_view text) {
  if (text.empty()) return kEmptyExact;
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Only the first and last characters are encoded when they are a space or tab. For example, "
    // a b " becomes "%20a b%20".
    const bool atEdge = (i == 0 || i + 1 == text.size()) && IsEdgeSpace(text[i]);
    const bool special = c == '%' || c == '\\' || c == ',' || c == ';' || c == ':' || c == '"';
    if (IsControl(c) || atEdge || special) {
      out += '%';
      out += kHexDigits[c / kHexBase];
      out += kHexDigits[c % kHexBase];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string DecodeExact(std::string_view text) {
  // Only the lone "%" means empty text. Any other value is decoded.
  if (text == kEmptyExact) return {};
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A % not followed by two hex digits is copied literally. Either case of hex digit is
    // accepted.
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * kHexBase + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace vantrel::ical
