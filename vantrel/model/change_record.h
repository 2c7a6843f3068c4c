#pragma once
// What one write to a schedule's data changed: the object, the field, the
// value before and after. Subscribers to a list's changes (change_journal.h)
// get these in batches; the undo history keeps them to play them backwards.
//
// A record holds what it names by shared pointer, so a record kept in the
// history keeps an item or a category alive after the host dropped it, and a
// step can always be undone on the very objects it changed.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "vantrel/core/variant.h"

namespace vantrel {

class clsScheduleEl;
class clsScheduleCol;
class clsCategoryEl;
class clsCategoryCol;
class clsRoomEl;
class clsRoomCol;
class clsSchCategorySuperCol;
class clsSchCategoryCol;
class clsSchCategoryEl;

enum class ChangeKind : uint8_t {
  Added,    // `object` entered `list` at `position` under `key`
  Removed,  // `object` left `list`; it stood at `position` under `key`
  Written,  // `field` of `object` (or of `list` for a list's own field) went from oldValue to newValue
  Renamed,  // `object` in `list`: oldValue and newValue are the names
  Moved,    // `object` in `list`: oldValue and newValue are the positions
};

enum class ChangeField : uint8_t {
  None,
  // An item's fields.
  ItemDate,
  StartTime,
  Length,
  Category,
  Room,
  DisplayText,
  Notes,
  Priority,
  // The item's choice list replaced by reference.
  ChoiceList,
  // All of the item's choices, as a group's addition or removal left them.
  ChoiceElements,
  // One choice's name (object is the choice).
  ChoiceName,
  // The item collection's texts.
  Title,
  Subject,
  Creator,
  Description,
  // A category's colour.
  CategoryColor,
  // A control property; the control owns how its values are kept.
  Property,
};

using ChangeObject = std::variant<std::monostate, std::shared_ptr<clsScheduleEl>, std::shared_ptr<clsCategoryEl>,
                                  std::shared_ptr<clsRoomEl>, std::shared_ptr<clsCategoryCol>,
                                  std::shared_ptr<clsSchCategoryEl>>;
using ChangeList = std::variant<std::monostate, std::shared_ptr<clsScheduleCol>, std::shared_ptr<clsCategoryCol>,
                                std::shared_ptr<clsRoomCol>, std::shared_ptr<clsSchCategorySuperCol>>;
// An item's choices, the elements themselves, so that later records naming them stay true.
using ChoiceElements = std::vector<std::shared_ptr<clsSchCategoryEl>>;
// A control property's value is the control's own type, held opaquely.
using OpaqueValue = std::shared_ptr<const void>;
using ChangeValue = std::variant<std::monostate, int32_t, double, std::string, Variant,
                                 std::shared_ptr<clsSchCategoryCol>, ChoiceElements, OpaqueValue>;

struct ChangeRecord {
  ChangeKind kind = ChangeKind::Written;
  ChangeField field = ChangeField::None;
  ChangeList list;
  ChangeObject object;
  ChangeValue oldValue;
  ChangeValue newValue;
  // Added and Removed: the 1-based position in the list, and the key (none for an unkeyed item).
  int32_t position = 0;
  std::optional<std::string> key;
  // Property: which property (the control's own numbering) and who owns it.
  int32_t propertyId = 0;
  const void* propertyOwner = nullptr;
  // Written by no open undo step: the host's own edit, which the history leaves out.
  bool outsideStep = false;
  // Written while an undo or redo played the history.
  bool replayed = false;
};

using ChangeBatch = std::vector<ChangeRecord>;

}  // namespace vantrel
