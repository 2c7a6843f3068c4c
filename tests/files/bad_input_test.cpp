// A schedule file is outside input. Whatever its bytes, a load ends either in
// success or in the error box with False returned: never a crash, a hang or an
// allocation beyond what the file's size justifies.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "files/file_bytes_builder.h"
#include "files/schedule_fixture.h"


namespace vantrel::files::testing {
namespace {

// These plant dates and times that no load may accept.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Holds one record of each kind, with rooms. Each case below breaks one part of it and leaves the
// rest valid.
ScheduleRecords ValidRecords() {
  ScheduleRecords r;
  r.categories = {{"Red", 0xFF}};
  r.groups = {{"Site", {{"North", 0x10}}}};
  r.items = {{"A", "a", 36001, "", 0.25, 30, "", "notes", 1, {"North"}}};
  r.withRooms = true;
  r.rooms = {"Hall"};
  return r;
}

// Describes one bad file. bytes is built only when the test runs. number and description must
// appear in the error box. With earlierFormat set, the previous-version box must come first and
// the error must name the older reader.
struct BadFileCase {
  const char* name;
  std::function<std::string()> bytes;
  int32_t number;
  const char* description;
  bool earlierFormat = false;
};

// Applies one change to the valid records and writes the result in the current format.
std::string Current(const std::function<void(ScheduleRecords&)>& change) {
  ScheduleRecords r = ValidRecords();
  change(r);
  return CurrentFormatFile(r);
}

// The valid file up to the item count, then the given bytes.
std::string WithItemSection(const std::string& section) {
  ScheduleRecords r = ValidRecords();
  r.items.clear();
  r.withRooms = false;
  const std::string upToItems = CurrentFormatFile(r);
  // Cutting the final four bytes removes the zero item count, so section must start with its own
  // item count.
  return upToItems.substr(0, upToItems.size() - 4) + section;
}

// One 32-bit field laid out as FileBytes writes it, so a count can be appended or spliced in.
std::string I32(int32_t value) { return FileBytes().I32(value).Str(); }

const std::vector<BadFileCase>& Cases() {
  // Kept static so that ValuesIn and the name generator both read the same table, built once.
  static const std::vector<BadFileCase> cases = {
      {"EmptyFile", [] { return std::string(); }, 62, "Input past end of file"},
      {"PartOfTheVersion", [] { return std::string("\x66\x66\x46", 3); }, 62, "Input past end of file"},
      {"HeaderWithoutTexts", [] { return FileBytes().F32(3.1f).I32(1004).Str(); }, 62, "Input past end of file"},
      {"NegativeCategoryCount",
       [] {
         FileBytes b;
         ScheduleRecords r = ValidRecords();
         AppendHeader(b, 1004, r.texts);
         AppendFont(b);
         AppendSettings(b, r.settings, true);
         // The category list header is followed at once by a count of -1, which must be refused as
         // invalid format rather than read.
         b.Text("Categories").I32(-1);
         return b.Str();
       },
       321, "Invalid file format"},
      {"CategoryCountBeyondTheFile",
       [] {
         // One category record announced as a thousand.
         std::string bytes = CurrentFormatFile(ValidRecords());
         // The first place where the Categories text is followed by a count of 1. If the layout
         // ever stops holding it, find gives npos and replace throws std::out_of_range instead of
         // producing a file.
         const std::string announced = FileBytes().Text("Categories").I32(1).Str();
         // The file still holds only one category record, so reading the 999 announced ones runs
         // out of bytes.
         bytes.replace(bytes.find(announced), announced.size(), FileBytes().Text("Categories").I32(1000).Str());
         return bytes;
       },
       62, "Input past end of file"},
      {"HugeItemCount", [] { return WithItemSection(I32(std::numeric_limits<int32_t>::max())); }, 62,
       "Input past end of file"},
      {"NegativeItemCount", [] { return WithItemSection(I32(-5)); }, 321, "Invalid file format"},
      {"NegativeChoiceCount",
       [] {
         FileBytes item;
         item.I32(1);
         // An item with no choices, so its last four bytes are its choice count.
         AppendItem(item, {"", "", 36001, "", 0.25, 30, "", "", 0, {}}, ItemLayout::Current);
         std::string bytes = item.Str();
         // The item's zero choice count is replaced by the most negative 32-bit value. The item
         // count is 1.
         return WithItemSection(bytes.substr(0, bytes.size() - 4) + I32(std::numeric_limits<int32_t>::min()));
       },
       321, "Invalid file format"},
      {"TextLengthRunsPastTheEnd",
       [] { return WithItemSection(I32(1) + FileBytes().Text("x").Str() + std::string("\xff\xff" "abc", 5)); }, 62,
       "Input past end of file"},
      {"NaNItemDate",
       [] { return Current([](ScheduleRecords& r) { r.items[0].itemDate = kNaN; }); }, 321, "Invalid file format"},
      {"InfiniteStartTime",
       [] { return Current([](ScheduleRecords& r) { r.items[0].startTime = -kInfinity; }); }, 321,
       "Invalid file format"},
      {"MaxDateBeyondYear9999",
       [] { return Current([](ScheduleRecords& r) { r.settings.maxDate = 1e300; }); }, 321, "Invalid file format"},
      {"DuplicateCategory",
       [] { return Current([](ScheduleRecords& r) { r.categories.push_back({"RED", 1}); }); }, 457,
       "This key is already associated with an element of this collection"},
      {"DuplicateGroup",
       [] { return Current([](ScheduleRecords& r) { r.groups.push_back({"site", {}}); }); }, 457,
       "This key is already associated with an element of this collection"},
      {"DuplicateRoom", [] { return Current([](ScheduleRecords& r) { r.rooms.push_back("HALL"); }); }, 457,
       "This key is already associated with an element of this collection"},
      {"CategoryNumberBeyondALong",
       [] { return Current([](ScheduleRecords& r) { r.items[0].category = "1e300"; }); }, 6, "Overflow"},
      {"NegativeRoomCount",
       [] {
         ScheduleRecords r = ValidRecords();
         r.withRooms = false;
         // The rooms flag is off, so nothing follows the items until a room count of -1 is
         // appended.
         return CurrentFormatFile(r) + I32(-1);
       },
       321, "Invalid file format"},
      {"Format1003WithANegativeGroupCount",
       [] {
         FileBytes b;
         ScheduleRecords r = ValidRecords();
         AppendHeader(b, 1003, r.texts);
         AppendFont(b);
         AppendSettings(b, r.settings, false);
         // The format 1003 layout: two flags, the Categories text with zero categories, then -2
         // where the group count is read.
         b.Flag(true).Flag(true).Text("Categories").I32(0).I32(-2);
         return b.Str();
       },
       321, "Invalid file format", true},
      {"Format1002WithATextPastTheEnd",
       [] {
         FileBytes b;
         AppendHeader(b, 1002, {"", "", ""});
         // The count 0x0010 announces 16 bytes, but only the five of "short" follow.
         b.Bytes(std::string("\x10\x00" "short", 7));
         return b.Str();
       },
       62, "Input past end of file", true},
  };
  return cases;
}

// Combines the schedule fixture with one BadFileCase per instance.
class BadInput : public ScheduleFileTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadInput, EndsInTheErrorBoxWithFalse) {
  const BadFileCase& c = GetParam();
  // Load is called with rooms on, so the room section is read in the cases that have one.
  EXPECT_FALSE(schedule_.Load(WriteFile("bad.sch", c.bytes()), /*withRooms=*/true));
  std::vector<platform::MessageBoxRequest> expected;
  if (c.earlierFormat) expected.push_back(PreviousVersionBox());
  expected.push_back(
      ErrorBox(c.number, c.description, c.earlierFormat ? "FileOps.LoadFileOld_1002" : "FileOps.LoadFile"));
  EXPECT_EQ(Boxes(), expected);
  // A failed load must still switch refresh back on for items, categories and rooms.
  EXPECT_FALSE(schedule_.items->Internal().NoRefresh());
  EXPECT_FALSE(schedule_.categories->Internal().NoRefresh());
  EXPECT_FALSE(schedule_.rooms->Internal().NoRefresh());
}

// Test names come from each case's name, so names must stay unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Files, BadInput, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScheduleFileTest, EveryTruncationOfAValidFileIsReportedAsPastTheEnd) {
  ScheduleRecords records = ValidRecords();
  records.withRooms = false;
  const std::string whole = CurrentFormatFile(records);
  const std::string path = folder_.File("cut.sch");
  // Loading the whole file first proves that every failure below comes from the cut alone.
  ASSERT_TRUE(ScheduleObjects().Load(WriteFile("whole.sch", whole)));
  for (size_t length = 0; length < whole.size(); ++length) {
    ClearBoxes();
    // A fresh set of objects for each length, so no earlier partial load affects the next one.
    ScheduleObjects fresh;
    WriteBytes(path, whole.substr(0, length));
    EXPECT_FALSE(fresh.Load(path)) << length;
    EXPECT_EQ(Boxes(), std::vector<platform::MessageBoxRequest>{
                           ErrorBox(62, "Input past end of file", "FileOps.LoadFile")})
        << length;
  }
}

// Font size zero is refused with error 5, not with a format error.
TEST_F(ScheduleFileTest, AFontSizeThatCannotBeDrawnIsRefused) {
  ScheduleRecords records = ValidRecords();
  records.font.size = 0;
  EXPECT_FALSE(schedule_.Load(WriteFile("font.sch", CurrentFormatFile(records)), true));
  EXPECT_EQ(Boxes(), std::vector<platform::MessageBoxRequest>{
                         ErrorBox(5, "Invalid procedure call or argument", "FileOps.LoadFile")});
}

// Trailing bytes are accepted both with and without the room section, and no box appears.
TEST_F(ScheduleFileTest, BytesAfterTheLastRecordAreIgnored) {
  ScheduleRecords records = ValidRecords();
  EXPECT_TRUE(schedule_.Load(WriteFile("tail.sch", CurrentFormatFile(records) + "trailing"), true));
  records.withRooms = false;
  EXPECT_TRUE(schedule_.Load(WriteFile("tail.sch", CurrentFormatFile(records) + "trailing")));
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace vantrel::files::testing
