#pragma once
// Plays the user inside the library's dialogs shown as real Qt windows: finds
// their widgets by name, types into their boxes key by key, presses their
// buttons, and acts on a dialog once it is the active modal window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>

#include "qt_test_application.h"
#include "vantrel/qt/qt_text.h"
#include "vantrel/qt/qt_text_box.h"

namespace vantrel::testing {

inline QWidget* Child(QWidget* dialog, const char* name) {
  QWidget* child = dialog->findChild<QWidget*>(name);
  EXPECT_NE(child, nullptr) << name;
  return child;
}

// Types as a user does: each character a key press into the focused editor.
inline void Type(QWidget* editor, const std::string& text) {
  editor->setFocus();
  for (const QChar character : qt::ToQString(text)) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
    QApplication::sendEvent(editor, &press);
  }
}

inline void SelectAllAndType(QWidget* box, const std::string& text) {
  auto* textBox = dynamic_cast<qt::QtTextBox*>(qt::PlatformWidgetOf(box));
  ASSERT_NE(textBox, nullptr) << box->objectName().toStdString();
  if (textBox->MultiLine()) {
    textBox->MultiLineEditor()->selectAll();
    Type(textBox->MultiLineEditor(), text);
  } else {
    textBox->LineEditor()->selectAll();
    Type(textBox->LineEditor(), text);
  }
}

// Runs `user` on the dialog once it is the active modal window.
inline void WhenOpen(std::function<void(QWidget*)> user) {
  QTimer::singleShot(0, [user = std::move(user)] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) {
      ADD_FAILURE() << "no modal dialog open";
      return;
    }
    ProcessEvents();
    user(dialog);
  });
}

inline void Press(QWidget* dialog, const char* button) {
  auto* push = qobject_cast<QPushButton*>(Child(dialog, button));
  ASSERT_NE(push, nullptr);
  push->click();
}

}  // namespace vantrel::testing
