#pragma once
// Widgets are placed in twips; Qt places them in pixels. At the fixed 96 dots
// per inch of the library's layouts one pixel is 15 twips.

#include <QRect>
#include <cmath>

#include "vantrel/platform/placement.h"

namespace vantrel::qt {

// The nearest pixel: dialog layouts are given in twips that need not be whole pixels.
inline int TwipsToQtPixels(int32_t twips) {
  return static_cast<int>(std::lround(platform::TwipsToPixels(twips)));
}

inline QRect ToPixelRect(const platform::TwipsRect& twips) {
  return QRect(TwipsToQtPixels(twips.left), TwipsToQtPixels(twips.top), TwipsToQtPixels(twips.width),
               TwipsToQtPixels(twips.height));
}

inline platform::TwipsRect ToTwipsRect(const QRect& pixels) {
  return {platform::PixelsToTwips(pixels.x()), platform::PixelsToTwips(pixels.y()),
          platform::PixelsToTwips(pixels.width()), platform::PixelsToTwips(pixels.height())};
}

}  // namespace vantrel::qt
