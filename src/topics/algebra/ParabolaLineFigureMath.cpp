/*
 * Turns the dragged points and the two slider positions into a pair of quadratics, and arranges
 * the result texts beside their graph. Parabolas and straight lines share one form, a line being a
 * quadratic with a = 0, so the later steps need no separate cases for evaluating them.
 * ParabolaLineFunctionsOf comes first; its result goes into ParabolaLineTexts together with an
 * analysis the caller supplies. Everything passes through arguments and return values, and no
 * state is kept between calls.
 */
#include "topics/algebra/ParabolaLineFigureMath.h"

#include <cmath>

#include "core/formula/FormulaEngine.h"
#include "topics/algebra/TwoLinesMath.h"

namespace kv {

namespace {

QString T(long double v) { return FixedText(v, 12, 3); }

// Expands s (x - xv)^2 + yv. Vertex (2, 1) with s = 0.1 gives a = 0.1, b = -0.4, c = 1.4, and at x
// = 2 the value is 1 again.
Quadratic ParabolaAt(long double xv, long double yv, long double s) { return {s, -2 * s * xv, s * xv * xv + yv}; }

Quadratic LineThrough(long double x, long double y, long double m) { return {0, m, y - m * x}; }

const QStringList kNone;
// Lets the callers loop over a missing list as over an empty one; kNone outlives the call, so the
// reference stays valid.
const QStringList& Lines(const QStringList* list) { return list ? *list : kNone; }

}  // namespace

ParabolaLineFunctions ParabolaLineFunctionsOf(const ParabolaLineInput& in) {
    // Slider positions are hundredths: the defaults 10 and -20 give 0.1 and -0.2.
    const long double s1 = in.position1 / 100.0L, s2 = in.position2 / 100.0L;
    const long double* x = in.x;
    const long double* y = in.y;
    ParabolaLineFunctions f;
    switch (in.variant) {
        case ParabolaLineVariant::Parabolas:
            f.first = ParabolaAt(x[1], y[1], s1);
            f.second = ParabolaAt(x[2], y[2], s2);
            f.firstIsParabola = f.secondIsParabola = true;
            break;
        case ParabolaLineVariant::ParabolaLine:
            f.first = ParabolaAt(x[1], y[1], s1);
            f.second = LineThrough(x[2], y[2], s2);
            f.firstIsParabola = true;
            break;
        case ParabolaLineVariant::Lines:
            f.first = LineThrough(x[1], y[1], s1);
            f.second = LineThrough(x[2], y[2], s2);
            break;
        case ParabolaLineVariant::ParabolaLine2P:
            f.points = 3;
            f.first = ParabolaAt(x[1], y[1], s1);
            f.second = LineThrough(x[2], y[2], TwoPointSlope(x[2], y[2], x[3], y[3]));
            f.firstIsParabola = true;
            break;
        case ParabolaLineVariant::Lines2P:
            f.points = 4;
            // The second line starts at P3 here, because P1 and P2 both belong to the first.
            f.secondThrough = 3;
            f.first = LineThrough(x[1], y[1], TwoPointSlope(x[1], y[1], x[2], y[2]));
            f.second = LineThrough(x[3], y[3], TwoPointSlope(x[3], y[3], x[4], y[4]));
            break;
    }
    return f;
}

// The absolute difference is the area because a parabola keeps its sign between its two roots. For
// x^2 - 4 with roots -2 and 2 it is |5.333 + 5.333| = 10.667; equal roots give 0.
long double AreaBetweenRoots(const Quadratic& q, long double r1, long double r2) {
    const auto F = [&q](long double x) { return q.a * x * x * x / 3 + q.b * x * x / 2 + q.c * x; };
    return std::fabs(F(r1) - F(r2));
}

ParabolaLineBlock ParabolaLineTexts(const ParabolaLineInput& in, const ParabolaLineFunctions& f,
                                    const ParabolaLineAnalysis& a) {
    ParabolaLineBlock block;
    const long double* x = in.x;
    const auto put = [&block](int py, const QString& text, int style) { block.texts.push_back({{20, py, text}, style}); };
    // Compares the formatted x values, so points that read the same count as one vertical line,
    // which has no function equation; the block then stays without texts.
    if (in.variant == ParabolaLineVariant::Lines2P && (T(x[1]) == T(x[2]) || T(x[3]) == T(x[4]))) return block;
    const bool parabolas = in.variant == ParabolaLineVariant::Parabolas;
    const bool secondHidden = in.variant == ParabolaLineVariant::ParabolaLine2P && T(x[2]) == T(x[3]);

    // n counts text rows of 20 units and keeps counting when the second function is hidden.
    int n = 0;
    put(20, QStringLiteral("f1(x) = ") + a.firstQuadratic, 1);
    for (const QString& line : Lines(a.firstFunction)) {
        ++n;
        put(20 * n + 20, line, 1);
    }
    // At slider position 0 the stretch is 0 and there is no parabola to enclose an area.
    if (f.firstIsParabola && in.position1 != 0) {
        const QString name = parabolas ? QStringLiteral("Area between x-axis and parabola 1 I1 = ")
                                       : QStringLiteral("Area between x-axis and parabola 1 I = ");
        put(20 * n + 20, name + T(AreaBetweenRoots(f.first, a.roots[0], a.roots[1])) + QStringLiteral(" SU"), 1);
        ++n;
    }
    n += 2;
    if (!secondHidden) {
        // The sample stroke lies 5 below the y of its text, as 25 does to 20 for the first
        // function. With n = 4 the text is at 88 and the stroke at 93.
        block.secondSampleY = 20 * n + 13;
        put(20 * n + 8, QStringLiteral("f2(x) = ") + a.secondQuadratic, 2);
    }
    const QStringList& second = Lines(a.secondFunction);
    for (qsizetype i = 0; i < second.size(); ++i) {
        // The first line stays in the row directly under the f2 heading, so n advances only from
        // the second line on.
        if (i >= 1) ++n;
        if (!secondHidden) put(20 * n + 28, second.at(i), 2);
    }
    if (parabolas && in.position2 != 0)
        put(20 * n + 28,
            QStringLiteral("Area between x-axis and parabola 2 I2 = ") +
                T(AreaBetweenRoots(f.second, a.roots[2], a.roots[3])) + QStringLiteral(" SU"),
            2);
    ++n;
    for (const QString& line : Lines(a.intersections)) {
        ++n;
        if (!secondHidden) put(20 * n + 40, line, 0);
    }
    return block;
}

}  // namespace kv
