#pragma once
// Drop-down lists on QComboBox and list boxes on QListWidget. The entries and
// the selected position are kept here and shown in the Qt widget, because the
// toolkit's own rules differ (a QComboBox selects its first entry by itself;
// the platform's lists start with nothing selected).

#include <QComboBox>
#include <QListWidget>
#include <string>
#include <vector>

#include "vantrel/platform/list_controls.h"
#include "vantrel/qt/qt_widget.h"

namespace vantrel::qt {

// The entries and selection both kinds keep.
class ListModel {
 public:
  const std::vector<std::string>& Items() const { return items_; }
  int32_t Index() const { return index_; }
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }

  void Add(const std::string& text) { items_.push_back(text); }
  // Raises 5 for a position outside the entries.
  void Remove(int32_t position);
  void Clear();
  // Raises 381 for a position outside the entries.
  const std::string& At(int32_t position) const;
  void Set(int32_t position, const std::string& text);
  // Raises 380 unless kNoSelection or an entry; true when the selection moved.
  bool Select(int32_t position);
  std::string SelectedText() const;

 private:
  size_t Checked(int32_t position) const;

  std::vector<std::string> items_;
  int32_t index_ = platform::kNoSelection;
};

class QtComboBox : public QtWidget<platform::ComboBox> {
 public:
  QtComboBox(QWidget* parent, std::string name);

  void AddItem(const std::string& text) override;
  void RemoveItem(int32_t position) override;
  void Clear() override;
  int32_t ListCount() const override { return model_.Count(); }
  std::string List(int32_t position) const override { return model_.At(position); }
  void SetList(int32_t position, const std::string& text) override;
  int32_t ListIndex() const override { return model_.Index(); }
  void SetListIndex(int32_t position) override;
  std::string Text() const override { return model_.SelectedText(); }

  QComboBox* Combo() const { return static_cast<QComboBox*>(Handle()); }

 private:
  void ShowSelection();

  ListModel model_;
  bool writing_ = false;
};

class QtListBox : public QtWidget<platform::ListBox> {
 public:
  QtListBox(QWidget* parent, std::string name);
  ~QtListBox() override;

  void AddItem(const std::string& text) override;
  void RemoveItem(int32_t position) override;
  void Clear() override;
  int32_t ListCount() const override { return model_.Count(); }
  std::string List(int32_t position) const override { return model_.At(position); }
  void SetList(int32_t position, const std::string& text) override;
  int32_t ListIndex() const override { return model_.Index(); }
  void SetListIndex(int32_t position) override;
  std::string Text() const override { return model_.SelectedText(); }

  QListWidget* List() const { return static_cast<QListWidget*>(Handle()); }

 private:
  class PressWatch;
  void ShowSelection();
  void OnCurrentRowChanged(int row);
  void OnItemPressed(int row);

  ListModel model_;
  bool writing_ = false;
  // True from a mouse press on the list until its release: the press, not the
  // change of the current row, is the user's click then.
  bool pressing_ = false;
  std::unique_ptr<PressWatch> pressWatch_;
};

}  // namespace vantrel::qt
