// Filling an item collection with keyed items and clearing it must cost the
// same per item whether the collection holds a thousand items or the full
// 32,767: keyed adds, key lookups and clearing from the front do no work that
// grows with the collection.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "best_time_per_unit.h"
#include "vantrel/model/schedule_items.h"

namespace {

constexpr int64_t kSmallCollection = 1000;
constexpr int64_t kFullCollection = vantrel::clsScheduleCol::kMaxCountedItems;

std::vector<std::string> MakeKeys() {
  std::vector<std::string> keys;
  keys.reserve(kFullCollection);
  for (int64_t i = 0; i < kFullCollection; ++i) keys.push_back("Item " + std::to_string(i));
  return keys;
}

// Made once, before any timing starts.
const std::vector<std::string> gKeys = MakeKeys();

void BM_KeyedFillClear(benchmark::State& state) {
  const auto count = static_cast<size_t>(state.range(0));
  const auto& keys = gKeys;
  vantrel::clsScheduleCol items;
  items.Internal().SetNoRefresh(true);
  for (auto _ : state) {
    for (size_t i = 0; i < count; ++i) items.Add(keys[i], 36526, 0.375, 30, "text");
    benchmark::DoNotOptimize(items.Item(vantrel::Variant(keys[count / 2])));
    items.Clear();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
}
// Repeated so that the ratio can use the quietest run of each size.
constexpr int kRepetitions = 5;
BENCHMARK(BM_KeyedFillClear)
    ->Arg(kSmallCollection)
    ->Arg(kFullCollection)
    ->Repetitions(kRepetitions)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  vantrel::bench::BestTimePerUnitReporter reporter([](int64_t items) { return static_cast<double>(items); });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& perItem = reporter.NanosecondsPerUnit();
  if (!perItem.count(kSmallCollection) || !perItem.count(kFullCollection)) return 0;
  const double small = perItem.at(kSmallCollection);
  const double full = perItem.at(kFullCollection);
  std::printf("keyed fill and clear, CPU time per item: %.1f ns at %lld items, %.1f ns at %lld items\n", small,
              static_cast<long long>(kSmallCollection), full, static_cast<long long>(kFullCollection));
  std::printf("ratio keyed_fill_clear %.3f\n", full / small);
  return 0;
}
