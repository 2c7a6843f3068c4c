/*
 * Builds and runs the General page. It lays out labelled text fields for day length, start time,
 * the date range and the two date formats, plus nine check boxes. Fill reads them from a grid
 * control and Apply writes them back. Each checked field remembers its text when it gains focus.
 * When it loses focus, the typed value is either normalised and accepted or replaced by that
 * remembered text. The date fields are shown and written only when the control is a Schedule, and
 * start time and day length are checked against each other so the day stays within 24 hours.
 */
#include "vantrel/pages/pag_general.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "vantrel/core/arithmetic.h"
#include "vantrel/core/error.h"
#include "vantrel/core/error_numbers.h"
#include "vantrel/core/message_box.h"
#include "vantrel/core/number_text.h"
#include "vantrel/grid/room_schedule.h"
#include "vantrel/grid/schedule.h"
#include "vantrel/model/globals.h"
#include "vantrel/pages/page_widgets.h"
#include "vantrel/platform/locale.h"

namespace vantrel::pages {
namespace {

// The pattern passed to locale.Format for the start time box, both in Fill and after an accepted
// entry.
constexpr const char* kStartTimeFormat = "hh:mm Am/PM";
constexpr int kHoursPerDay = 24;
// The bounds the day length must fall within; txtDayLength_LostFocus warns and restores outside
// them.
constexpr int kMinDayLength = 1;
constexpr int kMaxDayLength = 24;

constexpr const char* kDayLengthRange = "Valid range for Day Length is 1 - 24.";
constexpr const char* kDayLengthTooLong =
    "DayLength in conjunction with StartTime exceeds the number of hours in a day.";
constexpr const char* kMinAfterMax = "The Mindate must be less than or equal to the MaxDate.";
constexpr const char* kMaxBeforeMin = "The Maxdate must be greater than or equal to the MinDate.";

// The layout: labels in the left column, their fields beside them, the
// check boxes in the right column.
constexpr int32_t kLabelLeft = 120;
constexpr int32_t kLabelWidth = 1485;
constexpr int32_t kLabelHeight = 315;
constexpr int32_t kFieldLeft = 1800;
constexpr int32_t kFieldWidth = 2700;
constexpr int32_t kFieldHeight = 285;
constexpr int32_t kHeaderFormatHeight = 810;
constexpr int32_t kCheckLeft = 5040;
constexpr int32_t kCheckWidth = 1740;
constexpr int32_t kCheckHeight = 285;
constexpr int32_t kFirstRowTop = 120;
constexpr int32_t kRowStep = 360;

// Example: row 3 lies at 120 + 3 * 360 = 1200 twips.
constexpr int32_t RowTop(int row) { return kFirstRowTop + row * kRowStep; }

// kCheckBoxPlaces is indexed by the check-box enumeration, so entry k describes mChecks[k]. The
// row is its line in the right column.
struct CheckBoxPlace {
  const char* name;
  const char* caption;
  int row;
};

// In the order of the check-box enumeration.
constexpr CheckBoxPlace kCheckBoxPlaces[] = {
    {"chkAllowAdd", "AllowAdd", 0},           {"chkAllowDelete", "AllowDelete", 1},
    {"chkAllowEdit", "AllowEdit", 2},         {"chkAllowMove", "AllowMove", 3},
    {"chkAllowProperties", "AllowProperties", 4}, {"chkAutoSelect", "AutoSelect", 5},
    {"chkConflictWarn", "ConflictWarn", 6},   {"chkEnabled", "Enabled", 7},
    {"chkCategoryBar", "Category Bar", 8},
};

// "%.0f" prints no decimal point. The callers pass an already truncated value, so 7.0 prints as
// "7".
std::string WholeNumberText(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

// A text written to a date property converts as the locale reads it.
Date DateFromText(const platform::Locale& locale, const std::string& text) {
  // Unparsable text raises a type-mismatch error. In Apply this stops every later write, so a bad
  // start time also leaves the day length and the last two check boxes unwritten.
  const std::optional<Date> value = locale.ParseDateTime(text);
  if (!value) throw Error(errnum::kTypeMismatch);
  return *value;
}

// A text written to a whole-number property converts to the nearest whole number.
int32_t LongFromText(const std::string& text) {
  const std::optional<double> value = ParseNumber(text);
  if (!value) throw Error(errnum::kTypeMismatch);
  return ToLong(*value);
}

}  // namespace

pagGeneral::pagGeneral(const platform::Services& services, platform::Container* parent)
    : PropertyPage(services, parent, "pagGeneral", "General") {
  // ConnectFields connects to the boxes and check boxes that CreateChildren makes, so it must run
  // second.
  CreateChildren();
  ConnectFields();
}

pagGeneral::~pagGeneral() = default;

void pagGeneral::CreateChildren() {
  platform::WidgetFactory& widgets = *Services().widgets;
  platform::Container* page = Parent();
  auto label = [&](const char* name, const char* caption, int row) {
    // Labels are kept in mLabels so ShowDateFields can find them by name.
    mLabels.push_back(MakeLabel(widgets, page, name, caption, {kLabelLeft, RowTop(row), kLabelWidth, kLabelHeight}));
  };
  auto field = [&](const char* name, int row, int32_t height) {
    auto box = widgets.CreateTextBox(page, name);
    box->Move({kFieldLeft, RowTop(row), kFieldWidth, height});
    return box;
  };
  label("lblDayLength", "DayLength:", 0);
  mTxtDayLength = field("txtDayLength", 0, kFieldHeight);
  label("lblStartTime", "StartTime:", 1);
  mTxtStartTime = field("txtStartTime", 1, kFieldHeight);
  label("lblMinDate", "MinDate:", 2);
  mTxtMinDate = field("txtMinDate", 2, kFieldHeight);
  label("lblMaxDate", "MaxDate:", 3);
  mTxtMaxDate = field("txtMaxDate", 3, kFieldHeight);
  label("lblDateFormat", "DateFormat:", 4);
  mTxtDateFormat = field("txtDateFormat", 4, kFieldHeight);
  mTxtDateFormat->SetMultiLine(true);
  label("lblHeaderDateFormat", "HeaderDateFormat:", 5);
  mTxtHeaderDateFormat = field("txtHeaderDateFormat", 5, kHeaderFormatHeight);
  mTxtHeaderDateFormat->SetMultiLine(true);

  for (int check = 0; check < kCheckCount; ++check) {
    const CheckBoxPlace& place = kCheckBoxPlaces[check];
    mChecks[check] =
        MakeCheckBox(widgets, page, place.name, place.caption, {kCheckLeft, RowTop(place.row), kCheckWidth, kCheckHeight});
  }
}

void pagGeneral::ConnectFields() {
  platform::TextBox* fields[] = {mTxtDayLength.get(), mTxtStartTime.get(), mTxtMinDate.get(),
                                 mTxtMaxDate.get(),   mTxtDateFormat.get(), mTxtHeaderDateFormat.get()};
  for (platform::TextBox* box : fields) {
    mConnections.push_back(box->Change.Connect([this] { SetChanged(true); }));
    // Gaining focus saves the text before editing so the matching LostFocus handler can restore
    // it. The day length is saved only when it reads as a whole number, so bad text already in the
    // box never becomes the fallback.
    mConnections.push_back(box->GotFocus.Connect([this, box] {
      if (box == mTxtStartTime.get()) mLastStartTime = box->Text();
      if (box == mTxtDayLength.get() && IsLongNumber(box->Text())) mLastDayLength = LongFromText(box->Text());
      if (box == mTxtMinDate.get()) mLastMinDate = box->Text();
      if (box == mTxtMaxDate.get()) mLastMaxDate = box->Text();
      // Selecting all the text lets the first keystroke replace it.
      SelectAllText(*box);
    }));
  }
  for (auto& check : mChecks) mConnections.push_back(check->Click.Connect([this] { SetChanged(true); }));

  mConnections.push_back(mTxtStartTime->LostFocus.Connect([this] { txtStartTime_LostFocus(); }));
  mConnections.push_back(mTxtDayLength->LostFocus.Connect([this] { txtDayLength_LostFocus(); }));
  // The two date fields share one handler. The flag tells which end the field is, so the order
  // check runs the right way for each.
  mConnections.push_back(mTxtMinDate->LostFocus.Connect(
      [this] { DateField_LostFocus(*mTxtMinDate, mLastMinDate, *mTxtMaxDate, true); }));
  mConnections.push_back(mTxtMaxDate->LostFocus.Connect(
      [this] { DateField_LostFocus(*mTxtMaxDate, mLastMaxDate, *mTxtMinDate, false); }));
}

void pagGeneral::ShowDateFields(bool visible) {
  for (auto& label : mLabels) {
    const std::string& name = label->Name();
    // Every label other than DayLength and StartTime belongs to one of the four date fields, so
    // this hides or shows exactly their captions.
    if (name != "lblDayLength" && name != "lblStartTime") label->SetVisible(visible);
  }
  mTxtMinDate->SetVisible(visible);
  mTxtMaxDate->SetVisible(visible);
  mTxtDateFormat->SetVisible(visible);
  mTxtHeaderDateFormat->SetVisible(visible);
}

void pagGeneral::Fill(grid::GridControl& control) {
  const platform::Locale& locale = *Services().locale;
  mChecks[AllowAdd]->SetChecked(control.AllowAdd());
  mChecks[ConflictWarn]->SetChecked(control.ConflictWarn());
  mChecks[AutoSelect]->SetChecked(control.AutoSelect());
  mChecks[AllowMove]->SetChecked(control.AllowMove());
  mChecks[AllowProperties]->SetChecked(control.AllowProperties());
  mChecks[AllowEdit]->SetChecked(control.AllowEdit());
  mChecks[AllowDelete]->SetChecked(control.AllowDelete());
  mTxtDayLength->SetText(std::to_string(control.DayLength()));
  mTxtStartTime->SetText(locale.Format(control.StartTime(), kStartTimeFormat));
  mChecks[Enabled]->SetChecked(control.Enabled());
  mChecks[CategoryBar]->SetChecked(control.CategoryBar());
  // The fallbacks come from what was just filled, so a bad first entry returns to the control's
  // values.
  mLastStartTime = mTxtStartTime->Text();
  mLastDayLength = control.DayLength();

  auto* days = dynamic_cast<Schedule*>(&control);
  // A page shown for a room grid and then for a day grid shows the date
  // fields again: nothing else would.
  ShowDateFields(days != nullptr);
  if (days) {
    // Each read has its own try block, so a property that throws leaves only its own box as it was
    // and the others still fill.
    try {
      mTxtHeaderDateFormat->SetText(days->HeaderDateFormat());
    } catch (const std::exception&) {
    }
    try {
      mTxtMaxDate->SetText(locale.ShortDate(days->MaxDate()));
    } catch (const std::exception&) {
    }
    try {
      mTxtMinDate->SetText(locale.ShortDate(days->MinDate()));
    } catch (const std::exception&) {
    }
  }
  // The SetText and SetChecked calls above run the change handlers, which mark the page changed.
  // This resets the flag so a freshly filled page counts as unchanged.
  SetChanged(false);
}

void pagGeneral::Apply(grid::GridControl& control) {
  const platform::Locale& locale = *Services().locale;
  control.SetAllowAdd(mChecks[AllowAdd]->Checked());
  control.SetConflictWarn(mChecks[ConflictWarn]->Checked());
  control.SetAutoSelect(mChecks[AutoSelect]->Checked());
  control.SetAllowMove(mChecks[AllowMove]->Checked());
  control.SetAllowProperties(mChecks[AllowProperties]->Checked());
  control.SetAllowEdit(mChecks[AllowEdit]->Checked());
  control.SetAllowDelete(mChecks[AllowDelete]->Checked());
  control.SetStartTime(DateFromText(locale, mTxtStartTime->Text()));
  control.SetDayLength(LongFromText(mTxtDayLength->Text()));
  control.SetEnabled(mChecks[Enabled]->Checked());
  control.SetCategoryBar(mChecks[CategoryBar]->Checked());

  auto* days = dynamic_cast<Schedule*>(&control);
  if (!days) return;
  // The day fields are written each by itself; one the control refuses
  // leaves its property as it was and stops nothing.
  try {
    days->SetHeaderDateFormat(mTxtHeaderDateFormat->Text());
  } catch (const std::exception&) {
  }
  try {
    // Both dates are parsed before the call and set together, so if either does not parse, neither
    // property is written.
    days->SetMinMaxDate(DateFromText(locale, mTxtMinDate->Text()), DateFromText(locale, mTxtMaxDate->Text()));
  } catch (const std::exception&) {
  }
}

int pagGeneral::StartHour() const {
  // Reads the last accepted start time, not the box. If that text does not parse, the hour is 0
  // and the whole day is available.
  const std::optional<Date> start = Services().locale->ParseDateTime(mLastStartTime);
  if (!start) return 0;
  return PartsOf(*start).hour;
}

void pagGeneral::Warn(const std::string& text) const {
  MessageBoxRequest box;
  box.text = text;
  box.icon = MsgIcon::Exclamation;
  box.buttons = MsgButtons::OK;
  Services().messageBoxes->Show(box);
}

void pagGeneral::txtStartTime_LostFocus() {
  const platform::Locale& locale = *Services().locale;
  const std::optional<Date> typed = locale.ParseDateTime(mTxtStartTime->Text());
  if (!typed) {
    mTxtStartTime->SetText(mLastStartTime);
    return;
  }
  // An accepted time is rewritten in the page's format, so the box and the saved fallback hold the
  // same text.
  mTxtStartTime->SetText(locale.Format(*typed, kStartTimeFormat));
  mLastStartTime = mTxtStartTime->Text();
  const int remaining = kHoursPerDay - StartHour();
  // A later start can cut the day length. Example: start 8:00 PM gives hour 20 and 4 hours left,
  // so a day length of 6 is replaced by 4.
  if (remaining < mLastDayLength) mTxtDayLength->SetText(std::to_string(remaining));
}

void pagGeneral::txtDayLength_LostFocus() {
  const std::optional<double> typed = ParseNumber(mTxtDayLength->Text());
  if (!typed) {
    mTxtDayLength->SetText(std::to_string(mLastDayLength));
    return;
  }
  // Fractions are dropped, not rounded: 7.9 becomes 7 and shows as "7".
  const double whole = std::trunc(*typed);
  mTxtDayLength->SetText(WholeNumberText(whole));
  // A value outside 1 to 24, such as 25, is warned about and replaced by the last accepted length.
  if (whole < kMinDayLength || whole > kMaxDayLength) {
    Warn(kDayLengthRange);
    mTxtDayLength->SetText(std::to_string(mLastDayLength));
    return;
  }
  // Example: with start hour 20, only 4 hours remain, so 5 is warned about and restored.
  if (whole > kHoursPerDay - StartHour()) {
    Warn(kDayLengthTooLong);
    mTxtDayLength->SetText(std::to_string(mLastDayLength));
    return;
  }
  // Only a value that passes both checks becomes the new fallback.
  mLastDayLength = static_cast<int32_t>(whole);
}

void pagGeneral::DateField_LostFocus(platform::TextBox& field, std::string& lastAccepted, platform::TextBox& other,
                                     bool fieldIsMin) {
  const platform::Locale& locale = *Services().locale;
  const std::optional<Date> typed = locale.ParseDateTime(field.Text());
  if (!typed) {
    field.SetText(lastAccepted);
    return;
  }
  // The other end is always a date the page accepted or filled in; there is
  // no order to check against anything else.
  if (const std::optional<Date> otherEnd = locale.ParseDateTime(other.Text())) {
    // A negative count means the minimum would fall after the maximum, whichever of the two fields
    // was edited.
    const int64_t days = fieldIsMin ? DaysBetween(*typed, *otherEnd) : DaysBetween(*otherEnd, *typed);
    if (days < 0) {
      Warn(fieldIsMin ? kMinAfterMax : kMaxBeforeMin);
      // After the warning the typed text stays in the box, and the fallback keeps its earlier
      // value.
      return;
    }
  }
  // An accepted date is rewritten in short-date form so the box and its fallback hold the same
  // text.
  field.SetText(locale.ShortDate(*typed));
  lastAccepted = field.Text();
}

}  // namespace vantrel::pages
