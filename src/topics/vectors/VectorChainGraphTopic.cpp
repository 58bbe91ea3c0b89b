// What the 2D graph window asks of the topics "Vector addition in plane" and
// "Resultand": their parameter forms and figures.
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/vectors/Unit330.h"
#include "topics/vectors/VectorChainFigure.h"

namespace kv {

namespace {

bool IsVectorAdditionMode() { return GraphMode == kModeVectorAddition; }
bool IsResultantMode() { return GraphMode == kModeResultant; }

IllustrationEnd VectorChainBlock(Canvas& layer) {
    if (!Form330) return IllustrationEnd::Continue;
    PaintVectorChain(layer, {Form330->Chb_Hilfslinien->Checked(), Form330->Chb_Punkte->Checked(),
                             Form330->Chb_Koord->Checked()});
    return IllustrationEnd::Continue;
}

IllustrationEnd ResultantBlock(Canvas& layer) {
    if (!Form351) return IllustrationEnd::Continue;
    PaintResultant(layer, {Form351->Chb_Punkte->Checked(), Form351->Chb_Koord->Checked()});
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kVectorAdditionForms[] = {
    OwnParameterForm<TForm330, Form330>(770, "Form330", kModeVectorAddition),
};
constexpr GraphTopicParameterForm kResultantForms[] = {
    OwnParameterForm<TForm351, Form351>(310, "Form351", kModeResultant),
};

}  // namespace

extern const GraphTopicRecord kVectorAdditionTopic{
    .Name = "2D-Vector addition (Form330)",
    .Illustration = {.Place = 62, .Runs = IsVectorAdditionMode, .Paint = VectorChainBlock},
    .ParameterForms = kVectorAdditionForms,
};
const GraphTopicRegistration kVectorAdditionTopicRegistration{kVectorAdditionTopic};

extern const GraphTopicRecord kResultantTopic{
    .Name = "Resultand (Form351)",
    .Illustration = {.Place = 63, .Runs = IsResultantMode, .Paint = ResultantBlock},
    .ParameterForms = kResultantForms,
};
const GraphTopicRegistration kResultantTopicRegistration{kResultantTopic};

}  // namespace kv
