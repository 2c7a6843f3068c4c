#pragma once
// What the item passes of a repaint (the main category bar, the other-category
// bars and the item boxes) need of every item, gathered in one walk over the
// collection into a compact table. A long schedule keeps tens of thousands of
// items in separate allocations; walking them once instead of once per pass,
// and working out each item's row and mark once, is most of a repaint's cost
// for the items out of view.
//
// A value whose computation fails is not lost: the table keeps the failure and
// hands it back, thrown again, at the point where the pass asks for that value,
// so a pass stops on the same item and reports the same error as if it had
// worked the value out itself.

#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <vector>

#include "vantrel/grid/category_lookup.h"
#include "vantrel/grid/grid_geometry.h"
#include "vantrel/grid/item_layout.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel::grid {

// An item's choice that names a category of its group.
struct ChoiceFact {
  int32_t group = 0;  // 1-based: choice j belongs to group j
  int16_t index = 0;  // the category's position in its group, >= 1; kFailed when the lookup failed
  static constexpr int16_t kFailed = -1;
};

// Where the gathering looks things up; an absent lookup leaves that part out.
struct FactSources {
  GridKind kind = GridKind::Days;
  const clsRoomCol* rooms = nullptr;
  CategoryLookup* categories = nullptr;
  std::vector<CategoryLookup>* groups = nullptr;
};

// The day index of an item (days) or its room's position (rooms, 0 for a room
// not in the list): the column the item belongs to.
int64_t ItemColumn(const clsScheduleEl& item, const ItemPass& pass, GridKind kind, const clsRoomCol* rooms);

class ItemFacts {
 public:
  // Walks the items once and keeps, for the grid state `g`, what the passes need.
  void Gather(const clsScheduleCol& items, const GridState& g, const ItemPass& pass, const FactSources& sources);

  // Whether the table was gathered from this collection, as it is now, for
  // this state, with the main categories and the choices when they are wanted.
  bool Covers(const clsScheduleCol& items, const GridState& g, bool withCategories, bool withChoices) const;

  // Item `i` is the collection's position i (1-based). Each getter throws the
  // failure of its value again.
  int64_t ColumnOf(int32_t i) const;
  int64_t RowOf(int32_t i) const;
  int32_t LengthOf(int32_t i) const { return facts_[i - 1].length; }
  std::optional<MarkSpan> MarkOf(int32_t i) const;
  int16_t CategoryOf(int32_t i) const;
  // The item's choices that name a category, in group order; a choice with
  // index kFailed is the last one: ThrowChoiceFailure gives its error.
  std::span<const ChoiceFact> ChoicesOf(int32_t i) const;
  [[noreturn]] void ThrowChoiceFailure(int32_t i) const;

 private:
  enum Field : uint8_t { kColumn = 1, kRow = 2, kMark = 4, kCategory = 8, kChoice = 16, kHasMark = 32 };
  struct Facts {
    int64_t column = 0;
    int64_t row = 0;
    MarkSpan mark;
    int32_t length = 0;
    int16_t category = 0;
    uint8_t failed = 0;  // the Field bits of the values that failed, and kHasMark
    uint32_t firstChoice = 0;
    uint32_t choiceCount = 0;
  };
  struct Failure {
    int32_t item = 0;
    Field field = kColumn;
    std::exception_ptr error;
  };
  void Record(Facts& facts, int32_t i, Field field);
  [[noreturn]] void Throw(int32_t i, Field field) const;

  const clsScheduleCol* source_ = nullptr;
  GridState state_;
  bool withCategories_ = false;
  bool withChoices_ = false;
  std::vector<Facts> facts_;
  std::vector<ChoiceFact> choices_;
  std::vector<Failure> failures_;
};

}  // namespace vantrel::grid
