// The legend painter: the fixed order of the topic blocks and the grid they
// write on.
#include "graph2d/legends/LegendPainter.h"

#include "core/settings/GraphStyles.h"
#include "graph2d/legends/FormulaListLegends.h"
#include "graph2d/modes/Unit1.h"
#include "graph2d/window/GraphAppearance.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/Unit2.h"
#include "topics/algebra/Unit94.h"
#include "topics/calculus/Unit117.h"

namespace kv {

std::vector<LegendItem> CollectLegendItems() {
    std::vector<LegendItem> items;
    if (GraphMode == 0 && Form117) AddPiecewiseLegend(items);
    if (Form1) AddFunctionsILegend(items);
    if (Form94) AddCramerLegend(items);
    return items;
}

void DrawLegendItems(Canvas& canvas, const std::vector<LegendItem>& items) {
    for (const LegendItem& item : items) {
        const int top = 15 * item.Line;
        if (item.Record >= 0 && item.Record < static_cast<int>(GraphStyles.size()) && item.Slot >= 0 &&
            item.Slot < 24) {
            const TopicGraphStyle& record = GraphStyles[static_cast<std::size_t>(item.Record)];
            canvas.Pen.Color = record.Colors[item.Slot];
            canvas.Pen.Style = static_cast<PenStyle>(record.Styles[item.Slot] <= 3 ? record.Styles[item.Slot] : 0);
            canvas.Pen.Width = record.Bold[item.Slot] ? 2 : 1;
            canvas.Pen.Mode = PenMode::Copy;
            canvas.Font.Color = canvas.Pen.Color;
            canvas.MoveTo(55, top + 18);
            canvas.LineTo(95, top + 18);
        } else if (item.Record < 0) {
            canvas.Font.Color = clBlack;
        }
        if (!item.Text.isEmpty()) canvas.TextOut(item.TextX, top + 12, item.Text);
    }
}

void PaintLegend(Canvas& canvas) {
    if (GraphTextBold) canvas.Font.Style = static_cast<FontStyles>(canvas.Font.Style | fsBold);
    if (Form94 && Form2 && CramerLegendWithoutLines()) Form2->SetCaption(QStringLiteral("KALVORIA - Graph"));
    canvas.Brush.SetStyle(BrushStyle::Clear);
    DrawLegendItems(canvas, CollectLegendItems());
}

}  // namespace kv
