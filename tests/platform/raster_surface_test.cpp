// Exact pixels of the raster surface's operations on small bitmaps.

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/pixel_picture.h"
#include "vantrel/platform/raster/raster_surface.h"

namespace vantrel::platform::raster {
namespace {

using testing::Picture;
using Rows = std::vector<std::string>;

// Legend colours; each maps to one character in Stored.
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kBlue = Rgb(0, 0, 255);

// A surface with a white background; '.' white, '#' black, 'r' red, 'b' blue.
class RasterSurfaceTest : public ::testing::Test {
 protected:
  // White background, black pen, then cleared, so every case starts from an all-white image.
  std::shared_ptr<RasterSurface> Make(int width, int height) {
    auto surface = factory_.CreateRasterSurface(width, height);
    surface->SetBackColor(kWhite);
    surface->SetDrawColor(kBlack);
    surface->Clear();
    return surface;
  }
  // Renders the stored image, not the window, as rows of legend characters.
  static Rows Stored(const RasterSurface& surface) { return Picture(surface.StoredImage(), Legend()); }
  static std::map<Color, char> Legend() { return {{kWhite, '.'}, {kBlack, '#'}, {kRed, 'r'}, {kBlue, 'b'}}; }

  RasterSurfaceFactory factory_;
};

TEST_F(RasterSurfaceTest, LineDrawsTheStartPointAndNotTheEndPoint) {
  struct Case {
    int x1, y1, x2, y2;
    Rows expected;
  };
  const std::vector<Case> cases = {
      {1, 1, 5, 1, {"......", ".####.", "......", "......"}},
      {5, 1, 1, 1, {"......", "..####", "......", "......"}},
      {2, 0, 2, 3, {"..#...", "..#...", "..#...", "......"}},
      {2, 3, 2, 0, {"......", "..#...", "..#...", "..#..."}},
      {0, 0, 4, 4, {"#.....", ".#....", "..#...", "...#.."}},
      // Shallow: the y of each step is rounded to nearest, an exact half stays put.
      {0, 0, 6, 2, {"##....", "..###.", ".....#", "......"}},
      {5, 3, 0, 0, {"......", ".##...", "...##.", ".....#"}},
      {3, 2, 3, 2, {"......", "......", "......", "......"}},
  };
  for (const Case& c : cases) {
    auto surface = Make(6, 4);
    surface->Line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Stored(*surface), c.expected) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
  }
}

// Lines from far outside must give the same pixels as lines inside the surface. The INT_MIN to
// INT_MAX diagonal paints 0,0 through 3,3, merging with the row-1 line.
TEST_F(RasterSurfaceTest, LinesWithFarEndPointsAreClippedToTheSamePixels) {
  auto surface = Make(5, 4);
  surface->Line(-1000000000, 1, 1000000000, 1);
  surface->Line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);  // the diagonal through the origin
  EXPECT_EQ(Stored(*surface), (Rows{"#....", "#####", "..#..", "...#."}));
}

// Rectangle 1,1,5,4 covers x 1 to 4 and y 1 to 3. Swapped corners 5,5,1,1 give x 1 to 4 and y 1 to
// 4, with a black outline and a red 2 by 2 inside.
TEST_F(RasterSurfaceTest, RectangleCoversLeftToRightMinusOneAndTopToBottomMinusOne) {
  auto surface = Make(7, 6);
  surface->Rectangle(1, 1, 5, 4);
  EXPECT_EQ(Stored(*surface), (Rows{".......", ".####..", ".#..#..", ".####..", ".......", "......."}));

  surface->Clear();
  surface->SetFillColor(kRed);
  surface->SetFillMode(FillMode::Solid);
  surface->Rectangle(5, 5, 1, 1);  // swapped corners are put in order
  EXPECT_EQ(Stored(*surface), (Rows{".......", ".####..", ".#rr#..", ".#rr#..", ".####..", "......."}));
}

// Zero width draws nothing. A one-column rectangle is a single line in the draw colour. One two
// rows high has no inside, so its solid blue fill never shows.
TEST_F(RasterSurfaceTest, HollowRectangleLeavesTheInsideAndThinRectanglesAreOutlineOnly) {
  auto surface = Make(7, 5);
  surface->SetFillColor(kBlue);
  surface->SetFillMode(FillMode::Solid);
  surface->Rectangle(0, 0, 7, 5);
  surface->SetFillMode(FillMode::Hollow);
  surface->SetDrawColor(kRed);
  surface->Rectangle(1, 1, 6, 4);
  surface->Rectangle(2, 2, 2, 3);  // no width: nothing
  EXPECT_EQ(Stored(*surface), (Rows{"#######", "#rrrrr#", "#rbbbr#", "#rrrrr#", "#######"}));

  surface->Clear();
  surface->SetFillMode(FillMode::Solid);
  surface->Rectangle(1, 0, 2, 5);  // one column wide: a line, no inside
  surface->Rectangle(3, 1, 6, 3);  // two rows high: outline only
  EXPECT_EQ(Stored(*surface), (Rows{".r.....", ".r.rrr.", ".r.rrr.", ".r.....", ".r....."}));
}

// Corners -2,1 and 3,100 cover x -2 to 2, so the left and bottom edges fall outside. Only the top
// edge, the right edge at x 2 and the fill remain.
TEST_F(RasterSurfaceTest, RectanglePartlyOutsideIsClipped) {
  auto surface = Make(4, 3);
  surface->SetFillColor(kRed);
  surface->SetFillMode(FillMode::Solid);
  surface->Rectangle(-2, 1, 3, 100);
  EXPECT_EQ(Stored(*surface), (Rows{"....", "###.", "rr#."}));
}

// RaisedEdge 1,0,7,5 covers x 1 to 6 and y 0 to 4. It has an outer ring (light top-left, dark
// shadow bottom-right) and an inner ring (highlight top-left, button shadow bottom-right).
TEST_F(RasterSurfaceTest, RaisedEdgeIsTwoPixelsOfTheThreeDColours) {
  // Distinct colours per role, so each pixel shows which role painted it.
  SystemColorTable colors = SystemColorTable::Classic();
  colors.Set(22, Rgb(1, 1, 1));  // 3-D light: outer top and left
  colors.Set(21, Rgb(2, 2, 2));  // 3-D dark shadow: outer bottom and right
  colors.Set(20, Rgb(3, 3, 3));  // 3-D highlight: inner top and left
  colors.Set(16, Rgb(4, 4, 4));  // button shadow: inner bottom and right
  auto surface = Make(8, 6);
  surface->SetSystemColors(colors);
  surface->RaisedEdge(1, 0, 7, 5);
  const std::map<Color, char> legend = {
      {kWhite, '.'}, {Rgb(1, 1, 1), 'L'}, {Rgb(2, 2, 2), 'D'}, {Rgb(3, 3, 3), 'H'}, {Rgb(4, 4, 4), 'S'}};
  EXPECT_EQ(Picture(surface->StoredImage(), legend),
            (Rows{".LLLLLD.", ".LHHHSD.", ".LH..SD.", ".LSSSSD.", ".DDDDDD.", "........"}));
}

// A surface from the factory without Make keeps its initial state: classic scheme, hollow fill,
// normal mode, ambient font.
TEST_F(RasterSurfaceTest, ClassicSchemeColoursAndInitialState) {
  auto surface = factory_.CreateRasterSurface(3, 2);
  EXPECT_EQ(surface->DrawColor(), syscolor::kButtonText);
  EXPECT_EQ(surface->BackColor(), syscolor::kButtonFace);
  EXPECT_EQ(surface->FillMode(), FillMode::Hollow);
  EXPECT_EQ(surface->DrawMode(), DrawMode::Normal);
  EXPECT_EQ(surface->Font()->Name(), kAmbientFontName);
  EXPECT_EQ(surface->Font()->Size(), kAmbientFontSize);
  EXPECT_FALSE(surface->Bold());
  // A new surface shows the button face before anything is drawn.
  EXPECT_EQ(surface->StoredPixel(2, 1), Rgb(0xC0, 0xC0, 0xC0));
  surface->RaisedEdge(0, 0, 3, 2);
  EXPECT_EQ(surface->StoredPixel(0, 0), Rgb(0xC0, 0xC0, 0xC0));  // 3-D light
  EXPECT_EQ(surface->StoredPixel(2, 0), Rgb(0, 0, 0));           // 3-D dark shadow
  EXPECT_EQ(surface->StoredPixel(1, 0), Rgb(0xC0, 0xC0, 0xC0));
  surface->SetDrawColor(syscolor::kButtonShadow);
  surface->Line(0, 1, 1, 1);
  EXPECT_EQ(surface->StoredPixel(0, 1), Rgb(0x80, 0x80, 0x80));
}

// Neither Line nor Clear resets colours or fill mode. The later rectangle is still red with a blue
// fill.
TEST_F(RasterSurfaceTest, DrawingStateCarriesOverBetweenOperationsAndClears) {
  auto surface = Make(6, 4);
  surface->SetDrawColor(kRed);
  surface->SetFillColor(kBlue);
  surface->SetFillMode(FillMode::Solid);
  surface->Line(0, 0, 6, 0);
  surface->Clear();
  // Nothing was reset by the line or the clear.
  surface->Rectangle(0, 0, 4, 4);
  surface->Line(5, 0, 5, 4);
  EXPECT_EQ(Stored(*surface), (Rows{"rrrr.r", "rbbr.r", "rbbr.r", "rrrr.r"}));
  EXPECT_EQ(surface->DrawColor(), kRed);
  EXPECT_EQ(surface->FillMode(), FillMode::Solid);
}

// SetBold changes only the surface's flag, never the shared Font object. Setting a null font falls
// back to the ambient font.
TEST_F(RasterSurfaceTest, FontCarriesItsBoldFlagAndTheFlagLeavesTheSharedFontAlone) {
  auto surface = Make(2, 2);
  auto font = std::make_shared<Font>("DejaVu Sans", 12);
  font->SetBold(true);
  surface->SetFont(font);
  EXPECT_EQ(surface->Font(), font);
  EXPECT_TRUE(surface->Bold());
  surface->SetBold(false);
  EXPECT_TRUE(font->Bold());
  surface->SetFont(nullptr);  // a surface always has a font
  ASSERT_NE(surface->Font(), nullptr);
  EXPECT_EQ(surface->Font()->Name(), kAmbientFontName);
}

// Drawing changes only the stored image. Present copies it to the window and fires WindowChanged
// exactly once.
TEST_F(RasterSurfaceTest, PresentShowsTheStoredImageInTheWindow) {
  auto surface = Make(4, 2);
  int changes = 0;
  auto connection = surface->WindowChanged.Connect([&] { ++changes; });
  const PixelImage shownBefore = surface->WindowImage();
  surface->Line(0, 0, 4, 0);
  EXPECT_EQ(surface->WindowImage(), shownBefore);
  EXPECT_EQ(changes, 0);
  surface->Present();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(surface->WindowImage(), surface->StoredImage());
}

// Resize keeps the overlap and fills new area with the back colour. A negative width becomes 0,
// and drawing or presenting on a zero-width surface must still succeed.
TEST_F(RasterSurfaceTest, ResizeKeepsTheOverlapAndFillsNewAreaWithTheBackground) {
  auto surface = Make(3, 2);
  surface->Rectangle(0, 0, 3, 2);
  surface->Resize(4, 3);
  EXPECT_EQ(Stored(*surface), (Rows{"###.", "###.", "...."}));
  surface->Resize(2, 1);
  EXPECT_EQ(Stored(*surface), (Rows{"##"}));
  surface->Resize(-5, 3);
  EXPECT_EQ(surface->Width(), 0);
  surface->Line(0, 0, 5, 5);  // drawing on an empty surface is harmless
  surface->Present();
  EXPECT_EQ(surface->WindowImage().Width(), 0);
}

// Band mode: the rubber band is drawn over the window image only.
class BandModeTest : public RasterSurfaceTest {
 protected:
  // Presents a blue-filled box and keeps the stored image, then switches to green band mode. Each
  // band test checks that the stored image never changes.
  void SetUp() override {
    surface_ = Make(9, 7);
    surface_->SetFillColor(kBlue);
    surface_->SetFillMode(FillMode::Solid);
    surface_->Rectangle(2, 2, 7, 6);
    surface_->SetFillMode(FillMode::Hollow);
    surface_->Present();
    stored_ = surface_->StoredImage();
    surface_->SetDrawMode(DrawMode::Band);
    surface_->SetDrawColor(Rgb(0, 255, 0));
  }
  std::shared_ptr<RasterSurface> surface_;
  PixelImage stored_;
};

// The band XORs green into the window. White 255,255,255 becomes magenta 255,0,255. The dash
// pattern runs clockwise from the top-left corner.
TEST_F(BandModeTest, DottedExclusiveOrOutlineOnTheWindowOnly) {
  surface_->Rectangle(0, 0, 9, 7);
  EXPECT_EQ(surface_->StoredImage(), stored_);
  // Green over white shows magenta; over black, green. Dots run 3 on, 3 off,
  // clockwise from the top-left corner.
  const std::map<Color, char> legend = {{kWhite, '.'}, {kBlack, '#'}, {kBlue, 'b'}, {Rgb(255, 0, 255), 'm'}};
  EXPECT_EQ(Picture(surface_->WindowImage(), legend),
            (Rows{"mmm...mmm", ".........", "m.#####..", "m.#bbb#..", "m.#bbb#.m", "..#####.m", "..mmm...m"}));
}

// XOR is its own inverse: the first pass must change the window, and the second must restore it
// exactly, even for figures clipped at the edges.
TEST_F(BandModeTest, DrawingTheSameFiguresTwiceRestoresTheWindow) {
  const PixelImage before = surface_->WindowImage();
  struct Figure {
    int a, b, c, d;
    bool line;
  };
  const std::vector<Figure> figures = {
      {1, 1, 6, 5, false}, {6, 5, 1, 1, false}, {3, 0, 4, 7, false}, {0, 3, 9, 4, false},
      {-3, -3, 5, 20, false}, {0, 0, 8, 6, true}, {8, 1, 0, 1, true}};
  for (const Figure& f : figures) {
    for (int pass = 0; pass < 2; ++pass) {
      if (f.line) {
        surface_->Line(f.a, f.b, f.c, f.d);
      } else {
        surface_->Rectangle(f.a, f.b, f.c, f.d);
      }
      if (pass == 0) {
        EXPECT_NE(surface_->WindowImage(), before) << f.a << "," << f.b << "," << f.c << "," << f.d;
      }
    }
    EXPECT_EQ(surface_->WindowImage(), before) << f.a << "," << f.b << "," << f.c << "," << f.d;
  }
  EXPECT_EQ(surface_->StoredImage(), stored_);
}

// Swapped corners give the same band. A band rectangle fires WindowChanged, but a normal-mode line
// goes only to the stored image and fires nothing.
TEST_F(BandModeTest, SwappedCornersDrawTheSameBandAndNormalModeStoresAgain) {
  surface_->Rectangle(1, 1, 7, 6);
  const PixelImage ordered = surface_->WindowImage();
  surface_->Rectangle(1, 1, 7, 6);
  surface_->Rectangle(7, 6, 1, 1);
  EXPECT_EQ(surface_->WindowImage(), ordered);

  int changes = 0;
  auto connection = surface_->WindowChanged.Connect([&] { ++changes; });
  surface_->Rectangle(7, 6, 1, 1);
  EXPECT_EQ(changes, 1);
  surface_->SetDrawMode(DrawMode::Normal);
  surface_->SetDrawColor(kRed);
  surface_->Line(0, 0, 3, 0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(surface_->StoredPixel(0, 0), kRed);
  EXPECT_EQ(surface_->WindowPixel(0, 0), kWhite);
}

}  // namespace
}  // namespace vantrel::platform::raster
