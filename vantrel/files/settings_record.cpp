/*
 * Moves the settings record between clsProperties and the file. SettingsOf copies the properties
 * into SettingsValues, which WriteSettingsRecord passes through VisitSettings with a FieldWriter;
 * ReadSettingsRecord passes a fresh SettingsValues through the same VisitSettings with a
 * FieldReader, and ApplySettings copies the result back. Both directions walk one field list, so a
 * field added or moved there changes reading and writing together. The layout decides only where
 * AllowAddDialog and UseOtherCategories sit: in place, absent, or appended.
 */
#include "vantrel/files/settings_record.h"

#include <bit>

#include "vantrel/files/byte_reader.h"
#include "vantrel/files/byte_writer.h"
#include "vantrel/model/properties.h"

namespace vantrel::files {

namespace {
// A colour travels as its raw 32-bit pattern; ReadColor undoes the same bit_cast, so a saved
// colour reads back unchanged.
void WriteColor(ByteWriter& writer, Color value) { writer.WriteI32(std::bit_cast<int32_t>(value)); }
Color ReadColor(BoundedByteReader& reader) { return std::bit_cast<Color>(reader.ReadI32()); }

// The one field order of the record; the old layout skips the two flags in place.
template <class Values, class Field>
void VisitSettings(Values& v, bool withDialogFlags, Field&& field) {
  // Values is const when writing and mutable when reading, matching the Field methods' by-value
  // and by-reference parameters; each call moves one field, so the order of these lines is the
  // byte order of the record.
  field.Flag(v.AllowAdd);
  // Without the dialog flags, AllowDelete follows AllowAdd directly.
  if (withDialogFlags) field.Flag(v.AllowAddDialog);
  field.Flag(v.AllowDelete);
  field.Flag(v.AllowEdit);
  field.Flag(v.AllowMove);
  field.Flag(v.AllowProperties);
  field.Colour(v.ApptBackColor);
  field.Colour(v.ApptForeColor);
  field.Flag(v.AutoSelect);
  field.Colour(v.BackColor);
  field.Flag(v.CategoryBar);
  field.Flag(v.ConflictWarn);
  field.Text(v.DateFormat);
  field.Long(v.DayLength);
  field.Flag(v.Enabled);
  field.Colour(v.ForeColor);
  field.Text(v.HeaderDateFormat);
  field.Colour(v.HiliteBackColor);
  field.Colour(v.HiliteForeColor);
  field.SerialDate(v.MaxDate);
  field.SerialDate(v.MinDate);
  field.Long(v.ScheduleIncrement);
  field.SerialDate(v.StartTime);
  if (withDialogFlags) field.Flag(v.UseOtherCategories);
}

struct FieldWriter {
  ByteWriter& writer;
  void Flag(bool value) { writer.WriteFlag(value); }
  void Colour(Color value) { WriteColor(writer, value); }
  void Text(const std::string& value) { writer.WriteText(value); }
  void Long(int32_t value) { writer.WriteI32(value); }
  void SerialDate(Date value) { writer.WriteSerialDate(value); }
};

// Each method overwrites its field in place with the next value of the matching type read from the
// file.
struct FieldReader {
  BoundedByteReader& reader;
  void Flag(bool& value) { value = reader.ReadFlag(); }
  void Colour(Color& value) { value = ReadColor(reader); }
  void Text(std::string& value) { value = reader.ReadText(); }
  void Long(int32_t& value) { value = reader.ReadI32(); }
  void SerialDate(Date& value) { value = reader.ReadSerialDate(); }
};
}  // namespace

SettingsValues SettingsOf(const clsProperties& s) {
  SettingsValues v;
  v.AllowAdd = s.AllowAdd();
  v.AllowAddDialog = s.AllowAddDialog();
  v.AllowDelete = s.AllowDelete();
  v.AllowEdit = s.AllowEdit();
  v.AllowMove = s.AllowMove();
  v.AllowProperties = s.AllowProperties();
  v.ApptBackColor = s.ApptBackColor();
  v.ApptForeColor = s.ApptForeColor();
  v.AutoSelect = s.AutoSelect();
  v.BackColor = s.BackColor();
  v.CategoryBar = s.CategoryBar();
  v.ConflictWarn = s.ConflictWarn();
  v.DateFormat = s.DateFormat();
  v.DayLength = s.DayLength();
  v.Enabled = s.Enabled();
  v.ForeColor = s.ForeColor();
  v.HeaderDateFormat = s.HeaderDateFormat();
  v.HiliteBackColor = s.HiliteBackColor();
  v.HiliteForeColor = s.HiliteForeColor();
  v.MaxDate = s.MaxDate();
  v.MinDate = s.MinDate();
  v.ScheduleIncrement = s.ScheduleIncrement();
  v.StartTime = s.StartTime();
  v.UseOtherCategories = s.UseOtherCategories();
  return v;
}

void WriteSettingsRecord(ByteWriter& writer, const SettingsValues& values) {
  // Always the current layout, with both flags in place.
  VisitSettings(values, true, FieldWriter{writer});
}

SettingsValues ReadSettingsRecord(BoundedByteReader& reader, SettingsLayout layout) {
  SettingsValues values;
  // For 1003 the visit skips both flags, which are then read after StartTime as AllowAddDialog,
  // UseOtherCategories; the current layout puts AllowAddDialog second instead. For 1002 both stay
  // false.
  VisitSettings(values, layout == SettingsLayout::Current, FieldReader{reader});
  if (layout == SettingsLayout::OldWithExtension) {
    values.AllowAddDialog = reader.ReadFlag();
    values.UseOtherCategories = reader.ReadFlag();
  }
  return values;
}

void ApplySettings(clsProperties& s, const SettingsValues& v, SettingsLayout layout) {
  // With the Old layout the two flags were never read, so their setters are skipped and the
  // properties keep the values they already held.
  const bool hasDialogFlags = layout != SettingsLayout::Old;
  if (hasDialogFlags) s.SetAllowAddDialog(v.AllowAddDialog);
  s.SetAllowAdd(v.AllowAdd);
  s.SetAllowDelete(v.AllowDelete);
  s.SetAllowEdit(v.AllowEdit);
  s.SetAllowMove(v.AllowMove);
  s.SetAllowProperties(v.AllowProperties);
  s.SetApptBackColor(v.ApptBackColor);
  s.SetApptForeColor(v.ApptForeColor);
  s.SetAutoSelect(v.AutoSelect);
  s.SetBackColor(v.BackColor);
  s.SetCategoryBar(v.CategoryBar);
  s.SetConflictWarn(v.ConflictWarn);
  s.SetDateFormat(v.DateFormat);
  s.SetDayLength(v.DayLength);
  s.SetEnabled(v.Enabled);
  s.SetForeColor(v.ForeColor);
  s.SetHeaderDateFormat(v.HeaderDateFormat);
  s.SetHiliteBackColor(v.HiliteBackColor);
  s.SetHiliteForeColor(v.HiliteForeColor);
  s.SetMaxDate(v.MaxDate);
  s.SetMinDate(v.MinDate);
  s.SetScheduleIncrement(v.ScheduleIncrement);
  s.SetStartTime(v.StartTime);
  if (hasDialogFlags) s.SetUseOtherCategories(v.UseOtherCategories);
}

}  // namespace vantrel::files
