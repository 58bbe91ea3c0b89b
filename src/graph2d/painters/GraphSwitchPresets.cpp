// The graph switches of a paint: style record first, then the topic presets.
#include "graph2d/painters/GraphSwitchPresets.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/settings/GraphStyles.h"
#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphTopics.h"

namespace kv {

namespace {

// One row of presets; an empty value leaves the switch as it is.
struct Preset {
    // The presets below fill these fields by position, so their order must stay. Preset{1, 1, 0,
    // 1, 0, 1, {}, 0} means axes, labels and scale on, grid and front off, axes inside on, values
    // untouched and colour 0.
    std::optional<std::uint8_t> axes, labels, grid, scale, front, inside, values;
    std::optional<TColor> colour;

    // Tests whether a value is present, not what it is: a 0 is written and switches off, while an
    // empty field keeps what the style record or an earlier preset set.
    void Apply() const {
        if (axes) GraphShowAxes = *axes;
        if (labels) GraphShowAxisLabels = *labels;
        if (grid) GraphShowGrid = *grid;
        if (scale) GraphShowScale = *scale;
        if (front) GraphAxesInFront = *front;
        if (inside) GraphAxesInside = *inside;
        if (colour) GraphStyleAxisColor = *colour;
        if (values) GraphShowValues = *values;
    }
};

// Axes, labels, grid, scale marks and front all off.
Preset AllOff() { return Preset{0, 0, 0, 0, 0, {}, {}, {}}; }

// Whether a topic says its own example drives the graph.
bool OwnExampleRuns() {
    bool runs = false;
    // There is no early exit, so each listed record's Run is called even after one has answered
    // true.
    for (const GraphTopicRecord* record : GraphTopicsAt(&OwnExamplePlaceOf))
        if (record->OwnExample.Run()) runs = true;
    return runs;
}

bool ViewHolds(const GraphTopicView& view) {
    return std::find(view.Modes.begin(), view.Modes.end(), GraphMode) != view.Modes.end();
}

// The switches the figures on show preset, in the order of their places.
void ApplyTopicViewPresets() {
    for (const GraphTopicRecord* record : GraphTopicsAt(&TopicViewPlaceOf)) {
        if (!ViewHolds(record->View)) continue;
        const GraphTopicView::Switches& s = record->View.Presets;
        // The arguments follow Preset's field order, not that of the record, with the colour last.
        Preset{s.Axes, s.AxisLabels, s.Grid, s.Scale, s.AxesInFront, s.AxesInside, s.Values, s.AxisColour}.Apply();
    }
}

}  // namespace

int OwnExamplePlaceOf(const GraphTopicRecord& record) { return record.OwnExample.Run ? record.OwnExample.Place : 0; }

int TopicViewPlaceOf(const GraphTopicRecord& record) { return record.View.Place; }

// The flags are joined with OR, so several matching records add up and their order does not
// matter, unlike in ApplyTopicViewPresets, where the later record wins.
ShownTopicView CurrentTopicView() {
    ShownTopicView shown;
    for (const GraphTopicRecord* record : GraphTopicsAt(&TopicViewPlaceOf)) {
        const GraphTopicView& view = record->View;
        if (!ViewHolds(view)) continue;
        shown.WholeXValuesInFrame |= view.WholeXValuesInFrame;
        shown.WholeXValues |= view.WholeXValues;
        shown.TwoDecimalYValues |= view.TwoDecimalYValues;
        shown.EveryThirdYValue |= view.EveryThirdYValue;
        shown.ResetViewStays |= view.ResetViewStays;
    }
    return shown;
}

bool ApplyGraphSwitchPresets() {
    // The record writes all seven switches anew, so of the switches handled here only
    // GraphShowValues can carry over from an earlier paint.
    const TopicGraphStyle& record = GraphStyles.at(GraphStyleIndex);
    GraphShowAxes = record.KoordZeig;
    GraphShowAxisLabels = record.KoordBeschr;
    GraphShowGrid = record.RasterZeig;
    GraphShowScale = record.KoordSkal;
    GraphAxesInFront = record.Koordvorn;
    GraphStyleAxisColor = record.KoordCol;
    GraphAxesInside = record.KoordInnen;

    const bool constructionExample =
        (GraphStyleIndex == kStyleObjectConstruction || GraphStyleIndex == kStyleAuxConstruction) &&
        ConstructionExample != 0;
    if (constructionExample) {
        GraphAxesInside = 0;
        if (ConstructionExample == 2) Preset{1, 1, 0, 1, 0, 1, {}, 0}.Apply();
        // Example 2 has its fixed look from the line above. With ExampleViewFlag set, examples 3
        // and 6 lose the whole coordinate system and the others keep just axes and grid; without
        // the flag the record's switches stand, except GraphAxesInside.
        const bool plainView = ConstructionExample == 3 || ConstructionExample == 6;
        if (plainView && ExampleViewFlag) AllOff().Apply();
        if (!plainView && ConstructionExample != 2 && ExampleViewFlag) Preset{1, 0, 1, 0, 0, {}, {}, {}}.Apply();
    }
    if (TangentCotangentMode || SineCosineMode) {
        Preset p = AllOff();
        p.values = 0;
        p.Apply();
    }
    // With LinesAndVectorsMode the LinearCombinationMode preset further down turns axes, labels
    // and scale on again, but its empty values field keeps the 1 set here.
    if (LineSlopeMode || LinesAndVectorsMode) {
        Preset p = AllOff();
        p.values = 1;
        p.Apply();
    }
    if (TangentNormalGraph && ExampleRunning)
        Preset{1, 1, 0, 1, 0, static_cast<std::uint8_t>(OwnExampleRuns() ? 0 : 1), 1, 0}.Apply();
    // Runs after the mode flags and before the three presets below, so a figure's view overrides
    // the former and yields to the latter.
    ApplyTopicViewPresets();
    if (GraphMode == kModeSquareRoots || GraphMode == kModeDecimalFraction) Preset{0, 0, 0, 0, 0, 0, 0, 0}.Apply();
    if (GraphMode == kModeAdditionSubtraction) Preset{0, 0, 0, 0, 0, 1, 1, 0}.Apply();
    if (LinearCombinationMode || LinesAndVectorsMode) Preset{1, 1, 0, 1, 0, 0, {}, 0}.Apply();
    return constructionExample;
}

}  // namespace kv
