#pragma once
// Headless drop-down lists and list boxes: the entries and the selection as
// plain values, and the user's picks.

#include <vector>

#include "vantrel/platform/headless/headless_widget.h"
#include "vantrel/platform/list_controls.h"

namespace vantrel::platform::headless {

// The list model both kinds share.
template <class Interface>
class HeadlessListOf : public HeadlessWidget<Interface> {
 public:
  using HeadlessWidget<Interface>::HeadlessWidget;

  void AddItem(const std::string& text) override { items_.push_back(text); }
  void RemoveItem(int32_t position) override {
    if (position < 0 || position >= ListCount()) throw Error::InvalidProcedureCall();
    items_.erase(items_.begin() + position);
    if (index_ == position) {
      index_ = kNoSelection;
    } else if (index_ > position) {
      --index_;
    }
  }
  void Clear() override {
    items_.clear();
    index_ = kNoSelection;
  }
  int32_t ListCount() const override { return static_cast<int32_t>(items_.size()); }
  std::string List(int32_t position) const override { return items_.at(CheckedEntry(position)); }
  void SetList(int32_t position, const std::string& text) override { items_.at(CheckedEntry(position)) = text; }

  int32_t ListIndex() const override { return index_; }
  void SetListIndex(int32_t position) override {
    if (position != kNoSelection && (position < 0 || position >= ListCount()))
      throw Error(errnum::kInvalidPropertyValue);
    if (position == index_) return;
    index_ = position;
    this->Click.Raise();
  }
  std::string Text() const override { return index_ == kNoSelection ? std::string() : items_[index_]; }

  // The user picks an entry (Click is raised even when it was selected
  // already); false when out of reach or no such entry.
  bool UserSelect(int32_t position) {
    if (!this->TakesUserInput() || position < 0 || position >= ListCount()) return false;
    index_ = position;
    this->Click.Raise();
    return true;
  }

 private:
  size_t CheckedEntry(int32_t position) const {
    if (position < 0 || position >= ListCount()) throw Error(errnum::kInvalidPropertyArrayIndex);
    return static_cast<size_t>(position);
  }

  std::vector<std::string> items_;
  int32_t index_ = kNoSelection;
};

class HeadlessComboBox : public HeadlessListOf<ComboBox> {
 public:
  using HeadlessListOf::HeadlessListOf;
};

class HeadlessListBox : public HeadlessListOf<ListBox> {
 public:
  using HeadlessListOf::HeadlessListOf;

  // Selects the entry (as a click) and then raises DblClick.
  bool UserDoubleClick(int32_t position) {
    if (!UserSelect(position)) return false;
    DblClick.Raise();
    return true;
  }
};

}  // namespace vantrel::platform::headless
