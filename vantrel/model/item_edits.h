#pragma once
// A count of the edits made to schedule items anywhere in the process: their
// fields, their other-category choices and which items a collection holds.
// A view that keeps an index of its items compares one number to learn that
// none of them changed, instead of walking tens of thousands of items on every
// repaint. Items do not know their collection, so the count is not kept per
// collection: an edit elsewhere only costs such a view one rebuild.

#include <cstdint>

namespace vantrel {

uint64_t ItemEditCount();
void CountItemEdit();

}  // namespace vantrel
