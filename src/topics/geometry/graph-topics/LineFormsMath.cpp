/*
 * Computes slope, intercept, equation and result texts for three ways of giving a straight line,
 * and places the point labels. The intercept and two-point forms share TwoPointLine, which sorts
 * out coincident points and upright lines before dividing; their own functions then append the
 * rows. The point-slope form starts from a given slope and needs no such cases. The result is a
 * LineFormFigure of plain values that the painter and LineFormLabels read afterwards.
 */
#include "topics/geometry/graph-topics/LineFormsMath.h"

#include <cmath>

#include "core/formula/FormulaEngine.h"

namespace kv {

namespace {

// Three decimals, 12 significant digits: the points and most results.
QString Fixed3(long double v) {
    return FixedText(v, 12, 3);
}
// Three decimals, 10 significant digits: the equation and the slope fraction.
QString Fixed10(long double v) {
    return FixedText(v, 10, 3);
}

QString PointText(const char* name, long double x, long double y) {
    return QString::fromLatin1(name) + QStringLiteral(" (") + Fixed3(x) + QStringLiteral(" / ") + Fixed3(y) +
           u')';
}

long double OriginDistance(long double m, long double b) {
    // Length of the perpendicular from the origin to y = m x + b: m = 0.75 and b = 5 give 5 / 1.25
    // = 4. An upright line has m = b = 0 here and yields 0, so its distance must come from x
    // instead.
    return std::fabs(b / std::sqrt(m * m + 1));
}

// The texts of both points, and "None straight line defined" when they
// coincide.
void PointRows(LineFormFigure& f) {
    // Writes just the two point rows; TwoPointLine appends the message for coincident points
    // itself.
    f.texts.push_back({20, 20, PointText("Point A", f.xA, f.yA)});
    f.texts.push_back({20, 50, PointText("Point B", f.xB, f.yB)});
}

// The slope as the quotient of the differences, with base line 60; or
// "infinitely" for points (almost) one above the other.
void SlopeFraction(LineFormFigure& f) {
    constexpr int y0 = 60;
    // The negated form also sends a difference that is no number to this branch. The tolerance is
    // wider than the exact test behind f.upright.
    if (!(std::fabs(f.xA - f.xB) > 0.001)) {
        f.texts.push_back({20, y0 + 20, QStringLiteral("Slope : infinitely ")});
        return;
    }
    const FigureFace arial = FigureFace::Arial;
    f.texts.push_back({20, y0 + 20, QStringLiteral("Slope : m = tan"), arial});
    f.texts.push_back({120, y0 + 20, QStringLiteral("a"), FigureFace::Greek});
    f.texts.push_back({132, y0 + 20, QStringLiteral("="), arial});
    // The bar sits at y0 + 25, with the numerator at y0 + 8 above it and the denominator at y0 +
    // 30 below. Moving one column or row means moving its partners as well.
    f.bars.push_back({143, y0 + 25, 184, y0 + 25});
    f.texts.push_back({148, y0 + 8, QStringLiteral("y2 - y1"), arial});
    f.texts.push_back({148, y0 + 30, QStringLiteral("x2 - x1"), arial});
    f.texts.push_back({187, y0 + 20, QStringLiteral("="), arial});
    f.bars.push_back({196, y0 + 25, 285, y0 + 25});
    // The subtracted values stand in brackets so that a negative one stays readable: A = (1, -2)
    // and B = (3, 4) show 4 - (-2) over 3 - (1), and the slope 3.
    f.texts.push_back({198, y0 + 8, Fixed10(f.yB), arial});
    f.texts.push_back({241, y0 + 8, QStringLiteral("- (") + Fixed10(f.yA) + u')', arial});
    f.texts.push_back({198, y0 + 30, Fixed10(f.xB), arial});
    f.texts.push_back({241, y0 + 30, QStringLiteral("- (") + Fixed10(f.xA) + u')', arial});
    f.texts.push_back({290, y0 + 20, QStringLiteral("="), arial});
    f.texts.push_back({300, y0 + 20, Fixed10(f.m), arial});
}

// The line through A and B: coincident points, the upright line, or slope
// and intercept with the equation.
LineFormFigure TwoPointLine(LineForm form, long double xA, long double yA, long double xB, long double yB) {
    LineFormFigure f;
    f.form = form;
    f.xA = xA, f.yA = yA, f.xB = xB, f.yB = yB;
    // Both coordinates must agree within 0.001; points one above the other still define a line.
    f.coincident = std::fabs(xA - xB) < 0.001 && std::fabs(yA - yB) < 0.001;
    if (f.coincident) {
        PointRows(f);
        f.texts.push_back({20, 80, QStringLiteral("None straight line defined")});
        return f;
    }
    // Exact equality is what keeps the division below from having a zero denominator. For an
    // upright line m, b and the equation keep their defaults, and callers have to write their own
    // equation text.
    f.upright = xA == xB;
    if (!f.upright) {
        f.m = (yB - yA) / (xB - xA);
        // A = (1, 3) and B = (3, 7) give m = 4 / 2 = 2 and b = 3 - 2 * 1 = 1.
        f.b = yA - f.m * xA;
        f.equation = LineEquationText(f.m, f.b);
    }
    return f;
}

// "+" before yA, left out when yA is negative (its minus sign stands there).
QString SignBefore(long double yA) {
    return yA < -0.0001 ? QString() : QStringLiteral("+");
}

}  // namespace

QString LineEquationText(long double m, long double b) {
    // A level line is written as its constant alone, without an X term.
    if (m == 0) return Fixed10(b);
    const QString slope = Fixed10(m) + QStringLiteral("*X");
    if (b > 0) return slope + u'+' + Fixed10(b);
    if (b == 0) return slope;
    // A negative b brings its own minus sign, so m = 2 and b = -3 read as 2*X-3, each number with
    // three decimals.
    return slope + Fixed10(b);
}

LineFormFigure InterceptFormFigure(long double xA, long double yA, long double xB, long double yB) {
    LineFormFigure f = TwoPointLine(LineForm::Intercept, xA, yA, xB, yB);
    // The point rows and the message are already in the texts, and there is no slope to write
    // about.
    if (f.coincident) return f;
    PointRows(f);
    SlopeFraction(f);
    // The topic passes xB = 0, so an xA within the tolerance means the line is the y axis, hence
    // the fixed equation X = 0.
    const bool sloped = std::fabs(xA - xB) > 0.001;
    f.texts.push_back({20, 110, sloped ? QStringLiteral("Equation: Y = ") + f.equation
                                       : QStringLiteral("Equation: X = 0")});
    f.texts.push_back({20, 140, QStringLiteral("X-axis intercept a = ") + Fixed3(xA)});
    f.texts.push_back({20, 170, QStringLiteral("Y-axis intercept b = ") + Fixed3(yB)});
    f.texts.push_back({20, 260, QStringLiteral("Distance from origin d = ") + Fixed3(OriginDistance(f.m, f.b))});
    // The intercept equation divides by both intercepts, so it is left out when the line passes
    // through the origin or along an axis. With a = 4 and b = 2 it shows x/4 + y/2 = 1.
    if (std::fabs(xA) > 0.001 && std::fabs(yB) > 0.001) {
        // x / a + y / b = 1
        const FigureFace arial = FigureFace::Arial;
        f.bars.push_back({20, 210, 60, 210});
        f.bars.push_back({80, 210, 130, 210});
        f.texts.push_back({39, 195, QStringLiteral("x"), arial});
        f.texts.push_back({24, 212, Fixed3(xA), arial});
        f.texts.push_back({67, 204, QStringLiteral("+"), arial});
        f.texts.push_back({99, 195, QStringLiteral("y"), arial});
        f.texts.push_back({84, 212, Fixed3(yB), arial});
        f.texts.push_back({135, 204, QStringLiteral("= 1"), arial});
    }
    return f;
}

LineFormFigure PointSlopeFigure(long double xA, long double yA, long double m) {
    // B, coincident and upright keep their defaults: one point and a finite slope always give a
    // line that can be drawn as y = m x + b.
    LineFormFigure f;
    f.form = LineForm::PointSlope;
    f.xA = xA, f.yA = yA;
    f.m = m;
    // Solves yA = m * xA + b for b: A = (2, 3) and m = 0.5 give b = 2, and the zero point below
    // becomes -2 / 0.5 = -4.
    f.b = yA - m * xA;
    f.equation = LineEquationText(f.m, f.b);
    f.texts.push_back({20, 20, PointText("Point A", xA, yA)});
    f.texts.push_back({20, 40, QStringLiteral("Slope m = ") + Fixed3(m)});
    f.texts.push_back({20, 60, QStringLiteral("Intercept b = -m*x+y = ") + Fixed3(-m) + u'*' + Fixed3(xA) +
                                   SignBefore(yA) + Fixed3(yA) + QStringLiteral(" = ") + Fixed3(f.b)});
    f.texts.push_back({20, 80, QStringLiteral("Equation:")});
    f.texts.push_back({20, 100, QStringLiteral("Y = m*x+b = ") + f.equation});
    f.texts.push_back({20, 140, QStringLiteral("Distance from origin d = ") + Fixed3(OriginDistance(m, f.b))});
    // A level line has no single zero point. The exact test suffices for scroll bar slopes, whose
    // smallest step from 0 is 0.01.
    if (m != 0) f.texts.push_back({20, 160, QStringLiteral("Zero point Z (") + Fixed3(-f.b / m) + QStringLiteral(" / 0)")});
    return f;
}

LineFormFigure TwoPointFormFigure(long double xA, long double yA, long double xB, long double yB) {
    LineFormFigure f = TwoPointLine(LineForm::TwoPoint, xA, yA, xB, yB);
    if (f.coincident) return f;
    PointRows(f);
    SlopeFraction(f);
    const bool sloped = std::fabs(xA - xB) > 0.001;
    if (sloped) {
        f.texts.push_back({20, 110, QStringLiteral("Intercept b = -m*x+y = ") + Fixed3(-f.m) + QStringLiteral("*(") +
                                        Fixed3(xA) + u')' + SignBefore(yA) + Fixed3(yA) + QStringLiteral(" = ") +
                                        Fixed3(-f.m * xA + yA)});
        f.texts.push_back({20, 140, QStringLiteral("Equation: Y = ") + f.equation});
        f.texts.push_back({20, 180, QStringLiteral("Distance from origin d = ") + Fixed3(OriginDistance(f.m, f.b))});
    } else {
        // Covers lines that are upright within the tolerance; equation and distance come from xA,
        // not from m and b.
        f.texts.push_back({20, 140, QStringLiteral("Equation: X = ") + Fixed3(xA)});
        f.texts.push_back({20, 180, QStringLiteral("Distance from origin  d = ") + Fixed3(std::fabs(xA))});
    }
    // Skips level lines and also exactly upright ones, whose m stayed 0, so the division is never
    // by 0.
    if (std::fabs(f.m) > 0.001)
        f.texts.push_back({20, 200, QStringLiteral("Zero point Z (") + Fixed3(-f.b / f.m) + QStringLiteral(" / 0)")});
    return f;
}

std::vector<FigureLabel> LineFormLabels(const LineFormFigure& f, bool coordinates) {
    std::vector<FigureLabel> labels;
    if (f.coincident) return labels;
    // Each label below is a point in graph coordinates, a pixel offset from it and the text.
    const QString a = coordinates ? PointText("A", f.xA, f.yA) : QStringLiteral("A");
    const QString b = coordinates ? PointText("B", f.xB, f.yB) : QStringLiteral("B");
    switch (f.form) {
        case LineForm::PointSlope:
            if (coordinates) {
                labels.push_back({f.xA, f.yA, -3, 10, a});
            } else {
                labels.push_back({f.xA, f.yA, -20, -7, a});
                labels.push_back({f.xA, f.yA, 12, 2, QStringLiteral("1")});
                // Halfway up the upright leg of the slope triangle: A = (1, 1) and m = 2 put the
                // text at (2, 2), between heights 1 and 3.
                labels.push_back({f.xA + 1, f.yA + f.m / 2, 5, -5, QStringLiteral("m = ") + Fixed3(f.m)});
            }
            break;
        case LineForm::Intercept:
            labels.push_back({f.xA, f.yA, -3, 10, a});
            if (!coordinates) {
                labels.push_back({f.xB, f.yB, -3, 8, b});
                break;
            }
            // The offset changes with the sign of yB, placing the name above B on the upper half
            // of the axis and below it on the lower half.
            labels.push_back({f.xB, f.yB, 15, f.yB >= 0 ? -15 : 6, b});
            // The intercept texts sit at the middle of the dimension arrows, which the figure
            // draws at y = -2 and x = 2; these positions have to change together.
            labels.push_back({f.xA / 2, -2, -20, 8, QStringLiteral("a=") + Fixed3(f.xA)});
            labels.push_back({2, f.yB / 2, 10, -5, QStringLiteral("b=") + Fixed3(f.yB)});
            break;
        case LineForm::TwoPoint:
            labels.push_back({f.xA, f.yA, -3, 10, a});
            labels.push_back({f.xB, f.yB, coordinates ? 15 : -3, coordinates ? -15 : 8, b});
            break;
    }
    return labels;
}

long double SlopeOfPosition(int position) {
    // The floating divisor keeps the fraction: position 150 gives 1.5, where an integer division
    // would give 1.
    return position / 100.0L;
}

QString SlopeLabelText(int position) {
    // Two decimals are enough to show a hundredth step in full, such as 1.37 for position 137.
    return FixedText(SlopeOfPosition(position), 10, 2);
}

}  // namespace kv
