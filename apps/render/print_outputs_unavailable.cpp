#include <cstdio>

#include "render/print_outputs.h"

namespace vantrel::render {

// A build without Qt has no vector painter to print with.
bool WritePrintOutputs(grid::GridControl&, const RenderOptions&) {
  std::fprintf(stderr, "vantrel-render: --pdf and --svg need the Qt front end, which this build leaves out\n");
  return false;
}

}  // namespace vantrel::render
