// Reads a calendar into fresh collections, event by event, and puts them into
// the caller's only when the whole calendar was read.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "vantrel/core/error.h"
#include "vantrel/core/text_compare.h"
#include "vantrel/files/whole_file_read.h"
#include "vantrel/ical/calendar_file.h"
#include "vantrel/ical/calendar_lines.h"
#include "vantrel/ical/calendar_names.h"
#include "vantrel/ical/calendar_text.h"
#include "vantrel/ical/calendar_times.h"
#include "vantrel/ical/collection_copy.h"
#include "vantrel/ical/libical_helpers.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel::ical {

namespace {

constexpr int64_t kSecondsPerMinuteLong = 60;
constexpr int64_t kSecondsPerDayLong = 86400;
constexpr int kDaysPerWeek = 7;
constexpr int kMinutesPerHour = 60;
constexpr int kDayKeyYear = 10000;
constexpr int kDayKeyMonth = 100;

[[noreturn]] void RaiseInvalid(const std::string& reason) {
  throw Error(errnum::kInvalidFileFormat.number, std::string(errnum::kInvalidFileFormat.description) + ": " + reason);
}

bool NameIs(icalproperty* property, const char* name) { return std::strcmp(ExtensionName(property), name) == 0; }

std::string TextOr(const char* text) { return text ? text : ""; }

std::string DigitsOf(icaltimetype time) {
  char buffer[32];
  if (time.is_date)
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", time.year, time.month, time.day);
  else
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d", time.year, time.month, time.day, time.hour,
                  time.minute);
  return buffer;
}

int DayKey(icaltimetype time) { return time.year * kDayKeyYear + time.month * kDayKeyMonth + time.day; }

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
  std::string uid;
  std::string stamp;
  int32_t priority = 0;
  Variant category;
  std::optional<double> exactItemDate;
  std::vector<std::pair<int32_t, std::string>> choices;  // group position, name
  std::vector<std::string> categoryNames;
};

// How long each occurrence is. A length in days (DURATION:P1D) is nominal: the
// same wall clock that many days later, shown as long as the clocks show it.
// Hours, minutes and seconds, and the time between DTSTART and DTEND, are
// exact elapsed time.
struct EventLength {
  int32_t nominalDays = 0;
  int64_t exactSeconds = 0;
};

struct Occurrence {
  icaltimetype start;
  icaltimezone* zone;
  int64_t instant;
  std::optional<int64_t> periodSeconds;  // an RDATE period's own length
};

class CalendarReader {
 public:
  CalendarReader(const ImportOptions& options, bool hasRooms) : options_(options), local_(options.localZone) {
    if (hasRooms) rooms_ = std::make_shared<clsRoomCol>();
  }

  void Read(icalcomponent* calendar, const std::vector<int32_t>& partLines, int32_t calendarLine) {
    calendar_ = calendar;
    calendarLine_ = calendarLine;
    line_ = calendarLine;
    ours_ = false;
    exact_ = false;
    ReadFormat();
    ReadCalendarFacts();
    CollectOverrides();
    size_t index = 0;
    for (icalcomponent* part = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); part;
         part = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT), ++index) {
      line_ = index < partLines.size() ? partLines[index] : 0;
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
  void Skip(std::string what, std::string reason) {
    report_.skipped.push_back({std::move(what), std::move(reason), line_});
  }

  // Our own extension values are exact from format version 2 on.
  std::string ValueOf(icalproperty* property) const {
    const std::string raw = ExtensionText(property);
    return exact_ ? DecodeExact(raw) : raw;
  }

  void ReadFormat() {
    for (icalproperty* property = icalcomponent_get_first_property(calendar_, ICAL_X_PROPERTY); property;
         property = icalcomponent_get_next_property(calendar_, ICAL_X_PROPERTY))
      if (NameIs(property, names::kFormat)) {
        ours_ = true;
        exact_ = std::strtol(ExtensionText(property).c_str(), nullptr, 10) >= names::kFirstExactVersion;
      }
  }

  void ReadCalendarFacts() {
    for (icalproperty* property = icalcomponent_get_first_property(calendar_, ICAL_X_PROPERTY); property;
         property = icalcomponent_get_next_property(calendar_, ICAL_X_PROPERTY)) {
      if (NameIs(property, names::kCalendarName)) {
        if (staged_.items->Title().empty()) staged_.items->SetTitle(ExtensionText(property));
        continue;
      }
      if (NameIs(property, names::kCalendarDescription)) {
        if (staged_.items->Description().empty()) staged_.items->SetDescription(ExtensionText(property));
        continue;
      }
      const std::string value = ValueOf(property);
      if (NameIs(property, names::kTitle)) staged_.items->SetTitle(value);
      else if (NameIs(property, names::kSubject)) staged_.items->SetSubject(value);
      else if (NameIs(property, names::kCreator)) staged_.items->SetCreator(value);
      else if (NameIs(property, names::kDescription)) staged_.items->SetDescription(value);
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

  // Rooms are found by their folded names in a set of our own, so an import
  // costs the same per event however many distinct locations the calendar has.
  bool HasRoom(const std::string& name) const { return roomKeys_.count(FoldCase(name)) > 0; }

  void AddRoom(const std::string& name) {
    if (!rooms_) {
      Skip("room " + name, "a day schedule has no rooms");
      return;
    }
    try {
      rooms_->Add(name);
      roomKeys_.insert(FoldCase(name));
    } catch (const Error& error) {
      Skip("room " + name, error.Description());
    }
  }

  // A time without its own zone in an event that has one is in the event's zone.
  icaltimezone* ZoneOrEvents(icalproperty* property, icaltimetype time, icaltimezone* eventZone) {
    if (time.is_date) return nullptr;
    icaltimezone* zone = ZoneOf(property, time, calendar_);
    if (zone) return zone;
    return icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER) ? nullptr : eventZone;
  }

  // Occurrences that an event of their own (RECURRENCE-ID) replaces.
  void CollectOverrides() {
    overrides_.clear();
    for (icalcomponent* event = icalcomponent_get_first_component(calendar_, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar_, ICAL_VEVENT_COMPONENT)) {
      icalproperty* id = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
      if (!id) continue;
      const icaltimetype time = icalproperty_get_recurrenceid(id);
      if (!IsPossible(time)) continue;
      icaltimezone* eventZone = nullptr;
      if (icalproperty* start = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY))
        eventZone = ZoneOf(start, icalproperty_get_dtstart(start), calendar_);
      overrides_.insert({TextOr(icalcomponent_get_uid(event)), InstantOf(time, ZoneOrEvents(id, time, eventZone))});
    }
  }

  ItemFields FieldsOf(icalcomponent* event, const std::string& summary) {
    ItemFields fields;
    fields.text = summary;
    fields.notes = TextOr(icalcomponent_get_description(event));
    fields.room = TextOr(icalcomponent_get_location(event));
    fields.uid = TextOr(icalcomponent_get_uid(event));
    if (icalproperty* stamp = icalcomponent_get_first_property(event, ICAL_DTSTAMP_PROPERTY))
      fields.stamp = TextOr(icalproperty_get_value_as_string(stamp));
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
    const std::string value = ValueOf(property);
    if (NameIs(property, names::kKey)) fields.key = value;
    else if (NameIs(property, names::kCategoryName)) fields.category = Variant(value);
    else if (NameIs(property, names::kCategoryPosition)) fields.category = Variant(std::strtod(value.c_str(), nullptr));
    else if (NameIs(property, names::kPriority)) fields.priority = static_cast<int32_t>(std::strtol(value.c_str(), nullptr, 10));
    else if (NameIs(property, names::kItemDate)) fields.exactItemDate = std::strtod(value.c_str(), nullptr);
    else if (NameIs(property, names::kExactSummary)) fields.text = value;
    else if (NameIs(property, names::kExactDescription)) fields.notes = value;
    else if (NameIs(property, names::kExactLocation)) fields.room = value;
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
    if (icaltime_is_null_time(start) || !IsPossible(start)) {
      Skip(summary, "start " + DigitsOf(start) + " is no date or time that exists");
      return;
    }
    icaltimezone* zone = ZoneOf(startProperty, start, calendar_);
    if (!start.is_date && !zone && icalproperty_get_first_parameter(startProperty, ICAL_TZID_PARAMETER))
      Skip(summary, "unknown time zone: its times are taken as local times");
    const int64_t startInstant = InstantOf(start, zone);
    if (!InScheduleRange(ShownWall(startInstant, zone, local_))) {
      Skip(summary, "start time out of range");
      return;
    }
    const std::optional<EventLength> length = LengthOf(event, start, zone, startInstant, summary);
    if (!length) return;
    ItemFields fields = FieldsOf(event, summary);
    PlaceCategoryNames(fields, summary);
    if (!fields.room.empty() && !rooms_) {
      Skip(summary, "location " + fields.room + " not kept: a day schedule has no rooms");
      fields.room.clear();
    } else if (!fields.room.empty() && !HasRoom(fields.room) && !Variant(fields.room).ReadsAsNumber()) {
      AddRoom(fields.room);
    }
    for (const Occurrence& occurrence : Occurrences(event, start, zone, startInstant, summary)) {
      if (start.is_date) AddAllDay(fields, occurrence, *length, summary);
      else AddTimed(fields, occurrence, *length, summary);
    }
  }

  std::optional<EventLength> LengthOf(icalcomponent* event, icaltimetype start, icaltimezone* zone,
                                      int64_t startInstant, const std::string& summary) {
    EventLength length;
    if (icalproperty* duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
      const icaldurationtype d = icalproperty_get_duration(duration);
      const int sign = d.is_neg ? -1 : 1;
      length.nominalDays = sign * static_cast<int32_t>(d.weeks * kDaysPerWeek + d.days);
      length.exactSeconds = sign * (static_cast<int64_t>(d.hours) * 3600 + d.minutes * kSecondsPerMinuteLong + d.seconds);
    } else if (icalproperty* end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
      const icaltimetype endTime = icalproperty_get_dtend(end);
      if (icaltime_is_null_time(endTime)) {
        length.nominalDays = start.is_date ? 1 : 0;
      } else if (!IsPossible(endTime)) {
        Skip(summary, "end " + DigitsOf(endTime) + " is no date or time that exists");
        return std::nullopt;
      } else if (start.is_date) {
        length.exactSeconds = InstantOf(endTime, nullptr) - startInstant;
      } else {
        length.exactSeconds = InstantOf(endTime, ZoneOrEvents(end, endTime, zone)) - startInstant;
      }
    } else if (start.is_date) {
      length.nominalDays = 1;
    }
    const int64_t total = length.nominalDays * kSecondsPerDayLong + length.exactSeconds;
    if (length.nominalDays < 0 || length.exactSeconds < 0 || total / kSecondsPerMinuteLong > INT32_MAX) {
      Skip(summary, "length out of range");
      return std::nullopt;
    }
    return length;
  }

  // The instant the rule's UNTIL names, compared with each occurrence's
  // instant: a UTC UNTIL ends the rule at that moment whatever DTSTART's zone.
  int64_t UntilInstant(icaltimetype until, icaltimetype start, icaltimezone* zone) {
    if (until.is_date && !start.is_date) return InstantDaysLater(until, 1, zone) - 1;
    if (icaltime_is_utc(until)) return InstantOf(until, icaltimezone_get_utc_timezone());
    if (start.is_date) {
      until.is_date = 1;
      return InstantOf(until, nullptr);
    }
    return InstantOf(until, zone);
  }

  void AddRuleOccurrences(icalproperty* property, icaltimetype start, icaltimezone* zone, size_t perRule,
                          const std::string& summary, std::vector<Occurrence>& found) {
    icalrecurrencetype rule = icalproperty_get_rrule(property);
    std::optional<int64_t> until;
    if (!icaltime_is_null_time(rule.until)) {
      until = UntilInstant(rule.until, start, zone);
      rule.until = icaltime_null_time();
    }
    icalrecur_iterator* iterator = icalrecur_iterator_new(rule, start);
    if (!iterator) {
      Skip(summary, "recurrence rule not understood");
      return;
    }
    size_t taken = 0;
    for (icaltimetype next = icalrecur_iterator_next(iterator); !icaltime_is_null_time(next) && taken < perRule;
         next = icalrecur_iterator_next(iterator), ++taken) {
      next.zone = start.zone;
      const int64_t instant = InstantOf(next, zone);
      if (until && instant > *until) break;
      found.push_back({next, zone, instant, std::nullopt});
    }
    icalrecur_iterator_free(iterator);
  }

  void AddDateOccurrence(icalproperty* property, icaltimetype start, icaltimezone* zone, const std::string& summary,
                         std::vector<Occurrence>& found) {
    const icaldatetimeperiodtype date = icalproperty_get_rdate(property);
    const bool isPeriod = icaltime_is_null_time(date.time);
    icaltimetype time = isPeriod ? date.period.start : date.time;
    if (icaltime_is_null_time(time)) return;
    if (!IsPossible(time)) {
      Skip(summary, "recurrence date " + DigitsOf(time) + " is no date or time that exists");
      return;
    }
    if (start.is_date) time.is_date = 1;
    icaltimezone* timeZone = start.is_date ? nullptr : ZoneOrEvents(property, time, zone);
    Occurrence occurrence{time, timeZone, InstantOf(time, timeZone), std::nullopt};
    if (isPeriod) {
      if (!icaltime_is_null_time(date.period.end))
        occurrence.periodSeconds = InstantOf(date.period.end, ZoneOrEvents(property, date.period.end, zone)) - occurrence.instant;
      else
        occurrence.periodSeconds = icaldurationtype_as_int(date.period.duration);
      if (*occurrence.periodSeconds < 0) {
        Skip(summary, "recurrence period " + DigitsOf(time) + " ends before it starts");
        return;
      }
    }
    found.push_back(occurrence);
  }

  std::vector<Occurrence> Occurrences(icalcomponent* event, icaltimetype start, icaltimezone* zone,
                                      int64_t startInstant, const std::string& summary) {
    std::vector<Occurrence> found{{start, zone, startInstant, std::nullopt}};
    const bool recurs = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) ||
                        icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY);
    if (!recurs || icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)) return found;
    const std::string uid = TextOr(icalcomponent_get_uid(event));
    std::set<int64_t> excluded;
    std::set<int> excludedDays;
    for (icalproperty* property = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); property;
         property = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
      const icaltimetype time = icalproperty_get_exdate(property);
      if (!IsPossible(time)) continue;
      if (time.is_date) excludedDays.insert(DayKey(time));
      else excluded.insert(InstantOf(time, ZoneOrEvents(property, time, zone)));
    }
    const size_t wanted = static_cast<size_t>(std::max(options_.maxOccurrences, 1)) + 1;
    // Each rule gives at most what the limit needs past the skipped ones.
    const size_t perRule = wanted + excluded.size() + excludedDays.size() + overrides_.size();
    for (icalproperty* property = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); property;
         property = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY))
      AddRuleOccurrences(property, start, zone, perRule, summary, found);
    for (icalproperty* property = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); property;
         property = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY))
      AddDateOccurrence(property, start, zone, summary, found);
    std::stable_sort(found.begin(), found.end(),
                     [](const Occurrence& a, const Occurrence& b) { return a.instant < b.instant; });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const Occurrence& a, const Occurrence& b) { return a.instant == b.instant; }),
                found.end());
    std::erase_if(found, [&](const Occurrence& occurrence) {
      return excluded.count(occurrence.instant) > 0 || excludedDays.count(DayKey(occurrence.start)) > 0 ||
             overrides_.count({uid, occurrence.instant}) > 0;
    });
    const size_t limit = static_cast<size_t>(std::max(options_.maxOccurrences, 0));
    if (found.size() > limit) {
      found.resize(limit);
      Skip(summary, "occurrences after the first " + std::to_string(limit) + " not imported");
    }
    return found;
  }

  void AddTimed(const ItemFields& fields, const Occurrence& occurrence, const EventLength& length,
                const std::string& summary) {
    const WallTime shownStart = ShownWall(occurrence.instant, occurrence.zone, local_);
    if (!InScheduleRange(shownStart)) {
      Skip(summary, "occurrence " + DigitsOf(occurrence.start) + " out of range");
      return;
    }
    int64_t minutes = 0;
    if (occurrence.periodSeconds) {
      minutes = *occurrence.periodSeconds / kSecondsPerMinuteLong;
    } else if (length.nominalDays == 0) {
      minutes = length.exactSeconds / kSecondsPerMinuteLong;
    } else {
      // The same wall clock days later, then the exact part: as long as the clocks show.
      const int64_t end = InstantDaysLater(occurrence.start, length.nominalDays, occurrence.zone) + length.exactSeconds;
      minutes = WallMinutesBetween(shownStart, ShownWall(end, occurrence.zone, local_));
    }
    if (minutes < 0 || minutes > INT32_MAX) {
      Skip(summary, "length out of range");
      return;
    }
    AddItem(fields, shownStart, static_cast<int32_t>(minutes), summary);
  }

  void AddAllDay(const ItemFields& fields, const Occurrence& occurrence, const EventLength& length,
                 const std::string& summary) {
    const int64_t seconds = occurrence.periodSeconds.value_or(length.nominalDays * kSecondsPerDayLong + length.exactSeconds);
    const int64_t days = std::max<int64_t>(1, (seconds + kSecondsPerDayLong - 1) / kSecondsPerDayLong);
    const int64_t limit = std::max(options_.maxOccurrences, 1);
    const WallTime first = ShownWall(occurrence.instant, nullptr, local_);
    for (int64_t offset = 0; offset < std::min(days, limit); ++offset) {
      WallTime day = first;
      day.hour = 0;
      day.minute = options_.allDayStartMinute;
      AddItem(fields, day, options_.allDayLengthMinutes, summary, static_cast<int32_t>(offset));
    }
    if (days > limit) Skip(summary, "days after the first " + std::to_string(limit) + " not imported");
  }

  void AddItem(const ItemFields& fields, const WallTime& start, int32_t length, const std::string& summary,
               int32_t daysLater = 0) {
    auto& entries = staged_.entries;
    if (entries.size() >= static_cast<size_t>(clsScheduleCol::kMaxCountedItems)) {
      if (!fullReported_) Skip(summary, "a schedule holds at most " + std::to_string(clsScheduleCol::kMaxCountedItems) + " items; the rest is not imported");
      fullReported_ = true;
      return;
    }
    // Day and time apart: before 30 December 1899 the serial day counts back
    // while the time of day still counts forward.
    Date itemDate = DateSerial(start.year, start.month, start.day + daysLater);
    const Date startTime = TimeSerial(0, start.hour * kMinutesPerHour + start.minute, 0);
    if (fields.exactItemDate && DateOnly(*fields.exactItemDate) == itemDate) itemDate = *fields.exactItemDate;
    // Keys are unique without regard to case; a blank key is no key.
    std::string key = fields.key;
    if (key.find_first_not_of(' ') != std::string::npos && !itemKeys_.insert(FoldCase(key)).second) {
      Skip(summary, "key " + key + " not kept: " + Error(errnum::kDuplicateKey).Description());
      key.clear();
    }
    entries.push_back({std::move(key), itemDate, startTime, length, fields.text, fields.category, fields.room,
                       fields.notes, fields.priority, fields.uid, fields.stamp, fields.choices});
    ++report_.itemsImported;
  }

  const ImportOptions& options_;
  LocalZone local_;
  Staged staged_;
  std::shared_ptr<clsRoomCol>& rooms_ = staged_.rooms;
  std::unordered_set<std::string> roomKeys_;
  std::unordered_set<std::string> itemKeys_;
  ImportReport report_;
  icalcomponent* calendar_ = nullptr;
  int32_t calendarLine_ = 0;
  int32_t line_ = 0;
  bool ours_ = false;
  bool exact_ = false;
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
  const std::vector<CalendarLines> lines = LinesOfCalendars(text);
  CalendarReader reader(options, rooms != nullptr);
  for (size_t index = 0; index < calendars.size(); ++index) {
    const CalendarLines where = index < lines.size() ? lines[index] : CalendarLines{};
    reader.Read(calendars[index], where.parts, where.begin);
  }
  ReplaceWithStaged(reader.Result(), items, categories, rooms);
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
