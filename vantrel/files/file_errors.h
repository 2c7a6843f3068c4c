#pragma once
// The platform's standard file errors, with their standard texts, as the file
// procedures report them in the error box.

#include <cstdint>

#include "vantrel/core/error.h"
#include "vantrel/platform/platform_errors.h"

namespace vantrel::files {

// Writing and reading files is the platform's; its errors are these procedures' too.
using platform::DeviceIoError;
using platform::DiskFullError;
using platform::PathFileAccessError;

namespace fileerrnum {
inline constexpr int32_t kInputPastEndOfFile = 62;
inline constexpr int32_t kObjectNotSet = 91;
inline constexpr int32_t kInvalidFileFormat = 321;
}  // namespace fileerrnum

inline Error InputPastEndOfFileError() { return Error(fileerrnum::kInputPastEndOfFile, "Input past end of file"); }
inline Error ObjectNotSetError() {
  return Error(fileerrnum::kObjectNotSet, "Object variable or With block variable not set");
}
inline Error InvalidFileFormatError() { return Error(fileerrnum::kInvalidFileFormat, "Invalid file format"); }

}  // namespace vantrel::files
