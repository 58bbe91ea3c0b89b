// The marks and the legend block of "Rational functions".
#include "topics/algebra/RationalFunctionsGraph.h"

#include "core/settings/GraphStyles.h"
#include "graph2d/legends/ItemLines.h"
#include "graph2d/painters/GraphMarks.h"
#include "platform/gfx/Canvas.h"

namespace kv {

// The analysis points are drawn on each call; the pole lines follow only when SignPoles is set,
// and an empty PolesX then draws none.
void DrawRationalMarks(Canvas& canvas, const RationalMarks& marks, const MarkArea& area, int j) {
    canvas.Brush.SetStyle(BrushStyle::Clear);
    DrawAnalysisPoints(canvas, marks.Points, area, j);
    if (!marks.SignPoles) return;
    // Taken after the points are drawn, so the colour put back at the end is the one that call
    // left in the pen.
    const TColor saved = canvas.Pen.Color;
    // A j outside Items gives -1, like a curve without an item number; the pole lines are then
    // still drawn, in the pen's current colour and width.
    const int item = j >= 0 && j < static_cast<int>(marks.Items.size()) ? marks.Items[static_cast<std::size_t>(j)] : -1;
    if (item >= 0 && item < 24) {
        const TopicGraphStyle& style = GraphStyles[kRationalStyleRecord];
        canvas.Pen.Color = style.Colors[item];
        // A stored style above 3 falls back to 0 before the cast: 3 is kept, 4 becomes 0.
        canvas.Pen.Style = static_cast<PenStyle>(style.Styles[item] <= 3 ? style.Styles[item] : 0);
        canvas.Pen.Width = style.Bold[item] ? 2 : 1;
    }
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Pen.Mode = PenMode::Copy;
    for (qsizetype i = 0; i < marks.PolesX.size(); ++i)
        marks::VerticalLine(canvas, marks::X(marks::At(marks.PolesX, i)), 5, area.Height);
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Pen.Color = saved;
}

void AddRationalLegend(std::vector<LegendItem>& items, const RationalLegendValues& values) {
    items.push_back(LegendItem{0, QStringLiteral("Analysis range : ") + values.From + QStringLiteral(" <= x <= ") +
                                      values.To});
    // The callback ignores its first argument and picks the text by n alone.
    AddItemLines(items, kRationalStyleRecord, 1, [&values](int, int n) {
        switch (n) {
        case 0: return QStringLiteral("f(x) = ") + values.Function;
        // Both derivative lines quote the text of f itself, not a derived formula.
        case 1: return QStringLiteral("1st derivative of f(x) = ") + values.Function;
        case 2: return QStringLiteral("2nd derivative of f(x) = ") + values.Function;
        case 3: return QStringLiteral("Asymptote Y = ") + values.Asymptote;
        case 4: return QStringLiteral("Pole line(s)");
        case 5: return QStringLiteral("f1(x) = ") + values.Numerator;
        case 6: return QStringLiteral("f2(x) = ") + values.Denominator;
        default: return QString();
        }
    });
}

}  // namespace kv
