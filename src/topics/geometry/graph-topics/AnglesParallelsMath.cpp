/*
 * Derives what the parallels figure draws and writes from the apex position and the measured
 * angles. ParallelTriangleAt fixes the corners, midpoints and side lengths; the wedge, extension
 * and text functions read that triangle and return plain data for the painter. The angles are not
 * measured here: callers pass them in degrees, and they must belong to the same triangle as the
 * sides.
 */
#include "topics/geometry/graph-topics/AnglesParallelsMath.h"

#include <cmath>

#include "core/formula/FormulaEngine.h"

namespace kv {

namespace {

long double Distance(WorldPoint u, WorldPoint v) {
    return std::hypot(u.x - v.x, u.y - v.y);
}

QString Number(long double v) {
    return FixedText(v, 12, 3);
}

QString PointRow(const char* name, long double x, long double y) {
    return QStringLiteral("Point ") + QLatin1String(name) + QStringLiteral(" (") + Number(x) + QStringLiteral(" / ") +
           Number(y) + u')';
}

// The slope of the side from (px, 0) to C, 10000 for a vertical side, as
// the unit vector of its angle of inclination.
WorldPoint InclinationUnit(long double px, const ParallelTriangle& t) {
    const long double run = t.x - px;
    // An apex straight above A or B would divide by zero. The slope 10000 stands in for the
    // vertical and moves the end of an extension of length 4 sideways by only about 0.0004.
    const long double m = run == 0 ? 10000.0L : t.ys / run;
    // The arc tangent lies between -90 and 90 degrees, so the unit vector points to the right; a
    // falling side therefore gets a negative y, which ParallelSideExtensions tests.
    const long double theta = std::atan(m);
    return {std::cos(theta), std::sin(theta)};
}

WorldPoint Along(WorldPoint p, WorldPoint u, long double length) {
    return {p.x + length * u.x, p.y + length * u.y};
}

}  // namespace

// For x = 2 and ys = 8 the midpoints are (-2, 4) and (4, 4), and the sides are a = 8.944, b =
// 11.314 and c = 12.
ParallelTriangle ParallelTriangleAt(long double x, long double ys) {
    ParallelTriangle t;
    t.x = x;
    t.ys = ys;
    t.A = {-6, 0};
    t.B = {6, 0};
    t.C = {x, ys};
    t.MAC = {(x - 6) / 2, ys / 2};
    t.MBC = {(x + 6) / 2, ys / 2};
    t.a = Distance(t.B, t.C);
    t.b = Distance(t.A, t.C);
    t.c = Distance(t.A, t.B);
    return t;
}

// With x = 2 and ys = 8, alpha is 45 and beta 63.435. The red wedges span 0 to 45 and 180 to 225,
// the fuchsia ones 116.565 to 180 and 296.565 to 360. Below C this leaves 225 to 296.565 open,
// which is the triangle's own angle of 71.565 there.
std::vector<AngleWedge> ParallelAngleWedges(const ParallelTriangle& t, ParallelAngles shown, long double alpha,
                                            long double beta) {
    std::vector<AngleWedge> wedges;
    const bool both = shown == ParallelAngles::AtBoth;
    if (shown == ParallelAngles::AtAC || both) {
        for (WorldPoint centre : {t.A, t.MAC, t.C}) {
            wedges.push_back({centre, 0, alpha, WedgeColour::Red});
            wedges.push_back({centre, 180, 180 + alpha, WedgeColour::Red});
            // The supplements complete the full turn about each centre, so they are left out when
            // both angles have to share the circle at C.
            if (!both) {
                wedges.push_back({centre, alpha, 180, WedgeColour::Blue});
                wedges.push_back({centre, 180 + alpha, 360, WedgeColour::Blue});
            }
        }
    }
    if (shown == ParallelAngles::AtBC || both) {
        for (WorldPoint centre : {t.B, t.MBC, t.C}) {
            if (!both) {
                wedges.push_back({centre, 0, 180 - beta, WedgeColour::Yellow});
                wedges.push_back({centre, 180, 360 - beta, WedgeColour::Yellow});
            }
            wedges.push_back({centre, 180 - beta, 180, WedgeColour::Fuchsia});
            wedges.push_back({centre, 360 - beta, 360, WedgeColour::Fuchsia});
        }
    }
    return wedges;
}

std::array<WorldSegment, 4> ParallelSideExtensions(const ParallelTriangle& t) {
    const WorldPoint ua = InclinationUnit(t.A.x, t);
    // For x = 2 and ys = 8 this vector is (0.447, -0.894), pointing down to the right. Its sign is
    // then -1, so the extension beyond C ends at (0.211, 11.578) and the one beyond B at (7.789,
    // -3.578).
    const WorldPoint ub = InclinationUnit(t.B.x, t);
    // Beyond C the side runs along its unit vector when the angle of
    // inclination is positive, against it otherwise; beyond A and B the
    // other way.
    const long double sa = ua.y > 0 ? 1 : -1;
    const long double sb = ub.y > 0 ? 1 : -1;
    return {{{t.C, Along(t.C, ua, sa * kExtensionLength)},
             {t.C, Along(t.C, ub, sb * kExtensionLength)},
             {t.A, Along(t.A, ua, -sa * kExtensionLength)},
             {t.B, Along(t.B, ub, -sb * kExtensionLength)}}};
}

// The order of the two entries matters: the painter places its squares by index, and the result
// rows take their values by the same index.
std::array<ParallelLegendLine, 2> ParallelAngleLegend(ParallelAngles shown, long double alpha, long double beta) {
    switch (shown) {
        case ParallelAngles::AtAC:
            return {{{WedgeColour::Red, alpha}, {WedgeColour::Blue, 180 - alpha}}};
        case ParallelAngles::AtBC:
            return {{{WedgeColour::Fuchsia, beta}, {WedgeColour::Yellow, 180 - beta}}};
        case ParallelAngles::AtBoth:
            break;
    }
    return {{{WedgeColour::Red, alpha}, {WedgeColour::Fuchsia, beta}}};
}

std::vector<ResultRow> ParallelAnglesResultRows(const ParallelTriangle& t, ParallelAngles shown, long double alpha,
                                                long double beta, long double gamma) {
    constexpr long double kPi = 3.141592653589793L;
    const auto legend = ParallelAngleLegend(shown, alpha, beta);
    // The seven blanks after "Angle" leave room for the legend square.
    auto angle = [](long double v) { return QStringLiteral("Angle       ") + Number(v) + QChar(0x00B0); };
    // The rows 200 and 220 must stay level with the legend squares that PaintAnglesParallelsFigure
    // draws from 201 and 221. The area uses the two sides that meet at C: 8.944 * 11.314 *
    // sin(71.565) / 2 = 48, the same as 12 * 8 / 2.
    return {{20, QStringLiteral("Line segm. BC = a = ") + Number(t.a)},
            {40, QStringLiteral("Line segm. AC = b = ") + Number(t.b)},
            {60, QStringLiteral("Line segm. AB = c = ") + Number(t.c)},
            {100, PointRow("A", -6, 0)},
            {120, PointRow("B", 6, 0)},
            {140, PointRow("C", t.x, t.ys)},
            {200, angle(legend[0].value)},
            {220, angle(legend[1].value)},
            {280, QStringLiteral("Area ABC = ") + Number(t.a * t.b * std::sin(gamma * kPi / 180) / 2) +
                      QStringLiteral(" SU")}};
}

// Uses the same number format as the row for point C, so label and row show the same digits.
QString ParallelApexLabel(const ParallelTriangle& t, bool coordinates) {
    if (!coordinates) return QStringLiteral("C");
    return QStringLiteral("C (") + Number(t.x) + QStringLiteral(" / ") + Number(t.ys) + u')';
}

}  // namespace kv
