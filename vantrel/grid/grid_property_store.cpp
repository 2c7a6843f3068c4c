// A grid control in the host's property store: the properties in table order,
// then the lists (rooms, categories, other-category groups) under indexed keys.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "vantrel/core/error.h"
#include "vantrel/grid/grid_engine.h"
#include "vantrel/model/globals.h"
#include "vantrel/platform/property_keys.h"
#include "vantrel/platform/services.h"

namespace vantrel::grid {

namespace {

using platform::IndexedKey;
using platform::NestedKey;
using platform::PropertyStore;

constexpr const char* kRoomCount = "RoomCount";
constexpr const char* kRoomName = "RoomName(";
constexpr const char* kCategoryListName = "CategoryName";
constexpr const char* kCategoryCount = "CategoryCount";
constexpr const char* kCategoryName = "CategoryName(";
constexpr const char* kCategoryColor = "CategoryColor(";
constexpr const char* kGroupCount = "CategoryOtherCount";
constexpr const char* kGroupName = "CategoryOtherName(";
constexpr const char* kGroupElementCount = "CategoryOtherCount(";
constexpr const char* kGroup = "CategoryOther(";
constexpr const char* kElementName = ").ElementName(";
constexpr const char* kElementColor = ").ElementColor(";
// A category stored without its colour is blue.
constexpr Color kMissingCategoryColor = 0x00FF0000;

const std::string kNoText;

// A list that adds an entry even for a missing name can be made arbitrarily
// long by one damaged count: more entries than the store has keys cannot come
// from a store this library wrote, and are refused before anything is added.
int32_t CheckedListCount(size_t keyCount, int32_t count) {
  if (count > 0 && static_cast<size_t>(count) > keyCount) throw Error::Overflow();
  return count;
}

// Entries without a name are skipped, so such a list needs no bound: each entry
// past the store's keys is an absent name, and reading stops there.
int32_t EntriesToRead(size_t keyCount, int32_t count) {
  return static_cast<int32_t>(std::min<int64_t>(count, static_cast<int64_t>(keyCount)));
}

}  // namespace

platform::PropertyValue GridEngine::StoreDefaultOf(const GridProperty& property) const {
  return grid::StoreDefaultOf(property.descriptor, mSite->AmbientFont(), Font()->Size());
}

void GridEngine::ReadProperties(const PropertyStore& store) {
  EnsureCollections();
  try {
    ReadStoredProperties(store);
    ReadStoredLists(store);
  } catch (...) {
    ReportCaught(*mServices.messageBoxes, "UserControl_ReadProperties");
  }
  // The lists silenced for loading are the control's own at that moment: the
  // font's change notification, before them, is where a host could replace them.
  if (mKind == GridKind::Rooms && mRooms) mRooms->Internal().SetNoRefresh(false);
  if (mCategories) mCategories->Internal().SetNoRefresh(false);
  Resize(mControlWidth, mControlHeight);
  StoreSeriesProps();
}

void GridEngine::ReadStoredProperties(const PropertyStore& store) {
  const platform::ControlKind kind = ControlKindOf(mKind);
  for (const GridProperty& property : GridProperties()) {
    if (!property.descriptor.Has(kind) || property.descriptor.key.empty()) continue;
    const std::optional<platform::PropertyValue> stored = store.Find(property.descriptor.key);
    property.load(*this, FromStoreValue(property.descriptor.type, stored ? *stored : StoreDefaultOf(property)));
  }
}

void GridEngine::ReadStoredLists(const PropertyStore& store) {
  const size_t keyCount = store.Keys().size();
  if (mKind == GridKind::Rooms) {
    const std::shared_ptr<clsRoomCol> rooms = mRooms;
    rooms->Internal().SetNoRefresh(true);
    rooms->Clear();
    const int32_t count = CheckedListCount(keyCount, store.ReadLong(kRoomCount, 0));
    for (int32_t i = 1; i <= count; ++i) rooms->Add(store.ReadText(IndexedKey(kRoomName, i), kNoText));
  }

  const std::shared_ptr<clsCategoryCol> categories = mCategories;
  categories->Internal().SetNoRefresh(true);
  categories->SetName(store.ReadText(kCategoryListName, kNoText));
  categories->Clear();
  const int32_t categoryEntries = EntriesToRead(keyCount, store.ReadLong(kCategoryCount, 0));
  for (int32_t i = 1; i <= categoryEntries; ++i) {
    const std::string name = store.ReadText(IndexedKey(kCategoryName, i), kNoText);
    if (!name.empty()) categories->Add(name, store.ReadColor(IndexedKey(kCategoryColor, i), kMissingCategoryColor));
  }

  const std::shared_ptr<clsScheduleCol> items = mScheduleItems;
  const std::shared_ptr<clsSchCategorySuperCol> groups = items->Categories();
  groups->Clear();
  const int32_t groupCount = CheckedListCount(keyCount, store.ReadInteger(kGroupCount, 0));
  for (int32_t g = 1; g <= groupCount; ++g) {
    const std::shared_ptr<clsCategoryCol> group = groups->Add(store.ReadText(IndexedKey(kGroupName, g), kNoText));
    const int32_t elementEntries = EntriesToRead(keyCount, store.ReadLong(IndexedKey(kGroupElementCount, g), 0));
    for (int32_t k = 1; k <= elementEntries; ++k) {
      const std::string name = store.ReadText(NestedKey(kGroup, g, kElementName, k), kNoText);
      if (!name.empty())
        group->Add(name, store.ReadColor(NestedKey(kGroup, g, kElementColor, k), kMissingCategoryColor));
    }
  }
}

void GridEngine::WriteProperties(PropertyStore& store) {
  try {
    WriteStoredProperties(store);
    WriteStoredLists(store);
  } catch (...) {
    ReportCaught(*mServices.messageBoxes, "UserControl_WriteProperties");
  }
}

void GridEngine::WriteStoredProperties(PropertyStore& store) {
  const platform::ControlKind kind = ControlKindOf(mKind);
  for (const GridProperty& property : GridProperties()) {
    if (!property.descriptor.Has(kind) || property.descriptor.key.empty()) continue;
    store.Write(property.descriptor.key, ToStoreValue(property.descriptor.type, property.get(*this)),
                StoreDefaultOf(property));
  }
}

void GridEngine::WriteStoredLists(PropertyStore& store) const {
  if (mKind == GridKind::Rooms) {
    const int32_t count = mRooms ? mRooms->Count() : 0;
    store.WriteLong(kRoomCount, count, 0);
    for (int32_t i = 1; i <= count; ++i) store.WriteText(IndexedKey(kRoomName, i), mRooms->Item(Variant(i))->Name());
  }

  store.WriteText(kCategoryListName, mCategories ? mCategories->Name() : kNoText, kNoText);
  const int32_t categoryCount = mCategories ? mCategories->Count() : 0;
  store.WriteLong(kCategoryCount, categoryCount, 0);
  for (int32_t i = 1; i <= categoryCount; ++i) {
    const std::shared_ptr<clsCategoryEl> category = mCategories->Item(Variant(i));
    store.WriteText(IndexedKey(kCategoryName, i), category->Name());
    store.WriteColor(IndexedKey(kCategoryColor, i), category->Color());
  }

  const std::shared_ptr<clsSchCategorySuperCol> groups = mScheduleItems ? mScheduleItems->Categories() : nullptr;
  const int16_t groupCount = groups ? groups->Count() : 0;
  store.WriteInteger(kGroupCount, groupCount, 0);
  for (int32_t g = 1; g <= groupCount; ++g) {
    const std::shared_ptr<clsCategoryCol> group = groups->Item(Variant(g));
    store.WriteText(IndexedKey(kGroupName, g), group->Name());
    store.WriteLong(IndexedKey(kGroupElementCount, g), group->Count());
    for (int32_t k = 1; k <= group->Count(); ++k) {
      const std::shared_ptr<clsCategoryEl> element = group->Item(Variant(k));
      store.WriteText(NestedKey(kGroup, g, kElementName, k), element->Name());
      store.WriteColor(NestedKey(kGroup, g, kElementColor, k), element->Color());
    }
  }
}

}  // namespace vantrel::grid
