#pragma once
// A pseudo-random source. Each collection that draws random numbers (the
// temporary keys of a reorder, the conflict collection's room-hash weights)
// owns one, seeded from the clock; tests seed it to make a run repeatable.

#include <cstdint>
#include <random>

namespace vantrel {

class RandomSource {
 public:
  // Seeded from the clock.
  RandomSource();
  explicit RandomSource(uint64_t seed);

  // A uniformly distributed number r with 0 <= r < 1.
  double Next();

  void Seed(uint64_t seed);
  void ReseedFromClock();

 private:
  std::mt19937_64 engine_;
};

}  // namespace vantrel
