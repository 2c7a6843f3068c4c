/*
 * Replaces a schedule's items, category groups, categories, rooms and title fields with staged
 * contents. The current contents are snapshotted into a Staged backup first. The targets are then
 * filled from the staged data inside NoRefreshScope guards, and if that throws they are refilled
 * from the backup before the exception is rethrown. Fill serves both directions, so a restore
 * follows the same path as the replacement. GoRefresh is raised once, and only after the staged
 * fill succeeds.
 */
#include "vantrel/ical/collection_copy.h"

#include <string>

#include "vantrel/core/error.h"
#include "vantrel/model/no_refresh_scope.h"

namespace vantrel::ical {

namespace {

void CopyCategories(const clsCategoryCol& from, clsCategoryCol& to) {
  to.Clear();
  // Collections are 1-based, so positions run from 1 to Count().
  for (int32_t position = 1; position <= from.Count(); ++position) {
    const auto category = from.Item(Variant(position));
    to.Add(category->Name(), category->Color());
  }
}

void AddItem(const StagedItem& source, clsScheduleCol& to) {
  // Add takes the core fields and the rest are set afterward. SetDirty(false) then marks the copy
  // as unchanged.
  const auto item = to.Add(source.key, source.itemDate, source.startTime, source.length, source.text, source.category,
                           source.room);
  item->SetNotes(source.notes);
  item->SetPriority(source.priority);
  item->Internal().SetCalendarUid(source.uid);
  item->Internal().SetCalendarStamp(source.stamp);
  const auto& choices = item->Categories();
  for (const auto& [group, name] : source.choices)
    if (group >= 1 && group <= choices->Count()) choices->At(group)->SetName(name);
  item->SetDirty(false);
}

StagedItem StagedOf(const std::shared_ptr<clsScheduleEl>& sourceItem) {
  // Holds its own reference for the whole read.
  const std::shared_ptr<clsScheduleEl> source = sourceItem;
  StagedItem staged{source->Name(), source->ItemDate(), source->StartTime(), source->Length(),
                    source->DisplayText(), source->Category(), source->Room(), source->Notes(),
                    source->Priority(), source->Internal().CalendarUid(), source->Internal().CalendarStamp(), {}};
  const auto& choices = *source->Categories();
  // Each group's chosen name is stored with its 1-based group number, which AddItem uses to
  // restore it.
  for (int32_t group = 1; group <= choices.Count(); ++group) staged.choices.emplace_back(group, choices.At(group)->Name());
  return staged;
}

// Makes the targets hold what `from` holds. Used both ways: staged into the
// caller's collections, and the caller's previous contents into a backup.
void Fill(const Staged& from, clsScheduleCol& items, clsCategoryCol* categories, clsRoomCol* rooms) {
  // The groups are rebuilt before any item is added through AddItem.
  items.CloseSchedule();
  const auto groups = items.Categories();
  groups->Clear();
  const auto& fromGroups = *from.items->Categories();
  for (int16_t group = 1; group <= fromGroups.Count(); ++group) {
    const auto source = fromGroups.Item(Variant(group));
    CopyCategories(*source, *groups->Add(source->Name()));
  }
  // Null categories are left untouched. Rooms are copied only when both the target and the source
  // exist.
  if (categories) CopyCategories(*from.categories, *categories);
  if (rooms && from.rooms) {
    rooms->Clear();
    for (int32_t position = 1; position <= from.rooms->Count(); ++position)
      rooms->Add(from.rooms->Item(Variant(position))->Name());
  }
  items.SetTitle(from.items->Title());
  items.SetSubject(from.items->Subject());
  items.SetCreator(from.items->Creator());
  items.SetDescription(from.items->Description());
  for (const StagedItem& entry : from.entries) AddItem(entry, items);
}

Staged Snapshot(const std::shared_ptr<clsScheduleCol>& items, const std::shared_ptr<clsCategoryCol>& categories,
                const std::shared_ptr<clsRoomCol>& rooms) {
  Staged previous;
  // A backup room list is created only when the caller has rooms, so that Fill copies them into
  // it.
  if (rooms) previous.rooms = std::make_shared<clsRoomCol>();
  Staged source;
  source.items = items;
  // A missing category list is replaced with an empty one so that Fill can read from it.
  source.categories = categories ? categories : std::make_shared<clsCategoryCol>();
  source.rooms = rooms;
  // Copies the live groups, categories, rooms and title fields into the backup. source.entries is
  // empty, so no items pass through Fill here; they are captured as StagedItems below.
  Fill(source, *previous.items, previous.categories.get(), previous.rooms.get());
  previous.entries.reserve(static_cast<size_t>(items->Count()));
  for (int32_t position = 1; position <= items->Count(); ++position) previous.entries.push_back(StagedOf(items->At(position)));
  return previous;
}

}  // namespace

void ReplaceWithStaged(const Staged& staged, const std::shared_ptr<clsScheduleCol>& items,
                       const std::shared_ptr<clsCategoryCol>& categories, const std::shared_ptr<clsRoomCol>& rooms) {
  // Held here: a listener may replace the caller's references while we fill them.
  const std::shared_ptr<clsScheduleCol> target = items;
  const std::shared_ptr<clsCategoryCol> targetCategories = categories;
  const std::shared_ptr<clsRoomCol> targetRooms = rooms;
  // A collection past its counted loops cannot be emptied: say so before anything changes.
  if (target->Count() > clsScheduleCol::kMaxCountedItems)
    throw Error(errnum::kOverflow.number, std::string(errnum::kOverflow.description) + ": the schedule holds more than " +
                                              std::to_string(clsScheduleCol::kMaxCountedItems) +
                                              " items and cannot be replaced; it was left as it was");
  // Taken before anything changes; this is what the restore refills from.
  const Staged previous = Snapshot(target, targetCategories, targetRooms);
  {
    const NoRefreshScope<clsScheduleCol> silentItems(target);
    const NoRefreshScope<clsCategoryCol> silentCategories(targetCategories);
    const NoRefreshScope<clsRoomCol> silentRooms(targetRooms);
    try {
      Fill(staged, *target, targetCategories.get(), targetRooms.get());
    } catch (...) {
      try {
        // The backup holds its items as StagedItems, so the restore rebuilds them through AddItem
        // just as the replacement did.
        Fill(previous, *target, targetCategories.get(), targetRooms.get());
      } catch (...) {
        // The first failure is the one to report; the restore did what it could.
      }
      // Rethrows the exception from the staged fill.
      throw;
    }
  }
  // Raised only after the guards have gone out of scope, and only once the staged fill has
  // succeeded.
  target->GoRefresh.Raise();
}

}  // namespace vantrel::ical
