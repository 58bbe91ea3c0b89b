#include "topics/calculus/UpperLowerSums.h"

#include <cmath>

#include "core/formula/FormulaEvaluator.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

constexpr long double kAreaOverflow = 120000;

QString Fixed6(long double v) { return FloatToStrF(v, ffFixed, 15, 6); }

}  // namespace

RectangleSums SumRectangleAreas(const QString& term, int n, long double a, long double b) {
    RectangleSums sums;
    const long double w = std::fabs(a - b) / n;
    long double left = EvaluateFormula(term, 0, a);
    for (int i = 0; i < n; ++i) {
        const long double right = EvaluateFormula(term, 0, a + (i + 1) * w);
        sums.Upper += w * (right > left ? right : left);
        sums.Lower += w * (right < left ? right : left);
        left = right;
    }
    return sums;
}

QStringList RectangleSumLines(const RectangleSums& sums) {
    const QString tab(u'\t');
    return {QStringLiteral(" Upper sum O: ") + tab + Fixed6(sums.Upper),
            QStringLiteral(" Lower sum U: ") + tab + Fixed6(sums.Lower),
            QStringLiteral(" "),
            QStringLiteral(" Mean value M: ") + tab + Fixed6((sums.Upper + sums.Lower) / 2),
            QStringLiteral(" "),
            QStringLiteral(" Error on interval D = O - U: ") + tab + Fixed6(sums.Upper - sums.Lower)};
}

QString OrientedAreaLine(long double area) {
    const QString caption = QStringLiteral(" Oriented content of the area: \t");
    if (!(std::fabs(area) < kAreaOverflow)) return caption + QStringLiteral("OVERFLOW");
    return caption + FloatToStrF(area, ffFixed, 15, 3);
}

}  // namespace kv
