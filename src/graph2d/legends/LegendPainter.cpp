// The legend painter: the fixed order of the topic blocks and the grid they
// write on.
#include "graph2d/legends/LegendPainter.h"

#include <QPoint>

#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/legends/MouseQuadrilateralLegend.h"
#include "graph2d/window/GraphAppearance.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/SymbolText.h"

namespace kv {

std::vector<LegendItem> CollectLegendItems(const LegendTopics& t) {
    std::vector<LegendItem> items;
    // The value lists of the figure topics come first; the topic blocks then
    // write their keys on the lines above them.
    AddTriangleValueLists(items, t.Triangles);
    if (t.Figure.Open) AddEllipsePolygonValueLists(items, t.Figure);

    if (GraphMode == kModeNone && t.CircleLine.Open) AddCircleLineLegend(items, t.CircleLine);
    if (t.Correlation) AddCorrelationLegend(items, *t.Correlation);
    if (PickersEnabled == 1 && GraphMode == kModeQuadrilateralGraphically && t.MouseQuadrilateralDiagonals)
        AddMouseQuadrilateralLegend(items, *t.MouseQuadrilateralDiagonals);
    if (PickersEnabled == 1 && GraphMode == kModeTriangleGraphically && t.MouseTriangleLines)
        AddMouseTriangleLegend(items, *t.MouseTriangleLines);
    AddTriangleLegends(items, t.Triangles);

    AddPolynomialsLegend(items, t.Polynomials);
    AddEquationLegend(items, t.Equation);
    AddFirstOrderOdeLegend(items, t.FirstOrderOde);
    AddSecondOrderOdeLegend(items, t.SecondOrderOde);
    AddOdeSystemLegend(items, t.OdeSystem);
    AddParabolaLineLegend(items, t.ParabolaLine);
    if (GraphMode == kModeNone && t.PiecewiseOpen) AddPiecewiseLegend(items);
    if (t.FunctionsII) AddFunctionsIILegend(items, *t.FunctionsII);
    if (t.EquationsWindow) AddEquationsWindowLegend(items, *t.EquationsWindow);
    if (t.FunctionsI) AddFunctionsILegend(items, *t.FunctionsI);
    if (t.Cramer.Open) AddCramerLegend(items);
    if (t.Figure.Open) AddEllipsePolygonLegend(items, t.Figure);
    AddCalculusMethodLegends(items, t.Calculus);
    AddTangentNormalLegend(items, t.TangentNormal);
    AddContinuousDistributionLegend(items, t.Continuous);
    AddDistributionLegends(items, t.Distributions);
    AddHypothesisTestLegend(items, t.HypothesisTest);
    AddMeasuredValuesLegend(items, t.MeasuredValues);
    AddNormalDistributionLegend(items, t.Normal);
    AddRegressionLegend(items, t.Regression);
    if (t.Parametric) AddParametricLegend(items, *t.Parametric);
    return items;
}

std::vector<LegendItem> CollectLegendItems() {
    return CollectLegendItems(CurrentLegendTopics());
}

namespace {

void DrawKey(Canvas& canvas, const LegendItem& item) {
    const auto& [x1, y1, x2, y2] = item.Box;
    switch (item.Key) {
    case LegendKey::Line:
        canvas.MoveTo(item.Narrow ? 10 : 55, 15 * item.Line + 18);
        canvas.LineTo(item.Narrow ? 50 : 95, 15 * item.Line + 18);
        break;
    case LegendKey::Triangle: {
        // The narrow columns stand 45 pixels further left.
        static constexpr QPoint kCorners[] = {{75, 24}, {85, 24}, {80, 14}};
        static constexpr QPoint kNarrowCorners[] = {{30, 24}, {40, 24}, {35, 14}};
        // A filled key is outlined by the same call.
        if (item.Fill) canvas.Brush.SetColor(*item.Fill);
        else canvas.Brush.SetStyle(BrushStyle::Clear);
        canvas.Polygon(item.Narrow ? kNarrowCorners : kCorners);
        canvas.Brush.SetStyle(BrushStyle::Clear);
        break;
    }
    case LegendKey::Ellipse:
        // A filled ellipse is outlined by the same call.
        if (item.Fill) canvas.Brush.SetColor(*item.Fill);
        else canvas.Brush.SetStyle(BrushStyle::Clear);
        canvas.Ellipse(x1, y1, x2, y2);
        canvas.Brush.SetStyle(BrushStyle::Clear);
        break;
    case LegendKey::Segment:
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
        break;
    case LegendKey::Rectangle:
        if (item.Fill) {
            canvas.Brush.SetColor(*item.Fill);
            canvas.FillRect(x1, y1, x2, y2);
        }
        canvas.Brush.SetStyle(BrushStyle::Clear);
        canvas.Rectangle(x1, y1, x2, y2);
        break;
    }
}

}  // namespace

void DrawLegendItems(Canvas& canvas, const std::vector<LegendItem>& items) {
    for (const LegendItem& item : items) {
        if (item.Record >= 0 && item.Record < static_cast<int>(GraphStyles.size()) && item.Slot >= 0 &&
            item.Slot < 24) {
            const TopicGraphStyle& record = GraphStyles[static_cast<std::size_t>(item.Record)];
            canvas.Pen.Color = record.Colors[item.Slot];
            canvas.Pen.Style = static_cast<PenStyle>(record.Styles[item.Slot] <= 3 ? record.Styles[item.Slot] : 0);
            canvas.Pen.Width = record.Bold[item.Slot] ? 2 : 1;
            canvas.Pen.Mode = PenMode::Copy;
            canvas.Font.Color = canvas.Pen.Color;
            DrawKey(canvas, item);
        } else if (item.Record < 0 && item.KeyColour) {
            canvas.Pen.Color = *item.KeyColour;
            if (item.ThinSolidKey) {
                canvas.Pen.Style = PenStyle::Solid;
                canvas.Pen.Width = 1;
            }
            canvas.Pen.Mode = PenMode::Copy;
            canvas.Font.Color = canvas.Pen.Color;
            DrawKey(canvas, item);
        } else if (item.Record < 0) {
            canvas.Font.Color = clBlack;
        }
        if (item.TextColour) canvas.Font.Color = *item.TextColour;
        if (item.Text.isEmpty()) continue;
        if (item.Greek) {
            // Written in the normal face; the text after it is in the default face.
            canvas.TextOut(item.TextX, 15 * item.Line + 12 + item.TextDY, SymbolToUnicode(item.Text));
            canvas.Font.Name = QStringLiteral("MS Sans Serif");
        } else {
            canvas.TextOut(item.TextX, 15 * item.Line + 12 + item.TextDY, item.Text);
        }
    }
}

void PaintLegend(Canvas& canvas) {
    const LegendTopics topics = CurrentLegendTopics();
    if (GraphTextBold) canvas.Font.Style = static_cast<FontStyles>(canvas.Font.Style | fsBold);
    // "Cramers Rule" without a line renames the graph window.
    if (topics.Cramer.Open && CramerLegendWithoutLines() && topics.Cramer.NoLinesCaption)
        topics.Cramer.NoLinesCaption();
    canvas.Brush.SetStyle(BrushStyle::Clear);
    DrawLegendItems(canvas, CollectLegendItems(topics));
}

}  // namespace kv
