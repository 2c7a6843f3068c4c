#pragma once
// Small procedures shared across the library: the standard error box, the
// temporary keys of the reorder operations, the clean-up of typed dates and
// times, the whole-number test of the dialogs' number fields, select-all for
// text boxes and the tolerant comparison of serial date-times.

#include <cstdint>
#include <string>

#include "vantrel/core/serial_date.h"

namespace vantrel {

class MessageBoxService;
class RandomSource;
class TextSelection;

// Shows the standard modal error box through the given service: "Error: <number>",
// the description and "Proc: <procedure>" on three lines, captioned "Error!", with
// a warning icon and an OK button. Never raises an error itself.
void ReportError(MessageBoxService& boxes, int32_t number, const std::string& description,
                 const std::string& procedure) noexcept;

// ReportError for the exception being handled: a library error with its own
// number and description, anything else as out of memory or an internal error.
// For the routines that catch whatever fails inside them, report it under
// their procedure text and carry on. Call only from inside a catch block.
void ReportCaught(MessageBoxService& boxes, const std::string& procedure) noexcept;

// The number and description ReportCaught shows for the exception being
// handled. Call only from inside a catch block.
struct CaughtError {
  int32_t number;
  std::string description;
};
CaughtError DescribeCaught() noexcept;

// The box text ReportError shows.
std::string ErrorBoxText(int32_t number, const std::string& description, const std::string& procedure);

// Twenty random capital letters, drawn from the shared random source.
std::string MakeRandomKey(RandomSource& source);

// Every character other than a digit, a space or an ASCII letter becomes ":"
// (times) or "/" (dates), so that 9.30 reads as 9:30 and 5-6-2000 as 5/6/2000.
std::string NormalizeTimeText(const std::string& text);
std::string NormalizeDateText(const std::string& text);

// True when the text converts to a 32-bit signed whole number (a fraction is
// rounded to nearest, halves to even).
bool IsLongNumber(const std::string& text);

// Selects the whole text of a text box.
void SelectAllText(TextSelection& textBox);

// True when two serial date-times computed by different routes differ by less
// than about a microsecond.
bool DatesEqual(Date a, Date b);

}  // namespace vantrel
