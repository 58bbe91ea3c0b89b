// The legend of "Mathematical functions I": one keyed line per curve.
#include "topics/calculus/FunctionsILegend.h"

#include "graph2d/legends/ItemLines.h"

namespace kv {

void AddFunctionsILegend(std::vector<LegendItem>& items, const FunctionTexts& formulas) {
    AddItemLines(items, 0, 0, [&formulas](int, int n) {
        if (n < 0 || n >= kFunctionEditCount) return QString();
        return u'f' + IntToStr(n + 1) + QStringLiteral("(x) = ") + formulas[static_cast<std::size_t>(n)];
    });
}

}  // namespace kv
