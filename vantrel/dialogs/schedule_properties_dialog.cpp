/*
 * Builds and runs a modal properties dialog for a whole schedule collection, with a General page
 * and a ScheduleItems page. The General page shows the visible range of days or rooms and the
 * collection's title, subject, creator and description. The ScheduleItems page shows a tree that
 * groups items under their categories. The caller sets the schedule type, categories and
 * properties before the schedule items, because the range and tree setters read them when they
 * run; the caller then calls Show. Ok writes the four text fields into the collection, and closing
 * drops the dialog's room and item references. Double-clicking an item, or pressing Enter on it,
 * opens that item in an item dialog, always read-only.
 */
#include "vantrel/dialogs/schedule_properties_dialog.h"

#include <algorithm>
#include <string>

#include "vantrel/core/color.h"
#include "vantrel/core/number_text.h"
#include "vantrel/core/arithmetic.h"
#include "vantrel/dialogs/item_properties_dialog.h"
#include "vantrel/grid/control_dialogs.h"
#include "vantrel/platform/dialog_runner.h"
#include "vantrel/platform/locale.h"

namespace vantrel {

namespace {
using platform::TwipsRect;

constexpr const char* kOwner = "frmGeneralProperties";
constexpr const char* kCaption = "Properties";
constexpr const char* kTabGeneral = "General";
constexpr const char* kTabItems = "ScheduleItems";
constexpr const char* kUnassigned = "<Unassigned>";
// Key code passed by the tree's KeyDown event; only this key opens the selected item.
constexpr int16_t kKeyEnter = 13;

// Layout in twips.
constexpr int32_t kClientWidth = 5265;
constexpr int32_t kClientHeight = 5475;
constexpr TwipsRect kTabStrip{120, 120, 5055, 4815};
constexpr TwipsRect kPage{240, 600, 4815, 4095};
constexpr TwipsRect kOk{3120, 5040, 975, 375};
constexpr TwipsRect kCancel{4200, 5040, 975, 375};
constexpr int32_t kLabelHeight = 255;
constexpr int32_t kTextHeight = 285;
constexpr int32_t kLeft = 120;
constexpr int32_t kRangeCaptionWidth = 1815;
constexpr int32_t kRangeValueLeft = 2040;
constexpr int32_t kRangeValueWidth = 2535;
constexpr int32_t kRowFirst = 120;
constexpr int32_t kRowLast = 480;
constexpr int32_t kRowCount = 1080;
constexpr int32_t kSeparatorRight = 4650;
constexpr int32_t kSeparatorAfterLast = 840;
constexpr int32_t kSeparatorAfterCount = 1440;
constexpr int32_t kSeparatorAfterItemCount = 480;
// An etched line is a grey line with a white one this far below it.
constexpr int32_t kEtchOffset = 30;
constexpr int32_t kTextCaptionWidth = 1215;
constexpr int32_t kTextLeft = 1440;
constexpr int32_t kTextWidth = 3255;
constexpr int32_t kRowTitle = 1680;
constexpr int32_t kRowSubject = 2040;
constexpr int32_t kRowCreator = 2400;
constexpr int32_t kRowDescription = 2760;
constexpr int32_t kDescriptionHeight = 1245;
constexpr int32_t kItemsCaptionWidth = 1695;
constexpr TwipsRect kItemCount{1920, 120, 2655, kLabelHeight};
constexpr int32_t kRowCategoryInformation = 720;
constexpr int32_t kCategoryInformationHeight = 495;
constexpr TwipsRect kTree{1920, 720, 2775, 3375};

// Appends the child count to a group caption, for example "Work" with 3 children gives "Work
// (3)".
std::string Counted(const std::string& text, int32_t children) {
  return text + "  (" + std::to_string(children) + ")";
}
}  // namespace

// Widgets must exist before they are placed, and handlers are connected only once everything is
// built.
frmGeneralProperties::frmGeneralProperties(const platform::Services& services) : mServices(services) {
  CreateWidgets();
  PlaceDesignLayout();
  ConnectHandlers();
}

// Disconnects every handler before the widgets they call into are destroyed.
frmGeneralProperties::~frmGeneralProperties() { mConnections.clear(); }

void frmGeneralProperties::CreateWidgets() {
  platform::WidgetFactory& widgets = *mServices.widgets;
  mWindow = widgets.CreateDialogWindow(kOwner, platform::DialogStyle::FixedToolWindow);
  mWindow->SetCaption(kCaption);
  platform::Container* window = mWindow.get();
  TabStrip1 = widgets.CreateTabStrip(window, "TabStrip1");
  TabStrip1->AddTab(kTabGeneral);
  TabStrip1->AddTab(kTabItems);
  fraGeneral = widgets.CreateFrame(window, "fraGeneral");
  fraScheduleItems = widgets.CreateFrame(window, "fraScheduleItems");

  platform::Container* general = fraGeneral.get();
  lblFirstText = widgets.CreateLabel(general, "lblFirstText");
  lblFirst = widgets.CreateLabel(general, "lblFirst");
  lblLastText = widgets.CreateLabel(general, "lblLastText");
  lblLast = widgets.CreateLabel(general, "lblLast");
  lblCountText = widgets.CreateLabel(general, "lblCountText");
  lblCount = widgets.CreateLabel(general, "lblCount");
  lblTitleText = widgets.CreateLabel(general, "lblTitleText");
  txtTitle = widgets.CreateTextBox(general, "txtTitle");
  lblSubjectText = widgets.CreateLabel(general, "lblSubjectText");
  txtSubject = widgets.CreateTextBox(general, "txtSubject");
  lblCreatorText = widgets.CreateLabel(general, "lblCreatorText");
  txtCreator = widgets.CreateTextBox(general, "txtCreator");
  lblDescriptionText = widgets.CreateLabel(general, "lblDescriptionText");
  txtDescription = widgets.CreateTextBox(general, "txtDescription");

  platform::Container* items = fraScheduleItems.get();
  lblItemCountText = widgets.CreateLabel(items, "lblItemCountText");
  lblItemCount = widgets.CreateLabel(items, "lblItemCount");
  lblCategoryInformationText = widgets.CreateLabel(items, "lblCategoryInformationText");
  tvwCategory = widgets.CreateTreeView(items, "tvwCategory");

  // Three etched separators: two on the General page, below the Last row and below the Count row,
  // and one on the items page, below the item count. Each separator is a grey line with a white
  // line kEtchOffset below it. Both are kept in mSeparators so they live as long as the dialog.
  for (auto [page, top] : {std::pair{general, kSeparatorAfterLast}, std::pair{general, kSeparatorAfterCount},
                           std::pair{items, kSeparatorAfterItemCount}}) {
    auto grey = widgets.CreateLine(page, "linGrey");
    grey->SetLineColor(syscolor::kButtonShadow);
    grey->SetEndpoints({kLeft, top, kSeparatorRight, top});
    auto white = widgets.CreateLine(page, "linWhite");
    white->SetLineColor(syscolor::kHighlight3D);
    white->SetEndpoints({kLeft, top + kEtchOffset, kSeparatorRight, top + kEtchOffset});
    mSeparators.push_back(std::move(grey));
    mSeparators.push_back(std::move(white));
  }

  cmdOK = widgets.CreateButton(window, "cmdOK");
  cmdCancel = widgets.CreateButton(window, "cmdCancel");
}

void frmGeneralProperties::PlaceDesignLayout() {
  mWindow->Move({0, 0, kClientWidth, kClientHeight});
  TabStrip1->Move(kTabStrip);
  fraGeneral->Move(kPage);
  fraScheduleItems->Move(kPage);
  fraScheduleItems->SetVisible(false);

  lblFirstText->SetCaption("First Visible ");
  lblLastText->SetCaption("Last Visible ");
  lblCountText->SetCaption("Visible Day Count:");
  for (auto [caption, value, top] : {std::tuple{lblFirstText.get(), lblFirst.get(), kRowFirst},
                                     std::tuple{lblLastText.get(), lblLast.get(), kRowLast},
                                     std::tuple{lblCountText.get(), lblCount.get(), kRowCount}}) {
    caption->Move({kLeft, top, kRangeCaptionWidth, kLabelHeight});
    value->Move({kRangeValueLeft, top, kRangeValueWidth, kLabelHeight});
    value->SetAlignment(platform::LabelAlignment::Right);
  }

  lblTitleText->SetCaption("Title:");
  lblSubjectText->SetCaption("Subject:");
  lblCreatorText->SetCaption("Creator:");
  lblDescriptionText->SetCaption("Description:");
  for (auto [caption, box, top] : {std::tuple{lblTitleText.get(), txtTitle.get(), kRowTitle},
                                   std::tuple{lblSubjectText.get(), txtSubject.get(), kRowSubject},
                                   std::tuple{lblCreatorText.get(), txtCreator.get(), kRowCreator},
                                   std::tuple{lblDescriptionText.get(), txtDescription.get(), kRowDescription}}) {
    caption->Move({kLeft, top, kTextCaptionWidth, kLabelHeight});
    box->Move({kTextLeft, top, kTextWidth, kTextHeight});
  }
  // The loop gave the description box a single-row height; this makes it taller, multi-line and
  // scrollable.
  txtDescription->Move({kTextLeft, kRowDescription, kTextWidth, kDescriptionHeight});
  txtDescription->SetMultiLine(true);
  txtDescription->SetVerticalScrollBar(true);

  lblItemCountText->SetCaption("Schedule Item Count:");
  // The caption may run on under the right-aligned count, so that it never wraps.
  lblItemCountText->Move({kLeft, kItemCount.top, kItemCount.Right() - kLeft, kLabelHeight});
  lblItemCount->Move(kItemCount);
  lblItemCount->SetAlignment(platform::LabelAlignment::Right);
  lblCategoryInformationText->SetCaption("Category Information:");
  lblCategoryInformationText->Move({kLeft, kRowCategoryInformation, kItemsCaptionWidth, kCategoryInformationHeight});
  tvwCategory->Move(kTree);

  cmdOK->SetCaption("OK");
  cmdOK->Move(kOk);
  cmdCancel->SetCaption("Cancel");
  cmdCancel->Move(kCancel);
  // Makes Cancel the button that answers the cancel key; it only closes the window and writes
  // nothing.
  cmdCancel->SetCancel(true);
}

void frmGeneralProperties::ConnectHandlers() {
  auto& c = mConnections;
  c.push_back(TabStrip1->Click.Connect([this] { OnTabClick(); }));
  c.push_back(tvwCategory->DblClick.Connect([this] { OpenSelectedItem(); }));
  // The key is received by reference but left unchanged.
  c.push_back(tvwCategory->KeyDown.Connect([this](int16_t& key, int16_t) {
    if (key == kKeyEnter) OpenSelectedItem();
  }));
  c.push_back(cmdOK->Click.Connect([this] { OnOk(); }));
  c.push_back(cmdCancel->Click.Connect([this] { mWindow->Close(); }));
  // Runs after both Ok and Cancel, because each of them ends by closing the window.
  c.push_back(mWindow->Closed.Connect([this] { OnClosed(); }));
}

// Appends the unit to the captions as they stand, so it expects the design captions "First Visible
// " and "Last Visible ". A second call would append the unit again.
void frmGeneralProperties::SetScheduleType(int32_t value) {
  mScheduleType = value;
  const char* unit = value == grid::kRoomScheduleType ? " Room:" : " Day:";
  lblFirstText->SetCaption(lblFirstText->Caption() + unit);
  lblLastText->SetCaption(lblLastText->Caption() + unit);
  lblCountText->SetCaption(value == grid::kRoomScheduleType ? "Visible Room Count:" : "Visible Day Count:");
}

// An empty or unparsable caption reads as 0.
int32_t frmGeneralProperties::LabelNumber(const platform::Label& label) const {
  const auto number = ParseNumber(label.Caption());
  return number ? ToLong(*number) : 0;
}

// Reads the date back from its locale text; a caption that does not parse gives 0.
Date frmGeneralProperties::FirstVisibleDay() const {
  return mServices.locale->ParseDateTime(lblFirst->Caption()).value_or(0);
}

void frmGeneralProperties::SetFirstVisibleDay(Date value) {
  lblFirst->SetCaption(mServices.locale->ShortDate(value));
  // The range is redrawn only once both first and count are set, so the two setters may be called
  // in either order. The Last label appears after the second call.
  if (!lblCount->Caption().empty()) ShowDayRange();
}

int32_t frmGeneralProperties::VisibleDayCount() const { return LabelNumber(*lblCount); }

void frmGeneralProperties::SetVisibleDayCount(int32_t value) {
  lblCount->SetCaption(std::to_string(value));
  if (!lblFirst->Caption().empty()) ShowDayRange();
}

// The control counts a partly shown column, and the columns right of its last
// day are drawn empty: the range ends at the last day the schedule has, and
// the count covers the days up to it.
void frmGeneralProperties::ShowDayRange() {
  const Date first = FirstVisibleDay();
  int64_t count = VisibleDayCount();
  if (mProperties) {
    // Example: if MaxDate is four days after first, DaysBetween gives 4, so daysToEnd is 5 and a
    // count of 7 is cut to 5. If first lies after MaxDate, daysToEnd is 0, so the count becomes 0
    // and Last shows the day before first.
    const int64_t daysToEnd = std::max<int64_t>(DaysBetween(first, mProperties->MaxDate()) + 1, 0);
    if (count > daysToEnd) {
      count = daysToEnd;
      // The clamped count is written back, so VisibleDayCount returns it from then on.
      lblCount->SetCaption(std::to_string(count));
    }
  }
  // A count of 1 makes Last the same day as First.
  lblLast->SetCaption(mServices.locale->ShortDate(first + static_cast<double>(count - 1)));
}

int32_t frmGeneralProperties::FirstVisibleRoom() const { return LabelNumber(*lblFirst); }

void frmGeneralProperties::SetFirstVisibleRoom(int32_t value) {
  lblFirst->SetCaption(std::to_string(value));
  if (!lblCount->Caption().empty()) ShowRoomRange();
}

int32_t frmGeneralProperties::VisibleRoomCount() const { return LabelNumber(*lblCount); }

void frmGeneralProperties::SetVisibleRoomCount(int32_t value) {
  lblCount->SetCaption(std::to_string(value));
  if (!lblFirst->Caption().empty()) ShowRoomRange();
}

// As for days: the range ends at the last room there is.
void frmGeneralProperties::ShowRoomRange() {
  const int64_t first = FirstVisibleRoom();
  int64_t count = VisibleRoomCount();
  if (mRooms) {
    // Example: with 10 rooms and first room 8, roomsToEnd is 3, so a count of 5 becomes 3 and Last
    // shows 10.
    const int64_t roomsToEnd = std::max<int64_t>(int64_t{mRooms->Count()} - first + 1, 0);
    if (count > roomsToEnd) {
      count = roomsToEnd;
      lblCount->SetCaption(std::to_string(count));
    }
  }
  lblLast->SetCaption(std::to_string(first + count - 1));
}

// Read-only hides Ok, renames Cancel to Close and locks all four text boxes, so nothing can reach
// the collection.
void frmGeneralProperties::SetReadOnly(bool value) {
  mReadOnly = value;
  cmdOK->SetVisible(!value);
  cmdCancel->SetCaption(value ? "Close" : "Cancel");
  for (platform::TextBox* box : {txtTitle.get(), txtSubject.get(), txtCreator.get(), txtDescription.get()}) {
    box->SetLocked(value);
  }
}

void frmGeneralProperties::SetScheduleItems(std::shared_ptr<clsScheduleCol> value) {
  mScheduleItems = std::move(value);
  // A null collection clears the reference but leaves the fields and the tree as they were.
  if (!mScheduleItems) return;
  txtTitle->SetText(mScheduleItems->Title());
  txtSubject->SetText(mScheduleItems->Subject());
  txtCreator->SetText(mScheduleItems->Creator());
  txtDescription->SetText(mScheduleItems->Description());
  lblItemCount->SetCaption(std::to_string(mScheduleItems->Count()));
  // The tree reads mCategories and mScheduleType as they are now; setting them later does not
  // rebuild it.
  BuildTree();
}

void frmGeneralProperties::BuildTree() {
  const platform::Locale& locale = *mServices.locale;
  tvwCategory->Clear();
  const int32_t categoryCount = mCategories ? mCategories->Count() : 0;
  // One top-level node per category and one for the rest, with their child counts.
  std::vector<platform::TreeNode> groups;
  std::vector<std::string> groupTexts;
  // Categories are read by 1-based position.
  for (int32_t i = 1; i <= categoryCount; ++i) {
    const std::string& name = mCategories->Item(Variant(i))->Name();
    groups.push_back(tvwCategory->AddNode(platform::kNoNode, name, name));
    groupTexts.push_back(name);
  }
  // The unassigned group is always added last, even when it ends with no children.
  groups.push_back(tvwCategory->AddNode(platform::kNoNode, "", kUnassigned));
  groupTexts.push_back(kUnassigned);
  std::vector<int32_t> children(groups.size(), 0);
  const size_t unassigned = groups.size() - 1;

  const bool rooms = mScheduleType == grid::kRoomScheduleType;
  // Each leaf is tagged with the item's 1-based position, which OpenSelectedItem reads back to
  // find the item.
  for (int32_t i = 1; i <= mScheduleItems->Count(); ++i) {
    const clsScheduleEl& item = *mScheduleItems->At(i);
    const std::string time = "  (" + locale.ShortTime(item.StartTime()) + ")";
    const std::string text = rooms ? "Room: " + item.Room() + time : locale.ShortDate(item.ItemDate()) + time;
    size_t group = unassigned;
    const Variant& category = item.Category();
    // An item goes to the unassigned group if its category is empty, has empty text, or is not in
    // the category collection.
    if (!category.IsEmpty() && !category.AsText().empty() && mCategories && mCategories->Exists(category)) {
      // Converts the collection's 1-based index to the 0-based group slot; categories fill slots
      // before the unassigned one.
      group = static_cast<size_t>(mCategories->Index(category) - 1);
    }
    const platform::TreeNode node = tvwCategory->AddNode(groups[group], "", text);
    tvwCategory->SetNodeTag(node, i);
    ++children[group];
  }
  // Group captions get their counts only after every item has been placed.
  for (size_t g = 0; g < groups.size(); ++g) tvwCategory->SetNodeText(groups[g], Counted(groupTexts[g], children[g]));
}

void frmGeneralProperties::OnTabClick() {
  // Tab 0 shows General; any other tab shows the items page.
  const bool general = TabStrip1->SelectedTab() == 0;
  fraGeneral->SetVisible(general);
  fraScheduleItems->SetVisible(!general);
}

void frmGeneralProperties::OpenSelectedItem() {
  const platform::TreeNode node = tvwCategory->SelectedNode();
  if (node == platform::kNoNode || !mScheduleItems) return;
  const std::optional<int32_t> tag = tvwCategory->NodeTag(node);
  // Group nodes, nodes without a valid tag and positions outside the current collection do
  // nothing.
  if (!tag || *tag < 1 || *tag > mScheduleItems->Count()) return;
  grid::ItemDialogRequest request;
  request.properties = mProperties;
  request.rooms = mRooms;
  request.scheduleType = mScheduleType;
  request.readOnly = true;
  request.scheduleItems = mScheduleItems;
  request.categories = mCategories;
  // Passes the live item at that position, not a copy of its values.
  request.appt = mScheduleItems->At(*tag);
  // Read-only: the dialog writes nothing, so it has no conflicts to warn of.
  request.conflictWarn = false;
  // The item dialog a host installed for its controls opens here too; a
  // schedule dialog shown without any installed opens the built-in one.
  if (const std::shared_ptr<grid::ControlDialogs> dialogs = grid::InstalledControlDialogs()) {
    dialogs->ShowItemProperties(request);
    return;
  }
  // The built-in dialog is a local object used for this one opening; its setters run in the order
  // the item dialog expects, and Show returns only when it has closed.
  frmProperties item(mServices);
  item.SetProperties(request.properties);
  item.SetRooms(request.rooms);
  item.SetScheduleType(request.scheduleType);
  item.SetReadOnly(request.readOnly);
  item.SetScheduleItems(request.scheduleItems);
  item.SetCategories(request.categories);
  item.SetAppt(request.appt);
  item.Show();
}

void frmGeneralProperties::OnOk() {
  if (mScheduleItems) {
    // Hold the collection: a host hearing of the writes may drop the dialog's reference.
    const std::shared_ptr<clsScheduleCol> items = mScheduleItems;
    items->SetTitle(txtTitle->Text());
    items->SetSubject(txtSubject->Text());
    items->SetCreator(txtCreator->Text());
    items->SetDescription(txtDescription->Text());
  }
  // Closing comes after the writes because OnClosed drops mScheduleItems.
  mWindow->Close();
}

// Only rooms and items are released; the properties and categories stay held.
void frmGeneralProperties::OnClosed() {
  mRooms.reset();
  mScheduleItems.reset();
}

void frmGeneralProperties::Show() {
  mWindow->CenterOnScreen();
  // Blocks until the window closes; pending events then run before control returns to the caller.
  mServices.dialogs->RunModal(*mWindow);
  mServices.dialogs->ProcessPendingEvents();
}

}  // namespace vantrel
