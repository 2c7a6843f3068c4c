#pragma once
// The fresh collections an import fills, and the one step that puts them into
// the caller's collections once the import has succeeded.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vantrel/model/categories.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel::ical {

// An item's fields, kept as plain values until the import has succeeded:
// cheaper than a second collection of items.
struct StagedItem {
  std::string key;
  Date itemDate = 0;
  Date startTime = 0;
  int32_t length = 0;
  std::string text;
  Variant category;
  std::string room;
  std::string notes;
  int32_t priority = 0;
  std::string uid;
  std::string stamp;
  std::vector<std::pair<int32_t, std::string>> choices;  // group position, name
};

struct Staged {
  // The schedule's texts and groups; its items are `entries`.
  std::shared_ptr<clsScheduleCol> items = std::make_shared<clsScheduleCol>();
  std::vector<StagedItem> entries;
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
