#pragma once
// The two questions a drop may ask before an item moves: whether to go on
// when the new place conflicts with other items, and whether to move at all.

#include <string>

#include "vantrel/core/message_box.h"

namespace vantrel::grid {

MessageBoxRequest ConflictQuestion();

// One place of the item: its day ("Date: ...") or room ("Room: ...") line
// and its time ("Time: ...") line.
struct ItemPlace {
  std::string columnLine;
  std::string timeLine;
};

MessageBoxRequest MoveQuestion(const ItemPlace& from, const ItemPlace& to);

}  // namespace vantrel::grid
