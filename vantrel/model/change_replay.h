#pragma once
// Plays one change record of the model forwards (as it was written) or
// backwards (its inverse), through the same library-internal paths the public
// calls take, so the lists raise the same events and record the same changes.
// Call it inside a changes::ReplayScope.

#include "vantrel/model/change_record.h"

namespace vantrel {

enum class PlayDirection { Backwards, Forwards };

// False for a record the model does not own (a control property): the caller plays it.
bool PlayModelRecord(const ChangeRecord& record, PlayDirection direction);

}  // namespace vantrel
