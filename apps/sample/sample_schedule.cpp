/*
 * Builds a fixed demo schedule from constant tables. Each table row becomes one item through
 * clsScheduleCol::Add, and Choose then sets that item's choices in the two category groups made by
 * AddSampleGroups. LoadDaySample adds a stand-up on each working day plus the fortnight's
 * meetings, then limits the date range. LoadRoomSample adds five rooms and one day of bookings
 * that name their room. Both loaders run inside FillHeldBack, which also sets the visible hours
 * after filling.
 */
#include "sample/sample_schedule.h"

#include <string>

#include "vantrel/core/color.h"

namespace vantrel::sample {

namespace {
// Room bookings carry the day a room grid gives its items: it has no date axis.
constexpr Date kRoomItemDate = 29221;  // 1 January 1980

constexpr int kSampleYear = 2026;
constexpr int kSampleMonth = 3;
constexpr int kFirstDayOfMonth = 2;  // a Monday
// Fourteen days from the first Monday make two full weeks, so day indices in kMeetings run from 0
// to 13.
constexpr int kDaysShown = 14;

// The working day the samples show: 07:00 to 19:00.
constexpr int kFirstHour = 7;
constexpr int kHoursShown = 12;

// A display name with its colour; every category table below has this shape.
struct NamedColor {
  const char* name;
  Color color;
};

// Plain colour categories, added to the control's own category collection and named by each item's
// category text.
constexpr NamedColor kCategories[] = {
    {"Meeting", Rgb(91, 155, 213)},  {"Client", Rgb(237, 125, 49)},   {"Review", Rgb(112, 173, 71)},
    {"Travel", Rgb(165, 105, 189)},  {"Personal", Rgb(255, 192, 0)}, {"Training", Rgb(68, 200, 200)},
};

constexpr const char* kPriorityGroup = "Priority";
// Each group has exactly three members, the array size that AddGroup takes.
constexpr NamedColor kPriorities[] = {
    {"High", Rgb(220, 50, 50)}, {"Normal", Rgb(70, 130, 180)}, {"Low", Rgb(160, 160, 160)}};
constexpr const char* kStatusGroup = "Status";
constexpr NamedColor kStatuses[] = {
    {"Tentative", Rgb(250, 200, 90)}, {"Confirmed", Rgb(60, 170, 90)}, {"Done", Rgb(120, 120, 120)}};

// One appointment of the fortnight: the day (0 = the first Monday), the start,
// the length in minutes, the text, the category and the two group choices.
struct Meeting {
  int day;
  int hour;
  int minute;
  int length;
  const char* text;
  const char* category;
  const char* priority;
  const char* status;
};

// Several rows overlap in time. For example, on day 0 the 14:00 item of 90 minutes runs until
// 15:30 and so covers the 14:30 call.
constexpr Meeting kMeetings[] = {
    {0, 10, 0, 60, "Sprint planning", "Meeting", "High", "Confirmed"},
    {0, 12, 30, 60, "Lunch with Dana", "Personal", "Low", "Confirmed"},
    {0, 14, 0, 90, "Acme Corp kickoff", "Client", "High", "Confirmed"},
    {0, 14, 30, 30, "Call back supplier", "Client", "Normal", "Tentative"},
    {0, 16, 30, 45, "Expense reports", "Review", "Low", "Tentative"},
    {1, 7, 30, 120, "Train to Leeds", "Travel", "Normal", "Confirmed"},
    {1, 10, 30, 120, "Site visit: Leeds depot", "Client", "High", "Confirmed"},
    {1, 13, 0, 60, "Lunch with depot team", "Client", "Normal", "Confirmed"},
    {1, 15, 0, 90, "Return train", "Travel", "Normal", "Confirmed"},
    {1, 15, 30, 30, "Dial-in: budget", "Meeting", "Normal", "Tentative"},
    {2, 10, 0, 90, "Design review: billing", "Review", "High", "Confirmed"},
    {2, 10, 30, 30, "Vendor call", "Client", "Normal", "Tentative"},
    {2, 13, 0, 60, "Security awareness", "Training", "Normal", "Confirmed"},
    {2, 15, 0, 60, "1:1 with Sam", "Meeting", "Normal", "Confirmed"},
    {2, 16, 0, 120, "Quarterly numbers", "Review", "High", "Tentative"},
    {3, 9, 30, 150, "Workshop: customer journeys", "Training", "Normal", "Confirmed"},
    {3, 12, 0, 60, "Gym", "Personal", "Low", "Confirmed"},
    {3, 14, 0, 45, "Interview: backend role", "Meeting", "High", "Confirmed"},
    {3, 14, 30, 60, "Interview debrief", "Meeting", "Normal", "Tentative"},
    {3, 16, 0, 30, "Dentist", "Personal", "Normal", "Confirmed"},
    {4, 10, 0, 60, "Demo to Acme", "Client", "High", "Confirmed"},
    {4, 11, 0, 30, "Retrospective", "Review", "Normal", "Confirmed"},
    {4, 12, 30, 90, "Team lunch", "Personal", "Low", "Confirmed"},
    {4, 15, 0, 60, "Release sign-off", "Review", "High", "Tentative"},
    {5, 10, 0, 120, "Kids' football", "Personal", "Low", "Confirmed"},
    {6, 17, 0, 60, "Plan the week", "Personal", "Low", "Tentative"},
    {7, 10, 0, 60, "Sprint review", "Review", "High", "Done"},
    {7, 11, 0, 60, "Sprint planning", "Meeting", "High", "Confirmed"},
    {7, 13, 30, 30, "Payroll cut-off", "Review", "Normal", "Done"},
    {7, 14, 0, 120, "Board pack drafting", "Review", "Normal", "Tentative"},
    {7, 14, 0, 60, "Acme weekly", "Client", "Normal", "Confirmed"},
    {8, 7, 30, 60, "Flight to Dublin", "Travel", "Normal", "Confirmed"},
    {8, 10, 0, 240, "Partner summit", "Client", "High", "Confirmed"},
    {8, 12, 0, 60, "Lunch: partner panel", "Client", "Normal", "Confirmed"},
    {8, 17, 0, 90, "Flight home", "Travel", "Normal", "Tentative"},
    {9, 9, 30, 60, "Architecture forum", "Meeting", "Normal", "Confirmed"},
    {9, 11, 0, 60, "Mentoring: Priya", "Training", "Low", "Confirmed"},
    {9, 13, 0, 30, "Doctor", "Personal", "Normal", "Confirmed"},
    {9, 14, 0, 60, "Budget review", "Review", "High", "Tentative"},
    {9, 14, 30, 60, "Hiring sync", "Meeting", "Normal", "Tentative"},
    {10, 10, 0, 120, "Customer advisory board", "Client", "High", "Confirmed"},
    {10, 13, 0, 180, "First-aid course", "Training", "Normal", "Confirmed"},
    {10, 16, 30, 30, "Weekly report", "Review", "Low", "Confirmed"},
    {11, 9, 30, 30, "Release go/no-go", "Review", "High", "Confirmed"},
    {11, 11, 0, 60, "All hands", "Meeting", "Normal", "Confirmed"},
    {11, 12, 0, 60, "Farewell lunch: Tom", "Personal", "Low", "Confirmed"},
    {11, 15, 0, 90, "Planning poker", "Meeting", "Normal", "Tentative"},
    {13, 16, 0, 90, "Family dinner", "Personal", "Low", "Confirmed"},
};

// The daily stand-up of every working day.
constexpr const char* kStandUp = "Team stand-up";
constexpr int kStandUpHour = 9;
constexpr int kStandUpLength = 15;
constexpr int kDaysPerWeek = 7;
constexpr int kWorkingDaysPerWeek = 5;

// Each booking's room string is one of these five names.
constexpr const char* kRooms[] = {"Boardroom", "Aurora", "Harbour", "Studio", "Lab"};

struct Booking {
  const char* room;
  int hour;
  int minute;
  int length;
  const char* text;
  const char* category;
  const char* priority;
  const char* status;
};

// All bookings fall on one day, and several overlap within a room, such as the Harbour pitches at
// 10:00 and 10:30, each lasting 60 minutes.
constexpr Booking kBookings[] = {
    {"Boardroom", 8, 30, 60, "Exec briefing", "Meeting", "High", "Confirmed"},
    {"Boardroom", 10, 0, 120, "Board meeting", "Review", "High", "Confirmed"},
    {"Boardroom", 13, 0, 60, "Acme contract review", "Client", "High", "Tentative"},
    {"Boardroom", 15, 0, 90, "Investor call", "Client", "Normal", "Confirmed"},
    {"Boardroom", 15, 30, 30, "Press prep", "Meeting", "Normal", "Tentative"},
    {"Aurora", 9, 0, 30, "Stand-up: platform", "Meeting", "Normal", "Confirmed"},
    {"Aurora", 9, 30, 90, "Design critique", "Review", "Normal", "Confirmed"},
    {"Aurora", 11, 30, 60, "Interview: designer", "Meeting", "High", "Confirmed"},
    {"Aurora", 14, 0, 120, "Onboarding session", "Training", "Normal", "Confirmed"},
    {"Harbour", 8, 0, 60, "Breakfast with partners", "Client", "Normal", "Confirmed"},
    {"Harbour", 10, 0, 60, "Vendor pitch", "Client", "Normal", "Tentative"},
    {"Harbour", 10, 30, 60, "Vendor pitch (overflow)", "Client", "Low", "Tentative"},
    {"Harbour", 13, 30, 90, "Sales training", "Training", "Normal", "Confirmed"},
    {"Harbour", 16, 0, 60, "Retro: Q1", "Review", "Normal", "Done"},
    {"Studio", 9, 0, 180, "Recording: tutorials", "Training", "Normal", "Confirmed"},
    {"Studio", 13, 0, 60, "Podcast", "Meeting", "Low", "Tentative"},
    {"Studio", 15, 0, 120, "Editing", "Review", "Low", "Confirmed"},
    {"Lab", 8, 30, 240, "Hardware bring-up", "Review", "High", "Confirmed"},
    {"Lab", 11, 0, 60, "Safety check", "Training", "Normal", "Confirmed"},
    {"Lab", 14, 0, 60, "Prototype demo", "Client", "High", "Confirmed"},
    {"Lab", 16, 30, 60, "Lab clean-up", "Personal", "Low", "Confirmed"},
};

// Creates a group in the category super-collection and fills it with the three names and colours,
// in table order.
void AddGroup(clsSchCategorySuperCol& groups, const char* name, const NamedColor (&members)[3]) {
  const std::shared_ptr<clsCategoryCol> group = groups.Add(name);
  for (const NamedColor& member : members) group->Add(member.name, member.color);
}

// Sets the item's choice in the Priority group (1) and the Status group (2).
void Choose(clsScheduleEl& item, const char* priority, const char* status) {
  item.Categories()->Item(Variant(1))->SetName(priority);
  item.Categories()->Item(Variant(2))->SetName(status);
}

// Loads without a repaint per item, then shows the result once.
template <class Control, class Fill>
void FillHeldBack(Control& control, Fill fill) {
  control.SetAutoRedraw(false);
  fill();
  // Start time and day length are set while redraw is still off, so they also land in the single
  // repaint.
  control.SetStartTime(TimeSerial(kFirstHour, 0, 0));
  control.SetDayLength(kHoursShown);
  control.SetAutoRedraw(true);
}
}  // namespace

Date FirstDay() { return DateSerial(kSampleYear, kSampleMonth, kFirstDayOfMonth); }
// FirstDay is day 2 of the month. LastDay adds kDaysShown - 1 to reach day 15, so FirstDay to
// LastDay spans exactly 14 days.
Date LastDay() { return DateSerial(kSampleYear, kSampleMonth, kFirstDayOfMonth + kDaysShown - 1); }

void AddSampleCategories(clsCategoryCol& categories) {
  for (const NamedColor& category : kCategories) categories.Add(category.name, category.color);
}

void AddSampleGroups(clsScheduleCol& items) {
  AddGroup(*items.Categories(), kPriorityGroup, kPriorities);
  AddGroup(*items.Categories(), kStatusGroup, kStatuses);
}

void AddSampleMeetings(clsScheduleCol& items) {
  for (int day = 0; day < kDaysShown; ++day) {
    // FirstDay is a Monday, so a day % 7 of 5 or 6 is a weekend. The stand-up therefore skips days
    // 5, 6, 12 and 13 and is added ten times.
    if (day % kDaysPerWeek >= kWorkingDaysPerWeek) continue;
    // Stand-ups are added before the table meetings, so they come first in the collection's order.
    const auto standUp = items.Add("", FirstDay() + day, TimeSerial(kStandUpHour, 0, 0), kStandUpLength, kStandUp,
                                   Variant("Meeting"));
    Choose(*standUp, "Normal", "Confirmed");
  }
  for (const Meeting& m : kMeetings) {
    const auto item = items.Add("", FirstDay() + m.day, TimeSerial(m.hour, m.minute, 0), m.length, m.text,
                                Variant(m.category));
    Choose(*item, m.priority, m.status);
  }
}

void AddSampleRooms(clsRoomCol& rooms) {
  for (const char* room : kRooms) rooms.Add(room);
}

void AddSampleBookings(clsScheduleCol& items) {
  for (const Booking& b : kBookings) {
    // All bookings share kRoomItemDate. Apart from their times, only the room name, passed as the
    // last argument, tells them apart.
    const auto item = items.Add("", kRoomItemDate, TimeSerial(b.hour, b.minute, 0), b.length, b.text,
                                Variant(b.category), b.room);
    Choose(*item, b.priority, b.status);
  }
}

void LoadDaySample(Schedule& schedule) {
  // Categories and groups are added before any item, so each item's category text and the choices
  // Choose sets name entries that already exist.
  FillHeldBack(schedule, [&] {
    AddSampleCategories(*schedule.Categories());
    AddSampleGroups(*schedule.ScheduleItems());
    AddSampleMeetings(*schedule.ScheduleItems());
    // SetMinMaxDate limits the day grid to the fortnight, while LoadRoomSample sets no range.
    schedule.SetMinMaxDate(FirstDay(), LastDay());
  });
}

void LoadRoomSample(RoomSchedule& schedule) {
  FillHeldBack(schedule, [&] {
    AddSampleCategories(*schedule.Categories());
    AddSampleGroups(*schedule.ScheduleItems());
    // Rooms go in before the bookings that name them.
    AddSampleRooms(*schedule.Rooms());
    AddSampleBookings(*schedule.ScheduleItems());
  });
}

}  // namespace vantrel::sample
