// Raster surface hot paths against their physical limit: clearing and filling a
// full-HD bitmap against std::fill over a buffer of the same size, measured in
// the same run; and text drawing of a typical label in glyphs per second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/platform/raster/raster_surface.h"

namespace {

using vantrel::Rgb;
using vantrel::platform::FillMode;
using vantrel::platform::raster::RasterSurface;
using vantrel::platform::raster::RasterSurfaceFactory;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int64_t kPixels = int64_t{kWidth} * kHeight;
// A typical item label: twenty characters.
constexpr const char* kLabel = "Dentist 09:30 Room 4";

// The reference every ratio in main divides by: a plain store of one 32-bit word per pixel over
// the same pixel count as the surface.
void BM_StdFill(benchmark::State& state) {
  std::vector<uint32_t> buffer(static_cast<size_t>(kPixels));
  uint32_t value = 0xFFC0C0C0u;
  for (auto _ : state) {
    std::fill(buffer.begin(), buffer.end(), value);
    benchmark::DoNotOptimize(buffer.data());
    // Without the clobber the stores to a buffer that is never read could be dropped, and the
    // reference would time nothing.
    benchmark::ClobberMemory();
    value ^= 1;  // a different value each pass, as the surface fills
  }
  // Items are pixels, so the reported rate is pixels per second; the int64 kPixels keeps
  // iterations times pixels in 64-bit arithmetic.
  state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(BM_StdFill);

void BM_RasterClear(benchmark::State& state) {
  RasterSurfaceFactory factory;
  auto surface = factory.CreateRasterSurface(kWidth, kHeight);
  uint32_t color = Rgb(0xC0, 0xC0, 0xC0);
  for (auto _ : state) {
    surface->SetBackColor(color);
    surface->Clear();
    // Taking the stored pixels' address keeps the cleared image observable, so the clear cannot be
    // skipped.
    benchmark::DoNotOptimize(surface->StoredImage().Pixels().data());
    benchmark::ClobberMemory();
    color ^= 1;
  }
  state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(BM_RasterClear);

void BM_RasterSolidRectangle(benchmark::State& state) {
  RasterSurfaceFactory factory;
  auto surface = factory.CreateRasterSurface(kWidth, kHeight);
  surface->SetFillMode(FillMode::Solid);
  uint32_t color = Rgb(0xFF, 0xFF, 0x80);
  for (auto _ : state) {
    surface->SetFillColor(color);
    // The rectangle spans the whole surface, so the pixel count matches kPixels and the fill
    // reference.
    surface->Rectangle(0, 0, kWidth, kHeight);
    benchmark::DoNotOptimize(surface->StoredImage().Pixels().data());
    benchmark::ClobberMemory();
    color ^= 1;
  }
  state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(BM_RasterSolidRectangle);

void BM_RasterTextLabel(benchmark::State& state) {
  RasterSurfaceFactory factory;
  auto surface = factory.CreateRasterSurface(200, 40);
  surface->SetFont(std::make_shared<vantrel::platform::Font>("DejaVu Sans", 8.25));
  // The label is plain ASCII, so its byte count, 20, is its glyph count.
  const auto glyphs = static_cast<int64_t>(std::string(kLabel).size());
  for (auto _ : state) {
    // The same label is drawn into the same box every pass, wrapped at word breaks inside a
    // 2-pixel margin.
    surface->DrawText(kLabel, 2, 2, 198, 38, vantrel::platform::DT_WORDBREAK);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * glyphs);
}
BENCHMARK(BM_RasterTextLabel);

// Keeps each benchmark's time per iteration so the summary can compare them.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  // Only iteration runs are kept, not mean or median aggregates; a later run under the same name
  // overwrites the earlier one.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
  // Gives 0 for a name that never ran, for example one left out by a filter.
  double Time(const std::string& name) const {
    const auto found = times_.find(name);
    return found == times_.end() ? 0.0 : found->second;
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double fill = reporter.Time("BM_StdFill");
  // A zero reference skips both ratios, but a missing surface benchmark still prints a ratio of
  // 0.000.
  if (fill > 0) {
    std::printf("ratio raster_fill %.3f\n", reporter.Time("BM_RasterSolidRectangle") / fill);
    std::printf("ratio raster_clear %.3f\n", reporter.Time("BM_RasterClear") / fill);
  }
  benchmark::Shutdown();
  return 0;
}
