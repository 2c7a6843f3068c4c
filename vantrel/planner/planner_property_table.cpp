/*
 * Builds, once, the table the property store walks to read and write the planner's settings. Each
 * entry pairs a shared descriptor with three accessors on the engine. get wraps a getter's result
 * as a setting value, set passes a value through the public setter with its checks, repaint and
 * notification, and load writes the member directly. Reading stored settings calls load in table
 * order, and writing them calls get.
 */
#include "vantrel/planner/planner_property_table.h"

#include "vantrel/planner/planner_engine.h"

namespace vantrel::planner {

namespace {

using grid::PropertyId;
using grid::SettingValue;

// The accessors of a property whose getter, setter and member follow the usual pattern.
template <class T, auto Getter, auto Setter, auto Member>
PlannerProperty Bind(PropertyId id) {
  // The lambdas capture nothing, so each converts to the plain function pointer the entry holds;
  // the getter, setter and member come in as template arguments instead.
  return {id, &grid::DescriptorOf(id),
          [](const PlannerEngine& e) { return SettingValue(std::in_place_type<T>, (e.*Getter)()); },
          [](PlannerEngine& e, const SettingValue& v) { (e.*Setter)(std::get<T>(v)); },
          [](PlannerEngine& e, const SettingValue& v) { e.*Member = std::get<T>(v); }};
}

}  // namespace

const std::vector<PlannerProperty>& PlannerProperties() {
  using E = PlannerEngine;
  using P = PropertyId;
  // A function-local static: it is built on the first call and kept for the program's life, so the
  // returned reference stays valid.
  static const std::vector<PlannerProperty> table = [] {
    std::vector<PlannerProperty> t;
    t.push_back(Bind<Color, &E::BackColor, &E::SetBackColor, &E::mBackColor>(P::BackColor));
    t.push_back(Bind<Color, &E::ForeColor, &E::SetForeColor, &E::mForeColor>(P::ForeColor));
    // The enabled state is the site's.
    t.push_back({P::Enabled, &grid::DescriptorOf(P::Enabled),
                 [](const PlannerEngine& e) { return SettingValue(e.Enabled()); },
                 [](PlannerEngine& e, const SettingValue& v) { e.SetEnabled(std::get<bool>(v)); },
                 [](PlannerEngine& e, const SettingValue& v) { e.mSite->SetEnabled(std::get<bool>(v)); }});
    // A stored font goes through the setter: the surfaces and the metrics follow it.
    t.push_back({P::Font, &grid::DescriptorOf(P::Font),
                 [](const PlannerEngine& e) { return SettingValue(e.Font()); },
                 [](PlannerEngine& e, const SettingValue& v) { e.SetFont(std::get<platform::FontPtr>(v)); },
                 [](PlannerEngine& e, const SettingValue& v) { e.SetFont(std::get<platform::FontPtr>(v)); }});
    t.push_back(Bind<int32_t, &E::RowHeight, &E::SetRowHeight, &E::mRowHeight>(P::RowHeight));
    // Because load bypasses the setters, reading MinDate, StartTime, MaxDate and DayLength in this
    // order runs none of the setters' cross-checks, so a stored MinDate need not wait for its
    // MaxDate.
    t.push_back(Bind<Date, &E::MinDate, &E::SetMinDate, &E::mMinDate>(P::MinDate));
    t.push_back(Bind<Date, &E::StartTime, &E::SetStartTime, &E::mStartTime>(P::StartTime));
    t.push_back(Bind<Date, &E::MaxDate, &E::SetMaxDate, &E::mMaxDate>(P::MaxDate));
    t.push_back(Bind<int32_t, &E::DayLength, &E::SetDayLength, &E::mDayLength>(P::DayLength));
    t.push_back(Bind<Color, &E::ApptColor, &E::SetApptColor, &E::mApptColor>(P::ApptColor));
    t.push_back(
        Bind<int32_t, &E::ScheduleIncrement, &E::SetScheduleIncrement, &E::mScheduleIncrement>(P::ScheduleIncrement));
    t.push_back(Bind<bool, &E::CategoryBar, &E::SetCategoryBar, &E::mCategoryBar>(P::CategoryBar));
    t.push_back(
        Bind<bool, &E::UseOtherCategories, &E::SetUseOtherCategories, &E::mUseOtherCategories>(P::UseOtherCategories));
    t.push_back(Bind<bool, &E::AutoWidth, &E::SetAutoWidth, &E::mAutoWidth>(P::AutoWidth));
    return t;
  }();
  return table;
}

}  // namespace vantrel::planner
