#pragma once
// The names of the extension properties and parameters that carry what a
// calendar has no standard property for, so that our own export reads back
// without loss. Export and import both name them from here.

namespace vantrel::ical::names {

inline constexpr const char* kProductId = "-//Vantrel//Schedule//EN";
// Marks a calendar written by this library; its CATEGORIES are then derived data.
inline constexpr const char* kFormat = "X-VANTREL-FORMAT";
// Version 2 writes every extension value in the exact form of calendar_text.h.
inline constexpr const char* kFormatVersion = "2";
inline constexpr int kFirstExactVersion = 2;

// Calendar level.
inline constexpr const char* kTitle = "X-VANTREL-TITLE";
inline constexpr const char* kSubject = "X-VANTREL-SUBJECT";
inline constexpr const char* kCreator = "X-VANTREL-CREATOR";
inline constexpr const char* kDescription = "X-VANTREL-DESCRIPTION";
inline constexpr const char* kCalendarName = "X-WR-CALNAME";
inline constexpr const char* kCalendarDescription = "X-WR-CALDESC";
inline constexpr const char* kColorCategory = "X-VANTREL-COLOR-CATEGORY";
inline constexpr const char* kGroup = "X-VANTREL-GROUP";
inline constexpr const char* kGroupCategory = "X-VANTREL-GROUP-CATEGORY";
inline constexpr const char* kRoom = "X-VANTREL-ROOM";

// Event level.
inline constexpr const char* kKey = "X-VANTREL-KEY";
inline constexpr const char* kItemDate = "X-VANTREL-ITEM-DATE";
inline constexpr const char* kCategoryName = "X-VANTREL-CATEGORY";
inline constexpr const char* kCategoryPosition = "X-VANTREL-CATEGORY-POSITION";
inline constexpr const char* kChoice = "X-VANTREL-CHOICE";
inline constexpr const char* kPriority = "X-VANTREL-PRIORITY";
// Exact copies of a standard text that TEXT cannot carry unchanged.
inline constexpr const char* kExactSummary = "X-VANTREL-EXACT-SUMMARY";
inline constexpr const char* kExactDescription = "X-VANTREL-EXACT-DESCRIPTION";
inline constexpr const char* kExactLocation = "X-VANTREL-EXACT-LOCATION";

// Parameters.
inline constexpr const char* kColorParameter = "X-VANTREL-COLOR";
inline constexpr const char* kGroupParameter = "X-VANTREL-GROUP";

}  // namespace vantrel::ical::names
