// The legend block of "Parabola - Straight line".
#include "topics/algebra/ParabolaLineLegend.h"

#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

constexpr int kRecord = 6;

// The lines of one list in one colour, each on the next line.
void AddLines(std::vector<LegendItem>& items, int& line, const QStringList& lines, TColor colour) {
    for (const QString& text : lines) {
        LegendItem item;
        item.Line = ++line;
        item.Text = text;
        item.TextColour = colour;
        items.push_back(item);
    }
}

}  // namespace

void AddParabolaLineLegend(std::vector<LegendItem>& items, const ParabolaLineLegendValues& values) {
    if (!values.Open) return;
    // In a graph topic mode the item lines are left out and the result lines
    // follow the line index as the painter holds it (0).
    int line = 0;
    if (GraphMode == kModeNone && GraphItemList) {
        line = -1;
        for (int t = 0; t < GraphItemList->size(); ++t) {
            line = t;
            std::int32_t n = 0;
            if (!TryStrToInt(Trim(GraphItemList->at(t)), n)) continue;
            QString text;
            if (n == 0) text = QStringLiteral("f1(x) = ") + values.First;
            if (n == 1) text = QStringLiteral("f2(x) = ") + values.Second;
            items.push_back(LegendItem{t, text, kRecord, n, 105});
        }
    }
    if (!values.ShowValues) return;
    const TopicGraphStyle& style = GraphStyles[kRecord];
    AddLines(items, line, values.FirstLines, style.Colors[0]);
    ++line;
    AddLines(items, line, values.SecondLines, style.Colors[1]);
    ++line;
    AddLines(items, line, values.Intersections, clRed);
}

}  // namespace kv
