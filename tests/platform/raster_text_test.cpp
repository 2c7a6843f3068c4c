// Text on the raster surface with the pinned test font, DejaVu Sans, so that
// metrics and pixels repeat. Placement is checked by comparing a call with the
// same lines drawn left-aligned at the positions the rule gives.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/pixel_picture.h"
#include "vantrel/platform/raster/raster_surface.h"

namespace vantrel::platform::raster {
namespace {

constexpr const char* kTestFace = "DejaVu Sans";
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kYellow = Rgb(255, 255, 128);
// DejaVu Sans at 11 pixels: Windows ascent 1901 and descent 483 of 2048 units
// give 10.21 and 2.59 pixels, rounded each to 10 and 3.
constexpr int kLineHeight = 13;

class RasterTextTest : public ::testing::Test {
 protected:
  // Each surface gets its own Font at the ambient size, a white back colour and black ink, and is
  // cleared, so every pixel starts as kWhite; tests that compare two surfaces pixel by pixel
  // depend on both being made here.
  std::shared_ptr<RasterSurface> Make(int width, int height) {
    auto surface = factory_.CreateRasterSurface(width, height);
    surface->SetFont(std::make_shared<Font>(kTestFace, kAmbientFontSize));
    surface->SetBackColor(kWhite);
    surface->SetDrawColor(kBlack);
    surface->Clear();
    return surface;
  }
  // The rectangle is half-open, [left, right) by [top, bottom). The result is true only if every
  // pixel in it still equals kWhite, so an empty rectangle counts as untouched.
  static bool Untouched(const RasterSurface& surface, int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (surface.StoredPixel(x, y) != kWhite) return false;
    return true;
  }
  // Any pixel that is not exactly white counts as ink, including the grey edge of an anti-aliased
  // glyph.
  static bool HasInk(const RasterSurface& surface, int left, int top, int right, int bottom) {
    return !Untouched(surface, left, top, right, bottom);
  }

  RasterSurfaceFactory factory_;
};

TEST_F(RasterTextTest, LineHeightOfTheAmbientSizeIsThirteenPixels) {
  auto surface = Make(10, 10);
  // With an ascent of 10 and a descent of 3, the line height is 10 + 3 = 13, so one line of "A"
  // measures kLineHeight.
  EXPECT_EQ(surface->Font()->PixelSize(), 11);
  EXPECT_EQ(surface->TextHeight("A"), kLineHeight);
  EXPECT_EQ(surface->CurrentFace().Metrics().ascent, 10);
  EXPECT_EQ(surface->CurrentFace().Metrics().descent, 3);
  surface->SetBold(true);
  // Bold changes the widths but not the height of a line.
  EXPECT_EQ(surface->TextHeight("A"), kLineHeight);
  // The ambient face name itself is mapped to an installed face of that height.
  auto ambient = factory_.CreateRasterSurface(10, 10);
  // This surface keeps the face it was created with, and no SetFont is called, so only a positive
  // height is checked here.
  EXPECT_GT(ambient->TextHeight("A"), 0);
}

TEST_F(RasterTextTest, HeightCountsLinesAndWidthTakesTheWidestLine) {
  auto surface = Make(10, 10);
  struct Case {
    const char* text;
    int lines;
  };
  // The empty string still counts as one line. "\r", "\n" and "\r\n" each end a line, but "\n\r"
  // is two breaks, so "a\n\rb" is 3 * 13 = 39 pixels high. A trailing "\r" still opens an empty
  // second line.
  for (const Case& c : {Case{"", 1}, Case{"Ab", 1}, Case{"a\rb", 2}, Case{"a\nb", 2}, Case{"a\r\nb", 2},
                        Case{"a\n\rb", 3}, Case{"a\r", 2}, Case{"dddd\rdd-mmm-yyyy", 2}})
    EXPECT_EQ(surface->TextHeight(c.text), c.lines * kLineHeight) << c.text;

  const int wide = surface->TextWidth("Wednesday");
  EXPECT_GT(wide, surface->TextWidth("Wed"));
  // Only the widest of the three lines counts, here the middle one.
  EXPECT_EQ(surface->TextWidth("Wed\rWednesday\nW"), wide);
  // The test expects widths to add up with no adjustment between neighbouring letters at this
  // size.
  EXPECT_EQ(surface->TextWidth("AB"), surface->TextWidth("A") + surface->TextWidth("B"));
  EXPECT_EQ(surface->TextWidth(""), 0);
  surface->SetBold(true);
  EXPECT_GT(surface->TextWidth("Wednesday"), wide);
}

TEST_F(RasterTextTest, TextStartsAtTheTopLeftAndIsClippedToItsRectangle) {
  auto surface = Make(60, 40);
  // The last four arguments are edges, not sizes: the box is x 10 to 40 and y 5 to 12, 30 by 7
  // pixels, which is less than one 13-pixel line.
  surface->DrawText("Wednesday 12:00", 10, 5, 40, 12, DT_LEFT);
  EXPECT_TRUE(HasInk(*surface, 10, 5, 40, 12));
  EXPECT_TRUE(Untouched(*surface, 0, 0, 60, 5));    // above
  EXPECT_TRUE(Untouched(*surface, 0, 12, 60, 40));  // below: the descenders and baseline are cut
  EXPECT_TRUE(Untouched(*surface, 0, 0, 10, 40));   // left
  EXPECT_TRUE(Untouched(*surface, 40, 0, 60, 40));  // right: the rest of the line is cut

  // The same text without a clip shows more, and the clipped part is identical.
  auto full = Make(60, 40);
  // A box of 200 by 200 reaches past the 60 by 40 surface, so only the surface edge limits this
  // drawing.
  full->DrawText("Wednesday 12:00", 10, 5, 200, 200, DT_LEFT);
  // Inside the small box both drawings match pixel for pixel, so clipping cuts the text off
  // without moving it or laying it out again.
  for (int y = 5; y < 12; ++y)
    for (int x = 10; x < 40; ++x) ASSERT_EQ(surface->StoredPixel(x, y), full->StoredPixel(x, y)) << x << "," << y;
  // Rows 5 to 18 are exactly one line height below the top, and ink right of x 40 is the part of
  // the line the clip removed.
  EXPECT_TRUE(HasInk(*full, 40, 5, 60, 18));
}

TEST_F(RasterTextTest, CentreAndRightAlignEachLine) {
  const std::string first = "Monday";
  const std::string second = "05-Jun-2000";
  // DT_CENTER | DT_VCENTER is included to show that adding vertical centring leaves two centred
  // lines at the top.
  for (const TextFlags flags : {DT_CENTER, DT_RIGHT, DT_CENTER | DT_VCENTER}) {
    auto aligned = Make(90, 40);
    aligned->DrawText(first + "\r" + second, 3, 2, 85, 40, flags);
    auto expected = Make(90, 40);
    const auto place = [&](const std::string& line, int top) {
      const int width = expected->TextWidth(line);
      const int left = (flags & DT_CENTER) ? (3 + 85 - width) / 2 : 85 - width;
      expected->DrawText(line, left, top, 85, 40, DT_LEFT);
    };
    place(first, 2);
    // The second line starts exactly one line height below the first, with no extra gap.
    place(second, 2 + kLineHeight);
    EXPECT_EQ(aligned->StoredImage(), expected->StoredImage()) << flags;
  }
}

TEST_F(RasterTextTest, VerticalCentringHasNoEffect) {
  auto plain = Make(50, 40);
  // With DT_VCENTER added, "12" stays at the top of the 40-pixel-high box instead of moving toward
  // its middle.
  plain->DrawText("12", 0, 0, 50, 40, DT_RIGHT);
  auto centred = Make(50, 40);
  centred->DrawText("12", 0, 0, 50, 40, DT_RIGHT | DT_VCENTER);
  EXPECT_EQ(plain->StoredImage(), centred->StoredImage());
}

TEST_F(RasterTextTest, WordBreakWrapsBetweenWordsAndKeepsLongWordsWhole) {
  auto probe = Make(10, 10);
  // These widths are measured on a separate probe surface. The drawing surfaces get the same font
  // from Make, so the widths apply to them too.
  const int twoWords = probe->TextWidth("Check up");
  const int threeWords = probe->TextWidth("Check up forms");
  ASSERT_LT(twoWords, threeWords);

  struct Case {
    std::string text;
    int width;
    std::vector<std::string> lines;
  };
  // Each case sets the box width to a measured phrase. A break drops the run of spaces at the wrap
  // point, so "up forms" starts without them. A hyphenated word wider than the box stays whole
  // rather than splitting at its hyphens. An explicit "\r" still breaks the line.
  const std::vector<Case> cases = {
      {"Check up forms", twoWords, {"Check up", "forms"}},
      {"Check up forms", threeWords, {"Check up forms"}},
      {"Check   up forms", twoWords - 1, {"Check", "up forms"}},
      {"Check-up-forms now", twoWords, {"Check-up-forms", "now"}},
      {"Check\rup forms", threeWords, {"Check", "up forms"}},
  };
  for (const Case& c : cases) {
    auto wrapped = Make(120, 60);
    // right = 4 + width, so the box is exactly c.width pixels wide.
    wrapped->DrawText(c.text, 4, 1, 4 + c.width, 60, DT_WORDBREAK);
    auto expected = Make(120, 60);
    for (size_t i = 0; i < c.lines.size(); ++i)
      expected->DrawText(c.lines[i], 4, 1 + static_cast<int>(i) * kLineHeight, 4 + c.width, 60, DT_LEFT);
    EXPECT_EQ(wrapped->StoredImage(), expected->StoredImage()) << c.text << " in " << c.width;
  }
  // Without the flag a line is never broken.
  auto unbroken = Make(120, 60);
  unbroken->DrawText("Check up forms", 4, 1, 4 + twoWords, 60, DT_LEFT);
  // Everything from the second line's row downward stays white, so the text that does not fit is
  // clipped on the right instead of wrapping.
  EXPECT_TRUE(Untouched(*unbroken, 0, 1 + kLineHeight, 120, 60));
}

TEST_F(RasterTextTest, TextHasATransparentBackgroundInTheDrawingColour) {
  constexpr Color kInk = Rgb(200, 0, 0);
  auto onWhite = Make(30, 16);
  onWhite->SetDrawColor(kInk);
  onWhite->DrawText("T", 0, 0, 30, 16, DT_LEFT);
  auto onYellow = Make(30, 16);
  // The yellow background is a solid rectangle whose border is also drawn in yellow, so the whole
  // surface is yellow before the text is drawn.
  onYellow->SetFillColor(kYellow);
  onYellow->SetFillMode(FillMode::Solid);
  onYellow->SetDrawColor(kYellow);
  onYellow->Rectangle(0, 0, 30, 16);
  onYellow->SetDrawColor(kInk);
  onYellow->DrawText("T", 0, 0, 30, 16, DT_LEFT);
  int solid = 0;
  int inked = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 30; ++x) {
      const bool ink = onWhite->StoredPixel(x, y) != kWhite;
      // The glyph covers the same pixels on either background; all else shows through.
      EXPECT_EQ(onYellow->StoredPixel(x, y) != kYellow, ink) << x << "," << y;
      inked += ink;
      // Only pixels equal to kInk are counted, which means fully covered pixels rather than pixels
      // blended with the background.
      solid += onWhite->StoredPixel(x, y) == kInk;
    }
  }
  // The crossbar of a hinted "T" lies on whole pixel rows in the drawing colour.
  EXPECT_GE(solid, 4);
  // Fewer than a quarter of the 480 pixels, that is under 120, may be inked, which rules out a
  // filled background cell.
  EXPECT_LT(inked, 30 * 16 / 4);
}

TEST_F(RasterTextTest, UnderlineAndStrikethroughRuleTheLineWidth) {
  auto plain = Make(60, 20);
  plain->DrawText("ooo", 2, 2, 60, 20, DT_LEFT);
  const int width = plain->TextWidth("ooo");
  for (const bool underline : {true, false}) {
    auto ruled = Make(60, 20);
    // Each pass uses a new Font, so the flag set in one pass does not carry over into the next.
    auto font = std::make_shared<Font>(kTestFace, kAmbientFontSize);
    font->SetUnderline(underline);
    font->SetStrikethrough(!underline);
    ruled->SetFont(font);
    ruled->DrawText("ooo", 2, 2, 60, 20, DT_LEFT);
    const FontMetrics& metrics = ruled->CurrentFace().Metrics();
    // The rule's row is measured from the baseline: top 2 plus the ascent of 10 gives the baseline
    // row 12, and the offset taken from the face's metrics is then added to it.
    const int row = 2 + metrics.ascent + (underline ? metrics.underlineOffset : metrics.strikeoutOffset);
    // The rule runs the full measured width of "ooo", and pixel 2 + width past its end stays
    // white.
    for (int x = 2; x < 2 + width; ++x) EXPECT_EQ(ruled->StoredPixel(x, row), kBlack) << x << " " << underline;
    EXPECT_EQ(ruled->StoredPixel(2 + width, row), kWhite);
    EXPECT_NE(ruled->StoredImage(), plain->StoredImage());
  }
}

TEST_F(RasterTextTest, MalformedUtf8StillDrawsAndNonAsciiIsMeasured) {
  auto surface = Make(80, 20);
  // Each two-byte "é" is decoded and measured as a real glyph, so "été" comes out wider than its
  // "t" alone.
  EXPECT_GT(surface->TextWidth("\xC3\xA9t\xC3\xA9"), surface->TextWidth("t"));
  surface->DrawText("ab\xFF\xC3", 0, 0, 80, 20, DT_LEFT);  // stray and cut-off bytes
  EXPECT_TRUE(HasInk(*surface, 0, 0, 80, 20));
  EXPECT_EQ(surface->TextWidth("\xFF"), surface->TextWidth("\xEF\xBF\xBD"));  // U+FFFD
}

}  // namespace
}  // namespace vantrel::platform::raster
