// The planner's settings in the host's property store: its properties in the
// order of its property table, then the lists under indexed keys. A failure is
// reported and ends the routine, but reading still lets the category list
// refresh again and lays the planner out.

#include <optional>
#include <string>

#include "vantrel/grid/category_list_store.h"
#include "vantrel/model/globals.h"
#include "vantrel/model/no_refresh_scope.h"
#include "vantrel/planner/planner_engine.h"
#include "vantrel/planner/planner_property_table.h"

namespace vantrel::planner {

void PlannerEngine::ReadProperties(const platform::PropertyStore& store) {
  ScheduleItems();
  EnsureCategories();
  // The setters tell the host of each change, and a failure shows its box.
  const std::weak_ptr<bool> life = mLife;
  try {
    ReadStoredProperties(store);
    // The lists read are the planner's own after the font's change
    // notification, where a host could replace them; held for the whole read.
    EnsureCategories();
    const std::shared_ptr<clsCategoryCol> categories = mCategories;
    const NoRefreshScope<clsCategoryCol> silentCategories(categories);
    // Held while they are filled: the groups are the own items'.
    const std::shared_ptr<clsScheduleCol> items = ScheduleItems();
    const std::shared_ptr<clsSchCategorySuperCol> groups = items->Categories();
    grid::ReadCategoryLists(store, *categories, *groups);
  } catch (...) {
    if (!ReportFailure("UserControl_ReadProperties")) return;
  }
  if (life.expired()) return;
  LayOut();
}

platform::PropertyValue PlannerEngine::StoreDefaultOf(const platform::PropertyDescriptor& descriptor) const {
  return grid::StoreDefaultOf(descriptor, mSite->AmbientFont(), Font()->Size());
}

void PlannerEngine::ReadStoredProperties(const platform::PropertyStore& store) {
  for (const PlannerProperty& property : PlannerProperties()) {
    const platform::PropertyDescriptor& d = *property.descriptor;
    const std::optional<platform::PropertyValue> stored = store.Find(d.key);
    property.load(*this, grid::FromStoreValue(d.type, stored ? *stored : StoreDefaultOf(d)));
  }
}

void PlannerEngine::WriteStoredProperties(platform::PropertyStore& store) {
  for (const PlannerProperty& property : PlannerProperties()) {
    const platform::PropertyDescriptor& d = *property.descriptor;
    store.Write(d.key, grid::ToStoreValue(d.type, property.get(*this)), StoreDefaultOf(d));
  }
}

void PlannerEngine::WriteProperties(platform::PropertyStore& store) {
  try {
    WriteStoredProperties(store);
    const std::shared_ptr<clsCategoryCol> categories = mCategories;
    const std::shared_ptr<clsSchCategorySuperCol> groups = ScheduleItems()->Categories();
    grid::WriteCategoryLists(store, categories.get(), groups.get());
  } catch (...) {
    ReportFailure("UserControl_WriteProperties");
  }
}

}  // namespace vantrel::planner
