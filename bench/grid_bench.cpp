// A full repaint of a 1280x800 day grid of a year scrolled to a fortnight in
// July: with 1,000 items, all on the fortnight in view, and with 32,767 items
// (the most a collection is meant to hold) spread over the whole year, about
// 1,250 of them in view. The items in view cost about the same in both; the
// 31,500 others cost only their column test and their category marks, which
// every item gets by design, so the second repaint should stay close to the
// first.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "vantrel/grid/schedule.h"
#include "vantrel/core/color.h"
#include "vantrel/platform/font.h"
#include "vantrel/grid/detail/engine_access.h"

namespace {

using vantrel::DateSerial;
using vantrel::Rgb;
using vantrel::TimeSerial;
using vantrel::Variant;

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kDaysInYear = 366;  // 2024
// The view starts at day index 180 and shows 14 days (13 whole, one in part).
constexpr int kFirstDayInView = 180;
constexpr int kDaysInView = 14;
constexpr unsigned kSeed = 20240101;
// Items start on a quarter hour from 07:00 to 18:00 and last 15 minutes to 3 hours.
constexpr int kQuarterMinutes = 15;
constexpr int kQuartersPerHour = 4;
constexpr int kFirstStartHour = 7;
constexpr int kLastStartHour = 18;
constexpr int kLongestQuarters = 12;
// One outcome in four of a draw over the names plus blanks leaves the item without one.
constexpr int kBlankOutcomesForCategories = 2;
constexpr int kBlankOutcomesForChoices = 1;

const char* const kCategories[] = {"Meeting", "Client", "Review", "Travel", "Personal", "Training"};
const char* const kPriorities[] = {"High", "Normal", "Low"};
const char* const kStatuses[] = {"Tentative", "Confirmed", "Done"};

// A day grid of 2024 with categories, two groups and `count` items on random
// days of the given range between 07:00 and 19:00, a quarter of them without a
// category and of their choices.
std::unique_ptr<vantrel::Schedule> MakeYear(int count, int firstDay, int days) {
  auto schedule = std::make_unique<vantrel::Schedule>();
  schedule->SetFont(std::make_shared<vantrel::platform::Font>("DejaVu Sans", 8.25));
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
  items.Internal().SetNoRefresh(true);

  std::mt19937 random(kSeed);
  std::uniform_int_distribution<int> day(firstDay, firstDay + days - 1);
  std::uniform_int_distribution<int> quarter(kFirstStartHour * kQuartersPerHour, kLastStartHour * kQuartersPerHour);
  std::uniform_int_distribution<int> length(1, kLongestQuarters);
  std::uniform_int_distribution<int> category(0, categoryCount + kBlankOutcomesForCategories - 1);
  const int choiceCount = static_cast<int>(std::size(kPriorities));
  std::uniform_int_distribution<int> choice(0, choiceCount + kBlankOutcomesForChoices - 1);
  const vantrel::Date first = DateSerial(2024, 1, 1);
  for (int i = 0; i < count; ++i) {
    const int q = quarter(random);
    const int c = category(random);
    const Variant cat = c < categoryCount ? Variant(kCategories[c]) : Variant();
    const vantrel::Date start = TimeSerial(q / kQuartersPerHour, q % kQuartersPerHour * kQuarterMinutes, 0);
    auto item = items.Add("", first + day(random), start, length(random) * kQuarterMinutes,
                          "Appointment " + std::to_string(i), cat);
    const int p = choice(random);
    if (p < choiceCount) item->Categories()->Item(Variant(1))->SetName(kPriorities[p]);
    const int s = choice(random);
    if (s < choiceCount) item->Categories()->Item(Variant(2))->SetName(kStatuses[s]);
  }
  items.Internal().SetNoRefresh(false);
  schedule->SetAutoRedraw(true);
  schedule->Resize(kWidth, kHeight);
  // The whole working day is in view vertically.
  EngineOf(*schedule).HScroll().SetValue(kFirstDayInView);
  return schedule;
}

void RefreshYear(benchmark::State& state, int count, int firstDay, int days) {
  auto schedule = MakeYear(count, firstDay, days);
  for (auto _ : state) {
    schedule->Refresh();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_GridRefresh1000(benchmark::State& state) { RefreshYear(state, 1000, kFirstDayInView, kDaysInView); }
BENCHMARK(BM_GridRefresh1000)->Unit(benchmark::kMillisecond);

void BM_GridRefresh32767(benchmark::State& state) { RefreshYear(state, 32767, 0, kDaysInYear); }
BENCHMARK(BM_GridRefresh32767)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's times per iteration so the summary can compare them.
// The ratio is taken from processor time: on a machine shared with other work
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

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto small = reporter.Of("BM_GridRefresh1000");
  const auto large = reporter.Of("BM_GridRefresh32767");
  if (small.cpu > 0) {
    std::printf("grid refresh 1280x800 per repaint, processor time: 1000 items %.3f ms, 32767 items %.3f ms\n",
                small.cpu, large.cpu);
    std::printf("grid refresh 1280x800 per repaint, wall clock: 1000 items %.3f ms, 32767 items %.3f ms\n",
                small.real, large.real);
    std::printf("ratio grid_refresh_32767_vs_1000 %.3f\n", large.cpu / small.cpu);
  }
  benchmark::Shutdown();
  return 0;
}
