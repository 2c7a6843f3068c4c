/*
 * Opens each dialog a grid control asks for: a new dialog is built on the current platform
 * services, the request's fields go in through its setters, and Show runs it modally, so the
 * dialog ends with the call. The setter order keeps the schedule dialog's rule that ScheduleItems
 * come after ScheduleType and Categories.
 */
#include "vantrel/dialogs/standard_dialogs.h"

#include <memory>

#include "vantrel/dialogs/category_legend.h"
#include "vantrel/dialogs/item_properties_dialog.h"
#include "vantrel/dialogs/schedule_properties_dialog.h"
#include "vantrel/platform/services.h"

namespace vantrel::dialogs {

void StandardDialogs::ShowItemProperties(const grid::ItemDialogRequest& request) {
  frmProperties dialog(platform::Current());
  dialog.SetProperties(request.properties);
  dialog.SetScheduleType(request.scheduleType);
  // A request without rooms leaves the dialog's room list untouched.
  if (request.rooms) dialog.SetRooms(request.rooms);
  dialog.SetReadOnly(request.readOnly);
  dialog.SetScheduleItems(request.scheduleItems);
  dialog.SetCategories(request.categories);
  dialog.SetAppt(request.appt);
  dialog.SetConflictWarn(request.conflictWarn);
  dialog.Show();
}

void StandardDialogs::ShowScheduleProperties(const grid::SchedulePropertiesRequest& request) {
  frmGeneralProperties dialog(platform::Current());
  dialog.SetProperties(request.properties);
  // A room grid describes its visible range by rooms, any other grid by days; only that pair is
  // set.
  if (request.scheduleType == grid::kRoomScheduleType) {
    dialog.SetRooms(request.rooms);
    dialog.SetScheduleType(request.scheduleType);
    dialog.SetFirstVisibleRoom(request.firstVisibleRoom);
    dialog.SetVisibleRoomCount(request.visibleRoomCount);
  } else {
    dialog.SetScheduleType(request.scheduleType);
    dialog.SetFirstVisibleDay(request.firstVisibleDay);
    dialog.SetVisibleDayCount(request.visibleDayCount);
  }
  dialog.SetReadOnly(request.readOnly);
  dialog.SetCategories(request.categories);
  // Kept after SetScheduleType and SetCategories, as the dialog requires.
  dialog.SetScheduleItems(request.scheduleItems);
  dialog.Show();
}

void StandardDialogs::ShowCategoryLegend(const grid::CategoryLegendRequest& request) {
  frmCategory dialog(platform::Current());
  dialog.MoveTo(request.xTwips, request.yTwips);
  dialog.SetCategories(request.categories);
  dialog.Show();
}

void InstallStandardDialogs() { grid::InstallControlDialogs(std::make_shared<StandardDialogs>()); }

}  // namespace vantrel::dialogs
