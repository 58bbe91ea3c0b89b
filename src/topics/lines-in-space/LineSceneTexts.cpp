/*
 * Edit texts are read as numbers and written back in the result format, so the legend shows the
 * calculated form of an entry rather than its typing. The caller's prefix has to bring the opening
 * bracket, because only the closing one is added here. Results of a relation dialog arrive as
 * finished texts and are merely trimmed and joined.
 */
#include "topics/lines-in-space/LineSceneTexts.h"

#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

long double Value(const QString& text) { return StrToFloat(StripBlanks(text)); }

QString Coordinates(const std::array<long double, 3>& v) {
    return FormatResultNumber(true, v[0]) + u'/' + FormatResultNumber(true, v[1]) + u'/' +
           FormatResultNumber(true, v[2]);
}

std::array<long double, 3> Values(const CoordinateTexts& p) { return {Value(p[0]), Value(p[1]), Value(p[2])}; }

}  // namespace

QString PointLegendText(const QString& prefix, const CoordinateTexts& point) {
    return prefix + Coordinates(Values(point)) + u')';
}

QString TwoPointLineLegend(const QString& prefix, const CoordinateTexts& first, const CoordinateTexts& second) {
    return prefix + Coordinates(Values(first)) + QStringLiteral(")  P2 (") + Coordinates(Values(second)) + u')';
}

// The sum is taken before formatting, so P2 carries no rounding from the shown texts: point 1/2/3
// with direction 0/1/-1 gives P2 1/3/2.
QString PointDirectionLineLegend(const QString& prefix, const CoordinateTexts& point,
                                 const CoordinateTexts& direction) {
    const std::array<long double, 3> p = Values(point), d = Values(direction);
    return prefix + Coordinates(p) + QStringLiteral(")  P2 (") + Coordinates({p[0] + d[0], p[1] + d[1], p[2] + d[2]}) +
           u')';
}

QString CrossingLegend(const QString& intersection, const QString& angle) {
    if (!intersection.contains(u'(')) return {};
    return QStringLiteral("IP ") + Trim(intersection) + QStringLiteral("  IA ") + Trim(angle);
}

bool IsLinePlaneDistanceTask(int relationCase) {
    switch (relationCase) {
    case 9: case 10: case 17: case 18: case 25: case 26: case 37: case 38: return true;
    default: return false;
    }
}

// Case 9 returns its trimmed result even without an intersection, while case 11 gives an empty
// line unless the intersection text holds a bracket.
QString PlaneLineResultLegend(int relationCase, const QString& result, const QString& intersection,
                              const QString& angle) {
    if (IsLinePlaneDistanceTask(relationCase)) return Trim(result);
    return CrossingLegend(intersection, angle);
}

}  // namespace kv
