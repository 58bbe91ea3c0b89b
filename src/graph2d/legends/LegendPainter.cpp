// The legend painter: the fixed order of the topic blocks and the grid they
// write on.
#include "graph2d/legends/LegendPainter.h"

#include <QPoint>

#include "core/settings/GraphStyles.h"
#include "graph2d/legends/CalculusMethodLegends.h"
#include "graph2d/legends/ContinuousLegends.h"
#include "graph2d/legends/DistributionLegends.h"
#include "graph2d/legends/EquationLegends.h"
#include "graph2d/legends/FormulaListLegends.h"
#include "graph2d/legends/MeasuredValuesLegend.h"
#include "graph2d/legends/MouseQuadrilateralLegend.h"
#include "graph2d/legends/PlaneFigureLegends.h"
#include "graph2d/legends/RegressionLegend.h"
#include "graph2d/legends/TriangleLegends.h"
#include "graph2d/modes/Unit245.h"
#include "graph2d/modes/Unit246.h"
#include "graph2d/modes/Unit1.h"
#include "graph2d/window/GraphAppearance.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/Unit2.h"
#include "platform/base/SymbolText.h"
#include "topics/algebra/Unit94.h"
#include "topics/calculus/Unit117.h"
#include "topics/geometry/EllipsePolygonFigure.h"

namespace kv {

std::vector<LegendItem> CollectLegendItems() {
    std::vector<LegendItem> items;
    // The value lists of the figure topics come first; the topic blocks then
    // write their keys on the lines above them.
    // The topic windows are read here, once; the blocks work on what was read.
    const EllipsePolygonLegendValues figure = CurrentEllipsePolygonLegendValues();
    const TriangleLegendValues triangles = CurrentTriangleLegendValues();
    AddTriangleValueLists(items, triangles);
    if (figure.Open) AddEllipsePolygonValueLists(items, figure);

    if (PickersEnabled == 1 && GraphMode == kModeQuadrilateralGraphically && Form246)
        AddMouseQuadrilateralLegend(items, Form246->Chb_Diag->Checked());
    if (PickersEnabled == 1 && GraphMode == kModeTriangleGraphically && Form245) {
        const TForm245& panel = *Form245;
        AddMouseTriangleLegend(items, {panel.Chb_WH->Checked(), panel.Chb_SH->Checked(), panel.Chb_Kreise->Checked(),
                                       panel.Chb_Hoehen->Checked(), panel.Chb_Mittel->Checked(),
                                       panel.Chb_Inkreis->Checked(), panel.Chb_Ankreise->Checked()});
    }
    AddTriangleLegends(items, triangles);

    AddPolynomialsLegend(items);
    AddEquationLegend(items, CurrentEquationLegendValues());
    AddFirstOrderOdeLegend(items);
    AddSecondOrderOdeLegend(items);
    AddOdeSystemLegend(items);
    if (GraphMode == kModeNone && Form117) AddPiecewiseLegend(items);
    if (Form1) AddFunctionsILegend(items, Form1->FormulaTexts());
    if (Form94) AddCramerLegend(items);
    if (figure.Open) AddEllipsePolygonLegend(items, figure);
    AddCalculusMethodLegends(items, CurrentCalculusLegendValues());
    AddContinuousDistributionLegend(items);
    AddDistributionLegends(items);
    AddHypothesisTestLegend(items);
    AddMeasuredValuesLegend(items, CurrentMeasuredValuesLegendValues());
    AddNormalDistributionLegend(items);
    AddRegressionLegend(items, CurrentRegressionLegendValues());
    return items;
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
    if (GraphTextBold) canvas.Font.Style = static_cast<FontStyles>(canvas.Font.Style | fsBold);
    if (Form94 && Form2 && CramerLegendWithoutLines()) Form2->SetCaption(QStringLiteral("KALVORIA - Graph"));
    canvas.Brush.SetStyle(BrushStyle::Clear);
    DrawLegendItems(canvas, CollectLegendItems());
}

}  // namespace kv
