#pragma once
// A named-list page whose working copy is a list of the library's own kind
// (rooms, categories): the copy's lookups, renaming, removal and moves are
// the list's own members, the same for both.

#include <memory>
#include <string>

#include "vantrel/core/arithmetic.h"
#include "vantrel/core/variant.h"
#include "vantrel/pages/named_list_page.h"

namespace vantrel::pages {

template <class ListType>
class CopiedListPage : public NamedListPage {
 public:
  // The working copy.
  const ListType& Copy() const { return *mCopy; }

 protected:
  CopiedListPage(const platform::Services& services, platform::Container* parent, const std::string& name,
                 std::string caption, NamedListTexts texts, NamedListLayout layout)
      : NamedListPage(services, parent, name, std::move(caption), std::move(texts), std::move(layout)),
        mCopy(std::make_unique<ListType>()) {}

  ListType& MutableCopy() { return *mCopy; }

  int32_t CopyCount() const override { return mCopy->Count(); }
  std::string CopyName(int32_t position) const override { return mCopy->Item(Variant(position))->Name(); }
  bool CopyHas(const std::string& answer) const override { return mCopy->Exists(Variant(answer)); }
  void CopyRename(int32_t position, const std::string& name) override { mCopy->Rename(Variant(position), name); }
  void CopyRemove(int32_t position) override { mCopy->Remove(Variant(position)); }
  void CopyMove(int32_t position, int32_t newPosition) override {
    mCopy->SetIndex(Variant(position), CheckedInteger(newPosition));
  }

 private:
  std::unique_ptr<ListType> mCopy;
};

}  // namespace vantrel::pages
