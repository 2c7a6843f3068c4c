// Calendar export and import of a full schedule (32,767 items), in MB/s, and
// our import against libical parsing the same text alone.

#include <benchmark/benchmark.h>
#include <libical/ical.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "vantrel/core/serial_date.h"
#include "vantrel/ical/calendar_file.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/schedule_items.h"

namespace {

constexpr int32_t kItems = 32767;
constexpr int kMinutesPerSlot = 15;
constexpr int kSlotsPerDay = 40;
constexpr double kBytesPerMegabyte = 1e6;
constexpr int kRepeats = 3;

struct Fixture {
  std::shared_ptr<vantrel::clsScheduleCol> items = std::make_shared<vantrel::clsScheduleCol>();
  std::shared_ptr<vantrel::clsCategoryCol> categories = std::make_shared<vantrel::clsCategoryCol>();
  std::string text;

  Fixture() {
    categories->Add("Red", 0x0000FF);
    items->Internal().SetNoRefresh(true);
    for (int32_t i = 0; i < kItems; ++i) {
      auto item = items->Add("", vantrel::DateSerial(2024, 1, 1 + i / kSlotsPerDay),
                             vantrel::TimeSerial(8, (i % kSlotsPerDay) * kMinutesPerSlot, 0), 30,
                             "Appointment " + std::to_string(i), vantrel::Variant("Red"));
      item->SetNotes("Notes, with a comma");
    }
    text = vantrel::ical::ExportCalendar(items, categories);
  }
};

// Built once in main, before the benchmarks run.
Fixture* gFixture = nullptr;
Fixture& Shared() { return *gFixture; }

void BM_Export(benchmark::State& state) {
  auto& f = Shared();
  for (auto _ : state) benchmark::DoNotOptimize(vantrel::ical::ExportCalendar(f.items, f.categories));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);

void BM_Import(benchmark::State& state) {
  auto& f = Shared();
  for (auto _ : state) {
    auto items = std::make_shared<vantrel::clsScheduleCol>();
    auto categories = std::make_shared<vantrel::clsCategoryCol>();
    benchmark::DoNotOptimize(vantrel::ical::ImportCalendar(f.text, items, categories));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond);

void BM_LibicalParseAlone(benchmark::State& state) {
  auto& f = Shared();
  for (auto _ : state) {
    icalcomponent* root = icalparser_parse_string(f.text.c_str());
    benchmark::DoNotOptimize(root);
    icalcomponent_free(root);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_LibicalParseAlone)->Unit(benchmark::kMillisecond);

template <typename Body>
double BestSeconds(Body body) {
  double best = 1e300;
  for (int i = 0; i < kRepeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    body();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  Fixture fixture;
  gFixture = &fixture;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  auto& f = Shared();
  const double importSeconds = BestSeconds([&] {
    auto items = std::make_shared<vantrel::clsScheduleCol>();
    auto categories = std::make_shared<vantrel::clsCategoryCol>();
    vantrel::ical::ImportCalendar(f.text, items, categories);
  });
  const double parseSeconds = BestSeconds([&] { icalcomponent_free(icalparser_parse_string(f.text.c_str())); });
  const double exportSeconds = BestSeconds([&] { vantrel::ical::ExportCalendar(f.items, f.categories); });
  const double megabytes = static_cast<double>(f.text.size()) / kBytesPerMegabyte;
  std::printf("ical export %.1f MB/s, import %.1f MB/s, libical parse alone %.1f MB/s (%.1f MB)\n",
              megabytes / exportSeconds, megabytes / importSeconds, megabytes / parseSeconds, megabytes);
  std::printf("ratio ical_import_vs_libical_parse %.2f\n", importSeconds / parseSeconds);
  return 0;
}
