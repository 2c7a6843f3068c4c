#pragma once
// A category list's lookups, remembered for one repaint pass. The bars look up
// every item's category and its colour; thousands of items name a handful of
// categories, and the list cannot change while a pass draws, so each distinct
// name and each colour is looked up once.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "vantrel/model/categories.h"

namespace vantrel::grid {

class CategoryLookup {
 public:
  explicit CategoryLookup(const clsCategoryCol& list) : list_(&list) {
    for (int32_t k = 1; k <= list.Count(); ++k) colors_.push_back(list.Item(Variant(k))->Color());
  }

  // As the list's IndexOfName; a failing lookup (a number beyond 16 bits)
  // fails each time it is asked.
  int16_t IndexOf(const std::string& name) {
    const auto found = known_.find(name);
    if (found != known_.end()) return found->second;
    const int16_t index = list_->IndexOfName(name);
    known_.emplace(name, index);
    return index;
  }

  // The colour of category k (k >= 1); a position beyond the list fails as the list's Item does.
  Color ColorOf(int16_t k) const {
    if (k <= static_cast<int32_t>(colors_.size())) return colors_[k - 1];
    return list_->Item(Variant(static_cast<int>(k)))->Color();
  }

 private:
  const clsCategoryCol* list_;
  std::unordered_map<std::string, int16_t> known_;
  std::vector<Color> colors_;
};

}  // namespace vantrel::grid
