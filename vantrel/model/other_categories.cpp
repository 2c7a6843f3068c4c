/*
 * Keeps an ordered, keyed list of category groups. Each public edit calls changes::AdmitEdit and
 * then a private worker, and the InternalAccess undo playback calls the same workers, so playback
 * writes the same journal records and raises the same events. A worker changes mGroups first, then
 * appends a ChangeRecord when the journal wants one, then raises ItemAdded or ItemRemoved. Moves
 * and renames go through the named_list helpers. These take mRandom and a callback that removes a
 * replaced entry straight from mGroups, with no record or event.
 */
#include "vantrel/model/other_categories.h"

#include "vantrel/core/arithmetic.h"
#include "vantrel/model/named_list_ops.h"

namespace vantrel {

namespace {
void WriteGroupName(clsCategoryCol& group, const std::string& name) { group.SetName(name); }
}  // namespace

// The destructor passes record=false, so it journals nothing but raises ItemRemoved(1) for each
// group. The count cap ends the loop even if a listener adds groups.
clsSchCategorySuperCol::~clsSchCategorySuperCol() {
  try {
    const int32_t count = mGroups.Count();
    // A listener may empty the list itself; stop rather than fail then.
    for (int32_t removed = 0; removed < count && mGroups.Count() > 0; ++removed) RemoveAt(1, 1, false);
  } catch (...) {
    // A listener failing while the list goes away cannot be reported to anyone.
  }
}

// If this list is not owned by a shared_ptr, weak_from_this().lock() yields null and the record
// carries no list.
void clsSchCategorySuperCol::RecordMembership(ChangeKind kind, const std::shared_ptr<clsCategoryCol>& group,
                                              int32_t position) {
  if (!changes::Wanted(mJournal.get())) return;
  ChangeRecord record;
  record.kind = kind;
  record.list = weak_from_this().lock();
  record.object = group;
  record.position = position;
  // The key is the name the group has at the moment of recording.
  record.key = group->Name();
  changes::Record(mJournal.get(), std::move(record));
}

std::shared_ptr<clsCategoryCol> clsSchCategorySuperCol::Add(const std::string& name) {
  changes::AdmitEdit();
  auto group = std::make_shared<clsCategoryCol>();
  group->SetName(name);
  // Count()+1 makes InsertGroup take the append branch.
  InsertGroup(mGroups.Count() + 1, group);
  return group;
}

void clsSchCategorySuperCol::InsertGroup(int32_t position, std::shared_ptr<clsCategoryCol> group) {
  const std::string key = group->Name();
  if (position == mGroups.Count() + 1)
    mGroups.Add(group, key);
  else
    mGroups.InsertBefore(position, group, key);
  RecordMembership(ChangeKind::Added, group, position);
  ItemAdded.Raise();
}

// reportedPosition is what listeners hear and can differ from position. Remove passes the result
// of Index and Clear passes 1.
void clsSchCategorySuperCol::RemoveAt(int32_t position, int16_t reportedPosition, bool record) {
  const std::shared_ptr<clsCategoryCol> group = mGroups.At(position);
  mGroups.RemoveAt(position);
  if (record) RecordMembership(ChangeKind::Removed, group, position);
  ItemRemoved.Raise(reportedPosition);
}

void clsSchCategorySuperCol::Remove(const Variant& index) {
  changes::AdmitEdit();
  // Index runs before the removal, because a name stops being found once its group is gone.
  const int16_t position = Index(index);
  if (index.ReadsAsNumber()) {
    RemoveAt(index.AsLong(), position);
  } else {
    const int32_t keyed = mGroups.PositionOfKey(index.AsText());
    // An unknown name throws before the list changes.
    if (keyed == 0) throw Error::InvalidProcedureCall();
    RemoveAt(keyed, position);
  }
}

void clsSchCategorySuperCol::Clear() {
  changes::AdmitEdit();
  // The batch object lives until Clear returns, so the record of every removal falls inside it.
  const JournalBatch batch(mJournal);
  const int32_t count = mGroups.Count();
  // A listener may empty the list itself; stop rather than fail then.
  for (int32_t removed = 0; removed < count && mGroups.Count() > 0; ++removed) RemoveAt(1, 1);
}

// Matches by object identity, not by name, and throws when the group is not in the list.
int32_t clsSchCategorySuperCol::PositionOf(const clsCategoryCol& group) const {
  for (int32_t position = 1; position <= mGroups.Count(); ++position)
    if (mGroups.At(position).get() == &group) return position;
  throw Error::InvalidProcedureCall();
}

int16_t clsSchCategorySuperCol::Count() const { return CheckedInteger(mGroups.Count()); }

std::shared_ptr<clsCategoryCol> clsSchCategorySuperCol::Item(const Variant& index) const {
  if (index.ReadsAsNumber()) return mGroups.At(index.AsLong());
  return mGroups.Find(index.AsText());
}

// The scan visits every group but stops comparing once a match is found. The comparison is exact
// and case-sensitive.
bool clsSchCategorySuperCol::Exists(const std::string& categoryName) const {
  bool found = false;
  mGroups.ForEach(
      [&](const std::shared_ptr<clsCategoryCol>& group) { found = found || group->Name() == categoryName; });
  return found;
}

int16_t clsSchCategorySuperCol::Index(const Variant& key) const {
  return named_list::IndexOf<clsCategoryCol>(mGroups, key);
}

void clsSchCategorySuperCol::SetIndex(const Variant& key, int16_t position) {
  changes::AdmitEdit();
  MoveGroup(key, position);
}

void clsSchCategorySuperCol::MoveGroup(const Variant& key, int16_t position) {
  // The group is captured before the move, because Move may replace entries. An out-of-range
  // position leaves group null and writes no record.
  const std::optional<int32_t> from = named_list::Locate<clsCategoryCol>(mGroups, key);
  std::shared_ptr<clsCategoryCol> group;
  if (from && *from >= 1 && *from <= mGroups.Count()) group = mGroups.At(*from);
  named_list::Move<clsCategoryCol>(mGroups, key, position, mRandom, WriteGroupName,
                                   [this](int32_t replaced) { mGroups.RemoveAt(replaced); });
  if (!group || !changes::Wanted(mJournal.get())) return;
  ChangeRecord record;
  record.kind = ChangeKind::Moved;
  record.list = weak_from_this().lock();
  record.object = group;
  record.oldValue = *from;
  record.newValue = static_cast<int32_t>(position);
  changes::Record(mJournal.get(), std::move(record));
}

std::shared_ptr<clsCategoryCol> clsSchCategorySuperCol::Rename(const Variant& key, const std::string& newName) {
  changes::AdmitEdit();
  return RenameGroup(key, newName);
}

std::shared_ptr<clsCategoryCol> clsSchCategorySuperCol::RenameGroup(const Variant& key, const std::string& newName) {
  const std::optional<int32_t> located = named_list::Locate<clsCategoryCol>(mGroups, key);
  // The old name is read before the rename overwrites it, so the record can hold both names.
  const std::string oldName =
      located && *located >= 1 && *located <= mGroups.Count() ? mGroups.At(*located)->Name() : std::string();
  std::shared_ptr<clsCategoryCol> group = named_list::Rename<clsCategoryCol>(
      mGroups, key, newName, WriteGroupName, [this](int32_t replaced) { mGroups.RemoveAt(replaced); });
  // A null result means no group had that key, so there is nothing to record.
  if (!group || !changes::Wanted(mJournal.get())) return group;
  ChangeRecord record;
  record.kind = ChangeKind::Renamed;
  record.list = weak_from_this().lock();
  record.object = group;
  record.oldValue = oldName;
  record.newValue = newName;
  changes::Record(mJournal.get(), std::move(record));
  return group;
}

}  // namespace vantrel
