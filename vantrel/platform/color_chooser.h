#pragma once
// The platform's modal colour chooser.

#include <optional>
#include <string>

#include "vantrel/core/color.h"

namespace vantrel::platform {

struct ColorChooserRequest {
  std::string title;
  Color initial = 0;  // the colour the chooser starts on

  bool operator==(const ColorChooserRequest&) const = default;
};

class ColorChooserService {
 public:
  virtual ~ColorChooserService() = default;
  // The literal colour (0x00BBGGRR) the user confirmed, or nothing when cancelled.
  virtual std::optional<Color> Choose(const ColorChooserRequest& request) = 0;
};

}  // namespace vantrel::platform
