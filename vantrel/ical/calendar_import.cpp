// Reads a calendar into fresh collections, event by event, and copies them
// into the caller's only when the whole calendar was read.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "vantrel/core/error.h"
#include "vantrel/files/whole_file_read.h"
#include "vantrel/ical/calendar_file.h"
#include "vantrel/ical/calendar_names.h"
#include "vantrel/ical/calendar_times.h"
#include "vantrel/ical/collection_copy.h"
#include "vantrel/ical/libical_helpers.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel::ical {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerDay = 86400;

[[noreturn]] void RaiseInvalid(const std::string& reason) {
  throw Error(errnum::kInvalidFileFormat.number, std::string(errnum::kInvalidFileFormat.description) + ": " + reason);
}

bool NameIs(icalproperty* property, const char* name) { return std::strcmp(ExtensionName(property), name) == 0; }

std::string TextOr(const char* text) { return text ? text : ""; }

// Properties that carry nothing a schedule would lose.
bool IsBookkeeping(icalproperty_kind kind) {
  switch (kind) {
    case ICAL_UID_PROPERTY: case ICAL_DTSTAMP_PROPERTY: case ICAL_CREATED_PROPERTY:
    case ICAL_LASTMODIFIED_PROPERTY: case ICAL_SEQUENCE_PROPERTY: case ICAL_TRANSP_PROPERTY:
    case ICAL_CLASS_PROPERTY: case ICAL_STATUS_PROPERTY: case ICAL_DTSTART_PROPERTY:
    case ICAL_DTEND_PROPERTY: case ICAL_DURATION_PROPERTY: case ICAL_RRULE_PROPERTY:
    case ICAL_RDATE_PROPERTY: case ICAL_EXDATE_PROPERTY: case ICAL_RECURRENCEID_PROPERTY:
    case ICAL_SUMMARY_PROPERTY: case ICAL_DESCRIPTION_PROPERTY: case ICAL_LOCATION_PROPERTY:
    case ICAL_PRIORITY_PROPERTY: case ICAL_CATEGORIES_PROPERTY:
      return true;
    default:
      return false;
  }
}

// One event's fields as an item takes them; the times are set per occurrence.
struct ItemFields {
  std::string key;
  std::string text;
  std::string notes;
  std::string room;
  int32_t priority = 0;
  Variant category;
  std::optional<double> exactItemDate;
  std::vector<std::pair<int32_t, std::string>> choices;  // group position, name
  std::vector<std::string> categoryNames;
};

struct Occurrence {
  icaltimetype start;
  int64_t instant;
};

class CalendarReader {
 public:
  CalendarReader(const ImportOptions& options, bool hasRooms) : options_(options) {
    if (hasRooms) rooms_ = std::make_shared<clsRoomCol>();
  }

  void Read(icalcomponent* calendar) {
    calendar_ = calendar;
    ours_ = false;
    ReadCalendarFacts();
    CollectOverrides();
    for (icalcomponent* part = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); part;
         part = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
      const icalcomponent_kind kind = icalcomponent_isa(part);
      if (kind == ICAL_VEVENT_COMPONENT)
        ReadEvent(part);
      else if (kind != ICAL_VTIMEZONE_COMPONENT)
        Skip(TextOr(icalcomponent_kind_to_string(kind)), "not an event");
    }
  }

  Staged& Result() { return staged_; }
  ImportReport& Report() { return report_; }

 private:
  void Skip(std::string what, std::string reason) { report_.skipped.push_back({std::move(what), std::move(reason)}); }

  void ReadCalendarFacts() {
    for (icalproperty* property = icalcomponent_get_first_property(calendar_, ICAL_X_PROPERTY); property;
         property = icalcomponent_get_next_property(calendar_, ICAL_X_PROPERTY)) {
      const std::string value = ExtensionText(property);
      if (NameIs(property, names::kFormat)) ours_ = true;
      else if (NameIs(property, names::kTitle)) staged_.items->SetTitle(value);
      else if (NameIs(property, names::kCalendarName) && staged_.items->Title().empty()) staged_.items->SetTitle(value);
      else if (NameIs(property, names::kSubject)) staged_.items->SetSubject(value);
      else if (NameIs(property, names::kCreator)) staged_.items->SetCreator(value);
      else if (NameIs(property, names::kDescription)) staged_.items->SetDescription(value);
      else if (NameIs(property, names::kCalendarDescription) && staged_.items->Description().empty())
        staged_.items->SetDescription(value);
      else if (NameIs(property, names::kColorCategory)) AddCategory(*staged_.categories, property, value);
      else if (NameIs(property, names::kGroup)) AddGroup(value);
      else if (NameIs(property, names::kGroupCategory)) AddGroupCategory(property, value);
      else if (NameIs(property, names::kRoom)) AddRoom(value);
    }
  }

  void AddCategory(clsCategoryCol& list, icalproperty* property, const std::string& name) {
    const auto color = ExtensionParameter(property, names::kColorParameter);
    try {
      list.Add(name, color ? static_cast<Color>(std::strtoul(color->c_str(), nullptr, 10)) : clsCategoryEl::kDefaultColor);
    } catch (const Error& error) {
      Skip("category " + name, error.Description());
    }
  }

  void AddGroup(const std::string& name) {
    try {
      staged_.items->Categories()->Add(name);
    } catch (const Error& error) {
      Skip("category group " + name, error.Description());
    }
  }

  void AddGroupCategory(icalproperty* property, const std::string& name) {
    const auto group = ExtensionParameter(property, names::kGroupParameter);
    const long position = group ? std::strtol(group->c_str(), nullptr, 10) : 0;
    if (position < 1 || position > staged_.items->Categories()->Count()) {
      Skip("category " + name, "its group is not in the calendar");
      return;
    }
    AddCategory(*staged_.items->Categories()->Item(Variant(static_cast<int32_t>(position))), property, name);
  }

  void AddRoom(const std::string& name) {
    if (!rooms_) {
      Skip("room " + name, "a day schedule has no rooms");
      return;
    }
    try {
      rooms_->Add(name);
    } catch (const Error& error) {
      Skip("room " + name, error.Description());
    }
  }

  // Occurrences that an event of their own (RECURRENCE-ID) replaces.
  void CollectOverrides() {
    overrides_.clear();
    for (icalcomponent* event = icalcomponent_get_first_component(calendar_, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar_, ICAL_VEVENT_COMPONENT)) {
      icalproperty* id = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
      if (!id) continue;
      const icaltimetype time = icalproperty_get_recurrenceid(id);
      overrides_.insert({TextOr(icalcomponent_get_uid(event)), InstantOf(time, ZoneOf(id, time, calendar_))});
    }
  }

  ItemFields FieldsOf(icalcomponent* event, const std::string& summary) {
    ItemFields fields;
    fields.text = summary;
    fields.notes = TextOr(icalcomponent_get_description(event));
    fields.room = TextOr(icalcomponent_get_location(event));
    std::vector<std::string> unknown;
    for (icalproperty* property = icalcomponent_get_first_property(event, ICAL_ANY_PROPERTY); property;
         property = icalcomponent_get_next_property(event, ICAL_ANY_PROPERTY)) {
      const icalproperty_kind kind = icalproperty_isa(property);
      if (kind == ICAL_PRIORITY_PROPERTY) fields.priority = icalproperty_get_priority(property);
      else if (kind == ICAL_CATEGORIES_PROPERTY) fields.categoryNames.push_back(TextOr(icalproperty_get_categories(property)));
      else if (kind == ICAL_X_PROPERTY) ReadItemExtension(property, fields, unknown);
      else if (kind == ICAL_XLICERROR_PROPERTY) unknown.push_back("a malformed line");
      else if (!IsBookkeeping(kind)) unknown.push_back(TextOr(icalproperty_kind_to_string(kind)));
    }
    for (icalcomponent* inner = icalcomponent_get_first_component(event, ICAL_ANY_COMPONENT); inner;
         inner = icalcomponent_get_next_component(event, ICAL_ANY_COMPONENT))
      unknown.push_back(TextOr(icalcomponent_kind_to_string(icalcomponent_isa(inner))));
    if (!unknown.empty()) {
      std::string list;
      for (const std::string& name : unknown) list += (list.empty() ? "" : ", ") + name;
      Skip(summary, "not kept: " + list);
    }
    return fields;
  }

  void ReadItemExtension(icalproperty* property, ItemFields& fields, std::vector<std::string>& unknown) {
    const std::string value = ExtensionText(property);
    if (NameIs(property, names::kKey)) fields.key = value;
    else if (NameIs(property, names::kCategoryName)) fields.category = Variant(value);
    else if (NameIs(property, names::kCategoryPosition)) fields.category = Variant(std::strtod(value.c_str(), nullptr));
    else if (NameIs(property, names::kPriority)) fields.priority = static_cast<int32_t>(std::strtol(value.c_str(), nullptr, 10));
    else if (NameIs(property, names::kItemDate)) fields.exactItemDate = std::strtod(value.c_str(), nullptr);
    else if (NameIs(property, names::kChoice)) {
      const auto group = ExtensionParameter(property, names::kGroupParameter);
      const long position = group ? std::strtol(group->c_str(), nullptr, 10) : 0;
      if (position >= 1 && position <= staged_.items->Categories()->Count())
        fields.choices.emplace_back(static_cast<int32_t>(position), value);
      else
        unknown.push_back(std::string("a category choice outside the groups (") + value + ")");
    } else unknown.push_back(ExtensionName(property));
  }

  // A calendar of another program names categories only: a name found in a
  // group is that group's choice, the first other name the colour category.
  void PlaceCategoryNames(ItemFields& fields, const std::string& summary) {
    if (ours_) return;
    const auto& groups = *staged_.items->Categories();
    for (const std::string& name : fields.categoryNames) {
      if (name.empty()) continue;
      bool placed = false;
      for (int16_t group = 1; group <= groups.Count() && !placed; ++group)
        if (groups.Item(Variant(group))->Index(Variant(name)) > 0) {
          fields.choices.emplace_back(group, name);
          placed = true;
        }
      if (placed) continue;
      if (fields.category.IsEmpty()) {
        fields.category = Variant(name);
        if (staged_.categories->Index(Variant(name)) == 0) staged_.categories->Add(name, clsCategoryEl::kDefaultColor);
      } else {
        Skip(summary, "category " + name + " not kept: an item has one colour category");
      }
    }
  }

  void ReadEvent(icalcomponent* event) {
    const std::string summary = TextOr(icalcomponent_get_summary(event));
    icalproperty* startProperty = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (!startProperty) {
      Skip(summary, "no start time");
      return;
    }
    const icaltimetype start = icalproperty_get_dtstart(startProperty);
    icaltimezone* zone = ZoneOf(startProperty, start, calendar_);
    if (!start.is_date && !zone && icalproperty_get_first_parameter(startProperty, ICAL_TZID_PARAMETER))
      Skip(summary, "unknown time zone: its times are taken as local times");
    if (!LocalWallTime(start, zone, options_.localZone)) {
      Skip(summary, "start time not valid or out of range");
      return;
    }
    ItemFields fields = FieldsOf(event, summary);
    PlaceCategoryNames(fields, summary);
    if (!fields.room.empty() && !rooms_) {
      Skip(summary, "location " + fields.room + " not kept: a day schedule has no rooms");
      fields.room.clear();
    } else if (!fields.room.empty() && rooms_->Index(Variant(fields.room)) == 0 && !Variant(fields.room).ReadsAsNumber()) {
      AddRoom(fields.room);
    }
    const int64_t lengthSeconds = LengthSeconds(event, start, zone);
    if (lengthSeconds < 0 || lengthSeconds / kSecondsPerMinute > INT32_MAX) {
      Skip(summary, "length out of range");
      return;
    }
    for (const Occurrence& occurrence : Occurrences(event, start, zone, summary)) {
      if (start.is_date) AddAllDay(fields, occurrence.start, lengthSeconds, summary);
      else AddItem(fields, *LocalWallTime(occurrence.start, zone, options_.localZone),
                   static_cast<int32_t>(lengthSeconds / kSecondsPerMinute), summary);
    }
  }

  int64_t LengthSeconds(icalcomponent* event, icaltimetype start, icaltimezone* zone) {
    if (icalproperty* duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY))
      return icaldurationtype_as_int(icalproperty_get_duration(duration));
    if (icalproperty* end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
      const icaltimetype endTime = icalproperty_get_dtend(end);
      if (!icaltime_is_valid_time(endTime) || icaltime_is_null_time(endTime)) return start.is_date ? kSecondsPerDay : 0;
      return InstantOf(endTime, ZoneOf(end, endTime, calendar_)) - InstantOf(start, zone);
    }
    return start.is_date ? kSecondsPerDay : 0;
  }

  std::vector<Occurrence> Occurrences(icalcomponent* event, icaltimetype start, icaltimezone* zone,
                                      const std::string& summary) {
    std::vector<Occurrence> found{{start, InstantOf(start, zone)}};
    const bool recurs = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) ||
                        icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY);
    if (!recurs || icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)) return found;
    const std::string uid = TextOr(icalcomponent_get_uid(event));
    std::set<int64_t> excluded;
    std::set<std::string> excludedDays;
    for (icalproperty* property = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); property;
         property = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
      const icaltimetype time = icalproperty_get_exdate(property);
      if (time.is_date) excludedDays.insert(icaltime_as_ical_string(time));
      else excluded.insert(InstantOf(time, ZoneOf(property, time, calendar_)));
    }
    const size_t wanted = static_cast<size_t>(std::max(options_.maxOccurrences, 1)) + 1;
    // Each rule gives at most what the limit needs past the skipped ones.
    const size_t perRule = wanted + excluded.size() + excludedDays.size() + overrides_.size();
    for (icalproperty* property = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); property;
         property = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
      icalrecur_iterator* iterator = icalrecur_iterator_new(icalproperty_get_rrule(property), start);
      if (!iterator) {
        Skip(summary, "recurrence rule not understood");
        continue;
      }
      size_t taken = 0;
      for (icaltimetype next = icalrecur_iterator_next(iterator); !icaltime_is_null_time(next) && taken < perRule;
           next = icalrecur_iterator_next(iterator), ++taken) {
        next.zone = start.zone;
        found.push_back({next, InstantOf(next, zone)});
      }
      icalrecur_iterator_free(iterator);
    }
    for (icalproperty* property = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); property;
         property = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
      const icaldatetimeperiodtype date = icalproperty_get_rdate(property);
      icaltimetype time = icaltime_is_null_time(date.time) ? date.period.start : date.time;
      if (icaltime_is_null_time(time) || !icaltime_is_valid_time(time)) continue;
      time.is_date = start.is_date;
      found.push_back({time, InstantOf(time, ZoneOf(property, time, calendar_))});
    }
    std::sort(found.begin(), found.end(), [](const Occurrence& a, const Occurrence& b) { return a.instant < b.instant; });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const Occurrence& a, const Occurrence& b) { return a.instant == b.instant; }),
                found.end());
    std::erase_if(found, [&](const Occurrence& occurrence) {
      icaltimetype day = occurrence.start;
      day.is_date = 1;
      return excluded.count(occurrence.instant) > 0 || excludedDays.count(icaltime_as_ical_string(day)) > 0 ||
             overrides_.count({uid, occurrence.instant}) > 0;
    });
    const size_t limit = static_cast<size_t>(std::max(options_.maxOccurrences, 0));
    if (found.size() > limit) {
      found.resize(limit);
      Skip(summary, "occurrences after the first " + std::to_string(limit) + " not imported");
    }
    return found;
  }

  void AddAllDay(const ItemFields& fields, icaltimetype day, int64_t lengthSeconds, const std::string& summary) {
    const int64_t days = std::max<int64_t>(1, (lengthSeconds + kSecondsPerDay - 1) / kSecondsPerDay);
    const int64_t limit = std::max(options_.maxOccurrences, 1);
    for (int64_t offset = 0; offset < std::min(days, limit); ++offset) {
      const auto date = LocalWallTime(day, nullptr, options_.localZone);
      if (!date) return;
      AddItem(fields, AddDays(*date, static_cast<double>(offset)) + options_.allDayStartMinute / double(kMinutesPerDay),
              options_.allDayLengthMinutes, summary);
    }
    if (days > limit) Skip(summary, "days after the first " + std::to_string(limit) + " not imported");
  }

  void AddItem(const ItemFields& fields, Date start, int32_t length, const std::string& summary) {
    auto& items = *staged_.items;
    if (items.Count() >= clsScheduleCol::kMaxCountedItems) {
      if (!fullReported_) Skip(summary, "a schedule holds at most " + std::to_string(clsScheduleCol::kMaxCountedItems) + " items; the rest is not imported");
      fullReported_ = true;
      return;
    }
    Date itemDate = DateOnly(start);
    if (fields.exactItemDate && DateOnly(*fields.exactItemDate) == itemDate) itemDate = *fields.exactItemDate;
    std::shared_ptr<clsScheduleEl> item;
    try {
      try {
        item = items.Add(fields.key, itemDate, TimeOfDayWholeMinutes(start), length, fields.text, fields.category, fields.room);
      } catch (const Error& error) {
        if (fields.key.empty()) throw;
        Skip(summary, "key " + fields.key + " not kept: " + error.Description());
        item = items.Add("", itemDate, TimeOfDayWholeMinutes(start), length, fields.text, fields.category, fields.room);
      }
    } catch (const Error& error) {
      Skip(summary, error.Description());
      return;
    }
    item->SetNotes(fields.notes);
    item->SetPriority(fields.priority);
    for (const auto& [group, name] : fields.choices)
      if (group <= item->Categories()->Count()) item->Categories()->At(group)->SetName(name);
    ++report_.itemsImported;
  }

  const ImportOptions& options_;
  Staged staged_;
  std::shared_ptr<clsRoomCol>& rooms_ = staged_.rooms;
  ImportReport report_;
  icalcomponent* calendar_ = nullptr;
  bool ours_ = false;
  bool fullReported_ = false;
  std::set<std::pair<std::string, int64_t>> overrides_;
};

std::vector<icalcomponent*> CalendarsIn(icalcomponent* root) {
  std::vector<icalcomponent*> calendars;
  if (!root) return calendars;
  if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) {
    calendars.push_back(root);
    return calendars;
  }
  if (icalcomponent_isa(root) == ICAL_XROOT_COMPONENT)
    for (icalcomponent* part = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); part;
         part = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
      calendars.push_back(part);
  return calendars;
}

}  // namespace

ImportReport ImportCalendar(std::string_view text, const std::shared_ptr<clsScheduleCol>& items,
                            const std::shared_ptr<clsCategoryCol>& categories, const std::shared_ptr<clsRoomCol>& rooms,
                            const ImportOptions& options) {
  KeepLibicalErrorsNonFatal();
  if (text.find('\0') != std::string_view::npos) RaiseInvalid("the file holds a zero byte");
  const OwnedComponent root(icalparser_parse_string(std::string(text).c_str()));
  const std::vector<icalcomponent*> calendars = CalendarsIn(root.get());
  if (calendars.empty()) RaiseInvalid("no calendar (BEGIN:VCALENDAR ... END:VCALENDAR) in the file");
  CalendarReader reader(options, rooms != nullptr);
  for (icalcomponent* calendar : calendars) reader.Read(calendar);
  CopyStaged(reader.Result(), items, categories, rooms);
  return std::move(reader.Report());
}

ImportReport ImportCalendarFile(const std::string& path, const std::shared_ptr<clsScheduleCol>& items,
                                const std::shared_ptr<clsCategoryCol>& categories,
                                const std::shared_ptr<clsRoomCol>& rooms, const ImportOptions& options) {
  const std::vector<uint8_t> bytes = files::ReadWholeFile(path);
  return ImportCalendar(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), items, categories,
                        rooms, options);
}

}  // namespace vantrel::ical
