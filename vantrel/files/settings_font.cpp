// The one place where the font record meets the platform's font object.
#include <memory>

#include "vantrel/files/font_record.h"
#include "vantrel/core/arithmetic.h"
#include "vantrel/model/properties.h"
#include "vantrel/platform/font.h"

namespace vantrel::files {

// With no font set, returns the fields as default-constructed; otherwise copies each font
// property, the size converted by ToLong into the record's long.
FontFields FontFieldsOf(const clsProperties& settings) {
  FontFields fields;
  const std::shared_ptr<platform::Font>& font = settings.Font();
  if (!font) return fields;
  fields.Bold = font->Bold();
  fields.Italic = font->Italic();
  fields.Name = font->Name();
  fields.Size = ToLong(font->Size());
  fields.Strikethrough = font->Strikethrough();
  fields.Underline = font->Underline();
  fields.Weight = font->Weight();
  return fields;
}

// Fills the settings' font from the record, first creating a font when there is none, so a load
// never writes through an empty pointer.
void ApplyFontFields(clsProperties& settings, const FontFields& fields) {
  if (!settings.Font()) settings.SetFont(std::make_shared<platform::Font>());
  platform::Font& font = *settings.Font();
  font.SetBold(fields.Bold);
  font.SetItalic(fields.Italic);
  font.SetName(fields.Name);
  font.SetSize(fields.Size);
  font.SetStrikethrough(fields.Strikethrough);
  font.SetUnderline(fields.Underline);
  font.SetWeight(fields.Weight);
}


}  // namespace vantrel::files
