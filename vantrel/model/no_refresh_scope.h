#pragma once
// Silences a collection's change notifications for a bulk change and gives
// them back on every way out, a failure included. The collection is held, so
// a handler that replaces the caller's reference meanwhile cannot leave the
// silenced one deaf; the previous state comes back, so scopes nest.

#include <memory>

namespace vantrel {

template <class Collection>
class NoRefreshScope {
 public:
  explicit NoRefreshScope(std::shared_ptr<Collection> collection) : collection_(std::move(collection)) {
    if (!collection_) return;
    wasSilent_ = collection_->Internal().NoRefresh();
    collection_->Internal().SetNoRefresh(true);
  }
  ~NoRefreshScope() {
    if (collection_) collection_->Internal().SetNoRefresh(wasSilent_);
  }
  NoRefreshScope(const NoRefreshScope&) = delete;
  NoRefreshScope& operator=(const NoRefreshScope&) = delete;

 private:
  std::shared_ptr<Collection> collection_;
  bool wasSilent_ = false;
};

}  // namespace vantrel
