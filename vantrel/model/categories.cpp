/*
 * Implements the category list and its categories. Each public edit first calls
 * changes::AdmitEdit, then a private worker changes the KeyedList and sets the dirty flags. The
 * worker writes a ChangeRecord only when changes::Wanted says it would be kept, then raises
 * CatAdded or CatRemoved. Undo playback calls the same workers through InternalAccess, so it makes
 * the same records and events without the edit check. A category held by the list gets the list's
 * journal as a weak pointer, so its colour writes are recorded against that journal.
 */
#include "vantrel/model/categories.h"

#include "vantrel/model/named_list_ops.h"

namespace vantrel {

namespace {
// The name writer handed to named_list's rename and move; the name is also the key, so it goes
// through the internal access.
void WriteCategoryName(clsCategoryEl& element, const std::string& name) { element.Internal().SetName(name); }
}  // namespace

void clsCategoryEl::SetColor(vantrel::Color value) {
  // The edit check runs only while a list holds the category (its journal pointer is set); a loose
  // category's colour is written unchecked.
  if (!mJournal.expired()) changes::AdmitEdit();
  WriteColor(value);
}

void clsCategoryEl::WriteColor(vantrel::Color value) {
  // Holding the lock keeps the journal alive through the Record call below, whose delivery runs
  // subscribers.
  const std::shared_ptr<ChangeJournal> journal = mJournal.lock();
  const vantrel::Color old = mColor;
  mColor = value;
  mDirty = true;
  // The colour and dirty flag change even when no record is wanted; both colours are stored as
  // doubles, one of ChangeValue's alternatives.
  if (!journal || !changes::Wanted(journal.get())) return;
  ChangeRecord record;
  record.field = ChangeField::CategoryColor;
  record.object = shared_from_this();
  record.oldValue = static_cast<double>(old);
  record.newValue = static_cast<double>(value);
  changes::Record(journal.get(), std::move(record));
}

clsCategoryCol::~clsCategoryCol() {
  try {
    // With false, no batch is opened and no membership records are written.
    ClearElements(false);
  } catch (...) {
    // A listener failing while the list goes away cannot be reported to anyone.
  }
}

void clsCategoryCol::RecordMembership(ChangeKind kind, const std::shared_ptr<clsCategoryEl>& element,
                                      int32_t position) {
  // Nothing is built unless a capture, a playback or a subscriber would keep it.
  if (!changes::Wanted(mJournal.get())) return;
  ChangeRecord record;
  record.kind = kind;
  // weak_from_this().lock() gives an empty list pointer, instead of throwing, when no shared_ptr
  // owns the list.
  record.list = weak_from_this().lock();
  record.object = element;
  record.position = position;
  record.key = element->Name();
  changes::Record(mJournal.get(), std::move(record));
}

std::shared_ptr<clsCategoryEl> clsCategoryCol::Add(const std::string& name, vantrel::Color color) {
  changes::AdmitEdit();
  auto element = std::make_shared<clsCategoryEl>();
  element->Internal().SetName(name);
  // SetColor runs before insertion, while the category has no journal, so it makes no colour
  // record and skips the edit check; the single Added record covers the new category.
  element->SetColor(color);
  element->SetDirty(true);
  InsertElement(Count() + 1, element);
  return element;
}

void clsCategoryCol::InsertElement(int32_t position, std::shared_ptr<clsCategoryEl> element) {
  const std::string key = element->Name();
  // Count+1 appends; any other position goes to InsertBefore, so position 1 in a list of 3 puts
  // the new category first.
  if (position == Count() + 1)
    mElements.Add(element, key);
  else
    mElements.InsertBefore(position, element, key);
  element->Internal().SetJournal(mJournal);
  mDirty = true;
  // The record and CatAdded follow the insertion and the journal hookup, so a handler finds the
  // category in place; CatAdded is held back while NoRefresh is set.
  RecordMembership(ChangeKind::Added, element, position);
  if (!mNoRefresh) CatAdded.Raise();
}

void clsCategoryCol::RemoveAt(int32_t position, bool record) {
  // The local shared_ptr keeps the category alive after the list drops it, for the record and the
  // handlers.
  const std::shared_ptr<clsCategoryEl> element = mElements.At(position);
  mElements.RemoveAt(position);
  mDirty = true;
  // With record false the category keeps its journal pointer and no Removed record is written.
  if (record) {
    element->Internal().SetJournal({});
    RecordMembership(ChangeKind::Removed, element, position);
  }
  // CatRemoved is raised even while NoRefresh is set, unlike CatAdded.
  CatRemoved.Raise();
}

void clsCategoryCol::Remove(const Variant& index) {
  changes::AdmitEdit();
  if (index.ReadsAsNumber()) {
    RemoveAt(index.AsLong());
  } else {
    const int32_t position = mElements.PositionOfKey(index.AsText());
    // A name not in the list gives position 0, reported as an invalid procedure call.
    if (position == 0) throw Error::InvalidProcedureCall();
    RemoveAt(position);
  }
}

int32_t clsCategoryCol::PositionOf(const clsCategoryEl& element) const {
  // Compared by identity, not by name, so this very object is found.
  for (int32_t position = 1; position <= Count(); ++position)
    if (mElements.At(position).get() == &element) return position;
  throw Error::InvalidProcedureCall();
}

void clsCategoryCol::RemoveElement(const std::shared_ptr<clsCategoryEl>& element) { RemoveAt(PositionOf(*element)); }

void clsCategoryCol::Clear() {
  changes::AdmitEdit();
  ClearElements(true);
}

void clsCategoryCol::ClearElements(bool record) {
  // With record true the whole clear is one journal batch, delivering every Removed record
  // together when it ends; a null journal makes the batch do nothing.
  const JournalBatch batch(record ? mJournal : nullptr);
  const int32_t count = Count();
  // A listener may empty the list itself; stop rather than fail then.
  for (int32_t removed = 0; removed < count && Count() > 0; ++removed) RemoveAt(1, record);
}

std::shared_ptr<clsCategoryEl> clsCategoryCol::Item(const Variant& index) const {
  if (index.ReadsAsNumber()) return mElements.At(index.AsLong());
  return mElements.Find(index.AsText());
}

bool clsCategoryCol::Exists(const Variant& index) const {
  // An omitted argument is false before any conversion; with Count 3, the numbers 1 to 3 are true
  // and 0 or 4 false.
  if (index.IsEmpty()) return false;
  if (const auto number = index.NumericValue()) return *number >= 1 && *number <= Count();
  return named_list::PositionOfName<clsCategoryEl>(mElements, index.AsText()) != 0;
}

int16_t clsCategoryCol::Index(const Variant& key) const { return named_list::IndexOf<clsCategoryEl>(mElements, key); }

int16_t clsCategoryCol::IndexOfName(const std::string& name) const {
  // Wrapping the name in a Variant means a numeric text such as "2" gives that number, not a name
  // lookup.
  return named_list::IndexOf<clsCategoryEl>(mElements, Variant(name));
}

void clsCategoryCol::SetIndex(const Variant& key, int16_t position) {
  changes::AdmitEdit();
  MoveElement(key, position);
}

void clsCategoryCol::MoveElement(const Variant& key, int16_t position) {
  const std::optional<int32_t> from = named_list::Locate<clsCategoryEl>(mElements, key);
  std::shared_ptr<clsCategoryEl> element;
  // The category is taken before the move, while its old position still designates it. A key that
  // cannot be located still reaches named_list::Move but yields no Moved record.
  if (from && *from >= 1 && *from <= Count()) element = mElements.At(*from);
  // An entry the move replaces is removed with record false: no Removed record, but CatRemoved is
  // still raised.
  named_list::Move<clsCategoryEl>(mElements, key, position, mRandom, WriteCategoryName,
                                  [this](int32_t replaced) { RemoveAt(replaced, false); });
  if (!element || !changes::Wanted(mJournal.get())) return;
  ChangeRecord record;
  record.kind = ChangeKind::Moved;
  record.list = weak_from_this().lock();
  record.object = element;
  // Positions are 1-based: moving the third category to the front records 3 as old and 1 as new.
  record.oldValue = *from;
  record.newValue = static_cast<int32_t>(position);
  changes::Record(mJournal.get(), std::move(record));
}

void clsCategoryCol::MoveElement(const std::shared_ptr<clsCategoryEl>& element, int16_t position) {
  // Playback names the category rather than its key, so its current position, found by identity,
  // becomes a numeric key.
  MoveElement(Variant(PositionOf(*element)), position);
}

std::shared_ptr<clsCategoryEl> clsCategoryCol::Rename(const Variant& key, const std::string& newName) {
  changes::AdmitEdit();
  return RenameElement(key, newName);
}

std::shared_ptr<clsCategoryEl> clsCategoryCol::RenameElement(const Variant& key, const std::string& newName) {
  const std::optional<int32_t> located = named_list::Locate<clsCategoryEl>(mElements, key);
  // The old name is read before the rename changes it; it is used only when a Renamed record is
  // made.
  const std::string oldName =
      located && *located >= 1 && *located <= Count() ? mElements.At(*located)->Name() : std::string();
  std::shared_ptr<clsCategoryEl> element = named_list::Rename<clsCategoryEl>(
      mElements, key, newName, WriteCategoryName, [this](int32_t replaced) { RemoveAt(replaced, false); });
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

void clsCategoryCol::RenameElement(const std::shared_ptr<clsCategoryEl>& element, const std::string& newName) {
  RenameElement(Variant(PositionOf(*element)), newName);
}

bool clsCategoryCol::Dirty() const {
  if (mDirty) return true;
  bool anyDirty = false;
  // Every category is visited, even after one is found dirty.
  mElements.ForEach([&](const std::shared_ptr<clsCategoryEl>& element) { anyDirty = anyDirty || element->Dirty(); });
  return anyDirty;
}

void clsCategoryCol::SetDirty(bool value) {
  mDirty = value;
  // Setting true marks only the list and leaves the categories as they were.
  if (!value) mElements.ForEach([](const std::shared_ptr<clsCategoryEl>& element) { element->SetDirty(false); });
}

void clsCategoryCol::WriteNoRefresh(bool value) {
  // Ignoring repeated writes keeps BeginBatch and EndBatch paired: turning NoRefresh on opens one
  // batch on the journal, and turning it off ends that batch and delivers what gathered meanwhile.
  if (value == mNoRefresh) return;
  mNoRefresh = value;
  if (value)
    mJournal->BeginBatch();
  else
    mJournal->EndBatch();
}

}  // namespace vantrel
