/*
 * Builds schedules of items, named categories and rooms, exports them as calendar text or a
 * calendar file, imports the result into fresh lists and checks that every field survives.
 * RichSchedule supplies the content: texts with separators, line ends and backslashes, a date with
 * a day fraction, and categories given both by name and by number. ExpectSameSchedule walks the
 * two schedules position by position, from 1. Other cases check that an import replaces earlier
 * contents, works without a room list and raises GoRefresh twice. The rest check that re-exporting
 * an import gives the same text, and that UID and DTSTAMP values stay with their event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ical/awkward_schedule.h"
#include "support/temp_folder.h"
#include "vantrel/core/serial_date.h"
#include "vantrel/ical/calendar_file.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel {
namespace {

// The three lists the export and import functions take separately, each a new empty collection by
// default so a default Schedule is a valid import target.
struct Schedule {
  std::shared_ptr<clsScheduleCol> items = std::make_shared<clsScheduleCol>();
  std::shared_ptr<clsCategoryCol> categories = std::make_shared<clsCategoryCol>();
  std::shared_ptr<clsRoomCol> rooms = std::make_shared<clsRoomCol>();
};

// A schedule that uses every field, with texts that need escaping.
Schedule RichSchedule() {
  Schedule s;
  // Semicolons, commas, backslashes and line ends are characters an iCalendar TEXT value must
  // escape, so each header field carries one of them.
  s.items->SetTitle("Clinic; week 12");
  s.items->SetSubject("Subject, with comma");
  s.items->SetCreator("Dr. \\ Backslash");
  s.items->SetDescription("two\nlines");
  s.categories->Add("Red", 0x0000FF);
  s.categories->Add("Blue, dark", 0x800000);
  // Categories() on the item list is the list of groups; Add returns the new group so its choices
  // can be added right after.
  const auto staff = s.items->Categories()->Add("Staff");
  staff->Add("Anna", 0x00FF00);
  staff->Add("Ben;Jr", 0x00FFFF);
  s.items->Categories()->Add("Kind")->Add("Check-up", 0xFF00FF);
  s.rooms->Add("Room 1");
  s.rooms->Add("Room: 2");
  // Arguments in order: key, date, start time, length in minutes, display text, category by name,
  // and room.
  auto a = s.items->Add("Dentist", DateSerial(2000, 5, 5), TimeSerial(9, 30, 0), 45, "Check-up, teeth",
                        Variant("Red"), "Room 1");
  a->SetNotes("bring forms;\nand the card");
  a->SetPriority(3);
  // The item's choice lists follow the group order above: At(1) is the Staff group and At(2) the
  // Kind group. The choice is given by its name.
  a->Categories()->At(1)->SetName("Ben;Jr");
  a->Categories()->At(2)->SetName("Check-up");
  // No key, and 1440 * 3 = 4320 minutes, so a three-day item that starts at 23:15 on 31 December
  // 1999 and runs past the year end. The category is given by position, so 2 points at "Blue,
  // dark", and the room contains a colon.
  auto b = s.items->Add("", DateSerial(1999, 12, 31), TimeSerial(23, 15, 0), 1440 * 3, "Over the year end",
                        Variant(2), "Room: 2");
  b->SetPriority(42);
  // Adding 0.25 gives the leap day a quarter-day fraction with a start time of zero, and ItemDate
  // must come back with that fraction. Variant("7") is text that looks like a number and must stay
  // text rather than become a position.
  auto c = s.items->Add("", DateSerial(2024, 2, 29) + 0.25, TimeSerial(0, 0, 0), 1, "Numeric text category",
                        Variant("7"), "");
  c->SetPriority(-1);
  // Only the Staff group gets a choice here, which leaves the Kind group empty on this item.
  c->Categories()->At(1)->SetName("Anna");
  return s;
}

// Every ASSERT_EQ on a count returns before the loop that follows, so the loops never index past
// the shorter list. Named categories, groups, choices and rooms are matched by their 1-based
// position, not looked up by name.
void ExpectSameSchedule(const Schedule& expected, const Schedule& actual) {
  EXPECT_EQ(expected.items->Title(), actual.items->Title());
  EXPECT_EQ(expected.items->Subject(), actual.items->Subject());
  EXPECT_EQ(expected.items->Creator(), actual.items->Creator());
  EXPECT_EQ(expected.items->Description(), actual.items->Description());
  ASSERT_EQ(expected.categories->Count(), actual.categories->Count());
  for (int32_t i = 1; i <= expected.categories->Count(); ++i) {
    EXPECT_EQ(expected.categories->Item(Variant(i))->Name(), actual.categories->Item(Variant(i))->Name());
    EXPECT_EQ(expected.categories->Item(Variant(i))->Color(), actual.categories->Item(Variant(i))->Color());
  }
  const auto& groups = *expected.items->Categories();
  ASSERT_EQ(groups.Count(), actual.items->Categories()->Count());
  for (int16_t g = 1; g <= groups.Count(); ++g) {
    const auto want = groups.Item(Variant(g));
    const auto got = actual.items->Categories()->Item(Variant(g));
    EXPECT_EQ(want->Name(), got->Name());
    ASSERT_EQ(want->Count(), got->Count());
    for (int32_t i = 1; i <= want->Count(); ++i) {
      EXPECT_EQ(want->Item(Variant(i))->Name(), got->Item(Variant(i))->Name());
      EXPECT_EQ(want->Item(Variant(i))->Color(), got->Item(Variant(i))->Color());
    }
  }
  ASSERT_EQ(expected.rooms->Count(), actual.rooms->Count());
  for (int32_t i = 1; i <= expected.rooms->Count(); ++i)
    EXPECT_EQ(expected.rooms->Item(Variant(i))->Name(), actual.rooms->Item(Variant(i))->Name());
  ASSERT_EQ(expected.items->Count(), actual.items->Count());
  for (int32_t i = 1; i <= expected.items->Count(); ++i) {
    // Failures inside the loop are labelled with the 1-based item number.
    SCOPED_TRACE("item " + std::to_string(i));
    const auto& want = *expected.items->At(i);
    const auto& got = *actual.items->At(i);
    EXPECT_EQ(want.Name(), got.Name());
    EXPECT_EQ(want.ItemDate(), got.ItemDate());
    EXPECT_EQ(want.StartTime(), got.StartTime());
    EXPECT_EQ(want.Length(), got.Length());
    EXPECT_EQ(want.DisplayText(), got.DisplayText());
    EXPECT_EQ(want.Category(), got.Category());
    EXPECT_EQ(want.Room(), got.Room());
    EXPECT_EQ(want.Notes(), got.Notes());
    EXPECT_EQ(want.Priority(), got.Priority());
    ASSERT_EQ(want.Categories()->Count(), got.Categories()->Count());
    for (int32_t g = 1; g <= want.Categories()->Count(); ++g)
      EXPECT_EQ(want.Categories()->At(g)->Name(), got.Categories()->At(g)->Name());
  }
}

TEST(CalendarRoundTrip, ARoomScheduleExportedAndImportedIsEqual) {
  const Schedule original = RichSchedule();
  Schedule copy;
  const ical::ImportReport report =
      ical::ImportCalendar(ical::ExportCalendar(original.items, original.categories, original.rooms), copy.items,
                           copy.categories, copy.rooms);
  // One count for each item RichSchedule adds.
  EXPECT_EQ(report.itemsImported, 3);
  // The streamed message is evaluated only when the check fails, that is only when skipped has an
  // entry, so front() is read only then.
  EXPECT_TRUE(report.skipped.empty()) << report.skipped.front().what << ": " << report.skipped.front().reason;
  ExpectSameSchedule(original, copy);
}

// The copy starts with an item, a named category and a room of its own. ExpectSameSchedule then
// passes only if the import dropped them instead of appending to them.
TEST(CalendarRoundTrip, ThroughAFileTheImportReplacesWhatWasThere) {
  const Schedule original = RichSchedule();
  testing::TempFolder folder;
  const std::string path = folder.File("week.ics");
  ical::ExportCalendarFile(path, original.items, original.categories, original.rooms);
  Schedule copy;
  // With the shorter Add the start time is 0 and the length is 30 minutes.
  copy.items->Add("Old", DateSerial(2001, 1, 1), 0, 30, "left over");
  copy.categories->Add("Old", 0);
  copy.rooms->Add("Old room");
  ical::ImportCalendarFile(path, copy.items, copy.categories, copy.rooms);
  ExpectSameSchedule(original, copy);
}

// The export is given no room list, while the import gets an empty one. Both room counts must then
// be zero.
TEST(CalendarRoundTrip, ADaySchedulePassesNoRooms) {
  Schedule original;
  original.items->Add("", DateSerial(2010, 3, 4), TimeSerial(8, 0, 0), 60, "Standup");
  Schedule copy;
  copy.rooms = std::make_shared<clsRoomCol>();
  ical::ImportCalendar(ical::ExportCalendar(original.items, original.categories), copy.items, copy.categories,
                       copy.rooms);
  ExpectSameSchedule(original, copy);
}

TEST(CalendarRoundTrip, OneRefreshAfterTheImport) {
  const Schedule original = RichSchedule();
  Schedule copy;
  int refreshes = 0;
  // The returned connection is kept in a local variable, which holds the subscription for the
  // whole import.
  auto connection = copy.items->GoRefresh.Connect([&] { ++refreshes; });
  ical::ImportCalendar(ical::ExportCalendar(original.items, original.categories, original.rooms), copy.items,
                       copy.categories, copy.rooms);
  EXPECT_EQ(refreshes, 2);  // the emptying, then the filled schedule
}

// Each skipped entry becomes its own failure with its reason. Comparing the second export with the
// first byte for byte shows that the import keeps everything the export writes.
TEST(CalendarRoundTrip, AwkwardContentExportsTheSameAfterAnImportAndEveryFieldIsKept) {
  const testing::CalendarSchedule awkward = testing::AwkwardSchedule();
  Schedule original;
  original.items = awkward.items;
  original.categories = awkward.categories;
  original.rooms = awkward.rooms;
  const std::string first = ical::ExportCalendar(original.items, original.categories, original.rooms);
  Schedule copy;
  const ical::ImportReport report = ical::ImportCalendar(first, copy.items, copy.categories, copy.rooms);
  for (const auto& skipped : report.skipped) ADD_FAILURE() << skipped.what << ": " << skipped.reason;
  ExpectSameSchedule(original, copy);
  EXPECT_EQ(ical::ExportCalendar(copy.items, copy.categories, copy.rooms), first);
}

TEST(CalendarRoundTrip, AnItemKeepsItsUidAcrossExportsAndSchedulesDiffer) {
  // Finds each "\r\nUID:", so only the property at the start of a line counts. It takes the value
  // after those 6 characters up to the next CR, so "\r\nUID:x1\r\n" yields "x1".
  const auto uids = [](const std::string& text) {
    std::vector<std::string> found;
    for (size_t at = text.find("\r\nUID:"); at != std::string::npos; at = text.find("\r\nUID:", at + 1))
      found.push_back(text.substr(at + 6, text.find('\r', at + 6) - at - 6));
    return found;
  };
  Schedule a;
  Schedule b;
  // Both schedules get the same two items in the same order. Only their UIDs can tell them apart.
  for (Schedule* s : {&a, &b}) {
    s->items->Add("", DateSerial(2024, 1, 1), TimeSerial(9, 0, 0), 30, "one");
    s->items->Add("", DateSerial(2024, 1, 2), TimeSerial(9, 0, 0), 30, "two");
  }
  const std::vector<std::string> first = uids(ical::ExportCalendar(a.items, a.categories));
  // After the first item is removed, the old second item is at position 1. Its UID must still be
  // first[1], which ties the UID to the item and not to its position.
  a.items->Remove(Variant(1));
  const std::vector<std::string> again = uids(ical::ExportCalendar(a.items, a.categories));
  const std::vector<std::string> other = uids(ical::ExportCalendar(b.items, b.categories));
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_NE(first[0], first[1]);
  EXPECT_EQ(again[0], first[1]);  // the same item, though its position changed
  ASSERT_EQ(other.size(), 2u);
  // Identical content in another schedule must not produce the same UIDs.
  EXPECT_NE(other[0], first[0]);
  EXPECT_NE(other[1], first[1]);
  const std::string exported = ical::ExportCalendar(a.items, a.categories);
  EXPECT_NE(exported.find("\r\nDTSTAMP:"), std::string::npos);
}

// The imported UID and DTSTAMP must come out of the next export unchanged instead of being
// generated again.
TEST(CalendarRoundTrip, AnImportedEventKeepsItsUidAndStamp) {
  Schedule copy;
  ical::ImportCalendar(
      "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:abc-123@example.com\r\nDTSTAMP:20230405T060708Z\r\n"
      "DTSTART:20240101T100000\r\nDURATION:PT1H\r\nSUMMARY:x\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
      copy.items, copy.categories, copy.rooms);
  const std::string exported = ical::ExportCalendar(copy.items, copy.categories, copy.rooms);
  EXPECT_NE(exported.find("\r\nUID:abc-123@example.com\r\n"), std::string::npos) << exported;
  EXPECT_NE(exported.find("\r\nDTSTAMP:20230405T060708Z\r\n"), std::string::npos) << exported;
}

}  // namespace
}  // namespace vantrel
