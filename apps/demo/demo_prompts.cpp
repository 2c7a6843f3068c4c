/*
 * Answers DemoPrompts with Qt: file dialogs filtered to .sch files, and a three-button box asking
 * whether to save changes first.
 */
#include "demo/demo_prompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace vantrel::demo {

namespace {
const char* const kFileFilter = "Schedule files (*.sch);;All files (*)";

QString Tr(const char* text) { return QCoreApplication::translate("DemoPrompts", text); }
}  // namespace

QString QtDemoPrompts::AskOpenPath(QWidget* parent, const QString& startPath) {
  // The dialog starts at the current file's path. Cancel gives an empty text.
  return QFileDialog::getOpenFileName(parent, Tr("Open schedule"), startPath, Tr(kFileFilter));
}

QString QtDemoPrompts::AskSavePath(QWidget* parent, const QString& startPath) {
  return QFileDialog::getSaveFileName(parent, Tr("Save schedule as"), startPath, Tr(kFileFilter));
}

UnsavedChoice QtDemoPrompts::AskUnsavedChanges(QWidget* parent, const QString& document) {
  QMessageBox box(QMessageBox::Warning, Tr("Vantrel demo"),
                  Tr("The schedule \"%1\" has changes that were not saved.").arg(document),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.setInformativeText(Tr("Save them first?"));
  // With Save as the default button, Enter saves.
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
    case QMessageBox::Save: return UnsavedChoice::Save;
    case QMessageBox::Discard: return UnsavedChoice::Discard;
    // Cancel, and closing the box with Escape, both come back as Cancel.
    default: return UnsavedChoice::Cancel;
  }
}

}  // namespace vantrel::demo
