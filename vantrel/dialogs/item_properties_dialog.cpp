/*
 * Shows and edits one schedule item across General, Notes, Categories and Planner pages. The
 * constructor builds the widgets, places the design layout and connects the handlers. The host
 * then supplies properties, schedule type, rooms, read-only mode, schedule items and categories.
 * SetAppt comes last because FillFields reads every one of these. Edits set mChanged. Ok
 * re-accepts the date and time, asks about conflicts and writes each field back to the item.
 * Closing drops every model reference the dialog holds.
 */
#include "vantrel/dialogs/item_properties_dialog.h"

#include <algorithm>

#include "vantrel/core/message_box.h"
#include "vantrel/dialogs/item_field_rules.h"
#include "vantrel/grid/control_dialogs.h"
#include "vantrel/model/conflict_builders.h"
#include "vantrel/model/globals.h"
#include "vantrel/model/other_categories.h"
#include "vantrel/platform/dialog_runner.h"
#include "vantrel/platform/locale.h"

namespace vantrel {

namespace {
using dialogs::AcceptTypedDate;
using dialogs::AcceptTypedTime;
using dialogs::IsPositiveWholeNumberText;
using dialogs::LengthCaption;
using dialogs::WholeNumberOfText;
using platform::TwipsRect;

constexpr const char* kOwner = "frmProperties";
constexpr const char* kCaption = "Properties";
constexpr const char* kNone = "<None>";
constexpr const char* kTabGeneral = "General";
constexpr const char* kTabNotes = "Notes";
constexpr const char* kTabCategories = "Categories";
constexpr const char* kTabPlanner = "Planner";

// Layout in twips.
constexpr int32_t kMargin = 120;
constexpr TwipsRect kTabStrip{120, 120, 5055, 3735};
constexpr TwipsRect kPage{240, 600, 4815, 3015};
constexpr TwipsRect kOk{2880, 4080, 1095, 375};
constexpr TwipsRect kCancel{4080, 4080, 1095, 375};
constexpr int32_t kCaptionLeft = 120;
constexpr int32_t kCaptionWidth = 1215;
constexpr int32_t kValueLeft = 1560;
constexpr int32_t kValueWidth = 3135;
constexpr int32_t kLabelHeight = 255;
constexpr int32_t kTextHeight = 285;
constexpr int32_t kComboHeight = 315;
constexpr int32_t kRowDate = 0;
constexpr int32_t kRowStartTime = 360;
constexpr int32_t kRowLength = 720;
constexpr int32_t kRowCategory = 1080;
constexpr int32_t kRowDisplayText = 1440;
constexpr int32_t kDisplayTextHeight = 855;
constexpr int32_t kRowPriority = 2520;
// Two lines high: the caption wraps in wider fonts, and nothing lies below it until "Setting:".
constexpr TwipsRect kOtherCaption{0, 0, 1335, 2 * kLabelHeight};
constexpr TwipsRect kGroupList{1440, 0, 3135, 1035};
constexpr TwipsRect kSettingCaption{0, 1200, 1335, kLabelHeight};
constexpr TwipsRect kSettingValue{1440, 1200, 3135, kLabelHeight};
// The typed fields' lengths in characters.
constexpr int32_t kDateTimeMaxLength = 50;
constexpr int32_t kLengthMaxLength = 10;
constexpr int32_t kPriorityMaxLength = 50;
constexpr int32_t kDisplayTextMaxLength = 16384;

constexpr const char* kConflictQuestion =
    "Changing this item's information will cause it to conflict with one or more other scheduled items.\r\n"
    "Do you wish to continue?";
constexpr const char* kConflictCaption = "Continue?";

TwipsRect ValueRow(int32_t top, int32_t height) { return {kValueLeft, top, kValueWidth, height}; }
TwipsRect CaptionRow(int32_t top) { return {kCaptionLeft, top, kCaptionWidth, kLabelHeight}; }
// Returns a rectangle over a value label's place with its own height, so an edit control can cover
// that label exactly.
TwipsRect Onto(const platform::Widget& label, int32_t height) {
  const TwipsRect at = label.Geometry();
  return {at.left, at.top, at.width, height};
}
// A combo box entry for a 1-based position, or none when the position names nothing there.
int32_t ValidPosition(int32_t position, int32_t count) { return position >= 1 && position <= count ? position : 0; }
}  // namespace

// The handlers are connected last, so the captions and texts set during layout raise no Change
// handlers.
frmProperties::frmProperties(const platform::Services& services) : mServices(services) {
  CreateWidgets();
  PlaceDesignLayout();
  ConnectHandlers();
}

// The handlers are disconnected before the planner is terminated, so no event reaches a form that
// is being destroyed.
frmProperties::~frmProperties() {
  mConnections.clear();
  if (WeekPlanner1) WeekPlanner1->Terminate();
}

// Reports any exception under the procedure's name and swallows it, so a handler failure never
// leaves the event.
template <class Body>
void frmProperties::Guarded(const char* procedure, Body body) {
  try {
    body();
  } catch (...) {
    ReportCaught(*mServices.messageBoxes, procedure);
  }
}

void frmProperties::CreateWidgets() {
  platform::WidgetFactory& widgets = *mServices.widgets;
  mWindow = widgets.CreateDialogWindow(kOwner, platform::DialogStyle::FixedToolWindow);
  mWindow->SetCaption(kCaption);
  platform::Container* window = mWindow.get();
  TabStrip1 = widgets.CreateTabStrip(window, "TabStrip1");
  // The tab captions double as keys for RemoveTab and ShowPageOf, so they must stay equal to these
  // constants.
  for (const char* tab : {kTabGeneral, kTabNotes, kTabCategories, kTabPlanner}) TabStrip1->AddTab(tab);
  fraGeneral = widgets.CreateFrame(window, "fraGeneral");
  fraNotes = widgets.CreateFrame(window, "fraNotes");
  fraCategories = widgets.CreateFrame(window, "fraCategories");
  fraPlanner = widgets.CreateFrame(window, "fraPlanner");

  platform::Container* general = fraGeneral.get();
  lblDateText = widgets.CreateLabel(general, "lblDateText");
  lblDate = widgets.CreateLabel(general, "lblDate");
  txtDate = widgets.CreateTextBox(general, "txtDate");
  cboRoom = widgets.CreateComboBox(general, "cboRoom");
  lblStartTimeText = widgets.CreateLabel(general, "lblStartTimeText");
  lblStartTime = widgets.CreateLabel(general, "lblStartTime");
  txtStartTime = widgets.CreateTextBox(general, "txtStartTime");
  lblLengthText = widgets.CreateLabel(general, "lblLengthText");
  lblLength = widgets.CreateLabel(general, "lblLength");
  txtLength = widgets.CreateTextBox(general, "txtLength");
  lblCategoryText = widgets.CreateLabel(general, "lblCategoryText");
  lblCategory = widgets.CreateLabel(general, "lblCategory");
  cboCategory = widgets.CreateComboBox(general, "cboCategory");
  lblDisplayTextText = widgets.CreateLabel(general, "lblDisplayTextText");
  txtDisplayText = widgets.CreateTextBox(general, "txtDisplayText");
  lblPriorityText = widgets.CreateLabel(general, "lblPriorityText");
  lblPriority = widgets.CreateLabel(general, "lblPriority");
  txtPriority = widgets.CreateTextBox(general, "txtPriority");

  txtNotes = widgets.CreateTextBox(fraNotes.get(), "txtNotes");

  platform::Container* others = fraCategories.get();
  lblOtherCategoriesText = widgets.CreateLabel(others, "lblOtherCategoriesText");
  lstCategory = widgets.CreateListBox(others, "lstCategory");
  lblSettingText = widgets.CreateLabel(others, "lblSettingText");
  lblCategoryOther = widgets.CreateLabel(others, "lblCategoryOther");
  cboCategoryOther = widgets.CreateComboBox(others, "cboCategoryOther");

  // The site moves into WeekPlanner, so a raw pointer is kept for SetUpPlanner to size it later.
  auto plannerSite = widgets.CreateControlSite(fraPlanner.get(), "WeekPlanner1");
  mPlannerSite = plannerSite.get();
  WeekPlanner1 = std::make_unique<WeekPlanner>(mServices, std::move(plannerSite));
  WeekPlanner1->InitProperties();

  cmdOK = widgets.CreateButton(window, "cmdOK");
  cmdCancel = widgets.CreateButton(window, "cmdCancel");
}

// All four pages share one rectangle under the tab strip. Only General starts visible.
void frmProperties::PlaceDesignLayout() {
  TabStrip1->Move(kTabStrip);
  for (platform::Frame* page : {fraGeneral.get(), fraNotes.get(), fraCategories.get(), fraPlanner.get()}) {
    page->Move(kPage);
    page->SetVisible(false);
  }
  fraGeneral->SetVisible(true);

  lblDateText->SetCaption("Date:");
  lblStartTimeText->SetCaption("StartTime:");
  lblLengthText->SetCaption("Length:");
  lblCategoryText->SetCaption("Category:");
  lblDisplayTextText->SetCaption("Display Text:");
  lblPriorityText->SetCaption("Priority:");
  const std::pair<platform::Label*, int32_t> captions[] = {
      {lblDateText.get(), kRowDate},         {lblStartTimeText.get(), kRowStartTime},
      {lblLengthText.get(), kRowLength},     {lblCategoryText.get(), kRowCategory},
      {lblDisplayTextText.get(), kRowDisplayText}, {lblPriorityText.get(), kRowPriority}};
  for (const auto& [label, top] : captions) label->Move(CaptionRow(top));

  lblDate->Move(ValueRow(kRowDate, kLabelHeight));
  lblStartTime->Move(ValueRow(kRowStartTime, kLabelHeight));
  lblLength->Move(ValueRow(kRowLength, kLabelHeight));
  lblCategory->Move(ValueRow(kRowCategory, kLabelHeight));
  lblPriority->Move(ValueRow(kRowPriority, kLabelHeight));
  txtDate->Move(ValueRow(kRowDate, kTextHeight));
  txtDate->SetMaxLength(kDateTimeMaxLength);
  // The room combo shares the date row with the date box. SetReadOnly shows one or the other
  // depending on the schedule type.
  cboRoom->Move(ValueRow(kRowDate, kComboHeight));
  txtStartTime->Move(ValueRow(kRowStartTime, kTextHeight));
  txtStartTime->SetMaxLength(kDateTimeMaxLength);
  txtLength->Move(ValueRow(kRowLength, kTextHeight));
  txtLength->SetMaxLength(kLengthMaxLength);
  cboCategory->Move(ValueRow(kRowCategory, kComboHeight));
  txtDisplayText->Move(ValueRow(kRowDisplayText, kDisplayTextHeight));
  txtDisplayText->SetMultiLine(true);
  txtDisplayText->SetVerticalScrollBar(true);
  txtDisplayText->SetMaxLength(kDisplayTextMaxLength);
  txtPriority->Move(ValueRow(kRowPriority, kTextHeight));
  txtPriority->SetMaxLength(kPriorityMaxLength);

  txtNotes->SetMultiLine(true);
  txtNotes->SetVerticalScrollBar(true);
  // A failure to fit the notes box is ignored, so the notes page still opens.
  try {
    txtNotes->Move({0, 0, kPage.width, kPage.height});
  } catch (...) {
    // A notes box that cannot be fitted keeps its place; the page still works.
  }

  lblOtherCategoriesText->SetCaption("Other Categories:");
  lblOtherCategoriesText->Move(kOtherCaption);
  lstCategory->Move(kGroupList);
  lblSettingText->SetCaption("Setting:");
  lblSettingText->Move(kSettingCaption);
  lblCategoryOther->Move(kSettingValue);
  cboCategoryOther->Move({kSettingValue.left, kSettingValue.top, kSettingValue.width, kComboHeight});

  cmdOK->SetCaption("OK");
  cmdOK->Move(kOk);
  // OK stays hidden until SetReadOnly(false) shows it, so a read-only dialog offers only Cancel,
  // captioned Close.
  cmdOK->SetVisible(false);
  cmdCancel->SetCaption("Cancel");
  cmdCancel->Move(kCancel);
  cmdCancel->SetCancel(true);
  // The window is 2 × 120 + 5055 = 5295 twips wide and 4080 + 375 + 120 = 4575 tall.
  mWindow->Move({0, 0, 2 * kTabStrip.left + kTabStrip.width, kOk.Bottom() + kMargin});
}

void frmProperties::ConnectHandlers() {
  auto& c = mConnections;
  // Every text box and the two combos set mChanged, including the Change events raised by
  // FillFields. That is why SetAppt and FillFields reset the flag afterwards.
  auto markChanged = [this] { mChanged = true; };
  for (platform::TextBox* box :
       {txtDate.get(), txtStartTime.get(), txtLength.get(), txtPriority.get(), txtDisplayText.get(), txtNotes.get()}) {
    c.push_back(box->Change.Connect(markChanged));
  }
  c.push_back(cboCategory->Click.Connect(markChanged));
  c.push_back(cboRoom->Click.Connect(markChanged));
  for (platform::TextBox* box : {txtDate.get(), txtStartTime.get(), txtDisplayText.get()}) {
    c.push_back(box->GotFocus.Connect([box] { SelectAllText(*box); }));
  }
  c.push_back(txtDate->LostFocus.Connect([this] { Guarded("txtDate_LostFocus", [this] { OnDateLostFocus(); }); }));
  c.push_back(txtStartTime->LostFocus.Connect(
      [this] { Guarded("txtStartTime_LostFocus", [this] { OnStartTimeLostFocus(); }); }));
  // Length and priority remember their text on focus so that a refused entry can be put back on
  // leaving.
  c.push_back(txtLength->GotFocus.Connect([this] { OnNumberGotFocus(*txtLength, mLengthAtFocus); }));
  c.push_back(txtLength->LostFocus.Connect([this] { OnNumberLostFocus(*txtLength, mLengthAtFocus); }));
  c.push_back(txtPriority->GotFocus.Connect([this] { OnNumberGotFocus(*txtPriority, mPriorityAtFocus); }));
  c.push_back(txtPriority->LostFocus.Connect([this] { OnNumberLostFocus(*txtPriority, mPriorityAtFocus); }));
  c.push_back(lstCategory->Click.Connect([this] { Guarded("lstCategory_Click", [this] { ShowGroupChoice(); }); }));
  c.push_back(cboCategoryOther->Click.Connect([this] { OnChoicePicked(); }));
  c.push_back(TabStrip1->Click.Connect([this] { OnTabClick(); }));
  c.push_back(cmdOK->Click.Connect([this] { Guarded("cmdOK_Click", [this] { OnOk(); }); }));
  c.push_back(cmdCancel->Click.Connect([this] { mWindow->Close(); }));
  c.push_back(mWindow->Closed.Connect([this] { OnClosed(); }));
}

bool frmProperties::UsesOtherCategories() const { return mProperties && mProperties->UseOtherCategories(); }

// Without other categories, those widgets are hidden and the buttons move to just under the tab
// strip, aligned right: Cancel at x = 4080 and y = 3855 + 120 = 3975, with OK at 4080 − 120 − 1095
// = 2865. In either case the window's height then follows OK's bottom.
void frmProperties::SetProperties(std::shared_ptr<clsProperties> value) {
  mProperties = std::move(value);
  if (!UsesOtherCategories()) {
    for (platform::Widget* widget : std::initializer_list<platform::Widget*>{
             lblOtherCategoriesText.get(), lblSettingText.get(), lstCategory.get(), lblCategoryOther.get(),
             cboCategoryOther.get()}) {
      widget->SetVisible(false);
    }
    const int32_t top = kTabStrip.Bottom() + kMargin;
    cmdCancel->Move({kTabStrip.Right() - kCancel.width, top, kCancel.width, kCancel.height});
    cmdOK->Move({cmdCancel->Geometry().left - kMargin - kOk.width, top, kOk.width, kOk.height});
  }
  const TwipsRect ok = cmdOK->Geometry();
  const TwipsRect window = mWindow->Geometry();
  mWindow->Move({window.left, window.top, 2 * kTabStrip.left + kTabStrip.width, ok.Bottom() + kMargin});
}

void frmProperties::SetScheduleType(int32_t value) {
  mScheduleType = value;
  // Room schedules have no planner page, so that tab is removed.
  if (value == grid::kRoomScheduleType) RemoveTab(kTabPlanner);
}

// A null list leaves the room combo as it was. Otherwise the combo is refilled with the room names
// in list order.
void frmProperties::SetRooms(std::shared_ptr<clsRoomCol> value) {
  mRooms = std::move(value);
  if (!mRooms) return;
  cboRoom->Clear();
  for (int32_t i = 1; i <= mRooms->Count(); ++i) cboRoom->AddItem(mRooms->Item(Variant(i))->Name());
}

// Each edit control is placed over its value label, so the read-only and editing views share one
// layout. In edit mode the length row splits: with a 3135-twip label, the box is 1567 wide, and
// the unit label starts at 1560 + 1567 + 120 = 3247 with a width of (3135 − 120) / 2 = 1507.
void frmProperties::SetReadOnly(bool value) {
  mReadOnly = value;
  cboCategory->Move(Onto(*lblCategory, kComboHeight));
  txtDate->Move(Onto(*lblDate, kTextHeight));
  cboRoom->Move(Onto(*lblDate, kComboHeight));
  txtStartTime->Move(Onto(*lblStartTime, kTextHeight));
  cboCategoryOther->Move(Onto(*lblCategoryOther, kComboHeight));
  txtPriority->Move(Onto(*lblPriority, kTextHeight));
  if (!mReadOnly) {
    // The length box takes the left half of its row; the label beside it names the unit.
    const TwipsRect label = lblLength->Geometry();
    txtLength->Move({label.left, label.top, label.width / 2, kTextHeight});
    lblLength->Move({txtLength->Geometry().Right() + kMargin, label.top, (label.width - kMargin) / 2, label.height});
  }
  txtDisplayText->SetLocked(mReadOnly);

  const bool editing = !mReadOnly;
  for (platform::Widget* widget : std::initializer_list<platform::Widget*>{
           cboCategory.get(), txtStartTime.get(), txtLength.get(), txtPriority.get(), cmdOK.get()}) {
    widget->SetVisible(editing);
  }
  // The date box appears only for day schedules and the room combo only for room schedules. Any
  // other schedule type shows neither.
  txtDate->SetVisible(editing && mScheduleType == grid::kDayScheduleType);
  cboRoom->SetVisible(editing && mScheduleType == grid::kRoomScheduleType);
  cboCategoryOther->SetVisible(editing && UsesOtherCategories());
  // In edit mode the value labels lie under their edit controls.
  for (platform::Widget* widget : std::initializer_list<platform::Widget*>{
           lblCategory.get(), lblStartTime.get(), lblPriority.get(), lblDate.get()}) {
    widget->SetVisible(mReadOnly);
  }
  lblCategoryOther->SetVisible(mReadOnly && UsesOtherCategories());
  cmdCancel->SetCaption(mReadOnly ? "Close" : "Cancel");
}

void frmProperties::SetScheduleItems(std::shared_ptr<clsScheduleCol> value) {
  mScheduleItems = std::move(value);
  if (mScheduleItems) WeekPlanner1->SetScheduleItems(mScheduleItems);
}

void frmProperties::SetCategories(std::shared_ptr<clsCategoryCol> value) {
  mCategories = std::move(value);
  cboCategory->Clear();
  // Entry 0 is <None>, so combo index i matches category position i. The combo is disabled when
  // <None> is its only entry.
  cboCategory->AddItem(kNone);
  if (mCategories) {
    for (int32_t i = 1; i <= mCategories->Count(); ++i) cboCategory->AddItem(mCategories->Item(Variant(i))->Name());
    lblCategoryText->SetCaption(mCategories->Name() + ":");
    WeekPlanner1->SetCategories(mCategories);
  }
  cboCategory->SetEnabled(cboCategory->ListCount() > 1);
}

void frmProperties::SetAppt(std::shared_ptr<clsScheduleEl> value) {
  mAppt = std::move(value);
  if (mAppt) FillFields();
  // The flag is reset after filling because SetText raises Change on every box it fills.
  mChanged = false;
}

void frmProperties::FillFields() {
  const platform::Locale& locale = *mServices.locale;
  const clsScheduleEl& appt = *mAppt;

  mOpeningCategory = 0;
  if (mCategories && mCategories->Exists(appt.Category())) {
    lblCategory->SetCaption(mCategories->Item(appt.Category())->Name());
    // The category's 1-based position is also its combo index, because <None> occupies index 0.
    mOpeningCategory = ValidPosition(mCategories->Index(appt.Category()), mCategories->Count());
  } else {
    lblCategory->SetCaption(kNone);
  }
  cboCategory->SetListIndex(mOpeningCategory);

  if (mReadOnly) {
    if (mScheduleType == grid::kRoomScheduleType) {
      lblDateText->SetCaption("Room:");
      const Variant room(appt.Room());
      // A room value that reads as a number and exists in the list is shown as that room's name.
      // Any other value is shown as stored.
      const bool isPosition = room.ReadsAsNumber() && mRooms && mRooms->Exists(room);
      lblDate->SetCaption(isPosition ? mRooms->Item(room)->Name() : appt.Room());
    } else {
      lblDateText->SetCaption("Date:");
      lblDate->SetCaption(locale.ShortDate(appt.ItemDate()));
    }
    lblStartTime->SetCaption(locale.ShortTime(appt.StartTime()));
    lblLength->SetCaption(LengthCaption(appt.Length()));
    txtNotes->SetLocked(true);
    lblPriority->SetCaption(std::to_string(appt.Priority()));
  } else {
    txtDate->SetText(locale.ShortDate(appt.ItemDate()));
    mAcceptedDate = appt.ItemDate();
    if (mRooms) {
      const Variant room(appt.Room());
      mOpeningRoom = platform::kNoSelection;
      if (mRooms->Exists(room)) {
        lblDateText->SetCaption("Room:");
        // The room combo has no <None> entry, so the 1-based name position becomes a 0-based combo
        // index by subtracting one.
        mOpeningRoom = mRooms->IndexOfName(appt.Room()) - 1;
      } else {
        // No entry stands for a room the list does not have, so that Ok keeps it.
        lblDateText->SetCaption(kNone);
      }
      cboRoom->SetListIndex(mOpeningRoom);
    }
    txtStartTime->SetText(locale.ShortTime(appt.StartTime()));
    mAcceptedTime = appt.StartTime();
    txtLength->SetText(std::to_string(appt.Length()));
    lblLength->SetCaption("minutes");
    lblPriority->SetCaption(std::to_string(appt.Priority()));
    txtPriority->SetText(std::to_string(appt.Priority()));
    // ChangesTime compares against these opening values to decide whether conflicts must be
    // checked.
    mOpeningDate = appt.ItemDate();
    mOpeningStartTime = appt.StartTime();
    mOpeningLength = appt.Length();
  }
  txtNotes->SetText(appt.Notes());
  txtDisplayText->SetText(appt.DisplayText());
  FillOtherCategories();
  mChanged = false;
}

// Lists one entry per category group. mChoices holds, for each group, the 1-based position of the
// item's chosen name in that group, or 0 when the name is empty or not found. Example: if the item
// chose the second of three names, the entry is 2. mOpeningChoices keeps the starting values so
// WriteItem can leave untouched empty choices alone.
void frmProperties::FillOtherCategories() {
  mChoices.clear();
  if (!UsesOtherCategories()) {
    RemoveTab(kTabCategories);
    return;
  }
  const auto& groups = mScheduleItems ? mScheduleItems->Categories() : nullptr;
  if (!groups || groups->Count() == 0) {
    for (platform::Widget* widget : std::initializer_list<platform::Widget*>{
             lstCategory.get(), lblOtherCategoriesText.get(), lblSettingText.get(), lblCategoryOther.get()}) {
      widget->SetVisible(false);
    }
    RemoveTab(kTabCategories);
    return;
  }
  const auto& choices = mAppt->Categories();
  lstCategory->Clear();
  for (int32_t g = 1; g <= groups->Count(); ++g) {
    const auto group = groups->Item(Variant(g));
    lstCategory->AddItem(group->Name());
    // Groups beyond the item's own choice count read as no choice.
    const std::string chosen = g <= choices->Count() ? choices->At(g)->Name() : std::string();
    const int32_t position = chosen.empty() ? 0 : group->IndexOfName(chosen);
    mChoices.push_back(ValidPosition(position, group->Count()));
  }
  mOpeningChoices = mChoices;
  lstCategory->SetListIndex(0);
}

// The list index is 0-based and groups are 1-based, hence the + 1. mFillingChoice stops
// OnChoicePicked from recording the refill as a user pick.
void frmProperties::ShowGroupChoice() {
  const int32_t selected = lstCategory->ListIndex();
  if (selected < 0 || selected >= static_cast<int32_t>(mChoices.size()) || !mScheduleItems) return;
  const auto group = mScheduleItems->Categories()->Item(Variant(selected + 1));
  const int32_t choice = mChoices[static_cast<size_t>(selected)];
  mFillingChoice = true;
  cboCategoryOther->Clear();
  cboCategoryOther->AddItem(kNone);
  for (int32_t i = 1; i <= group->Count(); ++i) cboCategoryOther->AddItem(group->Item(Variant(i))->Name());
  if (mReadOnly) {
    const auto& choices = mAppt->Categories();
    // Read-only mode shows the name the item stores rather than one looked up in the group.
    lblCategoryOther->SetCaption(choice != 0 && selected < choices->Count() ? choices->At(selected + 1)->Name()
                                                                           : std::string(kNone));
  } else {
    cboCategoryOther->SetListIndex(choice);
  }
  mFillingChoice = false;
}

void frmProperties::OnChoicePicked() {
  if (mFillingChoice) return;
  const int32_t selected = lstCategory->ListIndex();
  if (selected < 0 || selected >= static_cast<int32_t>(mChoices.size())) return;
  // A negative index, meaning nothing is selected, is stored as 0, the <None> entry.
  mChoices[static_cast<size_t>(selected)] = std::max(cboCategoryOther->ListIndex(), 0);
  mChanged = true;
}

// Removes only the first tab with that caption. A missing caption is a no-op, so repeated calls do
// no harm.
void frmProperties::RemoveTab(const std::string& caption) {
  for (int32_t i = 0; i < TabStrip1->TabCount(); ++i) {
    if (TabStrip1->TabCaption(i) == caption) {
      TabStrip1->RemoveTab(i);
      return;
    }
  }
}

// The busy pointer is restored after the switch, even on failure, because the catch only reports
// the error.
void frmProperties::OnTabClick() {
  mWindow->SetPointer(platform::MousePointer::Busy);
  try {
    const int32_t selected = TabStrip1->SelectedTab();
    if (selected != platform::kNoSelection) ShowPageOf(TabStrip1->TabCaption(selected));
  } catch (...) {
    ReportCaught(*mServices.messageBoxes, "TabStrip1_Click");
  }
  mWindow->SetPointer(platform::MousePointer::Default);
}

// The categories page shows only when other categories are in use, and the planner page never
// shows for room schedules. The planner is set up once, on its first showing, and only when
// properties were supplied.
void frmProperties::ShowPageOf(const std::string& caption) {
  fraGeneral->SetVisible(caption == kTabGeneral);
  fraNotes->SetVisible(caption == kTabNotes);
  fraCategories->SetVisible(caption == kTabCategories && UsesOtherCategories());
  const bool planner = caption == kTabPlanner && mScheduleType != grid::kRoomScheduleType;
  fraPlanner->SetVisible(planner);
  if (planner && !mPlannerReady && mProperties) SetUpPlanner();
}

// The flag is set before setting up, so later visits to the tab skip the setup.
void frmProperties::SetUpPlanner() {
  mPlannerReady = true;
  WeekPlanner& planner = *WeekPlanner1;
  const clsProperties& settings = *mProperties;
  // The site fills the page in twips, and the planner itself is resized in pixels of the same
  // size.
  mPlannerSite->Move({0, 0, kPage.width, kPage.height});
  planner.Resize(static_cast<int32_t>(platform::TwipsToPixels(kPage.width)),
                 static_cast<int32_t>(platform::TwipsToPixels(kPage.height)));
  planner.SetBackColor(settings.BackColor());
  planner.SetScheduleIncrement(settings.ScheduleIncrement());
  planner.SetForeColor(settings.ForeColor());
  planner.SetCategoryBar(false);
  planner.SetUseOtherCategories(false);
  planner.SetStartTime(settings.StartTime());
  planner.SetDayLength(settings.DayLength());
  planner.SetMinMaxDate(settings.MinDate(), settings.MaxDate());
  planner.Show();
  planner.Refresh();
}

// Typed text that cannot be parsed brings back the last accepted date. The box always ends up
// showing the accepted value in short form.
void frmProperties::OnDateLostFocus() {
  if (mReadOnly) return;
  const platform::Locale& locale = *mServices.locale;
  mAcceptedDate = AcceptTypedDate(txtDate->Text(), mAcceptedDate, locale);
  txtDate->SetText(locale.ShortDate(mAcceptedDate));
}

void frmProperties::OnStartTimeLostFocus() {
  if (mReadOnly) return;
  const platform::Locale& locale = *mServices.locale;
  mAcceptedTime = AcceptTypedTime(txtStartTime->Text(), mAcceptedTime, locale);
  txtStartTime->SetText(locale.ShortTime(mAcceptedTime));
}

// An empty or unreadable priority is remembered as "0".
void frmProperties::OnNumberGotFocus(platform::TextBox& box, std::string& remembered) {
  // The remembered text is the box's number, so a refused entry brings back the number itself.
  remembered = &box == txtPriority.get() ? std::to_string(WholeNumberOfText(box.Text())) : box.Text();
  SelectAllText(box);
}

void frmProperties::OnNumberLostFocus(platform::TextBox& box, const std::string& remembered) {
  // Read-only mode leaves the text alone. Otherwise "-3", "0" or "abc" are replaced by the text
  // remembered on focus.
  if (mReadOnly || IsPositiveWholeNumberText(box.Text())) return;
  box.SetText(remembered);
}

// The accepted date and time and the typed length are compared with the values captured by
// FillFields.
bool frmProperties::ChangesTime() const {
  return !DatesEqual(mAcceptedDate, mOpeningDate) || !DatesEqual(mAcceptedTime, mOpeningStartTime) ||
         WholeNumberOfText(txtLength->Text()) != mOpeningLength;
}

bool frmProperties::ConfirmConflicts() {
  const bool roomSchedule = mScheduleType == grid::kRoomScheduleType;
  // A move into another room can make a conflict just as a new time can.
  const bool movesRoom = roomSchedule && mRooms && cboRoom->ListIndex() != mOpeningRoom;
  if (!ChangesTime() && !movesRoom) return true;
  // The item's own index is passed so that it is not counted as conflicting with itself.
  const int32_t self = mScheduleItems->GetIndex(mAppt);
  const int32_t length = WholeNumberOfText(txtLength->Text());
  std::shared_ptr<clsConflictCol> conflicts;
  if (roomSchedule) {
    // With no room selected, the check uses the item's current room.
    const std::string room = cboRoom->ListIndex() == platform::kNoSelection ? mAppt->Room() : cboRoom->Text();
    conflicts = BuildRoomConflicts(room, mAcceptedTime, length, mScheduleItems, mRooms, self);
  } else {
    conflicts = BuildDayConflicts(mAcceptedDate, mAcceptedTime, length, mScheduleItems, self);
  }
  if (conflicts->Count() == 0) return true;
  MessageBoxRequest question;
  question.text = kConflictQuestion;
  question.caption = kConflictCaption;
  question.icon = MsgIcon::Question;
  question.buttons = MsgButtons::YesNo;
  return mServices.messageBoxes->Show(question) == MsgResult::Yes;
}

void frmProperties::OnOk() {
  // Pending events are processed first so any queued focus and change handlers run before the
  // fields are read.
  mServices.dialogs->ProcessPendingEvents();
  if (!mAppt || !mChanged) {
    mWindow->Close();
    return;
  }
  // The date and time are re-accepted because OK can be clicked while the text box still holds
  // unaccepted text. Answering No to the conflict question leaves the dialog open.
  OnDateLostFocus();
  OnStartTimeLostFocus();
  if (mScheduleItems && !ConfirmConflicts()) return;
  WriteItem();
  mWindow->Close();
}

void frmProperties::WriteItem() {
  // Hold the item itself: a host listening to the writes may drop the dialog's references.
  const std::shared_ptr<clsScheduleEl> appt = mAppt;
  const int32_t category = cboCategory->ListIndex();
  // Nothing is written when the item opened with no category and the combo still shows <None> or
  // has no selection. Choosing <None> otherwise writes an empty category.
  const bool untouchedNone = category <= 0 && mOpeningCategory == 0;
  if (cboCategory->Enabled() && !untouchedNone) appt->SetCategory(Variant(category > 0 ? cboCategory->Text() : ""));
  if (mScheduleType == grid::kRoomScheduleType) {
    // Without a room selection the item keeps its room.
    if (cboRoom->ListIndex() != platform::kNoSelection) appt->SetRoom(cboRoom->Text());
  } else {
    appt->SetItemDate(mAcceptedDate);
  }
  appt->SetStartTime(mAcceptedTime);
  appt->SetLength(WholeNumberOfText(txtLength->Text()));
  appt->SetDisplayText(txtDisplayText->Text());
  appt->SetNotes(txtNotes->Text());
  appt->SetPriority(WholeNumberOfText(txtPriority->Text()));
  if (!UsesOtherCategories() || !mScheduleItems) return;
  const auto& groups = mScheduleItems->Categories();
  const auto& choices = appt->Categories();
  // Only as many choices are written as both the item and the dialog's list have.
  const int32_t count = std::min<int32_t>(choices->Count(), static_cast<int32_t>(mChoices.size()));
  for (int32_t k = 1; k <= count; ++k) {
    const int32_t entry = mChoices[static_cast<size_t>(k - 1)];
    // A choice that is empty now and was empty at opening is skipped, leaving the item's stored
    // name. A choice emptied by the user clears the name.
    if (entry == 0 && mOpeningChoices[static_cast<size_t>(k - 1)] == 0) continue;
    choices->At(k)->SetName(entry == 0 ? std::string() : groups->Item(Variant(k))->Item(Variant(entry))->Name());
  }
}

// The planner is given an empty collection so it no longer holds the caller's items after the
// dialog closes.
void frmProperties::OnClosed() {
  mScheduleItems.reset();
  WeekPlanner1->SetScheduleItems(std::make_shared<clsScheduleCol>());
  mRooms.reset();
  mCategories.reset();
  mAppt.reset();
}

// The dialog always opens on the General page, whichever tab was selected last.
void frmProperties::Show() {
  if (TabStrip1->TabCount() > 0 && TabStrip1->SelectedTab() != 0) TabStrip1->SetSelectedTab(0);
  ShowPageOf(kTabGeneral);
  mWindow->CenterOnScreen();
  mServices.dialogs->RunModal(*mWindow);
  mServices.dialogs->ProcessPendingEvents();
}

}  // namespace vantrel
