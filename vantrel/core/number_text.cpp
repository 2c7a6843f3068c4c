/*
 * Reads text as a number through whichever number format is currently in force.
 */
#include "vantrel/core/number_text.h"

#include "vantrel/core/number_format.h"

namespace vantrel {

std::optional<double> ParseNumber(std::string_view text) { return CurrentNumberFormat().ParseNumber(text); }

}  // namespace vantrel
