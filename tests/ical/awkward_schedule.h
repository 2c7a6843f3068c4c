/*
 * Builds one schedule whose names, texts and field values are chosen to be hard to write and read
 * back in calendar files. A CalendarSchedule owns an item collection, categories and rooms, and
 * AwkwardSchedule fills all three. LongMixedText supplies a long string that mixes ASCII with
 * multi-byte characters.
 */
#pragma once
// A schedule of awkward content for the calendar round trip and the
// independent readers: fields at their limits, every kind of line end,
// commas, semicolons, backslashes, emoji, right-to-left text, combining marks,
// dates from 1850 to 2100, categories, rooms, groups and choices.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "vantrel/core/serial_date.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel::testing {

// Each instance starts with its own empty collections, so no two schedules share state.
struct CalendarSchedule {
  std::shared_ptr<clsScheduleCol> items = std::make_shared<clsScheduleCol>();
  std::shared_ptr<clsCategoryCol> categories = std::make_shared<clsCategoryCol>();
  std::shared_ptr<clsRoomCol> rooms = std::make_shared<clsRoomCol>();
};

inline std::string LongMixedText() {
  std::string text;
  // Long enough to be folded many times, with multi-byte characters at every offset.
  for (int i = 0; i < 300; ++i) text += (i % 3 == 0 ? "ä€😀 " : "word, ");
  return text;
}

inline CalendarSchedule AwkwardSchedule() {
  CalendarSchedule s;
  s.items->SetTitle("  Clinic; week 12, \\ \"all\"  ");
  s.items->SetSubject("Line\r\nends\nof\rall kinds");
  s.items->SetCreator("שלום עולם");
  s.items->SetDescription(LongMixedText());
  s.categories->Add("Blue, dark", 0x800000);
  s.categories->Add("Semi;colon", 0x00FF00);
  s.categories->Add("Back\\slash", 0x0000FF);
  s.categories->Add("📅 emoji", 0xFFFFFF);
  // Categories added to the item collection itself, not to s.categories, form groups that hold
  // choices.
  const auto staff = s.items->Categories()->Add("Staff, all");
  staff->Add("Anna; B", 0x00FF00);
  staff->Add("e\xcc\x81 combining", 0x00FFFF);
  s.items->Categories()->Add("Kind:colon")->Add("Check\\up", 0xFF00FF);
  s.rooms->Add("Room, 1");
  s.rooms->Add("  spaced  ");
  s.rooms->Add("اجتماع");

  struct Row {
    std::string key;
    Date day;
    int hour, minute;
    int32_t length;
    std::string text;
    Variant category;
    std::string room;
    std::string notes;
    int32_t priority;
  };
  // Values at their limits: lengths of 1, 1440 and 100000 minutes, priorities at the int32 minimum
  // and maximum, times up to 23:59, and dates from 1850 to 2100 including 29 February 2024.
  const Row rows[] = {
      {"", DateSerial(1850, 1, 1), 0, 0, 1, "", Variant(), "", "", 0},
      {"key, with comma", DateSerial(1899, 12, 29), 18, 30, 90, "  leading and trailing  ", Variant("Blue, dark"),
       "Room, 1", "CR LF\r\nLF\nCR\rend", std::numeric_limits<int32_t>::min()},
      {"ключ", DateSerial(1899, 12, 30), 23, 59, 1440, "comma, semicolon; backslash \\ colon: quote \"",
       Variant(2), "  spaced  ", "\r\n\r\n", std::numeric_limits<int32_t>::max()},
      {"", DateSerial(1900, 3, 1), 6, 5, 100000, "📅 Meeting 👩‍👩‍👧", Variant("7"), "اجتماع", "  \t", 9},
      {"", DateSerial(2100, 12, 31), 12, 0, 45, "e\xcc\x81 n\xcc\x83 \xd8\xa7\xd8\xac\xd8\xaa", Variant("Back\\slash"),
       "", LongMixedText(), -1},
      {"last", DateSerial(2024, 2, 29), 9, 30, 30, LongMixedText(), Variant("📅 emoji"), "Room, 1", "plain", 10},
  };
  for (const Row& row : rows) {
    // Items are added in table order, so positions 1 to 6 follow the rows above.
    auto item = s.items->Add(row.key, row.day, TimeSerial(row.hour, row.minute, 0), row.length, row.text, row.category,
                             row.room);
    item->SetNotes(row.notes);
    item->SetPriority(row.priority);
  }
  // Choices are set by position after the items exist: item 2 gets one choice from each group, and
  // item 3 gets one from the first group.
  s.items->At(2)->Categories()->At(1)->SetName("Anna; B");
  s.items->At(2)->Categories()->At(2)->SetName("Check\\up");
  s.items->At(3)->Categories()->At(1)->SetName("e\xcc\x81 combining");
  return s;
}

}  // namespace vantrel::testing
