/*
 * Keeps schedule items and the collection that holds them, and sends every field write through a
 * change journal that the undo history reads. An item records its edits only while a collection
 * holds it: InsertItem hands the item the collection's journal, and RemoveAtPosition takes it
 * back. The collection also mirrors additions and removals of its other-category groups into each
 * item's choice list, recording the lists before and after as one batch. Host edits pass an
 * admission check first, while RestoreField, InsertItem, RemoveItem and WriteText skip it and are
 * the paths playback comes in by.
 */
#include "vantrel/model/schedule_items.h"

#include <utility>

#include "vantrel/core/error.h"
#include "vantrel/core/serial_date_range.h"
#include "vantrel/core/text_compare.h"
#include "vantrel/model/item_edits.h"

namespace vantrel {

// ---- clsScheduleEl ----

clsScheduleEl::clsScheduleEl(CreationKey) {}

template <class T>
void clsScheduleEl::WriteField(ChangeField field, T& member, T value, bool playback) {
  // The journal is reachable only while the item sits in a collection; a loose item, as during
  // Add, skips both the admission check and the record.
  const std::shared_ptr<ChangeJournal> journal = mJournal.lock();
  if (journal && !playback) changes::AdmitEdit();
  if (journal && changes::Wanted(journal.get())) {
    ChangeRecord record;
    record.field = field;
    record.object = shared_from_this();
    // Copied before the store; the new value is then read back from the member, because `value`
    // has been moved from by then.
    record.oldValue = member;
    member = std::move(value);
    record.newValue = member;
    mDirty = true;
    CountItemEdit();
    changes::Record(journal.get(), std::move(record));
    return;
  }
  member = std::move(value);
  mDirty = true;
  CountItemEdit();
}

void clsScheduleEl::SetCategories(std::shared_ptr<clsSchCategoryCol> value) {
  // Every consumer walks the choices; an item without a choice list would break them all.
  if (!value) throw Error::InvalidProcedureCall();
  // Forces the lazily made list into existence, so the record's old value is a real list and not
  // an empty reference.
  Categories();
  const bool wasDirty = mDirty;
  WriteField(ChangeField::ChoiceList, mCategories, std::move(value));
  // Replacing the choice list by reference never marked the item dirty.
  mDirty = wasDirty;
}

void clsScheduleEl::SetItemDate(Date value) { WriteField(ChangeField::ItemDate, mItemDate, RequireSerialDate(value)); }

Date clsScheduleEl::StartTime() const { return TimeOfDayWholeMinutes(mStartTime); }

void clsScheduleEl::SetStartTime(Date value) {
  WriteField(ChangeField::StartTime, mStartTime, RequireSerialDate(value));
}

// For example, 0 or -15 is stored as 1, and 30 stays 30.
void clsScheduleEl::SetLength(int32_t value) { WriteField(ChangeField::Length, mLength, value > 0 ? value : 1); }

void clsScheduleEl::SetCategory(const Variant& value) { WriteField(ChangeField::Category, mCategory, Variant(value)); }

void clsScheduleEl::SetRoom(std::string value) { WriteField(ChangeField::Room, mRoom, std::move(value)); }

void clsScheduleEl::SetDisplayText(std::string value) {
  WriteField(ChangeField::DisplayText, mDisplayText, std::move(value));
}

void clsScheduleEl::SetNotes(std::string value) { WriteField(ChangeField::Notes, mNotes, std::move(value)); }

void clsScheduleEl::SetPriority(int32_t value) { WriteField(ChangeField::Priority, mPriority, value); }

// Each case reads the alternative its field stores, and a record holding another alternative makes
// std::get throw std::bad_variant_access. Passing playback as true skips AdmitEdit, but the write
// is still recorded and still marks the item dirty.
void clsScheduleEl::RestoreField(ChangeField field, const ChangeValue& value) {
  switch (field) {
    case ChangeField::ItemDate:
      return WriteField(field, mItemDate, std::get<double>(value), true);
    case ChangeField::StartTime:
      return WriteField(field, mStartTime, std::get<double>(value), true);
    case ChangeField::Length:
      return WriteField(field, mLength, std::get<int32_t>(value), true);
    case ChangeField::Category:
      return WriteField(field, mCategory, std::get<Variant>(value), true);
    case ChangeField::Room:
      return WriteField(field, mRoom, std::get<std::string>(value), true);
    case ChangeField::DisplayText:
      return WriteField(field, mDisplayText, std::get<std::string>(value), true);
    case ChangeField::Notes:
      return WriteField(field, mNotes, std::get<std::string>(value), true);
    case ChangeField::Priority:
      return WriteField(field, mPriority, std::get<int32_t>(value), true);
    case ChangeField::ChoiceList: {
      // Same dirty-flag rule as SetCategories, so undoing a list replacement leaves the flag as it
      // was.
      const bool wasDirty = mDirty;
      WriteField(field, mCategories, std::get<std::shared_ptr<clsSchCategoryCol>>(value), true);
      mDirty = wasDirty;
      return;
    }
    case ChangeField::ChoiceElements: {
      // Replaces the contents of the current choice list rather than the list itself; unlike the
      // other cases, it neither marks the item dirty nor counts an edit.
      ChangeRecord record;
      record.field = field;
      record.object = shared_from_this();
      record.oldValue = Categories()->Internal().Elements();
      const auto& elements = std::get<ChoiceElements>(value);
      Categories()->Internal().SetElements(elements);
      record.newValue = elements;
      changes::Record(mJournal.lock().get(), std::move(record));
      return;
    }
    default:
      throw Error::InvalidProcedureCall();
  }
}

// ---- clsScheduleCol ----

namespace {
// Also true for an empty string; only spaces count, so a name made of tabs is not blank.
bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }
}  // namespace

// The collection starts with an empty group collection of its own and listens to it at once, so
// groups added later reach every item.
clsScheduleCol::clsScheduleCol() : mCategories(std::make_shared<clsSchCategorySuperCol>()) { ListenToGroups(); }

clsScheduleCol::~clsScheduleCol() {
  try {
    // With false, no removal records are written while the collection goes away, though GoRefresh
    // still fires once.
    ClearItems(false);
  } catch (...) {
    // Too many items to count, or a failing listener: the items are released all the same.
  }
}

void clsScheduleCol::ListenToGroups() {
  mGroupAddedConnection = mCategories->ItemAdded.Connect([this] { OnGroupAdded(); });
  mGroupRemovedConnection = mCategories->ItemRemoved.Connect([this](int16_t position) { OnGroupRemoved(position); });
}

void clsScheduleCol::SetCategories(std::shared_ptr<clsSchCategorySuperCol> value) {
  if (!value) throw Error::InvalidProcedureCall();
  // Stop listening to the old groups before they may go away: their farewell
  // removals must not strip the items' choices.
  mGroupAddedConnection.Disconnect();
  mGroupRemovedConnection.Disconnect();
  // `previous` keeps the old groups alive until the function returns, which is after the new
  // connections are made.
  std::shared_ptr<clsSchCategorySuperCol> previous = std::exchange(mCategories, std::move(value));
  ListenToGroups();
}

// Returns an empty vector when the journal wants no records; otherwise it holds one snapshot per
// item in list order, to be paired with the items again by RecordChoiceLists.
std::vector<ChoiceElements> clsScheduleCol::ChoiceListsIfWanted() const {
  std::vector<ChoiceElements> lists;
  if (!changes::Wanted(mJournal.get())) return lists;
  lists.reserve(static_cast<size_t>(Count()));
  mItems.ForEach([&](const std::shared_ptr<clsScheduleEl>& item) { lists.push_back(item->Categories()->Internal().Elements()); });
  return lists;
}

void clsScheduleCol::RecordChoiceLists(const std::vector<ChoiceElements>& before) {
  // A size mismatch means no snapshot was taken (empty vector with items present) or the item
  // count changed meanwhile; pairing by index would then be wrong, so nothing is recorded. With no
  // items at all, the loop writes nothing.
  if (before.size() != static_cast<size_t>(Count())) return;
  // One batch, so a group change reaches subscribers as a single set of records.
  const JournalBatch batch(mJournal);
  size_t index = 0;
  mItems.ForEach([&](const std::shared_ptr<clsScheduleEl>& item) {
    ChangeRecord record;
    record.field = ChangeField::ChoiceElements;
    record.object = item;
    record.oldValue = before[index++];
    record.newValue = item->Categories()->Internal().Elements();
    changes::Record(mJournal.get(), std::move(record));
  });
}

// While the undo history plays records back, the items' choices come back
// from their own records, exactly as they were; mirroring here as well would
// add or strip a choice twice.
void clsScheduleCol::OnGroupAdded() {
  if (changes::Replaying()) return;
  const std::vector<ChoiceElements> before = ChoiceListsIfWanted();
  // Each item gets an empty choice for the new group, so the number of choices keeps pace with the
  // number of groups.
  mItems.ForEach([](const std::shared_ptr<clsScheduleEl>& item) { item->Categories()->Internal().Add(""); });
  mDirty = true;
  CountItemEdit();
  RecordChoiceLists(before);
}

void clsScheduleCol::OnGroupRemoved(int16_t position) {
  if (changes::Replaying()) return;
  const std::vector<ChoiceElements> before = ChoiceListsIfWanted();
  mItems.ForEach([position](const std::shared_ptr<clsScheduleEl>& item) {
    // A choice list the host replaced may be shorter; it has no choice to lose then.
    const auto& choices = item->Categories();
    // The position is 1-based; an item with two choices loses nothing when group 3 goes.
    if (position >= 1 && position <= choices->Count()) choices->Internal().Remove(Variant(position));
  });
  mDirty = true;
  CountItemEdit();
  RecordChoiceLists(before);
}

void clsScheduleCol::RecordMembership(ChangeKind kind, const std::shared_ptr<clsScheduleEl>& item, int32_t position,
                                      std::optional<std::string> key) {
  if (!changes::Wanted(mJournal.get())) return;
  ChangeRecord record;
  record.kind = kind;
  // Null when the collection is not owned by a shared_ptr.
  record.list = weak_from_this().lock();
  record.object = item;
  record.position = position;
  record.key = std::move(key);
  changes::Record(mJournal.get(), std::move(record));
}

std::shared_ptr<clsScheduleEl> clsScheduleCol::Add(const std::string& name, Date itemDate, Date startTime,
                                                   int32_t length, const std::string& displayText,
                                                   const Variant& category, const std::string& room) {
  // Admitted once for the whole Add: the item has no journal yet, so the setters below neither
  // check admission nor record.
  changes::AdmitEdit();
  auto item = std::make_shared<clsScheduleEl>(clsScheduleEl::CreationKey());
  item->Internal().SetName(name);
  item->SetItemDate(itemDate);
  item->SetStartTime(startTime);
  item->SetLength(length);
  item->SetDisplayText(displayText);
  item->SetRoom(room);
  if (!category.IsEmpty()) {
    // A number or numeric text is stored as a double holding AsLong's whole number; any other
    // value is stored as given.
    if (category.ReadsAsNumber())
      item->SetCategory(Variant(static_cast<double>(category.AsLong())));
    else
      item->SetCategory(category);
  }
  const int16_t groupCount = mCategories->Count();
  // One empty choice per existing group, so choice k matches group k from the start.
  if (groupCount > 0) item->Categories()->Internal().AddEmpty(groupCount);
  // Each setter above marked the item dirty; a new item starts clean, and only the collection is
  // marked dirty, by InsertItem.
  item->SetDirty(false);

  std::optional<std::string> key;
  if (!IsBlank(name)) key = name;
  // A position of Count()+1 makes InsertItem append.
  InsertItem(Count() + 1, item, key);
  return item;
}

void clsScheduleCol::InsertItem(int32_t position, std::shared_ptr<clsScheduleEl> item,
                                const std::optional<std::string>& key) {
  // Any other position inserts before the item now there, moving it and every later item up by
  // one.
  if (position == Count() + 1)
    mItems.Add(item, key);
  else
    mItems.InsertBefore(position, item, key);
  // From here on, the item's own edits are admitted and recorded through the collection's journal.
  item->Internal().SetJournal(mJournal);
  mDirty = true;
  CountItemEdit();
  RecordMembership(ChangeKind::Added, item, position, key);
  if (!mNoRefresh) GoRefresh.Raise();
}

std::shared_ptr<clsScheduleEl> clsScheduleCol::Item(const Variant& index) const {
  // Text goes to key lookup even when it reads as a number.
  if (index.IsNumber()) return mItems.At(index.AsLong());
  return mItems.Find(index.AsText());
}

void clsScheduleCol::CheckCountedLoop() const {
  if (Count() > kMaxCountedItems) throw Error::Overflow();
}

bool clsScheduleCol::Exists(const Variant& index) const {
  if (index.IsEmpty()) return false;
  // A number or numeric text only checks the range: "3" exists when there are at least three
  // items.
  if (const auto number = index.NumericValue()) return *number >= 1 && *number <= Count();
  CheckCountedLoop();
  // Items stored without a key have names too (blank ones), so every name is looked at.
  const std::string wanted = FoldCase(index.AsText());
  for (int32_t position = 1; position <= Count(); ++position) {
    const std::string& name = mItems.At(position)->Name();
    // Lengths are compared first, so most names skip the case folding.
    if (name.size() == wanted.size() && FoldCase(name) == wanted) return true;
  }
  return false;
}

int32_t clsScheduleCol::GetIndex(const std::shared_ptr<clsScheduleEl>& objCompare) const {
  CheckCountedLoop();
  // Compares references, so a different item with equal fields is not found.
  for (int32_t position = 1; position <= Count(); ++position)
    if (mItems.At(position) == objCompare) return position;
  return 0;
}

void clsScheduleCol::RemoveAtPosition(int32_t position) {
  // The local reference keeps the item alive past RemoveAt, for the journal reset and the record.
  const std::shared_ptr<clsScheduleEl> item = mItems.At(position);
  std::optional<std::string> key;
  // The key is recorded only when the item was stored with one, so playback puts it back keyed or
  // unkeyed as before.
  if (mItems.FoldedKeyAt(position)) key = item->Name();
  mItems.RemoveAt(position);
  // A removed item no longer records its own edits or checks their admission.
  item->Internal().SetJournal({});
  mDirty = true;
  CountItemEdit();
  RecordMembership(ChangeKind::Removed, item, position, std::move(key));
}

void clsScheduleCol::Remove(const Variant& index) {
  changes::AdmitEdit();
  // For example, 2 or "2" removes the second item, while "Lunch" is looked up as a key, and an
  // unknown key throws InvalidProcedureCall.
  if (index.ReadsAsNumber()) {
    RemoveAtPosition(index.AsLong());
  } else {
    const int32_t position = mItems.PositionOfKey(index.AsText());
    if (position == 0) throw Error::InvalidProcedureCall();
    RemoveAtPosition(position);
  }
  GoRefresh.Raise();
}

// No AdmitEdit here: playback removes items through this path.
void clsScheduleCol::RemoveItem(const std::shared_ptr<clsScheduleEl>& item) {
  const int32_t position = GetIndex(item);
  if (position == 0) throw Error::InvalidProcedureCall();
  RemoveAtPosition(position);
  GoRefresh.Raise();
}

void clsScheduleCol::Clear() {
  changes::AdmitEdit();
  ClearItems(true);
}

void clsScheduleCol::ClearItems(bool record) {
  CheckCountedLoop();
  // Taken once, because each pass shrinks Count.
  const int32_t count = Count();
  {
    const JournalBatch batch(record ? mJournal : nullptr);
    // Removed from the list directly, not through Remove, so the host repaints
    // once at the end instead of once per item. The last first: the removal
    // records then name positions that stay true when played backwards.
    for (int32_t removed = 0; removed < count; ++removed) {
      if (record) {
        RemoveAtPosition(Count());
      } else {
        // Unrecorded path: the journal is detached and the item is dropped without a membership
        // record.
        mItems.At(Count())->Internal().SetJournal({});
        mItems.RemoveAt(Count());
      }
      // With no items, the flag stays as it was, yet CountItemEdit and GoRefresh still run.
      mDirty = true;
    }
  }
  CountItemEdit();
  GoRefresh.Raise();
}

bool clsScheduleCol::Dirty() const {
  CheckCountedLoop();
  if (mDirty) return true;
  bool anyDirty = false;
  // The short-circuit stops asking items once one is dirty, though the walk still visits every
  // item.
  mItems.ForEach([&](const std::shared_ptr<clsScheduleEl>& item) { anyDirty = anyDirty || item->Dirty(); });
  return anyDirty;
}

void clsScheduleCol::WriteDirty(bool value) {
  // Only a clearing write walks the items, so only it needs the count check.
  if (!value) CheckCountedLoop();
  mDirty = value;
  if (!value) mItems.ForEach([](const std::shared_ptr<clsScheduleEl>& item) { item->SetDirty(false); });
}

void clsScheduleCol::WriteNoRefresh(bool value) {
  // Repeating the current value is ignored, so each BeginBatch is matched by exactly one EndBatch.
  if (value == mNoRefresh) return;
  mNoRefresh = value;
  if (value)
    mJournal->BeginBatch();
  else
    mJournal->EndBatch();
}

// Only the four collection texts have storage here; any other field throws InvalidProcedureCall.
std::string& clsScheduleCol::TextOf(ChangeField field) {
  switch (field) {
    case ChangeField::Title:
      return mTitle;
    case ChangeField::Subject:
      return mSubject;
    case ChangeField::Creator:
      return mCreator;
    case ChangeField::Description:
      return mDescription;
    default:
      throw Error::InvalidProcedureCall();
  }
}

// No admission check here: the setters admit first, while playback's RestoreText comes straight
// in. The collection is marked dirty even when the value is unchanged, and no item edit is
// counted.
void clsScheduleCol::WriteText(ChangeField field, std::string value) {
  std::string& text = TextOf(field);
  mDirty = true;
  if (!changes::Wanted(mJournal.get())) {
    text = std::move(value);
    return;
  }
  ChangeRecord record;
  record.field = field;
  // Text records name the collection as their list and carry no object.
  record.list = weak_from_this().lock();
  record.oldValue = text;
  text = std::move(value);
  record.newValue = text;
  changes::Record(mJournal.get(), std::move(record));
}

void clsScheduleCol::SetTitle(std::string value) {
  changes::AdmitEdit();
  WriteText(ChangeField::Title, std::move(value));
}

void clsScheduleCol::SetSubject(std::string value) {
  changes::AdmitEdit();
  WriteText(ChangeField::Subject, std::move(value));
}

void clsScheduleCol::SetCreator(std::string value) {
  changes::AdmitEdit();
  WriteText(ChangeField::Creator, std::move(value));
}

void clsScheduleCol::SetDescription(std::string value) {
  changes::AdmitEdit();
  WriteText(ChangeField::Description, std::move(value));
}

void clsScheduleCol::CloseSchedule() {
  changes::AdmitEdit();
  // Checked first so that a collection too large to clear keeps its texts too.
  CheckCountedLoop();
  // One batch holds the four text records and the removals, and Clear's own batch opens inside it.
  const JournalBatch batch(mJournal);
  SetTitle("");
  SetSubject("");
  SetCreator("");
  SetDescription("");
  Clear();
}

}  // namespace vantrel
