#pragma once
// A stand-in for the dialogs layer: installed for one test, it records what
// each request carried and lets the test play the user of the item dialog.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "vantrel/grid/control_dialogs.h"

namespace vantrel::grid::testing {

class RecordingDialogs : public ControlDialogs {
 public:
  void ShowItemProperties(const ItemDialogRequest& request) override {
    items.push_back(request);
    if (playItemDialog) playItemDialog(request);
  }
  void ShowScheduleProperties(const SchedulePropertiesRequest& request) override { schedules.push_back(request); }
  void ShowCategoryLegend(const CategoryLegendRequest& request) override { legends.push_back(request); }

  std::vector<ItemDialogRequest> items;
  std::vector<SchedulePropertiesRequest> schedules;
  std::vector<CategoryLegendRequest> legends;
  // What the user does in the item dialog before it closes; nothing when unset.
  std::function<void(const ItemDialogRequest&)> playItemDialog;
};

// Installs recording dialogs for its life and puts back what was installed before.
class ScopedRecordingDialogs {
 public:
  ScopedRecordingDialogs() : previous_(InstalledControlDialogs()), dialogs_(std::make_shared<RecordingDialogs>()) {
    InstallControlDialogs(dialogs_);
  }
  ~ScopedRecordingDialogs() { InstallControlDialogs(previous_); }
  ScopedRecordingDialogs(const ScopedRecordingDialogs&) = delete;
  ScopedRecordingDialogs& operator=(const ScopedRecordingDialogs&) = delete;

  RecordingDialogs* operator->() const { return dialogs_.get(); }
  RecordingDialogs& operator*() const { return *dialogs_; }

 private:
  std::shared_ptr<ControlDialogs> previous_;
  std::shared_ptr<RecordingDialogs> dialogs_;
};

}  // namespace vantrel::grid::testing
