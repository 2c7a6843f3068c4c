#pragma once
// Colour values (0x00BBGGRR literals or system colours) as QColors. The Qt
// backend resolves system colours through the same classic table as the grid
// surface, so a label or colour box beside the grid matches the grid's colours.

#include <QColor>

#include "vantrel/core/color.h"
#include "vantrel/platform/system_colors.h"

namespace vantrel::qt {

inline QColor ToQColor(Color value) {
  const platform::Rgb24 rgb = platform::SystemColorTable::Classic().Resolve(value);
  return QColor::fromRgb(static_cast<QRgb>(rgb));
}

// The literal colour value of a QColor.
inline Color FromQColor(const QColor& color) {
  return Rgb(static_cast<uint8_t>(color.red()), static_cast<uint8_t>(color.green()),
             static_cast<uint8_t>(color.blue()));
}

}  // namespace vantrel::qt
