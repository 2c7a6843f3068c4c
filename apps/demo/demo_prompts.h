#pragma once
// What the demo window asks its user: which file to open or save to, and
// whether to save changes that would otherwise be lost. The window asks
// through this interface, so that a test can play the user.

#include <QString>

class QWidget;

namespace vantrel::demo {

enum class UnsavedChoice { Save, Discard, Cancel };

class DemoPrompts {
 public:
  virtual ~DemoPrompts() = default;
  // The chosen file, or an empty text when the user cancelled.
  virtual QString AskOpenPath(QWidget* parent, const QString& startPath) = 0;
  virtual QString AskSavePath(QWidget* parent, const QString& startPath) = 0;
  // The schedule named `document` has changes that were not saved.
  virtual UnsavedChoice AskUnsavedChanges(QWidget* parent, const QString& document) = 0;
};

// The real thing: Qt's file dialogs and a message box with Save, Discard and Cancel.
class QtDemoPrompts : public DemoPrompts {
 public:
  QString AskOpenPath(QWidget* parent, const QString& startPath) override;
  QString AskSavePath(QWidget* parent, const QString& startPath) override;
  UnsavedChoice AskUnsavedChanges(QWidget* parent, const QString& document) override;
};

}  // namespace vantrel::demo
