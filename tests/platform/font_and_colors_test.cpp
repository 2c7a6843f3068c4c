// Font objects and the resolution of colour values.

#include <gtest/gtest.h>

#include "vantrel/core/error.h"
#include "vantrel/platform/font.h"
#include "vantrel/platform/raster/font_engine.h"
#include "vantrel/platform/system_colors.h"

namespace vantrel::platform {
namespace {

// A FontPtr copy shares one object, so settings made through either holder show in both, while
// CloneFont gives an independent font. Bold follows the weight: SetBold(true) gives kBoldWeight,
// 600 still reads bold, 500 does not, and 5000 is capped at kMaximumWeight.
TEST(Font, AmbientDefaultsAndSharedSettings) {
  const FontPtr font = MakeAmbientFont();
  EXPECT_EQ(font->Name(), "MS Sans Serif");
  EXPECT_EQ(font->Size(), 8.25);
  EXPECT_FALSE(font->Bold());
  EXPECT_EQ(font->Weight(), kNormalWeight);
  EXPECT_EQ(font->PixelSize(), 11);

  const FontPtr shared = font;  // one object, seen by both holders
  shared->SetBold(true);
  EXPECT_TRUE(font->Bold());
  EXPECT_EQ(font->Weight(), kBoldWeight);
  font->SetWeight(600);
  EXPECT_TRUE(font->Bold());
  font->SetWeight(500);
  EXPECT_FALSE(font->Bold());
  font->SetWeight(5000);
  EXPECT_EQ(font->Weight(), kMaximumWeight);

  const FontPtr copy = CloneFont(*font);
  copy->SetItalic(true);
  EXPECT_FALSE(font->Italic());
}

// Points become pixels at four thirds: 12 pt gives 16 px, 9.75 pt gives 13 px. Tiny sizes give at
// least 1 pixel and huge ones are capped at kMaximumFontPixelSize, while zero and negative sizes
// throw and leave the stored size (1e9) unchanged.
TEST(Font, PointSizesToPixelsAndInvalidSizes) {
  Font font("DejaVu Sans", 12);
  EXPECT_EQ(font.PixelSize(), 16);
  font.SetSize(9.75);
  EXPECT_EQ(font.PixelSize(), 13);
  font.SetSize(0.1);
  EXPECT_EQ(font.PixelSize(), 1);
  font.SetSize(1e9);
  EXPECT_EQ(font.PixelSize(), kMaximumFontPixelSize);
  EXPECT_THROW(font.SetSize(0), Error);
  EXPECT_THROW(font.SetSize(-8), Error);
  EXPECT_EQ(font.Size(), 1e9);
}

// The weight requested from the font engine keeps the font's own weight when it agrees with the
// bold flag (600 with bold, 300 without); otherwise it becomes kNormalWeight or kBoldWeight. The
// 8.25 pt size is asked for at 11 pixels.
TEST(Font, BoldFlagOverridesTheWeightOnlyWhenItDisagrees) {
  Font font("DejaVu Sans", 8.25);
  font.SetWeight(600);
  EXPECT_EQ(raster::RequestFor(font, true).weight, 600);
  EXPECT_EQ(raster::RequestFor(font, false).weight, kNormalWeight);
  font.SetWeight(300);
  EXPECT_EQ(raster::RequestFor(font, false).weight, 300);
  EXPECT_EQ(raster::RequestFor(font, true).weight, kBoldWeight);
  EXPECT_EQ(raster::RequestFor(font, true).pixelSize, 11);
}

TEST(SystemColors, ClassicSchemeAndLiteralColours) {
  const SystemColorTable table = SystemColorTable::Classic();
  struct Case {
    Color value;
    Rgb24 rgb;
  };
  // System colour indexes resolve through the classic table; literals swap to RGB order, so
  // 0x0080FFFF gives red FF, green FF, blue 80, which is 0xFFFF80.
  for (const Case& c : {Case{syscolor::kWindowBackground, 0xFFFFFF}, Case{syscolor::kWindowText, 0x000000},
                        Case{syscolor::kButtonFace, 0xC0C0C0}, Case{syscolor::kButtonShadow, 0x808080},
                        Case{syscolor::kGrayText, 0x808080}, Case{syscolor::kButtonText, 0x000000},
                        Case{syscolor::kHighlight3D, 0xFFFFFF}, Case{syscolor::kDarkShadow3D, 0x000000},
                        Case{syscolor::kLight3D, 0xC0C0C0},
                        // Literal colours are 0x00BBGGRR; the top byte is ignored.
                        Case{0x0080FFFF, 0xFFFF80}, Case{Rgb(1, 2, 3), 0x010203}, Case{0x7F0000FF, 0xFF0000},
                        // Indexes the table does not hold resolve to black.
                        Case{kSystemColorFlag + 1, 0}, Case{kSystemColorFlag + 999, 0}, Case{0xFFFFFFFF, 0}})
    EXPECT_EQ(table.Resolve(c.value), c.rgb) << std::hex << c.value;
}

}  // namespace
}  // namespace vantrel::platform
