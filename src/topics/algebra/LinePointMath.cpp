/*
 * Works out the line y = m x + c from two points or from a point and a slope, then the distance of
 * a further point Q from it, and writes each result as a text at a fixed position. Coinciding
 * points end the work early with their own texts. Otherwise m and Q are settled first, then c,
 * because the distance, the foot and the texts are all computed from them. An x difference below
 * 0.001 makes the texts treat a two-point line as vertical.
 */
#include "topics/algebra/LinePointMath.h"

#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"

namespace kv {

namespace {

QString F3(long double v) { return FixedText(v, 12, 3); }

QString PointRow(const char* name, long double x, long double y) {
    return QString::fromLatin1(name) + QStringLiteral(" (") + F3(x) + QStringLiteral(" / ") + F3(y) + u')';
}

}  // namespace

LinePointFigure LinePointFigureOf(const LinePointInput& in, const QString& lineText) {
    LinePointFigure f;
    const bool closeX = std::fabs(in.x1 - in.x2) < 0.001L;
    if (in.twoPoint && closeX && std::fabs(in.y1 - in.y2) < 0.001L) {
        f.coincident = true;
        f.texts.push_back({20, 20, PointRow("Point P1", in.x1, in.y1)});
        f.texts.push_back({20, 50, PointRow("Point P2", in.x2, in.y2)});
        f.texts.push_back({20, 80, QStringLiteral("None straight line defined")});
        return f;
    }
    if (in.twoPoint) {
        // A vertical line has no finite slope, so equal x values take the steep slope 10000, which
        // also avoids a division by zero.
        f.m = in.x2 == in.x1 ? 10000.0L : (in.y2 - in.y1) / (in.x2 - in.x1);
        f.qx = in.x3;
        f.qy = in.y3;
    } else {
        f.m = in.slope;
        f.qx = in.x2;
        f.qy = in.y2;
    }
    f.c = in.y1 - f.m * in.x1;
    const long double alpha = std::atan(f.m);
    const long double A = f.m, B = -1, C = f.c;
    // With B = -1 the sign is positive for a point below the line; the foot needs this sign, while
    // the text shows the absolute value.
    f.d = (A * f.qx + B * f.qy + C) / std::sqrt(A * A + B * B);
    // Moves Q by d along the line's normal: m = 1, c = 0 and Q (2 / 0) give d = 1.414 and the foot
    // (1 / 1).
    f.footX = f.qx + f.d * std::sin(-alpha);
    f.footY = f.qy + f.d * std::cos(-alpha);

    f.texts.push_back({20, 20, QStringLiteral("Distance point - straight line d = ") + F3(std::fabs(f.d))});
    if (in.twoPoint) {
        const long double degrees = closeX ? 90.0L : alpha * 180.0L / std::numbers::pi_v<long double>;
        f.texts.push_back({20, 40, QStringLiteral("Inclination angle alpha = ") + F3(degrees) + QStringLiteral(" °")});
    }
    QString equation;
    if (std::fabs(f.m) <= 0.001L) equation = QStringLiteral("y = ") + F3(in.y1);
    else if (in.twoPoint && closeX) equation = QStringLiteral("x = ") + F3(in.x1);
    else equation = QStringLiteral("f(x) = ") + lineText;
    f.texts.push_back({20, 60, equation});
    if (!in.twoPoint || !closeX) f.texts.push_back({20, 80, QStringLiteral("Standard equation:")});
    QString standard;
    if (!(in.twoPoint && std::fabs(f.m) >= 0.001L && closeX)) {
        if (std::fabs(f.m) >= 0.001L) standard += F3(A) + QStringLiteral("*X");
        // The plus is written only for C >= 0, as a negative C brings its own minus sign.
        standard += F3(B) + (C >= 0 ? QStringLiteral("*Y+") : QStringLiteral("*Y"));
        standard += F3(C) + QStringLiteral(" = 0");
    }
    f.texts.push_back({20, 100, standard});
    // A vertical line lies |x1| from the origin; for the others m = 0.75 and c = 5 give 5 / 1.25 =
    // 4.
    const long double origin =
        in.twoPoint && std::fabs(in.x1 - in.x2) <= 0.001L ? std::fabs(in.x1) : std::fabs(f.c / std::sqrt(f.m * f.m + 1));
    f.texts.push_back({20, 140, QStringLiteral("Distance of straight line from origin d = ") + F3(origin)});
    // A horizontal line has no single zero, and -c / m would divide by zero.
    if (f.m != 0) f.texts.push_back({20, 160, QStringLiteral("Zero point Z (") + F3(-f.c / f.m) + QStringLiteral(" / 0)")});
    return f;
}

}  // namespace kv
