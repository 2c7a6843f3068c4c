#pragma once
// The groups of other categories of an item collection: an ordered list of
// named category lists. Each item holds one choice per group (category_choices.h);
// the item collection keeps those in step through ItemAdded and ItemRemoved.

#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/model/categories.h"
#include "vantrel/model/category_choices.h"
#include "vantrel/core/event.h"
#include "vantrel/model/keyed_list.h"
#include "vantrel/model/random_source.h"
#include "vantrel/core/variant.h"

namespace vantrel {

class clsSchCategorySuperCol {
 public:
  clsSchCategorySuperCol() = default;
  // Removes the groups one by one (each an ItemRemoved(1)) for any listener still attached.
  ~clsSchCategorySuperCol();
  clsSchCategorySuperCol(const clsSchCategorySuperCol&) = delete;
  clsSchCategorySuperCol& operator=(const clsSchCategorySuperCol&) = delete;

  // Appends an empty group under its name; a name already in the list fails
  // with the duplicate-key error and adds nothing.
  std::shared_ptr<clsCategoryCol> Add(const std::string& name);
  // Removes the group that index designates and raises ItemRemoved with the
  // position it had.
  void Remove(const Variant& index);
  void Clear();
  int16_t Count() const;
  // A number or numeric text selects by position, anything else by name.
  std::shared_ptr<clsCategoryCol> Item(const Variant& index) const;
  // True when a group has exactly this name, letter case included.
  bool Exists(const std::string& categoryName) const;

  // A number or numeric text is returned as a whole number, whether or not
  // that position exists; a name gives its position, 0 when absent.
  int16_t Index(const Variant& key) const;
  // Moves a group; the items' choices stay where they are and nothing is raised.
  void SetIndex(const Variant& key, int16_t position);
  // Renames a group; nullptr when no group has that name. Nothing is raised.
  std::shared_ptr<clsCategoryCol> Rename(const Variant& key, const std::string& newName);

  Event<> ItemAdded;
  // The 1-based position the removed group had.
  Event<int16_t> ItemRemoved;

  // Library-internal members.
  class InternalAccess {
   public:
    // The source of the temporary keys a reorder uses.
    RandomSource& Random() { return owner_.mRandom; }

   private:
    friend class clsSchCategorySuperCol;
    explicit InternalAccess(clsSchCategorySuperCol& owner) : owner_(owner) {}
    clsSchCategorySuperCol& owner_;
  };
  InternalAccess Internal() { return InternalAccess(*this); }

 private:
  void RemoveAt(int32_t position, int16_t reportedPosition);

  KeyedList<std::shared_ptr<clsCategoryCol>> mGroups;
  RandomSource mRandom;
};

}  // namespace vantrel
