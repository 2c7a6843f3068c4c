// LoadFile and the readers of the two earlier formats. All three share one
// record reader; a format descriptor says which records and fields a format has.
#include <bit>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vantrel/core/error.h"
#include "vantrel/files/byte_reader.h"
#include "vantrel/files/file_messages.h"
#include "vantrel/files/file_ops.h"
#include "vantrel/files/font_record.h"
#include "vantrel/files/schedule_file_layout.h"
#include "vantrel/files/settings_record.h"
#include "vantrel/files/whole_file_read.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/globals.h"
#include "vantrel/model/other_categories.h"
#include "vantrel/model/properties.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/platform/message_box.h"
#include "vantrel/platform/services.h"

namespace vantrel::FileOps {

namespace {

using files::BoundedByteReader;
namespace recordsize = files::recordsize;

struct ScheduleTargets {
  const std::shared_ptr<clsScheduleCol>& items;
  const std::shared_ptr<clsCategoryCol>& categories;
  const std::shared_ptr<clsProperties>& settings;
  const std::shared_ptr<clsRoomCol>& rooms;
};

struct FormatDescriptor {
  files::SettingsLayout settings;
  bool categoryListName;  // the list's name record precedes its categories
  bool groups;            // the other-category groups are stored
  bool notesAndPriority;  // items carry notes and priority
  bool choices;           // items carry their category choices
  bool cleansSettings;    // a successful load marks the settings record clean
};

constexpr FormatDescriptor kCurrentFormat{files::SettingsLayout::Current, true, true, true, true, true};
constexpr FormatDescriptor kFormat1003{files::SettingsLayout::OldWithExtension, true, true, false, true, true};
constexpr FormatDescriptor kFormat1002{files::SettingsLayout::Old, false, false, false, false, false};

void ShowBox(const std::string& text, const std::string& caption, platform::MsgIcon icon) {
  platform::MessageBoxRequest request;
  request.text = text;
  request.caption = caption;
  request.icon = icon;
  request.buttons = platform::MsgButtons::OK;
  const auto& boxes = platform::Current().messageBoxes;
  if (boxes) boxes->Show(request);
}

void ShowFileMissing() { ShowBox(files::kFileMissingText, files::kErrorCaption, platform::MsgIcon::Information); }

void RequireTargets(const ScheduleTargets& targets) {
  if (!targets.items || !targets.categories || !targets.settings) throw Error(errnum::kObjectNotSet);
}

// Sets a collection's NoRefresh for a bulk load and clears it again on every
// way out, a failure included.
template <class Collection>
class NoRefreshScope {
 public:
  explicit NoRefreshScope(Collection& collection) : collection_(collection) {
    collection_.Internal().SetNoRefresh(true);
  }
  ~NoRefreshScope() { collection_.Internal().SetNoRefresh(false); }
  NoRefreshScope(const NoRefreshScope&) = delete;
  NoRefreshScope& operator=(const NoRefreshScope&) = delete;

 private:
  Collection& collection_;
};

// The four descriptive texts that follow the format number.
struct DescriptiveTexts {
  std::string title;
  std::string subject;
  std::string creator;
  std::string description;
};

DescriptiveTexts ReadDescriptiveTexts(BoundedByteReader& reader) {
  DescriptiveTexts texts;
  texts.title = reader.ReadText();
  texts.subject = reader.ReadText();
  texts.creator = reader.ReadText();
  texts.description = reader.ReadText();
  return texts;
}

void ApplyDescriptiveTexts(DescriptiveTexts texts, clsScheduleCol& items) {
  items.SetTitle(std::move(texts.title));
  items.SetSubject(std::move(texts.subject));
  items.SetCreator(std::move(texts.creator));
  items.SetDescription(std::move(texts.description));
}

void ReadCategoryList(BoundedByteReader& reader, clsCategoryCol& categories, bool withName) {
  if (withName) categories.SetName(reader.ReadText());
  const NoRefreshScope noRefresh(categories);
  categories.Clear();
  const int32_t count = reader.ReadCount(recordsize::kCategory);
  for (int32_t i = 0; i < count; ++i) {
    std::string name = reader.ReadText();
    const Color color = std::bit_cast<Color>(reader.ReadI32());
    categories.Add(name, color);
  }
}

void ReadGroups(BoundedByteReader& reader, clsSchCategorySuperCol& groups) {
  groups.Clear();
  const int32_t count = reader.ReadCount(recordsize::kGroup);
  for (int32_t g = 1; g <= count; ++g) {
    groups.Add(reader.ReadText());
    const std::shared_ptr<clsCategoryCol> group = groups.Item(Variant(g));
    const int32_t categoryCount = reader.ReadCount(recordsize::kCategory);
    for (int32_t k = 0; k < categoryCount; ++k) {
      std::string name = reader.ReadText();
      const Color color = std::bit_cast<Color>(reader.ReadI32());
      group->Add(name, color);
    }
  }
}

void ReadItems(BoundedByteReader& reader, clsScheduleCol& items, const FormatDescriptor& format) {
  const NoRefreshScope noRefresh(items);
  items.Clear();
  const size_t smallestItem = format.notesAndPriority ? recordsize::kItem
                              : format.choices        ? recordsize::kOldItemWithChoices
                                                      : recordsize::kOldItem;
  const int32_t count = reader.ReadCount(smallestItem);
  for (int32_t i = 0; i < count; ++i) {
    const std::string name = reader.ReadText();
    const std::string displayText = reader.ReadText();
    const Date itemDate = reader.ReadSerialDate();
    const std::string room = reader.ReadText();
    const Date startTime = reader.ReadSerialDate();
    const int32_t length = reader.ReadI32();
    const std::string category = reader.ReadText();
    std::string notes;
    int32_t priority = 0;
    if (format.notesAndPriority) {
      notes = reader.ReadText();
      priority = reader.ReadI32();
    }
    // Add turns a numeric category text back into a position and gives the
    // item one empty choice per group.
    const std::shared_ptr<clsScheduleEl> item =
        items.Add(name, itemDate, startTime, length, displayText, Variant(category), room);
    if (format.notesAndPriority) {
      item->SetNotes(std::move(notes));
      item->SetPriority(priority);
    }
    if (!format.choices) continue;
    const int32_t choiceCount = reader.ReadCount(recordsize::kName);
    const std::shared_ptr<clsSchCategoryCol> choices = item->Categories();
    for (int32_t k = 1; k <= choiceCount; ++k) {
      // A choice beyond the item's groups fails here with the list's error.
      std::string choice = reader.ReadText();
      choices->Item(Variant(k))->SetName(std::move(choice));
    }
  }
}

void ReadRooms(BoundedByteReader& reader, clsRoomCol& rooms) {
  const NoRefreshScope noRefresh(rooms);
  rooms.Clear();
  // A file saved without a room list ends after its items; opened with one, it
  // simply has no rooms.
  if (reader.AtEnd()) return;
  const int32_t count = reader.ReadCount(recordsize::kName);
  for (int32_t i = 0; i < count; ++i) rooms.Add(reader.ReadText());
}

// The category list, the groups and the items, which follow the settings.
void ReadCollections(BoundedByteReader& reader, clsScheduleCol& items, clsCategoryCol& categories,
                     const FormatDescriptor& format) {
  ReadCategoryList(reader, categories, format.categoryListName);
  if (format.groups) {
    const std::shared_ptr<clsSchCategorySuperCol> groups = items.Categories();
    if (!groups) throw Error(errnum::kObjectNotSet);
    ReadGroups(reader, *groups);
  }
  ReadItems(reader, items, format);
}

// Everything after the header's descriptive texts.
void ReadScheduleBody(BoundedByteReader& reader, const ScheduleTargets& targets, const FormatDescriptor& format) {
  files::ApplyFontFields(*targets.settings, files::ReadFontRecord(reader));
  files::ApplySettings(*targets.settings, files::ReadSettingsRecord(reader, format.settings), format.settings);
  ReadCollections(reader, *targets.items, *targets.categories, format);
  if (targets.rooms) ReadRooms(reader, *targets.rooms);

  targets.items->Internal().SetDirty(false);
  targets.categories->SetDirty(false);
  if (format.cleansSettings) targets.settings->SetDirty(false);
  if (targets.rooms) targets.rooms->SetDirty(false);
}

// The readers of the earlier formats read the whole file again from its start;
// the format number is not tested a second time.
bool LoadEarlierFormat(const std::string& path, const ScheduleTargets& targets, const FormatDescriptor& format) {
  if (!FileExists(path)) {
    ShowFileMissing();
    return false;
  }
  try {
    RequireTargets(targets);
    const std::vector<uint8_t> bytes = files::ReadWholeFile(path);
    BoundedByteReader reader(bytes);
    reader.ReadF32();
    reader.ReadI32();
    ApplyDescriptiveTexts(ReadDescriptiveTexts(reader), *targets.items);
    ReadScheduleBody(reader, targets, format);
    return true;
  } catch (...) {
    ReportCaught(*platform::Current().messageBoxes, files::kLoadOldFileProc);
    return false;
  }
}

// What follows the items decides the kind. The room grid writes its room
// list there, even an empty one; the day grid writes nothing, and opening a
// day schedule reads nothing past its items. So bytes there that do not read
// as a room list, or a list without rooms that does not end the file (zero
// bytes padding a day file read as a count of 0), are a day file's trailing
// bytes, ignored as opening ignores them. Bytes past a room list that names
// rooms are ignored in the same way.
ScheduleFileShape ShapeAfterItems(BoundedByteReader& reader) {
  if (reader.AtEnd()) return {ScheduleFileKind::Day, false};
  try {
    const auto rooms = std::make_shared<clsRoomCol>();
    ReadRooms(reader, *rooms);
    if (rooms->Count() > 0 || reader.AtEnd()) return {ScheduleFileKind::Rooms, !reader.AtEnd()};
  } catch (...) {
  }
  return {ScheduleFileKind::Day, true};
}

}  // namespace

bool LoadFile(const std::string& path, const std::shared_ptr<clsScheduleCol>& items,
              const std::shared_ptr<clsCategoryCol>& categories, const std::shared_ptr<clsProperties>& settings,
              const std::shared_ptr<clsRoomCol>& rooms) {
  if (!FileExists(path)) {
    ShowFileMissing();
    return false;
  }
  const ScheduleTargets targets{items, categories, settings, rooms};
  try {
    RequireTargets(targets);
    const std::vector<uint8_t> bytes = files::ReadWholeFile(path);
    BoundedByteReader reader(bytes);
    // An empty file has no header to test; reading on fails at the first record.
    if (!reader.AtEnd()) {
      // The whole header is read before the format number is trusted, so a
      // file that ends inside it is reported as cut short, whatever it claims.
      reader.ReadF32();
      const int32_t format = reader.ReadI32();
      DescriptiveTexts texts = ReadDescriptiveTexts(reader);
      if (format == files::kFormat1002 || format == files::kFormat1003) {
        ShowBox(files::kPreviousVersionText, files::kWarningCaption, platform::MsgIcon::Information);
        return format == files::kFormat1002 ? LoadFileOld_1002(path, items, categories, settings, rooms)
                                            : LoadFileOld_1003(path, items, categories, settings, rooms);
      }
      if (format != files::kFormatCurrent) {
        ShowBox(files::kIncompatibleVersionText, files::kErrorCaption, platform::MsgIcon::Exclamation);
        return false;
      }
      ApplyDescriptiveTexts(std::move(texts), *items);
    }
    ReadScheduleBody(reader, targets, kCurrentFormat);
    return true;
  } catch (...) {
    ReportCaught(*platform::Current().messageBoxes, files::kLoadFileProc);
    return false;
  }
}

bool LoadFileOld_1002(const std::string& path, const std::shared_ptr<clsScheduleCol>& items,
                      const std::shared_ptr<clsCategoryCol>& categories,
                      const std::shared_ptr<clsProperties>& settings, const std::shared_ptr<clsRoomCol>& rooms) {
  return LoadEarlierFormat(path, ScheduleTargets{items, categories, settings, rooms}, kFormat1002);
}

bool LoadFileOld_1003(const std::string& path, const std::shared_ptr<clsScheduleCol>& items,
                      const std::shared_ptr<clsCategoryCol>& categories,
                      const std::shared_ptr<clsProperties>& settings, const std::shared_ptr<clsRoomCol>& rooms) {
  return LoadEarlierFormat(path, ScheduleTargets{items, categories, settings, rooms}, kFormat1003);
}

std::optional<ScheduleFileShape> ShapeOfScheduleFile(const std::string& path) {
  try {
    const std::vector<uint8_t> bytes = files::ReadWholeFile(path);
    BoundedByteReader reader(bytes);
    reader.ReadF32();
    const int32_t number = reader.ReadI32();
    const FormatDescriptor* format = number == files::kFormatCurrent ? &kCurrentFormat
                                     : number == files::kFormat1003  ? &kFormat1003
                                     : number == files::kFormat1002  ? &kFormat1002
                                                                     : nullptr;
    if (format == nullptr) return std::nullopt;
    ReadDescriptiveTexts(reader);
    files::ReadFontRecord(reader);
    files::ReadSettingsRecord(reader, format->settings);
    // Read into throwaway collections: only where the items end matters.
    const auto items = std::make_shared<clsScheduleCol>();
    const auto categories = std::make_shared<clsCategoryCol>();
    ReadCollections(reader, *items, *categories, *format);
    return ShapeAfterItems(reader);
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<ScheduleFileKind> KindOfScheduleFile(const std::string& path) {
  const std::optional<ScheduleFileShape> shape = ShapeOfScheduleFile(path);
  if (!shape) return std::nullopt;
  return shape->kind;
}

}  // namespace vantrel::FileOps
