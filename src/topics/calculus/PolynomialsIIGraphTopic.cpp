// What the 2D graph window asks of the topic Polynomials II.
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/calculus/PolynomialsIIFigure.h"
#include "topics/calculus/PolynomialsIIPanel.h"

namespace kv {

namespace {

// The polynomial through the dragged points, with what its panel switches on.
IllustrationEnd PolynomialsIIBlock(Canvas& layer) {
    PaintPolynomialsII(layer, CurrentPolynomialsIIOptions());
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kPolynomialsIIForms[] = {
    OwnParameterForm<PolynomialsIIPanel, gPolynomialsIIPanel>(660, "Form307", kModePolynomialsII),
};

}  // namespace

extern const GraphTopicRecord kPolynomialsIITopic{
    .Name = "Polynomials II (Form307)",
    .Illustration = {.Place = 50, .Runs = IsPolynomialsIIMode, .Paint = PolynomialsIIBlock},
    .ParameterForms = kPolynomialsIIForms,
};
const GraphTopicRegistration kPolynomialsIITopicRegistration{kPolynomialsIITopic};

}  // namespace kv
