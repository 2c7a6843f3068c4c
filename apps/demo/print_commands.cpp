/*
 * Builds the File menu's print and export actions and runs each on whichever grid control the
 * window's callback returns when the command runs, so the tab in front at that moment is the one
 * printed. Every command uses the same request from DemoPrintRequest. Print and the exports ask
 * for the control only after the dialog was accepted or a path was given. Library Error exceptions
 * from printing or exporting become warning boxes over the window instead of leaving the slot.
 */
#include "demo/print_commands.h"

#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "vantrel/core/error.h"
#include "vantrel/print/print_defaults.h"
#include "vantrel/print/print_job.h"
#include "vantrel/qt/print_output.h"

namespace vantrel::demo {

namespace {
// Default export path question: Qt's save dialog titled Export with no start folder, which returns
// an empty string when the user cancels.
QString AskWithDialog(QWidget* parent, const QString& filter) {
  return QFileDialog::getSaveFileName(parent, QObject::tr("Export"), QString(), filter);
}
}  // namespace

print::PrintRequest DemoPrintRequest(grid::GridControl& control) { return print::DefaultRequest(control); }

// The window is the QObject parent, so the commands are deleted with it; the dialog stays the path
// question until SetExportPathQuestion replaces it.
PrintCommands::PrintCommands(QWidget* window, std::function<grid::GridControl&()> current)
    : QObject(window), window_(window), current_(std::move(current)), askPath_(AskWithDialog) {}

void PrintCommands::AddFileCommands(QMenu& file) {
  // Each action takes its object name from a k...Command constant, so it can be found by name.
  const auto add = [&](const char* name, const QString& text, auto command) {
    file.addAction(text, this, command)->setObjectName(name);
  };
  add(kPrintPreviewCommand, tr("Print Pre&view..."), [this] { Preview(); });
  add(kPrintCommand, tr("&Print..."), [this] { Print(); });
  add(kExportPdfCommand, tr("Export P&DF..."), [this] { ExportPdf(); });
  add(kExportSvgCommand, tr("Export S&VG..."), [this] { ExportSvg(); });
}

void PrintCommands::Preview() {
  grid::GridControl& control = current_();
  qt::ShowPrintPreview(window_, control, DemoPrintRequest(control));
}

void PrintCommands::Print() {
  // Nothing is printed when the print dialog is cancelled; the control is fetched only after
  // acceptance.
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, window_);
  if (dialog.exec() != QDialog::Accepted) return;
  grid::GridControl& control = current_();
  try {
    qt::PrintControl(control, DemoPrintRequest(control), printer);
  } catch (const Error& e) {
    QMessageBox::warning(window_, tr("Print"), QString::fromStdString(e.Description()));
  }
}

bool PrintCommands::ExportPdf() { return Export(tr("PDF files (*.pdf)"), true); }
bool PrintCommands::ExportSvg() { return Export(tr("SVG pictures (*.svg)"), false); }

// pdf picks the writer: true for PDF, false for SVG. An empty path means the question was
// cancelled, and false is returned with nothing written. An Error from building the job or writing
// the file is shown and also gives false.
bool PrintCommands::Export(const QString& filter, bool pdf) {
  const QString path = askPath_(window_, filter);
  if (path.isEmpty()) return false;
  grid::GridControl& control = current_();
  try {
    print::PrintJob job(control, DemoPrintRequest(control));
    if (pdf)
      qt::WritePdf(job, path.toStdString());
    else
      qt::WriteSvg(job, path.toStdString());
    return true;
  } catch (const Error& e) {
    QMessageBox::warning(window_, tr("Export"), QString::fromStdString(e.Description()));
    return false;
  }
}

}  // namespace vantrel::demo
