// PNG files of surfaces: a test picture with every operation is written, read
// back and compared; the files stay in a scratch folder for review.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "support/pixel_picture.h"
#include "vantrel/platform/raster/png_writer.h"
#include "vantrel/platform/raster/raster_surface.h"

namespace vantrel::platform::raster {
namespace {

// A folder of this test process's own, so that parallel runs never share files.
std::filesystem::path ScratchFolder() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vantrel_png_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  return folder;
}

// A small grid-like picture: filled area, row lines, raised header cells with
// two-line centred text, a word-wrapped box with a category stripe, bold and
// right-aligned margin labels.
std::shared_ptr<RasterSurface> TestPicture(RasterSurfaceFactory& factory) {
  auto surface = factory.CreateRasterSurface(240, 150);
  surface->SetFont(std::make_shared<Font>("DejaVu Sans", kAmbientFontSize));
  surface->Clear();
  surface->SetFillColor(Rgb(255, 255, 128));
  surface->SetFillMode(FillMode::Solid);
  surface->Rectangle(50, 34, 240, 150);
  surface->SetFillMode(FillMode::Hollow);
  for (int y = 33; y < 150; y += 16) surface->Line(50, y, 240, y);
  for (int column = 0; column < 2; ++column) {
    const int x = 50 + column * 95;
    surface->RaisedEdge(x, 0, x + 95, 34);
    surface->DrawText(column == 0 ? "Monday\r05-Jun-2000" : "Tuesday\r06-Jun-2000", x, 2, x + 95, 36,
                      DT_CENTER | DT_VCENTER);
  }
  surface->SetDrawColor(Rgb(0, 0, 0));
  surface->SetFillColor(Rgb(255, 255, 255));
  surface->SetFillMode(FillMode::Solid);
  surface->Rectangle(52, 50, 143, 98);
  surface->DrawText("Dentist: check-up, bring the forms", 59, 50, 141, 98, DT_WORDBREAK);
  surface->SetFillColor(Rgb(255, 0, 0));
  surface->Rectangle(52, 50, 57, 98);
  surface->SetFillMode(FillMode::Hollow);
  surface->Rectangle(52, 50, 143, 98);
  for (int row = 0; row < 7; ++row) {
    const int y = 34 + row * 16;
    surface->SetDrawColor(syscolor::kHighlight3D);
    surface->Line(0, y, 50, y);
    surface->SetDrawColor(syscolor::kButtonShadow);
    surface->Line(49, y, 49, y + 16);
    surface->SetDrawColor(Rgb(0, 0, 0));
    surface->SetBold(row % 2 == 0);
    if (row % 2 == 0) surface->DrawText(std::to_string(8 + row / 2), 0, y + 2, 38, y + 18, DT_CENTER);
    surface->SetBold(false);
    surface->DrawText(row % 2 == 0 ? ":00" : ":30", 0, y, 48, y + 16, DT_RIGHT | DT_VCENTER);
  }
  surface->Present();
  surface->SetDrawMode(DrawMode::Band);
  surface->SetDrawColor(Rgb(0, 255, 0));
  surface->Rectangle(150, 60, 230, 120);
  surface->SetDrawMode(DrawMode::Normal);
  return surface;
}

TEST(PngWriter, TestPictureRoundTripsExactly) {
  RasterSurfaceFactory factory;
  auto surface = TestPicture(factory);
  const std::string stored = (ScratchFolder() / "raster_test_picture.png").string();
  const std::string window = (ScratchFolder() / "raster_test_picture_window.png").string();
  WritePng(surface->StoredImage(), stored);
  WritePng(surface->WindowImage(), window);
  EXPECT_EQ(ReadPng(stored), surface->StoredImage());
  EXPECT_EQ(ReadPng(window), surface->WindowImage());
  EXPECT_FALSE(std::filesystem::exists(stored + ".tmp"));
  // Drawing the same picture again gives the same file, byte for byte.
  EXPECT_EQ(EncodePng(TestPicture(factory)->StoredImage()), EncodePng(surface->StoredImage()));
}

TEST(PngWriter, FailuresAreReportedAndLeaveTheOldFile) {
  const PixelImage image(3, 2, PixelFromRgb(0x123456));
  const std::filesystem::path scratch = ScratchFolder();
  EXPECT_THROW(WritePng(PixelImage(), (scratch / "empty.png").string()), std::runtime_error);
  EXPECT_THROW(WritePng(image, (scratch / "no_such_folder" / "picture.png").string()), std::runtime_error);

  const std::string path = (scratch / "png_writer_old.png").string();
  WritePng(image, path);
  const std::filesystem::path folder = scratch / "png_writer_blocked.png";
  std::filesystem::create_directories(folder / "entry");  // a non-empty folder cannot be replaced by a file
  EXPECT_THROW(WritePng(image, folder.string()), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(folder.string() + ".tmp"));
  EXPECT_EQ(ReadPng(path), image);

  const std::string text = (scratch / "not_a_png.png").string();
  std::ofstream(text) << "plain text";
  EXPECT_THROW(ReadPng(text), std::runtime_error);
  EXPECT_THROW(ReadPng((scratch / "missing.png").string()), std::runtime_error);
  std::filesystem::remove_all(folder);
  std::filesystem::remove(path);
  std::filesystem::remove(text);
}

}  // namespace
}  // namespace vantrel::platform::raster
