#pragma once
// The week bar's caption: the abbreviated month of the visible week's Sunday,
// and with it the month of the day after the week when the month changes by then.

#include <string>

#include "vantrel/core/serial_date.h"
#include "vantrel/platform/locale.h"

namespace vantrel::planner {

std::string WeekCaption(const platform::Locale& locale, Date firstVisibleDay);

}  // namespace vantrel::planner
