#pragma once
// A control's category list and other-category groups in the host's property
// store, under indexed keys: the grids and the week planner keep them alike.

#include "vantrel/model/categories.h"
#include "vantrel/model/other_categories.h"
#include "vantrel/platform/property_store.h"

namespace vantrel::grid {

// Replaces the list's name and entries and the groups with the stored ones.
// Counts a store this library wrote cannot hold are refused (Overflow) before
// anything is added for them.
void ReadCategoryLists(const platform::PropertyStore& store, clsCategoryCol& categories,
                       clsSchCategorySuperCol& groups);
// Either may be missing: it is written as empty.
void WriteCategoryLists(platform::PropertyStore& store, const clsCategoryCol* categories,
                        const clsSchCategorySuperCol* groups);

// A list that adds an entry even for a missing name can be made arbitrarily
// long by one damaged count: more entries than the store has keys cannot come
// from a store this library wrote, and are refused before anything is added.
int32_t CheckedListCount(size_t keyCount, int32_t count);

}  // namespace vantrel::grid
