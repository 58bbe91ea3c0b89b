/*
 * Computes the tangents from a point, the cuts of a line and the common points of two circles for
 * one construction, and leaves numbers and texts in shared state. Lines and circles are reduced to
 * equations X^2 + p*X + q = 0, one for x and one for y, whose roots are then paired into points.
 * The intersection of two circles reuses the line routine with the radical axis as the line.
 * PaintCircleTangents runs the parts in a fixed order, and a MathError that leaves a part ends the
 * remaining ones.
 */
#include "topics/conics/CircleLinePointMath.h"

#include <cmath>

#include "core/formula/FormulaEngine.h"
#include "graph2d/painters/IllustrationRoutines.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "topics/conics/CircleLineMath.h"
#include "topics/conics/CircleLineState.h"

namespace kv {

namespace {

// Stands in for an exact zero wherever a coefficient would be divided by.
constexpr long double kTiny = 1e-20L;

QString Fixed(long double v) { return FixedText(v, 10, 3); }

long double Distance(CirclePoint a, CirclePoint b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

QString PairText(CirclePoint p) { return Format(QStringLiteral("(%f/%f)"), {p.x, p.y}); }

QString OnePointText(CirclePoint p) { return Format(QStringLiteral("(%f/%f )"), {p.x, p.y}); }

}  // namespace

// Solves X^2 + p*X + q = 0 by half of p. For p = -6 and q = 5, d is 9 - 5 = 4, so lower is 1 and
// upper is 5.
CircleQuadraticRoots SolveReducedQuadratic(long double p, long double q, long double threshold) {
    CircleQuadraticRoots roots;
    long double d = (p / 2) * (p / 2) - q;
    // Rounding rarely leaves an exact zero for a tangent, so a d this small counts as one double
    // root.
    if (std::fabs(d) < threshold) d = 0;
    if (d < 0) {
        // Without a real root both results become -p/2, the midpoint. Callers must read negative
        // to tell this from a true double root.
        d = 0;
        roots.negative = true;
    }
    roots.lower = CheckFinite(-p / 2 - std::sqrt(d));
    roots.upper = CheckFinite(-p / 2 + std::sqrt(d));
    return roots;
}

// The touch points lie on the chord of contact, so that line is cut with the circle. r2 is the
// squared radius. For m = (0,0), r2 = 25 and p = (7,-1) the results are b1 = (4,3) and b2 =
// (3,-4).
void TangentTouchPoints(CirclePoint m, long double r2, CirclePoint p, TouchPoints& out) {
    // The Thales circle over PM and both circles in general form.
    const long double cx = (p.x + m.x) / 2, cy = (p.y + m.y) / 2;
    const long double half = Distance(p, m) / 2;
    const long double rt = half * half;
    // The chord of contact dD*X + dE*Y + dF = 0.
    const ChordOfContact chord = ChordOfContactOf(m.x, m.y, r2, cx, cy, rt);
    const long double dD = chord.A, dE = chord.B, dF = chord.C;

    // y values: X = u + v*Y put into the circle.
    const long double u = -dF / dD, v = -dE / dD;
    const long double nv = 1 + v * v;
    const CircleQuadraticRoots ys = SolveReducedQuadratic(CheckFinite((2 * v * (u - m.x) - 2 * m.y) / nv),
                                                         CheckFinite(((u - m.x) * (u - m.x) + m.y * m.y - r2) / nv),
                                                         1e-5L);
    // The chord is perpendicular to PM, so the side on which P lies tells which y belongs to which
    // x. This choice and the one for x below must change together, or b1 and b2 mix coordinates of
    // different points.
    out.b1.y = p.x > m.x ? ys.upper : ys.lower;
    out.b2.y = p.x > m.x ? ys.lower : ys.upper;

    // x values: Y = s + w*X put into the circle.
    const long double s = -dF / dE, w = -dD / dE;
    const long double nw = 1 + w * w;
    const CircleQuadraticRoots xs = SolveReducedQuadratic(CheckFinite((2 * w * (s - m.y) - 2 * m.x) / nw),
                                                         CheckFinite(((s - m.y) * (s - m.y) + m.x * m.x - r2) / nw),
                                                         1e-10L);
    out.b1.x = p.y < m.y ? xs.upper : xs.lower;
    out.b2.x = p.y < m.y ? xs.lower : xs.upper;
}

// Writes the line through p and b as a*X + bb*Y = c. With p = (7,-1) and b = (4,3), a is 4, bb is
// 3 and c is 16 + 9 = 25. A negative bb brings its own sign, so the plus is added only from zero
// up.
QString TangentEquationText(CirclePoint p, CirclePoint b) {
    const long double a = b.y - p.y, bb = p.x - b.x, c = (b.y - p.y) * b.x - (b.x - p.x) * b.y;
    return Fixed(a) + (bb >= 0 ? QStringLiteral("*X+") : QStringLiteral("*X")) + Fixed(bb) + QStringLiteral("*Y = ") +
           Fixed(c);
}

namespace {

// One coordinate of the two cut points: the roots of X^2 + p*X + q, the
// upper one first when upperFirst. No real root, or a p or q that is not
// finite, leaves noCut set.
void CutCoordinates(long double p, long double q, bool upperFirst, bool& noCut, long double& first,
                    long double& second) {
    try {
        const CircleQuadraticRoots roots = SolveReducedQuadratic(CheckFinite(p), CheckFinite(q), 1e-10L);
        noCut = roots.negative;
        first = upperFirst ? roots.upper : roots.lower;
        second = upperFirst ? roots.lower : roots.upper;
    } catch (const MathError&) {
        // first and second keep their earlier values here.
        noCut = true;
    }
}

}  // namespace

// Solves x and y independently and pairs them by the direction of the line. For the vertical line
// (3,0) to (3,1) and a circle of r2 = 25 about the origin, slope becomes 1e20, both x are 3, and y
// gives -4 and 4.
LineCircleCuts CutLineWithCircle(long double x1, long double y1, long double x2, long double y2, CirclePoint m,
                                 long double r2) {
    LineCircleCuts cuts;
    const long double slope = CheckFinite(x2 == x1 ? (y2 - y1) / kTiny : (y2 - y1) / (x2 - x1));
    const long double b = CheckFinite(y1 - slope * x1);
    {
        // x values: Y = b + slope*X put into the circle.
        const long double a = b - m.y, n = 1 + slope * slope;
        // A rising line pairs upper x with upper y, a falling one upper x with lower y. Testing y1
        // < y2 here and x1 < x2 for the y values yields both cases.
        CutCoordinates((2 * slope * a - 2 * m.x) / n, (a * a + m.x * m.x - r2) / n, y1 < y2, cuts.noCutX, cuts.ip1.x,
                       cuts.ip2.x);
    }
    {
        // y values: X = h + Y/k put into the circle.
        const long double k = slope == 0 ? kTiny : slope;
        const long double h = -b / k, n = 1 + 1 / (k * k);
        CutCoordinates((2 * (h - m.x) / k - 2 * m.y) / n, ((h - m.x) * (h - m.x) + m.y * m.y - r2) / n, x1 < x2,
                       cuts.noCutY, cuts.ip1.y, cuts.ip2.y);
    }
    return cuts;
}

// chord is written only when exactly one coordinate failed; otherwise the caller's value stays.
QString CutPointsText(const LineCircleCuts& cuts, CirclePoint m, long double radius, long double& chord) {
    const QString none = QStringLiteral("None intersection point");
    if (!cuts.noCutX && !cuts.noCutY) {
        // Exact comparison works for a tangent because its discriminants were set to 0, which
        // makes both roots identical.
        if (cuts.ip1.x != cuts.ip2.x || cuts.ip1.y != cuts.ip2.y)
            return Format(QStringLiteral("(%f/%f) ; (%f/%f )"), {cuts.ip1.x, cuts.ip1.y, cuts.ip2.x, cuts.ip2.y});
        return PairText(cuts.ip1);
    }
    if (cuts.noCutX && cuts.noCutY) return none;
    // Only one coordinate could be solved: the point whose other coordinate
    // came out of the clamped discriminant is shown if it lies inside.
    const CirclePoint left = cuts.noCutX ? cuts.ip2 : cuts.ip1;
    // A vertical line at x = 5.1 misses a circle of radius 5 about the origin, yet its x is
    // solvable. The point left is (5.1, 0) at distance 5.1, so the text reports no intersection.
    chord = Distance(m, left);
    return chord < radius ? OnePointText(left) : none;
}

// Subtracting the two circle equations removes the squares and leaves a line, returned as two
// points. R1 and R2 are squared radii.
void RadicalAxisPoints(CirclePoint m1, long double R1, CirclePoint m2, long double R2, AxisPoints& out) {
    const long double x1 = m1.x, y1 = m1.y, x2 = m2.x, y2 = m2.y;
    const long double rest = -x1 * x1 - y1 * y1 + x2 * x2 + y2 * y2 + R1 - R2;
    if (y2 != y1) {
        const auto yAt = [&](long double x) { return CheckedDiv((2 * x1 - 2 * x2) * x + rest, 2 * y2 - 2 * y1); };
        out.x1 = 1;
        out.y1 = yAt(1);
        out.x2 = 2;
        out.y2 = yAt(2);
    } else {
        // Centres at equal height give a vertical axis, so x is computed from y. Centres (0,0) and
        // (6,0) with equal radii give -36 / -12 = 3. Concentric circles make the divisor zero.
        const auto xAt = [&](long double y) { return CheckedDiv((2 * y2 - 2 * y1) * y - rest, 2 * x1 - 2 * x2); };
        out.y1 = 1;
        out.x1 = xAt(1);
        out.y2 = 2;
        out.x2 = xAt(2);
    }
}

void PaintCircleTangents() {
    // Cleared first, so a construction that ends early shows no texts of the previous one.
    TangentT1Text.clear();
    TangentT2Text.clear();
    TouchPointB1Text.clear();
    TouchPointB2Text.clear();
    LineCutText.clear();
    CirclesCutText.clear();
    CircleLineShowLine = (IllustrationLineDirMode == 1 || IllustrationLineTwoPointMode == 1) ? 1 : 0;
    // Coefficients of X^2 + Y^2 + D*X + E*Y + F = 0. Centre (1,2) with squared radius 25 gives -2,
    // -4 and -20.
    CircleC1CoefD = -2 * CircleC1X;
    CircleC1CoefE = -2 * CircleC1Y;
    CircleC1CoefF = CircleC1X * CircleC1X + CircleC1Y * CircleC1Y - CircleC1RadiusSq;
    try {
        const CirclePoint m{CircleC1X, CircleC1Y}, p{TangentPointX, TangentPointY};
        const long double r2 = CircleC1RadiusSq;
        CircleLineCentreX = m.x;
        CircleLineCentreY = m.y;
        CircleLineRadius = std::sqrt(std::fabs(static_cast<long double>(r2)));
        CircleLinePointX = p.x;
        CircleLinePointY = p.y;
        CircleLinePointDistance = CheckFinite(Distance(p, m));

        if (CircleLineShowPoint == 1) {
            // Starts from the stored coordinates, so those not reached before a fault are written
            // back unchanged.
            TouchPoints touch{{CircleLineTouch1X, CircleLineTouch1Y}, {CircleLineTouch2X, CircleLineTouch2Y}};
            QString t1, t2;
            try {
                TangentTouchPoints(m, r2, p, touch);
                t1 = TangentEquationText(p, touch.b1);
                t2 = TangentEquationText(p, touch.b2);
            } catch (const MathError&) {
                // The texts show what was reached.
            }
            CircleLineTouch1X = touch.b1.x;
            CircleLineTouch1Y = touch.b1.y;
            CircleLineTouch2X = touch.b2.x;
            CircleLineTouch2Y = touch.b2.y;
            // Only a point strictly outside has two tangents; on or inside the circle the texts
            // stay empty.
            if (CircleLinePointDistance > CircleLineRadius) {
                TangentT1Text = t1;
                TangentT2Text = t2;
                TouchPointB1Text = QStringLiteral("B1 ") + PairText(touch.b1);
                TouchPointB2Text = QStringLiteral("B2 ") + PairText(touch.b2);
            }
        }

        if (CircleLineShowLine == 1) {
            CircleLineNoCut1 = 0;
            CircleLineNoCut2 = 0;
            auto& g = CircleLineLineValues;   // x1, x2, y1, y2
            // The second pair is a direction here: (1,2) with direction (3,4) gives the points
            // (1,2) and (4,6).
            if (IllustrationLineDirMode == 1)
                g = {ConstructionLineX1, ConstructionLineX1 + ConstructionLineX2, ConstructionLineY1,
                     ConstructionLineY1 + ConstructionLineY2};
            // Tested second, so the two-point form wins if both modes are set.
            if (IllustrationLineTwoPointMode == 1)
                g = {ConstructionLineX1, ConstructionLineX2, ConstructionLineY1, ConstructionLineY2};
            // g holds both x before both y, while the routine takes point by point, hence the
            // index order 0, 2, 1, 3.
            const LineCircleCuts cuts = CutLineWithCircle(g[0], g[2], g[1], g[3], m, r2);
            CircleLineNoCut1 = cuts.noCutX ? 1 : 0;
            CircleLineNoCut2 = cuts.noCutY ? 1 : 0;
            CircleLineLineCuts = {cuts.ip1.x, cuts.ip2.x, cuts.ip1.y, cuts.ip2.y};
            LineCutText = CutPointsText(cuts, m, CircleLineRadius, CircleLineChord);
        }

        if (CircleLineShowCircle2 == 1) {
            const CirclePoint m2{CircleC2X, CircleC2Y};
            const long double R2 = CircleC2RadiusSq;
            CircleLineCentreDistance = Distance(m, m2);
            CircleLineCentre2X = m2.x;
            CircleLineCentre2Y = m2.y;
            CircleLineRadius2 = std::sqrt(std::fabs(R2));
            CircleLineInputs = {r2, R2, m.x, m.y, m2.x, m2.y};
            IllustrationLineX1 = IllustrationLineX2 = IllustrationLineY1 = IllustrationLineY2 = 0;
            CirclesNoCut1 = 0;
            CirclesNoCut2 = 0;
            // Identical circles share every point and have no single axis, so this case must
            // return before the axis is computed.
            if (m.x == m2.x && m.y == m2.y && r2 == R2) {
                CirclesNoCut1 = 1;
                CirclesNoCut2 = 1;
                CirclesCutText = QStringLiteral("Circles have same position");
                return;
            }
            AxisPoints axis;
            try {
                RadicalAxisPoints(m, r2, m2, R2, axis);
            } catch (const MathError&) {
                CirclesNoCut1 = 1;
                CirclesNoCut2 = 1;
            }
            IllustrationLineX1 = static_cast<double>(axis.x1);
            IllustrationLineY1 = static_cast<double>(axis.y1);
            IllustrationLineX2 = static_cast<double>(axis.x2);
            IllustrationLineY2 = static_cast<double>(axis.y2);
            // A point on both C1 and the axis also lies on C2, so cutting the axis with C1 is
            // enough.
            LineCircleCuts cuts = CutLineWithCircle(axis.x1, axis.y1, axis.x2, axis.y2, m, r2);
            if (cuts.noCutX) CirclesNoCut1 = 1;
            if (cuts.noCutY) CirclesNoCut2 = 1;
            // Carries a failed axis into the flags that choose the text, even if the cut itself
            // found roots.
            cuts.noCutX = CirclesNoCut1 == 1;
            cuts.noCutY = CirclesNoCut2 == 1;
            CirclesCutPoints = {cuts.ip1.x, cuts.ip2.x, cuts.ip1.y, cuts.ip2.y};
            CirclesCutText = CutPointsText(cuts, m, CircleLineRadius, CircleLineChord);
        }
    } catch (const MathError&) {
        // A fault no step catches ends the construction; what was written stays.
    }
}

}  // namespace kv
