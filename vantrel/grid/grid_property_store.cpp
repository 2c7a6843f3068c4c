// A grid control in the host's property store: the properties in table order,
// then the lists (rooms, categories, other-category groups) under indexed keys.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "vantrel/core/error.h"
#include "vantrel/grid/category_list_store.h"
#include "vantrel/grid/grid_engine.h"
#include "vantrel/model/globals.h"
#include "vantrel/model/no_refresh_scope.h"
#include "vantrel/platform/property_keys.h"
#include "vantrel/platform/services.h"

namespace vantrel::grid {

namespace {

using platform::IndexedKey;
using platform::PropertyStore;

constexpr const char* kRoomCount = "RoomCount";
constexpr const char* kRoomName = "RoomName(";

const std::string kNoText;

}  // namespace

platform::PropertyValue GridEngine::StoreDefaultOf(const GridProperty& property) const {
  return grid::StoreDefaultOf(property.descriptor, mSite->AmbientFont(), Font()->Size());
}

void GridEngine::ReadProperties(const PropertyStore& store) {
  EnsureCollections();
  // The setters tell the host of each change, and a failure shows its box.
  const std::weak_ptr<bool> life = mLife;
  try {
    ReadStoredProperties(store);
    ReadStoredLists(store);
  } catch (...) {
    if (life.expired() || !ReportFailure("UserControl_ReadProperties")) return;
  }
  if (life.expired()) return;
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
    // The lists silenced for loading are the control's own at that moment: the
    // font's change notification, before them, is where a host could replace them.
    const std::shared_ptr<clsRoomCol> rooms = mRooms;
    const NoRefreshScope<clsRoomCol> silentRooms(rooms);
    rooms->Clear();
    const int32_t count = CheckedListCount(keyCount, store.ReadLong(kRoomCount, 0));
    for (int32_t i = 1; i <= count; ++i) rooms->Add(store.ReadText(IndexedKey(kRoomName, i), kNoText));
  }

  const std::shared_ptr<clsCategoryCol> categories = mCategories;
  const NoRefreshScope<clsCategoryCol> silentCategories(categories);
  // Held while they are filled: the groups are the items' own.
  const std::shared_ptr<clsScheduleCol> items = mScheduleItems;
  const std::shared_ptr<clsSchCategorySuperCol> groups = items->Categories();
  ReadCategoryLists(store, *categories, *groups);
}

void GridEngine::WriteProperties(PropertyStore& store) {
  try {
    WriteStoredProperties(store);
    WriteStoredLists(store);
  } catch (...) {
    ReportFailure("UserControl_WriteProperties");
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

  WriteCategoryLists(store, mCategories.get(), mScheduleItems ? mScheduleItems->Categories().get() : nullptr);
}

}  // namespace vantrel::grid
