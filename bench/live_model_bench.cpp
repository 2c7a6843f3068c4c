// What the live model costs on a shown 1280x800 day grid of a year scrolled
// to a fortnight in July, with 1,000 and with 32,767 items:
// - adding items one by one through ScheduleItems()->Add, each on a random day
//   of the year without a category, as a host filling a shown control does
//   (an addition out of view no longer repaints; one in view still does);
// - undoing a move of an item in view (the step played back, then one repaint).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

#include "year_schedule.h"

namespace {

using vantrel::bench::CollectingReporter;
using vantrel::bench::kDaysInYear;
constexpr int kAddsPerIteration = 200;
constexpr unsigned kAddSeed = 20240704;

void AddOneByOne(benchmark::State& state, int count) {
  auto schedule = vantrel::bench::MakeYearWithFortnightInView(count - kAddsPerIteration);
  auto& items = *schedule->ScheduleItems();
  std::mt19937 random(kAddSeed);
  std::uniform_int_distribution<int> day(0, kDaysInYear - 1);
  const vantrel::Date first = vantrel::DateSerial(2024, 1, 1);
  for (auto _ : state) {
    for (int i = 0; i < kAddsPerIteration; ++i)
      items.Add("", first + day(random), vantrel::TimeSerial(9, 0, 0), 30, "Added");
    state.PauseTiming();
    items.Internal().SetNoRefresh(true);
    for (int i = 0; i < kAddsPerIteration; ++i) items.Remove(vantrel::Variant(items.Count()));
    items.Internal().SetNoRefresh(false);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kAddsPerIteration);
}

void BM_AddShown1000(benchmark::State& state) { AddOneByOne(state, 1000); }
BENCHMARK(BM_AddShown1000)->Unit(benchmark::kMillisecond);
void BM_AddShown32767(benchmark::State& state) { AddOneByOne(state, 32767); }
BENCHMARK(BM_AddShown32767)->Unit(benchmark::kMillisecond);

void UndoMove(benchmark::State& state, int count) {
  auto schedule = vantrel::bench::MakeYearWithFortnightInView(count);
  // The first item lies in the fortnight in view.
  const auto item = schedule->ScheduleItems()->Item(vantrel::Variant(1));
  for (auto _ : state) {
    state.PauseTiming();
    schedule->BeginUndoStep("Move");
    item->SetStartTime(item->StartTime() + vantrel::TimeSerial(0, 15, 0));
    schedule->EndUndoStep();
    state.ResumeTiming();
    schedule->Undo();
  }
}

void BM_UndoMove1000(benchmark::State& state) { UndoMove(state, 1000); }
BENCHMARK(BM_UndoMove1000)->Unit(benchmark::kMillisecond);
void BM_UndoMove32767(benchmark::State& state) { UndoMove(state, 32767); }
BENCHMARK(BM_UndoMove32767)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto addSmall = reporter.Of("BM_AddShown1000");
  const auto addLarge = reporter.Of("BM_AddShown32767");
  if (addSmall.cpu > 0) {
    std::printf("add one by one to a shown grid, per %d adds: 1000 items %.3f ms, 32767 items %.3f ms\n",
                kAddsPerIteration, addSmall.cpu, addLarge.cpu);
    std::printf("ratio add_shown_32767_vs_1000 %.3f\n", addLarge.cpu / addSmall.cpu);
  }
  const auto undoSmall = reporter.Of("BM_UndoMove1000");
  const auto undoLarge = reporter.Of("BM_UndoMove32767");
  if (undoSmall.cpu > 0) {
    std::printf("undo of a move with its repaint: 1000 items %.3f ms, 32767 items %.3f ms\n", undoSmall.cpu,
                undoLarge.cpu);
    std::printf("ratio undo_move_32767_vs_1000 %.3f\n", undoLarge.cpu / undoSmall.cpu);
  }
  benchmark::Shutdown();
  return 0;
}
