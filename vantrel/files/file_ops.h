#pragma once
// Saving and opening whole schedules as binary schedule files. SaveFile writes
// the current format (1004); LoadFile reads it and hands files of the two
// earlier formats (1002, 1003) to their readers. The procedures report their
// own failures (message boxes and the standard error box) and return False.
//
// A schedule without rooms passes no room list (nullptr).

#include <memory>
#include <optional>
#include <string>

#include "vantrel/platform/safe_file_replace.h"

namespace vantrel {
class clsScheduleCol;
class clsCategoryCol;
class clsProperties;
class clsRoomCol;
}  // namespace vantrel

namespace vantrel::FileOps {

// The file steps are the system's own unless a test places failures in them.
// Everything that can refuse the schedule (more items than the file holds, a
// text too long for its 16-bit count) is checked before the old file is
// touched, so a failed save leaves it byte for byte. On failure `failure`,
// when given, receives the error box's text before the box is shown; it is
// emptied on success.
bool SaveFile(const std::string& path, const std::shared_ptr<clsScheduleCol>& items,
              const std::shared_ptr<clsCategoryCol>& categories, const std::shared_ptr<clsProperties>& settings,
              const std::shared_ptr<clsRoomCol>& rooms = nullptr,
              platform::FileSteps& steps = platform::SystemFileSteps(), std::string* failure = nullptr);

bool LoadFile(const std::string& path, const std::shared_ptr<clsScheduleCol>& items,
              const std::shared_ptr<clsCategoryCol>& categories, const std::shared_ptr<clsProperties>& settings,
              const std::shared_ptr<clsRoomCol>& rooms = nullptr);

// The readers of the earlier formats; LoadFile calls them after its warning.
bool LoadFileOld_1002(const std::string& path, const std::shared_ptr<clsScheduleCol>& items,
                      const std::shared_ptr<clsCategoryCol>& categories,
                      const std::shared_ptr<clsProperties>& settings,
                      const std::shared_ptr<clsRoomCol>& rooms = nullptr);
bool LoadFileOld_1003(const std::string& path, const std::shared_ptr<clsScheduleCol>& items,
                      const std::shared_ptr<clsCategoryCol>& categories,
                      const std::shared_ptr<clsProperties>& settings,
                      const std::shared_ptr<clsRoomCol>& rooms = nullptr);

// Which grid a schedule file was saved from, told by what its records hold: a
// room grid's file carries its room list after the items. Nothing when the file
// cannot be read as a schedule file; nothing is reported.
enum class ScheduleFileKind { Day, Rooms };
std::optional<ScheduleFileKind> KindOfScheduleFile(const std::string& path);

// The kind, and whether bytes follow the last record of that kind: opening
// the file ignores them, and a tool that names the kind can say so.
struct ScheduleFileShape {
  ScheduleFileKind kind;
  bool trailingBytes;
  bool operator==(const ScheduleFileShape&) const = default;
};
std::optional<ScheduleFileShape> ShapeOfScheduleFile(const std::string& path);

// True when the file can be opened for reading (it is closed again at once).
bool FileExists(const std::string& path);
// Removes the file; any failure (no such file, say) is ignored.
void DeleteFile(const std::string& path);

}  // namespace vantrel::FileOps
