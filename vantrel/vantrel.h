#pragma once
// The public interface of the library in one include.

#include "vantrel/model/categories.h"
#include "vantrel/model/color.h"
#include "vantrel/model/conflicts.h"
#include "vantrel/model/error.h"
#include "vantrel/model/event.h"
#include "vantrel/model/other_categories.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/model/serial_date.h"
#include "vantrel/model/variant.h"
