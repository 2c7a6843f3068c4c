#pragma once
// A tree of text nodes. Nodes are reached through handles that stay valid
// until the node is removed; a node may carry a unique key (compared without
// regard to case) and an integer tag.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vantrel/platform/widget.h"

namespace vantrel::platform {

using TreeNode = int32_t;
inline constexpr TreeNode kNoNode = 0;

class TreeView : public Widget {
 public:
  // Adds a node as the last child of parent (kNoNode: a top-level node). An
  // empty key means none; a key another node has raises 35602 and adds nothing.
  // An unknown parent raises 35601.
  virtual TreeNode AddNode(TreeNode parent, const std::string& key, const std::string& text) = 0;
  virtual void Clear() = 0;

  // Nodes in the order they were added (a 0-based position), as the toolkit's
  // node collection counts them.
  virtual int32_t NodeCount() const = 0;
  virtual TreeNode NodeAt(int32_t position) const = 0;  // kNoNode outside the range
  virtual TreeNode FindKey(const std::string& key) const = 0;  // kNoNode when absent

  // The node accessors raise 35601 for a handle that names no node.
  virtual std::string NodeText(TreeNode node) const = 0;
  virtual void SetNodeText(TreeNode node, const std::string& text) = 0;
  virtual std::string NodeKey(TreeNode node) const = 0;
  virtual std::optional<int32_t> NodeTag(TreeNode node) const = 0;
  virtual void SetNodeTag(TreeNode node, std::optional<int32_t> tag) = 0;
  virtual TreeNode NodeParent(TreeNode node) const = 0;  // kNoNode for a top-level node
  // The children in order; kNoNode gives the top-level nodes.
  virtual std::vector<TreeNode> NodeChildren(TreeNode node) const = 0;

  virtual TreeNode SelectedNode() const = 0;
  // kNoNode clears the selection. NodeClick is raised only for the user's clicks.
  virtual void SetSelectedNode(TreeNode node) = 0;

  Event<> NodeClick;
  Event<> DblClick;
};

}  // namespace vantrel::platform
