/*
 * Resolves colour values to drawable 0x00RRGGBB colours through a fixed-size table indexed by
 * system-colour number. Classic fills the table once from the constant scheme, using Set, which
 * converts each literal from 0x00BBGGRR. Resolve then sends system colours through Lookup and
 * converts literal ones directly. Slots the scheme never sets stay zero, so they draw black.
 */
#include "vantrel/platform/system_colors.h"

#include <cstddef>

namespace vantrel::platform {

namespace {
// Keeps the low 24 bits, which hold a system colour's index or a literal's blue, green and red
// bytes.
constexpr Color kIndexMask = 0x00FFFFFFu;
constexpr Color kLiteralMask = 0x00FFFFFFu;

struct ClassicEntry {
  Color systemColor;
  Color literal;
};

// The era's standard scheme, which the default colours of the controls
// (a light grey highlight fill, a light yellow grid) were chosen against.
constexpr ClassicEntry kClassicScheme[] = {
    {syscolor::kWindowBackground, Rgb(0xFF, 0xFF, 0xFF)},
    {syscolor::kWindowText, Rgb(0x00, 0x00, 0x00)},
    {syscolor::kButtonFace, Rgb(0xC0, 0xC0, 0xC0)},
    {syscolor::kButtonShadow, Rgb(0x80, 0x80, 0x80)},
    {syscolor::kGrayText, Rgb(0x80, 0x80, 0x80)},
    {syscolor::kButtonText, Rgb(0x00, 0x00, 0x00)},
    {syscolor::kHighlight3D, Rgb(0xFF, 0xFF, 0xFF)},
    {syscolor::kDarkShadow3D, Rgb(0x00, 0x00, 0x00)},
    {syscolor::kLight3D, Rgb(0xC0, 0xC0, 0xC0)},
};

// Strips the system flag from a scheme key, leaving the slot number Set expects.
int IndexOf(Color systemColor) { return static_cast<int>(systemColor & kIndexMask); }
}  // namespace

SystemColorTable SystemColorTable::Classic() {
  SystemColorTable table;
  for (const ClassicEntry& entry : kClassicScheme) table.Set(IndexOf(entry.systemColor), entry.literal);
  return table;
}

Rgb24 SystemColorTable::Lookup(int index) const {
  if (index < 0 || index > kMaxSystemColorIndex) return 0;
  return entries_[static_cast<size_t>(index)];
}

// An out-of-range index is ignored without error. The literal is stored swapped, e.g. 0x00C08040
// becomes 0x004080C0.
void SystemColorTable::Set(int index, Color literal) {
  if (index < 0 || index > kMaxSystemColorIndex) return;
  entries_[static_cast<size_t>(index)] = RgbFromColor(literal & kLiteralMask);
}

Rgb24 SystemColorTable::Resolve(Color value) const {
  if (IsSystemColor(value)) {
    const Color index = value & kIndexMask;
    // An index above kMaxSystemColorIndex gives black before the int conversion, as Lookup would
    // for it.
    return index > static_cast<Color>(kMaxSystemColorIndex) ? 0 : Lookup(static_cast<int>(index));
  }
  return RgbFromColor(value & kLiteralMask);
}

}  // namespace vantrel::platform
