#pragma once
// What a planner repaint needs of the planner's items, gathered once per change
// of them instead of on every repaint: the items of each day, and the distinct
// category marks. A repaint then costs the visible week and the marks that
// differ, not the whole collection: the bars mark every item of every week,
// and in a long schedule most marks repeat (the same category at the same time
// on another day).
//
// Only the items' own values are kept here. What the lists and the view make
// of them (a name's place in its list, a start's row) is worked out by each
// repaint, so a change of the category lists or of the settings needs no rebuild.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "vantrel/core/serial_date.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel::planner {

// An item's start time of day and its length: what places its mark.
struct TimeSpan {
  Date start = 0;
  int32_t length = 0;
};

// An item as its box needs it, kept next to the others of its day: a repaint
// reads these instead of items spread all over memory.
struct DayItem {
  int32_t position = 0;  // 1-based, in the collection
  Date itemDate = 0;
  Date start = 0;
  int32_t length = 0;
};

// One kind of mark of one bar: a category name (or choice name) at a time span.
struct MarkKey {
  int32_t name = 0;  // into MarkKeys::names
  int32_t span = 0;  // into PlannerItemIndex::Spans()
};

// The marks of one bar, each kind once, in the order of its last item: the
// order in which a pass over all items would last add each of them.
struct MarkKeys {
  std::vector<std::string> names;
  std::vector<MarkKey> marks;
};

class PlannerItemIndex {
 public:
  void Build(const clsScheduleCol& items);
  // Built from this very collection, and no item anywhere edited since.
  bool IsCurrentFor(const clsScheduleCol& items) const;
  // Counts the builds: what was worked out from one build is known by it.
  uint64_t Generation() const { return generation_; }
  // The items dated on `dayCount` days from the whole day `firstDay`
  // (DaysBetween(0, date)), from the last position to the first.
  std::vector<DayItem> ItemsOnDaysFromLast(int64_t firstDay, int64_t dayCount) const;
  const std::vector<TimeSpan>& Spans() const { return spans_; }
  // The main bar's marks: the items' categories as text.
  const MarkKeys& CategoryMarks() const { return categoryMarks_; }
  // The other bars' marks: element k - 1 holds the items' choices at position k.
  const std::vector<MarkKeys>& ChoiceMarks() const { return choiceMarks_; }

 private:
  // A mark kind while gathering: its key and the position of its last item.
  class MarkGatherer {
   public:
    void Add(const std::string& name, int32_t span, int32_t position);
    MarkKeys Finish();

   private:
    std::unordered_map<std::string, int32_t> nameIds_;
    std::vector<std::string> names_;
    std::unordered_map<uint64_t, int32_t> lastPosition_;
  };

  int32_t SpanIdOf(Date start, int32_t length);

  const clsScheduleCol* items_ = nullptr;
  uint64_t editCount_ = 0;
  bool built_ = false;
  uint64_t generation_ = 0;
  std::unordered_map<int64_t, std::vector<DayItem>> itemsByDay_;
  std::unordered_map<uint64_t, int32_t> spanIds_;
  std::vector<TimeSpan> spans_;
  MarkKeys categoryMarks_;
  std::vector<MarkKeys> choiceMarks_;
};

}  // namespace vantrel::planner
