/*
 * Finds the earliest and latest ItemDate in a schedule collection, whose positions run from 1 to
 * Count. Both are returned cut down to whole days by DateOnly.
 */
#include "sample/item_days.h"

#include <algorithm>

namespace vantrel::sample {

std::optional<std::pair<Date, Date>> ItemDays(const clsScheduleCol& items) {
  if (items.Count() == 0) return std::nullopt;
  Date first = items.At(1)->ItemDate();
  Date last = first;
  for (int32_t position = 2; position <= items.Count(); ++position) {
    first = std::min(first, items.At(position)->ItemDate());
    last = std::max(last, items.At(position)->ItemDate());
  }
  return std::make_pair(DateOnly(first), DateOnly(last));
}

}  // namespace vantrel::sample
