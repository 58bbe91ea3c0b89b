#include "topics/geometry/graph-topics/FigureResultTexts.h"

#include "core/formula/FormulaEngine.h"

namespace kv {

QString ResultNumber(long double v) {
    return FixedText(v, 12, 3);
}
QString ResultCoordinates(long double x, long double y) {
    return ResultNumber(x) + QStringLiteral(" / ") + ResultNumber(y);
}
QString ResultPoint(const QString& name, long double x, long double y) {
    return QStringLiteral("Point ") + name + QStringLiteral(" (") + ResultCoordinates(x, y) + u')';
}
QString ResultDegrees(long double v) {
    return ResultNumber(v) + QChar(0x00B0);
}
QString ResultArea(long double v) {
    return ResultNumber(v) + QStringLiteral(" SU");
}

}  // namespace kv
