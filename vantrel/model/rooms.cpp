/*
 * Keeps an ordered, keyed list of rooms with the same pattern of public edit, private worker,
 * journal record and event. Insertions and removals also set mDirty. Add can place a room before
 * or after a neighbour. The NoRefresh flag suppresses ItemAdded and keeps a journal batch open
 * while it is set. During a move or a rename, entries the named_list helpers replace go through
 * RemoveAt with record=false. That still marks the list dirty and raises ItemRemoved, but writes
 * no record.
 */
#include "vantrel/model/rooms.h"

#include "vantrel/core/arithmetic.h"
#include "vantrel/model/named_list_ops.h"

namespace vantrel {

namespace {
void WriteRoomName(clsRoomEl& element, const std::string& name) { element.Internal().SetName(name); }
}  // namespace

// With record=false, ClearElements opens no batch and writes no records, but each removal still
// raises ItemRemoved.
clsRoomCol::~clsRoomCol() {
  try {
    ClearElements(false);
  } catch (...) {
    // A listener failing while the list goes away cannot be reported to anyone.
  }
}

// Only a true number counts as a position here. Numeric text is looked up as a key. A number comes
// back without a range check, which Add does.
int32_t clsRoomCol::PositionOfNeighbour(const Variant& neighbour) const {
  if (neighbour.IsNumber()) return neighbour.AsLong();
  const int32_t position = mElements.PositionOfKey(neighbour.AsText());
  if (position == 0) throw Error::InvalidProcedureCall();
  return position;
}

void clsRoomCol::RecordMembership(ChangeKind kind, const std::shared_ptr<clsRoomEl>& element, int32_t position) {
  if (!changes::Wanted(mJournal.get())) return;
  ChangeRecord record;
  record.kind = kind;
  record.list = weak_from_this().lock();
  record.object = element;
  record.position = position;
  record.key = element->Name();
  changes::Record(mJournal.get(), std::move(record));
}

std::shared_ptr<clsRoomEl> clsRoomCol::Add(const std::string& name, const Variant& before, const Variant& after) {
  changes::AdmitEdit();
  // Both neighbours are refused before any room is created.
  if (!before.IsEmpty() && !after.IsEmpty())
    throw Error(errnum::kBothBeforeAndAfter);
  auto element = std::make_shared<clsRoomEl>();
  element->Internal().SetName(name);
  int32_t position = Count() + 1;
  if (!before.IsEmpty()) {
    position = PositionOfNeighbour(before);
    if (position < 1 || position > Count()) throw Error::SubscriptOutOfRange();
  } else if (!after.IsEmpty()) {
    position = PositionOfNeighbour(after);
    if (position < 1 || position > Count()) throw Error::SubscriptOutOfRange();
    // After position 3 of 5, the room goes to 4. After the last room, 5 becomes 6 = Count()+1,
    // which InsertElement appends.
    ++position;
  }
  InsertElement(position, element);
  return element;
}

void clsRoomCol::InsertElement(int32_t position, std::shared_ptr<clsRoomEl> element) {
  const std::string key = element->Name();
  if (position == Count() + 1)
    mElements.Add(element, key);
  else
    mElements.InsertBefore(position, element, key);
  mDirty = true;
  RecordMembership(ChangeKind::Added, element, position);
  // mNoRefresh silences only ItemAdded. ItemRemoved is always raised.
  if (!mNoRefresh) ItemAdded.Raise();
}

void clsRoomCol::RemoveAt(int32_t position, bool record) {
  const std::shared_ptr<clsRoomEl> element = mElements.At(position);
  mElements.RemoveAt(position);
  mDirty = true;
  if (record) RecordMembership(ChangeKind::Removed, element, position);
  ItemRemoved.Raise();
}

void clsRoomCol::Remove(const Variant& index) {
  changes::AdmitEdit();
  // A number or numeric text removes by position. Anything else is looked up as a name, and an
  // unknown name throws before anything changes.
  if (index.ReadsAsNumber()) {
    RemoveAt(index.AsLong());
  } else {
    const int32_t position = mElements.PositionOfKey(index.AsText());
    if (position == 0) throw Error::InvalidProcedureCall();
    RemoveAt(position);
  }
}

int32_t clsRoomCol::PositionOf(const clsRoomEl& element) const {
  for (int32_t position = 1; position <= Count(); ++position)
    if (mElements.At(position).get() == &element) return position;
  throw Error::InvalidProcedureCall();
}

void clsRoomCol::Clear() {
  changes::AdmitEdit();
  ClearElements(true);
}

void clsRoomCol::ClearElements(bool record) {
  // A batch is opened only when the removals are recorded.
  const JournalBatch batch(record ? mJournal : nullptr);
  const int32_t count = Count();
  // A listener may empty the list itself; stop rather than fail then.
  for (int32_t removed = 0; removed < count && Count() > 0; ++removed) RemoveAt(1, record);
}

std::shared_ptr<clsRoomEl> clsRoomCol::Item(const Variant& index) const {
  if (index.ReadsAsNumber()) return mElements.At(index.AsLong());
  return mElements.Find(index.AsText());
}

bool clsRoomCol::Exists(const Variant& index) const {
  if (index.IsEmpty()) return false;
  // Rounded without a range check: a position too large to convert simply does not exist.
  if (const auto number = index.NumericValue()) {
    // With three rooms, 2.5 rounds to 2 and exists, while 3.5 rounds to 4 and does not.
    const double position = RoundHalfEven(*number);
    return position >= 1 && position <= Count();
  }
  return named_list::PositionOfName<clsRoomEl>(mElements, index.AsText()) != 0;
}

int16_t clsRoomCol::Index(const Variant& key) const { return named_list::IndexOf<clsRoomEl>(mElements, key); }

int16_t clsRoomCol::IndexOfName(const std::string& name) const {
  return named_list::IndexOf<clsRoomEl>(mElements, Variant(name));
}

void clsRoomCol::SetIndex(const Variant& key, int16_t position) {
  changes::AdmitEdit();
  MoveElement(key, position);
}

void clsRoomCol::MoveElement(const Variant& key, int16_t position) {
  const std::optional<int32_t> from = named_list::Locate<clsRoomEl>(mElements, key);
  std::shared_ptr<clsRoomEl> element;
  // The room is captured before the move, because Move may replace entries. An out-of-range key
  // leaves it null and writes no record.
  if (from && *from >= 1 && *from <= Count()) element = mElements.At(*from);
  named_list::Move<clsRoomEl>(mElements, key, position, mRandom, WriteRoomName,
                              [this](int32_t replaced) { RemoveAt(replaced, false); });
  if (!element || !changes::Wanted(mJournal.get())) return;
  ChangeRecord record;
  record.kind = ChangeKind::Moved;
  record.list = weak_from_this().lock();
  record.object = element;
  record.oldValue = *from;
  record.newValue = static_cast<int32_t>(position);
  changes::Record(mJournal.get(), std::move(record));
}

std::shared_ptr<clsRoomEl> clsRoomCol::Rename(const Variant& key, const std::string& newName) {
  changes::AdmitEdit();
  return RenameElement(key, newName);
}

std::shared_ptr<clsRoomEl> clsRoomCol::RenameElement(const Variant& key, const std::string& newName) {
  const std::optional<int32_t> located = named_list::Locate<clsRoomEl>(mElements, key);
  // The old name is read before the rename overwrites it.
  const std::string oldName =
      located && *located >= 1 && *located <= Count() ? mElements.At(*located)->Name() : std::string();
  std::shared_ptr<clsRoomEl> element = named_list::Rename<clsRoomEl>(
      mElements, key, newName, WriteRoomName, [this](int32_t replaced) { RemoveAt(replaced, false); });
  if (!element || !changes::Wanted(mJournal.get())) return element;
  ChangeRecord record;
  record.kind = ChangeKind::Renamed;
  record.list = weak_from_this().lock();
  record.object = element;
  record.oldValue = oldName;
  record.newValue = newName;
  changes::Record(mJournal.get(), std::move(record));
  return element;
}

void clsRoomCol::WriteNoRefresh(bool value) {
  // Returning early on an unchanged value keeps each BeginBatch paired with exactly one EndBatch.
  if (value == mNoRefresh) return;
  mNoRefresh = value;
  if (value)
    mJournal->BeginBatch();
  else
    mJournal->EndBatch();
}

}  // namespace vantrel
