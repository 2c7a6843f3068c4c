#pragma once
// A headless tree view: nodes in the order they were added, with keys, texts,
// tags and parents, the selected node, and the user's clicks.

#include <unordered_map>
#include <vector>

#include "vantrel/platform/headless/headless_widget.h"
#include "vantrel/platform/tree_view.h"

namespace vantrel::platform::headless {

class HeadlessTreeView : public HeadlessWidget<TreeView> {
 public:
  using HeadlessWidget::HeadlessWidget;

  TreeNode AddNode(TreeNode parent, const std::string& key, const std::string& text) override;
  void Clear() override;
  int32_t NodeCount() const override { return static_cast<int32_t>(nodes_.size()); }
  TreeNode NodeAt(int32_t position) const override;
  TreeNode FindKey(const std::string& key) const override;

  std::string NodeText(TreeNode node) const override { return Get(node).text; }
  void SetNodeText(TreeNode node, const std::string& text) override { Get(node).text = text; }
  std::string NodeKey(TreeNode node) const override { return Get(node).key; }
  std::optional<int32_t> NodeTag(TreeNode node) const override { return Get(node).tag; }
  void SetNodeTag(TreeNode node, std::optional<int32_t> tag) override { Get(node).tag = tag; }
  TreeNode NodeParent(TreeNode node) const override { return Get(node).parent; }
  std::vector<TreeNode> NodeChildren(TreeNode node) const override;

  TreeNode SelectedNode() const override { return selected_; }
  void SetSelectedNode(TreeNode node) override;

  // The user clicks a node: it is selected and NodeClick raised. False when
  // the tree is out of reach or the node does not exist.
  bool UserClickNode(TreeNode node);
  // A click followed by DblClick.
  bool UserDoubleClickNode(TreeNode node);
  // The first node with that text, or kNoNode.
  TreeNode FindText(const std::string& text) const;

 private:
  struct Node {
    TreeNode id = kNoNode;
    TreeNode parent = kNoNode;
    std::string key;
    std::string text;
    std::optional<int32_t> tag;
  };

  const Node& Get(TreeNode node) const;
  Node& Get(TreeNode node);
  bool Exists(TreeNode node) const { return positions_.contains(node); }

  std::vector<Node> nodes_;
  std::unordered_map<TreeNode, size_t> positions_;
  std::unordered_map<std::string, TreeNode> keys_;  // folded keys
  TreeNode lastId_ = kNoNode;
  TreeNode selected_ = kNoNode;
};

}  // namespace vantrel::platform::headless
