#include "vantrel/model/categories.h"

#include "vantrel/model/named_list_ops.h"

namespace vantrel {

namespace {
void WriteCategoryName(clsCategoryEl& element, const std::string& name) { element.Internal().SetName(name); }
}  // namespace

clsCategoryCol::~clsCategoryCol() {
  try {
    Clear();
  } catch (...) {
    // A listener failing while the list goes away cannot be reported to anyone.
  }
}

std::shared_ptr<clsCategoryEl> clsCategoryCol::Add(const std::string& name, vantrel::Color color) {
  auto element = std::make_shared<clsCategoryEl>();
  element->Internal().SetName(name);
  element->SetColor(color);
  element->SetDirty(true);
  mElements.Add(element, name);
  mDirty = true;
  if (!mNoRefresh) CatAdded.Raise();
  return element;
}

void clsCategoryCol::RemoveAt(int32_t position) {
  mElements.RemoveAt(position);
  mDirty = true;
  CatRemoved.Raise();
}

void clsCategoryCol::Remove(const Variant& index) {
  if (index.ReadsAsNumber()) {
    RemoveAt(index.AsLong());
  } else {
    mElements.Remove(index.AsText());
    mDirty = true;
    CatRemoved.Raise();
  }
}

void clsCategoryCol::Clear() {
  const int32_t count = Count();
  // A listener may empty the list itself; stop rather than fail then.
  for (int32_t removed = 0; removed < count && Count() > 0; ++removed) RemoveAt(1);
}

std::shared_ptr<clsCategoryEl> clsCategoryCol::Item(const Variant& index) const {
  if (index.ReadsAsNumber()) return mElements.At(index.AsLong());
  return mElements.Find(index.AsText());
}

bool clsCategoryCol::Exists(const Variant& index) const {
  if (index.IsEmpty()) return false;
  if (const auto number = index.NumericValue()) return *number >= 1 && *number <= Count();
  return named_list::PositionOfName<clsCategoryEl>(mElements, index.AsText()) != 0;
}

int16_t clsCategoryCol::Index(const Variant& key) const { return named_list::IndexOf<clsCategoryEl>(mElements, key); }

int16_t clsCategoryCol::IndexOfName(const std::string& name) const {
  return named_list::IndexOf<clsCategoryEl>(mElements, Variant(name));
}

void clsCategoryCol::SetIndex(const Variant& key, int16_t position) {
  named_list::Move<clsCategoryEl>(mElements, key, position, mRandom, WriteCategoryName,
                                  [this](int32_t replaced) { RemoveAt(replaced); });
}

std::shared_ptr<clsCategoryEl> clsCategoryCol::Rename(const Variant& key, const std::string& newName) {
  return named_list::Rename<clsCategoryEl>(mElements, key, newName, WriteCategoryName,
                                           [this](int32_t replaced) { RemoveAt(replaced); });
}

bool clsCategoryCol::Dirty() const {
  if (mDirty) return true;
  bool anyDirty = false;
  mElements.ForEach([&](const std::shared_ptr<clsCategoryEl>& element) { anyDirty = anyDirty || element->Dirty(); });
  return anyDirty;
}

void clsCategoryCol::SetDirty(bool value) {
  mDirty = value;
  if (!value) mElements.ForEach([](const std::shared_ptr<clsCategoryEl>& element) { element->SetDirty(false); });
}

}  // namespace vantrel
