// What the 2D graph window asks of "Arbelos' theorem" and "Archimedes'
// circles": the figure of the arbelos with its parameter form, and the
// parameter form of the twin circles, whose figure the triangle in a
// semicircle carries.
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/geometry/graph-topics/ArbelosFigure.h"
#include "topics/geometry/graph-topics/RightTriangleFigure.h"
#include "topics/geometry/graph-topics/ArbelosPanel.h"
#include "topics/geometry/graph-topics/ArchimedesCirclesPanel.h"

namespace kv {

namespace {

bool IsArbelosMode() { return GraphMode == kModeArbelos; }

// The arbelos, whose form's radius label follows its scroll bar. Without
// its form open there are no switches to read and nothing is drawn.
IllustrationEnd ArbelosBlock(Canvas& layer) {
    if (!gArbelosPanel) return IllustrationEnd::Continue;
    gArbelosPanel->Label2->SetCaption(gArbelosPanel->SizeText());
    const TheoremFigureOptions view{gArbelosPanel->Chb_Punkte->Checked(), gArbelosPanel->Chb_Koord->Checked(), false};
    PaintArbelosFigure(layer, view);
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kArbelosForms[] = {
    WithTopicSlider(OwnParameterForm<ArbelosPanel, gArbelosPanel>(120, "Form256", kModeArbelos)),
    WithTopicSlider(OwnParameterForm<ArchimedesCirclesPanel, gArchimedesCirclesPanel>(150, "Form259", kModeArchimedeanCircles)),
};

}  // namespace

extern const GraphTopicRecord kArbelosTopic{
    .Name = "Arbelos' theorem and Archimedes' circles (Form256, Form259)",
    .Illustration = {.Place = 13, .Runs = IsArbelosMode, .Paint = ArbelosBlock},
    .ParameterForms = kArbelosForms,
};
const GraphTopicRegistration kArbelosTopicRegistration{kArbelosTopic};

}  // namespace kv
