#pragma once
// The --pdf and --svg outputs of vantrel-render: the print request made from
// the options, the pages painted through Qt's vector painters on the offscreen
// platform, and the files written whole or not at all.

#include "render/render_options.h"
#include "vantrel/grid/grid_control.h"

namespace vantrel::render {

// Writes the PDF and SVG files the options ask for and prints a line for
// each; false (after a message on stderr) when the request or a file fails.
bool WritePrintOutputs(grid::GridControl& control, const RenderOptions& options);

}  // namespace vantrel::render
