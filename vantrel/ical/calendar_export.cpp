// Writes a schedule as one VCALENDAR: an item is a VEVENT at a floating local
// time; what no standard property holds goes into the extension properties of
// calendar_names.h. The lines are written here rather than through libical,
// whose writer leaves commas in CATEGORIES unescaped and drops CRs.

#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "vantrel/ical/calendar_file.h"
#include "vantrel/ical/calendar_names.h"
#include "vantrel/ical/calendar_text.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/platform/safe_file_replace.h"

namespace vantrel::ical {

namespace {

constexpr int kLowestStandardPriority = 0;
constexpr int kHighestStandardPriority = 9;
constexpr int kMinutesPerHour = 60;
constexpr size_t kUidRandomWords = 2;
constexpr const char* kUidDomain = "@vantrel";

// Shortest text that reads back as the same double.
std::string ExactNumber(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

std::string FloatingStart(const clsScheduleEl& item) {
  const DateParts day = PartsOf(DateOnly(item.ItemDate()));
  const int32_t minutes = MinutesOfDay(item.StartTime());
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d%02d%02dT%02d%02d00", day.year, day.month, day.day,
                minutes / kMinutesPerHour, minutes % kMinutesPerHour);
  return buffer;
}

// Whole days as days, anything else as hours and minutes: a floating time
// has no offset changes, so the two mean the same.
std::string DurationOf(int32_t minutes) {
  if (minutes > 0 && minutes % kMinutesPerDay == 0) return "P" + std::to_string(minutes / kMinutesPerDay) + "D";
  std::string text = "PT";
  if (minutes >= kMinutesPerHour) text += std::to_string(minutes / kMinutesPerHour) + "H";
  if (minutes % kMinutesPerHour != 0 || minutes < kMinutesPerHour) text += std::to_string(minutes % kMinutesPerHour) + "M";
  return text;
}

// Unique in practice across schedules and machines: 128 random bits.
std::string NewUid(std::mt19937_64& random) {
  std::string uid;
  char buffer[20];
  for (size_t word = 0; word < kUidRandomWords; ++word) {
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(random()));
    uid += buffer;
  }
  return uid + kUidDomain;
}

std::string StampNow() {
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  const auto day = std::chrono::floor<std::chrono::days>(now);
  const std::chrono::year_month_day ymd(day);
  const std::chrono::hh_mm_ss<std::chrono::seconds> time(now - day);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return buffer;
}

void AppendExtension(std::string& out, const char* name, std::string_view text) {
  AppendLine(out, name, EncodeExact(text));
}

// A standard text property, with an exact copy beside it when TEXT cannot
// carry it unchanged. Left out when it would read as empty: readers drop the
// spaces at either end, and some refuse a property without a value.
void AppendText(std::string& out, const char* name, const char* exactName, const std::string& text) {
  if (text.empty()) return;
  const std::string escaped = EscapeText(text);
  if (escaped.find_first_not_of(" \t") != std::string::npos) AppendLine(out, name, escaped);
  if (NeedsExactCopy(text)) AppendExtension(out, exactName, text);
}

void AppendCategoryNames(std::string& out, const clsCategoryCol& categories, const char* name,
                         const std::string& group) {
  std::string nameAndParameters;
  for (int32_t position = 1; position <= categories.Count(); ++position) {
    const auto category = categories.Item(Variant(position));
    nameAndParameters = name;
    if (!group.empty()) nameAndParameters += std::string(";") + names::kGroupParameter + "=" + group;
    nameAndParameters += std::string(";") + names::kColorParameter + "=" + std::to_string(category->Color());
    AppendLine(out, nameAndParameters, EncodeExact(category->Name()));
  }
}

void AppendCalendarFacts(std::string& out, const clsScheduleCol& items, const clsCategoryCol* categories,
                         const clsRoomCol* rooms) {
  AppendLine(out, "BEGIN", "VCALENDAR");
  AppendLine(out, "VERSION", "2.0");
  AppendLine(out, "PRODID", names::kProductId);
  AppendLine(out, names::kFormat, names::kFormatVersion);
  if (!items.Title().empty()) AppendLine(out, names::kCalendarName, EscapeText(items.Title()));
  const std::pair<const char*, const std::string*> texts[] = {{names::kTitle, &items.Title()},
                                                              {names::kSubject, &items.Subject()},
                                                              {names::kCreator, &items.Creator()},
                                                              {names::kDescription, &items.Description()}};
  for (const auto& [name, text] : texts)
    if (!text->empty()) AppendExtension(out, name, *text);
  if (categories) AppendCategoryNames(out, *categories, names::kColorCategory, "");
  const auto& groups = *items.Categories();
  for (int16_t group = 1; group <= groups.Count(); ++group) {
    AppendExtension(out, names::kGroup, groups.Item(Variant(group))->Name());
    AppendCategoryNames(out, *groups.Item(Variant(group)), names::kGroupCategory, std::to_string(group));
  }
  if (rooms)
    for (int32_t position = 1; position <= rooms->Count(); ++position)
      AppendExtension(out, names::kRoom, rooms->Item(Variant(position))->Name());
}

// The colour category as CATEGORIES (its name, also for a position that
// names one) and exactly, with its kind, as an extension.
void AppendColorCategory(std::string& out, const clsScheduleEl& item, const clsCategoryCol* categories,
                         std::vector<std::string>& categoryNames) {
  const Variant& category = item.Category();
  if (category.IsEmpty()) return;
  if (category.IsNumber()) {
    AppendLine(out, names::kCategoryPosition, ExactNumber(category.AsNumber()));
    if (categories && categories->Exists(category)) categoryNames.push_back(categories->Item(category)->Name());
    return;
  }
  AppendExtension(out, names::kCategoryName, category.AsText());
  categoryNames.push_back(category.AsText());
}

// The item's calendar identity, given on its first export and kept, so that
// exporting it again gives the same UID and DTSTAMP.
// An imported recurring event gave its UID to every occurrence: the second
// one exported gets its own.
void EnsureIdentity(clsScheduleEl& item, std::mt19937_64& random, const std::string& stamp,
                    std::unordered_set<std::string>& written) {
  if (item.Internal().CalendarUid().empty() || written.count(item.Internal().CalendarUid()) > 0)
    item.Internal().SetCalendarUid(NewUid(random));
  written.insert(item.Internal().CalendarUid());
  if (item.Internal().CalendarStamp().empty()) item.Internal().SetCalendarStamp(stamp);
}

struct IdentitySource {
  std::mt19937_64 random;
  std::string stamp;
  std::unordered_set<std::string> written;
};

void AppendEvent(std::string& out, clsScheduleEl& item, const clsCategoryCol* categories, IdentitySource& identity) {
  EnsureIdentity(item, identity.random, identity.stamp, identity.written);
  AppendLine(out, "BEGIN", "VEVENT");
  AppendLine(out, "UID", EscapeText(item.Internal().CalendarUid()));
  AppendLine(out, "DTSTAMP", item.Internal().CalendarStamp());
  AppendLine(out, "DTSTART", FloatingStart(item));
  AppendLine(out, "DURATION", DurationOf(item.Length()));
  AppendText(out, "SUMMARY", names::kExactSummary, item.DisplayText());
  AppendText(out, "DESCRIPTION", names::kExactDescription, item.Notes());
  AppendText(out, "LOCATION", names::kExactLocation, item.Room());
  if (item.Priority() >= kLowestStandardPriority && item.Priority() <= kHighestStandardPriority) {
    if (item.Priority() != kLowestStandardPriority) AppendLine(out, "PRIORITY", std::to_string(item.Priority()));
  } else {
    AppendLine(out, names::kPriority, std::to_string(item.Priority()));
  }
  if (!item.Name().empty()) AppendExtension(out, names::kKey, item.Name());
  if (item.ItemDate() != DateOnly(item.ItemDate())) AppendLine(out, names::kItemDate, ExactNumber(item.ItemDate()));

  std::vector<std::string> categoryNames;
  AppendColorCategory(out, item, categories, categoryNames);
  const auto& choices = *item.Categories();
  for (int32_t group = 1; group <= choices.Count(); ++group) {
    const std::string& choice = choices.At(group)->Name();
    if (choice.empty()) continue;
    AppendLine(out, std::string(names::kChoice) + ";" + names::kGroupParameter + "=" + std::to_string(group),
               EncodeExact(choice));
    categoryNames.push_back(choice);
  }
  // One CATEGORIES per name, its commas escaped: every reader keeps it one name.
  for (const std::string& name : categoryNames)
    if (!name.empty()) AppendLine(out, "CATEGORIES", EscapeText(name));
  AppendLine(out, "END", "VEVENT");
}

}  // namespace

std::string ExportCalendar(const std::shared_ptr<clsScheduleCol>& items,
                           const std::shared_ptr<clsCategoryCol>& categories, const std::shared_ptr<clsRoomCol>& rooms) {
  // Held: the items are reached through the collection for the whole export.
  const std::shared_ptr<clsScheduleCol> schedule = items;
  std::random_device seedSource;
  IdentitySource identity{std::mt19937_64((static_cast<uint64_t>(seedSource()) << 32) ^ seedSource()), StampNow(), {}};
  std::string out;
  AppendCalendarFacts(out, *schedule, categories.get(), rooms.get());
  for (int32_t position = 1; position <= schedule->Count(); ++position)
    AppendEvent(out, *schedule->At(position), categories.get(), identity);
  AppendLine(out, "END", "VCALENDAR");
  return out;
}

void ExportCalendarFile(const std::string& path, const std::shared_ptr<clsScheduleCol>& items,
                        const std::shared_ptr<clsCategoryCol>& categories, const std::shared_ptr<clsRoomCol>& rooms) {
  platform::ReplaceFileContents(path, ExportCalendar(items, categories, rooms));
}

}  // namespace vantrel::ical
