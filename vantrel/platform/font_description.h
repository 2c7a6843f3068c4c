#pragma once
// A font as a plain value: what a property store keeps and what a host reports
// as its ambient font. The drawing layer turns it into a font object.

#include <cstdint>
#include <string>

namespace vantrel::platform {

inline constexpr int32_t kFontWeightNormal = 400;
inline constexpr int32_t kFontWeightBold = 700;
inline constexpr int32_t kFontWeightMax = 1000;
// Far beyond any size a control shows; a larger stored size is taken as damage.
inline constexpr double kFontSizeMaxPoints = 2048;

struct FontDescription {
  std::string face;
  double size = 0;  // points, fractional (8.25 is common)
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  int32_t weight = kFontWeightNormal;

  bool operator==(const FontDescription&) const = default;
};

}  // namespace vantrel::platform
