#pragma once
// The modal boxes of the library as Qt's own: QMessageBox for questions and
// warnings, QInputDialog for the input box, QColorDialog for the colour
// chooser. Each opens over the application's active window.

#include "vantrel/platform/color_chooser.h"
#include "vantrel/platform/input_box.h"
#include "vantrel/platform/message_box.h"

namespace vantrel::qt {

class QtMessageBoxes : public platform::MessageBoxService {
 public:
  platform::MsgResult Show(const platform::MessageBoxRequest& request) override;
};

class QtInputBoxes : public platform::InputBoxService {
 public:
  std::optional<std::string> Show(const platform::InputBoxRequest& request) override;
};

class QtColorChooser : public platform::ColorChooserService {
 public:
  std::optional<Color> Choose(const platform::ColorChooserRequest& request) override;
};

}  // namespace vantrel::qt
