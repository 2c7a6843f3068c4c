#pragma once
// A second, partial locale for tests: German conventions (6.5.2000, 19:05, "," as
// the decimal separator, no 12-hour markers), to show that nothing in the library
// hard-wires the United States defaults.

#include "vantrel/platform/locale/locale_conventions.h"

namespace vantrel::testing {

platform::LocaleConventions GermanConventions();

}  // namespace vantrel::testing
