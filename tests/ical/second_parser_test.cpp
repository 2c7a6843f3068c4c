// The export read by an independent parser (ical.js under node), field by field.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "support/temp_folder.h"
#include "vantrel/core/serial_date.h"
#include "vantrel/ical/calendar_file.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel {
namespace {

// Returns the command's standard output and ignores its exit status. An empty output is what tells
// the caller that node is absent.
std::string RunAndRead(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  ::pclose(pipe);
  return output;
}

TEST(SecondParser, IcalJsReadsEveryFieldOfTheExport) {
  // Skips unless both the ical.js module directory and a working node exist.
  const std::filesystem::path modules = std::filesystem::path(VANTREL_ICALJS_DIR) / "node_modules" / "ical.js";
  if (!std::filesystem::exists(modules) || RunAndRead("node --version 2>/dev/null").empty())
    GTEST_SKIP() << "ical.js or node is not installed (./run test installs ical.js when npm is there)";
  auto items = std::make_shared<clsScheduleCol>();
  auto categories = std::make_shared<clsCategoryCol>();
  categories->Add("Red", 0x0000FF);
  items->Categories()->Add("Staff")->Add("Anna", 0);
  auto a = items->Add("Dentist", DateSerial(2000, 5, 5), TimeSerial(9, 30, 0), 45, "Check-up, teeth; \"quoted\"",
                      Variant("Red"), "Room 1");
  a->SetNotes("line one\nline two, with comma");
  a->SetPriority(3);
  a->Categories()->At(1)->SetName("Anna");
  // Variant(1) names the first named category, so this item exports the category "Red". Its length
  // of 4320 minutes runs three days past the year end.
  items->Add("", DateSerial(1999, 12, 31), TimeSerial(23, 15, 0), 4320, "Year end", Variant(1));

  testing::TempFolder folder;
  const std::string path = folder.File("export.ics");
  ical::ExportCalendarFile(path, items, categories);
  // NODE_PATH points at the module directory so the script can load ical.js.
  const std::string json = RunAndRead("NODE_PATH='" + (std::filesystem::path(VANTREL_ICALJS_DIR) / "node_modules").string() +
                                      "' node '" + VANTREL_ICALJS_SCRIPT + "' '" + path + "'");
  // Both starts are floating, with no zone. An unset description or location reads as "", an unset
  // priority as 0, and the item key appears as "key".
  const std::string expected =
      "[{\"start\":\"2000-05-05T09:30:00\",\"floating\":true,\"minutes\":45,"
      "\"summary\":\"Check-up, teeth; \\\"quoted\\\"\",\"description\":\"line one\\nline two, with comma\","
      "\"location\":\"Room 1\",\"priority\":3,\"categories\":[\"Red\",\"Anna\"],\"key\":\"Dentist\"},"
      "{\"start\":\"1999-12-31T23:15:00\",\"floating\":true,\"minutes\":4320,\"summary\":\"Year end\","
      "\"description\":\"\",\"location\":\"\",\"priority\":0,\"categories\":[\"Red\"],\"key\":\"\"}]";
  EXPECT_EQ(json, expected);
}

}  // namespace
}  // namespace vantrel
