/*
 * Writes and reads a font record as seven fields in one fixed order. The sequence of calls is the
 * file layout, so the writer and the reader must change together.
 */
#include "vantrel/files/font_record.h"

#include "vantrel/files/byte_reader.h"
#include "vantrel/files/byte_writer.h"

namespace vantrel::files {

void WriteFontRecord(ByteWriter& writer, const FontFields& font) {
  // Written as -1 or 0; the reader takes any nonzero value as true.
  writer.WriteFlag(font.Bold);
  writer.WriteFlag(font.Italic);
  writer.WriteText(font.Name);
  writer.WriteI32(font.Size);
  writer.WriteFlag(font.Strikethrough);
  writer.WriteFlag(font.Underline);
  writer.WriteI32(font.Weight);
}

FontFields ReadFontRecord(BoundedByteReader& reader) {
  FontFields font;
  font.Bold = reader.ReadFlag();
  font.Italic = reader.ReadFlag();
  font.Name = reader.ReadText();
  font.Size = reader.ReadI32();
  font.Strikethrough = reader.ReadFlag();
  font.Underline = reader.ReadFlag();
  font.Weight = reader.ReadI32();
  return font;
}

}  // namespace vantrel::files
