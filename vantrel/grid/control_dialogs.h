#pragma once
// The modal dialogs a grid control opens: the item properties, the schedule
// properties and the category legend. The dialogs sit in a layer above the
// controls (the item dialog shows a week planner, which is drawn with the
// grid's routines), so a control reaches them through this interface, which
// the dialogs layer installs once per process. Each request carries what the
// control hands its dialog, in the order the dialog expects it to be set.

#include <cstdint>
#include <memory>

#include "vantrel/core/serial_date.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/properties.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel::grid {

// The schedule type number the dialogs are given.
inline constexpr int32_t kDayScheduleType = 1;
inline constexpr int32_t kRoomScheduleType = 2;

struct ItemDialogRequest {
  std::shared_ptr<clsProperties> properties;
  int32_t scheduleType = kDayScheduleType;
  // Room schedules only.
  std::shared_ptr<clsRoomCol> rooms;
  bool readOnly = false;
  std::shared_ptr<clsScheduleCol> scheduleItems;
  std::shared_ptr<clsCategoryCol> categories;
  // The live item: an editable dialog writes into it on Ok.
  std::shared_ptr<clsScheduleEl> appt;
  bool conflictWarn = true;
};

struct SchedulePropertiesRequest {
  std::shared_ptr<clsProperties> properties;
  // Room schedules only.
  std::shared_ptr<clsRoomCol> rooms;
  int32_t scheduleType = kDayScheduleType;
  // What the calling control shows: days for a day schedule, rooms for a room schedule.
  Date firstVisibleDay = 0;
  int32_t visibleDayCount = 0;
  int32_t firstVisibleRoom = 0;
  int32_t visibleRoomCount = 0;
  bool readOnly = false;
  std::shared_ptr<clsCategoryCol> categories;
  std::shared_ptr<clsScheduleCol> scheduleItems;
};

struct CategoryLegendRequest {
  // The window's top-left corner on the screen, in twips.
  int32_t xTwips = 0;
  int32_t yTwips = 0;
  std::shared_ptr<clsCategoryCol> categories;
};

class ControlDialogs {
 public:
  virtual ~ControlDialogs() = default;
  // Each shows a fresh dialog modally and returns when it has closed.
  virtual void ShowItemProperties(const ItemDialogRequest& request) = 0;
  virtual void ShowScheduleProperties(const SchedulePropertiesRequest& request) = 0;
  virtual void ShowCategoryLegend(const CategoryLegendRequest& request) = 0;
};

// The dialogs every control of the process opens; null until installed.
void InstallControlDialogs(std::shared_ptr<ControlDialogs> dialogs);
std::shared_ptr<ControlDialogs> InstalledControlDialogs();

}  // namespace vantrel::grid
