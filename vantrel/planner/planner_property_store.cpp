// The planner's settings in the host's property store. Keys are read and
// written in one order; a failure is reported and ends the routine, but
// reading still lets the category list refresh again and lays the planner out.

#include <string>

#include "vantrel/model/globals.h"
#include "vantrel/planner/planner_engine.h"

namespace vantrel::planner {

namespace {
constexpr Color kDefaultCategoryColor = 0x00FF0000;
constexpr const char* kCategoriesName = "Categories";

std::string Indexed(const std::string& prefix, int32_t index) { return prefix + std::to_string(index) + ")"; }
std::string ElementKey(const char* what, int32_t group, int32_t element) {
  return Indexed("CategoryOther(", group) + "." + Indexed(std::string(what) + "(", element);
}

platform::FontDescription Describe(const platform::Font& font) {
  return {font.Name(), font.Size(), font.Bold(), font.Italic(), font.Underline(), font.Strikethrough(),
          font.Weight()};
}

platform::FontPtr FontFrom(const platform::FontDescription& d) {
  auto font = std::make_shared<platform::Font>(d.face, d.size);
  font->SetWeight(d.weight);
  font->SetItalic(d.italic);
  font->SetUnderline(d.underline);
  font->SetStrikethrough(d.strikethrough);
  return font;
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
    mBackColor = store.ReadColor("BackColor", defaults::kBackColor);
    mForeColor = store.ReadColor("ForeColor", defaults::kForeColor);
    mSite->SetEnabled(store.ReadBoolean("Enabled", defaults::kEnabled));
    SetFont(FontFrom(store.ReadFont("Font", mSite->AmbientFont())));
    mRowHeight = static_cast<int32_t>(store.ReadSingle("RowHeight", static_cast<float>(Font()->Size() * 2)));
    mMinDate = store.ReadDate("MinDate", defaults::kMinDate);
    mStartTime = store.ReadDate("StartTime", defaults::kStartTime);
    mMaxDate = store.ReadDate("MaxDate", defaults::kMaxDate);
    mDayLength = store.ReadLong("DayLength", defaults::kDayLength);
    mApptColor = store.ReadColor("ApptColor", defaults::kApptColor);
    mScheduleIncrement = store.ReadLong("ScheduleIncrement", defaults::kScheduleIncrement);
    mCategoryBar = store.ReadBoolean("CategoryBar", defaults::kCategoryBar);
    mUseOtherCategories = store.ReadBoolean("UseOtherCategories", defaults::kUseOtherCategories);
    mAutoWidth = store.ReadBoolean("AutoWidth", defaults::kAutoWidth);
    categories->Internal().SetNoRefresh(true);
    ReadCategories(store);
  } catch (...) {
    ReportCaught(*mServices.messageBoxes, "UserControl_ReadProperties");
  }
  categories->Internal().SetNoRefresh(false);
  LayOut();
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
    store.WriteColor("BackColor", mBackColor, defaults::kBackColor);
    store.WriteColor("ForeColor", mForeColor, defaults::kForeColor);
    store.WriteBoolean("Enabled", Enabled(), defaults::kEnabled);
    store.WriteFont("Font", Describe(*Font()), mSite->AmbientFont());
    store.WriteSingle("RowHeight", static_cast<float>(mRowHeight), static_cast<float>(Font()->Size() * 2));
    store.WriteDate("MinDate", mMinDate, defaults::kMinDate);
    store.WriteDate("StartTime", mStartTime, defaults::kStartTime);
    store.WriteDate("MaxDate", mMaxDate, defaults::kMaxDate);
    store.WriteLong("DayLength", mDayLength, defaults::kDayLength);
    store.WriteColor("ApptColor", mApptColor, defaults::kApptColor);
    store.WriteLong("ScheduleIncrement", mScheduleIncrement, defaults::kScheduleIncrement);
    store.WriteBoolean("CategoryBar", mCategoryBar, defaults::kCategoryBar);
    store.WriteBoolean("UseOtherCategories", mUseOtherCategories, defaults::kUseOtherCategories);
    store.WriteBoolean("AutoWidth", mAutoWidth, defaults::kAutoWidth);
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
