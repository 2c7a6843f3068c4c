/*
 * Turns a print job's pages into PDF bytes, SVG bytes, printer output or a print preview. Paint
 * starts a QPainter on a paged device and hands the job a PagedCanvas, which opens a new sheet for
 * every page after the first; SvgBytes instead sizes one tall picture and hands the job a
 * StackedCanvas, which moves the origin down by a page and a gap for each page. Both canvases draw
 * through a PainterSurface in pixels of 1/96 inch. WritePdf and WriteSvg make the whole file in
 * memory before ReplaceFileContents puts it in place.
 */
#include "vantrel/qt/print_output.h"

#include <QBuffer>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSvgGenerator>
#include <optional>

#include "vantrel/core/error.h"
#include "vantrel/platform/safe_file_replace.h"
#include "vantrel/qt/painter_surface.h"
#include "vantrel/qt/qt_text.h"

namespace vantrel::qt {

namespace {
// The paper's pixels are 1/96 inch; this converts paper sizes to inches, reads the printer's sheet
// and sets the SVG resolution.
constexpr double kPixelsPerInch = 96.0;
// The gap between pages stacked in an SVG picture.
constexpr int kSvgPageGap = 16;
constexpr const char* kCreator = "Vantrel";

// Pages of a paged device (PDF writer, printer): a new sheet for every page after the first.
class PagedCanvas : public print::PageCanvas {
 public:
  PagedCanvas(QPagedPaintDevice& device, QPainter& painter, const print::Paper& paper)
      : device_(device), surface_(painter, paper.width, paper.height) {}
  void BeginPage(int index, int) override {
    // The painter's begin already opened the first sheet, so page 0 draws on it and only later
    // pages ask for a new one.
    if (index > 0) device_.newPage();
  }
  platform::Surface& PageSurface() override { return surface_; }
  void SetClip(const std::optional<print::PixelRect>& clip) override { surface_.SetClip(clip); }

 private:
  QPagedPaintDevice& device_;
  PainterSurface surface_;
};

// Pages of one SVG picture, one below the other.
class StackedCanvas : public print::PageCanvas {
 public:
  StackedCanvas(QPainter& painter, const print::Paper& paper)
      : paper_(paper), surface_(painter, paper.width, paper.height) {}
  void BeginPage(int index, int) override {
    // The previous page's clip is lifted first, so it cannot cut the new page; then, on paper 1056
    // high, page index 2 starts at y = 2 * (1056 + 16) = 2144.
    surface_.SetClip(std::nullopt);
    surface_.SetOrigin(0, index * (paper_.height + kSvgPageGap));
  }
  platform::Surface& PageSurface() override { return surface_; }
  void SetClip(const std::optional<print::PixelRect>& clip) override { surface_.SetClip(clip); }

 private:
  print::Paper paper_;
  PainterSurface surface_;
};

QPageLayout LayoutOf(const print::Paper& paper) {
  // For paper 816 by 1056 pixels this gives 8.5 by 11 inches; ExactMatch keeps that exact size,
  // and the margins are zero so the page fills the sheet.
  const QPageSize size(QSizeF(paper.width / kPixelsPerInch, paper.height / kPixelsPerInch), QPageSize::Inch,
                       QString(), QPageSize::ExactMatch);
  return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

void Paint(print::PrintJob& job, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) throw Error(75, "Path/File access error: the pages could not be started.");
  PagedCanvas canvas(device, painter, job.Request().paper);
  job.PaintAll(canvas);
  // Ending the painter finishes the document on the device before the caller goes on to read its
  // bytes.
  painter.end();
}

std::string BytesOf(const QByteArray& bytes) { return std::string(bytes.constData(), static_cast<size_t>(bytes.size())); }

print::Paper PaperOf(const QPrinter& printer) {
  // The whole sheet, margins included, in the printer's orientation at 96 per inch, so a landscape
  // sheet comes out wider than high.
  const QRect full = printer.pageLayout().fullRectPixels(static_cast<int>(kPixelsPerInch));
  return {full.width(), full.height()};
}
}  // namespace

std::string PdfBytes(print::PrintJob& job) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The writer lives only in this inner scope, so it is destroyed before the buffer closes and
    // the bytes are copied out.
    QPdfWriter writer(&buffer);
    writer.setCreator(kCreator);
    writer.setPageLayout(LayoutOf(job.Request().paper));
    Paint(job, writer);
  }
  buffer.close();
  return BytesOf(bytes);
}

std::string SvgBytes(print::PrintJob& job) {
  const print::Paper paper = job.Request().paper;
  const int pages = job.PageCount();
  // One tall picture: three pages 1056 high with 16-pixel gaps make 3 * 1056 + 2 * 16 = 3200.
  const int height = pages * paper.height + (pages - 1) * kSvgPageGap;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setResolution(static_cast<int>(kPixelsPerInch));
  generator.setSize(QSize(paper.width, height));
  // The view box equals the size, so one SVG unit is one pixel of the paper.
  generator.setViewBox(QRect(0, 0, paper.width, height));
  generator.setDescription(kCreator);
  QPainter painter;
  if (!painter.begin(&generator)) throw Error(75, "Path/File access error: the picture could not be started.");
  StackedCanvas canvas(painter, paper);
  job.PaintAll(canvas);
  painter.end();
  buffer.close();
  return BytesOf(bytes);
}

void WritePdf(print::PrintJob& job, const std::string& path) { platform::ReplaceFileContents(path, PdfBytes(job)); }

void WriteSvg(print::PrintJob& job, const std::string& path) { platform::ReplaceFileContents(path, SvgBytes(job)); }

void PrintControl(grid::GridControl& control, print::PrintRequest request, QPrinter& printer) {
  // With full page on, the painter's origin is the sheet's corner, matching the full-sheet paper
  // that PaperOf reads.
  printer.setFullPage(true);
  // The request is a copy, so the caller's paper is left as it was.
  request.paper = PaperOf(printer);
  print::PrintJob job(control, std::move(request));
  Paint(job, printer);
}

void ShowPrintPreview(QWidget* parent, grid::GridControl& control, const print::PrintRequest& request) {
  // A request that cannot print is told before an empty preview opens.
  try {
    // The job is built only for the Error its constructor raises on a bad request, and is then
    // dropped.
    print::PrintJob check(control, request);
  } catch (const Error& e) {
    QMessageBox::warning(parent, QStringLiteral("Print"), ToQString(e.Description()));
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setFullPage(true);
  printer.setPageLayout(LayoutOf(request.paper));
  QPrintPreviewDialog dialog(&printer, parent);
  std::optional<std::string> failure;
  // Each repaint of the preview and each print builds a new job on the target printer's paper, so
  // a paper or orientation chosen in the dialog takes effect; the last error is kept for after the
  // dialog.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
    try {
      PrintControl(control, request, *target);
    } catch (const Error& e) {
      failure = e.Description();
    }
  });
  dialog.exec();
  // The box waits for the dialog: no modal loop runs inside its painting.
  if (failure) QMessageBox::warning(parent, QStringLiteral("Print"), ToQString(*failure));
}

}  // namespace vantrel::qt
