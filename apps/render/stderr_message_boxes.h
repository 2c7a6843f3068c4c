#pragma once
// Message boxes for a program without a screen: each box is written to stderr
// and answered with its default button. Error boxes are counted, so that a
// render that reported an error can end as a failure.

#include <cstdio>

#include "vantrel/platform/message_box.h"

namespace vantrel::render {

class StderrMessageBoxes : public platform::MessageBoxService {
 public:
  platform::MsgResult Show(const platform::MessageBoxRequest& request) override;

  int ErrorCount() const { return errors_; }

 private:
  int errors_ = 0;
};

}  // namespace vantrel::render
