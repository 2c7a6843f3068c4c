#include "vantrel/model/conflict_search.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <unordered_set>
#include <utility>

namespace vantrel {

namespace {

constexpr int32_t kNoEntry = -1;

// Appends "y conflicts with x" to the result in constant time: the entry of
// each position is found through a table, and a sub-entry is added only once.
class ConflictRegistry {
 public:
  ConflictRegistry(int32_t highestPosition, bool positionsRepeat)
      : entryOf_(static_cast<size_t>(highestPosition) + 2, kNoEntry), positionsRepeat_(positionsRepeat) {}

  void Register(int32_t x, int32_t y) {
    int32_t& entry = entryOf_[static_cast<size_t>(x + 1)];
    if (entry == kNoEntry) {
      entry = static_cast<int32_t>(result_.size());
      result_.push_back(ConflictEntry{x, {}});
    }
    // When every record has its own position, every pair of positions is met
    // once, so nothing can be registered twice. Only a probe that is also an
    // item of the collection repeats a position and needs the check.
    if (positionsRepeat_ && !registered_.insert(PairKey(x, y)).second) return;
    result_[static_cast<size_t>(entry)].items.push_back(y);
  }

  ConflictList Take() { return std::move(result_); }

 private:
  static uint64_t PairKey(int32_t x, int32_t y) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
  }

  std::vector<int32_t> entryOf_;
  bool positionsRepeat_;
  std::unordered_set<uint64_t> registered_;
  ConflictList result_;
};

// A pair of places in a run, the earlier place first.
struct PlacePair {
  int32_t first;
  int32_t second;
};

// Finds the overlapping pairs of one run and hands them out in the order of a
// comparison of every record with every later one: by the first record's place,
// then by the second's. Buffers are kept between runs.
class RunSweep {
 public:
  template <class Visit>
  void ForEachOverlap(const std::vector<const ConflictRecord*>& run, Visit&& visit) {
    CollectOverlaps(run);
    OrderByPlaces(static_cast<int32_t>(run.size()));
    for (const PlacePair& pair : pairs_) visit(*run[static_cast<size_t>(pair.first)], *run[static_cast<size_t>(pair.second)]);
  }

 private:
  struct Start {
    int32_t minute;
    int32_t place;
  };

  // Spans are half-open, [start, start + length): walking the records in order
  // of their start, each one overlaps exactly the later-starting records that
  // start before it ends, so the walk meets only overlapping pairs.
  void CollectOverlaps(const std::vector<const ConflictRecord*>& run) {
    starts_.clear();
    for (size_t place = 0; place < run.size(); ++place)
      starts_.push_back(Start{run[place]->startMinute, static_cast<int32_t>(place)});
    std::sort(starts_.begin(), starts_.end(), [](const Start& x, const Start& y) {
      return x.minute != y.minute ? x.minute < y.minute : x.place < y.place;
    });
    pairs_.clear();
    for (size_t i = 0; i < starts_.size(); ++i) {
      const int32_t endMinute = starts_[i].minute + run[static_cast<size_t>(starts_[i].place)]->length;
      for (size_t j = i + 1; j < starts_.size() && starts_[j].minute < endMinute; ++j)
        pairs_.push_back(PlacePair{std::min(starts_[i].place, starts_[j].place), std::max(starts_[i].place, starts_[j].place)});
    }
  }

  // Two stable counting sorts (second place, then first place) give the
  // lexicographic order in time linear in the run and the number of pairs.
  void OrderByPlaces(int32_t runSize) {
    CountingSort(runSize, [](const PlacePair& pair) { return pair.second; });
    CountingSort(runSize, [](const PlacePair& pair) { return pair.first; });
  }

  template <class KeyOf>
  void CountingSort(int32_t runSize, KeyOf keyOf) {
    counts_.assign(static_cast<size_t>(runSize) + 1, 0);
    for (const PlacePair& pair : pairs_) ++counts_[static_cast<size_t>(keyOf(pair)) + 1];
    std::partial_sum(counts_.begin(), counts_.end(), counts_.begin());
    sorted_.resize(pairs_.size());
    for (const PlacePair& pair : pairs_) sorted_[static_cast<size_t>(counts_[static_cast<size_t>(keyOf(pair))]++)] = pair;
    pairs_.swap(sorted_);
  }

  std::vector<Start> starts_;
  std::vector<PlacePair> pairs_;
  std::vector<PlacePair> sorted_;
  std::vector<int32_t> counts_;
};

// The highest position, after checking that every position is a valid one;
// also tells whether some position appears twice.
std::pair<int32_t, bool> ScanPositions(const std::vector<ConflictRecord>& records) {
  const auto highest = static_cast<int32_t>(records.size());
  std::vector<bool> seen(static_cast<size_t>(highest) + 2, false);
  bool repeats = false;
  for (const ConflictRecord& record : records) {
    if (record.position < kProbePosition || record.position > highest)
      throw std::out_of_range("conflict record position outside the collection");
    const auto slot = static_cast<size_t>(record.position + 1);
    repeats = repeats || seen[slot];
    seen[slot] = true;
  }
  return {highest, repeats};
}

}  // namespace

ConflictList FindConflicts(const std::vector<ConflictRecord>& records, const ConflictSearch& search) {
  if (search.mode != kConflictDayMode && search.mode != kConflictRoomMode) return {};
  const bool roomMode = search.mode == kConflictRoomMode;
  const auto [highestPosition, positionsRepeat] = ScanPositions(records);

  // Equal room names always share the hash, so the name only parts records
  // whose different names happen to hash alike.
  std::vector<const ConflictRecord*> sorted;
  sorted.reserve(records.size());
  for (const ConflictRecord& record : records) sorted.push_back(&record);
  std::stable_sort(sorted.begin(), sorted.end(), [](const ConflictRecord* x, const ConflictRecord* y) {
    return x->sortKey != y->sortKey ? x->sortKey < y->sortKey : x->roomRank < y->roomRank;
  });

  const auto sameGroup = [roomMode](const ConflictRecord& x, const ConflictRecord& y) {
    return roomMode ? x.roomRank == y.roomRank : x.itemDate == y.itemDate;
  };
  const ConflictRecord* probe = search.hasProbe && !records.empty() ? &records.back() : nullptr;

  ConflictRegistry registry(highestPosition, positionsRepeat);
  RunSweep sweep;
  std::vector<const ConflictRecord*> run;
  for (size_t begin = 0; begin < sorted.size();) {
    size_t end = begin + 1;
    while (end < sorted.size() && sameGroup(*sorted[end - 1], *sorted[end])) ++end;
    const bool examined = end - begin >= 2 && (probe == nullptr || sameGroup(*sorted[begin], *probe));
    if (examined) {
      run.assign(sorted.begin() + static_cast<std::ptrdiff_t>(begin), sorted.begin() + static_cast<std::ptrdiff_t>(end));
      sweep.ForEachOverlap(run, [&](const ConflictRecord& a, const ConflictRecord& b) {
        const int32_t p = a.position;
        const int32_t q = b.position;
        if (p == search.ignoreIndex || q == search.ignoreIndex || p == q) return;
        if (search.hasProbe && p != search.probeIndex && q != search.probeIndex) return;
        registry.Register(p, q);
        registry.Register(q, p);
      });
    }
    begin = end;
  }
  return registry.Take();
}

}  // namespace vantrel
