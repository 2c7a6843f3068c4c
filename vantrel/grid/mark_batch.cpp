/*
 * Collects category marks in an open-addressing hash table keyed by position, height and colour.
 * Each kind is stamped with the count of the Add that last produced it. Paint draws each kind
 * once, in stamp order, and empties the table.
 */
#include "vantrel/grid/mark_batch.h"

#include <algorithm>

namespace vantrel::grid {

namespace {
constexpr int32_t kMarkWidth = 5;
constexpr size_t kFirstTableSize = 256;

// The finaliser of splitmix64: every input bit reaches the low bits the table uses.
uint64_t Mix(uint64_t h) {
  h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
  h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
  return h ^ (h >> 31);
}
}  // namespace

uint64_t MarkBatch::HashOf(int32_t x, int32_t top, int32_t height, Color color) {
  // x and top fill one 64-bit word, height and colour another; the second is mixed before the XOR
  // so that equal values in both words do not cancel out.
  const uint64_t place = (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(top);
  const uint64_t look = (static_cast<uint64_t>(static_cast<uint32_t>(height)) << 32) | color;
  return Mix(place ^ Mix(look));
}

void MarkBatch::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? kFirstTableSize : old.size() * 2, Slot{});
  const size_t mask = slots_.size() - 1;
  for (const Slot& entry : old) {
    if (entry.lastAdded == 0) continue;
    size_t slot = HashOf(entry.x, entry.top, entry.height, entry.color) & mask;
    while (slots_[slot].lastAdded != 0) slot = (slot + 1) & mask;
    slots_[slot] = entry;
  }
}

void MarkBatch::Add(int32_t x, const MarkSpan& span, Color color) {
  // The check runs before the probe, duplicates included. With 256 slots and 128 kinds, the next
  // Add grows the table to 512. The table therefore never passes half full, and a probe always
  // reaches an empty slot.
  if ((kinds_ + 1) * 2 > slots_.size()) Grow();
  ++added_;
  const size_t mask = slots_.size() - 1;
  size_t slot = HashOf(x, span.top, span.height, color) & mask;
  while (slots_[slot].lastAdded != 0) {
    Slot& kind = slots_[slot];
    if (kind.x == x && kind.top == span.top && kind.height == span.height && kind.color == color) {
      kind.lastAdded = added_;
      return;
    }
    slot = (slot + 1) & mask;
  }
  slots_[slot] = {x, span.top, span.height, color, added_};
  ++kinds_;
}

void MarkBatch::Paint(platform::Surface& surface) {
  std::vector<Slot> kinds;
  kinds.reserve(kinds_);
  for (const Slot& slot : slots_)
    if (slot.lastAdded != 0) kinds.push_back(slot);
  // Sorting by stamp paints each kind where its last copy fell: after A, B, A the order is B then
  // A, which is the picture painting all three would leave.
  std::sort(kinds.begin(), kinds.end(), [](const Slot& a, const Slot& b) { return a.lastAdded < b.lastAdded; });
  for (const Slot& m : kinds) {
    surface.SetFillColor(m.color);
    surface.Rectangle(m.x, m.top, m.x + kMarkWidth, m.top + m.height);
  }
  slots_.clear();
  kinds_ = 0;
  added_ = 0;
}

}  // namespace vantrel::grid
