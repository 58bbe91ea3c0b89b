// The helpers the graph topic records of this folder share.
#pragma once

#include "core/forms/StylePreviews.h"
#include "core/formula/FormulaState.h"
#include "graph2d/legends/LegendTopics.h"
#include "topics/stochastics/MeasuredValuesPanel.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/WindowTopics.h"
#include "platform/base/NumberText.h"
#include "topics/stochastics/DistributionBars.h"
#include "topics/stochastics/DistributionGraphValues.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "topics/stochastics/MeasuredValuesWindow.h"
#include "topics/stochastics/HypothesisTestWindow.h"
#include "topics/stochastics/BinomialDistributionWindow.h"
#include "topics/stochastics/PoissonDistributionWindow.h"
#include "topics/stochastics/HypergeometricDistributionWindow.h"
#include "topics/stochastics/NormalDistributionWindow.h"
#include "topics/stochastics/ContinuousDistributionsWindow.h"

namespace kv {


// The range of the discrete distributions and of the hypothesis test form.
inline void DistributionRange() {
    if (!LinearScaling) {
        if (ShowDensity) SetViewRange(-20, 20, -1.2, 1.2);
        else SetViewRange(-20, 20, -1, 1);
    } else {
        if (ShowDensity) SetViewRange(-20, 20, -2.8, 1.2);
        else SetViewRange(-20, 20, -7.0 / 3, 1);
    }
}

// The stochastics ranges hold at creation and on reset alike.
inline bool CreationOrReset(ViewPresetStage stage) {
    return stage != ViewPresetStage::CreationSection;
}

// The bars of a distribution window whose graph button holds the graph
// window open: P(X = k) for the density, F(k) for the distribution.
// Put under the topic's record; where several windows hold their graph, the
// first of the figure cascade draws.
inline void ReadDistributionBars(CurveTopics& topics, const GraphTopicRecord& topic, const DistributionWindow* form,
                                 std::uint8_t flag, double shift, int fill, int record) {
    if (!form || !flag || GraphMode != kModeNone) return;
    DistributionGraph& g = topics.Topics.Put<DistributionGraph>(topic);
    g.Kind = DistributionGraphKind::Bars;
    g.Cumulative = ShowDensity == 0;
    const QStringList* list = g.Cumulative ? form->DistributionList.get() : form->DensityList.get();
    if (list) g.Values = *list;
    g.Bars = form->Chb_Balken->Checked();
    g.Text = form->Chb_Text->Checked();
    g.Contour = form->Chb_Linie->Checked();
    g.Shift = shift;
    g.Fill = FillColours[static_cast<std::size_t>(fill)];
    const TopicGraphStyle& style = GraphStyles[static_cast<std::size_t>(record)];
    g.ContourColour = style.Colors[0];
    g.ContourStyle = style.Styles[0];
    g.ContourWidth = style.Bold[0] ? 2 : 1;
}

// The distribution graph the topic's reader put, drawn instead of the curves.
inline FigureStep DistributionGraphFigure(FigureCanvas& canvas, const CurveTopics& topics,
                                          const GraphTopicRecord& topic) {
    const DistributionGraph* g = topics.Topics.Find<DistributionGraph>(topic);
    if (!g || g->Kind == DistributionGraphKind::None) return FigureStep::Continue;
    PaintDistributionGraph(canvas.Curves(), canvas.GraphArea(), *g);
    canvas.EndPaintBoxCanvases();
    return FigureStep::Finish;
}

// What the legends and the histogram texts take from the windows.
inline QString TextOf(const Edit* edit) {
    return edit ? edit->Text() : QString();
}

}  // namespace kv
