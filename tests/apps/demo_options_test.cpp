// The demo's command line is read without Qt, so help works anywhere.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "demo/demo_options.h"

namespace vantrel::demo {
namespace {

// Prepends the program name as argv would hold it, so each case lists only its options. The result
// holds either the parsed options or the error message.
std::variant<DemoOptions, std::string> Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "vantrel-demo");
  return ParseDemoOptions(static_cast<int>(args.size()), args.data());
}

TEST(DemoOptions, ReadsEveryOption) {
  // week.sch follows --room yet is read as the schedule file, so --room takes no value.
  const auto parsed = Parse({"--room", "week.sch", "--screenshot", "shot.png"});
  ASSERT_TRUE(std::holds_alternative<DemoOptions>(parsed));
  const DemoOptions& options = std::get<DemoOptions>(parsed);
  EXPECT_TRUE(options.room);
  EXPECT_FALSE(options.help);
  EXPECT_EQ(options.screenshot, "shot.png");
  EXPECT_EQ(options.file, "week.sch");
}

TEST(DemoOptions, HelpIsAskedEitherWay) {
  for (const char* flag : {"-h", "--help"}) {
    const auto parsed = Parse({flag});
    ASSERT_TRUE(std::holds_alternative<DemoOptions>(parsed)) << flag;
    EXPECT_TRUE(std::get<DemoOptions>(parsed).help) << flag;
  }
}

TEST(DemoOptions, MistakesAreNamed) {
  EXPECT_EQ(std::get<std::string>(Parse({"--screenshot"})), "--screenshot needs a file name");
  EXPECT_EQ(std::get<std::string>(Parse({"--bogus"})), "unknown option --bogus");
  // The second bare argument is named in the message, so it points at the extra file rather than
  // at the first one.
  EXPECT_EQ(std::get<std::string>(Parse({"a.sch", "b.sch"})), "one schedule file at a time: b.sch");
}

TEST(DemoOptions, HelpTellsHowToTakeScreenshotsWithoutADisplay) {
  EXPECT_NE(DemoUsageText().find("QT_QPA_PLATFORM=offscreen"), std::string::npos);
}

}  // namespace
}  // namespace vantrel::demo
