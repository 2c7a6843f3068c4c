#pragma once
// The settings record of a schedule file: the fields of clsProperties in file
// order. Formats 1002 and 1003 lack AllowAddDialog and UseOtherCategories in
// the record itself; 1003 appends the two as an extension.

#include <cstdint>
#include <string>

#include "vantrel/core/color.h"
#include "vantrel/core/serial_date.h"

namespace vantrel {
class clsProperties;
}

namespace vantrel::files {

class BoundedByteReader;
class ByteWriter;

struct SettingsValues {
  bool AllowAdd = false;
  bool AllowAddDialog = false;
  bool AllowDelete = false;
  bool AllowEdit = false;
  bool AllowMove = false;
  bool AllowProperties = false;
  Color ApptBackColor = 0;
  Color ApptForeColor = 0;
  bool AutoSelect = false;
  Color BackColor = 0;
  bool CategoryBar = false;
  bool ConflictWarn = false;
  std::string DateFormat;
  int32_t DayLength = 0;
  bool Enabled = false;
  Color ForeColor = 0;
  std::string HeaderDateFormat;
  Color HiliteBackColor = 0;
  Color HiliteForeColor = 0;
  Date MaxDate = 0;
  Date MinDate = 0;
  int32_t ScheduleIncrement = 0;
  Date StartTime = 0;
  bool UseOtherCategories = false;
};

enum class SettingsLayout {
  Current,          // every field in place
  Old,              // without AllowAddDialog and UseOtherCategories (1002)
  OldWithExtension  // the old record, then those two flags (1003)
};

SettingsValues SettingsOf(const clsProperties& settings);
void WriteSettingsRecord(ByteWriter& writer, const SettingsValues& values);
SettingsValues ReadSettingsRecord(BoundedByteReader& reader, SettingsLayout layout);
// Writes every field the layout carries through the record's ordinary writes,
// AllowAddDialog first.
void ApplySettings(clsProperties& settings, const SettingsValues& values, SettingsLayout layout);

}  // namespace vantrel::files
