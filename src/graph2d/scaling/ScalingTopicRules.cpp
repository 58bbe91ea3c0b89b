/*
 * Picks out the topic records for each of the five rule cascades by handing GraphTopicsAt a
 * function that reads one step's place from a record's Scaling part.
 */
#include "graph2d/scaling/ScalingTopicRules.h"

#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphTopics.h"

namespace kv {

namespace {

template <class Rule>
int StepPlace(const GraphTopicStep<Rule>& step) {
    // A step without a Run counts as place 0 whatever its Place holds: Place 30 with no Run gives
    // 0, with one 30.
    return step.Run ? step.Place : 0;
}

int LayoutPlaceOf(const GraphTopicRecord& r) { return StepPlace(r.Scaling.Layout); }
int BrushLayoutPlaceOf(const GraphTopicRecord& r) { return StepPlace(r.Scaling.BrushLayout); }
int ListLayoutPlaceOf(const GraphTopicRecord& r) { return StepPlace(r.Scaling.ListLayout); }
int LineCaptionPlaceOf(const GraphTopicRecord& r) { return StepPlace(r.Scaling.LineCaptions); }
int FillEntryPlaceOf(const GraphTopicRecord& r) { return StepPlace(r.Scaling.FillEntries); }

}  // namespace

// These five differ only in the place function passed, so each must name the step its callers go
// on to run.
std::span<const GraphTopicRecord* const> ScalingLayoutTopics() { return GraphTopicsAt(&LayoutPlaceOf); }
std::span<const GraphTopicRecord* const> ScalingBrushLayoutTopics() { return GraphTopicsAt(&BrushLayoutPlaceOf); }
std::span<const GraphTopicRecord* const> ScalingListLayoutTopics() { return GraphTopicsAt(&ListLayoutPlaceOf); }
std::span<const GraphTopicRecord* const> LineCaptionTopics() { return GraphTopicsAt(&LineCaptionPlaceOf); }
std::span<const GraphTopicRecord* const> FillEntryTopics() { return GraphTopicsAt(&FillEntryPlaceOf); }

}  // namespace kv
