#include "vantrel/grid/tip_window_placement.h"

#include <cmath>

namespace vantrel::grid {

namespace {
// The text's measure plus this margin all round makes the box; the window is
// this much wider again, so a box moved back from the screen's right edge
// may reach past it.
constexpr int32_t kTipTextMargin = 4;
constexpr int32_t kTipExtraWidth = 4;
constexpr double kMillisecondsPerSecond = 1000.0;

int64_t WholeSecondsOf(Date value) {
  const int64_t milliseconds = std::llround(value * kSecondsPerDay * kMillisecondsPerSecond);
  return static_cast<int64_t>(std::floor(static_cast<double>(milliseconds) / kMillisecondsPerSecond));
}

std::string WithoutOuterSpaces(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
}  // namespace

Date WholeSecondNow(const platform::Clock& clock) {
  return static_cast<double>(WholeSecondsOf(clock.Now())) / kSecondsPerDay;
}

bool SameWholeSecond(Date a, Date b) { return WholeSecondsOf(a) == WholeSecondsOf(b); }

void PlaceTipWindow(platform::Screen& screen, std::unique_ptr<platform::TipWindow>& tip, const std::string& text,
                    int32_t screenX, int32_t screenY) {
  if (!tip) tip = screen.CreateTipWindow();
  const std::string shown = WithoutOuterSpaces(text);
  const platform::ScreenSize measure = tip->MeasureText(shown);
  const int32_t width = measure.width + kTipTextMargin;
  const int32_t height = measure.height + kTipTextMargin;
  const platform::ScreenSize bounds = screen.Size();
  const int32_t left = screenX + width > bounds.width ? bounds.width - width : screenX;
  const int32_t top = screenY + height > bounds.height ? bounds.height - height : screenY;
  tip->SetBounds({left, top, width + kTipExtraWidth, height});
  tip->SetText(shown);
  tip->ShowOnTop();
}

}  // namespace vantrel::grid
