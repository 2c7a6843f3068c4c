/*
 * Walks the schedule collection once and builds, for each item, its column, row, mark, length,
 * main category and category choices. Choices of all items share one flat vector, and each item
 * keeps the start and count of its slice. A value whose lookup throws keeps no value: its bit is
 * set in the item's failed mask and the exception is kept in failures_, to be thrown again by the
 * getter that reads it. Covers tells a caller whether a table gathered earlier still fits the
 * collection, state and parts now wanted.
 */
#include "vantrel/grid/item_facts.h"

#include <algorithm>

#include "vantrel/core/error.h"

namespace vantrel::grid {

int64_t ItemColumn(const clsScheduleEl& item, const ItemPass& pass, GridKind kind, const clsRoomCol* rooms) {
  if (kind == GridKind::Days) return DayIndexInPass(pass, item.ItemDate());
  const Variant room(item.Room());
  // A room missing from the list, or no room list at all, gives column 0.
  if (rooms && rooms->Exists(room)) return rooms->Index(room);
  return 0;
}

void ItemFacts::Record(Facts& facts, int32_t i, Field field) {
  facts.failed |= field;
  // std::current_exception works here because Record is called only from inside a catch block.
  failures_.push_back({i, field, std::current_exception()});
}

void ItemFacts::Throw(int32_t i, Field field) const {
  const auto found = std::find_if(failures_.begin(), failures_.end(),
                                  [&](const Failure& f) { return f.item == i && f.field == field; });
  // Called only after a failed bit has been tested, so a matching Failure was recorded for that
  // item and field.
  std::rethrow_exception(found->error);
}

void ItemFacts::Gather(const clsScheduleCol& items, const GridState& g, const ItemPass& pass,
                       const FactSources& sources) {
  source_ = &items;
  state_ = g;
  withCategories_ = sources.categories != nullptr;
  withChoices_ = sources.groups != nullptr;
  choices_.clear();
  failures_.clear();
  const int32_t count = items.Count();
  facts_.assign(count, Facts{});
  for (int32_t i = 1; i <= count; ++i) {
    const clsScheduleEl& item = *items.At(i);
    Facts& f = facts_[i - 1];
    f.length = item.Length();
    try {
      f.column = ItemColumn(item, pass, sources.kind, sources.rooms);
    } catch (...) {
      Record(f, i, kColumn);
    }
    try {
      f.row = ItemRowInPass(g, pass, item.StartTime());
    } catch (...) {
      // Without a row there is no mark either; both fail alike.
      Record(f, i, kRow);
      // The row's exception is recorded under kMark as well, so MarkOf rethrows the row's error.
      Record(f, i, kMark);
    }
    if (!(f.failed & kRow)) {
      try {
        if (const std::optional<MarkSpan> mark = LayoutMarkAtRow(g, pass, f.row, f.length)) {
          f.mark = *mark;
          // kHasMark is not a failure: it marks that a mark exists, so MarkOf can tell an empty
          // mark from a stored one.
          f.failed |= kHasMark;
        }
      } catch (...) {
        Record(f, i, kMark);
      }
    }
    if (sources.categories) {
      try {
        f.category = sources.categories->IndexOf(item.Category().AsText());
      } catch (...) {
        Record(f, i, kCategory);
      }
    }
    if (sources.groups) {
      std::vector<CategoryLookup>& groups = *sources.groups;
      f.firstChoice = static_cast<uint32_t>(choices_.size());
      const clsSchCategoryCol& list = *item.Categories();
      for (int32_t j = 1; j <= list.Count(); ++j) {
        try {
          // An item with more choices than there are groups fails as the lookup of a missing group does.
          if (j > static_cast<int32_t>(groups.size())) throw Error::SubscriptOutOfRange();
          const int16_t k = groups[j - 1].IndexOf(list.At(j)->Name());
          // A name its group does not contain (k < 1) adds no ChoiceFact, so the slice may be
          // shorter than the item's list.
          if (k >= 1) choices_.push_back({j, k});
        } catch (...) {
          choices_.push_back({j, ChoiceFact::kFailed});
          Record(f, i, kChoice);
          // The first failure ends the item's choices, so a kFailed entry is always the slice's
          // last.
          break;
        }
      }
      f.choiceCount = static_cast<uint32_t>(choices_.size()) - f.firstChoice;
    }
  }
}

bool ItemFacts::Covers(const clsScheduleCol& items, const GridState& g, bool withCategories,
                       bool withChoices) const {
  // A table gathered with categories or choices also covers a request that does not want them, but
  // not the other way round.
  return source_ == &items && static_cast<int32_t>(facts_.size()) == items.Count() && state_ == g &&
         (withCategories_ || !withCategories) && (withChoices_ || !withChoices);
}

int64_t ItemFacts::ColumnOf(int32_t i) const {
  const Facts& f = facts_[i - 1];
  if (f.failed & kColumn) Throw(i, kColumn);
  return f.column;
}

int64_t ItemFacts::RowOf(int32_t i) const {
  const Facts& f = facts_[i - 1];
  if (f.failed & kRow) Throw(i, kRow);
  return f.row;
}

std::optional<MarkSpan> ItemFacts::MarkOf(int32_t i) const {
  const Facts& f = facts_[i - 1];
  if (f.failed & kMark) Throw(i, kMark);
  if (f.failed & kHasMark) return f.mark;
  return std::nullopt;
}

int16_t ItemFacts::CategoryOf(int32_t i) const {
  const Facts& f = facts_[i - 1];
  if (f.failed & kCategory) Throw(i, kCategory);
  return f.category;
}

std::span<const ChoiceFact> ItemFacts::ChoicesOf(int32_t i) const {
  const Facts& f = facts_[i - 1];
  return {choices_.data() + f.firstChoice, f.choiceCount};
}

void ItemFacts::ThrowChoiceFailure(int32_t i) const { Throw(i, kChoice); }

}  // namespace vantrel::grid
