// Saving and opening a full schedule (32,767 items with notes and three groups
// of other categories), against the physical limit of a plain sequential read
// of the same file into memory, measured in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/files/file_ops.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/other_categories.h"
#include "vantrel/model/properties.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/core/serial_date.h"

namespace {

using namespace vantrel;

// Items fill 40 slots of 15 minutes a day from 08:00, so 32,767 items cover 819 full days plus 7
// items on day 819 (counted from 0). For example, item 45 falls on day 1 at 09:15.
constexpr int32_t kItemCount = 32767;
constexpr int kMinutesPerSlot = 15;
constexpr int kSlotsPerDay = 40;

// The three collections that SaveFile and LoadFile take together. Each field starts as a new empty
// collection, so a default-built Schedule is a blank target for loading.
struct Schedule {
  std::shared_ptr<clsScheduleCol> items = std::make_shared<clsScheduleCol>();
  std::shared_ptr<clsCategoryCol> categories = std::make_shared<clsCategoryCol>();
  std::shared_ptr<clsProperties> settings = std::make_shared<clsProperties>();
};

// Adds a named group to the items' other categories with one member per name. The colour grows by
// 0x050505 before each add, so the first member gets 0x152535 and the second 0x1A2A3A.
void AddGroup(clsScheduleCol& items, const std::string& name, const std::vector<std::string>& members) {
  auto group = items.Categories()->Add(name);
  Color color = 0x102030;
  for (const auto& member : members) group->Add(member, color += 0x050505);
}

std::unique_ptr<Schedule> MakeFullSchedule() {
  auto schedule = std::make_unique<Schedule>();
  clsScheduleCol& items = *schedule->items;
  items.SetTitle("Clinic rota");
  items.SetDescription("All appointments of the year");
  schedule->categories->SetName("Categories");
  const std::vector<std::string> colours = {"Red", "Green", "Blue", "Yellow", "Orange", "Purple", "Grey", "Teal"};
  // The colours are 0x1F1F1F times the index, so the first category, Red, gets 0.
  for (size_t i = 0; i < colours.size(); ++i) schedule->categories->Add(colours[i], static_cast<Color>(0x1F1F1F * i));
  AddGroup(items, "Site", {"North", "South", "East", "West"});
  AddGroup(items, "Staff", {"Ann", "Bob", "Chris", "Dana", "Eve", "Frank"});
  AddGroup(items, "Urgency", {"Low", "Normal", "High"});
  // Each list is picked by the item index modulo its size. The trailing empty string gives every
  // fifth item an empty Site name (i % 5 == 4) and every fourth item an empty Urgency name (i % 4
  // == 3).
  const std::vector<std::vector<std::string>> choices = {{"North", "South", "East", "West", ""},
                                                         {"Ann", "Bob", "Chris", "Dana", "Eve", "Frank"},
                                                         {"Low", "Normal", "High", ""}};

  const Date firstDay = DateSerial(2024, 1, 1);
  for (int32_t i = 0; i < kItemCount; ++i) {
    const int slot = i % kSlotsPerDay;
    // Odd items carry a colour name and even items a number from 1 to 8, so both kinds of category
    // value go into the file. For example, item 3 gets "Yellow" and item 4 gets 5.
    const Variant category = i % 2 ? Variant(colours[static_cast<size_t>(i) % colours.size()]) : Variant(1 + i % 8);
    auto item = items.Add("Appt " + std::to_string(i), firstDay + i / kSlotsPerDay,
                          TimeSerial(8, slot * kMinutesPerSlot, 0), 30, "Patient " + std::to_string(i), category);
    item->SetNotes("Bring the referral letter and the insurance card; call back if running late (" +
                   std::to_string(i) + ").");
    item->SetPriority(i % 5);
    // Positions 1 to 3 are paired with choices[0] to choices[2], the Site, Staff and Urgency
    // lists, in the order AddGroup was called.
    for (int32_t g = 1; g <= 3; ++g) {
      const auto& options = choices[static_cast<size_t>(g - 1)];
      item->Categories()->Item(g)->SetName(options[static_cast<size_t>(i) % options.size()]);
    }
  }
  return schedule;
}

// Filled by main before any benchmark runs and only read afterwards. fileBytes sizes the raw read
// buffer and every byte count.
struct BenchData {
  std::string folder;
  std::string path;
  std::unique_ptr<Schedule> full;
  size_t fileBytes = 0;
};

BenchData gData;

// Reads until read returns 0 at end of file or a negative value on error. Once the buffer is full,
// read is asked for 0 bytes, returns 0 and the loop ends, so a longer file is cut at the buffer
// size. Returns 0 when open fails.
size_t RawRead(const std::string& path, std::vector<char>& buffer) {
  const int descriptor = ::open(path.c_str(), O_RDONLY);
  if (descriptor < 0) return 0;
  size_t total = 0;
  for (;;) {
    const ssize_t got = ::read(descriptor, buffer.data() + total, buffer.size() - total);
    if (got <= 0) break;
    total += static_cast<size_t>(got);
  }
  ::close(descriptor);
  return total;
}

// The floor the save and load times are divided by. A read that does not return exactly fileBytes
// marks the run as failed.
void BM_RawRead(benchmark::State& state) {
  std::vector<char> buffer(gData.fileBytes);
  for (auto _ : state) {
    const size_t got = RawRead(gData.path, buffer);
    if (got != gData.fileBytes) state.SkipWithError("short read");
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * gData.fileBytes));
}

// Every iteration overwrites the same path. BM_LoadFile, registered after it, therefore reads the
// file from the last save.
void BM_SaveFile(benchmark::State& state) {
  const Schedule& s = *gData.full;
  for (auto _ : state) {
    if (!FileOps::SaveFile(gData.path, s.items, s.categories, s.settings)) state.SkipWithError("save failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * gData.fileBytes));
}

// Creating and destroying the empty target and the count check run with the timer paused, so only
// LoadFile itself is timed.
void BM_LoadFile(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto target = std::make_unique<Schedule>();
    state.ResumeTiming();
    if (!FileOps::LoadFile(gData.path, target->items, target->categories, target->settings))
      state.SkipWithError("load failed");
    state.PauseTiming();
    if (target->items->Count() != kItemCount) state.SkipWithError("wrong item count");
    target.reset();  // tearing the schedule down is not part of opening it
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * gData.fileBytes));
}

// Wall-clock time is used so that disk waits count. This also adds the "/real_time" suffix to the
// names that main looks up.
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the console table and keeps each benchmark's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Keeps only plain iteration runs without errors. GetAdjustedRealTime is in the benchmark's
  // unit, milliseconds here, and a later run with the same name replaces an earlier one.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        seconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  // Returns 0 for a name never recorded or one whose run failed, which the check in main filters
  // out.
  double Time(const std::string& name) const {
    const auto found = seconds_.find(name);
    return found == seconds_.end() ? 0.0 : found->second;
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  gData.folder = (std::filesystem::temp_directory_path() / "vantrel-files-bench").string();
  std::filesystem::create_directories(gData.folder);
  gData.path = gData.folder + "/full.sch";
  gData.full = MakeFullSchedule();
  const Schedule& s = *gData.full;
  // Saves once before timing, so the file exists for BM_RawRead and its size is known. Exits with
  // 1 if this fails.
  if (!FileOps::SaveFile(gData.path, s.items, s.categories, s.settings)) return 1;
  gData.fileBytes = std::filesystem::file_size(gData.path);
  std::printf("file: %d items, %zu bytes (%.2f MB) in %s\n", kItemCount, gData.fileBytes,
              static_cast<double>(gData.fileBytes) / 1e6, gData.folder.c_str());

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double raw = reporter.Time("BM_RawRead/real_time");
  const double save = reporter.Time("BM_SaveFile/real_time");
  const double load = reporter.Time("BM_LoadFile/real_time");
  const double megabytes = static_cast<double>(gData.fileBytes) / 1e6;
  // Times are in the benchmarks' unit (milliseconds).
  if (raw > 0 && save > 0 && load > 0) {
    // Converts milliseconds to seconds. For example, a 20 MB file loaded in 100 ms gives 200 MB/s,
    // and against a 5 ms raw read a load ratio of 20.
    std::printf("MB/s raw_read %.1f file_save %.1f file_load %.1f\n", megabytes / (raw / 1e3),
                megabytes / (save / 1e3), megabytes / (load / 1e3));
    std::printf("ratio file_save %.2f\n", save / raw);
    std::printf("ratio file_load %.2f\n", load / raw);
  }
  // The error_code overload does not throw, so a failed cleanup still lets main return 0.
  std::error_code ignored;
  std::filesystem::remove_all(gData.folder, ignored);
  benchmark::Shutdown();
  return 0;
}
