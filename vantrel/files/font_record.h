#pragma once
// The font record of a schedule file, and the one place where its fields meet
// the settings record's font object.

#include <cstdint>
#include <string>

namespace vantrel {
class clsProperties;
}

namespace vantrel::files {

class BoundedByteReader;
class ByteWriter;

inline constexpr int32_t kNormalFontWeight = 400;

// A record without a font object is written with the fields of a new platform
// font (the classic dialog font), so that whatever is saved can be opened again.
inline constexpr const char* kDefaultFontName = "MS Sans Serif";
inline constexpr int32_t kDefaultFontPoints = 8;  // 8.25 points, rounded

struct FontFields {
  bool Bold = false;
  bool Italic = false;
  std::string Name = kDefaultFontName;
  int32_t Size = kDefaultFontPoints;  // whole points
  bool Strikethrough = false;
  bool Underline = false;
  int32_t Weight = kNormalFontWeight;
};

void WriteFontRecord(ByteWriter& writer, const FontFields& font);
FontFields ReadFontRecord(BoundedByteReader& reader);

// The settings record's font with its size rounded to whole points (halves to
// even; Overflow when it does not fit). A record without a font gives the
// defaults above.
FontFields FontFieldsOf(const clsProperties& settings);
// Writes the seven values into the record's font object in file order (bold,
// italic, name, size, strikethrough, underline, weight); a record without a
// font first receives a new one.
void ApplyFontFields(clsProperties& settings, const FontFields& font);

}  // namespace vantrel::files
