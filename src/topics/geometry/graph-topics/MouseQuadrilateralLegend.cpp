/*
 * Appends the legend entries for the quadrilateral: the title key takes the first colour of style
 * record 24, and the diagonals add a second line keyed by another slot of that record.
 */
#include "topics/geometry/graph-topics/MouseQuadrilateralLegend.h"

#include "core/settings/GraphStyles.h"

namespace kv {

namespace {
constexpr int kRecord = 24;
}  // namespace

void AddMouseQuadrilateralLegend(std::vector<LegendItem>& items, bool diagonals) {
    items.push_back(LegendItem{.Line = 0,
                               .Text = QStringLiteral("Quadrilateral"),
                               .TextX = 60,
                               .Key = LegendKey::Triangle,
                               .KeyColour = TColor{GraphStyles[kRecord].Colors[0]},
                               .ThinSolidKey = true,
                               .Narrow = true});
    if (!diagonals) return;
    items.push_back(
        LegendItem{.Line = 1, .Text = QStringLiteral("Diagonals"), .Record = kRecord, .Slot = 1, .TextX = 60, .Narrow = true});
}

}  // namespace kv
