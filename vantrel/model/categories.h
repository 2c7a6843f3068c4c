#pragma once
// Colour categories: the named list that gives an item's Category its colour,
// and also the class of one group of other categories.

#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/core/color.h"
#include "vantrel/core/event.h"
#include "vantrel/model/change_journal.h"
#include "vantrel/model/keyed_list.h"
#include "vantrel/model/random_source.h"
#include "vantrel/core/variant.h"

namespace vantrel {

class clsCategoryEl : public std::enable_shared_from_this<clsCategoryEl> {
 public:
  // A new category is pure blue until it is given its colour.
  static constexpr vantrel::Color kDefaultColor = 0xFF0000;

  // The category's name, which is also its key in the list.
  const std::string& Name() const { return mName; }

  vantrel::Color Color() const { return mColor; }
  void SetColor(vantrel::Color value);

  bool Dirty() const { return mDirty; }
  void SetDirty(bool value) { mDirty = value; }

  // Library-internal members.
  class InternalAccess {
   public:
    // The name changes only together with the key, so only the list writes it.
    void SetName(std::string name) {
      owner_.mName = std::move(name);
      owner_.mDirty = true;
    }
    // The journal of the list that holds the category; empty when none does.
    void SetJournal(std::weak_ptr<ChangeJournal> journal) { owner_.mJournal = std::move(journal); }
    // The undo history's playback.
    void RestoreColor(vantrel::Color value) { owner_.WriteColor(value); }

   private:
    friend class clsCategoryEl;
    explicit InternalAccess(clsCategoryEl& owner) : owner_(owner) {}
    clsCategoryEl& owner_;
  };
  InternalAccess Internal() { return InternalAccess(*this); }

 private:
  void WriteColor(vantrel::Color value);

  std::string mName;
  vantrel::Color mColor = kDefaultColor;
  bool mDirty = false;
  std::weak_ptr<ChangeJournal> mJournal;
};

class clsCategoryCol : public std::enable_shared_from_this<clsCategoryCol> {
 public:
  clsCategoryCol() = default;
  // Removes the categories one by one, so a listener still attached hears each removal.
  ~clsCategoryCol();
  clsCategoryCol(const clsCategoryCol&) = delete;
  clsCategoryCol& operator=(const clsCategoryCol&) = delete;

  // Appends a category under its name; a name already in the list fails with
  // the duplicate-key error and adds nothing.
  std::shared_ptr<clsCategoryEl> Add(const std::string& name, vantrel::Color color);
  // A number or numeric text removes by position (nearest, halves to even), anything else by name.
  void Remove(const Variant& index);
  void Clear();
  int32_t Count() const { return mElements.Count(); }
  // A number or numeric text selects by position, anything else by name.
  std::shared_ptr<clsCategoryEl> Item(const Variant& index) const;
  // A number or numeric text: 1 <= index <= Count, compared as numbers. Omitted: false.
  bool Exists(const Variant& index) const;

  // A number or numeric text is returned as a 16-bit whole number, whether or
  // not that position exists; a name gives its position, 0 when absent.
  int16_t Index(const Variant& key) const;
  // Moves the category that key designates to position (1..Count).
  void SetIndex(const Variant& key, int16_t position);
  // Renames the category that key designates; nullptr when no category has that name.
  std::shared_ptr<clsCategoryEl> Rename(const Variant& key, const std::string& newName);

  // The list's own flag or any category's.
  bool Dirty() const;
  // Writing false also marks every category clean.
  void SetDirty(bool value);

  const std::string& Name() const { return mName; }
  void SetName(std::string value) { mName = std::move(value); }

  // As Index read, for a text.
  int16_t IndexOfName(const std::string& name) const;

  // What changed in the list and its categories (change_record.h).
  const std::shared_ptr<ChangeJournal>& Changes() const { return mJournal; }

  Event<> CatAdded;
  Event<> CatRemoved;

  // Library-internal members.
  class InternalAccess {
   public:
    // While true, Add raises no CatAdded (bulk loading).
    bool NoRefresh() const { return owner_.mNoRefresh; }
    void SetNoRefresh(bool value) { owner_.WriteNoRefresh(value); }
    int16_t IndexOfName(const std::string& name) const { return owner_.IndexOfName(name); }
    // The source of the temporary keys a reorder uses.
    RandomSource& Random() { return owner_.mRandom; }
    // The undo history's playback, with the records and events of the public calls.
    void Insert(int32_t position, std::shared_ptr<clsCategoryEl> element) {
      owner_.InsertElement(position, std::move(element));
    }
    void RemoveElement(const std::shared_ptr<clsCategoryEl>& element) { owner_.RemoveElement(element); }
    void Rename(const std::shared_ptr<clsCategoryEl>& element, const std::string& newName) {
      owner_.RenameElement(element, newName);
    }
    void Move(const std::shared_ptr<clsCategoryEl>& element, int16_t position) { owner_.MoveElement(element, position); }

   private:
    friend class clsCategoryCol;
    explicit InternalAccess(clsCategoryCol& owner) : owner_(owner) {}
    clsCategoryCol& owner_;
  };
  InternalAccess Internal() { return InternalAccess(*this); }

 private:
  // `record` is false for the entry a rename or a move replaces, and while the list goes away.
  void RemoveAt(int32_t position, bool record = true);
  void InsertElement(int32_t position, std::shared_ptr<clsCategoryEl> element);
  void RemoveElement(const std::shared_ptr<clsCategoryEl>& element);
  std::shared_ptr<clsCategoryEl> RenameElement(const Variant& key, const std::string& newName);
  void RenameElement(const std::shared_ptr<clsCategoryEl>& element, const std::string& newName);
  void MoveElement(const Variant& key, int16_t position);
  void MoveElement(const std::shared_ptr<clsCategoryEl>& element, int16_t position);
  int32_t PositionOf(const clsCategoryEl& element) const;
  void RecordMembership(ChangeKind kind, const std::shared_ptr<clsCategoryEl>& element, int32_t position);
  void WriteNoRefresh(bool value);
  void ClearElements(bool record);

  KeyedList<std::shared_ptr<clsCategoryEl>> mElements;
  std::shared_ptr<ChangeJournal> mJournal = std::make_shared<ChangeJournal>();
  bool mDirty = false;
  bool mNoRefresh = false;
  std::string mName;
  RandomSource mRandom;
};

}  // namespace vantrel
