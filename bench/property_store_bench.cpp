// Writing a control to the host's property store and reading it back must cost
// the same per list entry whether the control holds ten categories, groups and
// rooms or a thousand categories, a hundred groups of twenty and a thousand
// rooms: no key is looked for by walking the store, no list is walked per entry.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "best_time_per_unit.h"
#include "vantrel/grid/room_schedule.h"
#include "vantrel/platform/memory_property_store.h"

namespace {

constexpr int64_t kElementsPerGroup = 20;
// Categories, groups of twenty and rooms, each this many (groups: a tenth at the large size).
constexpr int64_t kSmall = 10;
constexpr int64_t kLarge = 1000;
constexpr int64_t kGroupsPerCategory = 10;

int64_t GroupsFor(int64_t size) { return size == kSmall ? kSmall : size / kGroupsPerCategory; }
int64_t EntriesFor(int64_t size) { return size + GroupsFor(size) * kElementsPerGroup + size; }

// A control whose repaints are off, so that only the store's work is timed.
std::unique_ptr<vantrel::RoomSchedule> FilledControl(int64_t size) {
  auto control = std::make_unique<vantrel::RoomSchedule>();
  control->InitProperties();
  control->SetAutoRedraw(false);
  for (int64_t i = 1; i <= size; ++i) {
    control->Categories()->Add("Category " + std::to_string(i), static_cast<vantrel::Color>(i));
    control->Rooms()->Add("Room " + std::to_string(i));
  }
  for (int64_t g = 1; g <= GroupsFor(size); ++g) {
    auto group = control->ScheduleItems()->Categories()->Add("Group " + std::to_string(g));
    for (int64_t k = 1; k <= kElementsPerGroup; ++k)
      group->Add("Element " + std::to_string(g) + "." + std::to_string(k), static_cast<vantrel::Color>(k));
  }
  return control;
}

void BM_WriteThenReadProperties(benchmark::State& state) {
  const int64_t size = state.range(0);
  const auto source = FilledControl(size);
  vantrel::RoomSchedule target;
  for (auto _ : state) {
    vantrel::platform::MemoryPropertyStore store;
    source->WriteProperties(store);
    target.ReadProperties(store);
    benchmark::DoNotOptimize(target.Rooms()->Count());
  }
  if (target.Rooms()->Count() != size) state.SkipWithError("the rooms did not come back");
  state.SetItemsProcessed(state.iterations() * EntriesFor(size));
}
// Repeated so that the ratio can use the quietest run of each size.
constexpr int kRepetitions = 5;
BENCHMARK(BM_WriteThenReadProperties)->Arg(kSmall)->Arg(kLarge)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  vantrel::bench::BestTimePerUnitReporter reporter(
      [](int64_t size) { return static_cast<double>(EntriesFor(size)); });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& perEntry = reporter.NanosecondsPerUnit();
  if (!perEntry.count(kSmall) || !perEntry.count(kLarge)) return 0;
  const double small = perEntry.at(kSmall);
  const double large = perEntry.at(kLarge);
  std::printf("property store write and read, CPU time per entry: %.1f ns at %lld entries, %.1f ns at %lld entries\n",
              small, static_cast<long long>(EntriesFor(kSmall)), large, static_cast<long long>(EntriesFor(kLarge)));
  std::printf("ratio property_store %.3f\n", large / small);
  return 0;
}
