#pragma once
// Every error number the library raises or reports, each with its standard
// description: the platform's own errors and the library's component errors.
// Code anywhere in the library names them from here, so a number and its text
// are written once.

#include <cstdint>

namespace vantrel {

// A number with its standard description. It reads as the bare number wherever
// one is expected, so code and tests compare error numbers against it directly.
struct ErrorCode {
  int32_t number;
  const char* description;

  constexpr operator int32_t() const { return number; }
};

// The library's own error numbers sit on the component error base.
inline constexpr int32_t kComponentErrorBase = static_cast<int32_t>(0x80040000u);

namespace errnum {
// The platform's standard errors.
inline constexpr ErrorCode kInvalidProcedureCall{5, "Invalid procedure call or argument"};
inline constexpr ErrorCode kOverflow{6, "Overflow"};
inline constexpr ErrorCode kOutOfMemory{7, "Out of memory"};
inline constexpr ErrorCode kSubscriptOutOfRange{9, "Subscript out of range"};
// The day length's own range, on the number of a position out of range.
inline constexpr ErrorCode kDayLengthOutOfRange{9, "Value must be between 1 and 24."};
inline constexpr ErrorCode kDivisionByZero{11, "Division by zero"};
inline constexpr ErrorCode kTypeMismatch{13, "Type mismatch"};
inline constexpr ErrorCode kInternalError{51, "Internal error"};
inline constexpr ErrorCode kFileNotFound{53, "File not found"};
inline constexpr ErrorCode kDeviceIo{57, "Device I/O error"};
inline constexpr ErrorCode kDiskFull{61, "Disk full"};
inline constexpr ErrorCode kInputPastEndOfFile{62, "Input past end of file"};
inline constexpr ErrorCode kPathFileAccessError{75, "Path/File access error"};
inline constexpr ErrorCode kObjectNotSet{91, "Object variable or With block variable not set"};
inline constexpr ErrorCode kInvalidFileFormat{321, "Invalid file format"};
inline constexpr ErrorCode kInvalidPropertyValue{380, "Invalid property value"};
inline constexpr ErrorCode kInvalidPropertyArrayIndex{381, "Invalid property array index"};
inline constexpr ErrorCode kDuplicateKey{457, "This key is already associated with an element of this collection"};
inline constexpr ErrorCode kElementNotFound{35601, "Element not found"};
inline constexpr ErrorCode kKeyNotUnique{35602, "Key is not unique in collection"};

// The library's component errors. One number may carry different texts.
inline constexpr ErrorCode kBothBeforeAndAfter{kComponentErrorBase + 12,
                                               "Can not specify both parameters 'Before' and 'After'"};
inline constexpr ErrorCode kEmptyName{kComponentErrorBase + 57, "Object name can not be empty"};
inline constexpr ErrorCode kMaxDateBeforeMinDate{kComponentErrorBase + 57,
                                                 "MaxDate must be greater than or equal to MinDate"};
inline constexpr ErrorCode kMinDateAfterMaxDate{kComponentErrorBase + 57,
                                                "MinDate must be less than or equal to MaxDate"};
inline constexpr ErrorCode kStartTimeNotWholeHour{kComponentErrorBase + 57,
                                                  "StartTime must have zero minues and seconds."};
inline constexpr ErrorCode kDayLengthOverlapsNextDay{kComponentErrorBase + 57,
                                                     "DayLength value can not cause overlap into the next day."};
inline constexpr ErrorCode kNumericName{kComponentErrorBase + 58, "Object name can not be numeric"};
inline constexpr ErrorCode kNameNotUnique{
    kComponentErrorBase + 59, "Item name is not unique. Multiple items for the same tab can not have the same name."};
// Raised to code that edits a schedule while its undo history is being played,
// typically an event handler run by the undo itself.
inline constexpr ErrorCode kEditDuringUndo{kComponentErrorBase + 60,
                                           "The schedule can not be changed while an undo or redo is running."};
}  // namespace errnum

}  // namespace vantrel
