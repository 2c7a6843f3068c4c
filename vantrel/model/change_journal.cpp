#include "vantrel/model/change_journal.h"

#include <iterator>
#include <vector>

#include "vantrel/core/error.h"
#include "vantrel/core/error_numbers.h"

namespace vantrel {

namespace {
// Per thread: the controls and their handlers run on the thread that edits
// the schedule, and two threads editing two schedules must not see each
// other's steps.
// The captures open, innermost last; a playback's entry is empty (it
// captures nothing). Each scope removes its own entry, so one that ends out
// of order (its owner destroyed by a handler) leaves no entry dangling.
struct FunnelState {
  std::vector<ChangeBatch*> captures;
  int32_t replayDepth = 0;
  ChangeBatch* Current() const { return captures.empty() ? nullptr : captures.back(); }
  void Remove(const ChangeBatch* entry) {
    for (auto it = captures.rbegin(); it != captures.rend(); ++it) {
      if (*it == entry) {
        captures.erase(std::next(it).base());
        return;
      }
    }
  }
};
thread_local FunnelState tFunnel;
}  // namespace

void ChangeJournal::EndBatch() {
  if (depth_ == 0) return;
  if (--depth_ > 0 || pending_.empty()) return;
  const ChangeBatch batch = std::move(pending_);
  pending_.clear();
  Changed.Raise(batch);
}

void ChangeJournal::Deliver(ChangeRecord record) {
  if (!Listening()) return;
  if (depth_ > 0) {
    pending_.push_back(std::move(record));
    return;
  }
  const ChangeBatch batch{std::move(record)};
  Changed.Raise(batch);
}

JournalBatch::~JournalBatch() {
  if (!journal_) return;
  try {
    journal_->EndBatch();
  } catch (...) {
    // A subscriber failing at the end of a batch cannot be reported from a destructor.
  }
}

namespace changes {

void AdmitEdit() {
  if (tFunnel.replayDepth > 0) throw Error(errnum::kEditDuringUndo);
}

bool Wanted(const ChangeJournal* journal) {
  return tFunnel.Current() != nullptr || tFunnel.replayDepth > 0 || (journal && journal->Listening());
}

bool Capturing() { return tFunnel.Current() != nullptr; }
bool Replaying() { return tFunnel.replayDepth > 0; }

void Record(ChangeJournal* journal, ChangeRecord record) {
  ChangeBatch* capture = tFunnel.Current();
  record.replayed = tFunnel.replayDepth > 0;
  record.outsideStep = capture == nullptr && !record.replayed;
  if (capture) capture->push_back(record);
  if (journal) journal->Deliver(std::move(record));
}

StepCapture::StepCapture(ChangeBatch& into) : into_(&into) { tFunnel.captures.push_back(into_); }
StepCapture::~StepCapture() { tFunnel.Remove(into_); }

ReplayScope::ReplayScope() {
  ++tFunnel.replayDepth;
  tFunnel.captures.push_back(nullptr);
}
ReplayScope::~ReplayScope() {
  --tFunnel.replayDepth;
  tFunnel.Remove(nullptr);
}

}  // namespace changes

}  // namespace vantrel
