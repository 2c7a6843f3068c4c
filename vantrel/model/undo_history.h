#pragma once
// The undo history of one schedule: steps of change records, each with a
// label a person understands ("Move “Dentist”"), undone and redone by playing
// its records backwards or forwards.
//
// A step captures every record written on this thread while it is open
// (change_journal.h), whatever list the write went to, so a command that
// touches items, categories and rooms is one step. Edits made while no step is
// open stay out of the history; those that would make an undo inexact (a
// removal, or a write to something a kept step also changed) clear it.
//
// A handler may destroy the history's owner while an undo plays: the step
// being played is held by the playback, and the history is not touched again
// once it is gone.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "vantrel/core/event.h"
#include "vantrel/model/change_journal.h"
#include "vantrel/model/change_replay.h"

namespace vantrel {

class UndoHistory {
 public:
  // Plays a record the model does not own (a control property).
  using PlayForeign = std::function<void(const ChangeRecord&, PlayDirection)>;

  UndoHistory() = default;
  ~UndoHistory();
  UndoHistory(const UndoHistory&) = delete;
  UndoHistory& operator=(const UndoHistory&) = delete;

  // Steps nest: only the outermost one's label and end count. Opening a step
  // while an undo or redo plays fails with kEditDuringUndo.
  void OpenStep(std::string label);
  // Ends the step; one that changed nothing leaves no trace. Returns whether
  // a step was kept. A close without an open is ignored.
  bool CloseStep();
  // Ends the outermost step by playing back what it recorded, so the data is
  // as before it opened (a vetoed or failed command), and keeps nothing.
  void CancelStep(const PlayForeign& playForeign);
  bool StepOpen() const { return depth_ > 0; }

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // The label of the step Undo or Redo would play; empty when there is none.
  std::string UndoText() const;
  std::string RedoText() const;
  // False, changing nothing, when there is nothing to undo (or redo). A
  // handler's failure during playback is rethrown once the whole step played.
  bool Undo(const PlayForeign& playForeign);
  bool Redo(const PlayForeign& playForeign);
  bool Playing() const { return playing_; }
  void Clear();

  // The most steps kept; 0 keeps every step. The oldest go first.
  int32_t Limit() const { return limit_; }
  void SetLimit(int32_t value);

  // The data as it is now was saved; AtSavedPoint tells whether undo and redo
  // have brought it back there. Saving changes no step: HistoryChanged is not raised.
  void MarkSaved();
  bool AtSavedPoint() const { return saved_ == static_cast<int64_t>(undo_.size()); }

  // Records a list delivered to its subscribers: those written outside any
  // step may clear the history (see above).
  void NoteRecords(const ChangeBatch& batch);

  // Raised whenever what CanUndo, CanRedo, UndoText or RedoText return may have changed.
  Event<> HistoryChanged;

 private:
  struct Step {
    std::string label;
    ChangeBatch records;
  };
  // Plays a step; false when the history went away meanwhile.
  bool Play(Step& step, PlayDirection direction, const PlayForeign& playForeign);
  void Touch(const Step& step, int32_t delta);
  bool Trim();
  void Changed();
  bool MakesUndoInexact(const ChangeRecord& record) const;

  std::deque<Step> undo_;
  std::deque<Step> redo_;
  int32_t limit_ = 0;
  // How many undo steps lie behind the saved data; -1 when no sequence of undos and redos reaches it.
  int64_t saved_ = 0;
  int32_t depth_ = 0;
  Step open_;
  std::unique_ptr<changes::StepCapture> capture_;
  bool playing_ = false;
  // How many kept records name each object, so an outside write is judged in O(1).
  std::unordered_map<const void*, int32_t> touched_;
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

}  // namespace vantrel
