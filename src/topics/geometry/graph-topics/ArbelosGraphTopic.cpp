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
#include "topics/geometry/graph-topics/Unit256.h"
#include "topics/geometry/graph-topics/Unit259.h"

namespace kv {

namespace {

bool IsArbelosMode() { return GraphMode == kModeArbelos; }

// The arbelos, whose form's radius label follows its scroll bar. Without
// its form open there are no switches to read and nothing is drawn.
IllustrationEnd ArbelosBlock(Canvas& layer) {
    if (!Form256) return IllustrationEnd::Continue;
    Form256->Label2->SetCaption(Form256->SizeText());
    const TheoremFigureOptions view{Form256->Chb_Punkte->Checked(), Form256->Chb_Koord->Checked(), false};
    PaintArbelosFigure(layer, view);
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kArbelosForms[] = {
    WithTopicSlider(OwnParameterForm<TForm256, Form256>(120, "Form256", kModeArbelos)),
    WithTopicSlider(OwnParameterForm<TForm259, Form259>(150, "Form259", kModeArchimedeanCircles)),
};

}  // namespace

extern const GraphTopicRecord kArbelosTopic{
    .Name = "Arbelos' theorem and Archimedes' circles (Form256, Form259)",
    .Illustration = {.Place = 13, .Runs = IsArbelosMode, .Paint = ArbelosBlock},
    .ParameterForms = kArbelosForms,
};
const GraphTopicRegistration kArbelosTopicRegistration{kArbelosTopic};

}  // namespace kv
