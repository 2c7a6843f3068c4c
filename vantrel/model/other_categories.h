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

class clsSchCategorySuperCol : public std::enable_shared_from_this<clsSchCategorySuperCol> {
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

  // What changed in the list of groups (change_record.h); each group's own
  // categories have their own journal.
  const std::shared_ptr<ChangeJournal>& Changes() const { return mJournal; }

  Event<> ItemAdded;
  // The 1-based position the removed group had.
  Event<int16_t> ItemRemoved;

  // Library-internal members.
  class InternalAccess {
   public:
    // The source of the temporary keys a reorder uses.
    RandomSource& Random() { return owner_.mRandom; }
    // The undo history's playback, with the records and events of the public calls.
    void Insert(int32_t position, std::shared_ptr<clsCategoryCol> group) { owner_.InsertGroup(position, std::move(group)); }
    void RemoveGroup(const std::shared_ptr<clsCategoryCol>& group) {
      const int32_t position = owner_.PositionOf(*group);
      owner_.RemoveAt(position, static_cast<int16_t>(position));
    }
    void Rename(const std::shared_ptr<clsCategoryCol>& group, const std::string& newName) {
      owner_.RenameGroup(Variant(owner_.PositionOf(*group)), newName);
    }
    void Move(const std::shared_ptr<clsCategoryCol>& group, int16_t position) {
      owner_.MoveGroup(Variant(owner_.PositionOf(*group)), position);
    }

   private:
    friend class clsSchCategorySuperCol;
    explicit InternalAccess(clsSchCategorySuperCol& owner) : owner_(owner) {}
    clsSchCategorySuperCol& owner_;
  };
  InternalAccess Internal() { return InternalAccess(*this); }

 private:
  void RemoveAt(int32_t position, int16_t reportedPosition, bool record = true);
  void InsertGroup(int32_t position, std::shared_ptr<clsCategoryCol> group);
  std::shared_ptr<clsCategoryCol> RenameGroup(const Variant& key, const std::string& newName);
  void MoveGroup(const Variant& key, int16_t position);
  int32_t PositionOf(const clsCategoryCol& group) const;
  void RecordMembership(ChangeKind kind, const std::shared_ptr<clsCategoryCol>& group, int32_t position);

  KeyedList<std::shared_ptr<clsCategoryCol>> mGroups;
  std::shared_ptr<ChangeJournal> mJournal = std::make_shared<ChangeJournal>();
  RandomSource mRandom;
};

}  // namespace vantrel
