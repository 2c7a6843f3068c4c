#pragma once
// The platform services the library reaches the outside world through. A front
// end installs its own at start-up; any service it leaves out, and everything
// before an install, is served by the headless backend.

#include <memory>

namespace vantrel::platform {

class MessageBoxService;
class Locale;
class SurfaceFactory;

struct Services {
  std::shared_ptr<MessageBoxService> messageBoxes;
  std::shared_ptr<Locale> locale;
  std::shared_ptr<SurfaceFactory> surfaces;
};

// The services in force.
Services& Current();
// Replaces the services in force; empty members are filled from the headless backend.
void Install(Services services);

}  // namespace vantrel::platform
