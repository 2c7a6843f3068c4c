#pragma once
// Where a dragged item would land, as plain functions of the grid's geometry
// and the pointer: the drop point above the pointer, the edge zone that
// scrolls the grid, and the day or room and the time of the target. The drag
// tip, the auto-scroll and the drop all ask these, so the tip always names
// the place the drop takes.

#include <cstdint>

#include "vantrel/core/serial_date.h"
#include "vantrel/grid/grid_geometry.h"
#include "vantrel/platform/locale.h"

namespace vantrel::grid {

// The item hangs this far above the pointer while it is dragged: the drop
// point is this many pixels higher than the pointer.
inline constexpr float kDropPointAbove = 16;
// How deep each edge zone reaches into the surface, in pixels.
inline constexpr int32_t kEdgeZoneDepth = 24;

// The classic numbers of the zones.
enum class EdgeZone : int32_t { None = 0, Left = 1, Up = 2, Right = 3, Down = 4 };

inline float DropPointY(float pointerY) { return pointerY - kDropPointAbove; }

// The edge zone under the pointer, first match: left (up to 24 pixels right
// of the first column's left edge), right, up (down to 24 pixels below the
// headers), down. The zones are tested against the pointer itself, so each
// reaches the same depth into the surface.
EdgeZone EdgeZoneAt(const GridState& g, float pointerX, float pointerY);

// The time of day of the row under y, in whole minutes: the row's time read
// back through the locale's short time, whatever day the arithmetic landed on.
Date RowTimeThroughLocale(const GridState& g, const platform::Locale& locale, double y);

// Whether two times show the same minute in the locale's short time.
bool SameShortTimeMinute(const platform::Locale& locale, Date a, Date b);

struct DropTarget {
  // Days: the day of the column, limited to the days the grid shows.
  Date date = 0;
  // Rooms: the room's position, limited to 1..the number of rooms.
  int64_t room = 0;
  Date time = 0;
};

// The target of a drop point (whole pixels). Days limit the column to the
// days from MinDate to MaxDate and take the row as it is; rooms limit the
// column to the rooms there are and pull the time back so that an item of
// lengthMinutes ends by the end of the day shown. Either way the item lands
// in a column the grid draws, where the mouse can reach it again.
DropTarget DropTargetAt(const GridState& g, const platform::Locale& locale, int32_t lengthMinutes, int32_t x,
                        int32_t y);

}  // namespace vantrel::grid
