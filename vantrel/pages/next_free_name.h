#pragma once
// The name a page gives a new entry: a stem followed by the smallest n >= 1
// for which the list has no entry of that name (Room1, Room2, ...).

#include <string>

namespace vantrel::pages {

template <class Taken>
std::string NextFreeName(const std::string& stem, Taken&& taken) {
  for (int n = 1;; ++n) {
    std::string name = stem + std::to_string(n);
    if (!taken(name)) return name;
  }
}

}  // namespace vantrel::pages
