/*
 * Formats numbers and points as text and computes the angle and length of a line for the analysis
 * writers, keeping no state between calls.
 */
#include "objects2d/analysis/AnalysisText.h"

#include <cmath>

#include "core/formula/FormulaEngine.h"

namespace kv {

QString Num(long double v, int decimals) {
    if (!std::isfinite(v)) return QStringLiteral("-");
    return FixedText(v, 12, decimals);
}

QString PointText(long double x, long double y) {
    return QStringLiteral("(") + Num(x) + QStringLiteral("/") + Num(y) + QStringLiteral(")");
}

long double Inclination(long double x1, long double y1, long double x2, long double y2) {
    // Equal x would divide by zero below; two coinciding points therefore also report 90.
    if (x1 - x2 == 0) return 90;
    return std::atan((y2 - y1) / (x2 - x1)) * 180 / 3.1415926535897932385L;
}

long double Distance(long double x1, long double y1, long double x2, long double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

}  // namespace kv
