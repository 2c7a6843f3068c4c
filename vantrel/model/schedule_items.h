#pragma once
// Schedule items (appointments) and the item collection every control owns.
// The collection also carries the schedule's descriptive texts and the groups
// of other categories, whose additions and removals it mirrors into every
// item's choices.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vantrel/model/category_choices.h"
#include "vantrel/model/change_journal.h"
#include "vantrel/core/event.h"
#include "vantrel/model/keyed_list.h"
#include "vantrel/model/other_categories.h"
#include "vantrel/core/serial_date.h"
#include "vantrel/core/variant.h"

namespace vantrel {

class clsScheduleCol;

class clsScheduleEl : public std::enable_shared_from_this<clsScheduleEl> {
 public:
  // DrawLeft and DrawTop of an item that was not drawn: far outside any
  // surface, so a hit test can never find it.
  static constexpr int32_t kNotDrawn = -9999999;

  // Items are made only by clsScheduleCol::Add; the key keeps everyone else out.
  class CreationKey {
    friend class clsScheduleCol;
    CreationKey() = default;
  };
  explicit clsScheduleEl(CreationKey);
  clsScheduleEl(const clsScheduleEl&) = delete;
  clsScheduleEl& operator=(const clsScheduleEl&) = delete;

  bool Dirty() const { return mDirty; }
  void SetDirty(bool value) { mDirty = value; }

  // The item's choices in the other-category groups; choice k belongs to group k.
  // Made on first use: a schedule without groups then spends no allocation per
  // item on a list that stays empty.
  const std::shared_ptr<clsSchCategoryCol>& Categories() const {
    if (!mCategories) mCategories = std::make_shared<clsSchCategoryCol>();
    return mCategories;
  }
  // Replaces the choice list by reference; an empty reference fails with error 5.
  void SetCategories(std::shared_ptr<clsSchCategoryCol> value);

  // The item's key in the collection, set once when it is added.
  const std::string& Name() const { return mName; }

  Date ItemDate() const { return mItemDate; }
  void SetItemDate(Date value);
  // The time of day in whole minutes: the date part and the seconds of the
  // written value are dropped on reading.
  Date StartTime() const;
  void SetStartTime(Date value);
  // Minutes; a value below 1 is stored as 1.
  int32_t Length() const { return mLength; }
  void SetLength(int32_t value);
  // Empty, a 1-based category position or a category name.
  const Variant& Category() const { return mCategory; }
  void SetCategory(const Variant& value);
  // A room name, or a numeric text meaning a room position; empty in a day schedule.
  const std::string& Room() const { return mRoom; }
  void SetRoom(std::string value);
  const std::string& DisplayText() const { return mDisplayText; }
  void SetDisplayText(std::string value);
  const std::string& Notes() const { return mNotes; }
  void SetNotes(std::string value);
  int32_t Priority() const { return mPriority; }
  void SetPriority(int32_t value);

  // Where the item's box was last drawn on the grid surface (kNotDrawn when it was not).
  int32_t DrawLeft() const { return mDrawLeft; }
  int32_t DrawTop() const { return mDrawTop; }
  // The size of that box as drawn, cut where the view cut it; 0 when it was not drawn.
  int32_t DrawWidth() const { return mDrawWidth; }
  int32_t DrawHeight() const { return mDrawHeight; }

  // Library-internal members: none of these writes marks the item dirty.
  class InternalAccess {
   public:
    void SetName(std::string name) { owner_.mName = std::move(name); }
    void SetDrawLeft(int32_t value) { owner_.mDrawLeft = value; }
    void SetDrawTop(int32_t value) { owner_.mDrawTop = value; }
    void SetDrawSize(int32_t width, int32_t height) {
      owner_.mDrawWidth = width;
      owner_.mDrawHeight = height;
    }
    // The identity the item has in calendars (UID and DTSTAMP): kept from an
    // import, or given on the first export, so the same item keeps it.
    const std::string& CalendarUid() const { return owner_.mCalendarUid; }
    void SetCalendarUid(std::string value) { owner_.mCalendarUid = std::move(value); }
    const std::string& CalendarStamp() const { return owner_.mCalendarStamp; }
    void SetCalendarStamp(std::string value) { owner_.mCalendarStamp = std::move(value); }
    // The journal of the collection that holds the item; empty when none does.
    void SetJournal(std::weak_ptr<ChangeJournal> journal) { owner_.mJournal = std::move(journal); }
    // Writes a field's stored value as a record holds it (the undo history's
    // playback): no conversion, recorded and marking the item dirty as any write.
    void Restore(ChangeField field, const ChangeValue& value) { owner_.RestoreField(field, value); }

   private:
    friend class clsScheduleEl;
    explicit InternalAccess(clsScheduleEl& owner) : owner_(owner) {}
    clsScheduleEl& owner_;
  };
  InternalAccess Internal() { return InternalAccess(*this); }

 private:
  // Every field write: the admission check and the record when the item is
  // in a collection, then the store.
  // `playback`: the undo history's own write, admitted while it plays.
  template <class T>
  void WriteField(ChangeField field, T& member, T value, bool playback = false);
  void RestoreField(ChangeField field, const ChangeValue& value);

  bool mDirty = false;
  std::weak_ptr<ChangeJournal> mJournal;
  mutable std::shared_ptr<clsSchCategoryCol> mCategories;
  std::string mName;
  Date mItemDate = 0;
  Date mStartTime = 0;
  int32_t mLength = 0;
  Variant mCategory;
  std::string mRoom;
  std::string mDisplayText;
  std::string mNotes;
  int32_t mPriority = 0;
  int32_t mDrawLeft = kNotDrawn;
  int32_t mDrawTop = kNotDrawn;
  int32_t mDrawWidth = 0;
  int32_t mDrawHeight = 0;
  std::string mCalendarUid;
  std::string mCalendarStamp;
};

class clsScheduleCol : public std::enable_shared_from_this<clsScheduleCol> {
 public:
  // The loops over the items count with 16-bit counters: Dirty, Clear, Exists
  // (by name) and GetIndex fail with Overflow on a larger collection.
  static constexpr int32_t kMaxCountedItems = 32767;

  clsScheduleCol();
  // Clears (one GoRefresh for any listener still attached), then releases everything.
  ~clsScheduleCol();
  clsScheduleCol(const clsScheduleCol&) = delete;
  clsScheduleCol& operator=(const clsScheduleCol&) = delete;

  // Adds an item under the key `name`, or without a key when `name` is blank.
  // A numeric `category` is stored as a whole number (halves to even). The new
  // item gets one empty choice per group, starts clean and makes the collection dirty.
  std::shared_ptr<clsScheduleEl> Add(const std::string& name, Date itemDate, Date startTime, int32_t length,
                                     const std::string& displayText, const Variant& category = {},
                                     const std::string& room = "");
  // A number selects by position, a text (numeric or not) by key.
  std::shared_ptr<clsScheduleEl> Item(const Variant& index) const;
  // A number or numeric text: 1 <= index <= Count. Omitted: false. Otherwise
  // whether any item's Name equals it without regard to case.
  bool Exists(const Variant& index) const;
  // The position of this very item, 0 when it is not in the collection.
  int32_t GetIndex(const std::shared_ptr<clsScheduleEl>& objCompare) const;
  // A number or numeric text removes by position (nearest, halves to even), anything else by key.
  void Remove(const Variant& index);
  // Removes every item and raises GoRefresh once.
  void Clear();
  int32_t Count() const { return mItems.Count(); }
  // The item at a 1-based position, by reference: for the library's loops over
  // every item, which need neither Item's variant conversion nor a copy of the
  // reference. A position outside 1..Count fails with error 9.
  const std::shared_ptr<clsScheduleEl>& At(int32_t position) const { return mItems.At(position); }
  // The collection's own flag or any item's.
  bool Dirty() const;

  const std::string& Title() const { return mTitle; }
  void SetTitle(std::string value);
  const std::string& Subject() const { return mSubject; }
  void SetSubject(std::string value);
  const std::string& Creator() const { return mCreator; }
  void SetCreator(std::string value);
  const std::string& Description() const { return mDescription; }
  void SetDescription(std::string value);

  // Empties the four texts and the items; the groups stay.
  void CloseSchedule();

  // The groups of other categories.
  const std::shared_ptr<clsSchCategorySuperCol>& Categories() const { return mCategories; }
  // Replaces the groups by reference and listens to the new ones; the items'
  // choices are left as they are. An empty reference fails with error 5.
  void SetCategories(std::shared_ptr<clsSchCategorySuperCol> value);

  // A host's batch: the change records of everything written until the
  // matching EndUpdate reach the subscribers together. Nests; GoRefresh and
  // the other events are raised as without it.
  void BeginUpdate() { mJournal->BeginBatch(); }
  void EndUpdate() { mJournal->EndBatch(); }
  // What changed in the items, their choices, the texts and which items the
  // collection holds (change_record.h).
  const std::shared_ptr<ChangeJournal>& Changes() const { return mJournal; }

  Event<> GoRefresh;

  // Library-internal members.
  class InternalAccess {
   public:
    // Stores the own flag; false also marks every item clean.
    void SetDirty(bool value) { owner_.WriteDirty(value); }
    // While true, Add raises no GoRefresh (bulk loading).
    // Bulk loading is also one batch of change records.
    bool NoRefresh() const { return owner_.mNoRefresh; }
    void SetNoRefresh(bool value) { owner_.WriteNoRefresh(value); }
    // The undo history's playback: an item back at its place, or out again,
    // with the records and events of an Add or a Remove.
    void Insert(int32_t position, std::shared_ptr<clsScheduleEl> item, const std::optional<std::string>& key) {
      owner_.InsertItem(position, std::move(item), key);
    }
    void RemoveItem(const std::shared_ptr<clsScheduleEl>& item) { owner_.RemoveItem(item); }
    void RestoreText(ChangeField field, std::string value) { owner_.WriteText(field, std::move(value)); }

   private:
    friend class clsScheduleCol;
    explicit InternalAccess(clsScheduleCol& owner) : owner_(owner) {}
    clsScheduleCol& owner_;
  };
  InternalAccess Internal() { return InternalAccess(*this); }

 private:
  void WriteDirty(bool value);
  void WriteNoRefresh(bool value);
  void InsertItem(int32_t position, std::shared_ptr<clsScheduleEl> item, const std::optional<std::string>& key);
  void RemoveItem(const std::shared_ptr<clsScheduleEl>& item);
  void RemoveAtPosition(int32_t position);
  void RecordMembership(ChangeKind kind, const std::shared_ptr<clsScheduleEl>& item, int32_t position,
                        std::optional<std::string> key);
  // Empties the list; `record` is false only while the collection goes away.
  void ClearItems(bool record);
  void WriteText(ChangeField field, std::string value);
  std::string& TextOf(ChangeField field);
  // The items' choices before and after a group change, for the undo history.
  void RecordChoiceLists(const std::vector<ChoiceElements>& before);
  std::vector<ChoiceElements> ChoiceListsIfWanted() const;
  void CheckCountedLoop() const;
  void ListenToGroups();
  void OnGroupAdded();
  void OnGroupRemoved(int16_t position);

  KeyedList<std::shared_ptr<clsScheduleEl>> mItems;
  std::shared_ptr<ChangeJournal> mJournal = std::make_shared<ChangeJournal>();
  std::string mTitle;
  std::string mSubject;
  std::string mCreator;
  std::string mDescription;
  bool mNoRefresh = false;
  bool mDirty = false;
  std::shared_ptr<clsSchCategorySuperCol> mCategories;
  // Declared last so they disconnect before the groups are released.
  Connection mGroupAddedConnection;
  Connection mGroupRemovedConnection;
};

}  // namespace vantrel
