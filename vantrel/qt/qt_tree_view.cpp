/*
 * Keeps tree nodes as integer handles mapped to their parent, key, tag and QTreeWidgetItem. order_
 * lists the handles in creation order, and keys_ maps case-folded keys to handles. Each item
 * stores its handle under kNodeRole, so selections read back as nodes. Get turns any unknown
 * handle into an ElementNotFound error.
 */
#include "vantrel/qt/qt_tree_view.h"

#include <QHeaderView>

#include "vantrel/core/text_compare.h"

namespace vantrel::qt {

namespace {
// Each row carries its node handle, so the QTreeWidget's notifications map back to nodes.
constexpr int kNodeRole = Qt::UserRole + 1;
}  // namespace

QtTreeView::QtTreeView(QWidget* parent, std::string name) : QtWidget(new QTreeWidget(parent), std::move(name)) {
  QTreeWidget* tree = Tree();
  tree->setHeaderHidden(true);
  tree->setColumnCount(1);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  QObject::connect(tree, &QTreeWidget::itemClicked, tree, [this] { NodeClick.Raise(); });
  QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree, [this] { DblClick.Raise(); });
}

const QtTreeView::Node& QtTreeView::Get(platform::TreeNode node) const {
  const auto found = nodes_.find(node);
  if (found == nodes_.end()) throw Error(errnum::kElementNotFound);
  return found->second;
}

QtTreeView::Node& QtTreeView::Get(platform::TreeNode node) {
  // Shares the const lookup, so both overloads throw the same error for an unknown handle.
  return const_cast<Node&>(static_cast<const QtTreeView*>(this)->Get(node));
}

platform::TreeNode QtTreeView::AddNode(platform::TreeNode parent, const std::string& key, const std::string& text) {
  if (parent != platform::kNoNode && !nodes_.contains(parent)) throw Error(errnum::kElementNotFound);
  const std::string folded = FoldCase(key);
  // An empty key may be used any number of times and is never entered in keys_. A non-empty key
  // that matches another while ignoring case is refused before anything is created.
  if (!key.empty() && keys_.contains(folded)) throw Error(errnum::kKeyNotUnique);
  // Clear does not reset lastId_, so a handle from before a Clear is never given to a new node,
  // and using it fails in Get.
  const platform::TreeNode id = ++lastId_;
  QTreeWidgetItem* item = parent == platform::kNoNode ? new QTreeWidgetItem(Tree())
                                                      : new QTreeWidgetItem(Get(parent).item);
  item->setText(0, ToQString(text));
  item->setData(0, kNodeRole, id);
  // Children show at once, as the library's trees are small lists in groups.
  if (parent != platform::kNoNode) Get(parent).item->setExpanded(true);
  nodes_.emplace(id, Node{parent, key, std::nullopt, item});
  order_.push_back(id);
  if (!key.empty()) keys_.emplace(folded, id);
  return id;
}

void QtTreeView::Clear() {
  Tree()->clear();
  nodes_.clear();
  order_.clear();
  keys_.clear();
}

platform::TreeNode QtTreeView::NodeAt(int32_t position) const {
  // Positions follow order_, which is creation order across all levels rather than the order shown
  // in the tree. Out-of-range positions give kNoNode instead of an error.
  if (position < 0 || position >= NodeCount()) return platform::kNoNode;
  return order_[static_cast<size_t>(position)];
}

platform::TreeNode QtTreeView::FindKey(const std::string& key) const {
  if (key.empty()) return platform::kNoNode;
  const auto found = keys_.find(FoldCase(key));
  return found == keys_.end() ? platform::kNoNode : found->second;
}

std::string QtTreeView::NodeText(platform::TreeNode node) const { return ToStdString(Get(node).item->text(0)); }

void QtTreeView::SetNodeText(platform::TreeNode node, const std::string& text) {
  Get(node).item->setText(0, ToQString(text));
}

std::vector<platform::TreeNode> QtTreeView::NodeChildren(platform::TreeNode node) const {
  // Looks the node up only so that an unknown handle raises an error; kNoNode asks for the
  // top-level nodes. Children come out in creation order, found by a full scan of order_.
  if (node != platform::kNoNode) Get(node);
  std::vector<platform::TreeNode> children;
  for (const platform::TreeNode candidate : order_) {
    if (nodes_.at(candidate).parent == node) children.push_back(candidate);
  }
  return children;
}

platform::TreeNode QtTreeView::NodeOf(const QTreeWidgetItem* item) const {
  return item ? item->data(0, kNodeRole).toInt() : platform::kNoNode;
}

platform::TreeNode QtTreeView::SelectedNode() const {
  const QList<QTreeWidgetItem*> selected = Tree()->selectedItems();
  return selected.isEmpty() ? platform::kNoNode : NodeOf(selected.front());
}

void QtTreeView::SetSelectedNode(platform::TreeNode node) {
  if (node == platform::kNoNode) {
    Tree()->clearSelection();
    Tree()->setCurrentItem(nullptr);
    return;
  }
  Tree()->setCurrentItem(Get(node).item);
}

}  // namespace vantrel::qt
