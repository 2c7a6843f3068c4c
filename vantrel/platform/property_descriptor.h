#pragma once
// What a control says about each of its properties, once: its name and type,
// its default and the values it refuses, what a write causes, which controls
// have it, and its key in the host's property store. A control keeps one table
// of these in store order (the order in which its keys are written and read);
// its setters, its first start, its store reading and writing and its settings
// record all work from that table.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "vantrel/core/error_numbers.h"
#include "vantrel/platform/property_value.h"

namespace vantrel::platform {

enum class PropertyType { Boolean, Long, DateTime, Text, Colour, Font };

// What a write causes, always in this order: the value is stored in the
// control, copied into its settings record, the control repaints, and the host
// is told that the property changed.
enum WriteEffect : uint8_t {
  kStore = 1,
  kRecordCopy = 2,
  kRepaint = 4,
  kNotify = 8,
  // A repaint only when the value turns true from false (a switch that holds
  // repaints back shows the held-back state when it is released).
  kRepaintWhenTurnedOn = 16,
};
using WriteEffects = uint8_t;

// The controls that keep properties in a store.
enum class ControlKind { Schedule, RoomSchedule, WeekPlanner };
inline constexpr size_t kControlKindCount = 3;

// Where the default of a key comes from when it is not a fixed value.
enum class DefaultSource {
  Fixed,
  // The host's ambient font.
  AmbientFont,
  // The control's font size in points times two, not rounded.
  FontSizeTimesTwo,
};

struct PropertyDescriptor {
  std::string_view name;
  PropertyType type;
  // Its key in the host's property store; empty when it is not stored.
  std::string_view key;
  DefaultSource defaultSource;
  // The value of a new instance and the default of its key (DefaultSource::Fixed).
  PropertyValue defaultValue;
  // Per control kind: the effects of a write, or nothing when the control lacks it.
  std::array<std::optional<WriteEffects>, kControlKindCount> effects;
  // The errors a write may refuse a value with; a refusal changes nothing.
  std::vector<ErrorCode> refusals;
  // Per control kind: its place when the control's settings record is filled
  // from the control and applied back to it (1 first), 0 when that record does
  // not carry it. Two properties of one rank are applied together.
  std::array<int, kControlKindCount> applyRank{};
  // False when a new instance keeps what the control started with.
  bool setOnInit = true;

  bool Has(ControlKind kind) const { return effects[static_cast<size_t>(kind)].has_value(); }
  WriteEffects EffectsFor(ControlKind kind) const { return effects[static_cast<size_t>(kind)].value_or(0); }
  int ApplyRankFor(ControlKind kind) const { return applyRank[static_cast<size_t>(kind)]; }
};

}  // namespace vantrel::platform
