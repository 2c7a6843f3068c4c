#pragma once
// Widgets are placed in twips, 1/1440 of an inch; Qt places them in pixels.
// An inch takes as many pixels as the screen's logical resolution says (96 on
// most desktops, where a pixel is 15 twips), so dialogs keep their proportions
// to the fonts, which Qt scales by the same resolution.

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <cmath>

#include "vantrel/platform/placement.h"

namespace vantrel::qt {

inline constexpr double kTwipsPerInch = 1440.0;

// Pixels per twip on the primary screen; the layouts' own 96 dots per inch
// when there is no screen yet.
inline double PixelsPerTwip() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 1.0 / platform::kTwipsPerPixel;
  return screen->logicalDotsPerInchY() / kTwipsPerInch;
}

// The nearest pixel: dialog layouts are given in twips that need not be whole pixels.
inline int TwipsToQtPixels(int32_t twips) { return static_cast<int>(std::lround(twips * PixelsPerTwip())); }

inline int32_t QtPixelsToTwips(int pixels) { return static_cast<int32_t>(std::lround(pixels / PixelsPerTwip())); }

inline QRect ToPixelRect(const platform::TwipsRect& twips) {
  return QRect(TwipsToQtPixels(twips.left), TwipsToQtPixels(twips.top), TwipsToQtPixels(twips.width),
               TwipsToQtPixels(twips.height));
}

inline platform::TwipsRect ToTwipsRect(const QRect& pixels) {
  return {QtPixelsToTwips(pixels.x()), QtPixelsToTwips(pixels.y()), QtPixelsToTwips(pixels.width()),
          QtPixelsToTwips(pixels.height())};
}

}  // namespace vantrel::qt
