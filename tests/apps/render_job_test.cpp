// vantrel-render as a user runs it: the grid it picks for a file, the sample
// files it saves, and a failing exit whenever the grid reported an error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "render/render_job.h"
#include "support/headless_fixture.h"
#include "support/temp_folder.h"
#include "vantrel/files/file_ops.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/schedule.h"
#include "vantrel/model/properties.h"
#include "vantrel/platform/font.h"
#include "vantrel/platform/raster/png_writer.h"

namespace vantrel::render {
namespace {

using FileOps::ScheduleFileKind;

// The exit status and everything the tool wrote to each stream during one run.
struct RunResult {
  int status;
  std::string out;
  std::string err;
};

// Runs the tool in process with the program name prepended and both standard streams captured.
// Tests can then check what it printed as well as its exit status. The argv pointers point into
// args, which lives for the whole call.
RunResult RunTool(std::vector<std::string> args) {
  args.insert(args.begin(), "vantrel-render");
  std::vector<const char*> argv;
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const int status = RunRender(static_cast<int>(argv.size()), argv.data());
  // Reading both captures ends them, so output from the test's own assertions is not caught.
  RunResult result{status, ::testing::internal::GetCapturedStdout(), ::testing::internal::GetCapturedStderr()};
  return result;
}

class RenderJobTest : public ::testing::Test {
 protected:
  std::string File(const std::string& name) const { return folder_.File(name); }

  // The sample of one grid, saved by the renderer itself.
  std::string SavedSample(bool room) {
    // Day and room samples go to different files, so one test can save both in the same folder.
    const std::string path = File(room ? "rooms.sch" : "day.sch");
    std::vector<std::string> args = {"--demo", "--save", path};
    if (room) args.push_back("--room");
    const RunResult result = RunTool(args);
    EXPECT_EQ(result.status, kExitSuccess) << result.err;
    return path;
  }

  // A day grid's file whose settings record was changed behind the control's
  // checks, as a file from elsewhere can be.
  std::string DayFileWith(const std::function<void(clsProperties&)>& change) {
    const std::string path = File("changed.sch");
    Schedule control;
    control.InitProperties();
    grid::GridEngine& engine = grid::EngineOf(control);
    change(*engine.Settings());
    // Every call writes to the same file name, so a test that calls this twice overwrites the
    // first file.
    EXPECT_TRUE(control.Save(path));
    return path;
  }

  // Declared before the folder, so the headless platform exists while the folder is made and is
  // destroyed after it.
  vantrel::testing::ScopedHeadlessPlatform platform_;
  vantrel::testing::TempFolder folder_;
};

TEST_F(RenderJobTest, DemoSaveWritesASampleFileOfEachKind) {
  // KindOfScheduleFile tells the two kinds apart, so this also checks that --room changes what
  // --save writes.
  EXPECT_EQ(FileOps::KindOfScheduleFile(SavedSample(false)), ScheduleFileKind::Day);
  EXPECT_EQ(FileOps::KindOfScheduleFile(SavedSample(true)), ScheduleFileKind::Rooms);
}

// name labels the generated test; said is the text the tool must print about the grid it picked.
struct KindCase {
  const char* name;
  bool roomFile;
  std::vector<std::string> options;
  const char* said;
};

class RenderGridChoiceTest : public RenderJobTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(RenderGridChoiceTest, DrawsTheGridTheFileHoldsUnlessTold) {
  const KindCase& c = GetParam();
  const std::string png = File("out.png");
  std::vector<std::string> args = {SavedSample(c.roomFile), "-o", png};
  // The case's options are appended after -o and the output path, so the override is the only
  // thing that differs between cases.
  args.insert(args.end(), c.options.begin(), c.options.end());
  const RunResult result = RunTool(args);
  ASSERT_EQ(result.status, kExitSuccess) << result.err;
  // The tool names the grid it chose, and why, on standard output.
  EXPECT_NE(result.out.find(c.said), std::string::npos) << result.out;
  EXPECT_TRUE(std::filesystem::is_regular_file(png));
}

INSTANTIATE_TEST_SUITE_P(
    Files, RenderGridChoiceTest,
    ::testing::Values(KindCase{"RoomFile", true, {}, "room grid (the file holds a room list)"},
                      KindCase{"DayFile", false, {}, "day grid (the file holds no room list)"},
                      KindCase{"RoomFileAsDay", true, {"--day"}, "day grid (--day)"},
                      KindCase{"DayFileAsRoom", false, {"--room"}, "room grid (--room)"}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST_F(RenderJobTest, ADayFileWithTrailingZeroBytesIsDrawnAsADayGridAndSaysSo) {
  const std::string file = SavedSample(false);
  {
    // The file is opened for appending, so the saved sample stays whole and 64 zero bytes are
    // added at its end. The block closes the stream before the tool reads the file.
    std::ofstream padded(file, std::ios::binary | std::ios::app);
    padded << std::string(64, '\0');
  }
  const std::string png = File("out.png");
  const RunResult result = RunTool({file, "-o", png});
  ASSERT_EQ(result.status, kExitSuccess) << result.err;
  EXPECT_NE(result.out.find("day grid (the file holds no room list; trailing bytes ignored)"), std::string::npos)
      << result.out;
}

// change is applied to a fresh day file's settings; reason is text expected in the tool's error
// output.
struct BrokenCase {
  const char* name;
  std::function<void(clsProperties&)> change;
  const char* reason;
};

class RenderErrorTest : public RenderJobTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(RenderErrorTest, FailsWithoutAPictureWhenTheGridReportsAnError) {
  // Each case breaks one setting of an otherwise ordinary day file.
  const std::string file = DayFileWith(GetParam().change);
  const std::string png = File("out.png");
  const RunResult result = RunTool({file, "-o", png});
  EXPECT_EQ(result.status, kExitFailure) << result.out;
  EXPECT_NE(result.err.find(GetParam().reason), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("no picture written"), std::string::npos) << result.err;
  // A failing run must leave no picture file behind.
  EXPECT_FALSE(std::filesystem::exists(png));
}

// The two day length cases check that a negative length and zero both fail with the same range
// message.
INSTANTIATE_TEST_SUITE_P(
    Settings, RenderErrorTest,
    ::testing::Values(BrokenCase{"FontOf500Points", [](clsProperties& s) { s.Font()->SetSize(500); },
                                 "with a font of 500 points"},
                      BrokenCase{"NegativeDayLength", [](clsProperties& s) { s.SetDayLength(-60); },
                                 "Value must be between 1 and 24."},
                      BrokenCase{"NoHours", [](clsProperties& s) { s.SetDayLength(0); },
                                 "Value must be between 1 and 24."}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// An error box raised while the file is opened fails the run the same way.
TEST_F(RenderJobTest, AnErrorBoxFailsTheRun) {
  const std::string file = File("cut.sch");
  const std::string whole = SavedSample(false);
  std::filesystem::copy_file(whole, file);
  // Cutting the file to half its size makes loading fail partway, which raises an error box
  // instead of a grid error.
  std::filesystem::resize_file(file, std::filesystem::file_size(whole) / 2);
  const std::string png = File("out.png");
  const RunResult result = RunTool({file, "-o", png});
  EXPECT_EQ(result.status, kExitFailure);
  EXPECT_NE(result.err.find("[Error!]"), std::string::npos) << result.err;
  EXPECT_FALSE(std::filesystem::exists(png));
}

TEST_F(RenderJobTest, AnOrdinaryFileDrawsWithoutComplaint) {
  const std::string png = File("out.png");
  const RunResult result = RunTool({DayFileWith([](clsProperties&) {}), "-o", png});
  EXPECT_EQ(result.status, kExitSuccess) << result.err;
  // The empty standard error is part of the check: an ordinary file must not just succeed but also
  // print no warnings.
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(std::filesystem::is_regular_file(png));
}

TEST_F(RenderJobTest, SideBySideDrawsTheSampleDifferentlyFromStacking) {
  for (const char* grid : {"--day", "--room"}) {
    SCOPED_TRACE(grid);
    const std::string stacked = File("stacked.png");
    const std::string sideBySide = File("side.png");
    // Both pictures use the same names on each pass, so the room pass overwrites the day pass's
    // files.
    ASSERT_EQ(RunTool({"--demo", grid, "-o", stacked}).status, kExitSuccess);
    const RunResult result = RunTool({"--demo", grid, "--side-by-side", "-o", sideBySide});
    ASSERT_EQ(result.status, kExitSuccess) << result.err;
    EXPECT_EQ(result.err, "");
    // The sample has overlapping items, so the pictures differ.
    EXPECT_FALSE(platform::raster::ReadPng(stacked) == platform::raster::ReadPng(sideBySide));
  }
}

TEST_F(RenderJobTest, TheKeptSampleFilesAreOfTheirKinds) {
  // The kept samples sit in the examples folder, two levels above the test data folder.
  const std::string examples = std::string(VANTREL_TEST_DATA) + "/../../examples/";
  EXPECT_EQ(FileOps::KindOfScheduleFile(examples + "day.sch"), ScheduleFileKind::Day);
  EXPECT_EQ(FileOps::KindOfScheduleFile(examples + "rooms.sch"), ScheduleFileKind::Rooms);
}

TEST_F(RenderJobTest, CommandLineMistakesAreUsageErrors) {
  // The cases are: --demo with no output named, both grid overrides together, --save with no file,
  // a file given with --demo, and side by side with the planner.
  const std::vector<std::vector<std::string>> cases = {
      {"--demo"},
      {"--demo", "-o", File("a.png"), "--room", "--day"},
      {"--demo", "--save"},
      {"--demo", "x.sch", "-o", File("a.png")},
      {"--demo", "--planner", "--side-by-side", "-o", File("a.png")},
  };
  for (const auto& args : cases) {
    const RunResult result = RunTool(args);
    EXPECT_EQ(result.status, kExitUsage) << args.size();
    // Every usage error also prints the usage line on standard error.
    EXPECT_NE(result.err.find("usage:"), std::string::npos);
  }
}

}  // namespace
}  // namespace vantrel::render
