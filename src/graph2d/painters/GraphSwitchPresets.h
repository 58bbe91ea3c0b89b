// How the coordinate system of the current graph looks: the switches of the
// topic's style record, overridden by the fixed presets of some topics.
#pragma once

namespace kv {

// Sets GraphShowAxes, GraphShowAxisLabels, GraphShowGrid, GraphShowScale,
// GraphAxesInFront, GraphAxesInside and GraphStyleAxisColor from style record
// GraphStyleIndex, then applies the topic presets in their fixed order (a
// later preset overrides an earlier one); GraphShowValues changes only where
// a preset sets it. Returns true for the construction examples, whose graph
// settings commands are locked.
bool ApplyGraphSwitchPresets();

}  // namespace kv
