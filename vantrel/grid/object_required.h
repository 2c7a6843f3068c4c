#pragma once
// A host may replace a control's collections by reference, also with nothing.
// Code that needs the object then fails with the platform's error for an
// unset object, which the repaint steps report like any other failure.

#include <memory>

#include "vantrel/core/error.h"

namespace vantrel::grid {

template <class T>
T& Required(const std::shared_ptr<T>& object) {
  if (!object) throw Error(errnum::kObjectNotSet);
  return *object;
}

}  // namespace vantrel::grid
