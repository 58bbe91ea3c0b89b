// The legend block of the equations of 2nd to 4th degree.
#include "graph2d/legends/EquationLegends.h"

#include "graph2d/window/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

constexpr int kEquationsRecord = 29;

}  // namespace

void AddEquationLegend(std::vector<LegendItem>& items, const EquationLegendValues& values) {
    if (!values.Open) return;
    LegendItem first{0, QStringLiteral("f(x) = ") + values.Polynomial};
    std::int32_t item = 0;
    if (GraphItemList && !GraphItemList->isEmpty() && TryStrToInt(Trim(GraphItemList->at(0)), item)) {
        first.Record = kEquationsRecord;
        first.Slot = item;
    }
    items.push_back(first);
    if (!values.ShowValues) return;
    for (qsizetype i = 0; i < values.Roots.size(); ++i) {
        long double root = 0;
        if (!TryStrToFloat(values.Roots.at(i), root)) continue;
        const QString row = i < values.Rows.size() ? values.Rows.at(i) : QString();
        items.push_back(LegendItem{static_cast<int>(i) + 1, QStringLiteral("Zero X") + row + QStringLiteral(" (") +
                                                                 FloatToStrF(root, ffFixed, 4, 4) +
                                                                 QStringLiteral(" / 0)")});
    }
}

}  // namespace kv
