#pragma once
// An item's choices in the groups of other categories: choice k names the
// chosen category of group k, or is empty for no choice.

#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/model/change_record.h"
#include "vantrel/model/keyed_list.h"
#include "vantrel/core/variant.h"

namespace vantrel {

class clsSchCategoryEl : public std::enable_shared_from_this<clsSchCategoryEl> {
 public:
  // The chosen category's name within its group; empty for no choice.
  const std::string& Name() const { return mName; }
  void SetName(std::string value);

  // Library-internal: the undo history's playback writes the name back.
  void RestoreName(std::string value);

 private:
  void WriteName(std::string value);

  std::string mName;
};

class clsSchCategoryCol {
 public:
  clsSchCategoryCol() = default;
  clsSchCategoryCol(const clsSchCategoryCol&) = delete;
  clsSchCategoryCol& operator=(const clsSchCategoryCol&) = delete;

  const std::string& Name() const { return mName; }
  void SetName(std::string value) { mName = std::move(value); }
  int32_t Count() const { return mChoices.Count(); }
  // The choice at a 1-based position, by reference (see clsScheduleCol::At).
  const std::shared_ptr<clsSchCategoryEl>& At(int32_t position) const { return mChoices.At(position); }
  // A number or numeric text selects by position; choices have no keys, so a
  // name fails with the missing-key error.
  std::shared_ptr<clsSchCategoryEl> Item(const Variant& index) const;
  // A numeric text gives that number; otherwise the position of the first
  // choice of that name, 0 when there is none.
  int16_t IndexOfName(const std::string& name) const;

  // Library-internal members: the item collection keeps the choices in step
  // with the groups; the dialogs and the file readers fill them.
  class InternalAccess {
   public:
    std::shared_ptr<clsSchCategoryEl> Add(std::string name) { return owner_.AddChoice(std::move(name)); }
    // Appends count choices with the empty name.
    void AddEmpty(int32_t count) { owner_.AddEmptyChoices(count); }
    // A number or numeric text removes by position, anything else by key.
    void Remove(const Variant& index) { owner_.RemoveChoice(index); }
    void Clear() { owner_.ClearChoices(); }
    int16_t IndexOfName(const std::string& name) const { return owner_.IndexOfName(name); }
    // The choices themselves, and the list made of exactly these again.
    ChoiceElements Elements() const { return owner_.ElementsOf(); }
    void SetElements(const ChoiceElements& elements) { owner_.SetElementsTo(elements); }

   private:
    friend class clsSchCategoryCol;
    explicit InternalAccess(clsSchCategoryCol& owner) : owner_(owner) {}
    clsSchCategoryCol& owner_;
  };
  InternalAccess Internal() { return InternalAccess(*this); }

 private:
  std::shared_ptr<clsSchCategoryEl> AddChoice(std::string name);
  void AddEmptyChoices(int32_t count);
  void RemoveChoice(const Variant& index);
  void ClearChoices();
  ChoiceElements ElementsOf() const;
  void SetElementsTo(const ChoiceElements& elements);

  KeyedList<std::shared_ptr<clsSchCategoryEl>> mChoices;
  std::string mName;
};

}  // namespace vantrel
