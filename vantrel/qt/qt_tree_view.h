/*
 * Declares the tree view wrapper, whose node data lives in three containers that must agree:
 * nodes_ holds each node's record, order_ the handles in creation order, and keys_ the folded
 * non-empty keys. The inline node accessors all go through Get, so they throw for unknown handles.
 */
#pragma once
// The tree view on QTreeWidget. Node handles, keys (compared without regard to
// case) and tags are kept here; the QTreeWidget shows the texts.

#include <QTreeWidget>
#include <unordered_map>
#include <vector>

#include "vantrel/platform/tree_view.h"
#include "vantrel/qt/qt_widget.h"

namespace vantrel::qt {

class QtTreeView : public QtWidget<platform::TreeView> {
 public:
  QtTreeView(QWidget* parent, std::string name);

  platform::TreeNode AddNode(platform::TreeNode parent, const std::string& key, const std::string& text) override;
  void Clear() override;
  int32_t NodeCount() const override { return static_cast<int32_t>(order_.size()); }
  platform::TreeNode NodeAt(int32_t position) const override;
  platform::TreeNode FindKey(const std::string& key) const override;

  std::string NodeText(platform::TreeNode node) const override;
  void SetNodeText(platform::TreeNode node, const std::string& text) override;
  // Returns the key as it was given, not the folded form used for lookup.
  std::string NodeKey(platform::TreeNode node) const override { return Get(node).key; }
  std::optional<int32_t> NodeTag(platform::TreeNode node) const override { return Get(node).tag; }
  void SetNodeTag(platform::TreeNode node, std::optional<int32_t> tag) override { Get(node).tag = tag; }
  platform::TreeNode NodeParent(platform::TreeNode node) const override { return Get(node).parent; }
  std::vector<platform::TreeNode> NodeChildren(platform::TreeNode node) const override;

  platform::TreeNode SelectedNode() const override;
  void SetSelectedNode(platform::TreeNode node) override;

  QTreeWidget* Tree() const { return static_cast<QTreeWidget*>(Handle()); }
  // The node a QTreeWidget row stands for, or kNoNode.
  platform::TreeNode NodeOf(const QTreeWidgetItem* item) const;

 private:
  // item points at the row the QTreeWidget shows for this node. Records are added only by AddNode
  // and removed only by Clear, all together.
  struct Node {
    platform::TreeNode parent = platform::kNoNode;
    std::string key;
    std::optional<int32_t> tag;
    QTreeWidgetItem* item = nullptr;
  };

  const Node& Get(platform::TreeNode node) const;
  Node& Get(platform::TreeNode node);

  std::unordered_map<platform::TreeNode, Node> nodes_;
  std::vector<platform::TreeNode> order_;
  std::unordered_map<std::string, platform::TreeNode> keys_;  // folded keys
  // Starts at kNoNode and is only ever incremented, so the first handle given out is one past
  // kNoNode.
  platform::TreeNode lastId_ = platform::kNoNode;
};

}  // namespace vantrel::qt
