// A schedule file tells which grid saved it by what it holds: the room grid's
// files carry a room list after the items, the day grid's end with the items.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/file_bytes_builder.h"
#include "files/schedule_fixture.h"
#include "vantrel/files/file_ops.h"

namespace vantrel::files::testing {
namespace {

using FileOps::ScheduleFileKind;

// Builds one record of each kind, with the item's single choice matching the single group, so
// every format has records after the settings to read.
ScheduleRecords Records(bool withRooms, std::vector<std::string> rooms) {
  ScheduleRecords r;
  r.categories = {{"Red", 0xFF}};
  r.groups = {{"Site", {{"North", 0x10}}}};
  r.items = {{"A", "a", 36001, "Hall", 0.25, 30, "Red", "notes", 1, {"North"}}};
  r.withRooms = withRooms;
  r.rooms = std::move(rooms);
  return r;
}

struct KindCase {
  const char* name;
  std::function<std::string(const ScheduleRecords&)> format;
  bool withRooms;
  std::vector<std::string> rooms;
  std::optional<ScheduleFileKind> expected;
};

class FileKindTest : public ScheduleFileTest, public ::testing::WithParamInterface<KindCase> {};

// The file comes from the builder, not the library's writer, and judging its kind must show no
// message box.
TEST_P(FileKindTest, IsToldByWhatTheFileHolds) {
  const KindCase& c = GetParam();
  const std::string path = WriteFile("kind.sch", c.format(Records(c.withRooms, c.rooms)));
  EXPECT_EQ(FileOps::KindOfScheduleFile(path), c.expected);
  EXPECT_TRUE(Boxes().empty());
}

// The name lambda gives each generated test the case's name member.
INSTANTIATE_TEST_SUITE_P(
    Formats, FileKindTest,
    ::testing::Values(KindCase{"CurrentDay", CurrentFormatFile, false, {}, ScheduleFileKind::Day},
                      KindCase{"CurrentRooms", CurrentFormatFile, true, {"Hall", "Lab"}, ScheduleFileKind::Rooms},
                      // An empty room list is still a room list.
                      KindCase{"CurrentNoRooms", CurrentFormatFile, true, {}, ScheduleFileKind::Rooms},
                      KindCase{"Format1003Day", Format1003File, false, {}, ScheduleFileKind::Day},
                      KindCase{"Format1003Rooms", Format1003File, true, {"Hall"}, ScheduleFileKind::Rooms},
                      KindCase{"Format1002Day", Format1002File, false, {}, ScheduleFileKind::Day},
                      KindCase{"Format1002Rooms", Format1002File, true, {"Hall"}, ScheduleFileKind::Rooms}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// Files from the library's own writer must be judged like the built ones; the rooms file holds one
// room.
TEST_F(FileKindTest, FilesSavedByTheWriterAreToldApart) {
  schedule_.rooms->Add("Hall");
  const std::string day = folder_.File("day.sch");
  const std::string rooms = folder_.File("rooms.sch");
  ASSERT_TRUE(schedule_.Save(day, false));
  ASSERT_TRUE(schedule_.Save(rooms, true));
  EXPECT_EQ(FileOps::KindOfScheduleFile(day), ScheduleFileKind::Day);
  EXPECT_EQ(FileOps::KindOfScheduleFile(rooms), ScheduleFileKind::Rooms);
}

// The expected shape's second member is true in exactly the cases that add trailing bytes.
struct TrailingCase {
  const char* name;
  bool withRooms;
  std::vector<std::string> rooms;
  std::string trailing;
  FileOps::ScheduleFileShape expected;
};

class TrailingBytesTest : public ScheduleFileTest, public ::testing::WithParamInterface<TrailingCase> {};

// Bytes past the last record are ignored when the file is opened; the kind is
// what the records before them say.
TEST_P(TrailingBytesTest, KindComesFromTheRecordsAndTheRestIsIgnored) {
  const TrailingCase& c = GetParam();
  const std::string path =
      WriteFile("trailing.sch", CurrentFormatFile(Records(c.withRooms, c.rooms)) + c.trailing);
  // KindOfScheduleFile must agree with the kind ShapeOfScheduleFile reports for the same file.
  EXPECT_EQ(FileOps::ShapeOfScheduleFile(path), c.expected);
  EXPECT_EQ(FileOps::KindOfScheduleFile(path), c.expected.kind);
  EXPECT_TRUE(Boxes().empty());
}

// The first four of nine zero bytes after a day file would read as a zero room count, yet the
// records before them still make it a day file; 0xFF bytes and padding after a room file are
// judged the same way.
INSTANTIATE_TEST_SUITE_P(
    Files, TrailingBytesTest,
    ::testing::Values(
        TrailingCase{"DayWithZeroBytes", false, {}, std::string(9, '\0'), {ScheduleFileKind::Day, true}},
        TrailingCase{"DayWithOtherBytes", false, {}, std::string(6, '\xFF'), {ScheduleFileKind::Day, true}},
        TrailingCase{"RoomsWithZeroBytes", true, {"Hall"}, std::string(9, '\0'), {ScheduleFileKind::Rooms, true}},
        TrailingCase{"DayAsWritten", false, {}, "", {ScheduleFileKind::Day, false}},
        TrailingCase{"RoomsAsWritten", true, {"Hall"}, "", {ScheduleFileKind::Rooms, false}}),
    [](const ::testing::TestParamInfo<TrailingCase>& info) { return std::string(info.param.name); });

// Padding must also be skipped on a real load: LoadFile returns true with the one item.
TEST_F(FileKindTest, ADayFileWithTrailingZeroBytesOpensAsTheDayScheduleItIs) {
  const std::string path = WriteFile("padded.sch", CurrentFormatFile(Records(false, {})) + std::string(16, '\0'));
  ASSERT_EQ(FileOps::KindOfScheduleFile(path), ScheduleFileKind::Day);
  ASSERT_TRUE(FileOps::LoadFile(path, schedule_.items, schedule_.categories, schedule_.settings));
  EXPECT_EQ(schedule_.items->Count(), 1);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(FileKindTest, UnreadableFilesHaveNoKindAndShowNothing) {
  const std::string cut = CurrentFormatFile(Records(true, {"Hall"}));
  // There are four ways to be unreadable: no file, no bytes, a file cut in half, and an unknown
  // format number.
  const std::vector<std::string> paths = {
      folder_.File("missing.sch"),
      WriteFile("empty.sch", ""),
      WriteFile("cut.sch", cut.substr(0, cut.size() / 2)),
      WriteFile("unknown.sch", FileBytes().F32(3.1f).I32(999).Str() + cut.substr(8)),
  };
  // Each path must give no kind; the path is printed with a failure to tell which case broke.
  for (const std::string& path : paths) EXPECT_EQ(FileOps::KindOfScheduleFile(path), std::nullopt) << path;
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace vantrel::files::testing
