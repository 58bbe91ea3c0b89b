/*
 * Turns the numbers, lines and points of a conic calculation into label text; lines and points
 * take their numbers from ConicNumber, so both follow one number format.
 */
#include "topics/conics/ConicSectionTexts.h"

#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"

namespace kv {

QString ConicNumber(double value) { return FormatResultNumber(true, value); }

QString ConicLineText(const ConicLine& line) {
    if (line.Vertical) return QStringLiteral("X = ") + ConicNumber(line.X);
    if (line.Slope == 0) return QStringLiteral("Y = ") + ConicNumber(line.Intercept);
    QString text = QStringLiteral("Y = ") + ConicNumber(line.Slope) + QStringLiteral("*X");
    if (line.Intercept > 0) text += u'+' + ConicNumber(line.Intercept);
    // A negative intercept brings its own minus sign: slope 2 with intercept -3 ends in "*X-3".
    if (line.Intercept < 0) text += ConicNumber(line.Intercept);
    return text;
}

QString ConicPointText(const char* prefix, ConicPoint point) {
    return QLatin1String(prefix) + ConicNumber(point.X) + u'/' + ConicNumber(point.Y) + u')';
}

QString ConicFormulaNumber(double value) { return FloatToStrF(value, ffFixed, 10, 5).left(8); }

}  // namespace kv
