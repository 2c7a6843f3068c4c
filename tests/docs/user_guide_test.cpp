// The user guide and the class list tell a host what it can write: every
// class and function they name is declared by a header the installed package
// holds, and every picture the guide shows is one docs/make_pictures.sh makes.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "docs/documented_names.h"

namespace vantrel::testing {
namespace {

// The docs folder, from the macro VANTREL_DOCS_DIR, which must expand to a string; every document
// path below is this folder, a slash and a file name.
const std::string kDocs = VANTREL_DOCS_DIR;

// Reads the file named by VANTREL_INSTALLED_HEADERS as a list of header paths, one per line, skips
// blank lines, and returns the full text of each listed header.
std::vector<std::string> InstalledHeaderTexts() {
  std::vector<std::string> texts;
  std::istringstream paths(ReadText(VANTREL_INSTALLED_HEADERS));
  std::string path;
  while (std::getline(paths, path))
    if (!path.empty()) texts.push_back(ReadText(path));
  return texts;
}

// Traces every rule on a small guide. `Add(name, color)` is cut at the parenthesis,
// `grid::GridControl` keeps the part after the last `::`, and `Event<Args...>` is cut at the angle
// bracket. The path and the command hold characters no name has, so they give nothing. In the cpp
// block, vantrel::InComment counts even inside a C++ comment. `.Refresh(`, `->Vanished(` and
// `.Connect(` count as member calls. The unlabeled block is skipped entirely.
TEST(DocumentedNames, TheCheckFindsANameNoHeaderDeclares) {
  const std::string guide =
      "Call `Refresh` or `Add(name, color)` on a `grid::GridControl`, see `docs/make_pictures.sh`\n"
      "and `./run docs`; `Event<Args...>` events. The `NoSuchMethod` is not there.\n"
      "```cpp\n"
      "vantrel::Schedule day;  // vantrel::InComment is code of the guide\n"
      "day.Refresh();\n"
      "widget->Vanished().Connect(handler);\n"
      "```\n"
      "```\n"
      "vantrel-render --demo -o out.png\n"
      "```\n";
  const std::set<std::string> names = NamesInMarkdown(guide);
  EXPECT_EQ(names, (std::set<std::string>{"Add", "Connect", "Event", "GridControl", "InComment", "NoSuchMethod",
                                           "Refresh", "Schedule", "Vanished"}));
  // Vanished appears only in a line comment and NoSuchMethod only in a string literal, so both are
  // blanked. InComment stands outside its block comment too, so it counts as declared. The result
  // comes out in set order.
  const std::vector<std::string> headers = {
      "class Schedule { void Refresh(); };  // Vanished() was removed\n"
      "template <class... Args> class Event { Connection Connect(); };\n"
      "class GridControl { void Add(const char* text = \"NoSuchMethod\"); };\n"
      "/* InComment */ struct InComment;\n"};
  EXPECT_EQ(Undeclared(names, headers), (std::vector<std::string>{"NoSuchMethod", "Vanished"}));
}

TEST(DocumentedNames, TheGuideAndTheClassListNameOnlyWhatTheInstalledHeadersDeclare) {
  const std::vector<std::string> headers = InstalledHeaderTexts();
  // Without headers every name would be reported, so an unreadable list fails here with a clearer
  // message.
  ASSERT_FALSE(headers.empty());
  for (const char* document : {"user_guide.md", "classes.md"}) {
    SCOPED_TRACE(document);
    const std::set<std::string> names = NamesInMarkdown(ReadText(kDocs + "/" + document));
    // A document that cannot be read gives empty text and no names, and that would pass the next
    // check trivially.
    EXPECT_GT(names.size(), 20u) << "the document was not read";
    EXPECT_EQ(Undeclared(names, headers), std::vector<std::string>{});
  }
}

// The first four names must appear in both documents; the second list is required only in the
// class list.
TEST(DocumentedNames, TheDocumentationCoversTheWeekPlannerAndTheCalendarFiles) {
  const std::set<std::string> guide = NamesInMarkdown(ReadText(kDocs + "/user_guide.md"));
  const std::set<std::string> classes = NamesInMarkdown(ReadText(kDocs + "/classes.md"));
  for (const char* name : {"WeekPlanner", "WeekPlannerWidget", "ImportCalendarFile", "ExportCalendarFile"}) {
    EXPECT_TRUE(guide.count(name)) << name << " in the guide";
    EXPECT_TRUE(classes.count(name)) << name << " in the class list";
  }
  for (const char* name : {"ImportCalendar", "ExportCalendar", "ImportOptions", "ImportReport"})
    EXPECT_TRUE(classes.count(name)) << name << " in the class list";
}

TEST(DocumentedNames, EveryPictureTheGuideShowsIsMadeByTheScript) {
  const std::string script = ReadText(kDocs + "/make_pictures.sh");
  const std::vector<std::string> pictures = PicturesInMarkdown(ReadText(kDocs + "/user_guide.md"));
  // At least three pictures, so a guide that was not read cannot pass with no pictures to check.
  ASSERT_GE(pictures.size(), 3u);
  for (const std::string& picture : pictures) {
    SCOPED_TRACE(picture);
    const std::string name = std::filesystem::path(picture).filename().string();
    EXPECT_EQ(std::filesystem::path(picture).parent_path(), "pictures");
    EXPECT_NE(script.find("\"$OUT/" + name + "\""), std::string::npos) << "make_pictures.sh does not make it";
    EXPECT_TRUE(std::filesystem::exists(kDocs + "/" + picture)) << "not in the repository";
  }
}

}  // namespace
}  // namespace vantrel::testing
