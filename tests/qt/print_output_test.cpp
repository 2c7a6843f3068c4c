// Printed pages as a reader sees them: the PDF's text through pdftotext, its
// fonts through pdffonts, its first page through pdftoppm against the
// screen's picture, and the SVG through an XML reader.

#include "vantrel/qt/print_output.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "sample_week.h"
#include "support/headless_fixture.h"
#include "support/temp_folder.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/schedule.h"
#include "vantrel/platform/raster/raster_surface.h"

namespace vantrel::qt {
namespace {

// What a channel of a page pixel may differ from the screen's: antialiased
// glyph edges and the vector font's own hinting differ, boxes and lines do not.
constexpr double kMeanChannelTolerance = 4.0;
// Share of pixels that must match within kNearChannel on every channel.
constexpr double kNearShareTolerance = 0.97;
constexpr int kNearChannel = 48;

// Runs the command through the shell and returns everything it wrote to standard output, read in
// 4096-byte chunks until fread returns 0; the exit status is not looked at, and a pipe that cannot
// be opened gives an empty string, which the callers then see as no output at all.
std::string Output(const std::string& command) {
  std::string text;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return text;
  char buffer[4096];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, got);
  ::pclose(pipe);
  return text;
}

// Runs of white space as one space, so that words broken over lines still read as one text.
std::string Flattened(const std::string& text) {
  std::string flat;
  bool space = false;
  for (const char c : text) {
    const bool isSpace = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
    // A space goes in only at the first white character of a run and never at the start, so "
    // a\n\nb " becomes "a b ", keeping the one trailing space.
    if (isSpace && !space && !flat.empty()) flat += ' ';
    if (!isSpace) flat += c;
    space = isSpace;
  }
  return flat;
}

// A decoded binary PPM image: rgb holds width times height pixels of three bytes each, row by row
// from the top; width and height of 0 mark a file that could not be read.
struct Ppm {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
};

Ppm ReadPpm(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  Ppm ppm;
  std::string magic;
  int maximum = 0;
  in >> magic >> ppm.width >> ppm.height >> maximum;
  // Skips the single white-space byte that separates the header's maximum value from the pixel
  // bytes.
  in.get();
  // Any other format or depth gives an empty image, and so does a missing file, whose failed
  // stream leaves magic empty; the size assertions then fail instead of comparing unread bytes.
  if (magic != "P6" || maximum != 255) return {};
  // Sized from the header before reading; a file shorter than that leaves the rest of the bytes at
  // zero.
  ppm.rgb.resize(static_cast<size_t>(ppm.width) * ppm.height * 3);
  in.read(reinterpret_cast<char*>(ppm.rgb.data()), static_cast<std::streamsize>(ppm.rgb.size()));
  return ppm;
}

// Each test gets a headless platform, a temporary folder, and the sample week with two more items
// on either side of the printed week.
class PrintOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    schedule_.InitProperties();
    sample_week::FillSchedule(schedule_);
    // Items beyond the printed week, which must not be printed.
    schedule_.SetMinMaxDate(DateSerial(2026, 2, 23), DateSerial(2026, 3, 15));
    // The range was widened to 2/23 to 3/15 so both items can be added; 2/27 falls before and 3/9
    // after the printed 3/2 to 3/8.
    schedule_.ScheduleItems()->Add("before", DateSerial(2026, 2, 27), TimeSerial(10, 0, 0), 60, "Earlier sprint");
    schedule_.ScheduleItems()->Add("after", DateSerial(2026, 3, 9), TimeSerial(10, 0, 0), 60, "Next planning");
    schedule_.ScheduleItems()->SetTitle("Studio week");
    schedule_.Resize(sample_week::kWindowWidth, sample_week::kWindowHeight);
    request_.firstDate = DateSerial(2026, 3, 2);
    request_.lastDate = DateSerial(2026, 3, 8);
    // Hours 8 to 18; the screen comparison shows the same span as a start of 8:00 and a day length
    // of 10.
    request_.firstHour = 8;
    request_.lastHour = 18;
  }

  // Texts of sample-week items that fall in the printed week; outside_ holds the two added in
  // SetUp.
  const std::vector<std::string> inRange_ = {"Standup", "Acme kickoff", "Design review", "Lunch with Dana",
                                             "Quarterly numbers"};
  const std::vector<std::string> outside_ = {"Earlier sprint", "Next planning"};
  // Declared before schedule_, so the headless platform is set up before the schedule is built and
  // torn down after it.
  testing::ScopedHeadlessPlatform platform_;
  testing::TempFolder folder_;
  Schedule schedule_;
  print::PrintRequest request_;
};

TEST_F(PrintOutputTest, PdfTextHoldsEveryItemOfTheWeekAndNoneOutside) {
  print::PrintJob job(schedule_, request_);
  const std::string pdf = folder_.File("week.pdf");
  WritePdf(job, pdf);
  // With "-" pdftotext writes to standard output; the path is quoted for the shell, and flattening
  // lets an item broken over lines still match.
  const std::string text = Flattened(Output("pdftotext '" + pdf + "' -"));
  ASSERT_FALSE(text.empty());
  for (const auto& item : inRange_) EXPECT_NE(text.find(item), std::string::npos) << item << " in: " << text;
  for (const auto& item : outside_) EXPECT_EQ(text.find(item), std::string::npos) << item;
  // The header is the items' title followed by the printed range as month/day/year.
  EXPECT_NE(text.find("Studio week 3/2/2026 - 3/8/2026"), std::string::npos);
  // The footer gives the page number against the job's own page count.
  EXPECT_NE(text.find("Page 1 of " + std::to_string(job.PageCount())), std::string::npos);
  EXPECT_NE(text.find("Meeting"), std::string::npos);  // the legend
}

TEST_F(PrintOutputTest, PdfEmbedsEveryFontItUses) {
  print::PrintJob job(schedule_, request_);
  const std::string pdf = folder_.File("fonts.pdf");
  WritePdf(job, pdf);
  std::istringstream lines(Output("pdffonts '" + pdf + "'"));
  std::string header;
  // pdffonts prints a header of column names, a line of dashes, then one aligned row per font, so
  // the offset of "emb" in the header is where each row's yes or no stands.
  std::getline(lines, header);
  const size_t embedded = header.find("emb");
  ASSERT_NE(embedded, std::string::npos) << header;
  std::string line;
  std::getline(lines, line);  // the dashes
  int fonts = 0;
  while (std::getline(lines, line)) {
    // Rows too short to reach that column are neither counted nor checked.
    if (line.size() < embedded + 3) continue;
    ++fonts;
    EXPECT_EQ(line.substr(embedded, 3), "yes") << line;
  }
  // At least one font row, so a listing with no fonts does not pass.
  EXPECT_GE(fonts, 1);
}

TEST_F(PrintOutputTest, FirstPageAtScreenScaleMatchesTheScreenPicture) {
  print::PrintJob job(schedule_, request_);
  const std::string pdf = folder_.File("page.pdf");
  WritePdf(job, pdf);
  // Only page 1 is rendered, at 96 dpi, so a page pixel matches a pixel of the request's paper
  // size, which the next assertions check to within 1.
  Output("pdftoppm -r 96 -f 1 -l 1 '" + pdf + "' '" + folder_.File("page") + "'");
  const Ppm page = ReadPpm(folder_.File("page-1.ppm"));
  // The page size in whole points may round the paper up by a pixel.
  ASSERT_NEAR(page.width, job.Request().paper.width, 1);
  ASSERT_NEAR(page.height, job.Request().paper.height, 1);

  // The same days and hours on the screen: a control exactly as big as the printed grid.
  const print::PixelRect area = job.GridArea(0);
  Schedule screen;
  screen.InitProperties();
  sample_week::FillSchedule(screen);
  screen.SetMinMaxDate(request_.firstDate, request_.lastDate);
  const grid::GridState g = grid::EngineOf(screen).State();
  // The scroll bars' room is added so that the drawing surface alone is exactly the grid area, as
  // the two assertions below confirm.
  screen.Resize(area.Width() + g.vScrollWidth, area.Height() + g.hScrollHeight);
  screen.SetStartTime(TimeSerial(request_.firstHour, 0, 0));
  screen.SetDayLength(request_.lastHour - request_.firstHour);
  // A reference dynamic_cast throws std::bad_cast if the headless surface is not a raster one.
  const auto& shown = dynamic_cast<const platform::raster::RasterSurface&>(grid::EngineOf(screen).picScreen());
  ASSERT_EQ(shown.Width(), area.Width());
  ASSERT_EQ(shown.Height(), area.Height());

  double total = 0;
  int64_t near = 0;
  const int64_t pixels = static_cast<int64_t>(area.Width()) * area.Height();
  for (int y = 0; y < area.Height(); ++y) {
    for (int x = 0; x < area.Width(); ++x) {
      const Color want = shown.StoredPixel(x, y);
      // The page pixel at the same place, offset by the grid area's left and top, three bytes a
      // pixel.
      const unsigned char* got = &page.rgb[(static_cast<size_t>(y + area.top) * page.width + x + area.left) * 3];
      // Color keeps red in its low byte, then green, then blue: 0x00AA00 unpacks to red 0, green
      // 170, blue 0.
      const int dr = std::abs(got[0] - static_cast<int>(want & 0xFF));
      const int dg = std::abs(got[1] - static_cast<int>((want >> 8) & 0xFF));
      const int db = std::abs(got[2] - static_cast<int>((want >> 16) & 0xFF));
      total += dr + dg + db;
      // A pixel counts as near when its worst channel is within 48.
      near += std::max({dr, dg, db}) <= kNearChannel;
    }
  }
  // The mean is over every channel of every pixel; with a share of 0.97 at most 3 percent of
  // pixels may differ by more than 48.
  const double mean = total / (3.0 * pixels);
  const double share = static_cast<double>(near) / pixels;
  // The measured numbers are printed whether or not the test passes, as a guide when the
  // tolerances are set.
  std::printf("page 1 against the screen: mean channel difference %.2f, %.2f%% of pixels within %d\n", mean,
              share * 100, kNearChannel);
  EXPECT_LE(mean, kMeanChannelTolerance);
  EXPECT_GE(share, kNearShareTolerance);
}

TEST_F(PrintOutputTest, SvgParsesAndHoldsTheItemsAsText) {
  print::PrintJob job(schedule_, request_);
  const std::string svg = folder_.File("week.svg");
  WriteSvg(job, svg);
  QFile file(QString::fromStdString(svg));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  std::string texts;
  // Counts open text elements, so characters in elements nested inside a text element are
  // collected too.
  int depthInText = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QStringLiteral("text")) ++depthInText;
    if (xml.isEndElement() && xml.name() == QStringLiteral("text")) --depthInText;
    // Each piece is followed by a space so adjacent pieces do not run together; flattening then
    // collapses the extra spaces.
    if (xml.isCharacters() && depthInText > 0) texts += xml.text().toString().toStdString() + " ";
  }
  // atEnd also becomes true on a parse error, so this check tells a failed parse from a complete
  // one.
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  const std::string flat = Flattened(texts);
  for (const auto& item : inRange_) EXPECT_NE(flat.find(item), std::string::npos) << item;
  for (const auto& item : outside_) EXPECT_EQ(flat.find(item), std::string::npos) << item;
}

TEST_F(PrintOutputTest, UnwritablePathFailsAndLeavesNothingBehind) {
  print::PrintJob job(schedule_, request_);
  // The parent folder does not exist, so the write must throw Error.
  const std::string missingFolder = folder_.File("no-such-folder/week.pdf");
  EXPECT_THROW(WritePdf(job, missingFolder), Error);
  // A folder in the file's place: the folder stays as it was, and no temporary file is left.
  const std::string taken = folder_.File("taken");
  std::filesystem::create_directory(taken);
  EXPECT_THROW(WriteSvg(job, taken), Error);
  EXPECT_TRUE(std::filesystem::is_directory(taken));
  // Only the folder is left: neither failed write left a file or a temporary behind.
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"taken"});
}

TEST_F(PrintOutputTest, BadRequestKeepsTheOldFile) {
  const std::string pdf = folder_.File("kept.pdf");
  { std::ofstream(pdf) << "old"; }
  print::PrintRequest beyond = request_;
  // A last date past the schedule's maximum of 3/15 set in SetUp.
  beyond.lastDate = DateSerial(2026, 4, 1);
  // The block covers both building the job and writing, so the request may be refused by either;
  // the old file must then keep its text.
  EXPECT_THROW(
      {
        print::PrintJob job(schedule_, beyond);
        WritePdf(job, pdf);
      },
      Error);
  std::ifstream in(pdf);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

}  // namespace
}  // namespace vantrel::qt
