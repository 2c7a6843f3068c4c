// The exact bytes of an empty schedule: every record of the format in order,
// with nothing between the fields.
#include <gtest/gtest.h>

#include <string>

#include "files/schedule_fixture.h"

namespace vantrel::files::testing {
namespace {

std::string Bytes(std::initializer_list<std::string> parts) {
  std::string all;
  for (const auto& part : parts) all += part;
  return all;
}

std::string B(const char* literal, size_t size) { return std::string(literal, size); }

const std::string kHeader = Bytes({
    B("\x66\x66\x46\x40", 4),  // library version 3.1 (f32)
    B("\xec\x03\x00\x00", 4),  // format 1004
    B("\x00\x00", 2), B("\x00\x00", 2), B("\x00\x00", 2), B("\x00\x00", 2),  // four empty texts
});

// A record without a font object writes the fields of a new platform font.
const std::string kFont = Bytes({
    B("\x00\x00", 2), B("\x00\x00", 2),  // bold, italic
    B("\x0d\x00" "MS Sans Serif", 15),   // face name
    B("\x08\x00\x00\x00", 4),            // size 8.25 rounded
    B("\x00\x00", 2), B("\x00\x00", 2),  // strikethrough, underline
    B("\x90\x01\x00\x00", 4),            // weight 400
});

const std::string kSettings = Bytes({
    B("\xff\xff", 2), B("\x00\x00", 2), B("\xff\xff", 2),  // AllowAdd, AllowAddDialog, AllowDelete
    B("\x00\x00", 2), B("\xff\xff", 2), B("\x00\x00", 2),  // AllowEdit, AllowMove, AllowProperties
    B("\xff\xff\xc0\x00", 4), B("\x08\x00\x00\x80", 4),    // ApptBackColor, ApptForeColor
    B("\xff\xff", 2), B("\xff\xff\xe0\x00", 4),            // AutoSelect, BackColor
    B("\x00\x00", 2), B("\xff\xff", 2),                    // CategoryBar, ConflictWarn
    B("\x01\x00" "d", 3), B("\x18\x00\x00\x00", 4),        // DateFormat, DayLength
    B("\xff\xff", 2), B("\x12\x00\x00\x80", 4),            // Enabled, ForeColor
    B("\x00\x00", 2),                                      // HeaderDateFormat
    B("\xff\x00\x00\x00", 4), B("\xff\xff\xff\x00", 4),    // HiliteBackColor, HiliteForeColor
    B("\x00\x00\x00\x00\xa0\xd5\xe1\x40", 8),              // MaxDate 36525
    B("\x00\x00\x00\x00\x20\xa8\xe1\x40", 8),              // MinDate 36161
    B("\x1e\x00\x00\x00", 4),                              // ScheduleIncrement 30
    B("\x00\x00\x00\x00\x00\x00\xd0\x3f", 8),              // StartTime 6:00
    B("\x00\x00", 2),                                      // UseOtherCategories
});

const std::string kListsAndCounts = Bytes({
    B("\x0a\x00" "Categories", 12),  // the category list's name record
    B("\x00\x00\x00\x00", 4),        // categories
    B("\x00\x00\x00\x00", 4),        // groups
    B("\x00\x00\x00\x00", 4),        // items
});

class EmptyScheduleBytes : public ScheduleFileTest {
 protected:
  void SetUp() override {
    clsProperties& s = *schedule_.settings;
    s.SetAllowAdd(true);
    s.SetAllowAddDialog(false);
    s.SetAllowDelete(true);
    s.SetAllowEdit(false);
    s.SetAllowMove(true);
    s.SetAllowProperties(false);
    s.SetApptBackColor(0x00C0FFFF);
    s.SetApptForeColor(0x80000008);
    s.SetAutoSelect(true);
    s.SetBackColor(0x00E0FFFF);
    s.SetCategoryBar(false);
    s.SetConflictWarn(true);
    s.SetDateFormat("d");
    s.SetDayLength(24);
    s.SetEnabled(true);
    s.SetForeColor(0x80000012);
    s.SetHeaderDateFormat("");
    s.SetHiliteBackColor(0x000000FF);
    s.SetHiliteForeColor(0x00FFFFFF);
    s.SetMaxDate(36525);
    s.SetMinDate(36161);
    s.SetScheduleIncrement(30);
    s.SetStartTime(0.25);
    s.SetUseOtherCategories(false);
  }
};

TEST_F(EmptyScheduleBytes, DaySchedule) {
  ASSERT_EQ(kSettings.size(), 78u + 3u + 2u) << "78 bytes of fixed fields plus two texts";
  const std::string path = folder_.File("empty.sch");
  ASSERT_TRUE(schedule_.Save(path));
  EXPECT_EQ(ReadBytes(path), kHeader + kFont + kSettings + kListsAndCounts);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(EmptyScheduleBytes, RoomScheduleAddsAFourthZeroCount) {
  const std::string path = folder_.File("empty-rooms.sch");
  ASSERT_TRUE(schedule_.Save(path, /*withRooms=*/true));
  EXPECT_EQ(ReadBytes(path), kHeader + kFont + kSettings + kListsAndCounts + B("\x00\x00\x00\x00", 4));
}

}  // namespace
}  // namespace vantrel::files::testing
