#pragma once
// The one funnel every write to a schedule's data passes through.
//
// Each list (items, categories, rooms, groups) owns a journal; its Changed
// event hands subscribers the records of what changed, one batch at a time.
// Writes made while a batch is open are delivered together when the outermost
// batch ends; outside a batch each write is its own batch. Delivery happens
// only while someone listens, so a schedule nobody watches pays one check per
// write.
//
// Independently of the journals, the undo history of a control captures every
// record written on this thread while one of its steps is open
// (StepCapture), and refuses edits while it plays records back (ReplayScope).

#include <cstdint>
#include <memory>
#include <utility>

#include "vantrel/core/event.h"
#include "vantrel/model/change_record.h"

namespace vantrel {

class ChangeJournal {
 public:
  // Raised with the records of a batch once it ends. A handler may destroy
  // the list and its journal: the raise keeps what it needs.
  Event<const ChangeBatch&> Changed;

  void BeginBatch() { ++depth_; }
  // Delivers what the outermost batch gathered. An end without a begin is ignored.
  void EndBatch();
  bool InBatch() const { return depth_ > 0; }

  // Whether a record would reach a subscriber.
  bool Listening() const { return Changed.HandlerCount() > 0; }
  void Deliver(ChangeRecord record);

 private:
  int32_t depth_ = 0;
  ChangeBatch pending_;
};

// A batch that ends on every path out of its scope. It holds the journal, so
// a handler that drops the list meanwhile does not leave it dangling.
class JournalBatch {
 public:
  explicit JournalBatch(std::shared_ptr<ChangeJournal> journal) : journal_(std::move(journal)) {
    if (journal_) journal_->BeginBatch();
  }
  ~JournalBatch();
  JournalBatch(const JournalBatch&) = delete;
  JournalBatch& operator=(const JournalBatch&) = delete;

 private:
  std::shared_ptr<ChangeJournal> journal_;
};

namespace changes {

// Every public write calls this before it changes anything: while an undo or
// redo is being played on this thread it fails with kEditDuringUndo, so a
// handler cannot interleave its own edits with the records being restored.
void AdmitEdit();
// Whether a record for a write to a list with this journal would be kept:
// a step is capturing, or someone listens. Callers skip building it otherwise.
bool Wanted(const ChangeJournal* journal);
// Hands the record to the open step (if any) and to the journal's subscribers.
void Record(ChangeJournal* journal, ChangeRecord record);
// Whether a step is capturing on this thread.
bool Capturing();
bool Replaying();

// While alive, the records written on this thread are appended to `into`.
// Captures nest: the innermost one gets the records.
class StepCapture {
 public:
  explicit StepCapture(ChangeBatch& into);
  ~StepCapture();
  StepCapture(const StepCapture&) = delete;
  StepCapture& operator=(const StepCapture&) = delete;

 private:
  ChangeBatch* into_;
};

// While alive, AdmitEdit refuses and no step captures: the records written
// are the history's own playback.
class ReplayScope {
 public:
  ReplayScope();
  ~ReplayScope();
  ReplayScope(const ReplayScope&) = delete;
  ReplayScope& operator=(const ReplayScope&) = delete;
};

}  // namespace changes

}  // namespace vantrel
