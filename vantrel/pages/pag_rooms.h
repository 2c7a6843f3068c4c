#pragma once
// pagRooms: the "Rooms" page of the room grid. The developer edits a private
// copy of the room list; applying writes the copy into the control.

#include <memory>

#include "vantrel/model/rooms.h"
#include "vantrel/pages/named_list_page.h"

namespace vantrel::pages {

class pagRooms : public NamedListPage {
 public:
  pagRooms(const platform::Services& services, platform::Container* parent);

  // The working copy.
  const clsRoomCol& Copy() const { return *mCopy; }

 protected:
  void Fill(grid::GridControl& control) override;
  void Apply(grid::GridControl& control) override;

  int32_t CopyCount() const override { return mCopy->Count(); }
  std::string CopyName(int32_t position) const override;
  bool CopyHas(const std::string& answer) const override;
  void CopyAdd(const std::string& name) override;
  void CopyRename(int32_t position, const std::string& name) override;
  void CopyRemove(int32_t position) override;
  void CopyMove(int32_t position, int32_t newPosition) override;

 private:
  std::shared_ptr<clsRoomCol> mRooms;
  std::unique_ptr<clsRoomCol> mCopy;
};

}  // namespace vantrel::pages
