#pragma once
// The properties of the controls, each described once (its descriptor). The
// grid controls' properties are also bound once to the grid engine (how it is
// read, written through its setter, loaded straight into its member, and
// copied to and from the settings record); the week planner binds the
// descriptors it shares with them, and its own, to its engine. The setters'
// common path, a new instance's values, the property store and the settings
// record all walk these tables.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "vantrel/core/color.h"
#include "vantrel/core/serial_date.h"
#include "vantrel/grid/grid_geometry.h"
#include "vantrel/platform/font.h"
#include "vantrel/platform/property_descriptor.h"

namespace vantrel {
class clsProperties;
}

namespace vantrel::grid {

class GridEngine;

// In store order: the position of each property in the table.
enum class PropertyId {
  BackColor,
  ForeColor,
  Enabled,
  Font,
  RowHeight,
  MinDate,
  StartTime,
  MaxDate,
  DayLength,
  ApptBackColor,
  ApptForeColor,
  AutoRedraw,
  AllowDelete,
  ScheduleIncrement,
  AllowEdit,
  AllowProperties,
  AllowMove,
  AutoSelect,
  HiliteBackColor,
  HiliteForeColor,
  ConflictWarn,
  AllowAdd,
  HeaderDateFormat,
  CategoryBar,
  AllowAddDialog,
  UseOtherCategories,
  OverlapLayout,
  UndoLimit,
  UndoKeys,
  // The week planner's own, after those the grids have.
  ApptColor,
  AutoWidth,
};
inline constexpr size_t kGridPropertyCount = static_cast<size_t>(PropertyId::UndoKeys) + 1;
inline constexpr size_t kPropertyCount = static_cast<size_t>(PropertyId::AutoWidth) + 1;

// A property's value as the control holds it: the font by reference.
using SettingValue = std::variant<bool, int32_t, Color, Date, std::string, platform::FontPtr>;

struct GridProperty {
  PropertyId id;
  platform::PropertyDescriptor descriptor;
  // The public getter and setter.
  SettingValue (*get)(const GridEngine&);
  void (*set)(GridEngine&, const SettingValue&);
  // Straight into the member, as a stored instance is read (no checks, no effects).
  void (*load)(GridEngine&, const SettingValue&);
  // The same-named field of the settings record; null when the record has none.
  SettingValue (*fromRecord)(const clsProperties&);
  void (*toRecord)(clsProperties&, const SettingValue&);
};

const std::vector<GridProperty>& GridProperties();
const GridProperty& GridPropertyOf(PropertyId id);
// The descriptor of any property, the grids' or the planner's own.
const platform::PropertyDescriptor& DescriptorOf(PropertyId id);
platform::ControlKind ControlKindOf(GridKind kind);

// Between the control's values and the store's.
SettingValue FromStoreValue(platform::PropertyType type, const platform::PropertyValue& value);
platform::PropertyValue ToStoreValue(platform::PropertyType type, const SettingValue& value);
// The default of a property's key: its fixed value, or what the host's ambient
// font or the control's font size makes of it.
platform::PropertyValue StoreDefaultOf(const platform::PropertyDescriptor& descriptor,
                                       const platform::FontDescription& ambientFont, double fontSize);

}  // namespace vantrel::grid
