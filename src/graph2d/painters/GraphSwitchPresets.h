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

struct GraphTopicRecord;

// The place of the record in the cascade of the topics' own examples (its
// OwnExample), 0 without that rule.
int OwnExamplePlaceOf(const GraphTopicRecord& record);

// The place of the record in the cascade of the figures' views (its View), 0
// without one.
int TopicViewPlaceOf(const GraphTopicRecord& record);

// How the tick values of the figure on show read, and whether "Reset view to
// default" keeps its state: what the records whose View holds for GraphMode
// set.
struct ShownTopicView {
    bool WholeXValuesInFrame = false;
    bool WholeXValues = false;
    bool TwoDecimalYValues = false;
    bool EveryThirdYValue = false;
    bool ResetViewStays = false;
};
ShownTopicView CurrentTopicView();

}  // namespace kv
