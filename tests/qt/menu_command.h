#pragma once
// A window's menu command picked as the user picks it: the action of that
// object name is triggered and the events it posted are handled.

#include <gtest/gtest.h>

#include <QAction>
#include <QWidget>

#include "qt_test_application.h"

namespace vantrel::testing {

inline void PickMenuCommand(QWidget& window, const char* command) {
  QAction* action = window.findChild<QAction*>(command);
  ASSERT_NE(action, nullptr) << command;
  action->trigger();
  ProcessEvents();
}

}  // namespace vantrel::testing
