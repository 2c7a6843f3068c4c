// A planner Refresh repaints the whole surface. With 1,000 items all in the
// week shown and with 32,767 items over the whole year (about 630 in that
// week) the repaint should cost about the same: the others cost only their
// week test and their category marks. Handing the planner its items (a copy
// of each) is measured on its own.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

#include "vantrel/planner/week_planner.h"
#include "year_schedule.h"

namespace {

using vantrel::bench::CollectingReporter;
using vantrel::bench::kDaysInYear;
using vantrel::bench::kFirstDayInView;

constexpr int kDaysPerWeek = 7;
constexpr int kWidth = 256;
constexpr int kHeight = 800;

std::unique_ptr<vantrel::Schedule> MakeSource(int count, int firstDay, int days) {
  auto schedule = vantrel::bench::MakeEmptyYear();
  std::mt19937 random(vantrel::bench::kSeed);
  vantrel::bench::AddRandomItems(*schedule, count, vantrel::bench::DaysFrom(firstDay, days), random);
  return schedule;
}

std::unique_ptr<vantrel::WeekPlanner> MakePlanner(const vantrel::Schedule& source) {
  auto planner = std::make_unique<vantrel::WeekPlanner>();
  planner->InitProperties();
  planner->SetMinMaxDate(source.MinDate(), source.MaxDate());
  planner->SetCategories(source.Categories());
  planner->SetScheduleItems(source.ScheduleItems());
  planner->Resize(kWidth, kHeight);
  planner->ShowDay(source.MinDate() + kFirstDayInView);
  return planner;
}

void Refresh(benchmark::State& state, int count, int firstDay, int days) {
  const auto source = MakeSource(count, firstDay, days);
  const auto planner = MakePlanner(*source);
  for (auto _ : state) {
    planner->Refresh();
    benchmark::ClobberMemory();
  }
}

// The day index of the Sunday that starts the week shown: the planner shows
// whole weeks, and the grids' view begins on a Saturday.
int FirstDayOfWeekShown() {
  const vantrel::Date shown = vantrel::DateSerial(2024, 1, 1) + kFirstDayInView;
  return kFirstDayInView - (vantrel::Weekday(shown) - 1);
}

void BM_PlannerRefresh1000(benchmark::State& state) {
  Refresh(state, 1000, FirstDayOfWeekShown(), kDaysPerWeek);
}
BENCHMARK(BM_PlannerRefresh1000)->Unit(benchmark::kMillisecond);

void BM_PlannerRefresh32767(benchmark::State& state) { Refresh(state, 32767, 0, kDaysInYear); }
BENCHMARK(BM_PlannerRefresh32767)->Unit(benchmark::kMillisecond);

void BM_PlannerTakeItems32767(benchmark::State& state) {
  const auto source = MakeSource(32767, 0, kDaysInYear);
  vantrel::WeekPlanner planner;
  planner.InitProperties();
  for (auto _ : state) {
    planner.SetScheduleItems(source->ScheduleItems());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlannerTakeItems32767)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto small = reporter.Of("BM_PlannerRefresh1000");
  const auto large = reporter.Of("BM_PlannerRefresh32767");
  const auto take = reporter.Of("BM_PlannerTakeItems32767");
  if (small.cpu > 0) {
    std::printf("planner refresh %dx%d per repaint, processor time: 1000 items %.3f ms, 32767 items %.3f ms\n",
                kWidth, kHeight, small.cpu, large.cpu);
    std::printf("planner taking 32767 items, processor time: %.3f ms\n", take.cpu);
    std::printf("ratio planner_refresh_32767_vs_1000 %.3f\n", large.cpu / small.cpu);
  }
  benchmark::Shutdown();
  return 0;
}
