// A host may destroy a control from inside any box the control shows. Each
// row sets up one way to a box; the box's handler destroys the control, and
// nothing may run on it afterwards (the sanitizers see any use after free):
// the box is the last thing the control did, so it is the only one shown.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "grid/grid_fixture.h"
#include "support/temp_folder.h"
#include "vantrel/core/message_box.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/grid_control.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/platform/services.h"

namespace vantrel::grid::testing {
namespace {

// Plays a host that closes the window when a box opens: the first box runs
// the handler, and every box is noted.
class ClosingHostBoxes : public MessageBoxService {
 public:
  MsgResult Show(const MessageBoxRequest& request) override {
    shown_.push_back(request);
    if (onFirstBox_) {
      const std::function<void()> handler = std::move(onFirstBox_);
      onFirstBox_ = nullptr;
      handler();
    }
    // A question is answered Yes, so that the command would go on if it could.
    return request.buttons == MsgButtons::OK ? MsgResult::OK : MsgResult::Yes;
  }
  void OnFirstBox(std::function<void()> handler) { onFirstBox_ = std::move(handler); }
  const std::vector<MessageBoxRequest>& Shown() const { return shown_; }

 private:
  std::function<void()> onFirstBox_;
  std::vector<MessageBoxRequest> shown_;
};

struct BoxPath {
  const char* name;
  bool roomGrid;
  // Prepares the control without showing a box yet.
  std::function<void(GridControl&, const vantrel::testing::TempFolder&)> setUp;
  // Does what shows the box.
  std::function<void(GridControl&, const vantrel::testing::TempFolder&)> act;
  // The boxes in all: the control's own box is the last one it shows, but
  // the file reader goes on reading into the collections it holds (not the
  // control) and reports what it meets there.
  size_t boxes = 1;
};

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// The header of a schedule file of the given format: version, format number
// and four empty texts, nothing after it.
std::string HeaderOnly(int32_t format) {
  std::string bytes;
  const auto append = [&](uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  append(0x40466666);  // 3.1f
  append(static_cast<uint32_t>(format));
  bytes.append(8, '\0');
  return bytes;
}

void Nothing(GridControl&, const vantrel::testing::TempFolder&) {}

void AddTooManyRooms(GridControl& control) {
  auto& rooms = dynamic_cast<RoomSchedule&>(control);
  rooms.Rooms()->Internal().SetNoRefresh(true);
  for (int32_t i = 1; i <= 33000; ++i) rooms.Rooms()->Add("R" + std::to_string(i));
  rooms.Rooms()->Internal().SetNoRefresh(false);
}

// An item whose box does not fit in 32 bits: drawing it fails, in the repaint
// that follows turning AutoRedraw back on.
void AddUndrawableItem(GridControl& control) {
  control.SetAutoRedraw(false);
  auto& schedule = dynamic_cast<Schedule&>(control);
  schedule.SetMinMaxDate(DateSerial(2000, 5, 1), DateSerial(2000, 5, 7));
  control.SetScheduleIncrement(5);
  control.ScheduleItems()->Add("", DateSerial(2000, 5, 1), 0, std::numeric_limits<int32_t>::max(), "Huge");
}

std::vector<BoxPath> BoxPaths() {
  using Folder = vantrel::testing::TempFolder;
  return {
      {"OpenMissingFile", false, Nothing,
       [](GridControl& c, const Folder& f) { c.OpenFile(f.File("missing.sch")); }},
      {"OpenNotAScheduleFile", false,
       [](GridControl&, const Folder& f) { WriteFileBytes(f.File("other.sch"), HeaderOnly(999)); },
       [](GridControl& c, const Folder& f) { c.OpenFile(f.File("other.sch")); }},
      {"OpenEarlierFormat", true,
       [](GridControl&, const Folder& f) { WriteFileBytes(f.File("old.sch"), HeaderOnly(1003)); },
       [](GridControl& c, const Folder& f) { c.OpenFile(f.File("old.sch")); }, 2},
      {"OpenCutShortFile", false,
       [](GridControl&, const Folder& f) { WriteFileBytes(f.File("cut.sch"), HeaderOnly(1004)); },
       [](GridControl& c, const Folder& f) { c.OpenFile(f.File("cut.sch")); }},
      {"SaveThatFails", false, Nothing,
       [](GridControl& c, const Folder& f) { c.Save(f.File("no-such-folder/week.sch")); }},
      {"RepaintStepFailsOnAutoRedraw", false, [](GridControl& c, const Folder&) { AddUndrawableItem(c); },
       [](GridControl& c, const Folder&) { c.SetAutoRedraw(true); }},
      {"RepaintStepFailsOnAnAddedItem", false,
       [](GridControl& c, const Folder&) {
         auto& schedule = dynamic_cast<Schedule&>(c);
         schedule.SetMinMaxDate(DateSerial(2000, 5, 1), DateSerial(2000, 5, 7));
         c.SetScheduleIncrement(5);
       },
       [](GridControl& c, const Folder&) {
         c.ScheduleItems()->Add("", DateSerial(2000, 5, 1), 0, std::numeric_limits<int32_t>::max(), "Huge");
       }},
      {"HeaderFailsInARepaint", false, Nothing,
       [](GridControl& c, const Folder&) {
         constexpr double kLastHalfSecond = 1.0 - 0.25 / 86400;
         dynamic_cast<Schedule&>(c).SetMinMaxDate(DateSerial(9999, 12, 29) + kLastHalfSecond,
                                                  DateSerial(9999, 12, 31) + kLastHalfSecond);
       }},
      {"ScrollSetUpFailsOnRefresh", true, [](GridControl& c, const Folder&) { AddTooManyRooms(c); },
       [](GridControl& c, const Folder&) { c.Refresh(); }},
      {"ScrollSetUpFailsOnResize", true, [](GridControl& c, const Folder&) { AddTooManyRooms(c); },
       [](GridControl& c, const Folder&) { c.Resize(640, 480); }},
      {"ScrollSetUpFailsOnAPropertyWrite", true, [](GridControl& c, const Folder&) { AddTooManyRooms(c); },
       [](GridControl& c, const Folder&) { c.SetBackColor(0x00FFFFFF); }},
      {"DeleteQuestion", false,
       [](GridControl& c, const Folder&) {
         dynamic_cast<Schedule&>(c).SetMinMaxDate(DateSerial(2000, 5, 1), DateSerial(2000, 5, 7));
         c.ScheduleItems()->Add("", DateSerial(2000, 5, 1), TimeSerial(9, 0, 0), 30, "Dentist");
       },
       [](GridControl& c, const Folder&) { c.DeleteItem(1); }},
  };
}

class BoxDestroysControlTest : public GridFixture, public ::testing::WithParamInterface<BoxPath> {
 protected:
  BoxDestroysControlTest() : boxes_(std::make_shared<ClosingHostBoxes>()) {
    platform::Current().messageBoxes = boxes_;
  }

  std::shared_ptr<ClosingHostBoxes> boxes_;
  vantrel::testing::TempFolder folder_;
};

TEST_P(BoxDestroysControlTest, NothingRunsOnTheControlAfterTheBoxThatDestroyedIt) {
  const BoxPath& path = GetParam();
  std::unique_ptr<GridControl> control;
  if (path.roomGrid)
    control = MakeRoomSchedule();
  else
    control = MakeSchedule();
  path.setUp(*control, folder_);
  ASSERT_TRUE(boxes_->Shown().empty()) << "the set-up showed a box: " << boxes_->Shown()[0].text;

  // Held by the host too, as a host's own references would be.
  const std::shared_ptr<clsScheduleCol> items = control->ScheduleItems();
  boxes_->OnFirstBox([&] { control.reset(); });
  path.act(*control, folder_);

  EXPECT_EQ(control, nullptr) << "no box was shown";
  ASSERT_EQ(boxes_->Shown().size(), path.boxes) << "the control went on after the box: " << boxes_->Shown().back().text;
  // What the host still holds is whole and speaks again.
  EXPECT_FALSE(items->Internal().NoRefresh());
}

INSTANTIATE_TEST_SUITE_P(EveryBox, BoxDestroysControlTest, ::testing::ValuesIn(BoxPaths()),
                         [](const ::testing::TestParamInfo<BoxPath>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel::grid::testing
