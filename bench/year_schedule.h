#pragma once
// The schedule the grid benchmarks work on: a 1280x800 day grid of 2024 with
// categories and two other-category groups, scrolled to a fortnight in July,
// filled with random items; and a reporter that keeps each benchmark's times
// for the summary lines.

#include <benchmark/benchmark.h>

#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "vantrel/core/color.h"
#include "vantrel/grid/schedule.h"
#include "vantrel/platform/font.h"
#include "vantrel/grid/detail/engine_access.h"

namespace vantrel::bench {

inline constexpr int kWidth = 1280;
inline constexpr int kHeight = 800;
inline constexpr int kDaysInYear = 366;  // 2024
// The view starts at day index 180 and shows 14 days (13 whole, one in part).
inline constexpr int kFirstDayInView = 180;
inline constexpr int kDaysInView = 14;
inline constexpr unsigned kSeed = 20240101;
// Items start on a quarter hour from 07:00 to 18:00 and last 15 minutes to 3 hours.
inline constexpr int kQuarterMinutes = 15;
inline constexpr int kQuartersPerHour = 4;
inline constexpr int kFirstStartHour = 7;
inline constexpr int kLastStartHour = 18;
inline constexpr int kLongestQuarters = 12;
// One outcome in four of a draw over the names plus blanks leaves the item without one.
inline constexpr int kBlankOutcomesForCategories = 2;
inline constexpr int kBlankOutcomesForChoices = 1;

inline const char* const kCategories[] = {"Meeting", "Client", "Review", "Travel", "Personal", "Training"};
inline const char* const kPriorities[] = {"High", "Normal", "Low"};
inline const char* const kStatuses[] = {"Tentative", "Confirmed", "Done"};

// The day index (0 = 1 January) of the next random item.
using DayPicker = std::function<int(std::mt19937&)>;

// A day grid of 2024 with the categories and the two groups, not yet drawn.
inline std::unique_ptr<Schedule> MakeEmptyYear() {
  auto schedule = std::make_unique<Schedule>();
  schedule->SetFont(std::make_shared<platform::Font>("DejaVu Sans", 8.25));
  schedule->InitProperties();
  schedule->SetAutoRedraw(false);
  schedule->SetMinMaxDate(DateSerial(2024, 1, 1), DateSerial(2024, 12, 31));
  auto& categories = *schedule->Categories();
  const int categoryCount = static_cast<int>(std::size(kCategories));
  for (int k = 0; k < categoryCount; ++k) categories.Add(kCategories[k], Rgb(40 * k, 200 - 25 * k, 120 + 20 * k));
  auto& items = *schedule->ScheduleItems();
  auto priority = items.Categories()->Add("Priority");
  for (const char* name : kPriorities) priority->Add(name, Rgb(200, 60, 60));
  auto status = items.Categories()->Add("Status");
  for (const char* name : kStatuses) status->Add(name, Rgb(60, 160, 90));
  return schedule;
}

// `count` items on the days the picker gives, between 07:00 and 19:00, a
// quarter of them without a category and of their choices.
inline void AddRandomItems(Schedule& schedule, int count, const DayPicker& day, std::mt19937& random) {
  auto& items = *schedule.ScheduleItems();
  items.Internal().SetNoRefresh(true);
  const int categoryCount = static_cast<int>(std::size(kCategories));
  std::uniform_int_distribution<int> quarter(kFirstStartHour * kQuartersPerHour, kLastStartHour * kQuartersPerHour);
  std::uniform_int_distribution<int> length(1, kLongestQuarters);
  std::uniform_int_distribution<int> category(0, categoryCount + kBlankOutcomesForCategories - 1);
  const int choiceCount = static_cast<int>(std::size(kPriorities));
  std::uniform_int_distribution<int> choice(0, choiceCount + kBlankOutcomesForChoices - 1);
  const Date first = DateSerial(2024, 1, 1);
  const int before = items.Count();
  for (int i = before; i < before + count; ++i) {
    const int q = quarter(random);
    const int c = category(random);
    const Variant cat = c < categoryCount ? Variant(kCategories[c]) : Variant();
    const Date start = TimeSerial(q / kQuartersPerHour, q % kQuartersPerHour * kQuarterMinutes, 0);
    auto item = items.Add("", first + day(random), start, length(random) * kQuarterMinutes,
                          "Appointment " + std::to_string(i), cat);
    const int p = choice(random);
    if (p < choiceCount) item->Categories()->Item(Variant(1))->SetName(kPriorities[p]);
    const int s = choice(random);
    if (s < choiceCount) item->Categories()->Item(Variant(2))->SetName(kStatuses[s]);
  }
  items.Internal().SetNoRefresh(false);
}

// Draws the year at 1280x800 scrolled to the fortnight in view; the whole
// working day is in view vertically.
inline void ShowFortnight(Schedule& schedule) {
  schedule.SetAutoRedraw(true);
  schedule.Resize(kWidth, kHeight);
  EngineOf(schedule).HScroll().SetValue(kFirstDayInView);
}

// Days drawn evenly from a range of day indexes.
inline DayPicker DaysFrom(int firstDay, int days) {
  return [dist = std::uniform_int_distribution<int>(firstDay, firstDay + days - 1)](std::mt19937& random) mutable {
    return dist(random);
  };
}

// The fortnight's 1,000 items in view; for a larger `count` as many again
// as make up `count` on the days out of view. Drawn and scrolled to the fortnight.
inline constexpr int kItemsInView = 1000;
inline constexpr unsigned kOtherDaysSeed = 20241231;
inline std::unique_ptr<Schedule> MakeYearWithFortnightInView(int count) {
  auto schedule = MakeEmptyYear();
  std::mt19937 random(kSeed);
  AddRandomItems(*schedule, kItemsInView, DaysFrom(kFirstDayInView, kDaysInView), random);
  if (count > kItemsInView) {
    std::mt19937 other(kOtherDaysSeed);
    std::uniform_int_distribution<int> day(0, kDaysInYear - kDaysInView - 1);
    const auto outOfView = [&](std::mt19937& r) {
      const int d = day(r);
      return d < kFirstDayInView ? d : d + kDaysInView;
    };
    AddRandomItems(*schedule, count - kItemsInView, outOfView, other);
  }
  ShowFortnight(*schedule);
  return schedule;
}

// Keeps each benchmark's times per iteration so the summary can compare them.
// Ratios are taken from processor time: on a machine shared with other work
// the wall-clock times swing with the load, the work done does not.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  struct Times {
    double real = 0;
    double cpu = 0;
  };
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration)
        times_[run.benchmark_name()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
  }
  Times Of(const std::string& name) const {
    const auto found = times_.find(name);
    return found == times_.end() ? Times{} : found->second;
  }

 private:
  std::map<std::string, Times> times_;
};

}  // namespace vantrel::bench
