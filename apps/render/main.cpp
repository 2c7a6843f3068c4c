// vantrel-render: draws a schedule file, or the built-in sample, as a day grid
// or a room grid on the headless platform and writes the grid surface to PNG.

#include <cstdio>
#include <exception>

#include "render/render_job.h"

int main(int argc, char** argv) {
  try {
    return vantrel::render::RunRender(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vantrel-render: %s\n", error.what());
    return vantrel::render::kExitFailure;
  }
}
