// Moving an item over a 1280x800 day grid scrolled to a fortnight in July:
// the same 1,000 items in view, alone and with 31,767 more on the other days
// of the year. A drag report (the tip and the edge zone, away from the edges,
// so no scroll) should cost the same for both; a drop with ConflictWarn on
// builds the target's conflicts over the whole schedule and repaints, and
// should grow no faster than n log n.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/drop_target.h"
#include "vantrel/platform/headless/headless_message_box.h"
#include "vantrel/platform/services.h"
#include "year_schedule.h"

namespace {

using vantrel::bench::CollectingReporter;
using vantrel::bench::kItemsInView;
constexpr int kMostItems = 32767;
constexpr int kPoints = 1024;
// Points stay this far from every edge zone, so that no report scrolls.
constexpr float kClearOfZones = 40;
constexpr unsigned kPointsSeed = 11;
constexpr int16_t kOver = 2;
// The two columns and the row a drop alternates between, so that no drop lands where the item is.
constexpr int kFirstDropColumn = 2;
constexpr int kSecondDropColumn = 5;
constexpr int kDropRow = 6;

// With ConflictWarn on and an item in view selected, as a held press leaves it.
std::unique_ptr<vantrel::Schedule> MakeYear(int count) {
  auto schedule = vantrel::bench::MakeYearWithFortnightInView(count);
  schedule->SetConflictWarn(true);
  // The first item is one of those in view.
  schedule->SetSelectedItem(schedule->ScheduleItems()->At(1));
  return schedule;
}

void DragReports(benchmark::State& state, int count) {
  auto schedule = MakeYear(count);
  vantrel::grid::GridEngine& engine = EngineOf(*schedule);
  const vantrel::grid::GridState g = engine.State();
  std::mt19937 random(kPointsSeed);
  std::uniform_real_distribution<float> x(static_cast<float>(vantrel::grid::ColumnsLeft(g)) + kClearOfZones,
                                          static_cast<float>(g.surfaceWidth) - kClearOfZones);
  std::uniform_real_distribution<float> y(static_cast<float>(vantrel::grid::GetHeaderHeight(g)) + kClearOfZones,
                                          static_cast<float>(g.surfaceHeight) - kClearOfZones);
  std::vector<std::pair<float, float>> points;
  for (int i = 0; i < kPoints; ++i) points.emplace_back(x(random), y(random));
  engine.SetMouseDown(true);
  size_t next = 0;
  for (auto _ : state) {
    const auto& [px, py] = points[next];
    next = (next + 1) % points.size();
    engine.DragOver(&engine.picScreenWindow(), px, py, kOver);
  }
  if (engine.ScrollDirection() != 0) state.SkipWithError("a report fell into an edge zone");
}

void Drops(benchmark::State& state, int count) {
  auto schedule = MakeYear(count);
  vantrel::grid::GridEngine& engine = EngineOf(*schedule);
  auto& boxes = dynamic_cast<vantrel::platform::headless::HeadlessMessageBoxes&>(
      *vantrel::platform::Current().messageBoxes);
  const vantrel::grid::GridState g = engine.State();
  const auto columnX = [&](int column) {
    return static_cast<float>(vantrel::grid::ColumnsLeft(g) + column * g.columnWidth + g.columnWidth / 2);
  };
  const float y = static_cast<float>(vantrel::grid::GetHeaderHeight(g) + kDropRow * g.rowHeight + 2) + vantrel::grid::kDropPointAbove;
  bool first = true;
  for (auto _ : state) {
    // Every box takes its default button, Yes: the item moves each time.
    engine.SetMouseDown(true);
    engine.DragDrop(&engine.picScreenWindow(), columnX(first ? kFirstDropColumn : kSecondDropColumn), y);
    first = !first;
    boxes.ClearLog();
  }
}

void BM_DragReport1000(benchmark::State& state) { DragReports(state, kItemsInView); }
BENCHMARK(BM_DragReport1000)->Unit(benchmark::kMicrosecond);
void BM_DragReport32767(benchmark::State& state) { DragReports(state, kMostItems); }
BENCHMARK(BM_DragReport32767)->Unit(benchmark::kMicrosecond);
void BM_DropConflictWarn1000(benchmark::State& state) { Drops(state, kItemsInView); }
BENCHMARK(BM_DropConflictWarn1000)->Unit(benchmark::kMillisecond);
void BM_DropConflictWarn32767(benchmark::State& state) { Drops(state, kMostItems); }
BENCHMARK(BM_DropConflictWarn32767)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto reportSmall = reporter.Of("BM_DragReport1000");
  const auto reportLarge = reporter.Of("BM_DragReport32767");
  const auto dropSmall = reporter.Of("BM_DropConflictWarn1000");
  const auto dropLarge = reporter.Of("BM_DropConflictWarn32767");
  if (reportSmall.cpu > 0 && dropSmall.cpu > 0) {
    const double n = kMostItems;
    const double m = kItemsInView;
    std::printf("drag report per report: 1000 items %.2f us, 32767 items %.2f us\n", reportSmall.cpu,
                reportLarge.cpu);
    std::printf("drop with ConflictWarn per drop: 1000 items %.3f ms, 32767 items %.3f ms\n", dropSmall.cpu,
                dropLarge.cpu);
    std::printf("n log n grows by %.1f from 1000 to 32767 items\n", n * std::log(n) / (m * std::log(m)));
    std::printf("ratio drag_report_32767_vs_1000 %.3f\n", reportLarge.cpu / reportSmall.cpu);
    std::printf("ratio drop_conflict_warn_32767_vs_1000 %.3f\n", dropLarge.cpu / dropSmall.cpu);
  }
  benchmark::Shutdown();
  return 0;
}
