/*
 * Turns the chart's settings and switches into a DistributionGraph and lets the shared bar painter
 * draw it. The numbers come from ChartValues, the colours and line style from the global style
 * tables, and the choice between single probabilities and running sums from the global
 * ShowDensity. The title block is written last, on top of the graph.
 */
#include "topics/stochastics/DistributionChartFigure.h"

#include "core/settings/GraphStyles.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "platform/gfx/Canvas.h"
#include "topics/stochastics/DistributionBars.h"

namespace kv {

namespace {

struct KindLook {
    int fill;      // the bars' entry of FillColours
    int record;    // the polyline's GraphStyles record
    double shift;  // the left edge of bar 0
};

KindLook LookOf(DistributionChartKind kind) {
    switch (kind) {
    case DistributionChartKind::Binomial: return {27, 34, BinomialBarShift};
    case DistributionChartKind::Poisson: return {28, 35, PoissonBarShift};
    case DistributionChartKind::Hypergeometric: return {29, 36, HypergeometricBarShift};
    }
    // A kind outside the enumeration is drawn with the binomial look.
    return {27, 34, BinomialBarShift};
}

}  // namespace

void PaintDistributionChart(Canvas& layer, const DistributionChartInput& chart, bool titles) {
    layer.Brush.SetStyle(BrushStyle::Clear);
    layer.Pen.Width = 1;
    layer.Pen.Color = clBlack;
    const DistributionChartValues values = ChartValues(chart.Settings);
    const KindLook look = LookOf(chart.Settings.Kind);

    // The bars, labels, ticks and polyline are those of the distribution
    // windows' graph: "Density" (ShowDensity 1) shows P(X = k),
    // "Distribution" the running sums F(k).
    DistributionGraph g;
    g.Kind = DistributionGraphKind::Bars;
    g.Cumulative = ShowDensity == 0;
    g.Values = g.Cumulative ? values.FTexts : values.PTexts;
    g.Bars = chart.Switches.Bars;
    g.Text = chart.Switches.Text;
    g.Contour = chart.Switches.Progression;
    g.Shift = look.shift;
    g.Fill = FillColours[static_cast<std::size_t>(look.fill)];
    const TopicGraphStyle& style = GraphStyles[static_cast<std::size_t>(look.record)];
    g.ContourColour = style.Colors[0];
    g.ContourStyle = style.Styles[0];
    // Bold is expressed as a pen width of 2.
    g.ContourWidth = style.Bold[0] ? 2 : 1;
    // The heading canvas is used for the operating characteristic, so for bars the same layer can
    // serve as both.
    PaintDistributionGraph(layer, layer, g);

    if (!titles) return;
    layer.Brush.SetStyle(BrushStyle::Clear);
    layer.Font.Style = static_cast<FontStyles>(layer.Font.Style | fsBold);
    layer.Font.Color = clBlack;
    int y = 20;
    // The title follows the radio button, whereas the bars follow ShowDensity; the two have to
    // agree for the heading to match the graph.
    for (const QString& line : ChartTitleLines(chart.Settings, chart.Switches.DensityChecked)) {
        layer.TextOut(20, y, line);
        y += 20;
    }
    // Bold is taken off again so that it does not carry over to later text on this layer.
    layer.Font.Style = static_cast<FontStyles>(layer.Font.Style & ~fsBold);
}

}  // namespace kv
