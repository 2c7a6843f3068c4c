#include "vantrel/model/schedule_items.h"

#include <utility>

#include "vantrel/core/error.h"
#include "vantrel/core/serial_date_range.h"
#include "vantrel/core/text_compare.h"
#include "vantrel/model/item_edits.h"

namespace vantrel {

// ---- clsScheduleEl ----

clsScheduleEl::clsScheduleEl(CreationKey) {}

void clsScheduleEl::SetCategories(std::shared_ptr<clsSchCategoryCol> value) {
  // Every consumer walks the choices; an item without a choice list would break them all.
  if (!value) throw Error::InvalidProcedureCall();
  mCategories = std::move(value);
  CountItemEdit();
}

void clsScheduleEl::SetItemDate(Date value) {
  mItemDate = RequireSerialDate(value);
  mDirty = true;
  CountItemEdit();
}

Date clsScheduleEl::StartTime() const { return TimeOfDayWholeMinutes(mStartTime); }

void clsScheduleEl::SetStartTime(Date value) {
  mStartTime = RequireSerialDate(value);
  mDirty = true;
  CountItemEdit();
}

void clsScheduleEl::SetLength(int32_t value) {
  mLength = value > 0 ? value : 1;
  mDirty = true;
  CountItemEdit();
}

void clsScheduleEl::SetCategory(const Variant& value) {
  mCategory = value;
  mDirty = true;
  CountItemEdit();
}

void clsScheduleEl::SetRoom(std::string value) {
  mRoom = std::move(value);
  mDirty = true;
  CountItemEdit();
}

void clsScheduleEl::SetDisplayText(std::string value) {
  mDisplayText = std::move(value);
  mDirty = true;
  CountItemEdit();
}

void clsScheduleEl::SetNotes(std::string value) {
  mNotes = std::move(value);
  mDirty = true;
  CountItemEdit();
}

void clsScheduleEl::SetPriority(int32_t value) {
  mPriority = value;
  mDirty = true;
  CountItemEdit();
}

// ---- clsScheduleCol ----

namespace {
bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }
}  // namespace

clsScheduleCol::clsScheduleCol() : mCategories(std::make_shared<clsSchCategorySuperCol>()) { ListenToGroups(); }

clsScheduleCol::~clsScheduleCol() {
  try {
    Clear();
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
  std::shared_ptr<clsSchCategorySuperCol> previous = std::exchange(mCategories, std::move(value));
  ListenToGroups();
}

void clsScheduleCol::OnGroupAdded() {
  mItems.ForEach([](const std::shared_ptr<clsScheduleEl>& item) { item->Categories()->Internal().Add(""); });
  mDirty = true;
  CountItemEdit();
}

void clsScheduleCol::OnGroupRemoved(int16_t position) {
  mItems.ForEach([position](const std::shared_ptr<clsScheduleEl>& item) {
    // A choice list the host replaced may be shorter; it has no choice to lose then.
    const auto& choices = item->Categories();
    if (position >= 1 && position <= choices->Count()) choices->Internal().Remove(Variant(position));
  });
  mDirty = true;
  CountItemEdit();
}

std::shared_ptr<clsScheduleEl> clsScheduleCol::Add(const std::string& name, Date itemDate, Date startTime,
                                                   int32_t length, const std::string& displayText,
                                                   const Variant& category, const std::string& room) {
  auto item = std::make_shared<clsScheduleEl>(clsScheduleEl::CreationKey());
  item->Internal().SetName(name);
  item->SetItemDate(itemDate);
  item->SetStartTime(startTime);
  item->SetLength(length);
  item->SetDisplayText(displayText);
  item->SetRoom(room);
  if (!category.IsEmpty()) {
    if (category.ReadsAsNumber())
      item->SetCategory(Variant(static_cast<double>(category.AsLong())));
    else
      item->SetCategory(category);
  }
  const int16_t groupCount = mCategories->Count();
  if (groupCount > 0) item->Categories()->Internal().AddEmpty(groupCount);
  item->SetDirty(false);

  if (IsBlank(name))
    mItems.Add(item);
  else
    mItems.Add(item, name);
  mDirty = true;
  CountItemEdit();
  if (!mNoRefresh) GoRefresh.Raise();
  return item;
}

std::shared_ptr<clsScheduleEl> clsScheduleCol::Item(const Variant& index) const {
  if (index.IsNumber()) return mItems.At(index.AsLong());
  return mItems.Find(index.AsText());
}

void clsScheduleCol::CheckCountedLoop() const {
  if (Count() > kMaxCountedItems) throw Error::Overflow();
}

bool clsScheduleCol::Exists(const Variant& index) const {
  if (index.IsEmpty()) return false;
  if (const auto number = index.NumericValue()) return *number >= 1 && *number <= Count();
  CheckCountedLoop();
  // Items stored without a key have names too (blank ones), so every name is looked at.
  const std::string wanted = FoldCase(index.AsText());
  for (int32_t position = 1; position <= Count(); ++position) {
    const std::string& name = mItems.At(position)->Name();
    if (name.size() == wanted.size() && FoldCase(name) == wanted) return true;
  }
  return false;
}

int32_t clsScheduleCol::GetIndex(const std::shared_ptr<clsScheduleEl>& objCompare) const {
  CheckCountedLoop();
  for (int32_t position = 1; position <= Count(); ++position)
    if (mItems.At(position) == objCompare) return position;
  return 0;
}

void clsScheduleCol::Remove(const Variant& index) {
  if (index.ReadsAsNumber())
    mItems.RemoveAt(index.AsLong());
  else
    mItems.Remove(index.AsText());
  mDirty = true;
  CountItemEdit();
  GoRefresh.Raise();
}

void clsScheduleCol::Clear() {
  CheckCountedLoop();
  const int32_t count = Count();
  // Removed from the list directly, not through Remove, so the host repaints
  // once at the end instead of once per item.
  for (int32_t removed = 0; removed < count; ++removed) {
    mItems.RemoveAt(1);
    mDirty = true;
  }
  CountItemEdit();
  GoRefresh.Raise();
}

bool clsScheduleCol::Dirty() const {
  CheckCountedLoop();
  if (mDirty) return true;
  bool anyDirty = false;
  mItems.ForEach([&](const std::shared_ptr<clsScheduleEl>& item) { anyDirty = anyDirty || item->Dirty(); });
  return anyDirty;
}

void clsScheduleCol::WriteDirty(bool value) {
  if (!value) CheckCountedLoop();
  mDirty = value;
  if (!value) mItems.ForEach([](const std::shared_ptr<clsScheduleEl>& item) { item->SetDirty(false); });
}

void clsScheduleCol::SetTitle(std::string value) {
  mTitle = std::move(value);
  mDirty = true;
}

void clsScheduleCol::SetSubject(std::string value) {
  mSubject = std::move(value);
  mDirty = true;
}

void clsScheduleCol::SetCreator(std::string value) {
  mCreator = std::move(value);
  mDirty = true;
}

void clsScheduleCol::SetDescription(std::string value) {
  mDescription = std::move(value);
  mDirty = true;
}

void clsScheduleCol::CloseSchedule() {
  // Checked first so that a collection too large to clear keeps its texts too.
  CheckCountedLoop();
  SetTitle("");
  SetSubject("");
  SetCreator("");
  SetDescription("");
  Clear();
}

}  // namespace vantrel
