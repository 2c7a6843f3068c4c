/*
 * Tests the launcher service in two forms: the headless double, which records every request and
 * returns whatever answer it was told to give, and the system launcher, which starts real
 * processes. The system tests give `touch` paths inside a temporary directory made for each test.
 * They then poll for the file, because the started program keeps running after the call has
 * returned. Together they check three things: arguments and web addresses reach the program as
 * single arguments with no shell involved, and requests that cannot start report false.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/headless_fixture.h"
#include "vantrel/platform/launcher.h"
#include "vantrel/platform/services.h"
#include "vantrel/platform/system/system_launcher.h"

namespace vantrel::platform {
namespace {

using headless::LaunchRequest;

// The double logs every request whether it succeeds or not, so the failed program start still
// appears in `Requests()` after the web address that succeeded.
TEST(HeadlessLauncherTest, LogsEveryRequestAndAnswersAsTold) {
  testing::ScopedHeadlessPlatform platform;
  Launcher& launcher = *Current().launcher;
  EXPECT_TRUE(launcher.OpenWebAddress("https://example.org/"));
  // This only changes the answer to later requests; the web address above already got true.
  platform.Launcher().SetSucceeds(false);
  EXPECT_FALSE(launcher.StartProgram("msinfo32", {"/report", "a b"}));
  EXPECT_EQ(platform.Launcher().Requests(),
            (std::vector<LaunchRequest>{{LaunchRequest::Kind::WebAddress, "https://example.org/", {}},
                                        {LaunchRequest::Kind::Program, "msinfo32", {"/report", "a b"}}}));
}

class SystemLauncherTest : public ::testing::Test {
 protected:
  // The directory is named after the running test, so tests do not share files. It is emptied
  // first so that a file left by an earlier run cannot satisfy `AppearsSoon`.
  SystemLauncherTest()
      : directory_(std::filesystem::temp_directory_path() /
                   ("vantrel_launch_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
  }
  ~SystemLauncherTest() override { std::filesystem::remove_all(directory_); }

  // The started program runs on by itself; give it a few seconds to finish.
  static bool AppearsSoon(const std::filesystem::path& path) {
    // Polls every 20 ms until the path exists or ten seconds have passed, and returns false on
    // timeout.
    constexpr auto kPatience = std::chrono::seconds(10);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
      if (std::filesystem::exists(path)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  std::filesystem::path directory_;
};

TEST_F(SystemLauncherTest, ArgumentsReachTheProgramUnchangedWithoutAShell) {
  // A shell would split this at the blank and run what follows the semicolon.
  const auto target = directory_ / "one file; touch injected";
  SystemLauncher launcher;
  ASSERT_TRUE(launcher.StartProgram("touch", {target.string()}));
  EXPECT_TRUE(AppearsSoon(target));
  // If the argument were split at the blank, `touch` would create "one" in the test directory.
  EXPECT_FALSE(std::filesystem::exists(directory_ / "one"));
  // A shell would have run the text after the semicolon as a second command, creating "injected"
  // in the working directory, so that is where this looks.
  EXPECT_FALSE(std::filesystem::exists("injected"));
}

// The opener program is given to the constructor. With `touch` as the opener, the created file
// proves that the address arrived as one argument and that "$(id)" was not substituted.
TEST_F(SystemLauncherTest, WebAddressGoesToTheOpenerAsItsOneArgument) {
  const auto target = directory_ / "page $(id).html";
  SystemLauncher launcher("touch");
  ASSERT_TRUE(launcher.OpenWebAddress(target.string()));
  EXPECT_TRUE(AppearsSoon(target));
}

// Each request is refused with false: a program path that does not exist, an empty program name,
// an empty address, and an address beginning with a hyphen, which the opener would read as an
// option.
TEST_F(SystemLauncherTest, UnstartableRequestsReportFailure) {
  SystemLauncher launcher("touch");
  EXPECT_FALSE(launcher.StartProgram((directory_ / "no-such-program").string(), {}));
  EXPECT_FALSE(launcher.StartProgram("", {}));
  EXPECT_FALSE(launcher.OpenWebAddress(""));
  EXPECT_FALSE(launcher.OpenWebAddress("--help"));
}

}  // namespace
}  // namespace vantrel::platform
