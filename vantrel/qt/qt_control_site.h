#pragma once
// The site a Qt host gives an embedded control: a QWidget the control places
// its children in (its size is the control's size), the run-mode flag, the
// ambient font (the site widget's own font unless the host sets another), the
// property store the host keeps the control's settings in, and the
// notification that a property changed.

#include <QWidget>
#include <optional>
#include <string>

#include "vantrel/platform/host_container.h"
#include "vantrel/platform/memory_property_store.h"
#include "vantrel/qt/qt_widget.h"

namespace vantrel::qt {

platform::FontDescription DescriptionOf(const QFont& font);

class QtControlSite : public QtWidget<platform::HostContainer> {
 public:
  // A new site widget inside parent (nullptr: a top-level window).
  QtControlSite(QWidget* parent, std::string name);
  // The host's own widget serves as the site; it stays the host's.
  static std::unique_ptr<QtControlSite> ForHostWidget(QWidget* hostWidget, std::string name);
  ~QtControlSite() override;

  // Raises Resized when the size changed.
  void Move(const platform::TwipsRect& geometry) override;

  bool UserMode() const override { return userMode_; }
  platform::FontDescription AmbientFont() const override;
  void PropertyChanged(const std::string& propertyName) override;

  void SetUserMode(bool userMode) { userMode_ = userMode; }
  void SetAmbientFont(const platform::FontDescription& font) { ambientFont_ = font; }

  // The host's store of the control's properties.
  platform::MemoryPropertyStore& Store() { return store_; }
  const platform::MemoryPropertyStore& Store() const { return store_; }

  // The host hears of every property the control reports as changed.
  Event<const std::string&> PropertyChangedReported;

 private:
  class ResizeWatch;
  enum class SiteWidget { Owned, Hosts };
  QtControlSite(QWidget* widget, std::string name, SiteWidget ownership);
  // Once per new size, whether it came from Move or from the host's layout
  // (a hidden widget hears of its new size only when it is shown).
  void ReportSizeIfChanged();

  bool userMode_ = true;
  std::optional<platform::FontDescription> ambientFont_;
  platform::MemoryPropertyStore store_;
  QSize reportedSize_;
  std::unique_ptr<ResizeWatch> resizeWatch_;
};

}  // namespace vantrel::qt
