#pragma once
#include "vantrel/platform/services.h"

namespace vantrel::platform::headless {

// A fresh set of headless services: in-memory models a test or a command-line tool drives.
Services MakeServices();

}  // namespace vantrel::platform::headless
