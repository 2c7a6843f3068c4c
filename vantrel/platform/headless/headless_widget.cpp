/*
 * Links headless nodes into a tree through shared ChildList objects. A container owns its list,
 * and each child keeps only a weak pointer to its parent's list. A dying child removes itself from
 * that list. A dying container clears the list's owner, so the children left behind report no
 * parent. Reachability checks and name searches walk up or down through these lists.
 */
#include "vantrel/platform/headless/headless_widget.h"

#include <algorithm>

namespace vantrel::platform::headless {

HeadlessNode::HeadlessNode(std::shared_ptr<HeadlessDesktop> desktop, Container* parent, std::string name)
    : desktop_(std::move(desktop)), name_(std::move(name)) {
  auto* parentNode = dynamic_cast<HeadlessNode*>(parent);
  // A parent that is not a headless node, or has not called AcceptChildren, leaves the new node
  // without a parent.
  if (parentNode && parentNode->children_) {
    parentNode->children_->nodes.push_back(this);
    parentList_ = parentNode->children_;
  }
}

HeadlessNode::~HeadlessNode() {
  desktop_->Forget(this);
  if (auto list = parentList_.lock()) std::erase(list->nodes, this);
  // Children still registered keep this list alive through their weak pointers; a null owner makes
  // their Parent return null.
  if (children_) children_->owner = nullptr;
}

void HeadlessNode::AcceptChildren() {
  if (!children_) children_ = std::make_shared<ChildList>(ChildList{this, {}});
}

HeadlessNode* HeadlessNode::Parent() const {
  const auto list = parentList_.lock();
  return list ? list->owner : nullptr;
}

std::vector<HeadlessNode*> HeadlessNode::Children() const {
  return children_ ? children_->nodes : std::vector<HeadlessNode*>{};
}

bool HeadlessNode::TakesUserInput() const {
  // Walks up to the root, so any hidden or disabled ancestor blocks input.
  for (const HeadlessNode* node = this; node; node = node->Parent()) {
    if (!node->AsWidget().Visible() || !node->AsWidget().Enabled()) return false;
  }
  return true;
}

HeadlessNode* HeadlessNode::FindDescendant(std::string_view name) const {
  // Depth first: a child's whole subtree is searched before its next sibling.
  for (HeadlessNode* child : Children()) {
    if (child->NodeName() == name) return child;
    if (HeadlessNode* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

}  // namespace vantrel::platform::headless
