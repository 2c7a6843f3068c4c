// Conflict building: the library's builder against the literal reference
// (exchange sort, every pair of a run, registration by scanning), measured in
// the same run on the same schedules. Ends with one "ratio <case> <value>" line
// per case: the reference's processor time over ours.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "support/conflict_lists.h"
#include "support/reference/conflicts_reference.h"
#include "vantrel/model/conflicts.h"
#include "vantrel/model/schedule_items.h"

namespace {

using namespace vantrel;

constexpr int32_t kMostItems = 32767;
constexpr int32_t kSmallSchedule = 100;
constexpr int32_t kDaysInYear = 365;
constexpr int32_t kWorkingWeek = 5;
const Date kFirstDay = DateSerial(2024, 1, 1);

// Office hours on a quarter-hour grid, 15 minutes to 2 hours, in random order:
// the everyday shape of a busy schedule.
std::shared_ptr<clsScheduleCol> OfficeSchedule(int32_t itemCount, int32_t dayCount, uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int32_t> day(0, dayCount - 1), quarter(8 * 4, 17 * 4 + 3), quarters(1, 8);
  auto items = std::make_shared<clsScheduleCol>();
  items->Internal().SetNoRefresh(true);
  for (int32_t i = 0; i < itemCount; ++i)
    items->Add("", kFirstDay + day(random), TimeSerial(0, 15 * quarter(random), 0), 15 * quarters(random), "");
  return items;
}

// Every item on the same day, one minute long, the starts walking round the
// clock: a day cannot hold more than 1,440 one-minute items without overlap,
// so each item meets only the 22 or so others that share its minute.
std::shared_ptr<clsScheduleCol> CrowdedDay(int32_t itemCount) {
  constexpr int32_t kMinutesPerDayCount = 1440;
  auto items = std::make_shared<clsScheduleCol>();
  items->Internal().SetNoRefresh(true);
  for (int32_t i = 0; i < itemCount; ++i)
    items->Add("", kFirstDay, TimeSerial(0, (i * 7) % kMinutesPerDayCount, 0), 1, "");
  return items;
}

struct Case {
  std::string name;
  std::shared_ptr<clsScheduleCol> items;
  std::shared_ptr<clsConflictCol> ours;
  ConflictList referenceResult;
};

std::unique_ptr<Case> MakeCase(const std::string& name, std::shared_ptr<clsScheduleCol> items) {
  auto ours = std::make_shared<clsConflictCol>();
  ours->Internal().SetMode(kConflictDayMode);
  ours->Internal().SetScheduleItems(items);
  return std::make_unique<Case>(Case{name, std::move(items), std::move(ours), {}});
}

void RunOurs(benchmark::State& state, Case& c) {
  for (auto _ : state) {
    c.ours->Internal().SetIsCurrent(false);
    benchmark::DoNotOptimize(c.ours->Count());
  }
}

void RunReference(benchmark::State& state, Case& c) {
  reference::Query query;
  query.items = c.items;
  query.mode = kConflictDayMode;
  for (auto _ : state) {
    c.referenceResult = reference::BuildConflicts(query);
    benchmark::DoNotOptimize(c.referenceResult.data());
  }
}

// Keeps each run's processor time per iteration, to print the ratios at the
// end. Processor time, because the machines this runs on are shared: wall time
// swings with the neighbours' load, processor time much less.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) seconds_[run.run_name.function_name] = run.GetAdjustedCPUTime() * TimeUnitSeconds(run.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }
  double Seconds(const std::string& benchmarkName) const {
    const auto it = seconds_.find(benchmarkName);
    return it == seconds_.end() ? 0 : it->second;
  }

 private:
  static double TimeUnitSeconds(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond: return 1e-9;
      case benchmark::kMicrosecond: return 1e-6;
      case benchmark::kMillisecond: return 1e-3;
      case benchmark::kSecond: return 1;
    }
    return 1;
  }
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::unique_ptr<Case>> cases;
  cases.push_back(MakeCase("conflicts_year", OfficeSchedule(kMostItems, kDaysInYear, 1)));
  cases.push_back(MakeCase("conflicts_one_day", CrowdedDay(kMostItems)));
  cases.push_back(MakeCase("conflicts_100", OfficeSchedule(kSmallSchedule, kWorkingWeek, 2)));

  for (const auto& c : cases) {
    Case* current = c.get();
    auto* ours = benchmark::RegisterBenchmark((c->name + "/ours").c_str(),
                                              [current](benchmark::State& state) { RunOurs(state, *current); });
    auto* reference = benchmark::RegisterBenchmark((c->name + "/reference").c_str(),
                                                   [current](benchmark::State& state) { RunReference(state, *current); });
    ours->Unit(benchmark::kMillisecond);
    reference->Unit(benchmark::kMillisecond);
    if (c->items->Count() > kSmallSchedule) {
      // The reference is quadratic: one run of each is all the time allows.
      ours->Iterations(1);
      reference->Iterations(1);
    }
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  int status = 0;
  for (const auto& c : cases) {
    const bool same = vantrel::testing::ListOf(*c->ours) == c->referenceResult;
    status |= same ? 0 : 1;
    const double ours = reporter.Seconds(c->name + "/ours");
    const double reference = reporter.Seconds(c->name + "/reference");
    std::printf("%s: %d items, %d elements, results %s; ours %.6f s, reference %.6f s, ratio %.1f\n", c->name.c_str(),
                c->items->Count(), c->ours->Count(), same ? "identical" : "DIFFERENT", ours, reference,
                ours > 0 ? reference / ours : 0.0);
  }
  for (const auto& c : cases) {
    const double ours = reporter.Seconds(c->name + "/ours");
    std::printf("ratio %s %.2f\n", c->name.c_str(), ours > 0 ? reporter.Seconds(c->name + "/reference") / ours : 0.0);
  }
  benchmark::Shutdown();
  return status;
}
