#pragma once
// The demo's print commands on the File menu: Print Preview, Print, Export PDF
// and Export SVG of the schedule in front. The day schedule prints the week
// in view (seven days from the first visible one, as far as its dates go);
// the room schedule prints its rooms on the date of the selected item, or of
// its first item.

#include <QObject>
#include <QString>
#include <functional>

class QMenu;
class QWidget;

namespace vantrel::grid {
class GridControl;
}

namespace vantrel::print {
struct PrintRequest;
}

namespace vantrel::demo {

// The object names of the commands.
inline constexpr const char* kPrintPreviewCommand = "printPreview";
inline constexpr const char* kPrintCommand = "print";
inline constexpr const char* kExportPdfCommand = "exportPdf";
inline constexpr const char* kExportSvgCommand = "exportSvg";

// Where the exports go: asked with Qt's file dialog, or given by a test.
using ExportPathQuestion = std::function<QString(QWidget* parent, const QString& filter)>;

class PrintCommands : public QObject {
 public:
  PrintCommands(QWidget* window, std::function<grid::GridControl&()> current);

  void AddFileCommands(QMenu& file);
  void SetExportPathQuestion(ExportPathQuestion ask) { askPath_ = std::move(ask); }

  void Preview();
  void Print();
  // False when the user cancelled or the export failed (which is shown).
  bool ExportPdf();
  bool ExportSvg();

 private:
  bool Export(const QString& filter, bool pdf);

  QWidget* window_;
  std::function<grid::GridControl&()> current_;
  ExportPathQuestion askPath_;
};

// What the demo prints of a control: the library's default request.
print::PrintRequest DemoPrintRequest(grid::GridControl& control);

}  // namespace vantrel::demo
