#include "vantrel/core/number_text.h"

#include "vantrel/platform/locale.h"
#include "vantrel/platform/services.h"

namespace vantrel {

std::optional<double> ParseNumber(std::string_view text) { return platform::Current().locale->ParseNumber(text); }

}  // namespace vantrel
