/*
 * Reads and writes a category list and its other-category groups in a property store, each entry
 * under a key built from a prefix and its 1-based index. Reading clears each collection before
 * refilling it. The counts it reads are bounded by the store's key count: the category and element
 * counts are clipped, because unnamed entries are skipped anyway. The group count raises Overflow
 * instead. Writing stores each count before its entries, so a read finds the entries the count
 * promises.
 */
#include "vantrel/grid/category_list_store.h"

#include <algorithm>
#include <memory>
#include <string>

#include "vantrel/core/error.h"
#include "vantrel/platform/property_keys.h"

namespace vantrel::grid {

namespace {

using platform::IndexedKey;
using platform::NestedKey;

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

// Default for absent text keys, and the list name written when there is no list.
const std::string kNoText;

// Entries without a name are skipped, so such a list needs no bound: each entry
// past the store's keys is an absent name, and reading stops there.
int32_t EntriesToRead(size_t keyCount, int32_t count) {
  // A count of 1000 in a store with 40 keys reads 40 entries. A negative count stays negative, so
  // no loop runs.
  return static_cast<int32_t>(std::min<int64_t>(count, static_cast<int64_t>(keyCount)));
}

}  // namespace

int32_t CheckedListCount(size_t keyCount, int32_t count) {
  // Zero and negative counts pass unchanged and leave the group loop empty. For example, 50 groups
  // against 40 keys throws.
  if (count > 0 && static_cast<size_t>(count) > keyCount) throw Error::Overflow();
  return count;
}

void ReadCategoryLists(const platform::PropertyStore& store, clsCategoryCol& categories,
                       clsSchCategorySuperCol& groups) {
  // Taken once, this bounds every count read below.
  const size_t keyCount = store.Keys().size();
  categories.SetName(store.ReadText(kCategoryListName, kNoText));
  // Entries are replaced, not merged.
  categories.Clear();
  const int32_t categoryEntries = EntriesToRead(keyCount, store.ReadLong(kCategoryCount, 0));
  for (int32_t i = 1; i <= categoryEntries; ++i) {
    const std::string name = store.ReadText(IndexedKey(kCategoryName, i), kNoText);
    // An unnamed entry is skipped, so the entries after it take lower positions than their keys.
    if (!name.empty()) categories.Add(name, store.ReadColor(IndexedKey(kCategoryColor, i), kMissingCategoryColor));
  }

  groups.Clear();
  // A group is added even without a name, so this count is refused rather than clipped. The throw
  // leaves the categories filled and the groups empty.
  const int32_t groupCount = CheckedListCount(keyCount, store.ReadInteger(kGroupCount, 0));
  for (int32_t g = 1; g <= groupCount; ++g) {
    const std::shared_ptr<clsCategoryCol> group = groups.Add(store.ReadText(IndexedKey(kGroupName, g), kNoText));
    const int32_t elementEntries = EntriesToRead(keyCount, store.ReadLong(IndexedKey(kGroupElementCount, g), 0));
    for (int32_t k = 1; k <= elementEntries; ++k) {
      const std::string name = store.ReadText(NestedKey(kGroup, g, kElementName, k), kNoText);
      if (!name.empty())
        group->Add(name, store.ReadColor(NestedKey(kGroup, g, kElementColor, k), kMissingCategoryColor));
    }
  }
}

void WriteCategoryLists(platform::PropertyStore& store, const clsCategoryCol* categories,
                        const clsSchCategorySuperCol* groups) {
  store.WriteText(kCategoryListName, categories ? categories->Name() : kNoText, kNoText);
  // A missing list writes a count of 0 and no entries.
  const int32_t categoryCount = categories ? categories->Count() : 0;
  store.WriteLong(kCategoryCount, categoryCount, 0);
  for (int32_t i = 1; i <= categoryCount; ++i) {
    const std::shared_ptr<clsCategoryEl> category = categories->Item(Variant(i));
    store.WriteText(IndexedKey(kCategoryName, i), category->Name());
    store.WriteColor(IndexedKey(kCategoryColor, i), category->Color());
  }

  // The group count is written as a 16-bit integer, matching the ReadInteger above.
  const int16_t groupCount = groups ? groups->Count() : 0;
  store.WriteInteger(kGroupCount, groupCount, 0);
  for (int32_t g = 1; g <= groupCount; ++g) {
    const std::shared_ptr<clsCategoryCol> group = groups->Item(Variant(g));
    store.WriteText(IndexedKey(kGroupName, g), group->Name());
    // Written before the elements, so a later read finds exactly this many.
    store.WriteLong(IndexedKey(kGroupElementCount, g), group->Count());
    for (int32_t k = 1; k <= group->Count(); ++k) {
      const std::shared_ptr<clsCategoryEl> element = group->Item(Variant(k));
      store.WriteText(NestedKey(kGroup, g, kElementName, k), element->Name());
      store.WriteColor(NestedKey(kGroup, g, kElementColor, k), element->Color());
    }
  }
}

}  // namespace vantrel::grid
