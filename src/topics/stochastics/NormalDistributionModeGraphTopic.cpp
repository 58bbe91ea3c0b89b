// What the 2D graph window asks of the interactive normal distribution
// (GraphMode): its panel and its figure.
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "platform/base/NumberText.h"
#include "topics/stochastics/NormalCurveFigure.h"
#include "topics/stochastics/NormalCurveMath.h"
#include "topics/stochastics/NormalDistributionPanel.h"

namespace kv {

namespace {

bool IsNormalDistributionMode() { return GraphMode == kModeNormalDistribution; }

// Reads the panel again on each paint, so the scroll bars and the box are the one place where the
// figure's parameters live. Without a panel nothing is painted, and the return value is the same.
IllustrationEnd NormalCurvesBlock(Canvas& layer) {
    if (!gNormalDistributionPanel) return IllustrationEnd::Continue;
    // The pen entries are left out here and keep their defaults 1 and 2 until an item replaces
    // them. Items count from 0 and entries from 1: item "0" gives entry 1, and so does a text that
    // is no number.
    NormalCurveSettings s{gNormalDistributionPanel->Scr_My->Position(), gNormalDistributionPanel->Scr_Sigma->Position(),
                          gNormalDistributionPanel->Chb_Verteilung->Checked()};
    // The positions are whole hundredths. Dividing by 100.0L instead of 100 keeps the decimals, so
    // that position 150 reads as 1.5 and not as 1.
    gNormalDistributionPanel->Label1->SetCaption(NormalParameterText(s.meanPosition / 100.0L));
    gNormalDistributionPanel->Label2->SetCaption(NormalParameterText(s.variancePosition / 100.0L));
    // Each curve takes the pen its item of the hand-over list names.
    for (std::size_t i = 0; i < 2; ++i)
        if (GraphItemList && GraphItemList->size() > static_cast<qsizetype>(i))
            s.penEntries[i] = StrToIntDef(GraphItemList->at(static_cast<qsizetype>(i)).trimmed(), 0) + 1;
    PaintNormalCurves(layer, s);
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kNormalCurveForms[] = {
    OwnParameterForm<NormalDistributionPanel, gNormalDistributionPanel>(490, "Form288", kModeNormalDistribution),
};

}  // namespace

extern const GraphTopicRecord kNormalDistributionModeTopic{
    .Name = "Normal distribution by GraphMode (Form288)",
    .Illustration = {.Place = 99, .Runs = IsNormalDistributionMode, .Paint = NormalCurvesBlock},
    .ParameterForms = kNormalCurveForms,
};
const GraphTopicRegistration kNormalDistributionModeTopicRegistration{kNormalDistributionModeTopic};

}  // namespace kv
