#pragma once
// A font as hosts and controls share it: one object held by reference, so a
// control, its settings record and the host can all point at the same font and
// see each other's changes. Sizes are points; metrics are taken at 96 dots per
// inch, the resolution the controls' pixel layout assumes.

#include <memory>
#include <string>

#include "vantrel/platform/font_description.h"

namespace vantrel::platform {

inline constexpr double kScreenDotsPerInch = 96.0;
inline constexpr double kPointsPerInch = 72.0;

// Font weights on the usual 100..900 scale.
inline constexpr int kNormalWeight = 400;
inline constexpr int kBoldWeight = 700;
// From this weight up a font counts as bold (semi-bold and heavier).
inline constexpr int kBoldThresholdWeight = 600;
inline constexpr int kMinimumWeight = 1;
inline constexpr int kMaximumWeight = 1000;

// The host's ambient font when it names none: the classic dialog font. Font
// matching maps it to an installed sans face of the same size.
inline constexpr const char* kAmbientFontName = "MS Sans Serif";
inline constexpr double kAmbientFontSize = 8.25;
// Larger requests are drawn at this em height, so that a wild size cannot make
// a single glyph bitmap take gigabytes.
inline constexpr int kMaximumFontPixelSize = 2048;

class Font {
 public:
  Font();
  Font(std::string name, double sizeInPoints);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Size in points; fractional sizes such as 8.25 are kept as given.
  double Size() const { return size_; }
  void SetSize(double sizeInPoints);
  // Bold and Weight describe one setting: bold is weight 700, not bold 400.
  bool Bold() const { return weight_ >= kBoldThresholdWeight; }
  void SetBold(bool bold) { weight_ = bold ? kBoldWeight : kNormalWeight; }
  int Weight() const { return weight_; }
  void SetWeight(int weight);
  bool Italic() const { return italic_; }
  void SetItalic(bool italic) { italic_ = italic; }
  bool Underline() const { return underline_; }
  void SetUnderline(bool underline) { underline_ = underline; }
  bool Strikethrough() const { return strikethrough_; }
  void SetStrikethrough(bool strikethrough) { strikethrough_ = strikethrough; }

  // The em height in whole screen pixels at 96 dots per inch (8.25 points is 11),
  // rounded as the platform rounds a requested character height; at least 1.
  int PixelSize() const;

  bool operator==(const Font&) const = default;

 private:
  std::string name_;
  double size_;
  int weight_ = kNormalWeight;
  bool italic_ = false;
  bool underline_ = false;
  bool strikethrough_ = false;
};

using FontPtr = std::shared_ptr<Font>;

// A new font object with the host's ambient font.
FontPtr MakeAmbientFont();
// A new, independent font object with the same settings.
FontPtr CloneFont(const Font& font);
// A font as a plain value (what a property store keeps), and a new font object
// from one; a description that cannot be drawn raises 5.
FontDescription DescriptionOf(const Font& font);
FontPtr FontFromDescription(const FontDescription& description);

}  // namespace vantrel::platform
