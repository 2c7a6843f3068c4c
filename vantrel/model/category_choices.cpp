#include "vantrel/model/category_choices.h"

#include "vantrel/model/change_journal.h"

#include "vantrel/model/item_edits.h"
#include "vantrel/model/named_list_ops.h"

namespace vantrel {

void clsSchCategoryEl::SetName(std::string value) {
  changes::AdmitEdit();
  WriteName(std::move(value));
}

void clsSchCategoryEl::RestoreName(std::string value) { WriteName(std::move(value)); }

void clsSchCategoryEl::WriteName(std::string value) {
  // A choice does not know its item, so its record reaches the undo history
  // only; the views learn of it through the edit count.
  if (changes::Capturing() || changes::Replaying()) {
    ChangeRecord record;
    record.field = ChangeField::ChoiceName;
    record.object = shared_from_this();
    record.oldValue = mName;
    record.newValue = value;
    mName = std::move(value);
    changes::Record(nullptr, std::move(record));
  } else {
    mName = std::move(value);
  }
  CountItemEdit();
}

std::shared_ptr<clsSchCategoryEl> clsSchCategoryCol::Item(const Variant& index) const {
  if (index.ReadsAsNumber()) return mChoices.At(index.AsLong());
  return mChoices.Find(index.AsText());
}

std::shared_ptr<clsSchCategoryEl> clsSchCategoryCol::AddChoice(std::string name) {
  auto choice = std::make_shared<clsSchCategoryEl>();
  choice->SetName(std::move(name));
  mChoices.Add(choice);
  CountItemEdit();
  return choice;
}

void clsSchCategoryCol::AddEmptyChoices(int32_t count) {
  if (count <= 0) return;
  // Each choice is its own allocation: a change record names a choice by
  // shared pointer, which a choice carved out of a shared block cannot give.
  mChoices.Reserve(mChoices.Count() + count);
  for (int32_t i = 0; i < count; ++i) mChoices.Add(std::make_shared<clsSchCategoryEl>());
  CountItemEdit();
}

void clsSchCategoryCol::RemoveChoice(const Variant& index) {
  if (index.ReadsAsNumber())
    mChoices.RemoveAt(index.AsLong());
  else
    mChoices.Remove(index.AsText());
  CountItemEdit();
}

void clsSchCategoryCol::ClearChoices() {
  mChoices.Clear();
  CountItemEdit();
}

ChoiceElements clsSchCategoryCol::ElementsOf() const {
  ChoiceElements elements;
  elements.reserve(static_cast<size_t>(mChoices.Count()));
  mChoices.ForEach([&](const std::shared_ptr<clsSchCategoryEl>& choice) { elements.push_back(choice); });
  return elements;
}

void clsSchCategoryCol::SetElementsTo(const ChoiceElements& elements) {
  mChoices.Clear();
  mChoices.Reserve(static_cast<int32_t>(elements.size()));
  for (const auto& choice : elements) mChoices.Add(choice);
  CountItemEdit();
}

int16_t clsSchCategoryCol::IndexOfName(const std::string& name) const {
  return named_list::IndexOf<clsSchCategoryEl>(mChoices, Variant(name));
}

}  // namespace vantrel
