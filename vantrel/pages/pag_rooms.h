#pragma once
// pagRooms: the "Rooms" page of the room grid. The developer edits a private
// copy of the room list; applying writes the copy into the control.

#include <memory>

#include "vantrel/model/rooms.h"
#include "vantrel/pages/copied_list_page.h"

namespace vantrel::pages {

class pagRooms : public CopiedListPage<clsRoomCol> {
 public:
  pagRooms(const platform::Services& services, platform::Container* parent);

 protected:
  void Fill(grid::GridControl& control) override;
  void Apply(grid::GridControl& control) override;

  void CopyAdd(const std::string& name) override;

 private:
  std::shared_ptr<clsRoomCol> mRooms;
};

}  // namespace vantrel::pages
