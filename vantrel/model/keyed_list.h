#pragma once
// The ordered container behind every collection class: 1-based positions in
// insertion order, optional unique text keys compared without regard to case.
// Appending, lookup by position or key, and removal at either end are O(1)
// (amortised), so filling and clearing a full collection stays linear. An empty
// list allocates nothing, which matters because every schedule item carries one.
// Every failing call raises the platform's collection error and changes nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "vantrel/core/error.h"
#include "vantrel/core/text_compare.h"

namespace vantrel {

template <class T>
class KeyedList {
 public:
  int32_t Count() const { return static_cast<int32_t>(entries_.size() - head_); }

  // Appends, or inserts in front of / behind an existing position.
  void Add(T value, std::optional<std::string_view> key = std::nullopt) { Insert(Count(), std::move(value), key); }
  void InsertBefore(int32_t position, T value, std::optional<std::string_view> key = std::nullopt) {
    CheckPosition(position);
    Insert(position - 1, std::move(value), key);
  }
  void InsertAfter(int32_t position, T value, std::optional<std::string_view> key = std::nullopt) {
    CheckPosition(position);
    Insert(position, std::move(value), key);
  }

  // Makes room for count entries in all, so that a list whose size is known
  // ahead grows with one allocation.
  void Reserve(int32_t count) {
    if (count > 0) entries_.reserve(head_ + static_cast<size_t>(count));
  }

  const T& At(int32_t position) const {
    CheckPosition(position);
    return EntryAt(position).value;
  }
  const T& Find(std::string_view key) const {
    const auto it = keys_.find(FoldCase(key));
    if (it == keys_.end()) throw Error::InvalidProcedureCall();
    return it->second.value;
  }
  bool HasKey(std::string_view key) const { return keys_.count(FoldCase(key)) != 0; }
  // The key of the entry at position, folded to lower case; nullopt for an entry stored without one.
  std::optional<std::string> FoldedKeyAt(int32_t position) const {
    CheckPosition(position);
    const Entry& entry = EntryAt(position);
    if (!entry.keyed) return std::nullopt;
    return entry.foldedKey;
  }
  // The position of the entry stored under key, 0 when there is none.
  int32_t PositionOfKey(std::string_view key) const {
    const auto it = keys_.find(FoldCase(key));
    return it == keys_.end() ? 0 : PositionOfId(it->second.id);
  }

  void RemoveAt(int32_t position) {
    CheckPosition(position);
    Entry& entry = EntryAt(position);
    if (entry.keyed) keys_.erase(entry.foldedKey);
    if (position == 1)
      PopFront();
    else if (position == Count())
      entries_.pop_back();
    else
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(head_ + static_cast<size_t>(position - 1)));
  }
  void Remove(std::string_view key) {
    const int32_t position = PositionOfKey(key);
    if (position == 0) throw Error::InvalidProcedureCall();
    RemoveAt(position);
  }
  void Clear() {
    entries_.clear();
    head_ = 0;
    keys_.clear();
  }

  template <class Fn>
  void ForEach(Fn&& fn) const {
    for (size_t i = head_; i < entries_.size(); ++i) fn(entries_[i].value);
  }

 private:
  struct Entry {
    T value;
    uint64_t id;
    bool keyed;
    std::string foldedKey;
  };
  struct KeyedValue {
    uint64_t id;
    T value;
  };

  void CheckPosition(int32_t position) const {
    if (position < 1 || position > Count()) throw Error::SubscriptOutOfRange();
  }

  Entry& EntryAt(int32_t position) { return entries_[head_ + static_cast<size_t>(position - 1)]; }
  const Entry& EntryAt(int32_t position) const { return entries_[head_ + static_cast<size_t>(position - 1)]; }

  int32_t PositionOfId(uint64_t id) const {
    for (size_t i = head_; i < entries_.size(); ++i)
      if (entries_[i].id == id) return static_cast<int32_t>(i - head_ + 1);
    return 0;
  }

  // Removing the first entry only moves the head; the dead slots in front are
  // dropped once they make up half the storage, which keeps it amortised O(1).
  void PopFront() {
    entries_[head_] = Entry{};
    ++head_;
    if (head_ == entries_.size()) {
      entries_.clear();
      head_ = 0;
    } else if (head_ >= kMinCompaction && head_ * 2 >= entries_.size()) {
      entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(head_));
      head_ = 0;
    }
  }

  // Inserts so that the new entry has index `index` (0-based).
  void Insert(int32_t index, T value, std::optional<std::string_view> key) {
    Entry entry{std::move(value), ++nextId_, key.has_value(), key ? FoldCase(*key) : std::string()};
    // One hash lookup both refuses a duplicate and stores the key.
    auto stored = keys_.end();
    if (entry.keyed) {
      const auto [at, added] = keys_.try_emplace(entry.foldedKey, KeyedValue{entry.id, entry.value});
      if (!added) throw Error::DuplicateKey();
      stored = at;
    }
    try {
      if (index == Count()) {
        entries_.push_back(std::move(entry));
      } else if (index == 0 && head_ > 0) {
        // The head moves only once the slot holds the entry.
        entries_[head_ - 1] = std::move(entry);
        --head_;
      } else {
        entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(head_ + static_cast<size_t>(index)),
                        std::move(entry));
      }
    } catch (...) {
      // Out of memory for the entry: the key goes too, so the list is as before.
      if (stored != keys_.end()) keys_.erase(stored);
      throw;
    }
  }

  static constexpr size_t kMinCompaction = 16;

  // Live entries are entries_[head_ ..]; the slots in front are dead.
  std::vector<Entry> entries_;
  size_t head_ = 0;
  std::unordered_map<std::string, KeyedValue> keys_;
  uint64_t nextId_ = 0;
};

}  // namespace vantrel
