#include "vantrel/model/conflict_search.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <unordered_set>
#include <utility>

namespace vantrel {

namespace {

constexpr int32_t kNoEntry = -1;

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

// The pairs to register, "q under p, then p under q", in the order of a
// comparison of every record with every later record of its run. The walk can
// be repeated and gives the same pairs each time, so the result can be laid
// out in two passes (count, then place) without storing the pairs in between.
class PairWalk {
 public:
  PairWalk(const std::vector<ConflictRecord>& records, const ConflictSearch& search, bool positionsRepeat)
      : records_(records), search_(search), positionsRepeat_(positionsRepeat) {
    SortRecords();
    FindExaminedRuns();
  }

  template <class Visit>
  void ForEachPair(Visit&& visit) {
    // When every record has its own position, every pair of positions is met
    // once, so nothing can be registered twice. Only a probe that is also an
    // item of the collection repeats a position and needs the check; either
    // both halves of such a pair were registered before or neither was.
    std::unordered_set<uint64_t> registered;
    for (const auto& [begin, end] : examinedRuns_) {
      run_.clear();
      for (size_t place = begin; place < end; ++place) run_.push_back(&RecordAt(place));
      sweep_.ForEachOverlap(run_, [&](const ConflictRecord& a, const ConflictRecord& b) {
        const int32_t p = a.position;
        const int32_t q = b.position;
        if (p == search_.ignoreIndex || q == search_.ignoreIndex || p == q) return;
        if (search_.hasProbe && p != search_.probeIndex && q != search_.probeIndex) return;
        if (positionsRepeat_ && !registered.insert(UnorderedKey(p, q)).second) return;
        visit(p, q);
      });
    }
  }

 private:
  struct SortEntry {
    int64_t key;
    int32_t record;
  };

  // Equal room names always share the hash, so the name only parts records
  // whose different names happen to hash alike. Ties keep collection order.
  void SortRecords() {
    constexpr int64_t kRankRange = int64_t{1} << 32;
    order_.reserve(records_.size());
    for (size_t i = 0; i < records_.size(); ++i)
      order_.push_back(SortEntry{records_[i].sortKey * kRankRange + records_[i].roomRank, static_cast<int32_t>(i)});
    std::sort(order_.begin(), order_.end(), [](const SortEntry& x, const SortEntry& y) {
      return x.key != y.key ? x.key < y.key : x.record < y.record;
    });
  }

  // Maximal runs of neighbours sharing the group value (the exact date, or
  // the room name); single records, and with a probe the runs of other groups,
  // have nothing to examine.
  void FindExaminedRuns() {
    const ConflictRecord* probe = search_.hasProbe && !records_.empty() ? &records_.back() : nullptr;
    for (size_t begin = 0; begin < order_.size();) {
      size_t end = begin + 1;
      while (end < order_.size() && SameGroup(RecordAt(end - 1), RecordAt(end))) ++end;
      if (end - begin >= 2 && (probe == nullptr || SameGroup(RecordAt(begin), *probe))) examinedRuns_.emplace_back(begin, end);
      begin = end;
    }
  }

  bool SameGroup(const ConflictRecord& x, const ConflictRecord& y) const {
    return search_.mode == kConflictRoomMode ? x.roomRank == y.roomRank : x.itemDate == y.itemDate;
  }

  const ConflictRecord& RecordAt(size_t place) const { return records_[static_cast<size_t>(order_[place].record)]; }

  static uint64_t UnorderedKey(int32_t p, int32_t q) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(std::max(p, q))) << 32) | static_cast<uint32_t>(std::min(p, q));
  }

  const std::vector<ConflictRecord>& records_;
  const ConflictSearch& search_;
  bool positionsRepeat_;
  std::vector<SortEntry> order_;
  std::vector<std::pair<size_t, size_t>> examinedRuns_;
  std::vector<const ConflictRecord*> run_;
  RunSweep sweep_;
};

}  // namespace

ConflictList ConflictTable::ToList() const {
  ConflictList list;
  for (size_t e = 0; e < indexes.size(); ++e)
    list.push_back(ConflictEntry{indexes[e], std::vector<int32_t>(items.begin() + firstItems[e], items.begin() + firstItems[e + 1])});
  return list;
}

ConflictTable FindConflicts(const std::vector<ConflictRecord>& records, const ConflictSearch& search) {
  ConflictTable table;
  table.firstItems.push_back(0);
  if (search.mode != kConflictDayMode && search.mode != kConflictRoomMode) return table;
  const auto [highestPosition, positionsRepeat] = ScanPositions(records);
  PairWalk walk(records, search, positionsRepeat);

  // First pass: the elements in order of first registration, and how many
  // items each lists. Registration is constant time through a table by position.
  std::vector<int32_t> elementOf(static_cast<size_t>(highestPosition) + 2, kNoEntry);
  std::vector<int32_t> counts;
  const auto count = [&](int32_t position) {
    int32_t& element = elementOf[static_cast<size_t>(position + 1)];
    if (element == kNoEntry) {
      element = static_cast<int32_t>(table.indexes.size());
      table.indexes.push_back(position);
      counts.push_back(0);
    }
    ++counts[static_cast<size_t>(element)];
  };
  walk.ForEachPair([&](int32_t p, int32_t q) {
    count(p);
    count(q);
  });

  // Second pass: each item goes to the next free place of its element's list.
  table.firstItems.resize(counts.size() + 1);
  std::partial_sum(counts.begin(), counts.end(), table.firstItems.begin() + 1);
  std::vector<int32_t>& next = counts;
  std::copy(table.firstItems.begin(), table.firstItems.end() - 1, next.begin());
  table.items.resize(static_cast<size_t>(table.firstItems.back()));
  const auto place = [&](int32_t position, int32_t item) {
    const auto element = static_cast<size_t>(elementOf[static_cast<size_t>(position + 1)]);
    table.items[static_cast<size_t>(next[element]++)] = item;
  };
  walk.ForEachPair([&](int32_t p, int32_t q) {
    place(p, q);
    place(q, p);
  });
  return table;
}

}  // namespace vantrel
