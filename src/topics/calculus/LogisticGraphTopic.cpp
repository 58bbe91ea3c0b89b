// What the 2D graph window asks of the topics "Logistic equation I" and
// "Logistic equation II": their parameter forms, their figures and the rule
// that keeps the parameter point of the cobweb diagram on its line.
#include "core/formula/FormulaEngine.h"
#include "graph2d/mouse/PickerGrid.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/calculus/LogisticFigure.h"
#include "topics/calculus/LogisticPanel.h"

namespace kv {

namespace {

bool IsLogisticIMode() { return GraphMode == kModeLogisticEquationI; }
bool IsLogisticIIMode() { return GraphMode == kModeLogisticEquationII; }

IllustrationEnd LogisticCobwebBlock(Canvas& layer) {
    if (!gLogisticPanel) return IllustrationEnd::Continue;
    gLogisticPanel->Label1->SetCaption(FixedText(gLogisticPanel->Scr_Param_R->Position(), 12, 0));
    PaintLogisticCobweb(layer, {PointY[1], gLogisticPanel->Scr_Param_R->Position(), gLogisticPanel->Chb_Punkte->Checked()});
    return IllustrationEnd::Continue;
}

IllustrationEnd LogisticSequenceBlock(Canvas& layer) {
    if (!gLogisticIIPanel) return IllustrationEnd::Continue;
    gLogisticIIPanel->ShowValues();
    PaintLogisticSequence(layer, {gLogisticIIPanel->Scr_Param_R->Position(), gLogisticIIPanel->Scr_Startwert->Position()});
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kLogisticIForms[] = {
    OwnParameterForm<LogisticPanel, gLogisticPanel>(270, "Form312", kModeLogisticEquationI),
};
constexpr GraphTopicParameterForm kLogisticIIForms[] = {
    OwnParameterForm<LogisticIIPanel, gLogisticIIPanel>(280, "Form313", kModeLogisticEquationII),
};

constexpr std::uint8_t kLogisticIModes[] = {kModeLogisticEquationI};
constexpr std::uint8_t kLogisticIIModes[] = {kModeLogisticEquationII};

// Both figures stand on a bare plot, axes, grid and scale marks off, in black;
// of the first twelve y values only every third is written.
constexpr GraphTopicView::Switches kBarePlot{.Axes = 0, .AxisLabels = 0, .Grid = 0, .Scale = 0, .AxesInFront = 0,
                                            .AxesInside = 0, .Values = {}, .AxisColour = 0};

// The parameter point stays in the column of x = 0.5, its height p between
// 1.005 and 4.
void ParameterPointOnItsLine(int, int, int Y, QPoint& picker) {
    using namespace picker_grid;
    picker.setX(Column(0.5));
    if (Y >= ViewOriginY - 1 / ViewScaleY + GraphTopOffset) picker.setY(Row(1.005));
    if (Y <= ViewOriginY - 4 / ViewScaleY + GraphTopOffset) picker.setY(Row(4));
}

}  // namespace

extern const GraphTopicRecord kLogisticEquationITopic{
    .Name = "Logistic equation I (Form312)",
    .Illustration = {.Place = 55, .Runs = IsLogisticIMode, .Paint = LogisticCobwebBlock},
    .ParameterForms = kLogisticIForms,
    .View = {.Place = 20, .Modes = kLogisticIModes, .Presets = kBarePlot, .EveryThirdYValue = true},
    .Mouse = {.Place = 635, .Modes = kLogisticIModes, .Drag = ParameterPointOnItsLine},
};
const GraphTopicRegistration kLogisticEquationITopicRegistration{kLogisticEquationITopic};

extern const GraphTopicRecord kLogisticEquationIITopic{
    .Name = "Logistic equation II (Form313)",
    .Illustration = {.Place = 56, .Runs = IsLogisticIIMode, .Paint = LogisticSequenceBlock},
    .ParameterForms = kLogisticIIForms,
    // The sequence counts its steps in whole numbers; its values keep two decimals.
    .View = {.Place = 30,
             .Modes = kLogisticIIModes,
             .Presets = kBarePlot,
             .WholeXValues = true,
             .TwoDecimalYValues = true,
             .EveryThirdYValue = true},
};
const GraphTopicRegistration kLogisticEquationIITopicRegistration{kLogisticEquationIITopic};

}  // namespace kv
