#include "vantrel/model/random_source.h"

#include <chrono>

namespace vantrel {

namespace {
// A double has 53 bits of mantissa: the top 53 bits of a draw scaled by 2^-53
// cover [0, 1) evenly and can never round up to 1.
constexpr int kMantissaBits = 53;
constexpr int kDiscardedBits = 64 - kMantissaBits;
constexpr double kMantissaScale = 1.0 / static_cast<double>(uint64_t{1} << kMantissaBits);

uint64_t ClockSeed() {
  return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace

RandomSource::RandomSource() : engine_(ClockSeed()) {}
RandomSource::RandomSource(uint64_t seed) : engine_(seed) {}

double RandomSource::Next() { return static_cast<double>(engine_() >> kDiscardedBits) * kMantissaScale; }

void RandomSource::Seed(uint64_t seed) { engine_.seed(seed); }
void RandomSource::ReseedFromClock() { engine_.seed(ClockSeed()); }

}  // namespace vantrel
