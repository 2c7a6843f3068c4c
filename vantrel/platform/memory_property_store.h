#pragma once
// A property store kept in memory, in the order its keys were first stored.
// The headless host uses it, and it is what a store file reads into.

#include <string>
#include <unordered_map>
#include <vector>

#include "vantrel/platform/property_store.h"

namespace vantrel::platform {

class MemoryPropertyStore : public PropertyStore {
 public:
  std::optional<PropertyValue> Find(std::string_view key) const override;
  void Put(std::string_view key, PropertyValue value) override;
  void Erase(std::string_view key) override;
  std::vector<std::string> Keys() const override;

  size_t Size() const { return entries_.size(); }
  bool Contains(std::string_view key) const { return IndexOf(key) != kAbsent; }

  // Same keys in the same order with the same values.
  bool operator==(const MemoryPropertyStore& other) const { return entries_ == other.entries_; }

 private:
  struct Entry {
    std::string key;
    PropertyValue value;
    bool operator==(const Entry&) const = default;
  };
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  static constexpr size_t kAbsent = static_cast<size_t>(-1);

  size_t IndexOf(std::string_view key) const;

  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>> positions_;
};

}  // namespace vantrel::platform
