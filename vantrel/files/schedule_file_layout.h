#pragma once
// The fixed numbers of the schedule file: format numbers, the version stamp
// the writer leaves in the header, and the smallest size of each repeated
// record, which is what a count is checked against before it is trusted.

#include <cstddef>
#include <cstdint>

namespace vantrel::files {

inline constexpr int32_t kFormatCurrent = 1004;
inline constexpr int32_t kFormat1003 = 1003;
inline constexpr int32_t kFormat1002 = 1002;

// The writing library's major.minor; readers ignore it.
inline constexpr float kLibraryVersion = 3.1f;

namespace recordsize {
inline constexpr size_t kLong = 4;
inline constexpr size_t kDouble = 8;
inline constexpr size_t kEmptyText = 2;

// name text, colour
inline constexpr size_t kCategory = kEmptyText + kLong;
// name text, category count
inline constexpr size_t kGroup = kEmptyText + kLong;
inline constexpr size_t kName = kEmptyText;
// name, display text, item date, room, start time, length, category
inline constexpr size_t kOldItem = 4 * kEmptyText + 2 * kDouble + kLong;
// ... then the choice count
inline constexpr size_t kOldItemWithChoices = kOldItem + kLong;
// ... and notes, priority, choice count
inline constexpr size_t kItem = kOldItem + kEmptyText + 2 * kLong;
}  // namespace recordsize

}  // namespace vantrel::files
