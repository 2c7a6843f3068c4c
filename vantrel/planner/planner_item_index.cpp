/*
 * Builds, from one schedule collection, an index of its items by day and of the category marks
 * each bar needs, and reports whether that index still matches the collection. Build walks the
 * items once. Each item gets a span id for its start and length and is filed under its day. Its
 * category text feeds one gatherer, and each of its choice names feeds the gatherer for that
 * choice's position. A gatherer keeps, for each name and span, the last position that used it.
 */
#include "vantrel/planner/planner_item_index.h"

#include <algorithm>
#include <bit>

#include "vantrel/model/item_edits.h"

namespace vantrel::planner {

namespace {
constexpr int kHalfWordBits = 32;

// Packs two 32-bit values into one key, high in the upper half; the low value goes through
// uint32_t so a negative one cannot spill into the high half.
uint64_t PairKey(int32_t high, int32_t low) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(high)) << kHalfWordBits) | static_cast<uint32_t>(low);
}
}  // namespace

void PlannerItemIndex::MarkGatherer::Add(const std::string& name, int32_t span, int32_t position) {
  const auto [found, added] = nameIds_.try_emplace(name, static_cast<int32_t>(names_.size()));
  if (added) names_.push_back(name);
  // A later item with the same name and span overwrites the position, so only the last one stays.
  lastPosition_[PairKey(found->second, span)] = position;
}

MarkKeys PlannerItemIndex::MarkGatherer::Finish() {
  std::vector<std::pair<int32_t, uint64_t>> byLastItem;
  byLastItem.reserve(lastPosition_.size());
  // Pairs lead with the position so the sort orders marks by their last item, ascending.
  for (const auto& [key, position] : lastPosition_) byLastItem.emplace_back(position, key);
  // Two kinds can share a last item only in different bars, never in one.
  std::sort(byLastItem.begin(), byLastItem.end());
  MarkKeys keys;
  keys.names = std::move(names_);
  keys.marks.reserve(byLastItem.size());
  for (const auto& entry : byLastItem)
    keys.marks.push_back({static_cast<int32_t>(entry.second >> kHalfWordBits), static_cast<int32_t>(entry.second)});
  return keys;
}

int32_t PlannerItemIndex::SpanIdOf(Date start, int32_t length) {
  // A start is a whole minute of the day, so its minutes tell it apart.
  const auto minutes = static_cast<int32_t>(MinutesBetween(0, start));
  // Equal start minutes and length share one id; ids index spans_ in first-seen order.
  const auto [found, added] = spanIds_.try_emplace(PairKey(minutes, length), static_cast<int32_t>(spans_.size()));
  if (added) spans_.push_back({start, length});
  return found->second;
}

void PlannerItemIndex::Build(const clsScheduleCol& items) {
  itemsByDay_.clear();
  spanIds_.clear();
  spans_.clear();
  MarkGatherer categories;
  std::vector<MarkGatherer> choices;
  for (int32_t position = 1; position <= items.Count(); ++position) {
    const clsScheduleEl& item = *items.At(position);
    const Date start = item.StartTime();
    itemsByDay_[DaysBetween(0, item.ItemDate())].push_back({position, item.ItemDate(), start, item.Length()});
    const int32_t span = SpanIdOf(start, item.Length());
    categories.Add(item.Category().AsText(), span, position);
    const clsSchCategoryCol& itemChoices = *item.Categories();
    // The gatherers grow to the longest choice list seen; choice k of every item goes to gatherer
    // k-1.
    if (choices.size() < static_cast<size_t>(itemChoices.Count())) choices.resize(itemChoices.Count());
    for (int32_t k = 1; k <= itemChoices.Count(); ++k) choices[k - 1].Add(itemChoices.At(k)->Name(), span, position);
  }
  categoryMarks_ = categories.Finish();
  choiceMarks_.clear();
  for (MarkGatherer& gatherer : choices) choiceMarks_.push_back(gatherer.Finish());
  items_ = &items;
  editCount_ = ItemEditCount();
  built_ = true;
  // A new generation tells cached mark places that the spans changed.
  ++generation_;
}

bool PlannerItemIndex::IsCurrentFor(const clsScheduleCol& items) const {
  // Current only when built, for this same collection object, with no item edit counted since.
  return built_ && items_ == &items && editCount_ == ItemEditCount();
}

// Covers days firstDay to firstDay+dayCount-1, e.g. 100 and 7 give 100 to 106; the last position
// comes first.
std::vector<DayItem> PlannerItemIndex::ItemsOnDaysFromLast(int64_t firstDay, int64_t dayCount) const {
  std::vector<DayItem> items;
  for (int64_t day = firstDay; day < firstDay + dayCount; ++day) {
    const auto found = itemsByDay_.find(day);
    if (found != itemsByDay_.end()) items.insert(items.end(), found->second.begin(), found->second.end());
  }
  std::sort(items.begin(), items.end(), [](const DayItem& a, const DayItem& b) { return a.position > b.position; });
  return items;
}

}  // namespace vantrel::planner
