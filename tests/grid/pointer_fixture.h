#pragma once
// Grid controls driven with the pointer on the headless platform: a day grid
// of May 2000 and a room grid without category bars (columns start at the
// margin), places on the grid by column and row, and a log of the events the
// control raises, with their arguments, in order.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "grid/grid_fixture.h"

namespace vantrel::grid::testing {

// Without category bars the columns start right after the time margin.
inline constexpr int kPlainColumnsLeft = kMarginWidth;

// Every event a grid raises about the pointer, as lines of text in order.
class PointerEventLog {
 public:
  explicit PointerEventLog(GridEngine& engine) {
    Watch(engine.MouseDown, "MouseDown");
    Watch(engine.MouseMove, "MouseMove");
    Watch(engine.MouseUp, "MouseUp");
    Watch(engine.TimeMarginClick, "TimeMarginClick");
    Watch(engine.BackGroundClick, "BackGroundClick");
    connections_.push_back(engine.ScheduleItemClick.Connect([this](int32_t i) { Add("ScheduleItemClick", i); }));
    connections_.push_back(engine.DblClick.Connect([this](int32_t i) { Add("DblClick", i); }));
    connections_.push_back(engine.CategoryClick.Connect([this] { Add("CategoryClick"); }));
    connections_.push_back(engine.CategoryHeaderClick.Connect([this] { Add("CategoryHeaderClick"); }));
    connections_.push_back(engine.DayHeaderClick.Connect(
        [this](Date day, int16_t& b, int16_t& s, float& x, float& y) { Add("DayHeaderClick", day, b, s, x, y); }));
    connections_.push_back(engine.RoomHeaderClick.Connect(
        [this](int32_t room, std::string& name, int16_t& b, int16_t& s, float& x, float& y) {
          Add("RoomHeaderClick", room, name, b, s, x, y);
        }));
  }

  // One line as the log writes it: the name, then the arguments.
  template <class... Args>
  static std::string Line(const std::string& name, const Args&... args) {
    std::ostringstream out;
    out << name;
    ((out << ' ' << Printable(args)), ...);
    return out.str();
  }

  const std::vector<std::string>& Lines() const { return lines_; }
  // The lines since the last call.
  std::vector<std::string> Take() { return std::exchange(lines_, {}); }

 private:
  template <class T>
  static auto Printable(const T& value) {
    if constexpr (std::is_same_v<T, int16_t>)
      return static_cast<int>(value);
    else
      return value;
  }
  void Watch(Event<int16_t&, int16_t&, float&, float&>& event, std::string name) {
    connections_.push_back(event.Connect(
        [this, name](int16_t& b, int16_t& s, float& x, float& y) { Add(name, b, s, x, y); }));
  }
  template <class... Args>
  void Add(const std::string& name, const Args&... args) {
    lines_.push_back(Line(name, args...));
  }

  std::vector<std::string> lines_;
  std::vector<Connection> connections_;
};

class PointerFixture : public GridFixture {
 protected:
  static constexpr int16_t kLeft = 1;
  static constexpr int16_t kRight = 2;
  static constexpr int16_t kCtrl = 2;

  // A day grid of May 2000 at 800x600 without category bars, its day starting at 08:00.
  std::unique_ptr<Schedule> MakeMay() {
    auto schedule = Make<Schedule>(0);
    schedule->SetCategoryBar(false);
    schedule->SetMinMaxDate(DateSerial(2000, 5, 1), DateSerial(2000, 5, 31));
    schedule->SetStartTime(TimeSerial(8, 0, 0));
    schedule->Resize(800, 600);
    return schedule;
  }
  // A room grid without category bars: North, South and East, the day from
  // 08:00 for 10 hours, rows of 30 minutes.
  std::unique_ptr<RoomSchedule> MakeThreeRooms() {
    auto rooms = Make<RoomSchedule>(0);
    rooms->SetCategoryBar(false);
    for (const char* name : {"North", "South", "East"}) rooms->Rooms()->Add(name);
    rooms->SetStartTime(TimeSerial(8, 0, 0));
    rooms->SetDayLength(10);
    rooms->Resize(800, 600);
    return rooms;
  }
  // An item of May 2000 at a time of day, with its display text.
  static std::shared_ptr<clsScheduleEl> Add(Schedule& s, int day, int hour, int minute, int length,
                                            const std::string& text = "Item") {
    return s.ScheduleItems()->Add("", DateSerial(2000, 5, day), TimeSerial(hour, minute, 0), length, text);
  }
  // The left edge of a screen column and the top of a screen row of the May
  // grid before it is scrolled (row 0 is 08:00, row 2 is 09:00).
  static float ColumnX(int column) { return static_cast<float>(kPlainColumnsLeft + column * kColumnWidth); }
  static float RowY(int row) { return static_cast<float>(kDayHeader + row * kRowHeight); }
  // Well inside the box of an item in that column starting at that row.
  static float InColumn(int column) { return ColumnX(column) + 20; }
  static float InRow(int row) { return RowY(row) + 4; }

  // A press and a release at the same place.
  static void Click(GridEngine& engine, int16_t button, float x, float y, int16_t shift = 0) {
    engine.PointerDown(button, shift, x, y);
    engine.PointerUp(button, shift, x, y);
  }
  // The filled boxes drawn while fn ran: each item drawn fills its box first.
  template <class Fn>
  static std::vector<RecordedOp> FilledBoxesDuring(GridEngine& engine, Fn fn) {
    std::vector<RecordedOp> boxes;
    for (const RecordedOp& op : OpsDuring(engine, SurfaceOp::Rectangle, fn))
      if (op.state.fillMode == platform::FillMode::Solid) boxes.push_back(op);
    return boxes;
  }
};

}  // namespace vantrel::grid::testing
