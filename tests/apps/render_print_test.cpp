// vantrel-render --pdf and --svg: the print layouts from the command line,
// and its refusals, which leave no file behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "render/render_job.h"
#include "support/headless_fixture.h"
#include "support/temp_folder.h"

namespace vantrel::render {
namespace {

// The exit status of one run, with everything it wrote to standard output and standard error while
// it ran.
struct PrintRun {
  int status;
  std::string out;
  std::string err;
};

PrintRun RunPrint(std::vector<std::string> args) {
  args.insert(args.begin(), "vantrel-render");
  std::vector<const char*> argv;
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const int status = RunRender(static_cast<int>(argv.size()), argv.data());
  return {status, ::testing::internal::GetCapturedStdout(), ::testing::internal::GetCapturedStderr()};
}

// Reads only the first magic.size() bytes. If the file is missing or shorter than magic, head
// keeps NUL bytes, so the check fails instead of throwing.
bool StartsWith(const std::string& path, const std::string& magic) {
  std::ifstream in(path, std::ios::binary);
  std::string head(magic.size(), '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  return head == magic;
}

// platform_ is declared first, so it is built before the temporary folder and torn down after it.
// The folder hands out file paths and lists what each run left in it.
class RenderPrintTest : public ::testing::Test {
 protected:
  vantrel::testing::ScopedHeadlessPlatform platform_;
  vantrel::testing::TempFolder folder_;
};

TEST_F(RenderPrintTest, EveryLayoutWritesItsFiles) {
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--demo", "--from", "2026-03-02", "--to", "2026-03-08"}, "week layout"},
      {{"--demo", "--room", "--layout", "rooms", "--portrait", "--paper", "letter"}, "rooms layout"},
      {{"--demo", "--layout", "list", "--notes", "--hours", "8-18"}, "list layout"},
  };
  // Numbers each case's files so that output left by one case cannot pass for the next one. n++
  // sits on the svg line, so both files of one case share a number: case 0 writes out0.pdf and
  // out0.svg, case 1 writes out1.pdf and out1.svg.
  int n = 0;
  for (const auto& c : cases) {
    const std::string pdf = folder_.File("out" + std::to_string(n) + ".pdf");
    const std::string svg = folder_.File("out" + std::to_string(n++) + ".svg");
    std::vector<std::string> args = c.args;
    // The output options go after the case's own options, so every layout case is asked for both
    // formats.
    args.insert(args.end(), {"--pdf", pdf, "--svg", svg});
    const PrintRun run = RunPrint(args);
    EXPECT_EQ(run.status, kExitSuccess) << run.err;
    EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
    EXPECT_TRUE(StartsWith(pdf, "%PDF-")) << pdf;
    EXPECT_TRUE(StartsWith(svg, "<?xml")) << svg;
  }
}

// Requests that parse but cannot be served expect kExitFailure. Malformed option values expect
// kExitUsage. Every case reuses never.pdf, so a file left by any case also fails every case after
// it.
TEST_F(RenderPrintTest, BadRequestsFailWithAReasonAndWriteNothing) {
  const struct {
    std::vector<std::string> args;
    int status;
    const char* says;
  } cases[] = {
      {{"--demo", "--from", "2026-03-08", "--to", "2026-03-02"}, kExitFailure, "empty"},
      {{"--demo", "--from", "2025-01-01"}, kExitFailure, "beyond"},
      {{"--demo", "--from", "2026-02-30"}, kExitFailure, "no date"},
      {{"--demo", "--room", "--layout", "rooms", "--rooms", "Boardroom,Attic"}, kExitFailure, "Attic"},
      {{"--demo", "--hours", "18-8"}, kExitUsage, "--hours"},
      {{"--demo", "--layout", "poster"}, kExitUsage, "--layout"},
  };
  for (const auto& c : cases) {
    const std::string pdf = folder_.File("never.pdf");
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--pdf", pdf});
    const PrintRun run = RunPrint(args);
    EXPECT_EQ(run.status, c.status) << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(pdf)) << c.says;
  }
  const PrintRun unwritable = RunPrint({"--demo", "--pdf", folder_.File("missing/out.pdf")});
  EXPECT_EQ(unwritable.status, kExitFailure);
  EXPECT_NE(unwritable.err.find("cannot print"), std::string::npos) << unwritable.err;
  EXPECT_TRUE(folder_.Entries().empty());
}

}  // namespace
}  // namespace vantrel::render
