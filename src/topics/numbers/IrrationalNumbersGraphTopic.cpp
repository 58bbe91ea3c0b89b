// What the 2D graph window asks of the topic "Irrational numbers".
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/numbers/SquareRootSpiralFigure.h"
#include "topics/numbers/IrrationalNumbersPanel.h"

namespace kv {

namespace {

bool IsIrrationalNumbersMode() { return GraphMode == kModeIrrationalNumbers; }

// The spiral the panel sets; its texts are written whatever the text switch says.
IllustrationEnd SquareRootSpiralBlock(Canvas& layer) {
    if (!gIrrationalNumbersPanel) return IllustrationEnd::Continue;
    gIrrationalNumbersPanel->ShowValues();
    PaintSquareRootSpiral(layer, gIrrationalNumbersPanel->Settings());
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kIrrationalNumbersForms[] = {
    OwnParameterForm<IrrationalNumbersPanel, gIrrationalNumbersPanel>(380, "Form277", kModeIrrationalNumbers),
};

}  // namespace

extern const GraphTopicRecord kIrrationalNumbersTopic{
    .Name = "Irrational numbers (Form277)",
    .Illustration = {.Place = 136, .Runs = IsIrrationalNumbersMode, .Paint = SquareRootSpiralBlock},
    .ParameterForms = kIrrationalNumbersForms,
};
const GraphTopicRegistration kIrrationalNumbersTopicRegistration{kIrrationalNumbersTopic};

}  // namespace kv
