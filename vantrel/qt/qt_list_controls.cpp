/*
 * Keeps each list's entries and selected position in a ListModel and copies them into the
 * QComboBox or QListWidget. Each change is made in the model first, so a bad position throws
 * before the Qt widget is touched; the widget is then updated and ShowSelection puts the model's
 * selection back onto it. Both controls set writing_ around their own widget calls, so the signals
 * those calls cause are not taken for user picks. Click is raised for user picks, and by
 * SetListIndex only when the selection really moved.
 */
#include "vantrel/qt/qt_list_controls.h"

#include <QEvent>

namespace vantrel::qt {

void ListModel::Remove(int32_t position) {
  if (position < 0 || position >= Count()) throw Error::InvalidProcedureCall();
  items_.erase(items_.begin() + position);
  // Keeps the index on the same entry. Example: entries a, b, c with c selected (2); removing 0
  // leaves a, b with index 1. Removing the selected entry leaves nothing selected.
  if (index_ == position) {
    index_ = platform::kNoSelection;
  } else if (index_ > position) {
    --index_;
  }
}

void ListModel::Clear() {
  items_.clear();
  index_ = platform::kNoSelection;
}

size_t ListModel::Checked(int32_t position) const {
  if (position < 0 || position >= Count()) throw Error(errnum::kInvalidPropertyArrayIndex);
  return static_cast<size_t>(position);
}

const std::string& ListModel::At(int32_t position) const { return items_[Checked(position)]; }

void ListModel::Set(int32_t position, const std::string& text) { items_[Checked(position)] = text; }

bool ListModel::Select(int32_t position) {
  if (position != platform::kNoSelection && (position < 0 || position >= Count())) {
    throw Error(errnum::kInvalidPropertyValue);
  }
  // Choosing the entry that is already selected returns false, so SetListIndex raises no Click for
  // it.
  if (position == index_) return false;
  index_ = position;
  return true;
}

std::string ListModel::SelectedText() const {
  return index_ == platform::kNoSelection ? std::string() : items_[static_cast<size_t>(index_)];
}

// ---- QtComboBox ----

QtComboBox::QtComboBox(QWidget* parent, std::string name) : QtWidget(new QComboBox(parent), std::move(name)) {
  // Every pick of the user is a Click, also of the entry already selected.
  QObject::connect(Combo(), &QComboBox::activated, Combo(), [this](int position) {
    // Ignores the signals caused by this class's own changes to the widget.
    if (writing_) return;
    model_.Select(position);
    Click.Raise();
  });
}

void QtComboBox::ShowSelection() {
  writing_ = true;
  Combo()->setCurrentIndex(model_.Index());
  writing_ = false;
}

void QtComboBox::AddItem(const std::string& text) {
  model_.Add(text);
  writing_ = true;
  Combo()->addItem(ToQString(text));
  writing_ = false;
  // Adding to an empty QComboBox makes it select its first entry; this puts the model's selection
  // back.
  ShowSelection();
}

void QtComboBox::RemoveItem(int32_t position) {
  model_.Remove(position);
  writing_ = true;
  Combo()->removeItem(position);
  writing_ = false;
  // The model may have shifted or cleared the index, so it is shown again.
  ShowSelection();
}

void QtComboBox::Clear() {
  model_.Clear();
  writing_ = true;
  Combo()->clear();
  writing_ = false;
}

void QtComboBox::SetList(int32_t position, const std::string& text) {
  model_.Set(position, text);
  // The model checks the position first, so a bad position throws before the widget is touched.
  Combo()->setItemText(position, ToQString(text));
}

void QtComboBox::SetListIndex(int32_t position) {
  const bool moved = model_.Select(position);
  ShowSelection();
  if (moved) Click.Raise();
}

// ---- QtListBox ----

class QtListBox::PressWatch : public QObject {
 public:
  // The filter is installed on the viewport because that is the widget that receives the list's
  // mouse presses.
  explicit PressWatch(QtListBox& box) : box_(box) { box.List()->viewport()->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) box_.pressing_ = true;
    if (event->type() == QEvent::MouseButtonRelease) box_.pressing_ = false;
    // Returns false so the list still gets the event.
    return false;
  }

 private:
  QtListBox& box_;
};

QtListBox::QtListBox(QWidget* parent, std::string name) : QtWidget(new QListWidget(parent), std::move(name)) {
  QListWidget* list = List();
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  QObject::connect(list, &QListWidget::currentRowChanged, list, [this](int row) { OnCurrentRowChanged(row); });
  QObject::connect(list, &QListWidget::itemPressed, list,
                   [this](QListWidgetItem* item) { OnItemPressed(List()->row(item)); });
  QObject::connect(list, &QListWidget::itemDoubleClicked, list, [this] { DblClick.Raise(); });
  pressWatch_ = std::make_unique<PressWatch>(*this);
}

QtListBox::~QtListBox() { pressWatch_.reset(); }

void QtListBox::ShowSelection() {
  writing_ = true;
  List()->setCurrentRow(model_.Index());
  // When the model has no selection, this also removes any highlighted row.
  if (model_.Index() == platform::kNoSelection) List()->clearSelection();
  writing_ = false;
}

void QtListBox::OnCurrentRowChanged(int row) {
  // A negative row means there is no current row, and that is not a pick.
  if (writing_ || row < 0) return;
  model_.Select(row);
  // A mouse press reports its own Click; this is the keyboard moving the selection.
  if (!pressing_) Click.Raise();
}

// Raises Click even when the pressed row is already current, when currentRowChanged does not fire.
void QtListBox::OnItemPressed(int row) {
  if (writing_ || row < 0) return;
  model_.Select(row);
  Click.Raise();
}

void QtListBox::AddItem(const std::string& text) {
  model_.Add(text);
  writing_ = true;
  List()->addItem(ToQString(text));
  writing_ = false;
  ShowSelection();
}

void QtListBox::RemoveItem(int32_t position) {
  model_.Remove(position);
  writing_ = true;
  // takeItem hands over the item, so it is deleted here.
  delete List()->takeItem(position);
  writing_ = false;
  ShowSelection();
}

void QtListBox::Clear() {
  model_.Clear();
  writing_ = true;
  List()->clear();
  writing_ = false;
}

void QtListBox::SetList(int32_t position, const std::string& text) {
  model_.Set(position, text);
  List()->item(position)->setText(ToQString(text));
}

void QtListBox::SetListIndex(int32_t position) {
  const bool moved = model_.Select(position);
  ShowSelection();
  if (moved) Click.Raise();
}

}  // namespace vantrel::qt
