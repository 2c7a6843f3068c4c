/*
 * Reports the exception being handled in the standard error box, choosing number and text by its
 * type, under the caller's procedure text.
 */
#include "vantrel/grid/report_caught.h"

#include <exception>
#include <new>

#include "vantrel/model/error.h"
#include "vantrel/model/globals.h"

namespace vantrel::grid {

namespace {
constexpr int32_t kOutOfMemory = 7;
constexpr int32_t kInternalError = 51;
}  // namespace

void ReportCaught(const std::string& procedure) noexcept {
  try {
    // Rethrowing sorts the active exception by type; with none active this calls std::terminate.
    throw;
  } catch (const Error& error) {
    ReportError(error.Number(), error.Description(), procedure);
  } catch (const std::bad_alloc&) {
    ReportError(kOutOfMemory, "Out of memory", procedure);
  } catch (const std::exception& error) {
    ReportError(kInternalError, error.what(), procedure);
  } catch (...) {
    ReportError(kInternalError, "Internal error", procedure);
  }
}

}  // namespace vantrel::grid
