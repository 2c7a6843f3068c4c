/*
 * clsConflictCol holds its query settings and builds on demand. Every reader calls BringUpToDate,
 * which builds while the collection is not current. Build turns the items into records, runs
 * FindConflicts, and Fill stores the flat table, a shared buffer of conflicting items and a
 * presence table by position. Elements and their sub-collections are made on the first Item call
 * and cached. Each sub-collection is a view [first, last) into the shared buffer and keeps that
 * buffer alive after the parent refills.
 */
#include "vantrel/model/conflicts.h"

#include "vantrel/core/arithmetic.h"
#include "vantrel/core/error.h"
#include "vantrel/core/message_box.h"
#include "vantrel/core/variant.h"
#include "vantrel/model/conflict_records.h"
#include "vantrel/model/random_source.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel {

// The buffer is only built by the delegated constructor, so the view's end can be set to its full
// size only afterwards.
clsConflictSubCol::clsConflictSubCol(std::vector<int32_t> indexes)
    : clsConflictSubCol(std::make_shared<const std::vector<int32_t>>(std::move(indexes)), 0, 0) {
  mLast = mBuffer->size();
}

clsConflictSubCol::clsConflictSubCol(std::shared_ptr<const std::vector<int32_t>> buffer, size_t first, size_t last)
    : mBuffer(std::move(buffer)), mFirst(first), mLast(last) {}

std::span<const int32_t> clsConflictSubCol::Indexes() const {
  // A sub-collection without a buffer reads as empty.
  if (!mBuffer) return {};
  return std::span<const int32_t>(*mBuffer).subspan(mFirst, mLast - mFirst);
}

int16_t clsConflictSubCol::Count() const { return CheckedInteger(static_cast<int64_t>(mLast - mFirst)); }

// The index is 1-based. Each element is made once and the same pointer is returned on later calls.
std::shared_ptr<clsConflictSubEl> clsConflictSubCol::Item(int16_t Index) const {
  const std::span<const int32_t> indexes = Indexes();
  if (Index < 1 || static_cast<size_t>(Index) > indexes.size()) throw Error::SubscriptOutOfRange();
  if (mElements.empty()) mElements.resize(indexes.size());
  std::shared_ptr<clsConflictSubEl>& element = mElements[static_cast<size_t>(Index - 1)];
  if (!element) element = std::make_shared<clsConflictSubEl>(indexes[static_cast<size_t>(Index - 1)]);
  return element;
}

// A linear scan over this element's conflicting positions.
bool clsConflictSubCol::Exists(int32_t ScheduledIndex) const {
  for (const int32_t index : Indexes())
    if (index == ScheduledIndex) return true;
  return false;
}

clsConflictEl::clsConflictEl(int32_t index, std::shared_ptr<clsConflictSubCol> conflictItems)
    : mConflictItems(std::move(conflictItems)), mIndex(index) {}

void clsConflictEl::SetConflictItems(std::shared_ptr<clsConflictSubCol> value) {
  // A null sub-collection is refused, so an element always has one.
  if (!value) throw Error::InvalidProcedureCall();
  mConflictItems = std::move(value);
}

// Draws this collection's room hash weights from mRandom.
clsConflictCol::clsConflictCol() {
  // Fresh weights per collection keep an unlucky pair of room names from
  // hashing alike in every collection of the session.
  mWeights = DrawRoomHashWeights(mRandom);
}

int16_t clsConflictCol::Count() {
  BringUpToDate();
  return CheckedInteger(static_cast<int64_t>(mIndexes.size()));
}

std::shared_ptr<clsConflictEl> clsConflictCol::Item(int16_t Index) {
  BringUpToDate();
  if (Index < 1 || static_cast<size_t>(Index) > mIndexes.size()) throw Error::SubscriptOutOfRange();
  const auto at = static_cast<size_t>(Index - 1);
  if (mElements.empty()) mElements.resize(mIndexes.size());
  if (!mElements[at]) {
    auto items = std::make_shared<clsConflictSubCol>(mItems, static_cast<size_t>(mFirstItems[at]),
                                                     static_cast<size_t>(mFirstItems[at + 1]));
    mElements[at] = std::make_shared<clsConflictEl>(mIndexes[at], std::move(items));
  }
  return mElements[at];
}

// Slot is position + 1, so kProbePosition maps to slot 0. Positions outside the table return false
// instead of throwing.
bool clsConflictCol::Exists(int32_t ScheduledIndex) {
  BringUpToDate();
  const int64_t slot = static_cast<int64_t>(ScheduledIndex) + 1;
  return slot >= 0 && slot < static_cast<int64_t>(mHasElement.size()) && mHasElement[static_cast<size_t>(slot)];
}

// Walks the elements in order and counts each change of date from one element to the next.
int32_t clsConflictCol::ConflictDayCount() {
  BringUpToDate();
  if (mMode != kConflictDayMode || !mScheduleItems) return 0;
  int32_t days = 0;
  Date previousDay = 0;
  for (const int32_t index : mIndexes) {
    const Date day = mScheduleItems->Item(Variant(static_cast<double>(index)))->ItemDate();
    if (day != previousDay) ++days;
    previousDay = day;
  }
  return days;
}

// mBuilding blocks reentry. A read made while Build runs, such as one from the message box's loop,
// sees the current contents without building again.
void clsConflictCol::BringUpToDate() {
  if (!mIsCurrent && !mBuilding) Build();
}

void clsConflictCol::Build() {
  // The flag stays set when there is nothing to examine or the mode is
  // unknown: the collection then stays empty, and the box shows only once.
  mBuilding = true;
  if (!mScheduleItems) return;
  // Emptying first gives reads during the build an empty but consistent collection, with a
  // firstItems of {0}.
  Fill(ConflictTable{{}, {0}, {}});
  try {
    ConflictRecordSource source;
    source.items = mScheduleItems.get();
    source.rooms = mRooms.get();
    source.mode = mMode;
    source.weights = mWeights;
    ConflictSearch search;
    search.mode = mMode;
    search.ignoreIndex = mIgnoreIndex;
    if (mProbeItem) {
      // A zero from GetIndex means the probe is not in the collection, so it takes kProbePosition.
      // Otherwise it shares an item's position.
      const int32_t position = mScheduleItems->GetIndex(mProbeItem);
      mProbeIndex = position != 0 ? position : kProbePosition;
      source.probe = mProbeItem.get();
      source.probeIndex = mProbeIndex;
      search.hasProbe = true;
      search.probeIndex = mProbeIndex;
    }
    const std::vector<ConflictRecord> records = MakeConflictRecords(source);
    // With an unknown mode, a probe query shows the box and returns. Without a probe it returns
    // silently once the switch in FindConflicts is skipped. Either way the collection stays empty.
    if (mProbeItem && mMode != kConflictDayMode && mMode != kConflictRoomMode) {
      // The box runs a modal loop: hold the service itself, not the member that reaches it.
      if (const std::shared_ptr<MessageBoxService> boxes = mMessageBoxes) {
        boxes->Show(
            MessageBoxRequest{kResolutionErrorText, kResolutionErrorCaption, MsgIcon::Exclamation, MsgButtons::OK, 1});
      }
      return;
    }
    Fill(FindConflicts(records, search));
  } catch (...) {
    // A failed build (an overflow) is raised to the caller; the next read tries
    // again rather than report an empty collection as if nothing conflicted.
    mBuilding = false;
    throw;
  }
  mIsCurrent = true;
  mBuilding = false;
}

void clsConflictCol::Fill(ConflictTable conflicts) {
  mIndexes = std::move(conflicts.indexes);
  mFirstItems = std::move(conflicts.firstItems);
  // A fresh buffer on each fill leaves sub-collections handed out earlier on the old one.
  mItems = std::make_shared<const std::vector<int32_t>>(std::move(conflicts.items));
  mElements.clear();
  // Positions run from -1 to Count and are stored at slot position + 1, so Count + 2 slots are
  // needed. For example, Count 3 uses slots 0 to 4.
  mHasElement.assign(mScheduleItems ? static_cast<size_t>(mScheduleItems->Count()) + 2 : 0, false);
  for (const int32_t index : mIndexes) mHasElement[static_cast<size_t>(static_cast<int64_t>(index) + 1)] = true;
}

}  // namespace vantrel
