/*
 * Keeps nodes in a vector in the order they were added. positions_ maps each id to its index in
 * that vector, and keys_ maps each case-folded non-empty key to its id. Children are found by
 * scanning for a matching parent, with kNoNode as the parent of top-level nodes. The id counter is
 * never reset, Clear included, so an id is never handed out twice.
 */
#include "vantrel/platform/headless/headless_tree_view.h"

#include "vantrel/core/text_compare.h"

namespace vantrel::platform::headless {

const HeadlessTreeView::Node& HeadlessTreeView::Get(TreeNode node) const {
  const auto found = positions_.find(node);
  // Every access to a node by id goes through this lookup, so an unknown id throws
  // kElementNotFound.
  if (found == positions_.end()) throw Error(errnum::kElementNotFound);
  return nodes_[found->second];
}

HeadlessTreeView::Node& HeadlessTreeView::Get(TreeNode node) {
  // Reuses the const lookup, so both overloads share one search and one error.
  return const_cast<Node&>(static_cast<const HeadlessTreeView*>(this)->Get(node));
}

TreeNode HeadlessTreeView::AddNode(TreeNode parent, const std::string& key, const std::string& text) {
  if (parent != kNoNode && !Exists(parent)) throw Error(errnum::kElementNotFound);
  const std::string folded = FoldCase(key);
  // Keys are unique without regard to case. Empty keys may repeat and are never indexed, so
  // FindKey cannot reach them.
  if (!key.empty() && keys_.contains(folded)) throw Error(errnum::kKeyNotUnique);
  // Ids start one past kNoNode and only grow.
  const TreeNode id = ++lastId_;
  nodes_.push_back({id, parent, key, text, std::nullopt});
  positions_.emplace(id, nodes_.size() - 1);
  if (!key.empty()) keys_.emplace(folded, id);
  return id;
}

void HeadlessTreeView::Clear() {
  nodes_.clear();
  positions_.clear();
  keys_.clear();
  selected_ = kNoNode;
}

TreeNode HeadlessTreeView::NodeAt(int32_t position) const {
  if (position < 0 || position >= NodeCount()) return kNoNode;
  return nodes_[static_cast<size_t>(position)].id;
}

TreeNode HeadlessTreeView::FindKey(const std::string& key) const {
  if (key.empty()) return kNoNode;
  const auto found = keys_.find(FoldCase(key));
  return found == keys_.end() ? kNoNode : found->second;
}

std::vector<TreeNode> HeadlessTreeView::NodeChildren(TreeNode node) const {
  // Called only to reject unknown ids; kNoNode lists the top-level nodes.
  if (node != kNoNode) Get(node);
  std::vector<TreeNode> children;
  for (const auto& candidate : nodes_) {
    if (candidate.parent == node) children.push_back(candidate.id);
  }
  return children;
}

void HeadlessTreeView::SetSelectedNode(TreeNode node) {
  if (node != kNoNode) Get(node);
  // Selecting from code raises no event.
  selected_ = node;
}

bool HeadlessTreeView::UserClickNode(TreeNode node) {
  // An unknown node returns false, where SetSelectedNode would throw. NodeClick is raised even if
  // the node was already selected.
  if (!TakesUserInput() || !Exists(node)) return false;
  selected_ = node;
  NodeClick.Raise();
  return true;
}

bool HeadlessTreeView::UserDoubleClickNode(TreeNode node) {
  if (!UserClickNode(node)) return false;
  // Raised only after the click succeeded, so handlers see NodeClick and then DblClick.
  DblClick.Raise();
  return true;
}

TreeNode HeadlessTreeView::FindText(const std::string& text) const {
  for (const auto& node : nodes_) {
    // Exact, case-sensitive text match, unlike the folded FindKey.
    if (node.text == text) return node.id;
  }
  return kNoNode;
}

}  // namespace vantrel::platform::headless
