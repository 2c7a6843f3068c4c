#pragma once
// The public interface of the library in one include.

#include "vantrel/dialogs/about_box.h"
#include "vantrel/dialogs/standard_dialogs.h"
#include "vantrel/grid/room_schedule.h"
#include "vantrel/grid/schedule.h"
#include "vantrel/model/categories.h"
#include "vantrel/core/color.h"
#include "vantrel/model/conflicts.h"
#include "vantrel/core/error.h"
#include "vantrel/core/event.h"
#include "vantrel/model/other_categories.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/pages/page_dialog.h"
#include "vantrel/planner/week_planner.h"
#include "vantrel/core/serial_date.h"
#include "vantrel/core/variant.h"
