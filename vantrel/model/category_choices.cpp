#include "vantrel/model/category_choices.h"

#include "vantrel/model/item_edits.h"
#include "vantrel/model/named_list_ops.h"

namespace vantrel {

void clsSchCategoryEl::SetName(std::string value) {
  mName = std::move(value);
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
  // Every new item gets one choice per group: a full schedule makes tens of
  // thousands of these, so the new choices share one allocation (each is
  // still its own object, and stays alive while any of them is held).
  mChoices.Reserve(mChoices.Count() + count);
  const auto block = std::make_shared<clsSchCategoryEl[]>(static_cast<size_t>(count));
  for (size_t i = 0; i < static_cast<size_t>(count); ++i)
    mChoices.Add(std::shared_ptr<clsSchCategoryEl>(block, &block[i]));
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

int16_t clsSchCategoryCol::IndexOfName(const std::string& name) const {
  return named_list::IndexOf<clsSchCategoryEl>(mChoices, Variant(name));
}

}  // namespace vantrel
