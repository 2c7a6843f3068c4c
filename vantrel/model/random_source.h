#pragma once
// The pseudo-random source behind the temporary keys of the reorder operations.
// One source serves the whole process (the library runs on one user-interface
// thread); the conflict collection reseeds it from the clock when it is
// created, and tests seed it to make a run repeatable.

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

// The process-wide source.
RandomSource& SharedRandomSource();

}  // namespace vantrel
