#include "vantrel/ical/collection_copy.h"

namespace vantrel::ical {

namespace {

void CopyCategories(const clsCategoryCol& from, clsCategoryCol& to) {
  to.Clear();
  for (int32_t position = 1; position <= from.Count(); ++position) {
    const auto category = from.Item(Variant(position));
    to.Add(category->Name(), category->Color());
  }
}

}  // namespace

void CopyStaged(const Staged& staged, const std::shared_ptr<clsScheduleCol>& items,
                const std::shared_ptr<clsCategoryCol>& categories, const std::shared_ptr<clsRoomCol>& rooms) {
  // Held here: a listener may replace the caller's references while we fill them.
  const std::shared_ptr<clsScheduleCol> target = items;
  const std::shared_ptr<clsCategoryCol> targetCategories = categories;
  const std::shared_ptr<clsRoomCol> targetRooms = rooms;
  const clsScheduleCol& from = *staged.items;

  target->Internal().SetNoRefresh(true);
  target->CloseSchedule();
  const auto groups = target->Categories();
  groups->Clear();
  const auto& fromGroups = *from.Categories();
  for (int16_t group = 1; group <= fromGroups.Count(); ++group) {
    const auto source = fromGroups.Item(Variant(group));
    CopyCategories(*source, *groups->Add(source->Name()));
  }
  if (targetCategories) CopyCategories(*staged.categories, *targetCategories);
  if (targetRooms && staged.rooms) {
    targetRooms->Clear();
    for (int32_t position = 1; position <= staged.rooms->Count(); ++position)
      targetRooms->Add(staged.rooms->Item(Variant(position))->Name());
  }
  target->SetTitle(from.Title());
  target->SetSubject(from.Subject());
  target->SetCreator(from.Creator());
  target->SetDescription(from.Description());
  for (int32_t position = 1; position <= from.Count(); ++position) {
    const clsScheduleEl& source = *from.At(position);
    const auto item = target->Add(source.Name(), source.ItemDate(), source.StartTime(), source.Length(),
                                  source.DisplayText(), source.Category(), source.Room());
    item->SetNotes(source.Notes());
    item->SetPriority(source.Priority());
    const auto& choices = *source.Categories();
    for (int32_t group = 1; group <= choices.Count() && group <= item->Categories()->Count(); ++group)
      item->Categories()->At(group)->SetName(choices.At(group)->Name());
  }
  target->Internal().SetNoRefresh(false);
  target->GoRefresh.Raise();
}

}  // namespace vantrel::ical
