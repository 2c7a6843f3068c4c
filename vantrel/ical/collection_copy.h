#pragma once
// The fresh collections an import fills, and the one step that copies them
// into the caller's collections once the import has succeeded.

#include <memory>

#include "vantrel/model/categories.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel::ical {

struct Staged {
  std::shared_ptr<clsScheduleCol> items = std::make_shared<clsScheduleCol>();
  std::shared_ptr<clsCategoryCol> categories = std::make_shared<clsCategoryCol>();
  std::shared_ptr<clsRoomCol> rooms;  // none for a day schedule
};

// Replaces the contents of the target collections (kept by identity, since
// hosts hold them) with the staged ones, raising one GoRefresh at the end.
void CopyStaged(const Staged& staged, const std::shared_ptr<clsScheduleCol>& items,
                const std::shared_ptr<clsCategoryCol>& categories, const std::shared_ptr<clsRoomCol>& rooms);

}  // namespace vantrel::ical
