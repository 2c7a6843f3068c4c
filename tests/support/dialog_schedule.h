#pragma once
// The small schedule the dialog tests open their dialogs on, headless or in
// Qt: two colour categories, three rooms, two items on 5 May 2000 (the dentist
// from 10:00 for 45 minutes, a meeting from 11:00 to 12:00), and the requests
// a grid control hands its dialogs for them.

#include <memory>

#include "vantrel/grid/control_dialogs.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/other_categories.h"
#include "vantrel/model/properties.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel::testing {

struct DialogSchedule {
  DialogSchedule() {
    properties->SetMinDate(DateSerial(2000, 5, 1));
    properties->SetMaxDate(DateSerial(2000, 5, 31));
    properties->SetStartTime(TimeSerial(8, 0, 0));
    properties->SetDayLength(10);
    properties->SetScheduleIncrement(30);
    categories->SetName("Category");
    categories->Add("Red", 0x0000FF);
    categories->Add("Blue", 0xFF0000);
    rooms->Add("Hall");
    rooms->Add("Lab");
    rooms->Add("Studio");
    dentist = items->Add("Dentist", DateSerial(2000, 5, 5), TimeSerial(10, 0, 0), 45, "Check-up", Variant("Red"),
                         "Lab");
    dentist->SetNotes("bring forms");
    dentist->SetPriority(3);
    meeting = items->Add("Meeting", DateSerial(2000, 5, 5), TimeSerial(11, 0, 0), 60, "Team", Variant(), "Hall");
    dentist->SetDirty(false);
    meeting->SetDirty(false);
  }

  // Turns other categories on with one group of two entries, "Fast" chosen for the dentist.
  void AddSpeedGroup() {
    properties->SetUseOtherCategories(true);
    auto speed = items->Categories()->Add("Speed");
    speed->Add("Slow", 0);
    speed->Add("Fast", 0);
    dentist->Categories()->At(1)->SetName("Fast");
    dentist->SetDirty(false);
  }

  grid::ItemDialogRequest ItemRequest(const std::shared_ptr<clsScheduleEl>& appt, bool readOnly = false,
                                      int32_t type = grid::kDayScheduleType) const {
    grid::ItemDialogRequest request;
    request.properties = properties;
    request.scheduleType = type;
    if (type == grid::kRoomScheduleType) request.rooms = rooms;
    request.readOnly = readOnly;
    request.scheduleItems = items;
    request.categories = categories;
    request.appt = appt;
    return request;
  }

  // A day schedule showing 1 to 7 March 2000.
  grid::SchedulePropertiesRequest ScheduleRequest(bool readOnly = false) const {
    grid::SchedulePropertiesRequest request;
    request.properties = properties;
    request.scheduleType = grid::kDayScheduleType;
    request.firstVisibleDay = DateSerial(2000, 3, 1);
    request.visibleDayCount = 7;
    request.readOnly = readOnly;
    request.categories = categories;
    request.scheduleItems = items;
    return request;
  }

  std::shared_ptr<clsProperties> properties = std::make_shared<clsProperties>();
  std::shared_ptr<clsCategoryCol> categories = std::make_shared<clsCategoryCol>();
  std::shared_ptr<clsRoomCol> rooms = std::make_shared<clsRoomCol>();
  std::shared_ptr<clsScheduleCol> items = std::make_shared<clsScheduleCol>();
  std::shared_ptr<clsScheduleEl> dentist;
  std::shared_ptr<clsScheduleEl> meeting;
};

}  // namespace vantrel::testing
