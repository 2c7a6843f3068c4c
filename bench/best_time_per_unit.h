#pragma once
// The best processor time per unit of work for each size a benchmark runs at,
// for benchmarks whose ratio compares the cost per item (or per entry) of a
// small and a large size. CPU time rather than wall time, and the best of the
// repetitions: the machines these run on are shared, and time lost to other
// processes says nothing about this code.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vantrel::bench {

class BestTimePerUnitReporter : public benchmark::ConsoleReporter {
 public:
  // `unitsFor` says how many units of work one iteration at a size does.
  explicit BestTimePerUnitReporter(std::function<double(int64_t size)> unitsFor) : unitsFor_(std::move(unitsFor)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      const double secondsPerIteration = run.cpu_accumulated_time / static_cast<double>(run.iterations);
      const int64_t size = std::stoll(run.run_name.args);
      const double perUnit = secondsPerIteration * 1e9 / unitsFor_(size);
      const auto known = nanosecondsPerUnit_.find(size);
      if (known == nanosecondsPerUnit_.end() || perUnit < known->second) nanosecondsPerUnit_[size] = perUnit;
    }
  }

  // Nanoseconds per unit at each size that ran.
  const std::map<int64_t, double>& NanosecondsPerUnit() const { return nanosecondsPerUnit_; }

 private:
  std::function<double(int64_t)> unitsFor_;
  std::map<int64_t, double> nanosecondsPerUnit_;
};

}  // namespace vantrel::bench
