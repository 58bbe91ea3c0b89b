// What the 2D graph window asks of the topic "Angles in a circle": its figure,
// drawn over the construction objects, and its side panel.
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/geometry/graph-topics/AnglesInCircleFigure.h"
#include "topics/geometry/graph-topics/CircleAnglesPanel.h"

namespace kv {

namespace {

// The figure of the panel's settings; the panel's value labels follow its
// bars, and its bars are kept in the order B < A < C < D.
IllustrationEnd AnglesInCircleBlock(Canvas& layer) {
    if (gCircleAnglesPanel) {
        gCircleAnglesPanel->ShowValues();
        gCircleAnglesPanel->NarrowRanges();
    }
    PaintAnglesInCircle(layer, CurrentCircleAngleSettings());
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kAnglesInCircleForms[] = {
    OwnParameterForm<CircleAnglesPanel, gCircleAnglesPanel>(480, "Form287", kModeCircleAngles),
};

}  // namespace

extern const GraphTopicRecord kAnglesInCircleTopic{
    .Name = "Angles in a circle (Form287)",
    .Illustration = {.Place = 96, .Runs = IsAnglesInCircleMode, .Paint = AnglesInCircleBlock},
    .ParameterForms = kAnglesInCircleForms,
};
const GraphTopicRegistration kAnglesInCircleTopicRegistration{kAnglesInCircleTopic};

}  // namespace kv
