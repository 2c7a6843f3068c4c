#pragma once
// Printed pages in the Qt front end: to a printer, to a PDF or SVG file, and a
// ready print preview. A host needs two lines:
//
//   vantrel::print::PrintRequest request;  // layout, dates, hours, rooms
//   vantrel::qt::ShowPrintPreview(window, schedule, request);
//
// Files are written whole or not at all: the bytes are made in memory and put
// in place by the same safe replace as schedule files.

#include <string>

#include "vantrel/grid/grid_control.h"
#include "vantrel/print/print_job.h"

class QPrinter;
class QWidget;

namespace vantrel::qt {

// The job's pages as a PDF file on the job's paper; text stays text, with the
// fonts embedded. Raises vantrel::Error when the file cannot be written.
void WritePdf(print::PrintJob& job, const std::string& path);
// The job's pages in one SVG file, one below the other, with the texts as text.
void WriteSvg(print::PrintJob& job, const std::string& path);
// The PDF or SVG bytes, for hosts that keep them elsewhere.
std::string PdfBytes(print::PrintJob& job);
std::string SvgBytes(print::PrintJob& job);

// Prints the control on the printer's paper and orientation (the request's
// paper is replaced by the printer's). Raises vantrel::Error on a bad request.
void PrintControl(grid::GridControl& control, print::PrintRequest request, QPrinter& printer);

// Qt's print preview dialog on the control, starting on the request's paper;
// Print in the dialog prints. Returns when the dialog closes. A bad request
// is shown in a message box.
void ShowPrintPreview(QWidget* parent, grid::GridControl& control, const print::PrintRequest& request);

}  // namespace vantrel::qt
