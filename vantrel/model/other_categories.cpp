#include "vantrel/model/other_categories.h"

#include "vantrel/core/arithmetic.h"
#include "vantrel/model/named_list_ops.h"

namespace vantrel {

namespace {
void WriteGroupName(clsCategoryCol& group, const std::string& name) { group.SetName(name); }
}  // namespace

clsSchCategorySuperCol::~clsSchCategorySuperCol() {
  try {
    Clear();
  } catch (...) {
    // A listener failing while the list goes away cannot be reported to anyone.
  }
}

std::shared_ptr<clsCategoryCol> clsSchCategorySuperCol::Add(const std::string& name) {
  auto group = std::make_shared<clsCategoryCol>();
  group->SetName(name);
  mGroups.Add(group, name);
  ItemAdded.Raise();
  return group;
}

void clsSchCategorySuperCol::RemoveAt(int32_t position, int16_t reportedPosition) {
  mGroups.RemoveAt(position);
  ItemRemoved.Raise(reportedPosition);
}

void clsSchCategorySuperCol::Remove(const Variant& index) {
  const int16_t position = Index(index);
  if (index.ReadsAsNumber()) {
    RemoveAt(index.AsLong(), position);
  } else {
    mGroups.Remove(index.AsText());
    ItemRemoved.Raise(position);
  }
}

void clsSchCategorySuperCol::Clear() {
  const int32_t count = mGroups.Count();
  // A listener may empty the list itself; stop rather than fail then.
  for (int32_t removed = 0; removed < count && mGroups.Count() > 0; ++removed) RemoveAt(1, 1);
}

int16_t clsSchCategorySuperCol::Count() const { return CheckedInteger(mGroups.Count()); }

std::shared_ptr<clsCategoryCol> clsSchCategorySuperCol::Item(const Variant& index) const {
  if (index.ReadsAsNumber()) return mGroups.At(index.AsLong());
  return mGroups.Find(index.AsText());
}

bool clsSchCategorySuperCol::Exists(const std::string& categoryName) const {
  bool found = false;
  mGroups.ForEach(
      [&](const std::shared_ptr<clsCategoryCol>& group) { found = found || group->Name() == categoryName; });
  return found;
}

int16_t clsSchCategorySuperCol::Index(const Variant& key) const {
  return named_list::IndexOf<clsCategoryCol>(mGroups, key);
}

void clsSchCategorySuperCol::SetIndex(const Variant& key, int16_t position) {
  named_list::Move<clsCategoryCol>(mGroups, key, position, mRandom, WriteGroupName,
                                   [this](int32_t replaced) { mGroups.RemoveAt(replaced); });
}

std::shared_ptr<clsCategoryCol> clsSchCategorySuperCol::Rename(const Variant& key, const std::string& newName) {
  return named_list::Rename<clsCategoryCol>(mGroups, key, newName, WriteGroupName,
                                            [this](int32_t replaced) { mGroups.RemoveAt(replaced); });
}

}  // namespace vantrel
