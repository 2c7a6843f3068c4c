/*
 * Groups change records into labelled steps and plays them back to undo or redo. OpenStep and
 * CloseStep nest by depth; only the outermost pair opens a StepCapture that collects records, then
 * pushes the finished step onto the undo stack and drops the redo branch. Undo and Redo move a
 * step between the two stacks after Play has run its records inside a ReplayScope, backwards or
 * forwards. touched_ counts, per object or list, how many kept steps hold its records, and
 * NoteRecords uses those counts to clear the history when a change made outside any step would
 * make undoing inexact.
 */
#include "vantrel/model/undo_history.h"

#include <exception>
#include <utility>
#include <variant>

#include "vantrel/core/error.h"
#include "vantrel/core/error_numbers.h"

namespace vantrel {

namespace {

// Returns the record's object if it has one, else its list, else null; Touch skips null, so
// records naming neither are never counted.
const void* IdentityOf(const ChangeRecord& record) {
  const void* identity = std::visit(
      [](const auto& object) -> const void* {
        if constexpr (std::is_same_v<std::decay_t<decltype(object)>, std::monostate>)
          return nullptr;
        else
          return object.get();
      },
      record.object);
  if (identity) return identity;
  // A list's own field (the collection's texts) is named by the list.
  return std::visit(
      [](const auto& list) -> const void* {
        if constexpr (std::is_same_v<std::decay_t<decltype(list)>, std::monostate>)
          return nullptr;
        else
          return list.get();
      },
      record.list);
}

}  // namespace

UndoHistory::~UndoHistory() {
  // A step still open ends with the history: later writes must not land in it.
  capture_.reset();
}

void UndoHistory::OpenStep(std::string label) {
  changes::AdmitEdit();
  // Nested opens only deepen the count, but each one is still admitted first.
  if (depth_++ > 0) return;
  open_ = Step{std::move(label), {}};
  capture_ = std::make_unique<changes::StepCapture>(open_.records);
}

bool UndoHistory::CloseStep() {
  // Returns false for an unbalanced close and for every inner close; only the outermost close
  // files the step.
  if (depth_ == 0 || --depth_ > 0) return false;
  capture_.reset();
  Step step = std::exchange(open_, Step{});
  if (step.records.empty()) return false;
  // A new edit after undos ends the redo branch; the saved point on it is gone.
  if (saved_ > static_cast<int64_t>(undo_.size())) saved_ = -1;
  for (const Step& dropped : redo_) Touch(dropped, -1);
  redo_.clear();
  Touch(step, +1);
  undo_.push_back(std::move(step));
  Trim();
  Changed();
  return true;
}

void UndoHistory::CancelStep(const PlayForeign& playForeign) {
  if (depth_ == 0) return;
  depth_ = 0;
  capture_.reset();
  Step step = std::exchange(open_, Step{});
  // Played backwards to take back what the step already wrote; the step joins neither stack.
  if (!step.records.empty()) Play(step, PlayDirection::Backwards, playForeign);
}

std::string UndoHistory::UndoText() const { return undo_.empty() ? std::string() : undo_.back().label; }
std::string UndoHistory::RedoText() const { return redo_.empty() ? std::string() : redo_.back().label; }

bool UndoHistory::Play(Step& step, PlayDirection direction, const PlayForeign& playForeign) {
  // If a handler destroys the history, life expires and playing_ is not touched again.
  const std::weak_ptr<bool> life = life_;
  std::exception_ptr firstFailure;
  {
    const changes::ReplayScope replay;
    playing_ = true;
    const auto playOne = [&](const ChangeRecord& record) {
      try {
        // Records the model cannot play go to playForeign, when one is given.
        if (!PlayModelRecord(record, direction) && playForeign) playForeign(record, direction);
      } catch (...) {
        // A handler that failed (or edited and was refused) does not stop the
        // playback half-way: the rest of the step is still played.
        if (!firstFailure) firstFailure = std::current_exception();
      }
    };
    if (direction == PlayDirection::Backwards) {
      for (auto it = step.records.rbegin(); it != step.records.rend(); ++it) playOne(*it);
    } else {
      for (const ChangeRecord& record : step.records) playOne(record);
    }
    if (!life.expired()) playing_ = false;
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
  return !life.expired();
}

bool UndoHistory::Undo(const PlayForeign& playForeign) {
  if (undo_.empty() || playing_ || depth_ > 0) return false;
  Step step = std::move(undo_.back());
  undo_.pop_back();
  const std::weak_ptr<bool> life = life_;
  std::exception_ptr failure;
  try {
    // False means the history went away during playback, so its members must not be used.
    if (!Play(step, PlayDirection::Backwards, playForeign)) return true;
  } catch (...) {
    failure = std::current_exception();
  }
  if (life.expired()) {
    if (failure) std::rethrow_exception(failure);
    return true;
  }
  // The step joins the redo stack even when a handler failed; the failure is rethrown afterwards.
  redo_.push_back(std::move(step));
  Changed();
  if (failure) std::rethrow_exception(failure);
  return true;
}

bool UndoHistory::Redo(const PlayForeign& playForeign) {
  if (redo_.empty() || playing_ || depth_ > 0) return false;
  Step step = std::move(redo_.back());
  redo_.pop_back();
  const std::weak_ptr<bool> life = life_;
  std::exception_ptr failure;
  try {
    if (!Play(step, PlayDirection::Forwards, playForeign)) return true;
  } catch (...) {
    failure = std::current_exception();
  }
  if (life.expired()) {
    if (failure) std::rethrow_exception(failure);
    return true;
  }
  undo_.push_back(std::move(step));
  Trim();
  Changed();
  if (failure) std::rethrow_exception(failure);
  return true;
}

void UndoHistory::Clear() {
  const bool had = !undo_.empty() || !redo_.empty();
  undo_.clear();
  redo_.clear();
  touched_.clear();
  saved_ = -1;
  if (had) Changed();
}

void UndoHistory::SetLimit(int32_t value) {
  // A limit of 0 means no limit, because Trim drops steps only while limit_ is positive.
  if (value < 0) throw Error(errnum::kInvalidPropertyValue);
  limit_ = value;
  if (Trim()) Changed();
}

void UndoHistory::MarkSaved() { saved_ = static_cast<int64_t>(undo_.size()); }

void UndoHistory::Touch(const Step& step, int32_t delta) {
  for (const ChangeRecord& record : step.records) {
    const void* identity = IdentityOf(record);
    if (!identity) continue;
    auto it = touched_.try_emplace(identity, 0).first;
    it->second += delta;
    // For example, an item in two kept steps counts 2; dropping one step leaves 1, and dropping
    // both erases the entry.
    if (it->second <= 0) touched_.erase(it);
  }
}

bool UndoHistory::Trim() {
  bool trimmed = false;
  while (limit_ > 0 && static_cast<int32_t>(undo_.size()) > limit_) {
    Touch(undo_.front(), -1);
    undo_.pop_front();
    // The saved point lay before the dropped step: no undo reaches it now.
    saved_ = saved_ > 0 ? saved_ - 1 : -1;
    trimmed = true;
  }
  return trimmed;
}

bool UndoHistory::MakesUndoInexact(const ChangeRecord& record) const {
  switch (record.kind) {
    case ChangeKind::Added:
      // Appending shifts no position a kept step relies on, and adding in
      // front is only ever done by the history's own playback.
      return false;
    case ChangeKind::Removed:
    case ChangeKind::Moved:
      return true;
    default:
      // Any other record makes undo inexact only if its object or list is touched by a kept step.
      return touched_.count(IdentityOf(record)) != 0;
  }
}

void UndoHistory::NoteRecords(const ChangeBatch& batch) {
  if (undo_.empty() && redo_.empty()) return;
  for (const ChangeRecord& record : batch) {
    // Records written within a step are skipped; the first outside record that spoils undo clears
    // both stacks.
    if (!record.outsideStep) continue;
    if (MakesUndoInexact(record)) {
      Clear();
      return;
    }
  }
}

void UndoHistory::Changed() { HistoryChanged.Raise(); }

}  // namespace vantrel
