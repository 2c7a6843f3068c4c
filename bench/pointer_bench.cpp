// The hover path of a pointer move over a 1280x800 day grid scrolled to a
// fortnight in July: the same 1,000 items in view, alone and with 31,767 more
// on the other days of the year. The moves go over the grid through a fixed
// list of points, onto items and off them, so that the highlight moves as it
// does under a user's pointer. A move looks only at the items the last
// repaint drew, so both should cost the same. For comparison, the walk over
// every item that finds the item under a point, as a move would without the
// index.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

#include "vantrel/grid/hit_test.h"
#include "vantrel/grid/detail/engine_access.h"
#include "year_schedule.h"

namespace {

using vantrel::bench::CollectingReporter;
using vantrel::bench::kItemsInView;
constexpr int kMostItems = 32767;
constexpr int kPoints = 1024;
constexpr unsigned kPointsSeed = 7;

// Points over the grid area, right of the bars and below the headers.
std::vector<vantrel::grid::PointerPoint> PointsOverTheGrid(vantrel::grid::GridEngine& engine) {
  const vantrel::grid::GridState g = engine.State();
  std::mt19937 random(kPointsSeed);
  std::uniform_real_distribution<float> x(static_cast<float>(vantrel::grid::ColumnsLeft(g)),
                                          static_cast<float>(g.surfaceWidth - 1));
  std::uniform_real_distribution<float> y(static_cast<float>(vantrel::grid::GetHeaderHeight(g)),
                                          static_cast<float>(g.surfaceHeight - 1));
  std::vector<vantrel::grid::PointerPoint> points;
  for (int i = 0; i < kPoints; ++i) points.push_back({x(random), y(random)});
  return points;
}

void HoverYear(benchmark::State& state, int count) {
  auto schedule = vantrel::bench::MakeYearWithFortnightInView(count);
  vantrel::grid::GridEngine& engine = EngineOf(*schedule);
  const auto points = PointsOverTheGrid(engine);
  size_t next = 0;
  int64_t hits = 0;
  for (auto _ : state) {
    const vantrel::grid::PointerPoint& p = points[next];
    next = (next + 1) % points.size();
    engine.PointerMove(0, 0, p.x, p.y);
    hits += schedule->SelectedItem() != nullptr;
  }
  state.counters["on items"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}

void WalkYear(benchmark::State& state, int count) {
  auto schedule = vantrel::bench::MakeYearWithFortnightInView(count);
  const auto points = PointsOverTheGrid(EngineOf(*schedule));
  const vantrel::clsScheduleCol& items = *schedule->ScheduleItems();
  size_t next = 0;
  for (auto _ : state) {
    const vantrel::grid::PointerPoint& p = points[next];
    next = (next + 1) % points.size();
    benchmark::DoNotOptimize(vantrel::grid::FirstItemUnder(items, std::span(&p, 1)));
  }
}

void BM_PointerHover1000(benchmark::State& state) { HoverYear(state, kItemsInView); }
BENCHMARK(BM_PointerHover1000)->Unit(benchmark::kMicrosecond);

void BM_PointerHover32767(benchmark::State& state) { HoverYear(state, kMostItems); }
BENCHMARK(BM_PointerHover32767)->Unit(benchmark::kMicrosecond);

void BM_HitTestWalk32767(benchmark::State& state) { WalkYear(state, kMostItems); }
BENCHMARK(BM_HitTestWalk32767)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto small = reporter.Of("BM_PointerHover1000");
  const auto large = reporter.Of("BM_PointerHover32767");
  const auto walk = reporter.Of("BM_HitTestWalk32767");
  if (small.cpu > 0) {
    std::printf("pointer hover 1280x800 per move, processor time: 1000 items %.2f us, 32767 items %.2f us\n",
                small.cpu, large.cpu);
    std::printf("pointer hover 1280x800 per move, wall clock: 1000 items %.2f us, 32767 items %.2f us\n",
                small.real, large.real);
    std::printf("hit test by walking all 32767 items, per move: %.2f us\n", walk.cpu);
    std::printf("ratio pointer_hover_32767_vs_1000 %.3f\n", large.cpu / small.cpu);
  }
  benchmark::Shutdown();
  return 0;
}
