// Every property of both grid controls, over the one property table: the value
// a new instance has, what a write causes and in which order, and what a write
// refuses (with nothing changed).

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "grid/grid_fixture.h"
#include "support/error_expectations.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/property_table.h"
#include "vantrel/model/properties.h"

namespace vantrel::grid::testing {
namespace {

using platform::ControlKind;

// The write effects of each property as letters: S store, R record copy,
// D repaint, N host notification; "-" when the control lacks the property.
// The week planner shares these descriptors; its own two follow the grids'.
struct ExpectedEffects {
  // The property's place in the store and in GridProperties(); the row for id i must be row i,
  // since the table test compares position and id.
  PropertyId id;
  std::string name;
  // Letters in the order LettersOf builds them (S, R, D, N), for the descriptor's effects[0]; "-"
  // when that entry is empty.
  std::string schedule;
  std::string roomSchedule;
  std::string weekPlanner;
};

// Built once, on first call. Its rows are kept in PropertyId order, so row i and
// GridProperties()[i] describe the same property.
const std::vector<ExpectedEffects>& EffectLetters() {
  static const std::vector<ExpectedEffects> table = {
      {PropertyId::BackColor, "BackColor", "SRDN", "SRDN", "SDN"},
      {PropertyId::ForeColor, "ForeColor", "SRDN", "SRDN", "SDN"},
      {PropertyId::Enabled, "Enabled", "SRDN", "SRDN", "SDN"},
      {PropertyId::Font, "Font", "SRDN", "SRDN", "SDN"},
      {PropertyId::RowHeight, "RowHeight", "SD", "SD", "SD"},
      {PropertyId::MinDate, "MinDate", "SRDN", "-", "SDN"},
      {PropertyId::StartTime, "StartTime", "SRDN", "SRDN", "SDN"},
      {PropertyId::MaxDate, "MaxDate", "SRDN", "-", "SDN"},
      {PropertyId::DayLength, "DayLength", "SRDN", "SRDN", "SDN"},
      {PropertyId::ApptBackColor, "ApptBackColor", "SRDN", "SRDN", "-"},
      {PropertyId::ApptForeColor, "ApptForeColor", "SRDN", "SRDN", "-"},
      {PropertyId::AutoRedraw, "AutoRedraw", "SN", "SN", "-"},
      {PropertyId::AllowDelete, "AllowDelete", "SRN", "SRN", "-"},
      {PropertyId::ScheduleIncrement, "ScheduleIncrement", "SRDN", "SRDN", "SDN"},
      {PropertyId::AllowEdit, "AllowEdit", "SRN", "SRN", "-"},
      {PropertyId::AllowProperties, "AllowProperties", "SRN", "SRN", "-"},
      {PropertyId::AllowMove, "AllowMove", "SRN", "SRN", "-"},
      {PropertyId::AutoSelect, "AutoSelect", "SRDN", "SRDN", "-"},
      {PropertyId::HiliteBackColor, "HiliteBackColor", "SRN", "SRN", "-"},
      {PropertyId::HiliteForeColor, "HiliteForeColor", "SRN", "SRN", "-"},
      {PropertyId::ConflictWarn, "ConflictWarn", "SRN", "SRN", "-"},
      {PropertyId::AllowAdd, "AllowAdd", "SRN", "SRN", "-"},
      {PropertyId::HeaderDateFormat, "HeaderDateFormat", "SRDN", "-", "-"},
      {PropertyId::CategoryBar, "CategoryBar", "SRDN", "SRDN", "SDN"},
      {PropertyId::AllowAddDialog, "AllowAddDialog", "SN", "SRN", "-"},
      {PropertyId::UseOtherCategories, "UseOtherCategories", "SRDN", "SRDN", "SDN"},
      {PropertyId::OverlapLayout, "OverlapLayout", "SDN", "SDN", "-"},
      {PropertyId::UndoLimit, "UndoLimit", "SN", "SN", "-"},
      {PropertyId::UndoKeys, "UndoKeys", "SN", "SN", "-"},
  };
  return table;
}

// The letters come out in the fixed order S, R, D, N whatever the bit order. No effects entry
// gives "-", and an entry with no bits set gives an empty string. Flags other than these four,
// such as kRepaintWhenTurnedOn, are not shown.
std::string LettersOf(const std::optional<platform::WriteEffects>& effects) {
  if (!effects) return "-";
  std::string letters;
  if (*effects & platform::kStore) letters += 'S';
  if (*effects & platform::kRecordCopy) letters += 'R';
  if (*effects & platform::kRepaint) letters += 'D';
  if (*effects & platform::kNotify) letters += 'N';
  return letters;
}

// A value other than the new instance's, that every property accepts.
SettingValue OtherValue(PropertyId id) {
  // Each value is written once, to a fresh control, and must read back equal. The default case
  // covers the remaining properties, which take a bool.
  switch (id) {
    case PropertyId::BackColor:
    case PropertyId::ForeColor:
    case PropertyId::ApptBackColor:
    case PropertyId::ApptForeColor:
    case PropertyId::HiliteBackColor:
    case PropertyId::HiliteForeColor:
      // One colour serves all six colour properties.
      return Color{0x00123456};
    case PropertyId::Font:
      return std::make_shared<platform::Font>(kTestFace, 12);
    case PropertyId::RowHeight:
      return int32_t{40};
    case PropertyId::MinDate:
      // A new Schedule runs from 1 Jan 1998 to 31 Dec 1998. 1 Mar 1998 is still before that
      // MaxDate, so this write alone is not refused as past the maximum.
      return Date{DateSerial(1998, 3, 1)};
    case PropertyId::MaxDate:
      // 30 Jun 1999 is after the default MinDate of 1 Jan 1998, so it passes the check that
      // refuses a MaxDate before MinDate.
      return Date{DateSerial(1999, 6, 30)};
    case PropertyId::StartTime:
      // A whole hour, since 08:30 is refused. With the default DayLength of 24, 06:00 + 24 h would
      // run into the next day, so the write test first sets DayLength to 10, ending at 16:00.
      return Date{TimeSerial(6, 0, 0)};
    case PropertyId::DayLength:
      // Lies inside the accepted range, which refuses 0, -3 and 25.
      return int32_t{10};
    case PropertyId::ScheduleIncrement:
      return int32_t{sch15Minute};
    case PropertyId::HeaderDateFormat:
      return std::string("dd/mm");
    case PropertyId::OverlapLayout:
      // Values 2 and -1 are refused for this property, so only known layout constants are used.
      return int32_t{olSideBySide};
    case PropertyId::UndoLimit:
      return int32_t{25};
    case PropertyId::UndoKeys:
      return true;
    default:
      return false;
  }
}

class PropertyTableTest : public GridFixture {
 protected:
  // Any kind other than Schedule yields a room schedule; the tests pass only Schedule and
  // RoomSchedule.
  std::unique_ptr<GridControl> Make(ControlKind kind) {
    if (kind == ControlKind::Schedule) return MakeSchedule();
    return MakeRoomSchedule();
  }
};

TEST_F(PropertyTableTest, TheTableListsEveryPropertyOnceInStoreOrderWithItsEffects) {
  const std::vector<GridProperty>& table = GridProperties();
  ASSERT_EQ(table.size(), kGridPropertyCount);
  ASSERT_EQ(table.size(), EffectLetters().size());
  for (size_t i = 0; i < table.size(); ++i) {
    const ExpectedEffects& expected = EffectLetters()[i];
    SCOPED_TRACE(expected.name);
    // The id must equal the row's index, so a property can be found by indexing with its id.
    EXPECT_EQ(static_cast<size_t>(table[i].id), i);
    EXPECT_EQ(table[i].id, expected.id);
    EXPECT_EQ(table[i].descriptor.name, expected.name);
    EXPECT_EQ(table[i].descriptor.key, expected.name);
    EXPECT_EQ(LettersOf(table[i].descriptor.effects[0]), expected.schedule);
    EXPECT_EQ(LettersOf(table[i].descriptor.effects[1]), expected.roomSchedule);
    EXPECT_EQ(LettersOf(table[i].descriptor.effects[2]), expected.weekPlanner);
    // DescriptorOf must hand back the very descriptor held in the table, compared by address, not
    // an equal copy.
    EXPECT_EQ(&DescriptorOf(table[i].id), &table[i].descriptor);
  }
  // The planner's own properties have descriptors of their own, for it alone.
  for (const PropertyId id : {PropertyId::ApptColor, PropertyId::AutoWidth}) {
    // ApptColor and AutoWidth are outside GridProperties(), yet only the week planner may have
    // them.
    const platform::PropertyDescriptor& d = DescriptorOf(id);
    SCOPED_TRACE(std::string(d.name));
    EXPECT_FALSE(d.Has(ControlKind::Schedule));
    EXPECT_FALSE(d.Has(ControlKind::RoomSchedule));
    EXPECT_TRUE(d.Has(ControlKind::WeekPlanner));
  }
  EXPECT_EQ(LettersOf(DescriptorOf(PropertyId::ApptColor).effects[2]), "SDN");
  EXPECT_EQ(LettersOf(DescriptorOf(PropertyId::AutoWidth).effects[2]), "SN");
  // AutoRedraw reads "SN" for Schedule but also carries kRepaintWhenTurnedOn, which LettersOf does
  // not print.
  EXPECT_TRUE(GridPropertyOf(PropertyId::AutoRedraw).descriptor.effects[0].value() & platform::kRepaintWhenTurnedOn);
}

TEST_F(PropertyTableTest, ANewInstanceHasTheDefaultOfEveryProperty) {
  for (ControlKind kind : {ControlKind::Schedule, ControlKind::RoomSchedule}) {
    auto control = Make(kind);
    GridEngine& engine = EngineOf(*control);
    for (const GridProperty& property : GridProperties()) {
      const platform::PropertyDescriptor& d = property.descriptor;
      // Properties whose default comes from somewhere other than a fixed value, or that the
      // control lacks, are checked separately below.
      if (!d.Has(kind) || d.defaultSource != platform::DefaultSource::Fixed) continue;
      SCOPED_TRACE(std::string(d.name));
      // The stored default is converted with FromStoreValue so it compares as the same
      // SettingValue type that get returns.
      EXPECT_EQ(property.get(engine), FromStoreValue(d.type, d.defaultValue));
    }
    // The font stays the surface's own, and the rows are as high as it needs.
    EXPECT_EQ(control->Font()->Size(), kTestPointSize);
    EXPECT_EQ(control->RowHeight(), kRowHeight);
  }
  auto schedule = MakeSchedule();
  EXPECT_EQ(schedule->BackColor(), 0x0080FFFFu);
  EXPECT_EQ(schedule->MinDate(), DateSerial(1998, 1, 1));
  EXPECT_EQ(schedule->MaxDate(), DateSerial(1998, 12, 31));
  EXPECT_EQ(schedule->HeaderDateFormat(), "dddd\rdd-mmm-yyyy");
  EXPECT_EQ(schedule->ApptBackColor(), 0x80000005u);
  EXPECT_EQ(schedule->ScheduleIncrement(), 30);
  EXPECT_EQ(schedule->DayLength(), 24);
  EXPECT_TRUE(schedule->Enabled());
}

TEST_F(PropertyTableTest, EveryWriteTakesItsStepsInOrder) {
  for (ControlKind kind : {ControlKind::Schedule, ControlKind::RoomSchedule}) {
    for (const GridProperty& property : GridProperties()) {
      const platform::PropertyDescriptor& d = property.descriptor;
      if (!d.Has(kind)) continue;
      SCOPED_TRACE(std::string(d.name) + (kind == ControlKind::Schedule ? " in Schedule" : " in RoomSchedule"));
      // A fresh control for each property and kind keeps one write's repaint, dirty flag and
      // notifications from leaking into the next.
      auto control = Make(kind);
      GridEngine& engine = EngineOf(*control);
      // A later start would cut the whole day short (a write of its own).
      if (property.id == PropertyId::StartTime) control->SetDayLength(10);
      const SettingValue value = OtherValue(property.id);
      // The record is fetched before the write, so both checks look at the same object the write
      // copies into.
      const std::shared_ptr<clsProperties> record = engine.Settings();
      // Clearing the dirty flag, the changed-property list and the screen log leaves only this
      // write's effects to count.
      record->SetDirty(false);
      Site(engine).ClearChangedProperties();
      Screen(engine).ClearLog();
      // What had happened by the time the host heard of it.
      bool storedBeforeNotice = false, copiedBeforeNotice = false;
      size_t repaintsBeforeNotice = 0;
      // The handler samples the stored value, the record copy and the repaint count at the moment
      // the host is told, which shows what already happened before notification.
      auto watch = Site(engine).PropertyChangedReported.Connect([&](const std::string&) {
        storedBeforeNotice = property.get(engine) == value;
        // A property without fromRecord counts as not copied.
        copiedBeforeNotice = property.fromRecord && property.fromRecord(*record) == value;
        repaintsBeforeNotice = RepaintCount(engine);
      });

      property.set(engine, value);

      const platform::WriteEffects effects = d.EffectsFor(kind);
      EXPECT_EQ(property.get(engine), value);
      const bool copied = property.fromRecord && property.fromRecord(*record) == value;
      // A record untouched stays clean (its field may hold the value by chance).
      if (effects & platform::kRecordCopy) EXPECT_TRUE(copied);
      // The record must turn dirty exactly when the write copies into it; the value alone cannot
      // show this.
      EXPECT_EQ(record->Dirty(), (effects & platform::kRecordCopy) != 0);
      // A repainting write repaints exactly once, and every other write never repaints.
      EXPECT_EQ(RepaintCount(engine), (effects & platform::kRepaint) ? 1u : 0u);
      if (effects & platform::kNotify) {
        EXPECT_EQ(Site(engine).ChangedProperties(), std::vector<std::string>{std::string(d.name)});
        EXPECT_TRUE(storedBeforeNotice);
        if (effects & platform::kRecordCopy) EXPECT_TRUE(copiedBeforeNotice);
        // The count is unchanged after the notice, so any repaint came before it, giving the order
        // store, copy, repaint, notify.
        EXPECT_EQ(repaintsBeforeNotice, RepaintCount(engine));
      } else {
        EXPECT_TRUE(Site(engine).ChangedProperties().empty());
      }
      // An accepted write raises no error text.
      EXPECT_TRUE(ErrorTexts().empty());
    }
  }
}

struct Refusal {
  std::string name;
  ControlKind kind;
  // Runs on the fresh control before the value, record and dirty state are snapshotted.
  std::function<void(GridControl&)> setUp;
  PropertyId id;
  SettingValue value;
  ErrorCode error;
};

std::vector<Refusal> Refusals() {
  const auto none = [](GridControl&) {};
  // From 20:00, a DayLength of 5 would end at 25:00, past midnight, so it is refused as
  // overlapping the next day.
  const auto startAt20 = [](GridControl& c) { c.SetStartTime(TimeSerial(20, 0, 0)); };
  // Narrows the range to January 2000: 1 March then lies after MaxDate and 31 Dec 1999 before
  // MinDate. The cast means it only suits Schedule controls.
  const auto january = [](GridControl& c) {
    dynamic_cast<Schedule&>(c).SetMinMaxDate(DateSerial(2000, 1, 1), DateSerial(2000, 1, 31));
  };
  return {
      {"DayLength 0", ControlKind::Schedule, none, PropertyId::DayLength, int32_t{0}, errnum::kDayLengthOutOfRange},
      {"DayLength 25", ControlKind::RoomSchedule, none, PropertyId::DayLength, int32_t{25},
       errnum::kDayLengthOutOfRange},
      {"DayLength -3", ControlKind::Schedule, none, PropertyId::DayLength, int32_t{-3}, errnum::kDayLengthOutOfRange},
      {"DayLength 5 from 20:00", ControlKind::Schedule, startAt20, PropertyId::DayLength, int32_t{5},
       errnum::kDayLengthOverlapsNextDay},
      {"DayLength 5 from 20:00 in rooms", ControlKind::RoomSchedule, startAt20, PropertyId::DayLength, int32_t{5},
       errnum::kDayLengthOverlapsNextDay},
      {"StartTime 8:30", ControlKind::Schedule, none, PropertyId::StartTime, Date{TimeSerial(8, 30, 0)},
       errnum::kStartTimeNotWholeHour},
      {"StartTime 8:00:15", ControlKind::RoomSchedule, none, PropertyId::StartTime, Date{TimeSerial(8, 0, 15)},
       errnum::kStartTimeNotWholeHour},
      {"MinDate 1 March past January", ControlKind::Schedule, january, PropertyId::MinDate,
       Date{DateSerial(2000, 3, 1)}, errnum::kMinDateAfterMaxDate},
      {"MaxDate before January", ControlKind::Schedule, january, PropertyId::MaxDate,
       Date{DateSerial(1999, 12, 31)}, errnum::kMaxDateBeforeMinDate},
      {"MinDate 1e300", ControlKind::Schedule, none, PropertyId::MinDate, Date{1e300}, errnum::kOverflow},
      {"Font none", ControlKind::Schedule, none, PropertyId::Font, platform::FontPtr{}, errnum::kObjectNotSet},
      {"OverlapLayout 2", ControlKind::Schedule, none, PropertyId::OverlapLayout, int32_t{2},
       errnum::kInvalidPropertyValue},
      {"OverlapLayout -1", ControlKind::RoomSchedule, none, PropertyId::OverlapLayout, int32_t{-1},
       errnum::kInvalidPropertyValue},
      {"UndoLimit -1", ControlKind::Schedule, none, PropertyId::UndoLimit, int32_t{-1},
       errnum::kInvalidPropertyValue},
  };
}

TEST_F(PropertyTableTest, RefusedWritesRaiseTheirErrorAndChangeNothing) {
  for (const Refusal& refusal : Refusals()) {
    SCOPED_TRACE(refusal.name);
    auto control = Make(refusal.kind);
    refusal.setUp(*control);
    GridEngine& engine = EngineOf(*control);
    const GridProperty& property = GridPropertyOf(refusal.id);
    const SettingValue before = property.get(engine);
    // Without fromRecord there is no record field, and the check at 620 is skipped.
    const SettingValue recordBefore = property.fromRecord ? property.fromRecord(*engine.Settings()) : before;
    engine.Settings()->SetDirty(false);
    Site(engine).ClearChangedProperties();
    Screen(engine).ClearLog();

    // Both the error number and its description must match.
    vantrel::testing::ExpectError(refusal.error.number, [&] { property.set(engine, refusal.value); },
                                  refusal.error.description);

    // The refused error must also be listed in the descriptor's refusals, matched on number and
    // text.
    const std::vector<ErrorCode>& declared = property.descriptor.refusals;
    EXPECT_TRUE(std::any_of(declared.begin(), declared.end(), [&](const ErrorCode& code) {
      return code.number == refusal.error.number && std::string(code.description) == refusal.error.description;
    }));
    // Nothing may change on refusal: value, record field, dirty flag, notifications and repaints
    // all stay as before.
    EXPECT_EQ(property.get(engine), before);
    if (property.fromRecord) EXPECT_EQ(property.fromRecord(*engine.Settings()), recordBefore);
    EXPECT_FALSE(engine.Settings()->Dirty());
    EXPECT_TRUE(Site(engine).ChangedProperties().empty());
    EXPECT_EQ(RepaintCount(engine), 0u);
  }
}

}  // namespace
}  // namespace vantrel::grid::testing
