// The legend of "Cramer's Rule": one keyed line per straight line that exists.
#include "topics/algebra/CramerLegend.h"

#include "graph2d/legends/ItemLines.h"
#include "topics/algebra/AlgebraGraphValues.h"

namespace kv {

bool CramerLegendWithoutLines() {
    // Both flags are set in Btn_GraphClick from b1 and b2, so this is true when neither equation
    // contains Y.
    return !CramerFirstNonzero && !CramerSecondNonzero;
}

void AddCramerLegend(std::vector<LegendItem>& items) {
    AddItemLines(items, 31, 0, [](int, int n) {
        if (CramerFirstNonzero && CramerSecondNonzero) {
            if (n == 0) return QStringLiteral("g1 = f(x) = ") + ListLine(GraphFormulaList, 0);
            if (n == 1) return QStringLiteral("g2 = f(x) = ") + ListLine(GraphFormulaList, 1);
            return QString();
        }
        // A single line is keyed g1 whichever equation it comes from. The formula list holds both
        // equations, so the second one is still read from entry 1.
        if (CramerFirstNonzero) return QStringLiteral("g1 = f(x) = ") + ListLine(GraphFormulaList, 0);
        if (CramerSecondNonzero) return QStringLiteral("g1 = f(x) = ") + ListLine(GraphFormulaList, 1);
        return QString();
    });
}

}  // namespace kv
