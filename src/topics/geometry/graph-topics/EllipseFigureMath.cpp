/*
 * Works out the ellipse's numbers from two signed half axes and words them as text lines.
 * MeasureEllipse takes the eccentricity first, still with the signed values, then drops the signs
 * for the other measures; EllipseResultTexts only formats what it is given. Tying the points is
 * separate and changes the shared topic points directly.
 */
#include "topics/geometry/graph-topics/EllipseFigureMath.h"

#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"
#include "graph2d/state/TopicPoints.h"

namespace kv {

namespace {

QString Number(long double v) { return FixedText(v, 12, 3); }

}  // namespace

void TieFigurePointsToHalfAxes() {
    PointY[1] = 0;
    PointY[3] = 0;
    PointX[2] = 0;
    PointX[4] = 0;
    if (PointX[1] >= 0) PointX[1] = 0;
    if (PointX[3] <= 0) PointX[3] = 0;
    if (PointY[2] <= 0) PointY[2] = 0;
    if (PointY[4] >= 0) PointY[4] = 0;
}

long double LinearEccentricity(long double a, long double b) {
    // The smaller square is taken from the larger, so the root never gets a negative value: 5 and
    // 3 give 4, and so do 3 and 5.
    const long double e = a * a > b * b ? std::sqrt(a * a - b * b) : std::sqrt(b * b - a * a);
    return std::isfinite(e) ? e : 1.0L;
}

EllipseMeasures MeasureEllipse(long double a, long double b) {
    EllipseMeasures m;
    m.e = LinearEccentricity(a, b);
    if (a != 0) {
        // The sign of a is kept: a = -5 and b = 3 give 4 / -5 = -0.8.
        const long double eta = m.e / a;
        // A circle about a negative half axis gives -0, shown as 0.
        if (std::isfinite(eta)) m.eta = eta == 0 ? 0.0L : eta;
    }
    m.a = std::fabs(a);
    m.b = std::fabs(b);
    m.halfParameter = m.a != 0 ? m.b * m.b / m.a : 0;
    m.area = std::fabs(std::numbers::pi_v<long double> * m.a * m.b);
    // An approximation that is exact for a circle: with a = b = r it becomes (2r + r + r) pi / 2 =
    // 2 pi r.
    m.perimeter = (std::sqrt(2 * (m.a * m.a + m.b * m.b)) + m.a + m.b) * std::numbers::pi_v<long double> / 2;
    return m;
}

std::vector<FigureText> EllipseResultTexts(const EllipseMeasures& m) {
    QString eta;
    if (!m.eta) {
        eta = QStringLiteral("Num. eccentricity eta = ---");
    } else if (const QString text = Number(*m.eta);
               text == QStringLiteral("1,000") || text == QStringLiteral("1.000")) {
        // A flat ellipse still is one: its eccentricity stays below 1.
        eta = QStringLiteral("num. eccentricity eta = ") + Number(0.999L);
    } else {
        eta = QStringLiteral("Num. eccentricity eta = ") + text;
    }
    const QString zero = FixedText(0, 12, 0);
    // For a circle F1 gets a plain 0, since negating e = 0 would give -0.
    return {
        {20, 20, QStringLiteral("Half axis a = ") + Number(m.a)},
        {20, 40, QStringLiteral("Half axis b = ") + Number(m.b)},
        {20, 60, QStringLiteral("Lin. eccentricity e = ") + Number(m.e)},
        {20, 80, eta},
        {20, 100, QStringLiteral("Area A = ") + Number(m.area) + QStringLiteral(" SU")},
        {20, 120, QStringLiteral("Half parameter p = ") + Number(m.halfParameter)},
        {20, 140, QStringLiteral("Perimeter p = ") + Number(m.perimeter)},
        {20, 160, QStringLiteral("Focus F1 (") + Number(m.e == 0 ? 0.0L : -m.e) + QStringLiteral(" / ") + zero + u')'},
        {20, 180, QStringLiteral("Focus F2 (") + Number(m.e) + QStringLiteral(" / ") + zero + u')'},
    };
}

}  // namespace kv
