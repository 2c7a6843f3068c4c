/*
 * Builds schedule files byte by byte so tests can state exact layouts without using the library's
 * writer. FileBytes appends each field in host byte order and returns itself, so calls chain and
 * the bytes follow the call order exactly. The plain record structs hold the values. Each Append
 * function writes one record at the end of the buffer, and CurrentFormatFile, Format1003File and
 * Format1002File call them in their format's order. Besides the format number, the formats differ
 * in where the two dialog flags sit, whether a category list name and groups are written, and
 * which item fields follow the category.
 */
#pragma once
// Assembles schedule files byte by byte from the record tables, independently
// of the library's writer, so that tests can state exact layouts and build
// files of the earlier formats (which the library never writes).

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace vantrel::files::testing {

class FileBytes {
 public:
  // Every fixed-size field goes through Raw, so I16 and Flag add two bytes, I32, U32 and F32 four,
  // and F64 eight.
  FileBytes& I16(int16_t value) { return Raw(&value, sizeof value); }
  // A true flag is written as -1, two 0xFF bytes, and false as two zero bytes.
  FileBytes& Flag(bool value) { return I16(value ? -1 : 0); }
  FileBytes& I32(int32_t value) { return Raw(&value, sizeof value); }
  FileBytes& U32(uint32_t value) { return Raw(&value, sizeof value); }
  FileBytes& F32(float value) { return Raw(&value, sizeof value); }
  FileBytes& F64(double value) { return Raw(&value, sizeof value); }
  // A text already in the file's code page.
  FileBytes& Text(const std::string& bytes) {
    // The text is prefixed by an unsigned 16-bit byte count, so "Arial" takes 2 + 5 = 7 bytes and
    // an empty text takes two zero bytes.
    const auto length = static_cast<uint16_t>(bytes.size());
    Raw(&length, sizeof length);
    bytes_ += bytes;
    return *this;
  }
  FileBytes& Bytes(const std::string& raw) {
    bytes_ += raw;
    return *this;
  }
  const std::string& Str() const { return bytes_; }
  size_t Size() const { return bytes_.size(); }

 private:
  // The test machines are little-endian, as the file is.
  FileBytes& Raw(const void* value, size_t size) {
    // Copies the value's bytes exactly as they lie in memory; nothing in this class swaps byte
    // order.
    bytes_.append(static_cast<const char*>(value), size);
    return *this;
  }
  std::string bytes_;
};

struct CategoryRecord {
  std::string name;
  uint32_t color;
};

struct GroupRecord {
  std::string name;
  std::vector<CategoryRecord> categories;
};

// Tests fill this with positional braces, so member order is part of every test that builds items;
// the first seven members also match the order AppendItem writes them.
struct ItemRecord {
  std::string name;
  std::string displayText;
  double itemDate;
  std::string room;
  double startTime;
  int32_t length;
  std::string category;
  std::string notes;         // formats 1004 only
  int32_t priority = 0;      // formats 1004 only
  std::vector<std::string> choices;  // formats 1003 and 1004
};

// The values a test puts in the settings record; the defaults are distinct so
// that a field read from the wrong place shows.
struct SettingsRecord {
  bool allowAdd = true;
  bool allowAddDialog = true;
  bool allowDelete = false;
  bool allowEdit = true;
  bool allowMove = false;
  bool allowProperties = true;
  uint32_t apptBackColor = 0x00C0FFFF;
  uint32_t apptForeColor = 0x80000008;
  bool autoSelect = true;
  uint32_t backColor = 0x00E0FFFF;
  bool categoryBar = false;
  bool conflictWarn = true;
  std::string dateFormat = "mm/dd/yy";
  int32_t dayLength = 16;
  bool enabled = true;
  uint32_t foreColor = 0x00112233;
  std::string headerDateFormat = "dddd";
  uint32_t hiliteBackColor = 0x00445566;
  uint32_t hiliteForeColor = 0x00778899;
  double maxDate = 36525.0;
  double minDate = 36161.0;
  int32_t scheduleIncrement = 15;
  // A start time is a fraction of a day, so 8/24 stands for 8:00.
  double startTime = 8.0 / 24.0;
  bool useOtherCategories = true;
};

struct FontRecord {
  bool bold = false;
  bool italic = true;
  std::string name = "Arial";
  int32_t size = 9;
  bool strikethrough = false;
  bool underline = true;
  int32_t weight = 400;
};

// With the default texts the header is 4 + 4 + 4 × 2 = 16 bytes; nothing checks that four texts
// are given, so another count shifts every later offset.
inline void AppendHeader(FileBytes& out, int32_t format, const std::vector<std::string>& texts = {"", "", "", ""}) {
  out.F32(3.1f).I32(format);
  for (const auto& text : texts) out.Text(text);
}

inline void AppendFont(FileBytes& out, const FontRecord& font = {}) {
  out.Flag(font.bold).Flag(font.italic).Text(font.name).I32(font.size).Flag(font.strikethrough).Flag(font.underline)
      .I32(font.weight);
}

// withDialogFlags: the current record; without: the old 74-byte record.
inline void AppendSettings(FileBytes& out, const SettingsRecord& s, bool withDialogFlags) {
  // Each dialog flag adds two bytes, so the current record has 78 fixed bytes besides the
  // dateFormat and headerDateFormat texts; with "d" and "" it is 83 bytes.
  out.Flag(s.allowAdd);
  if (withDialogFlags) out.Flag(s.allowAddDialog);
  out.Flag(s.allowDelete).Flag(s.allowEdit).Flag(s.allowMove).Flag(s.allowProperties);
  out.U32(s.apptBackColor).U32(s.apptForeColor).Flag(s.autoSelect).U32(s.backColor);
  out.Flag(s.categoryBar).Flag(s.conflictWarn).Text(s.dateFormat).I32(s.dayLength).Flag(s.enabled);
  out.U32(s.foreColor).Text(s.headerDateFormat).U32(s.hiliteBackColor).U32(s.hiliteForeColor);
  out.F64(s.maxDate).F64(s.minDate).I32(s.scheduleIncrement).F64(s.startTime);
  if (withDialogFlags) out.Flag(s.useOtherCategories);
}

// An empty list is just a zero count, four zero bytes.
inline void AppendCategories(FileBytes& out, const std::vector<CategoryRecord>& categories) {
  out.I32(static_cast<int32_t>(categories.size()));
  for (const auto& c : categories) out.Text(c.name).U32(c.color);
}

// Each group is its name followed by its own counted category list, so groups nest one level deep.
inline void AppendGroups(FileBytes& out, const std::vector<GroupRecord>& groups) {
  out.I32(static_cast<int32_t>(groups.size()));
  for (const auto& g : groups) {
    out.Text(g.name);
    AppendCategories(out, g.categories);
  }
}

enum class ItemLayout { Format1002, Format1003, Current };

inline void AppendItem(FileBytes& out, const ItemRecord& item, ItemLayout layout) {
  out.Text(item.name).Text(item.displayText).F64(item.itemDate).Text(item.room).F64(item.startTime).I32(item.length)
      .Text(item.category);
  // Only the current layout has notes and priority; Format1002 stops after the category, and
  // Format1003 goes straight on to the choices.
  if (layout == ItemLayout::Current) out.Text(item.notes).I32(item.priority);
  if (layout == ItemLayout::Format1002) return;
  out.I32(static_cast<int32_t>(item.choices.size()));
  for (const auto& choice : item.choices) out.Text(choice);
}

inline void AppendItems(FileBytes& out, const std::vector<ItemRecord>& items, ItemLayout layout) {
  out.I32(static_cast<int32_t>(items.size()));
  for (const auto& item : items) AppendItem(out, item, layout);
}

inline void AppendRooms(FileBytes& out, const std::vector<std::string>& rooms) {
  out.I32(static_cast<int32_t>(rooms.size()));
  for (const auto& room : rooms) out.Text(room);
}

// A whole file in one of the three formats.
struct ScheduleRecords {
  std::vector<std::string> texts = {"Title", "Subject", "Creator", "Description"};
  FontRecord font;
  SettingsRecord settings;
  std::string categoryListName = "Categories";
  std::vector<CategoryRecord> categories;
  std::vector<GroupRecord> groups;
  std::vector<ItemRecord> items;
  // When false, no room list is written even if rooms is not empty; when true, an empty rooms
  // still writes a zero count.
  bool withRooms = false;
  std::vector<std::string> rooms;
};

inline std::string CurrentFormatFile(const ScheduleRecords& r) {
  FileBytes out;
  AppendHeader(out, 1004, r.texts);
  AppendFont(out, r.font);
  AppendSettings(out, r.settings, true);
  out.Text(r.categoryListName);
  AppendCategories(out, r.categories);
  AppendGroups(out, r.groups);
  AppendItems(out, r.items, ItemLayout::Current);
  if (r.withRooms) AppendRooms(out, r.rooms);
  return out.Str();
}

inline std::string Format1003File(const ScheduleRecords& r) {
  FileBytes out;
  AppendHeader(out, 1003, r.texts);
  AppendFont(out, r.font);
  AppendSettings(out, r.settings, false);
  // Format 1003 keeps the old settings record and carries allowAddDialog and then
  // useOtherCategories right after it.
  out.Flag(r.settings.allowAddDialog).Flag(r.settings.useOtherCategories);
  out.Text(r.categoryListName);
  AppendCategories(out, r.categories);
  AppendGroups(out, r.groups);
  AppendItems(out, r.items, ItemLayout::Format1003);
  if (r.withRooms) AppendRooms(out, r.rooms);
  return out.Str();
}

inline std::string Format1002File(const ScheduleRecords& r) {
  FileBytes out;
  AppendHeader(out, 1002, r.texts);
  AppendFont(out, r.font);
  AppendSettings(out, r.settings, false);
  // Format 1002 has no category list name and no groups, so the category count follows the
  // settings directly.
  AppendCategories(out, r.categories);
  AppendItems(out, r.items, ItemLayout::Format1002);
  if (r.withRooms) AppendRooms(out, r.rooms);
  return out.Str();
}

}  // namespace vantrel::files::testing
