#pragma once
// pagGeneral: the "General" page of the two grid controls. It shows the
// behaviour switches and the time settings of the selected control, checks
// each typed value as the user leaves its field, and writes everything back
// through the control's public properties when the host applies it.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/pages/property_page.h"
#include "vantrel/platform/check_box.h"
#include "vantrel/platform/label.h"
#include "vantrel/platform/text_box.h"

namespace vantrel::pages {

class pagGeneral : public PropertyPage {
 public:
  pagGeneral(const platform::Services& services, platform::Container* parent);
  ~pagGeneral() override;

  platform::TextBox& txtDayLength() const { return *mTxtDayLength; }
  platform::TextBox& txtStartTime() const { return *mTxtStartTime; }
  platform::TextBox& txtMinDate() const { return *mTxtMinDate; }
  platform::TextBox& txtMaxDate() const { return *mTxtMaxDate; }
  platform::TextBox& txtDateFormat() const { return *mTxtDateFormat; }
  platform::TextBox& txtHeaderDateFormat() const { return *mTxtHeaderDateFormat; }

 protected:
  void Fill(grid::GridControl& control) override;
  void Apply(grid::GridControl& control) override;

 private:
  // The check boxes, in the order of the table they are created from.
  enum Check { AllowAdd, AllowDelete, AllowEdit, AllowMove, AllowProperties, AutoSelect, ConflictWarn, Enabled,
               CategoryBar, kCheckCount };

  void CreateChildren();
  void ConnectFields();
  // The date fields and their labels, which a room grid has no use for.
  void ShowDateFields(bool visible);

  void txtStartTime_LostFocus();
  void txtDayLength_LostFocus();
  void DateField_LostFocus(platform::TextBox& field, std::string& lastAccepted, platform::TextBox& other,
                           bool fieldIsMin);
  // The hour of the day of the last accepted start time.
  int StartHour() const;
  void Warn(const std::string& text) const;

  std::string mLastStartTime;
  int32_t mLastDayLength = 0;
  std::string mLastMinDate;
  std::string mLastMaxDate;

  std::vector<std::unique_ptr<platform::Label>> mLabels;
  std::unique_ptr<platform::TextBox> mTxtDayLength;
  std::unique_ptr<platform::TextBox> mTxtStartTime;
  std::unique_ptr<platform::TextBox> mTxtMinDate;
  std::unique_ptr<platform::TextBox> mTxtMaxDate;
  std::unique_ptr<platform::TextBox> mTxtDateFormat;
  std::unique_ptr<platform::TextBox> mTxtHeaderDateFormat;
  std::array<std::unique_ptr<platform::CheckBox>, kCheckCount> mChecks;

  std::vector<Connection> mConnections;
};

}  // namespace vantrel::pages
