// A full repaint of a 1280x800 day grid of a year scrolled to a fortnight in
// July: with 1,000 items, all on the fortnight in view, and with 32,767 items
// (the most a collection is meant to hold) spread over the whole year, about
// 1,250 of them in view. The items in view cost about the same in both; the
// 31,500 others cost only their column test and their category marks, which
// every item gets by design, so the second repaint should stay close to the
// first.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

#include "year_schedule.h"

namespace {

using vantrel::bench::CollectingReporter;
using vantrel::bench::kDaysInView;
using vantrel::bench::kDaysInYear;
using vantrel::bench::kFirstDayInView;

// A day grid of 2024 with `count` items on random days of the given range, drawn.
std::unique_ptr<vantrel::Schedule> MakeYear(int count, int firstDay, int days) {
  auto schedule = vantrel::bench::MakeEmptyYear();
  std::mt19937 random(vantrel::bench::kSeed);
  vantrel::bench::AddRandomItems(*schedule, count, vantrel::bench::DaysFrom(firstDay, days), random);
  vantrel::bench::ShowFortnight(*schedule);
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
