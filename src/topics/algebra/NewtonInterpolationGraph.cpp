// The marks and the legend block of "Newton interpolation".
#include "topics/algebra/NewtonInterpolationGraph.h"

#include "core/settings/GraphStyles.h"
#include "graph2d/painters/GraphMarks.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"

namespace kv {

// Draws the topic's marks and builds its legend block from value snapshots, without touching the
// window. Both functions add to what the caller passes in, a canvas or an item list; the legend
// also reads the global style table for its colour.
void DrawNewtonMarks(Canvas& canvas, const NewtonMarks& marks, const MarkArea& area, int j) {
    canvas.Brush.SetStyle(BrushStyle::Clear);
    DrawAnalysisPoints(canvas, marks.Points, area, j);
    if (!marks.ShowPairs) return;
    const TColor saved = canvas.Pen.Color;
    canvas.Pen.Color = clGreen;
    canvas.Pen.Style = PenStyle::Dash;
    // PairsX sets the count, so PairsY needs an entry at each of its indices.
    for (qsizetype i = 0; i < marks.PairsX.size(); ++i) {
        const QPoint anchor = marks::SmallCircle(canvas, marks::At(marks.PairsX, i), marks::At(marks.PairsY, i));
        if (marks.MarkPairs) marks::BoldText(canvas, anchor, QStringLiteral("P") + IntToStr(static_cast<int>(i)), clGreen);
    }
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Pen.Color = saved;
}

void AddNewtonLegend(std::vector<LegendItem>& items, const NewtonLegendValues& values) {
    items.push_back(
        LegendItem{0, QStringLiteral("Analysis range : ") + values.From + QStringLiteral(" <= x <= ") + values.To});
    // Lines beyond the memo's end read as empty, so an empty memo still gives the "f(x) = " line.
    const auto line = [&values](qsizetype i) { return i < values.MemoLines.size() ? values.MemoLines[i] : QString(); };
    LegendItem first{1, QStringLiteral("f(x) = ") + line(0), kNewtonStyleRecord, values.Slot};
    first.TextDY = -1;
    items.push_back(first);
    for (qsizetype i = 1; i <= 4; ++i) {
        if (line(i).isEmpty()) continue;
        LegendItem next{static_cast<int>(i) + 1, QStringLiteral("       ") + line(i)};
        next.TextDY = -1;
        // Slot is -1 when no item is known; the check keeps it from indexing Colors, and the line
        // then keeps its default colour.
        if (values.Slot >= 0 && values.Slot < 24)
            next.TextColour = TColor{GraphStyles[kNewtonStyleRecord].Colors[values.Slot]};   // a copy of the packed field
        items.push_back(next);
    }
}

}  // namespace kv
