#include "vantrel/qt/no_modal_loop_scope.h"

namespace vantrel::qt {

namespace {
// Events nest (a resize that repaints, a scroll bar moved inside a resize).
int gOpenScopes = 0;
}  // namespace

NoModalLoopScope::NoModalLoopScope() { ++gOpenScopes; }

NoModalLoopScope::~NoModalLoopScope() { --gOpenScopes; }

bool NoModalLoopScope::Active() { return gOpenScopes > 0; }

}  // namespace vantrel::qt
