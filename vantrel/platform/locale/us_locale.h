#pragma once
// United States English, the product's default locale: 5/6/2000, 9:30 AM,
// 9:30:00 AM, "." as the decimal point and "," between thousands.

#include "vantrel/platform/locale/convention_locale.h"

namespace vantrel::platform {

LocaleConventions UnitedStatesConventions();

class UnitedStatesLocale : public ConventionLocale {
 public:
  UnitedStatesLocale();
};

}  // namespace vantrel::platform
