// Printing to PDF. The cost of a page should not grow with the items that are
// not on it: the fortnight of the grid benchmarks (1,000 items on it) printed
// from a year that holds those 1,000 items only, and from one that holds
// 32,767 (the other 31,767 on the other days), on the same A4 landscape pages.
// Then the whole year, 366 days with 32,767 items, printed to one PDF: its
// time, size and the memory the process peaked at.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "best_time_per_unit.h"
#include "vantrel/qt/print_output.h"
#include "year_schedule.h"

namespace {

using vantrel::bench::kDaysInView;
using vantrel::bench::kFirstDayInView;

constexpr int kFirstHour = 7;
constexpr int kLastHour = 22;
constexpr double kKilobytesPerMegabyte = 1024.0;

vantrel::print::PrintRequest Request(int firstDay, int days) {
  vantrel::print::PrintRequest request;
  request.firstDate = vantrel::DateSerial(2024, 1, 1) + firstDay;
  request.lastDate = request.firstDate + (days - 1);
  request.firstHour = kFirstHour;
  request.lastHour = kLastHour;
  return request;
}

// The fortnight's page count, which depends on its days, hours and paper, not on its items.
int FortnightPages() {
  auto schedule = vantrel::bench::MakeEmptyYear();
  schedule->Resize(vantrel::bench::kWidth, vantrel::bench::kHeight);
  return vantrel::print::PrintJob(*schedule, Request(kFirstDayInView, kDaysInView)).PageCount();
}

void BM_PrintFortnightToPdf(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto schedule = vantrel::bench::MakeYearWithFortnightInView(count);
  for (auto _ : state) {
    vantrel::print::PrintJob job(*schedule, Request(kFirstDayInView, kDaysInView));
    const std::string pdf = vantrel::qt::PdfBytes(job);
    benchmark::DoNotOptimize(pdf.data());
  }
}
BENCHMARK(BM_PrintFortnightToPdf)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond)->Repetitions(3);

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void PrintWholeYear() {
  auto schedule = vantrel::bench::MakeYearWithFortnightInView(32767);
  const long before = PeakKilobytes();
  const auto start = std::chrono::steady_clock::now();
  vantrel::print::PrintJob job(*schedule, Request(0, vantrel::bench::kDaysInYear));
  const std::string pdf = vantrel::qt::PdfBytes(job);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("print year to PDF: 366 days, 32767 items, %d pages, %.2f s (%.1f ms per page), %.2f MB, "
              "peak resident %.1f MB (%.1f MB before printing)\n",
              job.PageCount(), seconds, seconds * 1000.0 / job.PageCount(),
              static_cast<double>(pdf.size()) / (kKilobytesPerMegabyte * kKilobytesPerMegabyte),
              static_cast<double>(PeakKilobytes()) / kKilobytesPerMegabyte,
              static_cast<double>(before) / kKilobytesPerMegabyte);
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  const int pages = FortnightPages();
  vantrel::bench::BestTimePerUnitReporter reporter([pages](int64_t) { return static_cast<double>(pages); });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& perPage = reporter.NanosecondsPerUnit();
  if (perPage.count(1000) && perPage.count(32767)) {
    std::printf("print fortnight to PDF per page (%d pages), processor time: 1000 items %.2f ms, 32767 items %.2f ms\n",
                pages, perPage.at(1000) / 1e6, perPage.at(32767) / 1e6);
    std::printf("ratio print_page_32767_vs_1000 %.3f\n", perPage.at(32767) / perPage.at(1000));
  }
  PrintWholeYear();
  benchmark::Shutdown();
  return 0;
}
