#pragma once
// The rules of the item dialog's typed fields, as plain functions of the text
// and the last accepted value, so that the dialog and its tests share them.

#include <cstdint>
#include <string>

#include "vantrel/core/serial_date.h"

namespace vantrel::platform {
class Locale;
}  // namespace vantrel::platform

namespace vantrel::dialogs {

// The read-only length text: the minutes, then six spaces, then hours and
// minutes, then one space ("90 minutes      1 hour, 30 minutes ").
std::string LengthCaption(int32_t minutes);

// The value a date (or time) field holds after the user left it: what the
// text reads as once its odd separators are normalised, else the value
// accepted before.
Date AcceptTypedDate(const std::string& text, Date accepted, const platform::Locale& locale);
Date AcceptTypedTime(const std::string& text, Date accepted, const platform::Locale& locale);

// Length and priority keep a typed text only when it is a number, converts to
// a 32-bit whole number and is above zero.
bool IsPositiveWholeNumberText(const std::string& text);
// The text as a 32-bit whole number (halves to even); 0 for a text that reads
// as no number, as the fields only ever hold accepted numbers or nothing.
int32_t WholeNumberOfText(const std::string& text);

}  // namespace vantrel::dialogs
