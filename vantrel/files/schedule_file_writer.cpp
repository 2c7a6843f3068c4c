// SaveFile: the current format (1004), built whole in memory and then put in
// place of the old file in one step, so a failure never costs the old file.
#include <bit>
#include <memory>
#include <string>

#include "vantrel/core/error.h"
#include "vantrel/files/byte_writer.h"
#include "vantrel/files/file_messages.h"
#include "vantrel/files/file_ops.h"
#include "vantrel/files/font_record.h"
#include "vantrel/files/schedule_file_layout.h"
#include "vantrel/files/settings_record.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/globals.h"
#include "vantrel/model/other_categories.h"
#include "vantrel/model/properties.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/platform/services.h"
#include "vantrel/platform/safe_file_replace.h"

namespace vantrel::FileOps {

namespace {

using files::ByteWriter;

// A generous guess at an item's size, so that the buffer grows a few times at most.
constexpr size_t kExpectedItemBytes = 96;

template <class Pointer>
const Pointer& Required(const Pointer& object) {
  if (!object) throw Error(errnum::kObjectNotSet);
  return object;
}

void WriteColor(ByteWriter& writer, Color value) { writer.WriteI32(std::bit_cast<int32_t>(value)); }

void WriteCategories(ByteWriter& writer, const clsCategoryCol& list) {
  const int32_t count = list.Count();
  writer.WriteI32(count);
  for (int32_t i = 1; i <= count; ++i) {
    const std::shared_ptr<clsCategoryEl> category = list.Item(Variant(i));
    writer.WriteText(category->Name());
    WriteColor(writer, category->Color());
  }
}

void WriteGroups(ByteWriter& writer, const clsSchCategorySuperCol& groups) {
  const int32_t count = groups.Count();
  writer.WriteI32(count);
  for (int32_t g = 1; g <= count; ++g) {
    const std::shared_ptr<clsCategoryCol> group = groups.Item(Variant(g));
    writer.WriteText(group->Name());
    WriteCategories(writer, *group);
  }
}

void WriteItem(ByteWriter& writer, const clsScheduleEl& item) {
  writer.WriteText(item.Name());
  writer.WriteText(item.DisplayText());
  writer.WriteSerialDate(item.ItemDate());
  writer.WriteText(item.Room());
  writer.WriteSerialDate(item.StartTime());
  writer.WriteI32(item.Length());
  // Empty, the position's digits, or the name.
  writer.WriteText(item.Category().AsText());
  writer.WriteText(item.Notes());
  writer.WriteI32(item.Priority());
  const clsSchCategoryCol& choices = *Required(item.Categories());
  const int32_t choiceCount = choices.Count();
  writer.WriteI32(choiceCount);
  for (int32_t k = 1; k <= choiceCount; ++k) writer.WriteText(choices.Item(Variant(k))->Name());
}

// What the file can hold. Checked before anything is written: a file that
// opening would refuse must never take the place of one that opens.
void RequireSavable(const clsScheduleCol& items) {
  // Opening counts the items with 16-bit counters, and so does marking them
  // clean once the file is written.
  if (items.Count() > clsScheduleCol::kMaxCountedItems) throw Error::Overflow();
}

std::string EncodeSchedule(const clsScheduleCol& items, const clsCategoryCol& categories,
                           const clsProperties& settings, const clsRoomCol* rooms) {
  RequireSavable(items);
  ByteWriter writer;
  writer.Reserve(static_cast<size_t>(items.Count()) * kExpectedItemBytes);

  writer.WriteF32(files::kLibraryVersion);
  writer.WriteI32(files::kFormatCurrent);
  writer.WriteText(items.Title());
  writer.WriteText(items.Subject());
  writer.WriteText(items.Creator());
  writer.WriteText(items.Description());

  files::WriteFontRecord(writer, files::FontFieldsOf(settings));
  files::WriteSettingsRecord(writer, files::SettingsOf(settings));

  writer.WriteText(categories.Name());
  WriteCategories(writer, categories);
  WriteGroups(writer, *Required(items.Categories()));

  const int32_t itemCount = items.Count();
  writer.WriteI32(itemCount);
  for (int32_t i = 1; i <= itemCount; ++i) WriteItem(writer, *items.Item(Variant(i)));

  if (rooms) {
    const int32_t roomCount = rooms->Count();
    writer.WriteI32(roomCount);
    for (int32_t i = 1; i <= roomCount; ++i) writer.WriteText(rooms->Item(Variant(i))->Name());
  }
  return writer.TakeBytes();
}

}  // namespace

bool SaveFile(const std::string& path, const std::shared_ptr<clsScheduleCol>& items,
              const std::shared_ptr<clsCategoryCol>& categories, const std::shared_ptr<clsProperties>& settings,
              const std::shared_ptr<clsRoomCol>& rooms, platform::FileSteps& steps, std::string* failure) {
  if (failure) failure->clear();
  try {
    const std::string bytes =
        EncodeSchedule(*Required(items), *Required(categories), *Required(settings), rooms.get());
    platform::ReplaceFileContents(path, bytes, steps);
    items->Internal().SetDirty(false);
    categories->SetDirty(false);
    settings->SetDirty(false);
    if (rooms) rooms->SetDirty(false);
    return true;
  } catch (...) {
    const CaughtError caught = DescribeCaught();
    // Told before the box: a host may close everything while the box is open.
    if (failure) *failure = ErrorBoxText(caught.number, caught.description, files::kSaveFileProc);
    ReportError(*platform::Current().messageBoxes, caught.number, caught.description, files::kSaveFileProc);
    return false;
  }
}

}  // namespace vantrel::FileOps
