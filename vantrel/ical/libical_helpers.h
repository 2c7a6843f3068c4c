#pragma once
// Small helpers over libical shared by the calendar export and import: owned
// components, extension properties and parameters by name. Only this layer's
// sources include it; libical stays private to the layer.

#include <libical/ical.h>

#include <memory>
#include <optional>
#include <string>

namespace vantrel::ical {

struct ComponentFree {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using OwnedComponent = std::unique_ptr<icalcomponent, ComponentFree>;

// libical aborts on its own errors unless told otherwise; the callers here
// check every result themselves.
void KeepLibicalErrorsNonFatal();

// Adds NAME:value as a text-valued extension property and returns it.
icalproperty* AddExtension(icalcomponent* component, const char* name, const std::string& value);
// Adds a parameter NAME=value to an extension property.
void AddExtensionParameter(icalproperty* property, const char* name, const std::string& value);

const char* ExtensionName(icalproperty* property);
// The text of an extension property, escapes undone.
std::string ExtensionText(icalproperty* property);
std::optional<std::string> ExtensionParameter(icalproperty* property, const char* name);

}  // namespace vantrel::ical
