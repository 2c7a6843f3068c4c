#pragma once
// The platform's standard errors that its widgets, stores and files raise.

#include <cstdint>

#include "vantrel/core/error.h"

// The numbers join the library's own list, so that code anywhere in the
// library names them the same way.
namespace vantrel::errnum {
inline constexpr int32_t kFileNotFound = 53;
inline constexpr int32_t kDeviceIoError = 57;
inline constexpr int32_t kDiskFull = 61;
inline constexpr int32_t kPathFileAccessError = 75;
inline constexpr int32_t kInvalidFileFormat = 321;
inline constexpr int32_t kInvalidPropertyValue = 380;
inline constexpr int32_t kInvalidPropertyArrayIndex = 381;
inline constexpr int32_t kElementNotFound = 35601;
inline constexpr int32_t kKeyNotUnique = 35602;
}  // namespace vantrel::errnum

namespace vantrel::platform {

// The file errors, as the library's file procedures report them.
Error PathFileAccessError();  // 75: a file that cannot be created, opened or put in place
Error DiskFullError();        // 61
Error DeviceIoError();        // 57: any other failure to write or read

// 380: a property set to a value it cannot take (a scroll position beyond the
// 16-bit range or outside the bar's limits, a negative size, ...).
Error InvalidPropertyValue();
// 381: a list entry position outside the list.
Error InvalidPropertyArrayIndex();
// 35601: a tree node handle or key that names no node.
Error ElementNotFound();
// 35602: a tree node key that another node already has.
Error KeyNotUnique();

}  // namespace vantrel::platform
