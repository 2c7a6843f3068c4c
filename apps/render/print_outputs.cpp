/*
 * Turns the render options into a print request for a grid control and writes that job as PDF, SVG
 * or both through Qt's painters. RequestOf starts from the library's default request and overrides
 * the layout, paper, date and hour range, rooms and notes. Dates come from fixed-position
 * year-month-day text that IsoDate checks. A GuiApplicationScope is made first so that Qt has a
 * GUI application, on the offscreen platform when no platform was chosen. Library Errors,
 * including a refused date, end as one message and false.
 */
#include "render/print_outputs.h"

#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "vantrel/core/error.h"
#include "vantrel/core/serial_date.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/print/print_defaults.h"
#include "vantrel/print/print_job.h"
#include "vantrel/qt/print_output.h"

namespace vantrel::render {

namespace {
void Fail(const std::string& message) { std::fprintf(stderr, "vantrel-render: %s\n", message.c_str()); }

// Reads characters 0-3 as the year, 5-6 as the month and 8-9 as the day. For a February 30,
// DateSerial yields a March date, so the parts no longer match and Error 5 is thrown.
Date IsoDate(const std::string& text) {
  const int year = std::stoi(text.substr(0, 4));
  const int month = std::stoi(text.substr(5, 2));
  const int day = std::stoi(text.substr(8, 2));
  const Date date = DateSerial(year, month, day);
  // DateSerial rolls a day past the month's end over; a date that does not exist is refused.
  const DateParts parts = PartsOf(date);
  if (parts.year != year || parts.month != month || parts.day != day)
    throw Error(5, "there is no date " + text);
  return date;
}

// Unknown names, like "a4" itself, give A4.
print::PaperSize PaperOf(const std::string& name) {
  if (name == "letter") return print::PaperSize::Letter;
  if (name == "a3") return print::PaperSize::A3;
  if (name == "legal") return print::PaperSize::Legal;
  return print::PaperSize::A4;
}

// A day grid starts from its whole MinDate..MaxDate range, floored to whole days. --from and --to
// then override either end, and the hours change only when given. Rooms and notes are always taken
// from the options.
print::PrintRequest RequestOf(grid::GridControl& control, const RenderOptions& options) {
  const grid::GridEngine& engine = grid::EngineOf(control);
  print::PrintRequest request = print::DefaultRequest(control);
  request.layout = options.layout == "rooms"  ? print::PrintLayout::Rooms
                   : options.layout == "list" ? print::PrintLayout::List
                                              : print::PrintLayout::DayWeek;
  request.paper = print::PaperPixels(PaperOf(options.paper),
                                     options.portrait ? print::Orientation::Portrait : print::Orientation::Landscape);
  // A day grid prints its whole range unless told otherwise; a room grid its default date.
  if (engine.Kind() == grid::GridKind::Days) {
    request.firstDate = std::floor(engine.MinDate());
    request.lastDate = std::floor(engine.MaxDate());
  }
  if (!options.from.empty()) request.firstDate = IsoDate(options.from);
  if (!options.to.empty()) request.lastDate = IsoDate(options.to);
  if (options.firstHour) request.firstHour = *options.firstHour;
  if (options.lastHour) request.lastHour = *options.lastHour;
  request.rooms = options.rooms;
  request.withNotes = options.notes;
  return request;
}

// Qt's painters need a GUI application; without a display, the offscreen platform serves.
class GuiApplicationScope {
 public:
  // An existing application is reused. QT_QPA_PLATFORM is set to offscreen only when the
  // environment leaves it unset, so a chosen platform still applies. The created application lives
  // until the scope ends.
  GuiApplicationScope() {
    if (QGuiApplication::instance()) return;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  }

 private:
  // QGuiApplication needs argc and argv to stay valid for its lifetime; as members declared before
  // app_, they are destroyed after it.
  int argc_ = 1;
  char name_[sizeof("vantrel-render")] = "vantrel-render";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};
}  // namespace

// The GUI scope spans the whole job. Both files come from one job, so their page counts agree, and
// an output whose option is empty is skipped.
bool WritePrintOutputs(grid::GridControl& control, const RenderOptions& options) {
  const GuiApplicationScope gui;
  try {
    print::PrintJob job(control, RequestOf(control, options));
    if (!options.pdf.empty()) {
      qt::WritePdf(job, options.pdf);
      std::printf("%s: %d page(s), %s layout, PDF\n", options.pdf.c_str(), job.PageCount(), options.layout.c_str());
    }
    if (!options.svg.empty()) {
      qt::WriteSvg(job, options.svg);
      std::printf("%s: %d page(s), %s layout, SVG\n", options.svg.c_str(), job.PageCount(), options.layout.c_str());
    }
    return true;
  } catch (const Error& error) {
    Fail("cannot print: " + error.Description());
    return false;
  }
}

}  // namespace vantrel::render
