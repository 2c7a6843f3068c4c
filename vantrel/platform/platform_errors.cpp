/*
 * Builds each platform error from its number in errnum and a fixed English message, as a new Error
 * on every call.
 */
#include "vantrel/platform/platform_errors.h"

namespace vantrel::platform {

// The message text is fixed and does not depend on any locale.
Error PathFileAccessError() { return {errnum::kPathFileAccessError, "Path/File access error"}; }
Error DiskFullError() { return {errnum::kDiskFull, "Disk full"}; }
Error DeviceIoError() { return {errnum::kDeviceIoError, "Device I/O error"}; }

Error InvalidPropertyValue() { return {errnum::kInvalidPropertyValue, "Invalid property value"}; }
Error InvalidPropertyArrayIndex() { return {errnum::kInvalidPropertyArrayIndex, "Invalid property array index"}; }
Error ElementNotFound() { return {errnum::kElementNotFound, "Element not found"}; }
Error KeyNotUnique() { return {errnum::kKeyNotUnique, "Key is not unique in collection"}; }

}  // namespace vantrel::platform
