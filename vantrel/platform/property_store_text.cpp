/*
 * Converts a PropertyStore to and from the line-based text format of its header, and moves that
 * text to and from disk. Writing walks the store's keys in their stored order. It quotes each key
 * and renders each value by kind through the Append helpers. Reading splits the text into lines
 * and checks the header, then hands each later line to a LineReader that takes tokens left to
 * right. ReadValue and ReadFont must therefore ask for tokens in the same order the Append helpers
 * emit them. Every rejection becomes an invalid-file-format Error that names the line.
 */
#include "vantrel/platform/property_store_text.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <system_error>

#include "vantrel/core/error.h"
#include "vantrel/platform/safe_file_replace.h"

namespace vantrel::platform {

namespace {

constexpr char kQuote = '"';
constexpr char kEscape = '\\';
constexpr char kComment = '#';
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;
constexpr int kHexBase = 16;
constexpr size_t kHexEscapeDigits = 2;
constexpr size_t kMaxColorDigits = 8;
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Type names as they appear in the file.
constexpr std::array<std::string_view, 9> kKindNames = {"boolean", "integer", "long",  "single", "double",
                                                        "date",    "text",    "color", "font"};

// Indexes kKindNames by the enumerator's position, so the array must list the kinds in the same
// order as PropertyValue::Kind; ReadValue relies on the same match in reverse.
std::string_view KindName(PropertyValue::Kind kind) { return kKindNames[static_cast<size_t>(kind)]; }

// ---- writing ----

void AppendQuoted(std::string& out, std::string_view text) {
  out += kQuote;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case kQuote: out += "\\\""; break;
      case kEscape: out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        // Other control bytes become \xHH, so 0x1B is written as \x1B; bytes at 0x80 and above
        // pass through unchanged, and no raw control byte reaches the line.
        if (byte < kFirstPrintable || byte == kDelete) {
          out += "\\x";
          out += kHexDigits[byte / kHexBase];
          out += kHexDigits[byte % kHexBase];
        } else {
          out += c;
        }
    }
  }
  out += kQuote;
}

// std::to_chars without a format writes the shortest text that reads back to the same value, so a
// single of 8.25 stays 8.25.
template <class Number>
void AppendNumber(std::string& out, Number value) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), result.ptr);
}

std::string_view BooleanWord(bool value) { return value ? "true" : "false"; }

// Always writes eight upper-case digits from the top four bits down, leading zeros included:
// 0x0080FFFF is written whole, not as 0x80FFFF.
void AppendColor(std::string& out, Color value) {
  out += "0x";
  constexpr int kBitsPerDigit = 4;
  for (int shift = static_cast<int>(kMaxColorDigits - 1) * kBitsPerDigit; shift >= 0; shift -= kBitsPerDigit) {
    out += kHexDigits[(value >> shift) & (kHexBase - 1)];
  }
}

// The labels go out in the fixed order ReadFont checks; changing the order on one side breaks
// reading what the other side wrote.
void AppendFont(std::string& out, const FontDescription& font) {
  AppendQuoted(out, font.face);
  out += " size ";
  AppendNumber(out, font.size);
  out += " weight ";
  AppendNumber(out, font.weight);
  out += " bold ";
  out += BooleanWord(font.bold);
  out += " italic ";
  out += BooleanWord(font.italic);
  out += " underline ";
  out += BooleanWord(font.underline);
  out += " strikethrough ";
  out += BooleanWord(font.strikethrough);
}

void AppendValue(std::string& out, const PropertyValue& value) {
  using Kind = PropertyValue::Kind;
  switch (value.GetKind()) {
    case Kind::Boolean: out += BooleanWord(value.ToBoolean()); break;
    case Kind::Integer: AppendNumber(out, value.ToInteger()); break;
    case Kind::Long: AppendNumber(out, value.ToLong()); break;
    case Kind::Single: AppendNumber(out, value.ToSingle()); break;
    case Kind::Double: AppendNumber(out, value.ToDouble()); break;
    case Kind::DateTime: AppendNumber(out, value.ToDate()); break;
    case Kind::Text: AppendQuoted(out, value.ToText()); break;
    case Kind::Colour: AppendColor(out, value.ToColor()); break;
    case Kind::Font: AppendFont(out, value.ToFont()); break;
  }
}

// ---- reading ----

Error Malformed(size_t lineNumber, std::string_view reason) {
  return {errnum::kInvalidFileFormat, std::string(errnum::kInvalidFileFormat.description) + " (line " +
                                          std::to_string(lineNumber) + ": " + std::string(reason) + ")"};
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads the tokens of one line, left to right. Every failure names the line.
class LineReader {
 public:
  // Holds only a view of the line, so the caller's text must outlive the reader; position_ only
  // moves forward, so tokens are consumed in call order.
  LineReader(std::string_view line, size_t lineNumber) : line_(line), lineNumber_(lineNumber) {}

  [[noreturn]] void Fail(std::string_view reason) const { throw Malformed(lineNumber_, reason); }

  bool AtEnd() {
    SkipSpaces();
    return position_ == line_.size();
  }

  // Only the listed escapes decode; any other character after a backslash, or a missing closing
  // quote, fails. Raw control bytes never get here because ParsePropertyStore refuses them first.
  std::string Quoted() {
    SkipSpaces();
    if (position_ >= line_.size() || line_[position_] != kQuote) Fail("a quoted text was expected");
    ++position_;
    std::string text;
    while (true) {
      if (position_ >= line_.size()) Fail("a quoted text is not closed");
      const char c = line_[position_++];
      if (c == kQuote) break;
      if (c != kEscape) {
        text += c;
        continue;
      }
      if (position_ >= line_.size()) Fail("an escape is cut short");
      const char code = line_[position_++];
      switch (code) {
        case kQuote: text += kQuote; break;
        case kEscape: text += kEscape; break;
        case 'r': text += '\r'; break;
        case 'n': text += '\n'; break;
        case 't': text += '\t'; break;
        case 'x': text += HexByte(); break;
        default: Fail("an unknown escape");
      }
    }
    RequireSeparator();
    return text;
  }

  // A token runs up to the next space only; the result is a view into the line.
  std::string_view Word() {
    SkipSpaces();
    const size_t start = position_;
    while (position_ < line_.size() && line_[position_] != ' ') ++position_;
    if (position_ == start) Fail("a value is missing");
    return line_.substr(start, position_ - start);
  }

  void Expect(std::string_view word) {
    if (Word() != word) Fail("a font field is out of place");
  }

  bool Boolean() {
    const auto word = Word();
    if (word == "true") return true;
    if (word == "false") return false;
    Fail("a boolean must be true or false");
  }

  // from_chars must fit the type and consume the whole token: for int16_t, "40000" fails as out of
  // range and "12px" fails for its trailing text.
  template <class Number>
  Number WholeNumber() {
    const auto word = Word();
    Number value{};
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    if (result.ec != std::errc() || result.ptr != word.data() + word.size()) Fail("not a whole number in range");
    return value;
  }

  // Non-finite words such as inf that from_chars may accept are refused later by the IsStorable
  // check in ParsePropertyStore.
  template <class Number>
  Number RealNumber() {
    const auto word = Word();
    Number value{};
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    if (result.ec != std::errc() || result.ptr != word.data() + word.size()) Fail("not a number");
    return value;
  }

  Color ColorValue() {
    const auto word = Word();
    // Needs the 0x prefix and one to eight digits in either case; "0x1A" builds 1*16+10 = 26.
    if (word.size() < 3 || word.size() > 2 + kMaxColorDigits || word.substr(0, 2) != "0x") {
      Fail("a colour must be 0x and up to 8 hexadecimal digits");
    }
    Color value = 0;
    for (const char c : word.substr(2)) {
      const int digit = HexValue(c);
      if (digit < 0) Fail("a colour must be 0x and up to 8 hexadecimal digits");
      value = value * kHexBase + static_cast<Color>(digit);
    }
    return value;
  }

 private:
  void SkipSpaces() {
    while (position_ < line_.size() && line_[position_] == ' ') ++position_;
  }

  // A quoted text must be followed by a space or the end of the line.
  void RequireSeparator() const {
    if (position_ < line_.size() && line_[position_] != ' ') Fail("a space must follow a quoted text");
  }

  char HexByte() {
    if (line_.size() - position_ < kHexEscapeDigits) Fail("an escape is cut short");
    const int high = HexValue(line_[position_]);
    const int low = HexValue(line_[position_ + 1]);
    if (high < 0 || low < 0) Fail("\\x needs two hexadecimal digits");
    position_ += kHexEscapeDigits;
    return static_cast<char>(high * kHexBase + low);
  }

  std::string_view line_;
  size_t lineNumber_;
  size_t position_ = 0;
};

// Each label must match in turn, so a line with bold before weight fails. Size and weight ranges
// are left to IsStorable.
FontDescription ReadFont(LineReader& reader) {
  FontDescription font;
  font.face = reader.Quoted();
  reader.Expect("size");
  font.size = reader.RealNumber<double>();
  reader.Expect("weight");
  font.weight = reader.WholeNumber<int32_t>();
  reader.Expect("bold");
  font.bold = reader.Boolean();
  reader.Expect("italic");
  font.italic = reader.Boolean();
  reader.Expect("underline");
  font.underline = reader.Boolean();
  reader.Expect("strikethrough");
  font.strikethrough = reader.Boolean();
  return font;
}

PropertyValue ReadValue(LineReader& reader) {
  using Kind = PropertyValue::Kind;
  const auto typeName = reader.Word();
  std::optional<Kind> kind;
  for (size_t i = 0; i < kKindNames.size(); ++i) {
    if (kKindNames[i] == typeName) kind = static_cast<Kind>(i);
  }
  if (!kind) reader.Fail("an unknown value type");
  switch (*kind) {
    case Kind::Boolean: return PropertyValue::Boolean(reader.Boolean());
    case Kind::Integer: return PropertyValue::Integer(reader.WholeNumber<int16_t>());
    case Kind::Long: return PropertyValue::Long(reader.WholeNumber<int32_t>());
    case Kind::Single: return PropertyValue::Single(reader.RealNumber<float>());
    case Kind::Double: return PropertyValue::Double(reader.RealNumber<double>());
    case Kind::DateTime: return PropertyValue::DateTime(reader.RealNumber<double>());
    case Kind::Text: return PropertyValue::Text(reader.Quoted());
    case Kind::Colour: return PropertyValue::Colour(reader.ColorValue());
    case Kind::Font: return PropertyValue::Font(ReadFont(reader));
  }
  reader.Fail("an unknown value type");
}

bool HasControlBytes(std::string_view line) {
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < kFirstPrintable || byte == kDelete) return true;
  }
  return false;
}

}  // namespace

// A key that Find no longer returns is skipped rather than written.
std::string FormatPropertyStore(const PropertyStore& store) {
  std::string out(kPropertyStoreHeader);
  out += '\n';
  for (const auto& key : store.Keys()) {
    const auto value = store.Find(key);
    if (!value) continue;
    AppendQuoted(out, key);
    out += ' ';
    out += KindName(value->GetKind());
    out += ' ';
    AppendValue(out, *value);
    out += '\n';
  }
  return out;
}

// Line numbers count from 1 and include the header, blank lines and comments, so an error points
// at the line as an editor shows it.
MemoryPropertyStore ParsePropertyStore(std::string_view text) {
  MemoryPropertyStore store;
  size_t lineNumber = 0;
  bool headerSeen = false;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    // Dropping one trailing carriage return lets files with CRLF line ends parse.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    if (!headerSeen) {
      // The header must be the very first line; not even a blank line or comment may come before
      // it.
      if (line != kPropertyStoreHeader) throw Malformed(lineNumber, "not a property store");
      headerSeen = true;
      continue;
    }
    // Raw tabs and other control bytes are refused before tokenizing, so they can appear only as
    // escapes inside quotes.
    if (HasControlBytes(line)) throw Malformed(lineNumber, "a control character outside an escape");
    LineReader reader(line, lineNumber);
    // Only a # in the first column marks a comment; after leading spaces the line is read as a key
    // and fails.
    if (reader.AtEnd() || line.front() == kComment) continue;

    std::string key = reader.Quoted();
    if (store.Contains(key)) reader.Fail("a key given twice");
    PropertyValue value = ReadValue(reader);
    if (!reader.AtEnd()) reader.Fail("extra text after the value");
    // Catches values that parse but cannot be kept, such as a font of size 0.
    if (!value.IsStorable()) reader.Fail("a value out of range");
    store.Put(key, std::move(value));
  }
  if (!headerSeen) throw Malformed(1, "not a property store");
  return store;
}

void SavePropertyStore(const PropertyStore& store, const std::filesystem::path& path, FileSteps& steps) {
  ReplaceFileContents(path.string(), FormatPropertyStore(store), steps);
}

MemoryPropertyStore LoadPropertyStore(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) throw Error(errnum::kFileNotFound);
  const auto size = std::filesystem::file_size(path, error);
  if (error) throw Error(errnum::kPathFileAccessError);
  // Checking the size before allocating bounds the buffer by kMaxPropertyStoreFileBytes.
  if (size > kMaxPropertyStoreFileBytes) {
    throw Error(errnum::kInvalidFileFormat,
                std::string(errnum::kInvalidFileFormat.description) + " (the file is too large)");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Error(errnum::kPathFileAccessError);
  std::string content(static_cast<size_t>(size), '\0');
  in.read(content.data(), static_cast<std::streamsize>(content.size()));
  // The file may have shrunk since its size was taken; parse what was read.
  content.resize(static_cast<size_t>(in.gcount()));
  return ParsePropertyStore(content);
}

}  // namespace vantrel::platform
