/*
 * Records the item-command, key, mouse and click events of one GridEngine as text lines in the
 * order they fire, and answers each Before event's cancel flag from a public field. The
 * constructor connects every handler at once. Before and After connect the events that carry an
 * item index and append that index to the line; BeforeAdd, the key events and the mouse events are
 * connected directly. Note lets a test put its own lines among the events, Lines reads them and
 * Take empties the log. The cancel fields are read each time an event fires, so a test may set
 * them after building the log.
 */
#pragma once
// The item-command and key events a grid raises, as lines of text in order,
// with a Cancel answer the test sets for each Before event.

#include <string>
#include <vector>

#include "vantrel/core/event.h"
#include "vantrel/grid/grid_engine.h"

namespace vantrel::grid::testing {

class CommandEventLog {
 public:
  explicit CommandEventLog(GridEngine& engine) {
    Before(engine.BeforeDelete, "BeforeDelete", cancelDelete);
    Before(engine.BeforeEdit, "BeforeEdit", cancelEdit);
    Before(engine.BeforeProperties, "BeforeProperties", cancelProperties);
    After(engine.AfterDelete, "AfterDelete");
    After(engine.AfterEdit, "AfterEdit");
    After(engine.AfterProperties, "AfterProperties");
    After(engine.AfterAdd, "AfterAdd");
    After(engine.DblClick, "DblClick");
    // BeforeAdd carries no item index, so it logs a bare name and cannot go through Before.
    connections_.push_back(engine.BeforeAdd.Connect([this](bool& cancel) {
      lines_.push_back("BeforeAdd");
      cancel = cancelAdd;
    }));
    connections_.push_back(engine.KeyDown.Connect([this](int16_t& code, int16_t& shift) {
      lines_.push_back("KeyDown " + std::to_string(code) + " " + std::to_string(shift));
    }));
    connections_.push_back(
        engine.KeyPress.Connect([this](int16_t& ascii) { lines_.push_back("KeyPress " + std::to_string(ascii)); }));
    connections_.push_back(engine.KeyUp.Connect([this](int16_t& code, int16_t& shift) {
      lines_.push_back("KeyUp " + std::to_string(code) + " " + std::to_string(shift));
    }));
    connections_.push_back(engine.MouseDown.Connect(
        [this](int16_t&, int16_t&, float&, float&) { lines_.push_back("MouseDown"); }));
    connections_.push_back(
        engine.MouseUp.Connect([this](int16_t&, int16_t&, float&, float&) { lines_.push_back("MouseUp"); }));
    connections_.push_back(engine.BackGroundClick.Connect(
        [this](int16_t&, int16_t&, float&, float&) { lines_.push_back("BackGroundClick"); }));
    connections_.push_back(
        engine.ScheduleItemClick.Connect([this](int32_t i) { lines_.push_back("ScheduleItemClick " + std::to_string(i)); }));
  }

  // Lines other parts of a test add, in their place among the events.
  void Note(std::string line) { lines_.push_back(std::move(line)); }
  const std::vector<std::string>& Lines() const { return lines_; }
  // Hands back the lines so far and leaves the log empty for the next step.
  std::vector<std::string> Take() { return std::exchange(lines_, {}); }

  bool cancelAdd = false;
  bool cancelDelete = false;
  bool cancelEdit = false;
  bool cancelProperties = false;

 private:
  // The answer is bound by reference, so the current value of the cancel field is used each time
  // the event fires.
  void Before(Event<int32_t, bool&>& event, std::string name, const bool& answer) {
    connections_.push_back(event.Connect([this, name, &answer](int32_t index, bool& cancel) {
      lines_.push_back(name + " " + std::to_string(index));
      cancel = answer;
    }));
  }
  void After(Event<int32_t>& event, std::string name) {
    connections_.push_back(
        event.Connect([this, name](int32_t index) { lines_.push_back(name + " " + std::to_string(index)); }));
  }

  std::vector<std::string> lines_;
  // Keeps the Connection handles returned by Connect for as long as the log lives.
  std::vector<Connection> connections_;
};

}  // namespace vantrel::grid::testing
