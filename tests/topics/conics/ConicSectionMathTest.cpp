// The conic calculations against exact and closed-form references: the line
// cases and the general equations come from make_conic_cases.py (exact
// discriminants and invariants with Python's fractions), the analysis cases
// from hand calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "topics/conics/ConicSectionMath.h"

namespace kv {
namespace {

// One expected result per conic and line pair. Kind and Meeting are raw enum numbers: ConicOf
// casts Kind to ConicKind, and the line test compares Meeting with the cast enum, so renumbering
// either enum changes what the rows say.
struct LineCase {
    const char* Name;
    int Kind;
    double A2, B2, Q;
    int Vertical;
    double Cx, Cy;
    int LineVertical;
    // M and C are the slope and intercept of a sloping line, X the position of a vertical one. All
    // three are handed on, and LineVertical says which form is meant.
    double M, C, X;
    // Count limits how many of the two points below are compared, so X2 and Y2 have no effect in a
    // row with Count 1.
    int Meeting, Count;
    double X1, Y1, X2, Y2;
    double E, Eps, Param;
    // F1 is compared in every row, F2 only when FocusCount is 2.
    int FocusCount;
    double F1x, F1y, F2x, F2y;
    int DirectrixCount;
    double D1, D2;
    int DirectricesHorizontal;
    // Compared in every row, even where no asymptotes are expected, so such a row must hold the
    // value CharacteristicsOf leaves in that field.
    double AsymptoteSlope;
};

// ConicCases.inc is included twice in this file, each time under a different macro that picks the
// table. The #undef keeps this choice from reaching the second include.
constexpr LineCase kLineCases[] = {
#define CONIC_LINE_CASES
#include "ConicCases.inc"
#undef CONIC_LINE_CASES
};

// The tolerance is absolute near zero and relative for large values: 1e-9 for an expected 0, about
// 1.26e-7 for an expected 125. A NaN result fails, because no comparison with it holds.
void ExpectNear(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-9 * (1 + std::fabs(expected))) << what;
}

// The != 0 is needed: inside braces, turning a run-time int into a bool is a narrowing conversion
// and does not compile.
AxisConic ConicOf(const LineCase& c) {
    return {.Kind = static_cast<ConicKind>(c.Kind), .A2 = c.A2, .B2 = c.B2, .Q = c.Q, .Vertical = c.Vertical != 0,
            .CentreX = c.Cx, .CentreY = c.Cy};
}

// Orders points by X, then by Y. The second key matters for a vertical line, whose two points
// share their X, as (1, -2) and (1, 2) do.
bool Before(ConicPoint p, ConicPoint q) { return p.X < q.X || (p.X == q.X && p.Y < q.Y); }

TEST(ConicLineMeeting, EveryKindAgainstTheExactQuadratic) {
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.Name);
        const ConicLine line{.Vertical = c.LineVertical != 0, .Slope = c.M, .Intercept = c.C, .X = c.X};
        const LineIntersection got = IntersectLine(ConicOf(c), line);
        // A failed ASSERT leaves the whole test, so the remaining rows do not run; the trace above
        // names the row that stopped it.
        ASSERT_EQ(static_cast<int>(got.Meeting), c.Meeting);
        ASSERT_EQ(got.Count, c.Count);
        ConicPoint want[2] = {{c.X1, c.Y1}, {c.X2, c.Y2}};
        ConicPoint have[2] = {got.Points[0], got.Points[1]};
        // Sorting both pairs makes the comparison independent of the order in which IntersectLine
        // returns its points. It must stay limited to two points: with one point (3, 1) and an
        // unused (0, 0), a swap would bring the unused entry to index 0, where the loop reads it.
        if (c.Count == 2) {
            if (Before(want[1], want[0])) std::swap(want[0], want[1]);
            if (Before(have[1], have[0])) std::swap(have[0], have[1]);
        }
        for (int k = 0; k < c.Count; ++k) {
            ExpectNear(have[k].X, want[k].X, "x");
            ExpectNear(have[k].Y, want[k].Y, "y");
        }
    }
}

TEST(ConicCharacteristics, FociDirectricesEccentricitiesAndAsymptotesOfEveryKind) {
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.Name);
        const ConicCharacteristics ch = CharacteristicsOf(ConicOf(c));
        ASSERT_TRUE(ch.Real);
        ExpectNear(ch.LinearEccentricity, c.E, "e");
        ExpectNear(ch.NumericalEccentricity, c.Eps, "epsilon");
        ExpectNear(ch.Parameter, c.Param, "2p");
        ASSERT_EQ(ch.FocusCount, c.FocusCount);
        // Unlike the intersection points, foci and directrices are not sorted first, so
        // CharacteristicsOf must return them in the order of the table.
        ExpectNear(ch.Foci[0].X, c.F1x, "F1 x");
        ExpectNear(ch.Foci[0].Y, c.F1y, "F1 y");
        if (c.FocusCount == 2) {
            ExpectNear(ch.Foci[1].X, c.F2x, "F2 x");
            ExpectNear(ch.Foci[1].Y, c.F2y, "F2 y");
        }
        ASSERT_EQ(ch.DirectrixCount, c.DirectrixCount);
        if (c.DirectrixCount > 0) {
            EXPECT_EQ(ch.DirectricesHorizontal, c.DirectricesHorizontal != 0);
            ExpectNear(ch.Directrices[0], c.D1, "directrix 1");
            if (c.DirectrixCount == 2) ExpectNear(ch.Directrices[1], c.D2, "directrix 2");
        }
        // The 1 is a raw ConicKind number, taken here as the one kind that has asymptotes. It
        // depends on the order of that enum.
        EXPECT_EQ(ch.HasAsymptotes, c.Kind == 1);
        ExpectNear(ch.AsymptoteSlope, c.AsymptoteSlope, "asymptote slope");
    }
}

TEST(ConicCharacteristics, EquationsWithoutRealPointsAreNoCurve) {
    // x^2/(-4) + y^2/(-1) is never positive, so it cannot equal 1.
    EXPECT_FALSE(CharacteristicsOf({.Kind = ConicKind::Ellipse, .A2 = -4, .B2 = -1}).Real);
    // With B2 = -1 the equation becomes x^2/4 + y^2 = 1, which is no hyperbola. A hyperbola needs
    // A2 and B2 of the same sign; both negative is the one opening up and down.
    EXPECT_FALSE(CharacteristicsOf({.Kind = ConicKind::Hyperbola, .A2 = 4, .B2 = -1}).Real);
    EXPECT_FALSE(CharacteristicsOf({.Kind = ConicKind::Ellipse, .A2 = 0, .B2 = 1}).Real);
    // The parabola is y^2 = 2Qx, so Q = 0 leaves only the doubled line y = 0.
    EXPECT_FALSE(CharacteristicsOf({.Kind = ConicKind::Parabola, .Q = 0}).Real);
    EXPECT_EQ(IntersectLine({.Kind = ConicKind::Ellipse, .A2 = -4, .B2 = -1}, {.Slope = 0, .Intercept = 0}).Count, 0);
}

// --- analysis at a position ------------------------------------------------------------

struct AnalysisCaseRow {
    const char* Name;
    AxisConic Conic;
    double X0;
    AnalysisCase Case;
    double Y1, Tangent1Slope, Tangent1Intercept, Normal1Slope, Normal1Intercept;
    // The lengths run to the conic's own axis y = CentreY, not to the x-axis. In the hyperbola row
    // the point is (5, 5) and the axis y = 1, so the height is 4 and the slope 0.75: subtangent 4
    // / 0.75 = 16/3, subnormal 4 * 0.75 = 3, normal length sqrt(16 + 9) = 5.
    double TangentLength, NormalLength, Subtangent, Subnormal, Radius, CentreX, CentreY;
};

// Comes from the ordinates: sqrt(1 - 1/4) = sqrt(3)/2 on the ellipse at 1, and sqrt(16/4 - 1) =
// sqrt(3) on the hyperbola at 4.
const double kR3 = std::sqrt(3.0);

// Hand calculations: the ellipse x^2/4 + y^2 = 1 at x0 = 1 (y1 = sqrt(3)/2), the
// hyperbola (x+1)^2/4 - (y-1)^2/2 = 1 at x0 = 5, the parabola y^2 = 2x at x0 = 2,
// the hyperbola x^2/4 - y^2 = 1 at x0 = 4, y^2 - x^2/4 = 1 at x0 = 2.
const AnalysisCaseRow kAnalysisRows[] = {
    {"ellipse regular", {.Kind = ConicKind::Ellipse, .A2 = 4, .B2 = 1}, 1, AnalysisCase::Regular, kR3 / 2,
     -1 / (2 * kR3), 2 / kR3, 2 * kR3, kR3 / 2 - 2 * kR3, std::sqrt(9 + 0.75), std::sqrt(0.0625 + 0.75), 3, 0.25,
     std::pow(0.8125, 1.5) / 0.25, 0.1875, -9 * kR3 / 8},
    {"hyperbola regular", {.Kind = ConicKind::Hyperbola, .A2 = 4, .B2 = 2, .CentreX = -1, .CentreY = 1}, 5,
     AnalysisCase::Regular, 5, 0.75, 1.25, -4.0 / 3, 35.0 / 3, 20.0 / 3, 5, 16.0 / 3, 3, 125, 80, -95},
    {"parabola regular", {.Kind = ConicKind::Parabola, .Q = 1}, 2, AnalysisCase::Regular, 2, 0.5, 1, -2, 6,
     std::sqrt(20.0), std::sqrt(5.0), 4, 1, 5 * std::sqrt(5.0), 7, -8},
    {"hyperbola at 4", {.Kind = ConicKind::Hyperbola, .A2 = 4, .B2 = 1}, 4, AnalysisCase::Regular, kR3, 1 / kR3,
     -1 / kR3, -kR3, 5 * kR3, std::sqrt(12.0), 2, 3, 1, 32, 20, -15 * kR3},
    // y^2 - x^2/4 = 1 at x0 = 2: y1 = sqrt(2), slope x/(4y); the curvature of the
    // implicit curve |Fy^2 Fxx + Fx^2 Fyy| / |grad F|^3 = 2/27.
    {"hyperbola up-down", {.Kind = ConicKind::Hyperbola, .A2 = -4, .B2 = -1}, 2, AnalysisCase::Regular,
     std::sqrt(2.0), 1 / (2 * std::sqrt(2.0)), 1 / std::sqrt(2.0), -2 * std::sqrt(2.0), 5 * std::sqrt(2.0),
     std::sqrt(18.0), 1.5, 4, 0.5, 13.5, -2.5, 10 * std::sqrt(2.0)},
};

TEST(ConicAnalysis, RegularPointsAgainstHandCalculation) {
    for (const AnalysisCaseRow& r : kAnalysisRows) {
        SCOPED_TRACE(r.Name);
        const ConicAnalysis a = AnalyseAt(r.Conic, r.X0);
        ASSERT_EQ(a.Case, r.Case);
        ExpectNear(a.Point1.Y, r.Y1, "y1");
        ExpectNear(a.Tangent1.Slope, r.Tangent1Slope, "tangent slope");
        ExpectNear(a.Tangent1.Intercept, r.Tangent1Intercept, "tangent intercept");
        ExpectNear(a.Normal1.Slope, r.Normal1Slope, "normal slope");
        ExpectNear(a.Normal1.Intercept, r.Normal1Intercept, "normal intercept");
        ExpectNear(a.TangentLength, r.TangentLength, "t");
        ExpectNear(a.NormalLength, r.NormalLength, "n");
        ExpectNear(a.Subtangent, r.Subtangent, "st");
        ExpectNear(a.Subnormal, r.Subnormal, "sn");
        ExpectNear(a.CurvatureRadius, r.Radius, "rho");
        // The centre of curvature lies on normal 1 at the distance rho from point 1.
        ExpectNear(a.CurvatureCentre.Y, a.Normal1.Slope * a.CurvatureCentre.X + a.Normal1.Intercept, "on normal");
        ExpectNear(std::hypot(a.CurvatureCentre.X - a.Point1.X, a.CurvatureCentre.Y - a.Point1.Y), r.Radius,
                   "distance");
        // The two checks before this also hold for the point at the same distance on the other
        // side of the curve, so the coordinates fix the side. In the hyperbola row the centre (80,
        // -95) lies 75 right and 100 below (5, 5), a distance of 125; the wrong side would give
        // (-70, 105).
        ExpectNear(a.CurvatureCentre.X, r.CentreX, "centre x");
        ExpectNear(a.CurvatureCentre.Y, r.CentreY, "centre y");
        // Tangent 2 and normal 2 are the mirror images in the axis.
        ExpectNear(a.Point2.Y, 2 * r.Conic.CentreY - a.Point1.Y, "y2");
        // Reflection in a horizontal line reverses the sign of every slope.
        ExpectNear(a.Tangent2.Slope, -a.Tangent1.Slope, "tangent 2");
        ExpectNear(a.Normal2.Slope, -a.Normal1.Slope, "normal 2");
    }
}

TEST(ConicAnalysis, VerticesFoundWithinTheToleranceOfTheTypedDecimals) {
    // The typed 0.2 squares to a little more than 0.04, and 2.3 - 0.3 is a
    // little less than 2: both are still the vertex.
    const struct {
        const char* name;
        AxisConic conic;
        double x0, radius;
    } rows[] = {
        {"ellipse A 0.04 at 0.2", {.Kind = ConicKind::Ellipse, .A2 = 0.04, .B2 = 1}, 0.2, 1 / 0.2},
        {"hyperbola A 4 c 0.3 at 2.3", {.Kind = ConicKind::Hyperbola, .A2 = 4, .B2 = 1, .CentreX = 0.3}, 2.3, 0.5},
        {"hyperbola A 0.04 at 0.2", {.Kind = ConicKind::Hyperbola, .A2 = 0.04, .B2 = 1}, 0.2, 1 / 0.2},
        {"parabola at its vertex", {.Kind = ConicKind::Parabola, .Q = -2, .CentreX = 0.7, .CentreY = 1}, 0.7, 2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const ConicAnalysis a = AnalyseAt(r.conic, r.x0);
        // Compared exactly, 0.2 would fall just outside the ellipse and 2.3 just inside the gap
        // between the hyperbola's branches, where the curve has no point.
        ASSERT_EQ(a.Case, AnalysisCase::Vertex);
        EXPECT_TRUE(a.Tangent1.Vertical);
        EXPECT_DOUBLE_EQ(a.Tangent1.X, r.x0);
        // The tangent is vertical here, so the normal is the axis itself, the horizontal line
        // through the centre.
        EXPECT_EQ(a.Normal1.Slope, 0);
        EXPECT_EQ(a.Normal1.Intercept, r.conic.CentreY);
        EXPECT_DOUBLE_EQ(a.Point1.Y, r.conic.CentreY);
        EXPECT_TRUE(a.LengthsInfinite);
        // For the ellipse, b^2/a = 1/0.2 = 5. The parabola row has no a and b; its radius is |Q| =
        // 2.
        ExpectNear(a.CurvatureRadius, r.radius, "rho = b^2/a");
    }
}

TEST(ConicAnalysis, AtTheCentreOfAnEllipseTheNormalsAreVerticalAndRhoIsASquaredOverB) {
    const ConicAnalysis a = AnalyseAt({.Kind = ConicKind::Ellipse, .A2 = 4, .B2 = 1, .CentreX = 2, .CentreY = -1}, 2);
    ASSERT_EQ(a.Case, AnalysisCase::VerticalNormal);
    // Above the centre the ellipse has the points y = -1 + 1 = 0 and y = -1 - 1 = -2, and the
    // tangents there are horizontal. Point 1 is the upper one.
    EXPECT_DOUBLE_EQ(a.Tangent1.Intercept, 0);
    EXPECT_DOUBLE_EQ(a.Tangent2.Intercept, -2);
    EXPECT_TRUE(a.Normal1.Vertical);
    EXPECT_DOUBLE_EQ(a.Normal1.X, 2);
    ExpectNear(a.CurvatureRadius, 4, "a^2/b");
    ExpectNear(a.CurvatureCentre.Y, -1 - 3, "cy - (a^2 - b^2)/b");
    EXPECT_TRUE(a.HasArea);
    ExpectNear(a.Area, 2 * std::numbers::pi, "area");
    // An ellipse's perimeter has no elementary formula. The expected value is the mean of the
    // approximations pi(a + b) and pi sqrt(2(a^2 + b^2)), about 9.680 for a = 2 and b = 1, while
    // the true length is about 9.688. A more accurate formula in AnalyseAt would therefore fail
    // here.
    ExpectNear(a.Perimeter, std::numbers::pi / 2 * (3 + std::sqrt(10.0)), "perimeter");
}

TEST(ConicAnalysis, PositionsOffTheCurve) {
    // The three positions miss in different ways: 3 is beyond the ellipse's half-width 2, 1 lies
    // between the hyperbola's vertices -2 and 2, and -1 is to the left of a parabola that opens to
    // the right.
    EXPECT_EQ(AnalyseAt({.Kind = ConicKind::Ellipse, .A2 = 4, .B2 = 1}, 3).Case, AnalysisCase::NoPoint);
    EXPECT_EQ(AnalyseAt({.Kind = ConicKind::Hyperbola, .A2 = 4, .B2 = 1}, 1).Case, AnalysisCase::NoPoint);
    EXPECT_EQ(AnalyseAt({.Kind = ConicKind::Parabola, .Q = 1}, -1).Case, AnalysisCase::NoPoint);
    // Vertical swaps the roles of x and y: x^2 = 4(y - 1) gives y = 2 at x = 2. Such a parabola
    // has exactly one point for each x.
    const ConicAnalysis up = AnalyseAt({.Kind = ConicKind::Parabola, .Q = 2, .Vertical = true, .CentreY = 1}, 2);
    EXPECT_EQ(up.Case, AnalysisCase::OnePoint);
    EXPECT_DOUBLE_EQ(up.Point1.Y, 2);
}

// --- general equations -----------------------------------------------------------------

struct GeneralCase {
    const char* Name;
    // Coefficients of Ax^2 + Bxy + Cy^2 + Dx + Ey + F = 0, with B, D and E written in full, not
    // halved.
    double A, B, C, D, E, F;
    GeneralConicKind Kind;
    double Delta, QuadDet, Trace, CentreX, CentreY, SemiA, SemiB, Eps, Param, Angle;
};

constexpr GeneralCase kGeneralCases[] = {
#define CONIC_GENERAL_CASES
#include "ConicCases.inc"
#undef CONIC_GENERAL_CASES
};

TEST(GeneralConic, KindFromTheInvariantsOfTheQuadraticForm) {
    for (const GeneralCase& c : kGeneralCases) {
        SCOPED_TRACE(c.Name);
        const GeneralConic g = ClassifyGeneralConic(c.A, c.B, c.C, c.D, c.E, c.F);
        EXPECT_EQ(g.Kind, c.Kind);
        EXPECT_NEAR(g.Delta, c.Delta, 1e-9 * (1 + std::fabs(c.Delta)));
        ExpectNear(g.QuadDet, c.QuadDet, "delta");
        ExpectNear(g.Trace, c.Trace, "trace");
        // The invariants are checked for every row, the rest only where it has a meaning: a
        // parabola has no centre or semi-axes, and every direction is an axis of a circle. The
        // expected kind decides this, so a wrong g.Kind cannot skip checks.
        if (!IsProperConic(c.Kind)) continue;
        ExpectNear(g.NumericalEccentricity, c.Eps, "epsilon");
        ExpectNear(g.Parameter, c.Param, "2p");
        if (c.Kind == GeneralConicKind::Parabola) continue;
        ExpectNear(g.CentreX, c.CentreX, "centre x");
        ExpectNear(g.CentreY, c.CentreY, "centre y");
        ExpectNear(g.SemiAxisA, c.SemiA, "semi-axis along the Lambda1 axis");
        ExpectNear(g.SemiAxisB, c.SemiB, "other semi-axis");
        if (c.Kind != GeneralConicKind::Circle) {
            // An axis has the same direction after half a turn, so the angle is brought into 0 to
            // 180 first: -26.565 becomes 153.435.
            EXPECT_NEAR(std::fmod(g.AngleDegrees + 180, 180), c.Angle, 1e-9);
        }
    }
}

TEST(GeneralConic, TheRotatedEquationKeepsTheSignOfTheMixedTerm) {
    // 5x^2 -+ 4xy + 2y^2 - 18x - 12y + 15: in the frame of Lambda1 = 6 the
    // linear terms are 2d' = (-18*2 -+ (-12))/sqrt(5) and 2e' = (-12*2 +- (-18))/sqrt(5).
    const double r5 = std::sqrt(5.0);
    // The sign of the mixed term leaves the eigenvalues 6 and 1 unchanged, so it is the rotated
    // linear terms that tell the two equations apart. DRotated and ERotated hold half of each
    // linear coefficient, hence the factor 2.
    const GeneralConic plus = ClassifyGeneralConic(5, 4, 2, -18, -12, 15);
    ExpectNear(2 * plus.DRotated, -48 / r5, "2d'");
    ExpectNear(2 * plus.ERotated, -6 / r5, "2e'");
    const GeneralConic minus = ClassifyGeneralConic(5, -4, 2, -18, -12, 15);
    ExpectNear(2 * minus.DRotated, -24 / r5, "2d' (-10.733)");
    ExpectNear(2 * minus.ERotated, -42 / r5, "2e' (-18.783)");
    ExpectNear(minus.Lambda1, 6, "Lambda1");
    ExpectNear(minus.AngleDegrees, -std::atan(0.5) * 180 / std::numbers::pi, "angle");
    // At the centre both partial derivatives vanish: 10x - 4y - 18 = 0 and -4x + 4y - 12 = 0 give
    // x = 5, y = 8.
    ExpectNear(minus.CentreX, 5, "centre x");
    ExpectNear(minus.CentreY, 8, "centre y");
}

// The curve handed to the graph window lies on the equation it came from:
// every sampled point (away from the poles of 1/cos K) makes the left side
// vanish, and the point at K = 0 is a vertex worked out by hand.
TEST(GeneralConic, TheHandedCurveLiesOnItsEquation) {
    for (const GeneralCase& c : kGeneralCases) {
        if (!IsProperConic(c.Kind)) continue;
        SCOPED_TRACE(c.Name);
        const GeneralConicCurve curve = CurveOfGeneralConic(ClassifyGeneralConic(c.A, c.B, c.C, c.D, c.E, c.F));
        const double scale = std::fabs(c.A) + std::fabs(c.B) + std::fabs(c.C) + std::fabs(c.D) + std::fabs(c.E) +
                             std::fabs(c.F);
        for (double k = -3.1; k <= 3.1; k += 0.2) {
            // Among these samples it drops only those near K = -1.5 and 1.5, where the cosine is
            // about 0.07. It does so for every kind of conic, including those without poles.
            if (std::fabs(std::cos(k)) < 0.1) continue;
            // LocalPointOf gives the point in the curve's own frame; PlaceOnConic brings it into
            // the coordinates of the equation.
            const ConicPoint p = PlaceOnConic(curve, LocalPointOf(curve, k));
            const double x = p.X, y = p.Y;
            const double value = c.A * x * x + c.B * x * y + c.C * y * y + c.D * x + c.E * y + c.F;
            // Far out on a hyperbola or parabola, large quadratic terms cancel and the rounding
            // error grows with them, so the bound grows with the squared distance.
            const double size = scale * (1 + x * x + y * y);
            EXPECT_LE(std::fabs(value), 1e-9 * size) << "K = " << k;
        }
    }
    struct Vertex {
        const char* Name;
        double A, B, C, D, E, F;
        double X, Y;   // the point at K = 0, or its mirror through the centre
        // For a parabola this is the vertex, so the mirrored point is the same point and K = 0 has
        // to hit it exactly.
        double CentreX, CentreY;
    };
    const Vertex vertices[] = {
        // y^2 - x^2/4 = 1 opens up and down: vertices (0, +-1).
        {"y^2 - x^2/4 = 1", -0.25, 0, 1, 0, 0, -1, 0, 1, 0, 0},
        // x^2 - y^2 = 1: vertices (+-1, 0).
        {"x^2 - y^2 = 1", 1, 0, -1, 0, 0, -1, 1, 0, 0, 0},
        // (y-1)^2 = 4(x-1): vertex (1, 1).
        {"y^2 - 4x - 2y + 5 = 0", 0, 0, 1, -4, -2, 5, 1, 1, 1, 1},
        // (x-2)^2 = -2(y+3): vertex (2, -3).
        {"x^2 - 4x + 2y + 10 = 0", 1, 0, 0, -4, 2, 10, 2, -3, 2, -3},
    };
    for (const Vertex& v : vertices) {
        SCOPED_TRACE(v.Name);
        const GeneralConicCurve curve = CurveOfGeneralConic(ClassifyGeneralConic(v.A, v.B, v.C, v.D, v.E, v.F));
        const ConicPoint p = PlaceOnConic(curve, LocalPointOf(curve, 0));
        // A centred conic has two opposite vertices, and either may be the one at K = 0: (0, 1)
        // mirrored through (0, 0) is (0, -1).
        const double mirrorX = 2 * v.CentreX - v.X, mirrorY = 2 * v.CentreY - v.Y;
        // Both coordinates must match the same candidate, so an x from one vertex with a y from
        // the other does not pass.
        const bool at = std::fabs(p.X - v.X) < 1e-9 && std::fabs(p.Y - v.Y) < 1e-9;
        const bool mirrored = std::fabs(p.X - mirrorX) < 1e-9 && std::fabs(p.Y - mirrorY) < 1e-9;
        EXPECT_TRUE(at || mirrored) << p.X << ", " << p.Y;
        EXPECT_NEAR(curve.CentreX, v.CentreX, 1e-9);
        EXPECT_NEAR(curve.CentreY, v.CentreY, 1e-9);
    }
}

}  // namespace
}  // namespace kv
