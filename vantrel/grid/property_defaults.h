#pragma once
// The values a new grid control starts with, and the defaults of its keys in
// the host's property store.

#include <cstdint>

#include "vantrel/core/color.h"
#include "vantrel/core/serial_date.h"

namespace vantrel::grid::defaults {

inline constexpr Color kBackColor = 0x0080FFFF;  // light yellow
inline constexpr Color kForeColor = 0x00000000;  // black
inline constexpr bool kEnabled = true;
inline constexpr Date kMinDate = 35796;  // 1 January 1998
inline constexpr Date kStartTime = 0;    // 00:00
inline constexpr Date kMaxDate = 36160;  // 31 December 1998
inline constexpr int32_t kDayLength = 24;
inline constexpr Color kApptBackColor = syscolor::kWindowBackground;
inline constexpr Color kApptForeColor = syscolor::kWindowText;
inline constexpr bool kAutoRedraw = true;
inline constexpr bool kAllowDelete = true;
inline constexpr int32_t kScheduleIncrement = 30;
inline constexpr bool kAllowEdit = true;
inline constexpr bool kAllowProperties = true;
inline constexpr bool kAllowMove = true;
inline constexpr bool kAutoSelect = true;
inline constexpr Color kHiliteBackColor = 0x00C0C0C0;  // light grey
inline constexpr Color kHiliteForeColor = 0x00000000;  // black
inline constexpr bool kConflictWarn = true;
inline constexpr bool kAllowAdd = true;
// The weekday, then the date: the carriage return splits the header into two lines.
inline constexpr const char* kHeaderDateFormat = "dddd\rdd-mmm-yyyy";
inline constexpr bool kCategoryBar = true;
inline constexpr bool kAllowAddDialog = true;
inline constexpr bool kUseOtherCategories = true;

}  // namespace vantrel::grid::defaults
