#pragma once
// The message-box service the platform backends implement. Its types live with
// the core, where the model raises its boxes; the backends know them by these
// names as well.

#include "vantrel/core/message_box.h"

namespace vantrel::platform {

using vantrel::DefaultAnswer;
using vantrel::MessageBoxRequest;
using vantrel::MessageBoxService;
using vantrel::MsgButtons;
using vantrel::MsgIcon;
using vantrel::MsgResult;

}  // namespace vantrel::platform
