// Writes a schedule as one VCALENDAR: an item is a VEVENT at a floating local
// time; what no standard property holds goes into the extension properties of
// calendar_names.h.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/ical/calendar_file.h"
#include "vantrel/ical/calendar_names.h"
#include "vantrel/ical/libical_helpers.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/platform/safe_file_replace.h"

namespace vantrel::ical {

namespace {

constexpr int kLowestStandardPriority = 0;
constexpr int kHighestStandardPriority = 9;
constexpr int kSecondsPerMinute = 60;

// Shortest text that reads back as the same double.
std::string ExactNumber(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

icaltimetype FloatingStart(const clsScheduleEl& item) {
  const DateParts day = PartsOf(DateOnly(item.ItemDate()));
  const int32_t minutes = MinutesOfDay(item.StartTime());
  icaltimetype time = icaltime_null_time();
  time.year = day.year;
  time.month = day.month;
  time.day = day.day;
  time.hour = minutes / 60;
  time.minute = minutes % 60;
  time.is_date = 0;
  return time;
}

void AddCategoryNames(icalcomponent* calendar, const clsCategoryCol& categories, const char* name,
                      const std::string& group) {
  for (int32_t position = 1; position <= categories.Count(); ++position) {
    const auto category = categories.Item(Variant(position));
    icalproperty* property = AddExtension(calendar, name, category->Name());
    if (!group.empty()) AddExtensionParameter(property, names::kGroupParameter, group);
    AddExtensionParameter(property, names::kColorParameter, std::to_string(category->Color()));
  }
}

void AddCalendarFacts(icalcomponent* calendar, const clsScheduleCol& items, const clsCategoryCol* categories,
                      const clsRoomCol* rooms) {
  icalcomponent_add_property(calendar, icalproperty_new_version("2.0"));
  icalcomponent_add_property(calendar, icalproperty_new_prodid(names::kProductId));
  AddExtension(calendar, names::kFormat, names::kFormatVersion);
  if (!items.Title().empty()) AddExtension(calendar, names::kCalendarName, items.Title());
  const std::pair<const char*, const std::string*> texts[] = {{names::kTitle, &items.Title()},
                                                              {names::kSubject, &items.Subject()},
                                                              {names::kCreator, &items.Creator()},
                                                              {names::kDescription, &items.Description()}};
  for (const auto& [name, text] : texts)
    if (!text->empty()) AddExtension(calendar, name, *text);
  if (categories) AddCategoryNames(calendar, *categories, names::kColorCategory, "");
  const auto& groups = *items.Categories();
  for (int16_t group = 1; group <= groups.Count(); ++group) {
    AddExtension(calendar, names::kGroup, groups.Item(Variant(group))->Name());
    AddCategoryNames(calendar, *groups.Item(Variant(group)), names::kGroupCategory, std::to_string(group));
  }
  if (rooms)
    for (int32_t position = 1; position <= rooms->Count(); ++position)
      AddExtension(calendar, names::kRoom, rooms->Item(Variant(position))->Name());
}

// The colour category as CATEGORIES (its name, also for a position that
// names one) and exactly, with its kind, as an extension.
void AddColorCategory(icalcomponent* event, const clsScheduleEl& item, const clsCategoryCol* categories,
                      std::vector<std::string>& categoryNames) {
  const Variant& category = item.Category();
  if (category.IsEmpty()) return;
  if (category.IsNumber()) {
    AddExtension(event, names::kCategoryPosition, ExactNumber(category.AsNumber()));
    if (categories && categories->Exists(category)) categoryNames.push_back(categories->Item(category)->Name());
    return;
  }
  AddExtension(event, names::kCategoryName, category.AsText());
  categoryNames.push_back(category.AsText());
}

icalcomponent* EventOf(const clsScheduleEl& item, int32_t position, const clsCategoryCol* categories) {
  icalcomponent* event = icalcomponent_new_vevent();
  icalcomponent_add_property(event, icalproperty_new_uid(("item-" + std::to_string(position) + "@vantrel").c_str()));
  icalcomponent_add_property(event, icalproperty_new_dtstart(FloatingStart(item)));
  icaldurationtype length = icaldurationtype_from_int(item.Length() * kSecondsPerMinute);
  icalcomponent_add_property(event, icalproperty_new_duration(length));
  icalcomponent_add_property(event, icalproperty_new_summary(item.DisplayText().c_str()));
  if (!item.Notes().empty()) icalcomponent_add_property(event, icalproperty_new_description(item.Notes().c_str()));
  if (!item.Room().empty()) icalcomponent_add_property(event, icalproperty_new_location(item.Room().c_str()));
  if (item.Priority() >= kLowestStandardPriority && item.Priority() <= kHighestStandardPriority) {
    if (item.Priority() != kLowestStandardPriority)
      icalcomponent_add_property(event, icalproperty_new_priority(item.Priority()));
  } else {
    AddExtension(event, names::kPriority, std::to_string(item.Priority()));
  }
  if (!item.Name().empty()) AddExtension(event, names::kKey, item.Name());
  if (item.ItemDate() != DateOnly(item.ItemDate())) AddExtension(event, names::kItemDate, ExactNumber(item.ItemDate()));

  std::vector<std::string> categoryNames;
  AddColorCategory(event, item, categories, categoryNames);
  const auto& choices = *item.Categories();
  for (int32_t group = 1; group <= choices.Count(); ++group) {
    const std::string& choice = choices.At(group)->Name();
    if (choice.empty()) continue;
    AddExtensionParameter(AddExtension(event, names::kChoice, choice), names::kGroupParameter, std::to_string(group));
    categoryNames.push_back(choice);
  }
  // One CATEGORIES per name: a comma inside a name then cannot split it.
  for (const std::string& name : categoryNames)
    icalcomponent_add_property(event, icalproperty_new_categories(name.c_str()));
  return event;
}

}  // namespace

std::string ExportCalendar(const std::shared_ptr<clsScheduleCol>& items,
                           const std::shared_ptr<clsCategoryCol>& categories, const std::shared_ptr<clsRoomCol>& rooms) {
  KeepLibicalErrorsNonFatal();
  OwnedComponent calendar(icalcomponent_new_vcalendar());
  AddCalendarFacts(calendar.get(), *items, categories.get(), rooms.get());
  for (int32_t position = 1; position <= items->Count(); ++position)
    icalcomponent_add_component(calendar.get(), EventOf(*items->At(position), position, categories.get()));
  char* text = icalcomponent_as_ical_string_r(calendar.get());
  std::string result(text ? text : "");
  icalmemory_free_buffer(text);
  return result;
}

void ExportCalendarFile(const std::string& path, const std::shared_ptr<clsScheduleCol>& items,
                        const std::shared_ptr<clsCategoryCol>& categories, const std::shared_ptr<clsRoomCol>& rooms) {
  platform::ReplaceFileContents(path, ExportCalendar(items, categories, rooms));
}

}  // namespace vantrel::ical
