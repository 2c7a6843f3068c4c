#pragma once
// The days a schedule's items lie on, so that a day grid filled from a file
// without view settings (a calendar) shows them.

#include <optional>
#include <utility>

#include "vantrel/core/serial_date.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel::sample {

// The first and the last item date (whole days), nothing for an empty collection.
std::optional<std::pair<Date, Date>> ItemDays(const clsScheduleCol& items);

}  // namespace vantrel::sample
