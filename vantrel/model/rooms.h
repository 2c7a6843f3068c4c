#pragma once
// The rooms of a room grid: one column per room, in list order.

#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/core/event.h"
#include "vantrel/model/change_journal.h"
#include "vantrel/model/keyed_list.h"
#include "vantrel/model/random_source.h"
#include "vantrel/core/variant.h"

namespace vantrel {

class clsRoomEl {
 public:
  // The room's name, which is also its key in the list.
  const std::string& Name() const { return mName; }

  // Library-internal members.
  class InternalAccess {
   public:
    // The name changes only together with the key, so only the list writes it.
    void SetName(std::string name) { owner_.mName = std::move(name); }

   private:
    friend class clsRoomEl;
    explicit InternalAccess(clsRoomEl& owner) : owner_(owner) {}
    clsRoomEl& owner_;
  };
  InternalAccess Internal() { return InternalAccess(*this); }

 private:
  std::string mName;
};

class clsRoomCol : public std::enable_shared_from_this<clsRoomCol> {
 public:
  clsRoomCol() = default;
  // Removes the rooms one by one, so a listener still attached hears each removal.
  ~clsRoomCol();
  clsRoomCol(const clsRoomCol&) = delete;
  clsRoomCol& operator=(const clsRoomCol&) = delete;

  // Adds a room in front of `before` or behind `after` (each an existing
  // room's position or name), or at the end when neither is given. Giving
  // both fails and adds nothing, as does a name already in the list.
  std::shared_ptr<clsRoomEl> Add(const std::string& name, const Variant& before = {}, const Variant& after = {});
  // A number or numeric text removes by position (nearest, halves to even), anything else by name.
  void Remove(const Variant& index);
  void Clear();
  int32_t Count() const { return mElements.Count(); }
  // A number or numeric text selects by position, anything else by name.
  std::shared_ptr<clsRoomEl> Item(const Variant& index) const;
  // A number or numeric text is rounded to a whole position (halves to even)
  // and tested against 1..Count. Omitted: false.
  bool Exists(const Variant& index) const;

  // A number or numeric text is returned as a 16-bit whole number, whether or
  // not that position exists; a name gives its position, 0 when absent.
  int16_t Index(const Variant& key) const;
  // Moves the room that key designates to position (1..Count).
  void SetIndex(const Variant& key, int16_t position);
  // Renames the room that key designates; nullptr when no room has that name.
  std::shared_ptr<clsRoomEl> Rename(const Variant& key, const std::string& newName);

  // A plain flag, set by Add and Remove.
  bool Dirty() const { return mDirty; }
  void SetDirty(bool value) { mDirty = value; }

  // As Index read, for a text: finds an item's room column from its Room.
  int16_t IndexOfName(const std::string& name) const;

  // What changed in the list (change_record.h).
  const std::shared_ptr<ChangeJournal>& Changes() const { return mJournal; }

  Event<> ItemAdded;
  Event<> ItemRemoved;

  // Library-internal members.
  class InternalAccess {
   public:
    // While true, Add raises no ItemAdded (bulk loading).
    bool NoRefresh() const { return owner_.mNoRefresh; }
    void SetNoRefresh(bool value) { owner_.WriteNoRefresh(value); }
    int16_t IndexOfName(const std::string& name) const { return owner_.IndexOfName(name); }
    // The source of the temporary keys a reorder uses.
    RandomSource& Random() { return owner_.mRandom; }
    // The undo history's playback, with the records and events of the public calls.
    void Insert(int32_t position, std::shared_ptr<clsRoomEl> element) {
      owner_.InsertElement(position, std::move(element));
    }
    void RemoveElement(const std::shared_ptr<clsRoomEl>& element) { owner_.RemoveAt(owner_.PositionOf(*element)); }
    void Rename(const std::shared_ptr<clsRoomEl>& element, const std::string& newName) {
      owner_.RenameElement(Variant(owner_.PositionOf(*element)), newName);
    }
    void Move(const std::shared_ptr<clsRoomEl>& element, int16_t position) {
      owner_.MoveElement(Variant(owner_.PositionOf(*element)), position);
    }

   private:
    friend class clsRoomCol;
    explicit InternalAccess(clsRoomCol& owner) : owner_(owner) {}
    clsRoomCol& owner_;
  };
  InternalAccess Internal() { return InternalAccess(*this); }

 private:
  // `record` is false for the entry a rename or a move replaces, and while the list goes away.
  void RemoveAt(int32_t position, bool record = true);
  void InsertElement(int32_t position, std::shared_ptr<clsRoomEl> element);
  std::shared_ptr<clsRoomEl> RenameElement(const Variant& key, const std::string& newName);
  void MoveElement(const Variant& key, int16_t position);
  int32_t PositionOf(const clsRoomEl& element) const;
  void RecordMembership(ChangeKind kind, const std::shared_ptr<clsRoomEl>& element, int32_t position);
  void WriteNoRefresh(bool value);
  void ClearElements(bool record);
  // The position a Before or After argument names: a number directly, a text as a key.
  int32_t PositionOfNeighbour(const Variant& neighbour) const;

  KeyedList<std::shared_ptr<clsRoomEl>> mElements;
  std::shared_ptr<ChangeJournal> mJournal = std::make_shared<ChangeJournal>();
  bool mDirty = false;
  bool mNoRefresh = false;
  RandomSource mRandom;
};

}  // namespace vantrel
