#pragma once
// The fresh collections an import fills, and the one step that puts them into
// the caller's collections once the import has succeeded.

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
// hosts hold them) with the staged ones, all or nothing: what can be checked
// is checked before the first change, and when a listener fails part way the
// previous contents are put back before the failure is passed on. The
// collections are silent while they change and hear one GoRefresh at the end;
// their refresh state is as before on every way out.
void ReplaceWithStaged(const Staged& staged, const std::shared_ptr<clsScheduleCol>& items,
                       const std::shared_ptr<clsCategoryCol>& categories, const std::shared_ptr<clsRoomCol>& rooms);

}  // namespace vantrel::ical
