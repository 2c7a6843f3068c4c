#pragma once
// Reads a conflict collection back as a plain list, to compare whole results.

#include <ostream>

#include "vantrel/model/conflict_search.h"
#include "vantrel/model/conflicts.h"

namespace vantrel {
// Failures print entries as "3: [1, -1]".
inline void PrintTo(const ConflictEntry& entry, std::ostream* out) {
  *out << entry.index << ": [";
  for (size_t i = 0; i < entry.items.size(); ++i) *out << (i ? ", " : "") << entry.items[i];
  *out << "]";
}
}  // namespace vantrel

namespace vantrel::testing {

inline ConflictList ListOf(clsConflictCol& conflicts) {
  ConflictList list;
  for (int32_t i = 1; i <= conflicts.Count(); ++i) {
    const auto element = conflicts.Item(static_cast<int16_t>(i));
    ConflictEntry entry{element->Index(), {}};
    const auto& subs = *element->ConflictItems();
    for (int32_t j = 1; j <= subs.Count(); ++j) entry.items.push_back(subs.Item(static_cast<int16_t>(j))->Index());
    list.push_back(entry);
  }
  return list;
}

}  // namespace vantrel::testing
