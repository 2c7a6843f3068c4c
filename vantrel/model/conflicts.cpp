#include "vantrel/model/conflicts.h"

#include "vantrel/model/arithmetic.h"
#include "vantrel/model/conflict_records.h"
#include "vantrel/model/error.h"
#include "vantrel/model/random_source.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/model/variant.h"
#include "vantrel/platform/message_box.h"
#include "vantrel/platform/services.h"

namespace vantrel {

clsConflictSubCol::clsConflictSubCol(std::vector<int32_t> indexes)
    : mIndexes(std::move(indexes)), mElements(mIndexes.size()) {}

int16_t clsConflictSubCol::Count() const { return CheckedInteger(static_cast<int64_t>(mIndexes.size())); }

std::shared_ptr<clsConflictSubEl> clsConflictSubCol::Item(int16_t Index) const {
  if (Index < 1 || static_cast<size_t>(Index) > mIndexes.size()) throw Error::SubscriptOutOfRange();
  std::shared_ptr<clsConflictSubEl>& element = mElements[static_cast<size_t>(Index - 1)];
  if (!element) element = std::make_shared<clsConflictSubEl>(mIndexes[static_cast<size_t>(Index - 1)]);
  return element;
}

bool clsConflictSubCol::Exists(int32_t ScheduledIndex) const {
  for (const int32_t index : mIndexes)
    if (index == ScheduledIndex) return true;
  return false;
}

clsConflictEl::clsConflictEl(int32_t index, std::shared_ptr<clsConflictSubCol> conflictItems)
    : mConflictItems(std::move(conflictItems)), mIndex(index) {}

void clsConflictEl::SetConflictItems(std::shared_ptr<clsConflictSubCol> value) {
  if (!value) throw Error::InvalidProcedureCall();
  mConflictItems = std::move(value);
}

clsConflictCol::clsConflictCol() {
  // Fresh weights per collection keep an unlucky pair of room names from
  // hashing alike in every collection of the session.
  RandomSource& source = SharedRandomSource();
  source.ReseedFromClock();
  mWeights = DrawRoomHashWeights(source);
}

int16_t clsConflictCol::Count() {
  BringUpToDate();
  return CheckedInteger(mElements.Count());
}

std::shared_ptr<clsConflictEl> clsConflictCol::Item(int16_t Index) {
  BringUpToDate();
  return mElements.At(Index);
}

bool clsConflictCol::Exists(int32_t ScheduledIndex) {
  BringUpToDate();
  const int64_t slot = static_cast<int64_t>(ScheduledIndex) + 1;
  return slot >= 0 && slot < static_cast<int64_t>(mHasElement.size()) && mHasElement[static_cast<size_t>(slot)];
}

int32_t clsConflictCol::ConflictDayCount() {
  BringUpToDate();
  if (mMode != kConflictDayMode || !mScheduleItems) return 0;
  int32_t days = 0;
  Date previousDay = 0;
  mElements.ForEach([&](const std::shared_ptr<clsConflictEl>& element) {
    const Date day = mScheduleItems->Item(Variant(static_cast<double>(element->Index())))->ItemDate();
    if (day != previousDay) ++days;
    previousDay = day;
  });
  return days;
}

void clsConflictCol::BringUpToDate() {
  if (!mIsCurrent && !mBuilding) Build();
}

void clsConflictCol::Build() {
  // The flag stays set when there is nothing to examine or the mode is
  // unknown: the collection then stays empty, and the box shows only once.
  mBuilding = true;
  if (!mScheduleItems) return;
  mElements.Clear();
  mHasElement.clear();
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
      const int32_t position = mScheduleItems->GetIndex(mProbeItem);
      mProbeIndex = position != 0 ? position : kProbePosition;
      source.probe = mProbeItem.get();
      source.probeIndex = mProbeIndex;
      search.hasProbe = true;
      search.probeIndex = mProbeIndex;
    }
    const std::vector<ConflictRecord> records = MakeConflictRecords(source);
    if (mProbeItem && mMode != kConflictDayMode && mMode != kConflictRoomMode) {
      platform::Current().messageBoxes->Show(platform::MessageBoxRequest{
          kResolutionErrorText, kResolutionErrorCaption, platform::MsgIcon::Exclamation, platform::MsgButtons::OK, 1});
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

void clsConflictCol::Fill(const ConflictList& conflicts) {
  for (const ConflictEntry& entry : conflicts) {
    mElements.Add(std::make_shared<clsConflictEl>(entry.index, std::make_shared<clsConflictSubCol>(entry.items)));
    const auto slot = static_cast<size_t>(static_cast<int64_t>(entry.index) + 1);
    if (slot >= mHasElement.size()) mHasElement.resize(slot + 1, false);
    mHasElement[slot] = true;
  }
}

}  // namespace vantrel
