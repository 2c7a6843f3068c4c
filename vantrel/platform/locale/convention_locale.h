#pragma once
// A locale service driven entirely by a table of conventions: the United States
// default and any other locale a host describes the same way.

#include "vantrel/platform/locale.h"
#include "vantrel/platform/locale/locale_conventions.h"

namespace vantrel::platform {

class ConventionLocale : public Locale {
 public:
  explicit ConventionLocale(LocaleConventions conventions);

  const LocaleConventions& Conventions() const { return conventions_; }

  std::string ShortDate(Date value) const override;
  std::string LongDate(Date value) const override;
  std::string ShortTime(Date value) const override;
  std::string MediumTime(Date value) const override;
  std::string LongTime(Date value) const override;
  std::string DateText(Date value) const override;
  std::string Format(Date value, std::string_view pattern) const override;
  std::string FormatNumber(double value, std::string_view pattern) const override;
  std::string DayName(int weekday, bool abbreviated) const override;
  std::string MonthName(int month, bool abbreviated) const override;
  std::optional<Date> ParseDateTime(std::string_view text) const override;
  std::optional<double> ParseNumber(std::string_view text) const override;

 private:
  LocaleConventions conventions_;
};

}  // namespace vantrel::platform
