/*
 * Keeps entries in first-insertion order in entries_, while positions_ maps each key to its index
 * there; every change keeps the two in step. Put refuses a value that is not storable before
 * touching either, and overwriting a key keeps its place. Erase shifts later entries down one, so
 * their positions are rewritten.
 */
#include "vantrel/platform/memory_property_store.h"

#include "vantrel/core/error.h"

namespace vantrel::platform {

size_t MemoryPropertyStore::IndexOf(std::string_view key) const {
  const auto found = positions_.find(key);
  return found == positions_.end() ? kAbsent : found->second;
}

std::optional<PropertyValue> MemoryPropertyStore::Find(std::string_view key) const {
  const size_t index = IndexOf(key);
  if (index == kAbsent) return std::nullopt;
  return entries_[index].value;
}

void MemoryPropertyStore::Put(std::string_view key, PropertyValue value) {
  if (!value.IsStorable()) throw Error(errnum::kInvalidPropertyValue);
  const size_t index = IndexOf(key);
  if (index != kAbsent) {
    entries_[index].value = std::move(value);
    return;
  }
  entries_.push_back({std::string(key), std::move(value)});
  positions_.emplace(std::string(key), entries_.size() - 1);
}

void MemoryPropertyStore::Erase(std::string_view key) {
  const size_t index = IndexOf(key);
  if (index == kAbsent) return;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
  positions_.erase(positions_.find(key));
  // Reindexes only the entries after the removed one: erasing the first of a, b, c leaves b at 0
  // and c at 1.
  for (size_t i = index; i < entries_.size(); ++i) positions_[entries_[i].key] = i;
}

std::vector<std::string> MemoryPropertyStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& entry : entries_) keys.push_back(entry.key);
  return keys;
}

}  // namespace vantrel::platform
