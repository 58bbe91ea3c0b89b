/*
 * Computes the numbers, text rows and labels of the line in perpendicular form, the circle in
 * vector form and the vectorial relation. Each main function takes plain coordinates or scroll
 * positions and returns a filled figure, which the painters and the label functions then read.
 * Nothing is drawn and no state is kept, so equal input gives equal figures. Some special cases
 * are chosen by comparing the rounded text of a value, so that wording and displayed number agree.
 */
#include "topics/vectors/VectorFiguresMath.h"

#include <cmath>

#include "core/formula/FormulaEngine.h"

namespace kv {

namespace {

constexpr long double kPi = 3.141592653589793238L;

QString Fixed3(long double v) {
    return FixedText(v, 12, 3);
}
QString Fixed2(long double v) {
    return FixedText(v, 12, 2);
}
// Three decimals with 10 significant digits: the equations.
QString Fixed10(long double v) {
    return FixedText(v, 10, 3);
}

QString Pair2(long double x, long double y) {
    return Fixed2(x) + QStringLiteral(" / ") + Fixed2(y);
}

// The angle text compared in either decimal separator.
bool AngleReads(const QString& text, const char* degrees) {
    // Comparing text makes the displayed precision the tolerance: 89.9998 reads as 90.000 and
    // counts as a right angle.
    const QString point = QString::fromLatin1(degrees);
    QString comma = point;
    comma.replace(u'.', u',');
    return text == point || text == comma;
}

long double Length(long double x, long double y) {
    return std::sqrt(x * x + y * y);
}

}  // namespace

// The line passes through P at a right angle to OP. For P = (3, 4): p = 5, cosine 0.6, m = -0.6 /
// 0.8 = -0.75 and c = 5 / 0.8 = 6.25, which gives the equation Y = -0.750*X+6.250.
PerpendicularFormFigure PerpendicularForm(long double x1, long double y1) {
    PerpendicularFormFigure f;
    f.x1 = x1, f.y1 = y1;
    f.p = Length(x1, y1);
    // P at the origin has no direction: its angle counts as 0.
    const long double cosine = f.p > 0 ? x1 / f.p : 1;
    // The limits keep a rounded quotient inside the domain of acos, which would otherwise return
    // NaN. The arc covers only 0 to pi; the sign of y1 supplies the lower half.
    const long double arc = std::acos(std::fmin(1.0L, std::fmax(-1.0L, cosine)));
    f.phi = y1 >= 0 ? arc : -arc;
    // At phi = 0 the sine is zero and the line upright, so m and c keep their initial values.
    if (f.phi != 0) {
        f.m = -std::cos(f.phi) / std::sin(f.phi);
        f.c = f.p / std::sin(f.phi);
    }
    f.degenerate = std::fabs(x1) < 0.0001 && std::fabs(y1) < 0.0001;
    // Covers only P on the positive x axis. On the negative one phi is about pi, so m becomes very
    // large instead, and the texts recognise that case by the angle 180.000.
    f.upright = !f.degenerate && f.phi == 0;
    // No line can be stated, so the figure returns with a single row; callers must not expect the
    // other rows.
    if (f.degenerate) {
        f.texts.push_back({20, 20, QStringLiteral("None straight line defined")});
        return f;
    }
    // Maps the angle to 0 to 360 degrees: P = (3, -4) has an arc of 53.130 and shows 306.870.
    const long double beta = (y1 >= 0 ? arc : 2 * kPi - arc) * 180 / kPi;
    const QString b = Fixed3(beta);
    const QString bPrecise = Fixed10(beta);
    // Just below the positive x axis beta can round to 360.000; the row then shows 0 degrees.
    const bool full = AngleReads(b, "360.000");
    // The upright positions: beta 180 or 360, and P on the positive x axis itself.
    const bool upright = AngleReads(b, "180.000") || full || f.upright;
    const bool flat = AngleReads(b, "90.000") || AngleReads(b, "270.000");
    f.texts.push_back({20, 20, full ? QStringLiteral("Angle beta = 0 °") : QStringLiteral("Angle beta = ") + b + u'°'});
    f.texts.push_back({20, 40, upright ? QStringLiteral("Slope m = infinitely") : QStringLiteral("Slope m = ") + Fixed3(f.m)});
    f.texts.push_back({20, 60, QStringLiteral("Perpend. length p = ") + Fixed3(f.p)});
    f.texts.push_back({20, 80, QStringLiteral("Point P (") + Pair2(x1, y1) + u')'});
    f.texts.push_back({20, 100, QStringLiteral("Equation of straight line:")});
    QString equation;
    // The special positions come first, since m or c is unusable or mere rounding noise there.
    // Otherwise a positive c needs a written plus sign, while a negative one brings its own minus.
    if (flat) equation = QStringLiteral("Y = ") + Fixed10(f.c);
    else if (upright) equation = QStringLiteral("X = ") + Fixed10(x1);
    else if (f.c > 0) equation = QStringLiteral("Y = ") + Fixed10(f.m) + QStringLiteral("*X+") + Fixed10(f.c);
    else if (f.c == 0) equation = QStringLiteral("Y = ") + Fixed10(f.m) + QStringLiteral("*X");
    else equation = QStringLiteral("Y = ") + Fixed10(f.m) + QStringLiteral("*X") + Fixed10(f.c);
    f.texts.push_back({20, 120, equation});
    f.texts.push_back({20, 140, QStringLiteral("Perpendicular form:")});
    f.texts.push_back({20, 160, QStringLiteral("X*COS(") + bPrecise + QStringLiteral("°)+Y*SIN(") + bPrecise +
                                    QStringLiteral("°)-") + Fixed10(f.p) + QStringLiteral(" = 0")});
    // For P = (3, 4) this is 6.25 / 1.25 = 5, the same as p. An upright line takes its distance
    // straight from x1.
    const long double d = upright ? std::fabs(x1) : std::fabs(f.c / std::sqrt(f.m * f.m + 1));
    f.texts.push_back({20, 200, QStringLiteral("Distance from origin d = ") + Fixed3(d)});
    // A nearly horizontal line meets the x axis very far away or not at all, so the row is left
    // out rather than dividing by a slope near zero.
    if (std::fabs(f.m) > 0.001)
        f.texts.push_back({20, 220, QStringLiteral("Zero point Z (") + Fixed3(-f.c / f.m) + QStringLiteral(" / 0)")});
    return f;
}

std::vector<FigureLabel> PerpendicularFormLabels(long double x1, long double y1) {
    // The "p" stands at the middle of OP. PaintPerpendicularForm relies on the coordinates coming
    // first.
    return {{x1, y1, 15, -5, Pair2(x1, y1)}, {x1 / 2, y1 / 2, 15, -5, QStringLiteral("p")}};
}

CircleVectorFigure CircleVectorForm(long double x1, long double y1, int radiusPosition, int anglePosition) {
    CircleVectorFigure f;
    f.x1 = x1, f.y1 = y1;
    f.r = radiusPosition / 10.0L;
    // The quarter turn puts angle 0 to the right of M: there the sine is -1 and P = (x1 + r, y1).
    // At 90 the turned angle is 0 and P = (x1, y1 + r), so the angle grows counterclockwise.
    const long double turned = anglePosition * kPi / 180 - kPi / 2;
    f.xP = x1 - f.r * std::sin(turned);
    f.yP = y1 + f.r * std::cos(turned);
    f.radiusText = CircleRadiusText(radiusPosition);
    f.angleText = CircleAngleText(anglePosition);
    // [(xP, -yP) - (x1, -y1)]^2 = r^2 as two column vectors.
    f.texts.push_back({215, 14, QStringLiteral("2")});
    f.texts.push_back({50, 25, Fixed2(f.xP)});
    f.texts.push_back({50, 60, Fixed2(-f.yP)});
    f.texts.push_back({150, 25, Fixed2(x1)});
    f.texts.push_back({150, 60, Fixed2(-y1)});
    f.texts.push_back({233, 45, Fixed2(f.r * f.r)});
    f.texts.push_back({20, 110, QStringLiteral("Line segm. OM = ") + Fixed2(Length(x1, y1))});
    f.texts.push_back({20, 130, QStringLiteral("Line segm. OP = ") + Fixed2(Length(f.xP, f.yP))});
    // Measured from the computed points and not copied from r, though both agree up to rounding.
    f.texts.push_back({20, 150, QStringLiteral("Line segm. MP = ") + Fixed2(Length(f.xP - x1, f.yP - y1))});
    f.texts.push_back({20, 170, QStringLiteral("M (") + Pair2(x1, y1) + u')'});
    f.texts.push_back({20, 190, QStringLiteral("P (") + Pair2(f.xP, f.yP) + u')'});
    return f;
}

QString CircleRadiusText(int radiusPosition) {
    return QStringLiteral("r = ") + FixedText(radiusPosition / 10.0L, 12, 1);
}

QString CircleAngleText(int anglePosition) {
    return FixedText(anglePosition, 12, 0) + QStringLiteral(" °");
}

std::vector<FigureLabel> CircleVectorLabels(const CircleVectorFigure& f, bool coordinates) {
    if (!coordinates)
        return {{f.x1, f.y1, 15, -5, QStringLiteral("M")}, {f.xP, f.yP, 0, 0, QStringLiteral("P")},
                {0, 0, 0, 0, QStringLiteral("O")}};
    return {{f.x1, f.y1, 15, -5, QStringLiteral("M (") + Pair2(f.x1, f.y1) + u')'},
            {f.xP, f.yP, 15, 0, QStringLiteral("P (") + Pair2(f.xP, f.yP) + u')'},
            {0, 0, 0, 0, QStringLiteral("O")}};
}

// The indices mean 1 = A, 2 = T, 3 = B and 4 = O; element 0 is unused.
VectorRelationFigure VectorRelation(const long double (&x)[5], const long double (&y)[5]) {
    VectorRelationFigure f;
    for (int k = 1; k <= 4; ++k) f.x[k] = x[k], f.y[k] = y[k];
    // True unless A, T and B stand strictly from left to right; equal positions count as out of
    // order too.
    f.lifted = !(x[1] < x[2] && x[2] < x[3]);
    // Position vectors from O: A - O, B - O, T - O; the vectors AT = T - A and BT = T - B.
    f.texts.push_back({20, 20, QStringLiteral("Position vector A (") + Pair2(x[1] - x[4], y[1] - y[4]) + u')'});
    f.texts.push_back({20, 40, QStringLiteral("Position vector B (") + Pair2(x[3] - x[4], y[3] - y[4]) + u')'});
    f.texts.push_back({20, 60, QStringLiteral("Position vector T (") + Pair2(x[2] - x[4], y[2] - y[4]) + u')'});
    f.texts.push_back({20, 80, QStringLiteral("Vector AT (") + Pair2(x[2] - x[1], 0) + u')'});
    f.texts.push_back({20, 100, QStringLiteral("Vector BT (") + Pair2(x[2] - x[3], 0) + u')'});
    // The ratio of AT to TB, with its sign: A = 1, T = 2, B = 5 gives 0.33, and T = 5 with B = 3
    // gives 4 / -2 = -2.00. When T lies within 0.001 of B the division is avoided.
    f.texts.push_back({20, 120, std::fabs(x[3] - x[2]) > 0.001
                                    ? QStringLiteral("Ratio ") + Fixed2((x[2] - x[1]) / (x[3] - x[2]))
                                    : QStringLiteral("Ratio infinitely ")});
    return f;
}

std::vector<FigureLabel> VectorRelationLabels(const VectorRelationFigure& f, bool coordinates) {
    const char* names[] = {"", "A", "T", "B", "O"};
    // A, T, B, O in this order.
    const int order[] = {1, 2, 3, 4};
    std::vector<FigureLabel> labels;
    for (int k : order) {
        QString text = QString::fromLatin1(names[k]);
        int dx = k == 4 ? 10 : -3, dy = k == 4 ? -5 : 8;
        if (coordinates) {
            text += QStringLiteral(" (") + Fixed3(f.x[k]) + QStringLiteral(" / ") + Fixed3(f.y[k]) + u')';
            // Coordinates make the labels long, so T and B get offsets of their own to keep
            // neighbours on the axis apart.
            if (k == 2) dy = 18;
            if (k == 3) dx = 11, dy = -14;
        }
        labels.push_back({f.x[k], f.y[k], dx, dy, text});
    }
    return labels;
}

}  // namespace kv
