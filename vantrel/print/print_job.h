#pragma once
// Printing a grid control: the request is checked and paginated first, then
// each page is drawn by the grid's own drawing procedures onto a recording
// surface and played onto the page, with a title line, the page number and
// count and a legend of the categories used on the page. What is printed is
// therefore drawn by the same code as what is shown.
//
// The job draws with a control of its own (the same kind, the same settings,
// the same items and lists), so the host's control is left as it was apart
// from the drawn places of its items, which the job repaints the control to
// restore.

#include <memory>
#include <string>
#include <vector>

#include "vantrel/grid/grid_control.h"
#include "vantrel/print/page_canvas.h"
#include "vantrel/print/print_request.h"

namespace vantrel::print {

class PrintJob {
 public:
  // Raises an Error (5) with a description of what is wrong with the request:
  // an empty range, dates beyond the control's, unknown rooms or hours, or a
  // paper too small for one column.
  PrintJob(grid::GridControl& control, PrintRequest request);
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  int PageCount() const;
  const PrintRequest& Request() const;
  // Paints page `index` (0-based), begun on the canvas.
  void PaintPage(int index, PageCanvas& canvas);
  // Every page in order.
  void PaintAll(PageCanvas& canvas);
  // Where the grid's picture sits on page `index`, for grid layouts; empty for the list.
  PixelRect GridArea(int index) const;

  class Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace vantrel::print
