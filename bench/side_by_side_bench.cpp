// The side-by-side layout against the classic stacking on the same busy
// schedules: a full repaint of a 1280x800 day grid with 1,000 items on the
// fortnight in view (about 70 a day, most of them overlapping) and with
// 32,767 items over the year; and the hover highlight, which lays out the
// item's whole column again to find its lane. Stacking is the reference: the
// ratios say what the lanes cost on top of it.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "vantrel/grid/detail/engine_access.h"
#include "year_schedule.h"

namespace {

using vantrel::bench::CollectingReporter;

std::unique_ptr<vantrel::Schedule> MakeBusy(int count, int32_t layout) {
  auto schedule = vantrel::bench::MakeYearWithFortnightInView(count);
  schedule->SetOverlapLayout(layout);
  return schedule;
}

void Refresh(benchmark::State& state, int count, int32_t layout) {
  auto schedule = MakeBusy(count, layout);
  for (auto _ : state) {
    schedule->Refresh();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// The first item the last repaint drew.
int32_t SomeDrawnItem(vantrel::Schedule& schedule) {
  const auto& items = *schedule.ScheduleItems();
  for (int32_t i = 1; i <= items.Count(); ++i)
    if (items.At(i)->DrawLeft() != vantrel::clsScheduleEl::kNotDrawn) return i;
  return 1;
}

void Highlight(benchmark::State& state, int count, int32_t layout) {
  auto schedule = MakeBusy(count, layout);
  schedule->Refresh();
  vantrel::grid::GridEngine& engine = vantrel::grid::EngineOf(*schedule);
  const int32_t item = SomeDrawnItem(*schedule);
  for (auto _ : state) {
    engine.DrawAppts(item, true);
    engine.DrawAppts(item, false);
    benchmark::ClobberMemory();
  }
}

void BM_StackedRefresh1000(benchmark::State& state) { Refresh(state, 1000, vantrel::olStacked); }
void BM_SideBySideRefresh1000(benchmark::State& state) { Refresh(state, 1000, vantrel::olSideBySide); }
void BM_StackedRefresh32767(benchmark::State& state) { Refresh(state, 32767, vantrel::olStacked); }
void BM_SideBySideRefresh32767(benchmark::State& state) { Refresh(state, 32767, vantrel::olSideBySide); }
void BM_StackedHighlight32767(benchmark::State& state) { Highlight(state, 32767, vantrel::olStacked); }
void BM_SideBySideHighlight32767(benchmark::State& state) { Highlight(state, 32767, vantrel::olSideBySide); }
BENCHMARK(BM_StackedRefresh1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SideBySideRefresh1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StackedRefresh32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SideBySideRefresh32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StackedHighlight32767)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SideBySideHighlight32767)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto ratio = [&](const char* name, const char* stacked, const char* sideBySide) {
    const auto reference = reporter.Of(stacked);
    const auto ours = reporter.Of(sideBySide);
    if (reference.cpu > 0) {
      std::printf("%s: stacked %.3f, side by side %.3f (processor time per run, as reported)\n", name,
                  reference.cpu, ours.cpu);
      std::printf("ratio %s %.3f\n", name, ours.cpu / reference.cpu);
    }
  };
  ratio("side_by_side_refresh_1000", "BM_StackedRefresh1000", "BM_SideBySideRefresh1000");
  ratio("side_by_side_refresh_32767", "BM_StackedRefresh32767", "BM_SideBySideRefresh32767");
  ratio("side_by_side_highlight_32767", "BM_StackedHighlight32767", "BM_SideBySideHighlight32767");
  benchmark::Shutdown();
  return 0;
}
