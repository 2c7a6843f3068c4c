/*
 * Builds what a print job draws with: services whose surfaces record instead of showing, a new
 * engine carrying the host engine's settings and collections, and narrowed item and room lists.
 * The print job builds the services first and then hands them to MakePrintEngine.
 */
#include "vantrel/print/print_engine_setup.h"

#include <cmath>
#include <utility>

#include "vantrel/platform/headless/headless_services.h"

namespace vantrel::print {

platform::Services PrintServices(const platform::Services& source, std::shared_ptr<MessageBoxService> boxes) {
  platform::Services services = platform::headless::MakeServices();
  // Recorded text is measured on surfaces from the source's own factory, so printed text is laid
  // out with the host's font metrics.
  services.surfaces = std::make_shared<RecordingSurfaceFactory>(source.surfaces);
  services.locale = source.locale;
  services.messageBoxes = std::move(boxes);
  return services;
}

std::unique_ptr<grid::GridEngine> MakePrintEngine(grid::GridEngine& source, const platform::Services& services) {
  auto engine = std::make_unique<grid::GridEngine>(source.Kind(), services, nullptr);
  engine->InitProperties();
  // AutoRedraw is off while the settings are copied; the print job switches it on only once a page
  // is fully set up, and that triggers the page's repaint.
  engine->SetAutoRedraw(false);
  engine->SetFont(source.Font());
  engine->SetBackColor(source.BackColor());
  engine->SetForeColor(source.ForeColor());
  engine->SetApptBackColor(source.ApptBackColor());
  engine->SetApptForeColor(source.ApptForeColor());
  engine->SetHiliteBackColor(source.HiliteBackColor());
  engine->SetHiliteForeColor(source.HiliteForeColor());
  engine->SetScheduleIncrement(source.ScheduleIncrement());
  engine->SetRowHeight(source.RowHeight());
  engine->SetHeaderDateFormat(source.HeaderDateFormat());
  engine->SetCategoryBar(source.CategoryBar());
  engine->SetUseOtherCategories(source.UseOtherCategories());
  engine->SetOverlapLayout(source.OverlapLayout());
  // Nothing is highlighted on paper.
  engine->SetAutoSelect(false);
  engine->SetMinMaxDate(source.MinDate(), source.MaxDate());
  engine->SetCategories(source.Categories());
  // This is the source's own items collection, not a copy, so drawing with this engine changes the
  // drawn places stored on the source's items.
  engine->SetScheduleItems(source.ScheduleItems());
  if (source.Kind() == grid::GridKind::Rooms) engine->SetRooms(source.Rooms());
  return engine;
}

std::shared_ptr<clsScheduleCol> ItemsOnDate(const clsScheduleCol& items, Date date) {
  auto copy = std::make_shared<clsScheduleCol>();
  copy->SetCategories(items.Categories());
  // Refreshing is held off while the copies are added and restored once they are all in.
  copy->Internal().SetNoRefresh(true);
  const double day = std::floor(date);
  for (int32_t i = 1; i <= items.Count(); ++i) {
    const clsScheduleEl& item = *items.At(i);
    // Only the day part is compared, so an item at any time on that date matches.
    if (std::floor(item.ItemDate()) != day) continue;
    auto el = copy->Add(item.Name(), item.ItemDate(), item.StartTime(), item.Length(), item.DisplayText(),
                        item.Category(), item.Room());
    el->SetNotes(item.Notes());
    el->SetPriority(item.Priority());
    el->SetCategories(item.Categories());
  }
  copy->Internal().SetNoRefresh(false);
  return copy;
}

std::shared_ptr<clsRoomCol> RoomList(const std::vector<std::string>& names) {
  auto rooms = std::make_shared<clsRoomCol>();
  for (const std::string& name : names) rooms->Add(name);
  return rooms;
}

}  // namespace vantrel::print
