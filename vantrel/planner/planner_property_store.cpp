// The planner's settings in the host's property store: its properties in the
// order of its property table, then the lists under indexed keys. A failure is
// reported and ends the routine, but reading still lets the category list
// refresh again and lays the planner out.

#include <optional>
#include <string>

#include "vantrel/model/globals.h"
#include "vantrel/planner/planner_engine.h"
#include "vantrel/planner/planner_property_table.h"

namespace vantrel::planner {

namespace {
constexpr Color kDefaultCategoryColor = 0x00FF0000;
constexpr const char* kCategoriesName = "Categories";

std::string Indexed(const std::string& prefix, int32_t index) { return prefix + std::to_string(index) + ")"; }
std::string ElementKey(const char* what, int32_t group, int32_t element) {
  return Indexed("CategoryOther(", group) + "." + Indexed(std::string(what) + "(", element);
}

}  // namespace

void PlannerEngine::ReadProperties(const platform::PropertyStore& store) {
  ScheduleItems();
  if (!mCategories) {
    mCategories = std::make_shared<clsCategoryCol>();
    mCategories->SetName(kCategoriesName);
  }
  // Held for the whole read: the store's values go into this list.
  const std::shared_ptr<clsCategoryCol> categories = mCategories;
  try {
    ReadStoredProperties(store);
    categories->Internal().SetNoRefresh(true);
    ReadCategories(store);
  } catch (...) {
    ReportCaught(*mServices.messageBoxes, "UserControl_ReadProperties");
  }
  categories->Internal().SetNoRefresh(false);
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

void PlannerEngine::ReadCategories(const platform::PropertyStore& store) {
  clsCategoryCol& categories = *mCategories;
  categories.SetName(store.ReadText("CategoryName", ""));
  categories.Clear();
  const int32_t count = store.ReadLong("CategoryCount", 0);
  for (int32_t i = 1; i <= count; ++i) {
    const std::string name = store.ReadText(Indexed("CategoryName(", i), "");
    if (!name.empty()) categories.Add(name, store.ReadColor(Indexed("CategoryColor(", i), kDefaultCategoryColor));
  }
  clsSchCategorySuperCol& groups = *ScheduleItems()->Categories();
  groups.Clear();
  const int32_t groupCount = store.ReadLong("CategoryOtherCount", 0);
  for (int32_t g = 1; g <= groupCount; ++g) {
    const std::shared_ptr<clsCategoryCol> group = groups.Add(store.ReadText(Indexed("CategoryOtherName(", g), ""));
    const int32_t elements = store.ReadLong(Indexed("CategoryOtherCount(", g), 0);
    for (int32_t e = 1; e <= elements; ++e) {
      const std::string name = store.ReadText(ElementKey("ElementName", g, e), "");
      if (!name.empty()) group->Add(name, store.ReadColor(ElementKey("ElementColor", g, e), kDefaultCategoryColor));
    }
  }
}

void PlannerEngine::WriteProperties(platform::PropertyStore& store) {
  try {
    WriteStoredProperties(store);
    WriteCategories(store);
  } catch (...) {
    ReportCaught(*mServices.messageBoxes, "UserControl_WriteProperties");
  }
}

void PlannerEngine::WriteCategories(platform::PropertyStore& store) {
  const std::shared_ptr<clsCategoryCol> categories = mCategories;
  store.WriteText("CategoryName", categories ? categories->Name() : "", "");
  const int32_t count = categories ? categories->Count() : 0;
  store.WriteLong("CategoryCount", count, 0);
  for (int32_t i = 1; i <= count; ++i) {
    const std::shared_ptr<clsCategoryEl> category = categories->Item(Variant(i));
    store.WriteText(Indexed("CategoryName(", i), category->Name());
    store.WriteColor(Indexed("CategoryColor(", i), category->Color());
  }
  const std::shared_ptr<clsSchCategorySuperCol> groups = ScheduleItems()->Categories();
  store.WriteLong("CategoryOtherCount", groups->Count(), 0);
  for (int32_t g = 1; g <= groups->Count(); ++g) {
    const std::shared_ptr<clsCategoryCol> group = groups->Item(Variant(g));
    store.WriteText(Indexed("CategoryOtherName(", g), group->Name());
    store.WriteLong(Indexed("CategoryOtherCount(", g), group->Count());
    for (int32_t e = 1; e <= group->Count(); ++e) {
      const std::shared_ptr<clsCategoryEl> element = group->Item(Variant(e));
      store.WriteText(ElementKey("ElementName", g, e), element->Name());
      store.WriteColor(ElementKey("ElementColor", g, e), element->Color());
    }
  }
}

}  // namespace vantrel::planner
