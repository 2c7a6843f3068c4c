#include "demo/demo_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenuBar>
#include <QTabWidget>

#include "demo/control_settings_file.h"
#include "vantrel/files/file_ops.h"
#include "vantrel/qt/twips.h"
#include "sample/sample_schedule.h"
#include "vantrel/qt/qt_text.h"
#include "vantrel/qt/schedule_widgets.h"
#include "vantrel/qt/week_planner_widget.h"

namespace vantrel::demo {

namespace {
constexpr int kDayTab = 0;
constexpr int kRoomTab = 1;
constexpr int kPlannerTab = 2;
constexpr int kInitialWidth = 1100;
constexpr int kInitialHeight = 720;
// The property-store files of the two tabs' controls in the settings folder.
constexpr const char* kDaySettingsFile = "day_schedule.properties";
constexpr const char* kRoomSettingsFile = "room_schedule.properties";

const char* FallbackShortcutOf(QKeySequence::StandardKey key) {
  switch (key) {
    case QKeySequence::Open: return "Ctrl+O";
    case QKeySequence::Save: return "Ctrl+S";
    case QKeySequence::SaveAs: return "Ctrl+Shift+S";
    case QKeySequence::Close: return "Ctrl+W";
    case QKeySequence::Quit: return "Ctrl+Q";
    default: return "";
  }
}

bool HasUnsavedChanges(const grid::GridControl& control) {
  try {
    return control.Dirty();
  } catch (...) {
    // A schedule too large to count its items cannot be shown to be saved.
    return true;
  }
}

// What is shown now is what its file holds, or nothing that anyone made: opening
// rewrites the settings record, closing touches the emptied collection, and
// neither is a change worth asking about.
void MarkClean(grid::GridControl& control) {
  try {
    control.SetDirty(false);
  } catch (...) {
    // It then stays dirty and is asked about, which loses nothing.
  }
}
}  // namespace

DemoWindow::DemoWindow(std::unique_ptr<DemoPrompts> prompts, std::filesystem::path settingsFolder)
    : prompts_(std::move(prompts)),
      settingsFolder_(std::move(settingsFolder)),
      tabs_(new QTabWidget(this)),
      day_(new qt::ScheduleWidget()),
      room_(new qt::RoomScheduleWidget()),
      planner_(new qt::WeekPlannerWidget()) {
  // The stored settings first, as a form loads its controls; the sample then
  // brings its own lists (the stored ones are the last run's sample) and days.
  if (!settingsFolder_.empty()) {
    LoadControlSettings(day_->Control(), settingsFolder_ / kDaySettingsFile);
    LoadControlSettings(room_->Control(), settingsFolder_ / kRoomSettingsFile);
    ClearStoredLists(day_->Control());
    ClearStoredLists(room_->Control());
    room_->Control().Rooms()->Clear();
  }
  sample::LoadDaySample(day_->Control());
  sample::LoadRoomSample(room_->Control());
  // The tab gives the planner its whole width, so that all seven days show
  // beside the category bars; a planner sizing itself leaves the last days
  // beyond its edge and the rest of the tab empty.
  planner_->Control().SetAutoWidth(false);
  documents_[kDayTab] = {day_, &day_->Control()};
  documents_[kRoomTab] = {room_, &room_->Control()};
  tabs_->addTab(day_, tr("Day schedule"));
  tabs_->addTab(room_, tr("Room schedule"));
  tabs_->addTab(planner_, tr("Week planner"));
  setCentralWidget(tabs_);
  BuildMenu();
  BuildScheduleMenu();
  BuildHelpMenu();
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (index == kPlannerTab) FollowDaySchedule();
    UpdateTitle();
  });
  resize(kInitialWidth, kInitialHeight);
  UpdateTitle();
}

DemoWindow::~DemoWindow() = default;

void DemoWindow::BuildMenu() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  BuildEditMenu(*menuBar()->addMenu(tr("&Edit")));
  const auto add = [&](const char* name, const QString& text, QKeySequence::StandardKey key, auto command) {
    QAction* action = file->addAction(text, this, command);
    action->setObjectName(name);
    // Some desktops bind no key to some standard commands (Save As, often).
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    action->setShortcuts(keys.isEmpty() ? QList<QKeySequence>{QKeySequence(QLatin1String(FallbackShortcutOf(key)))} : keys);
  };
  add(kOpenCommand, tr("&Open..."), QKeySequence::Open, [this] { Open(); });
  add(kSaveCommand, tr("&Save"), QKeySequence::Save, [this] { Save(Current()); });
  add(kSaveAsCommand, tr("Save &As..."), QKeySequence::SaveAs, [this] { SaveAs(Current()); });
  add(kCloseCommand, tr("&Close"), QKeySequence::Close, [this] { Close(); });
  BuildCalendarCommands(*file);
  file->addSeparator();
  add(kExitCommand, tr("E&xit"), QKeySequence::Quit, [this] { close(); });
}

// The schedule in front's own undo and redo actions, looked up as the menu opens.
void DemoWindow::BuildEditMenu(QMenu& edit) {
  edit.setObjectName(kEditMenu);
  const auto fill = [this, &edit] {
    edit.clear();
    edit.addAction(Current().widget->UndoAction());
    edit.addAction(Current().widget->RedoAction());
  };
  fill();
  QObject::connect(&edit, &QMenu::aboutToShow, this, fill);
}

void DemoWindow::BuildCalendarCommands(QMenu& file) {
  CalendarHost host;
  host.window = this;
  host.current = [this]() -> qt::GridControlWidget& { return *Current().widget; };
  host.mayReplace = [this] { return MayDiscard(Current()); };
  host.replaced = [this] {
    Current().path.clear();
    Current().sample = false;
    UpdateTitle();
  };
  host.grids = {day_, room_};
  calendar_ = new CalendarCommands(std::move(host), std::make_unique<QtCalendarPrompts>());
  file.addSeparator();
  calendar_->AddFileCommands(file);
  print_ = new PrintCommands(this, [this]() -> grid::GridControl& { return *Current().control; });
  file.addSeparator();
  print_->AddFileCommands(file);
  calendar_->AddViewCommands(*menuBar()->addMenu(tr("&View")));
}

void DemoWindow::BuildScheduleMenu() {
  QMenu* schedule = menuBar()->addMenu(tr("S&chedule"));
  QAction* properties = schedule->addAction(tr("&Properties..."), this, [this] { Current().control->ShowPropertyWindow(); });
  properties->setObjectName(kPropertiesCommand);
  QAction* categories = schedule->addAction(tr("&Categories..."), this, [this] {
    // The legend opens at the top-left corner of the schedule in front.
    const QPoint corner = Current().widget->mapToGlobal(QPoint(0, 0));
    Current().control->ShowCategories(qt::QtPixelsToTwips(corner.x()), qt::QtPixelsToTwips(corner.y()));
  });
  categories->setObjectName(kCategoriesCommand);
}

void DemoWindow::BuildHelpMenu() {
  QMenu* help = menuBar()->addMenu(tr("&Help"));
  QAction* about = help->addAction(tr("&About Vantrel..."), this, [this] {
    // The box carries the icon of the control in front.
    if (tabs_->currentIndex() == kPlannerTab) {
      planner_->Control().AboutBox();
    } else {
      Current().control->AboutBox();
    }
  });
  about->setObjectName(kAboutCommand);
}

void DemoWindow::ShowTab(int index) {
  tabs_->setCurrentIndex(index == kRoomTab || index == kPlannerTab ? index : kDayTab);
}

void DemoWindow::FollowDaySchedule() {
  Schedule& day = day_->Control();
  WeekPlanner& planner = planner_->Control();
  try {
    planner.SetMinMaxDate(day.MinDate(), day.MaxDate());
    planner.SetCategories(day.Categories());
    planner.SetScheduleItems(day.ScheduleItems());
    // The week of the item selected in the day schedule.
    if (const std::shared_ptr<clsScheduleEl>& selected = day.SelectedItem();
        selected && day.ScheduleItems()->GetIndex(selected) > 0)
      planner.ShowDay(selected->ItemDate());
    planner.Refresh();
  } catch (...) {
    // A schedule the planner cannot show leaves it as it was.
  }
}

DemoWindow::Document& DemoWindow::Current() {
  return documents_[tabs_->currentIndex() == kRoomTab ? kRoomTab : kDayTab];
}

const DemoWindow::Document& DemoWindow::Current() const {
  return documents_[tabs_->currentIndex() == kRoomTab ? kRoomTab : kDayTab];
}

const QString& DemoWindow::CurrentPath() const { return Current().path; }

QString DemoWindow::NameOf(const Document& document) const {
  if (!document.path.isEmpty()) return QFileInfo(document.path).fileName();
  return document.sample ? tr("sample schedule") : tr("untitled");
}

void DemoWindow::UpdateTitle() { setWindowTitle(tr("Vantrel demo - %1").arg(NameOf(Current()))); }

bool DemoWindow::OpenPath(const QString& path) {
  const std::optional<FileOps::ScheduleFileKind> kind = FileOps::KindOfScheduleFile(qt::ToStdString(path));
  tabs_->setCurrentIndex(kind == FileOps::ScheduleFileKind::Rooms ? kRoomTab : kDayTab);
  Document& document = Current();
  const bool opened = document.control->OpenFile(qt::ToStdString(path));
  document.path = opened ? path : QString();
  document.sample = false;
  MarkClean(*document.control);
  UpdateTitle();
  return opened;
}

void DemoWindow::Open() {
  Document& document = Current();
  if (!MayDiscard(document)) return;
  const QString path = prompts_->AskOpenPath(this, document.path);
  if (path.isEmpty()) return;
  const bool opened = document.control->OpenFile(qt::ToStdString(path));
  // A failed open has emptied the schedule: it is no longer the old file's, and
  // saving it must not overwrite that file.
  document.path = opened ? path : QString();
  document.sample = false;
  MarkClean(*document.control);
  UpdateTitle();
}

bool DemoWindow::Save(Document& document) {
  if (document.path.isEmpty()) return SaveAs(document);
  return document.control->Save(qt::ToStdString(document.path));
}

bool DemoWindow::SaveAs(Document& document) {
  const QString path = prompts_->AskSavePath(this, document.path);
  if (path.isEmpty()) return false;
  if (!document.control->Save(qt::ToStdString(path))) return false;
  document.path = path;
  document.sample = false;
  UpdateTitle();
  return true;
}

void DemoWindow::Close() {
  Document& document = Current();
  if (!MayDiscard(document)) return;
  document.control->CloseSchedule();
  document.path.clear();
  document.sample = false;
  MarkClean(*document.control);
  UpdateTitle();
}

bool DemoWindow::MayDiscard(Document& document) {
  if (!HasUnsavedChanges(*document.control)) return true;
  // The user is asked about the schedule in front of them.
  tabs_->setCurrentWidget(document.widget);
  switch (prompts_->AskUnsavedChanges(this, NameOf(document))) {
    case UnsavedChoice::Save: return Save(document);
    case UnsavedChoice::Discard: return true;
    case UnsavedChoice::Cancel: return false;
  }
  return false;
}

void DemoWindow::closeEvent(QCloseEvent* event) {
  for (Document& document : documents_) {
    if (!MayDiscard(document)) {
      event->ignore();
      return;
    }
  }
  SaveControlSettings();
  event->accept();
}

void DemoWindow::SaveControlSettings() {
  if (settingsFolder_.empty()) return;
  demo::SaveControlSettings(day_->Control(), settingsFolder_ / kDaySettingsFile);
  demo::SaveControlSettings(room_->Control(), settingsFolder_ / kRoomSettingsFile);
}

}  // namespace vantrel::demo
