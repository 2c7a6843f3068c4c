#pragma once
// The platform's standard file errors, with their standard texts, as the file
// procedures report them in the error box.

#include <cstdint>

#include "vantrel/core/error.h"

namespace vantrel::files {

namespace fileerrnum {
inline constexpr int32_t kDeviceIo = 57;
inline constexpr int32_t kDiskFull = 61;
inline constexpr int32_t kInputPastEndOfFile = 62;
inline constexpr int32_t kPathFileAccess = 75;
inline constexpr int32_t kObjectNotSet = 91;
inline constexpr int32_t kInvalidFileFormat = 321;
}  // namespace fileerrnum

inline Error DeviceIoError() { return Error(fileerrnum::kDeviceIo, "Device I/O error"); }
inline Error DiskFullError() { return Error(fileerrnum::kDiskFull, "Disk full"); }
inline Error InputPastEndOfFileError() { return Error(fileerrnum::kInputPastEndOfFile, "Input past end of file"); }
inline Error PathFileAccessError() { return Error(fileerrnum::kPathFileAccess, "Path/File access error"); }
inline Error ObjectNotSetError() {
  return Error(fileerrnum::kObjectNotSet, "Object variable or With block variable not set");
}
inline Error InvalidFileFormatError() { return Error(fileerrnum::kInvalidFileFormat, "Invalid file format"); }

}  // namespace vantrel::files
