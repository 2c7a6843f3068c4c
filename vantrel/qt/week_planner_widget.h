#pragma once
// The week planner as a QWidget: it is the planner's site, so the planner's
// children (the surface's window, the week bar and the time bar) are Qt
// widgets inside it. It lays the planner out when Qt resizes it and turns the
// pointer and keys on the surface into the planner's reports. Key presses
// reach the planner through its surface window's KeyDown; the typed
// character and the release are forwarded from here. The Qt services must be
// installed before one is created.

#include <QWidget>
#include <memory>

#include "vantrel/planner/detail/planner_access.h"
#include "vantrel/qt/qt_control_site.h"

namespace vantrel::qt {

class PictureBoxWidget;

class WeekPlannerWidget : public QWidget {
 public:
  explicit WeekPlannerWidget(QWidget* parent = nullptr);
  ~WeekPlannerWidget() override;

  WeekPlanner& Control() const { return *planner_; }
  planner::PlannerEngine& Engine() const { return EngineOf(*planner_); }
  PictureBoxWidget* SurfaceWindow() const { return surfaceWindow_; }

  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QtControlSite* site_ = nullptr;
  std::unique_ptr<WeekPlanner> planner_;
  PictureBoxWidget* surfaceWindow_ = nullptr;
};

}  // namespace vantrel::qt
