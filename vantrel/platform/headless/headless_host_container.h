#pragma once
// A headless host site for an embedded control: the run-mode flag, the
// ambient font and the control's size are set by the test playing the host,
// and the property-changed notifications are logged.

#include <vector>

#include "vantrel/platform/headless/headless_widget.h"
#include "vantrel/platform/host_container.h"

namespace vantrel::platform::headless {

// The pinned test font at the size of the classic dialog font.
inline constexpr double kHeadlessAmbientFontSize = 8.25;
FontDescription HeadlessAmbientFont();

class HeadlessHostContainer : public HeadlessWidget<HostContainer> {
 public:
  HeadlessHostContainer(std::shared_ptr<HeadlessDesktop> desktop, Container* parent, std::string name);

  // Raises Resized when the width or height changed.
  void Move(const TwipsRect& geometry) override;

  bool UserMode() const override { return userMode_; }
  FontDescription AmbientFont() const override { return ambientFont_; }
  void PropertyChanged(const std::string& propertyName) override {
    changed_.push_back(propertyName);
    PropertyChangedReported.Raise(propertyName);
  }

  void SetUserMode(bool userMode) { userMode_ = userMode; }
  void SetAmbientFont(const FontDescription& font) { ambientFont_ = font; }
  // The property names the control reported, in order.
  const std::vector<std::string>& ChangedProperties() const { return changed_; }
  void ClearChangedProperties() { changed_.clear(); }

  // The host's own handling of a change report (a test playing the host may do
  // anything here, replacing the control's collections included).
  Event<const std::string&> PropertyChangedReported;

 private:
  bool userMode_ = true;
  FontDescription ambientFont_ = HeadlessAmbientFont();
  std::vector<std::string> changed_;
};

}  // namespace vantrel::platform::headless
