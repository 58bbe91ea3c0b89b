// What the 2D graph window asks of the topic Construction with objects and auxiliary lines.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/WindowTopics.h"
#include "topics/graph-topic-frame/GraphTopicHelpers.h"
#include "graph2d/window/GraphTopicRecord.h"

namespace kv {

using namespace captions;

namespace {

void AuxConstructionCaption(QString& caption) {
    if (AuxConstructionMode)
        caption = ObjectFileCaption(QStringLiteral("Construction with objects and auxiliary lines"));
}

int AuxConstructionHelp() { return GraphStyleIndex == kStyleAuxConstruction ? 1073 : 0; }

// The construction shows its objects only: on the last curve the paint
// finishes without plotting it. The sine-cosine and large-numbers figures,
// the hypothesis test graph and a topic that takes the object commands away
// (the direction fields) plot their curves.
FigureStep AuxConstructionCurves(FigureCanvas&, const CurveTopics&, int j) {
    if (!AuxConstructionMode || SineCosineMode || LargeNumbersMode || HypothesisTestGraph) return FigureStep::Continue;
    if (CurrentWindowTopics().NoObjectCommands) return FigureStep::Continue;
    const int last = GraphFormulaListMode ? (GraphFormulaList ? static_cast<int>(GraphFormulaList->size()) - 1 : -1) : 0;
    return j == last ? FigureStep::Finish : FigureStep::Continue;
}

}  // namespace

extern const GraphTopicRecord kAuxConstructionTopic;

namespace {

// The construction keeps no pens of its own; its section holds the switches.
bool AuxConstructionSectionOpen(const StyleTopics&, bool) { return AuxConstructionMode != 0; }

// The construction has no lines to style in the dialog.
void AuxConstructionLayout(ScalingDialogLayout& dialog, const StyleTopics&, bool) {
    if (AuxConstructionMode) dialog.Compact();
}

}  // namespace

extern const GraphTopicRecord kAuxConstructionTopic{
    .Name = "Construction with objects and auxiliary lines",
    .Places = {.Readers = 20, .Caption = 70, .Help = 250},
    .Caption = AuxConstructionCaption,
    .HelpContext = AuxConstructionHelp,
    .StyleSection = {.Place = 550, .Section = "OBM", .SlotCount = 0, .Open = AuxConstructionSectionOpen},
    .Scaling = {.Layout = {10, AuxConstructionLayout}},
    .Figure = {25, AuxConstructionCurves},
};
const GraphTopicRegistration kAuxConstructionTopicRegistration{kAuxConstructionTopic};

}  // namespace kv
