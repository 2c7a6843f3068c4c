/*
 * Carries out a print job behind PrintJob's interface. The constructor checks and normalises the
 * request, sizes the page frame from the title font, and plans every page up front, either as list
 * entries or as grid pages drawn through a private engine. PaintPage draws one page onto a fresh
 * recording surface, adds the title and footer, and plays the result onto the canvas, with the
 * grid's picture clipped to its area. Error boxes raised by the private engine are caught and
 * later thrown as request errors.
 */
#include "vantrel/print/print_job.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "vantrel/core/serial_date.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/platform/locale.h"
#include "vantrel/platform/message_box.h"
#include "vantrel/print/list_layout.h"
#include "vantrel/print/page_decoration.h"
#include "vantrel/print/page_plan.h"
#include "vantrel/print/print_engine_setup.h"
#include "vantrel/print/print_error.h"

namespace vantrel::print {

namespace {
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;
// The title and footer lines leave this much room around their text.
constexpr int kBandPadding = 4;
constexpr const char* kErrorCaption = "Error!";

// Keeps the first error box the print control raised, so that the job can
// fail with it instead of printing a page the control could not draw.
class ErrorCatcher : public MessageBoxService {
 public:
  platform::MsgResult Show(const platform::MessageBoxRequest& request) override {
    // Only the first box captioned as an error is kept; every box is answered with its default, so
    // the engine carries on.
    if (request.caption == kErrorCaption && !first_) first_ = request.text;
    return platform::DefaultAnswer(request);
  }
  void ThrowIfAny() {
    if (!first_) return;
    std::string text = std::move(*first_);
    // The stored text is cleared before throwing, so a later call does not raise it again; line
    // breaks become spaces to keep the description on one line.
    first_.reset();
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    throw PrintRequestError("The schedule could not be drawn for printing: " + text);
  }

 private:
  std::optional<std::string> first_;
};

std::vector<std::string> RoomNames(const clsRoomCol& rooms) {
  std::vector<std::string> names;
  for (int32_t i = 1; i <= rooms.Count(); ++i) names.push_back(rooms.Item(Variant(i))->Name());
  return names;
}
}  // namespace

class PrintJob::Impl {
 public:
  // Members are initialised in declaration order, and services_ takes boxes_, so boxes_ must stay
  // declared before it; measure_ comes from the source's own factory for real text metrics.
  Impl(grid::GridControl& control, PrintRequest request)
      : source_(grid::EngineOf(control)),
        request_(std::move(request)),
        boxes_(std::make_shared<ErrorCatcher>()),
        services_(PrintServices(source_.Services(), boxes_)),
        measure_(source_.Services().surfaces->CreateSurface(1, 1)) {
    // Checking comes first because the title and the plans read the request's floored dates and
    // filled-in room list.
    CheckRequest();
    font_ = source_.Font();
    measure_->SetFont(TitleFont(font_));
    frame_ = FrameFor(request_.paper, measure_->TextHeight("A") + kBandPadding);
    title_ = TitleText();
    if (request_.layout == PrintLayout::List)
      PlanList();
    else
      PlanGrid();
  }

  ~Impl() {
    // The shared items carry the places the print control drew them at: the
    // host's control draws them again at its own.
    engine_.reset();
    // Only the day layout draws the source's own items; the room layout draws copies from
    // ItemsOnDate, and the list has no engine.
    if (request_.layout == PrintLayout::DayWeek) source_.Refresh();
  }

  int PageCount() const {
    return static_cast<int>(request_.layout == PrintLayout::List ? listPages_.size() : gridPages_.size());
  }

  const PrintRequest& Request() const { return request_; }

  PixelRect GridArea(int index) const {
    if (request_.layout == PrintLayout::List) return {};
    const PixelRect picture = GridPictureRect(measures_, gridPages_.at(static_cast<size_t>(index)));
    // The picture sits at the body's top-left corner; e.g. a body starting at (48,74) and a 700 by
    // 500 picture give {48,74,748,574}.
    return {frame_.body.left, frame_.body.top, frame_.body.left + picture.right, frame_.body.top + picture.bottom};
  }

  void PaintPage(int index, PageCanvas& canvas) {
    if (index < 0 || index >= PageCount()) throw Error::SubscriptOutOfRange();
    RecordingSurface page(measure_, request_.paper.width, request_.paper.height);
    if (request_.layout == PrintLayout::List) {
      const ListPage& listPage = listPages_[static_cast<size_t>(index)];
      PaintPageDecoration(page, frame_, title_, ListLegend(entries_, listPage), index, PageCount(), font_);
      PaintListPage(page, frame_.body, entries_, listPage, *source_.Services().locale, ListLineHeight(),
                    request_.withNotes, font_);
      canvas.BeginPage(index, PageCount());
      PlayOps(page.Ops(), canvas.PageSurface(), 0, 0, {0, 0, request_.paper.width, request_.paper.height});
      return;
    }
    const GridPage& gridPage = gridPages_[static_cast<size_t>(index)];
    // The grid is drawn before anything reaches the canvas, so a failed draw throws before
    // BeginPage, and the legend then reads the item places this draw has just set.
    auto& picture = DrawGridPage(gridPage);
    PaintPageDecoration(page, frame_, title_, GridLegend(), index, PageCount(), font_);
    canvas.BeginPage(index, PageCount());
    PlayOps(page.Ops(), canvas.PageSurface(), 0, 0, {0, 0, request_.paper.width, request_.paper.height});
    const PixelRect area = GridArea(index);
    canvas.SetClip(area);
    // Played at the area's corner with a clear area of the picture's own size, so the grid's Clear
    // paints only its part of the page; the clip is lifted afterwards.
    PlayOps(picture.Ops(), canvas.PageSurface(), area.left, area.top, {0, 0, area.Width(), area.Height()});
    canvas.SetClip(std::nullopt);
  }

 private:
  void CheckRequest() {
    const PrintRequest& r = request_;
    const bool rooms = source_.Kind() == grid::GridKind::Rooms;
    if (r.layout == PrintLayout::Rooms && !rooms) throw PrintRequestError("The rooms layout prints a room schedule.");
    if (r.layout == PrintLayout::DayWeek && rooms)
      throw PrintRequestError("The day and week layout prints a day schedule; a room schedule prints by rooms.");
    if (r.firstHour < 0 || r.lastHour > kHoursPerDay || r.firstHour >= r.lastHour)
      throw PrintRequestError("The hours to print must lie within 0 to 24, the first before the last.");
    request_.firstDate = std::floor(r.firstDate);
    request_.lastDate = r.layout == PrintLayout::Rooms ? request_.firstDate : std::floor(r.lastDate);
    if (request_.lastDate < request_.firstDate)
      throw PrintRequestError("The print range is empty: its last date comes before its first.");
    // Room grids skip the date bounds, since their columns are rooms rather than dates.
    if (!rooms && (request_.firstDate < std::floor(source_.MinDate()) || request_.lastDate > std::floor(source_.MaxDate())))
      throw PrintRequestError("The print range " + RangeText() + " goes beyond the schedule's dates " +
                              DateText(source_.MinDate()) + " - " + DateText(source_.MaxDate()) + ".");
    if (rooms) CheckRooms();
  }

  void CheckRooms() {
    const auto& rooms = source_.Rooms();
    if (!rooms) throw PrintRequestError("The schedule has no rooms to print.");
    // An empty room list is filled with every room of the control, in the control's order.
    if (request_.rooms.empty()) request_.rooms = RoomNames(*rooms);
    for (const std::string& name : request_.rooms)
      if (!rooms->Exists(Variant(name))) throw PrintRequestError("The schedule has no room named \"" + name + "\".");
    // The list is still empty here only when the control has no rooms; the list layout is let
    // through with the empty list.
    if (request_.rooms.empty() && request_.layout == PrintLayout::Rooms)
      throw PrintRequestError("The schedule has no rooms to print.");
  }

  std::string DateText(Date date) const { return source_.Services().locale->ShortDate(std::floor(date)); }

  std::string RangeText() const {
    if (request_.firstDate == request_.lastDate) return DateText(request_.firstDate);
    return DateText(request_.firstDate) + " - " + DateText(request_.lastDate);
  }

  std::string TitleText() const {
    std::string title = request_.title;
    if (title.empty() && source_.ScheduleItems()) title = source_.ScheduleItems()->Title();
    if (title.empty()) title = source_.Kind() == grid::GridKind::Rooms ? "Room schedule" : "Schedule";
    return title + "   " + RangeText();
  }

  int ListLineHeight() const {
    // This leaves the measuring surface on the grid font, replacing the title font set in the
    // constructor.
    measure_->SetFont(font_);
    return measure_->TextHeight("A") + kBandPadding;
  }

  void PlanList() {
    ListFilter filter;
    filter.firstDate = request_.firstDate;
    filter.lastDate = request_.lastDate;
    // For example, hours 8 to 18 give minutes 480 up to 1080.
    filter.firstMinute = request_.firstHour * kMinutesPerHour;
    filter.endMinute = request_.lastHour * kMinutesPerHour;
    filter.rooms = request_.rooms;
    const auto& items = source_.ScheduleItems();
    // Without an items collection the entries stay empty, which still paginates to one page
    // showing the heading.
    if (items) entries_ = ListEntries(*items, source_.Categories().get(), filter);
    listPages_ = PaginateList(ListLineCounts(entries_, request_.withNotes), ListLineHeight(), frame_.body);
  }

  void PlanGrid() {
    engine_ = MakePrintEngine(source_, services_);
    engine_->SetStartTime(TimeSerial(request_.firstHour, 0, 0));
    engine_->SetDayLength(request_.lastHour - request_.firstHour);
    if (request_.layout == PrintLayout::Rooms) {
      engine_->SetScheduleItems(ItemsOnDate(*source_.ScheduleItems(), request_.firstDate));
      engine_->SetRooms(RoomList(request_.rooms));
    } else {
      engine_->SetMinMaxDate(request_.firstDate, request_.lastDate);
    }
    // Applying the dates and rooms may raise error boxes on the print engine; they are thrown
    // here, before any size is read.
    boxes_->ThrowIfAny();
    const grid::GridState g = engine_->State();
    measures_.columnsLeft = grid::ColumnsLeft(g);
    measures_.columnWidth = g.columnWidth;
    measures_.headerHeight = grid::GetHeaderHeight(g);
    measures_.rowHeight = g.rowHeight;
    // An increment of 15 gives 4 rows per hour, so pages break on whole hours; one that does not
    // divide 60, such as 7, gives 1, and pages may break at any row.
    measures_.rowsPerHour = kMinutesPerHour % g.scheduleIncrement == 0 ? kMinutesPerHour / g.scheduleIncrement : 1;
    measures_.rowCount = grid::GetRowCount(g);
    measures_.columnCount = request_.layout == PrintLayout::Rooms
                                ? static_cast<int64_t>(request_.rooms.size())
                                : static_cast<int64_t>(request_.lastDate - request_.firstDate) + 1;
    gridPages_ = PaginateGrid(measures_, frame_.body);
  }

  RecordingSurface& DrawGridPage(const GridPage& page) {
    grid::GridEngine& engine = *engine_;
    // Off while the columns and size change, so none of these changes draws before the page is
    // fully set.
    engine.SetAutoRedraw(false);
    if (request_.layout == PrintLayout::Rooms) {
      const auto first = request_.rooms.begin() + page.firstColumn;
      // The page's slice of the requested rooms; e.g. firstColumn 6 with columnCount 1 gives the
      // seventh room alone.
      engine.SetRooms(RoomList({first, first + page.columnCount}));
    } else {
      engine.SetMinMaxDate(request_.firstDate + static_cast<double>(page.firstColumn),
                           request_.firstDate + static_cast<double>(page.firstColumn + page.columnCount - 1));
    }
    const PixelRect picture = GridPictureRect(measures_, page);
    const grid::GridState g = engine.State();
    // The scroll bars' sizes are added so that the drawing area left beside them equals the
    // picture.
    engine.Resize(picture.Width() + g.vScrollWidth, picture.Height() + g.hScrollHeight);
    // The bars get their ranges for this page and its scroll positions before
    // the one repaint that draws it.
    engine.SetupScroll();
    // The vertical bar picks the page's first row; the horizontal bar stays at 0 because the
    // columns are already narrowed to this page.
    engine.VScroll().SetValue(static_cast<int32_t>(page.firstRow));
    engine.HScroll().SetValue(0);
    auto& surface = dynamic_cast<RecordingSurface&>(engine.picScreen());
    // Each Clear raises the picture count, so an unchanged count means no repaint happened;
    // Refresh is tried once before giving up.
    const uint64_t before = surface.Pictures();
    engine.SetAutoRedraw(true);
    if (surface.Pictures() == before) engine.Refresh();
    if (surface.Pictures() == before) throw PrintRequestError("The schedule could not be drawn for printing.");
    boxes_->ThrowIfAny();
    return surface;
  }

  // The categories of the items the last page drew, in the category list's order.
  std::vector<LegendEntry> GridLegend() const {
    std::vector<LegendEntry> legend;
    const auto& categories = engine_->Categories();
    const auto& items = engine_->ScheduleItems();
    if (!categories || !items) return legend;
    std::set<int16_t> used;
    for (int32_t i = 1; i <= items->Count(); ++i) {
      const clsScheduleEl& item = *items->At(i);
      if (item.DrawLeft() == clsScheduleEl::kNotDrawn || item.Category().IsEmpty()) continue;
      // The set orders by index and drops repeats: items drawn in categories 3, 1 and 3 give
      // legend entries for 1, then 3.
      if (categories->Exists(item.Category())) used.insert(categories->Index(item.Category()));
    }
    for (const int16_t index : used) {
      const auto category = categories->Item(Variant(static_cast<int32_t>(index)));
      legend.push_back({category->Name(), category->Color()});
    }
    return legend;
  }

  grid::GridEngine& source_;
  PrintRequest request_;
  std::shared_ptr<ErrorCatcher> boxes_;
  platform::Services services_;
  // Every page's RecordingSurface measures on this surface too, so its font is whatever was
  // measured last.
  std::shared_ptr<platform::Surface> measure_;
  platform::FontPtr font_;
  PageFrame frame_;
  std::string title_;
  std::unique_ptr<grid::GridEngine> engine_;
  GridMeasures measures_;
  std::vector<GridPage> gridPages_;
  std::vector<ListEntry> entries_;
  std::vector<ListPage> listPages_;
};

PrintJob::PrintJob(grid::GridControl& control, PrintRequest request)
    : impl_(std::make_unique<Impl>(control, std::move(request))) {}

PrintJob::~PrintJob() = default;

int PrintJob::PageCount() const { return impl_->PageCount(); }
const PrintRequest& PrintJob::Request() const { return impl_->Request(); }
void PrintJob::PaintPage(int index, PageCanvas& canvas) { impl_->PaintPage(index, canvas); }
PixelRect PrintJob::GridArea(int index) const { return impl_->GridArea(index); }

void PrintJob::PaintAll(PageCanvas& canvas) {
  for (int i = 0; i < PageCount(); ++i) PaintPage(i, canvas);
}

}  // namespace vantrel::print
