#include "demo/demo_window.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenuBar>
#include <QTabWidget>

#include "demo/schedule_file_commands.h"
#include "sample/sample_schedule.h"
#include "vantrel/qt/qt_text.h"
#include "vantrel/qt/schedule_widgets.h"

namespace vantrel::demo {

namespace {
constexpr int kDayTab = 0;
constexpr int kRoomTab = 1;
constexpr int kInitialWidth = 1100;
constexpr int kInitialHeight = 720;
const char* const kFileFilter = "Schedule files (*.sch);;All files (*)";
}  // namespace

DemoWindow::DemoWindow()
    : tabs_(new QTabWidget(this)), day_(new qt::ScheduleWidget()), room_(new qt::RoomScheduleWidget()) {
  sample::LoadDaySample(day_->Control());
  sample::LoadRoomSample(room_->Control());
  tabs_->addTab(day_, tr("Day schedule"));
  tabs_->addTab(room_, tr("Room schedule"));
  setCentralWidget(tabs_);
  BuildMenu();
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { UpdateTitle(); });
  resize(kInitialWidth, kInitialHeight);
  UpdateTitle();
}

void DemoWindow::BuildMenu() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->addAction(tr("&Open..."), QKeySequence::Open, this, [this] { Open(); });
  file->addAction(tr("&Save"), QKeySequence::Save, this, [this] { Save(); });
  file->addAction(tr("Save &As..."), QKeySequence::SaveAs, this, [this] { SaveAs(); });
  file->addAction(tr("&Close"), QKeySequence::Close, this, [this] { Close(); });
  file->addSeparator();
  file->addAction(tr("E&xit"), QKeySequence::Quit, this, [this] { close(); });
}

void DemoWindow::ShowTab(int index) { tabs_->setCurrentIndex(index == kRoomTab ? kRoomTab : kDayTab); }

qt::GridControlWidget& DemoWindow::Current() const {
  return tabs_->currentIndex() == kRoomTab ? static_cast<qt::GridControlWidget&>(*room_)
                                           : static_cast<qt::GridControlWidget&>(*day_);
}

QString& DemoWindow::CurrentPath() { return tabs_->currentIndex() == kRoomTab ? roomPath_ : dayPath_; }

void DemoWindow::UpdateTitle() {
  const QString& path = CurrentPath();
  const QString document = path.isEmpty() ? tr("sample schedule") : QFileInfo(path).fileName();
  setWindowTitle(tr("Vantrel demo - %1").arg(document));
}

void DemoWindow::Open() {
  const QString path = QFileDialog::getOpenFileName(this, tr("Open schedule"), CurrentPath(), tr(kFileFilter));
  if (path.isEmpty()) return;
  if (OpenSchedule(Current().Engine(), qt::ToStdString(path))) CurrentPath() = path;
  UpdateTitle();
}

void DemoWindow::Save() {
  if (CurrentPath().isEmpty()) {
    SaveAs();
    return;
  }
  SaveSchedule(Current().Engine(), qt::ToStdString(CurrentPath()));
}

void DemoWindow::SaveAs() {
  const QString path = QFileDialog::getSaveFileName(this, tr("Save schedule as"), CurrentPath(), tr(kFileFilter));
  if (path.isEmpty()) return;
  if (SaveSchedule(Current().Engine(), qt::ToStdString(path))) CurrentPath() = path;
  UpdateTitle();
}

void DemoWindow::Close() {
  CloseSchedule(Current().Engine());
  CurrentPath().clear();
  UpdateTitle();
}

}  // namespace vantrel::demo
