// What the 2D graph window asks of the topic Addition - Subtraction (GraphMode).
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/numbers/AdditionSubtractionFigure.h"
#include "topics/numbers/AdditionSubtractionPanel.h"

namespace kv {

namespace {

// The range is set only at the creation stage and only in this topic's mode; x from -10 to 10
// matches the ticks of the number line.
void AdditionSubtractionView(ViewPresetStage stage, const ViewPresetForms&) {
    if (stage == ViewPresetStage::Creation && GraphMode == kModeAdditionSubtraction) SetViewRange(-10, 10, -7, 3);
}

bool IsAdditionSubtractionMode() { return GraphMode == kModeAdditionSubtraction; }

// The number line the panel sets; its texts are written whatever the text switch says.
IllustrationEnd NumberLineBlock(Canvas& layer) {
    // Without a panel there are no numbers to draw; the illustration continues either way.
    if (!gAdditionSubtractionPanel) return IllustrationEnd::Continue;
    gAdditionSubtractionPanel->ShowValues();
    NumberLineSettings settings = gAdditionSubtractionPanel->Settings();
    // The reciprocal turns units per row into rows per unit: a scale of 0.02 gives 50. A scale of
    // zero or less would make no usable quotient, so the settings then keep the value they came
    // with.
    if (ViewScaleY > 0) settings.rowsPerUnit = 1 / static_cast<long double>(ViewScaleY);
    PaintNumberLine(layer, settings);
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kAdditionSubtractionForms[] = {
    OwnParameterForm<AdditionSubtractionPanel, gAdditionSubtractionPanel>(370, "Form276", kModeAdditionSubtraction),
};

}  // namespace

namespace {

constexpr std::uint8_t kAdditionSubtractionModes[] = {kModeAdditionSubtraction};

}  // namespace

extern const GraphTopicRecord kAdditionSubtractionTopic{
    .Name = "Addition - Subtraction (GraphMode)",
    .Places = {.Readers = 10, .CreationView = 190},
    .ViewPreset = AdditionSubtractionView,
    .Illustration = {.Place = 137, .Runs = IsAdditionSubtractionMode, .Paint = NumberLineBlock},
    .ParameterForms = kAdditionSubtractionForms,
    .Mouse = {.Place = 370, .Modes = kAdditionSubtractionModes, .Blocked = true},
};
// Defined after the record in the same file, so the record is initialised before the registration
// receives it.
const GraphTopicRegistration kAdditionSubtractionTopicRegistration{kAdditionSubtractionTopic};

}  // namespace kv
