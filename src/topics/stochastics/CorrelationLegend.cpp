#include "topics/stochastics/CorrelationLegend.h"

namespace kv {

namespace {

// A black text at (55, y) of the legend area, off the 15-pixel grid.
LegendItem TextAt(int y, const QString& text) {
    return LegendItem{.Line = 0, .Text = text, .TextX = 55, .TextDY = y - 12};
}

}  // namespace

void AddCorrelationLegend(std::vector<LegendItem>& items, const CorrelationLegendValues& values) {
    items.push_back(TextAt(20, values.Second ? QStringLiteral("Inspected correlations:")
                                             : QStringLiteral("Inspected correlation:")));
    items.push_back(TextAt(60, values.Formula1));
    items.push_back(TextAt(80, QStringLiteral("Mean error: ") + values.MeanError1));
    if (!values.Second) return;
    items.push_back(TextAt(120, values.Formula2));
    items.push_back(TextAt(140, QStringLiteral("Mean error: ") + values.MeanError2));
}

}  // namespace kv
