#include "vantrel/pages/property_page.h"

#include "vantrel/platform/widget_factory.h"

namespace vantrel::pages {

PropertyPage::PropertyPage(const platform::Services& services, platform::Container* parent, const std::string& name,
                           std::string caption)
    : mServices(services), mCaption(std::move(caption)), mFrame(services.widgets->CreateFrame(parent, name)) {
  mFrame->Move({0, 0, kPageWidth, kPageHeight});
}

PropertyPage::~PropertyPage() = default;

void PropertyPage::SelectionChanged(const std::vector<grid::GridControl*>& selected) {
  mSelected = selected.empty() ? nullptr : selected.front();
  if (mSelected) Fill(*mSelected);
}

namespace {
constexpr const char* kApplyStepLabel = "Apply properties";
}  // namespace

void PropertyPage::ApplyChanges() {
  if (!mSelected) return;
  // One undo step for the whole page. A refused value stops the apply with
  // the writes before it kept, as hosts know it; the step holds those writes,
  // so the user can still take them back in one.
  grid::GridControl& control = *mSelected;
  control.BeginUndoStep(kApplyStepLabel);
  try {
    Apply(control);
  } catch (...) {
    control.EndUndoStep();
    throw;
  }
  control.EndUndoStep();
  // Applied in full: there is nothing left for the host to offer.
  SetChanged(false);
}

void PropertyPage::SetChanged(bool changed) {
  mChanged = changed;
  ChangedSet.Raise(changed);
}

}  // namespace vantrel::pages
