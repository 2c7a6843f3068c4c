#pragma once
// WeekPlanner: a compact, read-only view of one week, Sunday to Saturday,
// against the times of the day. It holds copies of the items it is given and
// reports what the user does as events. The engine sits behind a private pointer.

#include <cstdint>
#include <memory>

#include "vantrel/core/color.h"
#include "vantrel/core/event.h"
#include "vantrel/core/serial_date.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/platform/font.h"
#include "vantrel/platform/host_container.h"
#include "vantrel/platform/property_store.h"
#include "vantrel/platform/services.h"

namespace vantrel {

namespace planner {
class PlannerEngine;
}  // namespace planner

class WeekPlanner {
  // First, so that it exists before the event references below are bound to it.
  std::unique_ptr<planner::PlannerEngine> engine_;

 public:
  WeekPlanner();
  explicit WeekPlanner(const platform::Services& services, std::unique_ptr<platform::HostContainer> site = nullptr);
  ~WeekPlanner();
  WeekPlanner(const WeekPlanner&) = delete;
  WeekPlanner& operator=(const WeekPlanner&) = delete;

  // Host entry points.
  void InitProperties();
  void ReadProperties(const platform::PropertyStore& store);
  void WriteProperties(platform::PropertyStore& store);
  void Resize(int32_t width, int32_t height);
  void Show();
  void Terminate();
  // Shows the about box modally, with the planner's icon.
  void AboutBox();

  // The category list is held by reference; replacing it neither copies nor repaints.
  const std::shared_ptr<clsCategoryCol>& Categories() const;
  void SetCategories(std::shared_ptr<clsCategoryCol> categories);
  // The planner's own collection. Setting copies the given items into it
  // (name, date, start, length, text, category, room); the host then calls Refresh.
  const std::shared_ptr<clsScheduleCol>& ScheduleItems();
  void SetScheduleItems(const std::shared_ptr<clsScheduleCol>& items);

  int32_t RowHeight() const;
  void SetRowHeight(int32_t value);
  Color BackColor() const;
  void SetBackColor(Color value);
  Color ForeColor() const;
  void SetForeColor(Color value);
  bool Enabled() const;
  void SetEnabled(bool value);
  platform::FontPtr Font() const;
  void SetFont(platform::FontPtr value);
  Date MinDate() const;
  void SetMinDate(Date value);
  Date MaxDate() const;
  void SetMaxDate(Date value);
  Date StartTime() const;
  void SetStartTime(Date value);
  int32_t DayLength() const;
  void SetDayLength(int32_t value);
  Color ApptColor() const;
  void SetApptColor(Color value);
  int32_t ScheduleIncrement() const;
  void SetScheduleIncrement(int32_t value);
  bool CategoryBar() const;
  void SetCategoryBar(bool value);
  bool UseOtherCategories() const;
  void SetUseOtherCategories(bool value);
  bool AutoWidth() const;
  void SetAutoWidth(bool value);

  bool ShowItem(int32_t index);
  bool ShowDay(Date newDate);
  bool ShowTime(Date newTime);
  void Refresh();
  void SetMinMaxDate(Date minDate, Date maxDate);

  Event<int16_t&, int16_t&, float&, float&>& BackGroundClick;
  Event<>& CategoryClick;
  Event<>& CategoryHeaderClick;
  Event<Date, int16_t&, int16_t&, float&, float&>& DayHeaderClick;
  Event<int32_t>& ScheduleItemClick;
  Event<int16_t&, int16_t&, float&, float&>& TimeMarginClick;
  Event<int16_t&, int16_t&>& KeyDown;
  Event<int16_t&>& KeyPress;
  Event<int16_t&, int16_t&>& KeyUp;
  Event<int16_t&, int16_t&, float&, float&>& MouseDown;
  Event<int16_t&, int16_t&, float&, float&>& MouseMove;
  Event<int16_t&, int16_t&, float&, float&>& MouseUp;

 private:
  friend planner::PlannerEngine& EngineOf(WeekPlanner& control);
};

}  // namespace vantrel
