/*
 * Builds the one table that describes every grid property: its store name, its type, its default,
 * its write effects for each control kind, and its accessors. The accessors read the value from
 * the engine, write it through the setter, put a stored value straight into the engine, and copy
 * it to and from the settings record. GridPropertyOf indexes the table by PropertyId, so the push
 * order must follow that enum. DescriptorOf carries the same numbering on into the planner's own
 * properties. The last functions pick a store default and convert between store values and setting
 * values by property type.
 */
#include "vantrel/grid/property_table.h"

#include <algorithm>
#include <utility>

#include "vantrel/core/error.h"
#include "vantrel/grid/grid_engine.h"
#include "vantrel/model/properties.h"

namespace vantrel::grid {

namespace {

using platform::DefaultSource;
using platform::PropertyDescriptor;
using platform::PropertyType;
using platform::PropertyValue;
using platform::WriteEffects;
using platform::kNotify;
using platform::kRecordCopy;
using platform::kRepaint;
using platform::kRepaintWhenTurnedOn;
using platform::kStore;

// The usual effects of a grid setting: stored, copied into the settings record, repainted and
// notified. The next set drops the repaint for settings that change no picture.
constexpr WriteEffects kStoreCopyRepaintNotify = kStore | kRecordCopy | kRepaint | kNotify;
constexpr WriteEffects kStoreCopyNotify = kStore | kRecordCopy | kNotify;

// The same values as the start values in grid::defaults.
constexpr Color kLightYellow = 0x0080FFFF;
constexpr Color kBlack = 0x00000000;
constexpr Color kLightGrey = 0x00C0C0C0;
constexpr Date kFirstOf1998 = 35796;
constexpr Date kLastOf1998 = 36160;
constexpr int32_t kFullDayHours = 24;
constexpr int32_t kHalfHourRows = 30;
// The weekday, then the date: the carriage return splits the header into two lines.
constexpr const char* kWeekdayOverDate = "dddd\rdd-mmm-yyyy";

using Effects = std::array<std::optional<WriteEffects>, platform::kControlKindCount>;
using Ranks = std::array<int, platform::kControlKindCount>;

// One effects entry per control kind. Both fills the day and room grid entries, DaysOnly fills
// only the day grid's, and each leaves the planner's entry empty.
Effects Both(WriteEffects effects) { return {effects, effects, std::nullopt}; }
Effects DaysOnly(WriteEffects effects) { return {effects, std::nullopt, std::nullopt}; }
// The planner has no settings record: it stores, repaints and notifies as it says.
Effects AndPlanner(Effects effects, WriteEffects planner) {
  // Overwrites only the planner's entry and keeps the grid entries passed in.
  effects[static_cast<size_t>(platform::ControlKind::WeekPlanner)] = planner;
  return effects;
}
Effects PlannerOnly(WriteEffects effects) { return {std::nullopt, std::nullopt, effects}; }
// kStoreCopyRepaintNotify without kRecordCopy.
constexpr WriteEffects kStoreRepaintNotify = kStore | kRepaint | kNotify;
// The rank in the day grid's record, then in the room grid's.
Ranks Rank(int days, int rooms) { return {days, rooms, 0}; }

// The accessors of a property whose getter, setter, member and record field
// follow the usual pattern.
template <class T, auto Getter, auto Setter, auto Member>
GridProperty Bind(PropertyId id, PropertyDescriptor descriptor, SettingValue (*fromRecord)(const clsProperties&),
                  void (*toRecord)(clsProperties&, const SettingValue&)) {
  // The getter copies the engine's value into a SettingValue holding exactly T, and the setter
  // goes through the engine's setter. The member writer assigns the field directly, with no setter
  // in between. std::get throws std::bad_variant_access when the value holds another type.
  return {id,
          std::move(descriptor),
          [](const GridEngine& e) { return SettingValue(std::in_place_type<T>, (e.*Getter)()); },
          [](GridEngine& e, const SettingValue& v) { (e.*Setter)(std::get<T>(v)); },
          [](GridEngine& e, const SettingValue& v) { e.*Member = std::get<T>(v); },
          fromRecord,
          toRecord};
}

template <class T, auto RecordGetter, auto RecordSetter>
std::pair<SettingValue (*)(const clsProperties&), void (*)(clsProperties&, const SettingValue&)> Field() {
  // Adapts a settings-record getter and setter to the table's function-pointer form; the lambdas
  // capture nothing, so they convert to plain pointers.
  return {[](const clsProperties& r) { return SettingValue(std::in_place_type<T>, (r.*RecordGetter)()); },
          [](clsProperties& r, const SettingValue& v) { (r.*RecordSetter)(std::get<T>(v)); }};
}

template <class T, auto Getter, auto Setter, auto Member, auto RecordGetter, auto RecordSetter>
GridProperty BindWithField(PropertyId id, PropertyDescriptor descriptor) {
  // Builds the record accessors first, then the engine accessors, for properties kept both in the
  // engine and in the record.
  const auto field = Field<T, RecordGetter, RecordSetter>();
  return Bind<T, Getter, Setter, Member>(id, std::move(descriptor), field.first, field.second);
}


}  // namespace

// Any kind other than Days maps to the room grid.
platform::ControlKind ControlKindOf(GridKind kind) {
  return kind == GridKind::Days ? platform::ControlKind::Schedule : platform::ControlKind::RoomSchedule;
}

const std::vector<GridProperty>& GridProperties() {
  using E = GridEngine;
  using R = clsProperties;
  using P = PropertyId;
  // Built once on first use; the initialisation of a local static is thread-safe, and every later
  // call returns the same vector.
  static const std::vector<GridProperty> table = [] {
    std::vector<GridProperty> t;
    // The colours repaint in both grids and in the planner; BackColor has rank 9 in both records.
    t.push_back(BindWithField<Color, &E::BackColor, &E::SetBackColor, &E::mBackColor, &R::BackColor, &R::SetBackColor>(
        P::BackColor, {"BackColor", PropertyType::Colour, "BackColor", DefaultSource::Fixed,
                       PropertyValue::Colour(kLightYellow), AndPlanner(Both(kStoreCopyRepaintNotify), kStoreRepaintNotify), {}, Rank(9, 9)}));
    // ForeColor's ranks differ by grid: 15 in the day record, 16 in the room record.
    t.push_back(BindWithField<Color, &E::ForeColor, &E::SetForeColor, &E::mForeColor, &R::ForeColor, &R::SetForeColor>(
        P::ForeColor, {"ForeColor", PropertyType::Colour, "ForeColor", DefaultSource::Fixed,
                       PropertyValue::Colour(kBlack), AndPlanner(Both(kStoreCopyRepaintNotify), kStoreRepaintNotify), {}, Rank(15, 16)}));
    {
      // The enabled state is the site's; a stored instance sets it without a repaint.
      const auto field = Field<bool, &R::Enabled, &R::SetEnabled>();
      t.push_back({P::Enabled,
                   {"Enabled", PropertyType::Boolean, "Enabled", DefaultSource::Fixed, PropertyValue::Boolean(true),
                    AndPlanner(Both(kStoreCopyRepaintNotify), kStoreRepaintNotify), {}, Rank(13, 14), false},
                   [](const GridEngine& e) { return SettingValue(e.Enabled()); },
                   [](GridEngine& e, const SettingValue& v) { e.SetEnabled(std::get<bool>(v)); },
                   [](GridEngine& e, const SettingValue& v) { e.mSite->SetEnabled(std::get<bool>(v)); },
                   field.first,
                   field.second});
    }
    {
      // A stored font goes through the setter: the scratch surface, the record
      // and the font metrics follow it.
      const auto field = Field<platform::FontPtr, &R::Font, &R::SetFont>();
      // StoreDefaultOf gives this entry the ambient font instead of its listed default-constructed
      // description; the entry lists kObjectNotSet among its errors.
      t.push_back({P::Font,
                   {"Font", PropertyType::Font, "Font", DefaultSource::AmbientFont,
                    PropertyValue::Font({}),
                    AndPlanner(Both(kStoreCopyRepaintNotify), kStoreRepaintNotify), {errnum::kObjectNotSet},
                    Rank(14, 15), false},
                   [](const GridEngine& e) { return SettingValue(e.Font()); },
                   [](GridEngine& e, const SettingValue& v) { e.SetFont(std::get<platform::FontPtr>(v)); },
                   [](GridEngine& e, const SettingValue& v) { e.SetFont(std::get<platform::FontPtr>(v)); },
                   field.first,
                   field.second});
    }
    // Has no record field, and its store default is twice the font size. A write stores and
    // repaints but notifies nothing.
    t.push_back(Bind<int32_t, &E::RowHeight, &E::SetRowHeight, &E::mRowHeight>(
        P::RowHeight,
        {"RowHeight", PropertyType::Long, "RowHeight", DefaultSource::FontSizeTimesTwo, PropertyValue::Long(0),
         AndPlanner(Both(kStore | kRepaint), kStore | kRepaint), {}, Rank(0, 0), false},
        nullptr, nullptr));
    // DaysOnly gives the room grid no MinDate effects, and MinDate has rank 0 in the room record;
    // its errors are a MinDate after MaxDate and an overflow.
    t.push_back(BindWithField<Date, &E::MinDate, &E::SetMinDate, &E::mMinDate, &R::MinDate, &R::SetMinDate>(
        P::MinDate, {"MinDate", PropertyType::DateTime, "MinDate", DefaultSource::Fixed,
                     PropertyValue::DateTime(kFirstOf1998),
                     AndPlanner(DaysOnly(kStoreCopyRepaintNotify), kStoreRepaintNotify),
                     {errnum::kMinDateAfterMaxDate, errnum::kOverflow}, Rank(19, 0)}));
    // Present in both grids; its errors include a start that is not a whole hour and a day length
    // out of range.
    t.push_back(BindWithField<Date, &E::StartTime, &E::SetStartTime, &E::mStartTime, &R::StartTime, &R::SetStartTime>(
        P::StartTime, {"StartTime", PropertyType::DateTime, "StartTime", DefaultSource::Fixed,
                       PropertyValue::DateTime(0), AndPlanner(Both(kStoreCopyRepaintNotify), kStoreRepaintNotify),
                       {errnum::kStartTimeNotWholeHour, errnum::kDayLengthOutOfRange, errnum::kOverflow},
                       Rank(11, 12)}));
    // Mirrors MinDate, with the opposite ordering error.
    t.push_back(BindWithField<Date, &E::MaxDate, &E::SetMaxDate, &E::mMaxDate, &R::MaxDate, &R::SetMaxDate>(
        P::MaxDate, {"MaxDate", PropertyType::DateTime, "MaxDate", DefaultSource::Fixed,
                     PropertyValue::DateTime(kLastOf1998),
                     AndPlanner(DaysOnly(kStoreCopyRepaintNotify), kStoreRepaintNotify),
                     {errnum::kMaxDateBeforeMinDate, errnum::kOverflow}, Rank(19, 0)}));
    // Defaults to 24 hours; the errors cover a length out of range and a length that runs into the
    // next day.
    t.push_back(BindWithField<int32_t, &E::DayLength, &E::SetDayLength, &E::mDayLength, &R::DayLength, &R::SetDayLength>(
        P::DayLength, {"DayLength", PropertyType::Long, "DayLength", DefaultSource::Fixed,
                       PropertyValue::Long(kFullDayHours),
                       AndPlanner(Both(kStoreCopyRepaintNotify), kStoreRepaintNotify),
                       {errnum::kDayLengthOutOfRange, errnum::kDayLengthOverlapsNextDay}, Rank(12, 13)}));
    // No AndPlanner here: the appointment colours are the grids' own, and the planner has its own
    // ApptColor entry further down.
    t.push_back(BindWithField<Color, &E::ApptBackColor, &E::SetApptBackColor, &E::mApptBackColor, &R::ApptBackColor,
                              &R::SetApptBackColor>(
        P::ApptBackColor, {"ApptBackColor", PropertyType::Colour, "ApptBackColor", DefaultSource::Fixed,
                           PropertyValue::Colour(syscolor::kWindowBackground), Both(kStoreCopyRepaintNotify), {},
                           Rank(6, 6)}));
    t.push_back(BindWithField<Color, &E::ApptForeColor, &E::SetApptForeColor, &E::mApptForeColor, &R::ApptForeColor,
                              &R::SetApptForeColor>(
        P::ApptForeColor, {"ApptForeColor", PropertyType::Colour, "ApptForeColor", DefaultSource::Fixed,
                           PropertyValue::Colour(syscolor::kWindowText), Both(kStoreCopyRepaintNotify), {},
                           Rank(7, 7)}));
    // Uses kRepaintWhenTurnedOn in place of kRepaint and has no record field.
    t.push_back(Bind<bool, &E::AutoRedraw, &E::SetAutoRedraw, &E::mAutoRedraw>(
        P::AutoRedraw, {"AutoRedraw", PropertyType::Boolean, "AutoRedraw", DefaultSource::Fixed,
                        PropertyValue::Boolean(true), Both(kStore | kRepaintWhenTurnedOn | kNotify), {}, Rank(0, 0)},
        nullptr, nullptr));
    // The Allow flags are stored, copied and notified without a repaint.
    t.push_back(BindWithField<bool, &E::AllowDelete, &E::SetAllowDelete, &E::mAllowDelete, &R::AllowDelete,
                              &R::SetAllowDelete>(
        P::AllowDelete, {"AllowDelete", PropertyType::Boolean, "AllowDelete", DefaultSource::Fixed,
                         PropertyValue::Boolean(true), Both(kStoreCopyNotify), {}, Rank(2, 2)}));
    // Defaults to 30 (kHalfHourRows); a write repaints both grids and the planner.
    t.push_back(BindWithField<int32_t, &E::ScheduleIncrement, &E::SetScheduleIncrement, &E::mScheduleIncrement,
                              &R::ScheduleIncrement, &R::SetScheduleIncrement>(
        P::ScheduleIncrement, {"ScheduleIncrement", PropertyType::Long, "ScheduleIncrement", DefaultSource::Fixed,
                               PropertyValue::Long(kHalfHourRows),
                               AndPlanner(Both(kStoreCopyRepaintNotify), kStoreRepaintNotify), {}, Rank(20, 19)}));
    t.push_back(BindWithField<bool, &E::AllowEdit, &E::SetAllowEdit, &E::mAllowEdit, &R::AllowEdit, &R::SetAllowEdit>(
        P::AllowEdit, {"AllowEdit", PropertyType::Boolean, "AllowEdit", DefaultSource::Fixed,
                       PropertyValue::Boolean(true), Both(kStoreCopyNotify), {}, Rank(3, 3)}));
    t.push_back(BindWithField<bool, &E::AllowProperties, &E::SetAllowProperties, &E::mAllowProperties,
                              &R::AllowProperties, &R::SetAllowProperties>(
        P::AllowProperties, {"AllowProperties", PropertyType::Boolean, "AllowProperties", DefaultSource::Fixed,
                             PropertyValue::Boolean(true), Both(kStoreCopyNotify), {}, Rank(5, 5)}));
    t.push_back(BindWithField<bool, &E::AllowMove, &E::SetAllowMove, &E::mAllowMove, &R::AllowMove, &R::SetAllowMove>(
        P::AllowMove, {"AllowMove", PropertyType::Boolean, "AllowMove", DefaultSource::Fixed,
                       PropertyValue::Boolean(true), Both(kStoreCopyNotify), {}, Rank(4, 4)}));
    // Unlike the Allow flags, AutoSelect repaints.
    t.push_back(BindWithField<bool, &E::AutoSelect, &E::SetAutoSelect, &E::mAutoSelect, &R::AutoSelect,
                              &R::SetAutoSelect>(
        P::AutoSelect, {"AutoSelect", PropertyType::Boolean, "AutoSelect", DefaultSource::Fixed,
                        PropertyValue::Boolean(true), Both(kStoreCopyRepaintNotify), {}, Rank(8, 8)}));
    // The highlight colours store and notify without a repaint.
    t.push_back(BindWithField<Color, &E::HiliteBackColor, &E::SetHiliteBackColor, &E::mHiliteBackColor,
                              &R::HiliteBackColor, &R::SetHiliteBackColor>(
        P::HiliteBackColor, {"HiliteBackColor", PropertyType::Colour, "HiliteBackColor", DefaultSource::Fixed,
                             PropertyValue::Colour(kLightGrey), Both(kStoreCopyNotify), {}, Rank(17, 17)}));
    t.push_back(BindWithField<Color, &E::HiliteForeColor, &E::SetHiliteForeColor, &E::mHiliteForeColor,
                              &R::HiliteForeColor, &R::SetHiliteForeColor>(
        P::HiliteForeColor, {"HiliteForeColor", PropertyType::Colour, "HiliteForeColor", DefaultSource::Fixed,
                             PropertyValue::Colour(kBlack), Both(kStoreCopyNotify), {}, Rank(18, 18)}));
    t.push_back(BindWithField<bool, &E::ConflictWarn, &E::SetConflictWarn, &E::mConflictWarn, &R::ConflictWarn,
                              &R::SetConflictWarn>(
        P::ConflictWarn, {"ConflictWarn", PropertyType::Boolean, "ConflictWarn", DefaultSource::Fixed,
                          PropertyValue::Boolean(true), Both(kStoreCopyNotify), {}, Rank(10, 11)}));
    // AllowAdd has rank 1 in both records, the lowest nonzero rank.
    t.push_back(BindWithField<bool, &E::AllowAdd, &E::SetAllowAdd, &E::mAllowAdd, &R::AllowAdd, &R::SetAllowAdd>(
        P::AllowAdd, {"AllowAdd", PropertyType::Boolean, "AllowAdd", DefaultSource::Fixed,
                      PropertyValue::Boolean(true), Both(kStoreCopyNotify), {}, Rank(1, 1)}));
    // Defaults to kWeekdayOverDate; day grid only, with rank 0 in the room record.
    t.push_back(BindWithField<std::string, &E::HeaderDateFormat, &E::SetHeaderDateFormat, &E::mHeaderDateFormat,
                              &R::HeaderDateFormat, &R::SetHeaderDateFormat>(
        P::HeaderDateFormat, {"HeaderDateFormat", PropertyType::Text, "HeaderDateFormat", DefaultSource::Fixed,
                              PropertyValue::Text(kWeekdayOverDate), DaysOnly(kStoreCopyRepaintNotify), {},
                              Rank(16, 0)}));
    // Rank 0 in the day record and 10 in the room record, although both grids and the planner get
    // its effects.
    t.push_back(BindWithField<bool, &E::CategoryBar, &E::SetCategoryBar, &E::mCategoryBar, &R::CategoryBar,
                              &R::SetCategoryBar>(
        P::CategoryBar, {"CategoryBar", PropertyType::Boolean, "CategoryBar", DefaultSource::Fixed,
                         PropertyValue::Boolean(true), AndPlanner(Both(kStoreCopyRepaintNotify), kStoreRepaintNotify),
                         {}, Rank(0, 10)}));
    // Only the room grid keeps this one in its settings record.
    t.push_back(BindWithField<bool, &E::AllowAddDialog, &E::SetAllowAddDialog, &E::mAllowAddDialog,
                              &R::AllowAddDialog, &R::SetAllowAddDialog>(
        P::AllowAddDialog, {"AllowAddDialog", PropertyType::Boolean, "AllowAddDialog", DefaultSource::Fixed,
                            PropertyValue::Boolean(true), {kStore | kNotify, kStoreCopyNotify, std::nullopt}, {},
                            Rank(0, 20)}));
    // UseOtherCategories has rank 21, the highest rank in both records.
    t.push_back(BindWithField<bool, &E::UseOtherCategories, &E::SetUseOtherCategories, &E::mUseOtherCategories,
                              &R::UseOtherCategories, &R::SetUseOtherCategories>(
        P::UseOtherCategories, {"UseOtherCategories", PropertyType::Boolean, "UseOtherCategories",
                                DefaultSource::Fixed, PropertyValue::Boolean(true),
                                AndPlanner(Both(kStoreCopyRepaintNotify), kStoreRepaintNotify), {}, Rank(21, 21)}));
    {
      // Not in the settings record, so schedule files stay as they are; a
      // stored value this library never writes reads as the classic layout.
      t.push_back({P::OverlapLayout,
                   {"OverlapLayout", PropertyType::Long, "OverlapLayout", DefaultSource::Fixed,
                    PropertyValue::Long(olStacked), Both(kStore | kRepaint | kNotify),
                    {errnum::kInvalidPropertyValue}, Rank(0, 0)},
                   [](const GridEngine& e) { return SettingValue(e.OverlapLayout()); },
                   [](GridEngine& e, const SettingValue& v) { e.SetOverlapLayout(std::get<int32_t>(v)); },
                   [](GridEngine& e, const SettingValue& v) {
                     // For example, a stored 7 or -1 becomes olStacked.
                     e.mOverlapLayout = std::get<int32_t>(v) == olSideBySide ? olSideBySide : olStacked;
                   },
                   nullptr,
                   nullptr});
    }
    // Neither is in the settings record: schedule files stay as they are.
    t.push_back({P::UndoLimit,
                 {"UndoLimit", PropertyType::Long, "UndoLimit", DefaultSource::Fixed, PropertyValue::Long(0),
                  Both(kStore | kNotify), {errnum::kInvalidPropertyValue}, Rank(0, 0)},
                 [](const GridEngine& e) { return SettingValue(e.UndoLimit()); },
                 [](GridEngine& e, const SettingValue& v) { e.SetUndoLimit(std::get<int32_t>(v)); },
                 [](GridEngine& e, const SettingValue& v) {
                   // A stored value this library never writes keeps every step.
                   e.mUndoLimit = std::max(std::get<int32_t>(v), 0);
                   // The clamped limit goes to the undo store as well as the member, so the two
                   // agree: -3 becomes 0 in each.
                   e.mUndo->SetLimit(e.mUndoLimit);
                 },
                 nullptr,
                 nullptr});
    // Defaults to off, unlike every other Boolean entry in the table.
    t.push_back(Bind<bool, &E::UndoKeys, &E::SetUndoKeys, &E::mUndoKeys>(
        P::UndoKeys,
        {"UndoKeys", PropertyType::Boolean, "UndoKeys", DefaultSource::Fixed, PropertyValue::Boolean(false),
         Both(kStore | kNotify), {}, Rank(0, 0)},
        nullptr, nullptr));
    return t;
  }();
  return table;
}

// Indexes by the id's numeric value, so entry k must be the property whose id is k.
const GridProperty& GridPropertyOf(PropertyId id) { return GridProperties()[static_cast<size_t>(id)]; }

namespace {
// The planner's box colour: blue.
constexpr Color kBlue = 0x00FF0000;

// The planner's own properties, numbered after the grid entries; each gets only planner effects,
// and none is given a rank.
const std::vector<PropertyDescriptor>& PlannerOnlyDescriptors() {
  static const std::vector<PropertyDescriptor> table = {
      {"ApptColor", PropertyType::Colour, "ApptColor", DefaultSource::Fixed, PropertyValue::Colour(kBlue),
       PlannerOnly(kStoreRepaintNotify), {}},
      // The width follows at the next resize: no repaint.
      {"AutoWidth", PropertyType::Boolean, "AutoWidth", DefaultSource::Fixed, PropertyValue::Boolean(true),
       PlannerOnly(kStore | kNotify), {}},
  };
  return table;
}
}  // namespace

const platform::PropertyDescriptor& DescriptorOf(PropertyId id) {
  const auto position = static_cast<size_t>(id);
  // Ids below kGridPropertyCount are grid entries. The next ids index the planner list from 0, so
  // the first planner id equals kGridPropertyCount.
  if (position < kGridPropertyCount) return GridProperties()[position].descriptor;
  return PlannerOnlyDescriptors()[position - kGridPropertyCount];
}

platform::PropertyValue StoreDefaultOf(const platform::PropertyDescriptor& descriptor,
                                       const platform::FontDescription& ambientFont, double fontSize) {
  // Two sources are computed. A font size of 10 gives a RowHeight store default of 20, stored as a
  // Double. Fixed falls through to the descriptor's own value.
  switch (descriptor.defaultSource) {
    case DefaultSource::AmbientFont:
      return PropertyValue::Font(ambientFont);
    case DefaultSource::FontSizeTimesTwo:
      return PropertyValue::Double(fontSize * 2);
    case DefaultSource::Fixed:
      break;
  }
  return descriptor.defaultValue;
}

SettingValue FromStoreValue(platform::PropertyType type, const platform::PropertyValue& value) {
  // Each store type maps to one SettingValue alternative; a font is rebuilt from its stored
  // description.
  switch (type) {
    case PropertyType::Boolean:
      return value.ToBoolean();
    case PropertyType::Long:
      return value.ToLong();
    case PropertyType::DateTime:
      return value.ToDate();
    case PropertyType::Text:
      return value.ToText();
    case PropertyType::Colour:
      return value.ToColor();
    case PropertyType::Font:
      return platform::FontFromDescription(value.ToFont());
  }
  // Reached only by a type value outside the enum's named cases.
  throw Error::TypeMismatch();
}

platform::PropertyValue ToStoreValue(platform::PropertyType type, const SettingValue& value) {
  // The inverse of FromStoreValue. std::get throws std::bad_variant_access when the setting holds
  // a type other than the property's.
  switch (type) {
    case PropertyType::Boolean:
      return PropertyValue::Boolean(std::get<bool>(value));
    case PropertyType::Long:
      return PropertyValue::Long(std::get<int32_t>(value));
    case PropertyType::DateTime:
      return PropertyValue::DateTime(std::get<Date>(value));
    case PropertyType::Text:
      return PropertyValue::Text(std::get<std::string>(value));
    case PropertyType::Colour:
      return PropertyValue::Colour(std::get<Color>(value));
    case PropertyType::Font: {
      const platform::FontPtr& font = std::get<platform::FontPtr>(value);
      // A null font is stored as a default-constructed description.
      return PropertyValue::Font(font ? platform::DescriptionOf(*font) : platform::FontDescription{});
    }
  }
  throw Error::TypeMismatch();
}

}  // namespace vantrel::grid
