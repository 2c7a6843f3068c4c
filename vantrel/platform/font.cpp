#include "vantrel/platform/font.h"

#include <algorithm>
#include <cmath>

#include "vantrel/core/error.h"

namespace vantrel::platform {

Font::Font() : Font(kAmbientFontName, kAmbientFontSize) {}

Font::Font(std::string name, double sizeInPoints) : name_(std::move(name)), size_(kAmbientFontSize) {
  SetSize(sizeInPoints);
}

void Font::SetSize(double sizeInPoints) {
  // A size of zero or less, or one that is not a number, cannot be drawn.
  if (!(sizeInPoints > 0.0) || !std::isfinite(sizeInPoints)) throw Error::InvalidProcedureCall();
  size_ = sizeInPoints;
}

void Font::SetWeight(int weight) { weight_ = std::clamp(weight, kMinimumWeight, kMaximumWeight); }

int Font::PixelSize() const {
  // The character height is a whole number of pixels, rounded half away from
  // zero the way a point size is scaled to device units.
  const double pixels = std::min(size_ * kScreenDotsPerInch / kPointsPerInch, double{kMaximumFontPixelSize});
  return std::max(1, static_cast<int>(std::lround(pixels)));
}

FontPtr MakeAmbientFont() { return std::make_shared<Font>(); }

FontPtr CloneFont(const Font& font) { return std::make_shared<Font>(font); }

FontDescription DescriptionOf(const Font& font) {
  FontDescription description;
  description.face = font.Name();
  description.size = font.Size();
  description.bold = font.Bold();
  description.italic = font.Italic();
  description.underline = font.Underline();
  description.strikethrough = font.Strikethrough();
  description.weight = font.Weight();
  return description;
}

FontPtr FontFromDescription(const FontDescription& description) {
  auto font = std::make_shared<Font>(description.face, description.size);
  // The weight says it all; bold alone stands for the bold weight.
  font->SetWeight(description.weight);
  if (description.bold && !font->Bold()) font->SetBold(true);
  font->SetItalic(description.italic);
  font->SetUnderline(description.underline);
  font->SetStrikethrough(description.strikethrough);
  return font;
}

}  // namespace vantrel::platform
