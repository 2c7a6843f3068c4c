/*
 * Thin wrappers over libical for the calendar export and import, writing and reading extension
 * properties and their parameters by name. libical's possibly null C strings come back as empty
 * strings, or as an absent optional for a parameter that is not there, so callers never handle
 * null.
 */
#include "vantrel/ical/libical_helpers.h"

#include <cstring>

namespace vantrel::ical {

// Passing 0 makes libical report its errors instead of aborting on them.
void KeepLibicalErrorsNonFatal() { icalerror_set_errors_are_fatal(0); }

icalproperty* AddExtension(icalcomponent* component, const char* name, const std::string& value) {
  // Untyped: libical would split a typed text value at its commas on reading.
  icalproperty* property = icalproperty_new(ICAL_X_PROPERTY);
  icalproperty_set_x_name(property, name);
  icalproperty_set_value(property, icalvalue_new_x(value.c_str()));
  icalcomponent_add_property(component, property);
  return property;
}

void AddExtensionParameter(icalproperty* property, const char* name, const std::string& value) {
  icalparameter* parameter = icalparameter_new_x(value.c_str());
  icalparameter_set_xname(parameter, name);
  icalproperty_add_parameter(property, parameter);
}

const char* ExtensionName(icalproperty* property) {
  const char* name = icalproperty_get_x_name(property);
  return name ? name : "";
}

std::string ExtensionText(icalproperty* property) {
  const icalvalue* value = icalproperty_get_value(property);
  // A property with no value reads as empty text, as does a null text below.
  if (!value) return {};
  // A value typed as text goes through the text accessor; any other type is read as the untyped
  // value that AddExtension writes.
  if (icalvalue_isa(value) == ICAL_TEXT_VALUE) {
    const char* text = icalvalue_get_text(value);
    return text ? text : "";
  }
  // libical undoes the text escapes of an untyped value itself.
  const char* raw = icalvalue_get_x(value);
  return raw ? raw : "";
}

// Only X parameters are scanned, and the first whose name matches exactly (case-sensitive) wins. A
// match with a null value gives an empty string; no match gives nullopt.
std::optional<std::string> ExtensionParameter(icalproperty* property, const char* name) {
  for (icalparameter* parameter = icalproperty_get_first_parameter(property, ICAL_X_PARAMETER); parameter;
       parameter = icalproperty_get_next_parameter(property, ICAL_X_PARAMETER)) {
    const char* xname = icalparameter_get_xname(parameter);
    if (xname && std::strcmp(xname, name) == 0) {
      const char* value = icalparameter_get_xvalue(parameter);
      return std::string(value ? value : "");
    }
  }
  return std::nullopt;
}

}  // namespace vantrel::ical
