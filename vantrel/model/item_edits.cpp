#include "vantrel/model/item_edits.h"

#include <atomic>

namespace vantrel {

namespace {
// Relaxed: a view compares it on the thread that edits its items; it orders nothing else.
std::atomic<uint64_t> gItemEdits{0};
}  // namespace

uint64_t ItemEditCount() { return gItemEdits.load(std::memory_order_relaxed); }

void CountItemEdit() { gItemEdits.fetch_add(1, std::memory_order_relaxed); }

}  // namespace vantrel
