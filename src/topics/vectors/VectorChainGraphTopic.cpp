// What the 2D graph window asks of the topics "Vector addition in plane" and
// "Resultant": their parameter forms and figures.
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/vectors/VectorAddition2DPanel.h"
#include "topics/vectors/VectorChainFigure.h"

namespace kv {

namespace {

bool IsVectorAdditionMode() { return GraphMode == kModeVectorAddition; }
bool IsResultantMode() { return GraphMode == kModeResultant; }

// Does not test GraphMode itself; the topic record pairs it with IsVectorAdditionMode for that.
IllustrationEnd VectorChainBlock(Canvas& layer) {
    // The settings live in the form's check boxes, so without the form the figure is left out. The
    // result is Continue in both cases.
    if (!gVectorAddition2DPanel) return IllustrationEnd::Continue;
    // The braces fill VectorChainSettings by position: auxiliary lines, points, coordinates. All
    // three are bool, so a changed order would still compile and switch the wrong parts.
    PaintVectorChain(layer, {gVectorAddition2DPanel->Chb_Hilfslinien->Checked(), gVectorAddition2DPanel->Chb_Punkte->Checked(),
                             gVectorAddition2DPanel->Chb_Koord->Checked()});
    return IllustrationEnd::Continue;
}

IllustrationEnd ResultantBlock(Canvas& layer) {
    if (!gResultantPanel) return IllustrationEnd::Continue;
    PaintResultant(layer, {gResultantPanel->Chb_Punkte->Checked(), gResultantPanel->Chb_Koord->Checked()});
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kVectorAdditionForms[] = {
    OwnParameterForm<VectorAddition2DPanel, gVectorAddition2DPanel>(770, "Form330", kModeVectorAddition),
};
constexpr GraphTopicParameterForm kResultantForms[] = {
    OwnParameterForm<ResultantPanel, gResultantPanel>(310, "Form351", kModeResultant),
};

}  // namespace

// A const at namespace scope is local to its file by default; extern gives the record external
// linkage.
extern const GraphTopicRecord kVectorAdditionTopic{
    .Name = "2D-Vector addition (Form330)",
    .Illustration = {.Place = 62, .Runs = IsVectorAdditionMode, .Paint = VectorChainBlock},
    .ParameterForms = kVectorAdditionForms,
};
// The constructor runs during static initialization. The record stands above it because objects
// within one file are initialized in the order of their definition.
const GraphTopicRegistration kVectorAdditionTopicRegistration{kVectorAdditionTopic};

extern const GraphTopicRecord kResultantTopic{
    .Name = "Resultand (Form351)",
    .Illustration = {.Place = 63, .Runs = IsResultantMode, .Paint = ResultantBlock},
    .ParameterForms = kResultantForms,
};
const GraphTopicRegistration kResultantTopicRegistration{kResultantTopic};

}  // namespace kv
