// Opening the schedule properties dialog fills its item tree with one node per
// item, so its cost should grow in step with the item count: 32,767 items
// against 1,000 should take no more than about 33 times as long (40 allowed).
// The headless dialog runner closes the dialog at once, so what is timed is
// building the dialog, filling its texts and its tree, and discarding it.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

#include "vantrel/dialogs/standard_dialogs.h"
#include "year_schedule.h"

namespace {

using vantrel::bench::CollectingReporter;
using vantrel::bench::kDaysInYear;

std::unique_ptr<vantrel::Schedule> MakeSource(int count) {
  auto schedule = vantrel::bench::MakeEmptyYear();
  std::mt19937 random(vantrel::bench::kSeed);
  vantrel::bench::AddRandomItems(*schedule, count, vantrel::bench::DaysFrom(0, kDaysInYear), random);
  return schedule;
}

void OpenScheduleProperties(benchmark::State& state, int count) {
  const auto source = MakeSource(count);
  vantrel::grid::SchedulePropertiesRequest request;
  request.properties = std::make_shared<vantrel::clsProperties>();
  request.scheduleType = vantrel::grid::kDayScheduleType;
  request.firstVisibleDay = source->MinDate();
  request.visibleDayCount = vantrel::bench::kDaysInView;
  request.categories = source->Categories();
  request.scheduleItems = source->ScheduleItems();
  vantrel::dialogs::StandardDialogs dialogs;
  for (auto _ : state) {
    dialogs.ShowScheduleProperties(request);
    benchmark::ClobberMemory();
  }
}

void BM_OpenScheduleProperties1000(benchmark::State& state) { OpenScheduleProperties(state, 1000); }
BENCHMARK(BM_OpenScheduleProperties1000)->Unit(benchmark::kMillisecond);

void BM_OpenScheduleProperties32767(benchmark::State& state) { OpenScheduleProperties(state, 32767); }
BENCHMARK(BM_OpenScheduleProperties32767)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto small = reporter.Of("BM_OpenScheduleProperties1000");
  const auto large = reporter.Of("BM_OpenScheduleProperties32767");
  if (small.cpu > 0) {
    std::printf("opening the schedule properties dialog, processor time: 1000 items %.3f ms, 32767 items %.3f ms\n",
                small.cpu, large.cpu);
    std::printf("ratio schedule_properties_open_32767_vs_1000 %.3f\n", large.cpu / small.cpu);
  }
  benchmark::Shutdown();
  return 0;
}
