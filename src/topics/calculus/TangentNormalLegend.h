// The legend of the "Tangent - Normal - Secant" graph: the analysis point,
// one keyed line per curve handed to the graph and, on request, the result
// lines of the calculation.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace kv {

struct LegendItem;

struct TangentNormalLegendValues {
    bool Shown = false;        // the window is open, shows no secant and no running point
    QString Position{};        // the analysis position as the window shows it
    QString Formula{};         // the function as typed
    bool Values = false;       // "Show values"
    QStringList Results{};     // the result lines of the last calculation
};

void AddTangentNormalLegend(std::vector<LegendItem>& items, const TangentNormalLegendValues& values);

}  // namespace kv
