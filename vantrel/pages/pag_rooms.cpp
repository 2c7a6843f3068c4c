#include "vantrel/pages/pag_rooms.h"

#include "vantrel/grid/room_schedule.h"

namespace vantrel::pages {
namespace {

NamedListTexts RoomTexts() {
  return {"Room", "Enter the new name of the room.", "Edit Room",
          "The specified room name already exists. Room names must be unique.",
          "Do you wish to permanently remove this room from the schedule?"};
}

NamedListLayout RoomLayout() {
  NamedListLayout layout;
  layout.listName = "lstRoom";
  layout.list = {120, 120, 4695, 3255};
  layout.buttonLeft = 5040;
  layout.buttonTop = 120;
  layout.editIndex = 1;
  layout.removeIndex = 2;
  layout.editCaption = "&Edit";
  return layout;
}

}  // namespace

pagRooms::pagRooms(const platform::Services& services, platform::Container* parent)
    : CopiedListPage(services, parent, "pagRooms", "Rooms", RoomTexts(), RoomLayout()) {}

void pagRooms::Fill(grid::GridControl& control) {
  auto* rooms = dynamic_cast<RoomSchedule*>(&control);
  mRooms = rooms ? rooms->Rooms() : nullptr;
  MutableCopy().Clear();
  if (mRooms) {
    for (int32_t position = 1; position <= mRooms->Count(); ++position) {
      MutableCopy().Add(mRooms->Item(Variant(position))->Name());
    }
  }
  RefreshList();
}

void pagRooms::Apply(grid::GridControl& control) {
  if (!mRooms) return;
  // Held here: a listener to the list's events may replace the control's list.
  const std::shared_ptr<clsRoomCol> rooms = mRooms;
  rooms->Clear();
  for (int32_t position = 1; position <= CopyCount(); ++position) rooms->Add(CopyName(position));
  // Writing the colour back unchanged repaints the control and tells the
  // host that its properties need saving.
  control.SetBackColor(control.BackColor());
}

void pagRooms::CopyAdd(const std::string& name) { MutableCopy().Add(name); }

}  // namespace vantrel::pages
