// What the 2D graph window asks of the topic "Display formats of complex
// numbers": its panel and its figure.
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/numbers/ComplexFormatsFigure.h"
#include "topics/numbers/ComplexFormatsPanel.h"

namespace kv {

namespace {

bool IsComplexFormatsMode() { return GraphMode == kModeComplexFormats; }

// The number of the panel; while an edit holds no number (as after a change
// of the conversion, which empties both) nothing is drawn.
IllustrationEnd ComplexFormatsBlock(Canvas& layer) {
    if (!gComplexFormatsPanel) return IllustrationEnd::Continue;
    if (const auto settings = gComplexFormatsPanel->Settings()) PaintComplexFormats(layer, *settings);
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kComplexFormatsForms[] = {
    OwnParameterForm<ComplexFormatsPanel, gComplexFormatsPanel>(630, "Form303", kModeComplexFormats),
};

}  // namespace

extern const GraphTopicRecord kComplexFormatsTopic{
    .Name = "Display formats of complex numbers (Form303)",
    .Illustration = {.Place = 47, .Runs = IsComplexFormatsMode, .Paint = ComplexFormatsBlock},
    .ParameterForms = kComplexFormatsForms,
};
const GraphTopicRegistration kComplexFormatsTopicRegistration{kComplexFormatsTopic};

}  // namespace kv
