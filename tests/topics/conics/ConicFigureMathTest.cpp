// The figures of the conic sections dragged with the mouse: the conic the
// points give, its foci, its curve and the texts of its equation, against
// closed forms worked out by hand (foci at sqrt|a^2 - b^2|, sqrt(a^2 + b^2)
// and |p|/4) and the defining properties of each curve.
#include <gtest/gtest.h>

#include <cmath>

#include "topics/conics/ConicFigureMath.h"

namespace kv {
namespace {

using Xs = std::array<double, 5>;

double Distance(ConicPoint a, ConicPoint b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

TEST(ConicFigureMath, TheFociLieWhereTheClosedFormsPutThem) {
    struct Case {
        const char* what;
        FigurePlace place;
        FigureConic kind;
        Xs x, y;
        int analysed;
        std::vector<ConicPoint> foci;
    };
    const Case cases[] = {
        // a = 4, b = 5: the longer axis is vertical, c = 3.
        {"upright ellipse", FigurePlace::AxisParallel, FigureConic::Ellipse, {0, 0, -4, 0, 2}, {0, 5, 0, 0, 2}, 4,
         {{0, -3}, {0, 3}}},
        // centre (1, 2), a = 5, b = 3: c = 4.
        {"wide ellipse", FigurePlace::AxisParallel, FigureConic::Ellipse, {0, 1, -4, 1, 0}, {0, 5, 2, 2, 0}, 4,
         {{5, 2}, {-3, 2}}},
        {"circle", FigurePlace::AxisParallel, FigureConic::Ellipse, {0, 1, -2, 1, 0}, {0, 5, 2, 2, 0}, 4, {}},
        // centre (-2, 2), a = 4, b = 3: c = 5.
        {"hyperbola", FigurePlace::AxisParallel, FigureConic::Hyperbola, {0, -2, -6, -2, 7}, {0, 5, 2, 2, 2}, 4,
         {{3, 2}, {-7, 2}}},
        // vertex (0, 1), p = -3: the focus 0.75 to the left.
        {"parabola to the left", FigurePlace::AxisParallel, FigureConic::Parabola, {0, -3, 0, -4, 0},
         {0, 1, 1, 4, 0}, 3, {{-0.75, 1}}},
        // about the origin: a = 4, b = 5; p = 2; the vertical parabola p = -2.
        {"ellipse about the origin", FigurePlace::Origin, FigureConic::Ellipse, {0, 0, -4, -2, 0}, {0, 5, 0, -3, 0},
         3, {{0, -3}, {0, 3}}},
        {"parabola about the origin", FigurePlace::Origin, FigureConic::Parabola, {0, 2, -2, 0, 0}, {0, 0, -4, 0, 0},
         2, {{0.5, 0}}},
        {"vertical parabola", FigurePlace::Origin, FigureConic::ParabolaVertical, {0, 0, -4, 4, 0},
         {0, -2, -4, 4, 0}, 2, {{0, -0.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ConicFigureValues v = FigureValuesOf(c.place, c.kind, c.x, c.y, c.analysed);
        EXPECT_TRUE(v.NonDegenerate);
        EXPECT_EQ(v.AnalysedX, c.x[static_cast<std::size_t>(c.analysed)]);
        const std::vector<ConicPoint> foci = FigureFoci(v);
        ASSERT_EQ(foci.size(), c.foci.size());
        for (std::size_t i = 0; i < foci.size(); ++i) {
            EXPECT_NEAR(foci[i].X, c.foci[i].X, 1e-12);
            EXPECT_NEAR(foci[i].Y, c.foci[i].Y, 1e-12);
        }
    }
}

// Every point drawn lies on its curve: the ellipse's distances to the foci
// add up to its longer axis, the hyperbola's differ by 2a on both branches,
// the parabola's point is as far from the focus as from the directrix.
TEST(ConicFigureMath, TheCurvePointsKeepTheFocalProperties) {
    const ConicFigureValues ellipse =
        FigureValuesOf(FigurePlace::AxisParallel, FigureConic::Ellipse, {0, 1, -4, 1, 0}, {0, 5, 2, 2, 0}, 4);
    const ConicFigureValues hyperbola =
        FigureValuesOf(FigurePlace::AxisParallel, FigureConic::Hyperbola, {0, -2, -6, -2, 7}, {0, 5, 2, 2, 2}, 4);
    const ConicFigureValues parabola =
        FigureValuesOf(FigurePlace::AxisParallel, FigureConic::Parabola, {0, -3, 0, -4, 0}, {0, 1, 1, 4, 0}, 3);
    const auto ef = FigureFoci(ellipse), hf = FigureFoci(hyperbola), pf = FigureFoci(parabola);
    for (long double t = -2; t <= 2; t += 0.25L) {
        SCOPED_TRACE(static_cast<double>(t));
        const ConicPoint e = FigureCurvePoint(ellipse, t);
        EXPECT_NEAR(Distance(e, ef[0]) + Distance(e, ef[1]), 10, 1e-9);
        for (bool left : {false, true}) {
            const ConicPoint h = FigureCurvePoint(hyperbola, t, left);
            EXPECT_NEAR(std::fabs(Distance(h, hf[0]) - Distance(h, hf[1])), 8, 1e-9);
        }
        // Opening to the left from (0, 1) with p = -3: the directrix x = 0.75.
        const ConicPoint p = FigureCurvePoint(parabola, t);
        EXPECT_NEAR(Distance(p, pf[0]), 0.75 - p.X, 1e-9);
    }
}

TEST(ConicFigureMath, ASizeOfATenThousandthOrLessIsNoConic) {
    EXPECT_FALSE(FigureValuesOf(FigurePlace::Origin, FigureConic::Ellipse, {0, 0, 0.0001, 0, 0}, {0, 5, 0, 0, 0}, 3)
                     .NonDegenerate);
    EXPECT_TRUE(FigureValuesOf(FigurePlace::Origin, FigureConic::Ellipse, {0, 0, 0.0002, 0, 0}, {0, 5, 0, 0, 0}, 3)
                    .NonDegenerate);
    EXPECT_FALSE(
        FigureValuesOf(FigurePlace::AxisParallel, FigureConic::Parabola, {0, 2, 2, 0, 0}, {0, 0, 0, 0, 0}, 3)
            .NonDegenerate);
}

TEST(ConicFigureMath, TheHeadingRowsCarryTheEquationOfTheConic) {
    struct Case {
        FigurePlace place;
        FigureConic kind;
        Xs x, y;
        const char* parameter;
        const char16_t *heading, *parametric, *equation;
    };
    const Case cases[] = {
        {FigurePlace::AxisParallel, FigureConic::Ellipse, {0, 0, -3, 0, 1}, {0, 2, 0, 0, 0}, "",
         u"Ellipse:", u"X = +/-3*COS(K)   Y = 2*SIN(K)", u"X^2/9+Y^2/4 = 1"},
        {FigurePlace::AxisParallel, FigureConic::Ellipse, {0, 2, -2, 2, 0}, {0, 0, -3, -3, 0}, "",
         u"Ellipse:", u"X = +/-4*COS(K)+2   Y = 3*SIN(K)-3", u"(X-2)^2/(16)+(Y+3)^2/(9) = 1"},
        {FigurePlace::AxisParallel, FigureConic::Hyperbola, {0, -1.5, 0.5, -1.5, 0}, {0, 3, 0, 0, 0}, "",
         u"Hyperbola:", u"X = +/-2*COSH(K)-1.5   Y = 3*SINH(K)", u"(X+1.5)^2/(4)-Y^2/9 = 1"},
        // The vertex (1, 2) with P1 left of it and 2p = 4.
        {FigurePlace::AxisParallel, FigureConic::Parabola, {0, -3, 1, 0, 0}, {0, 2, 2, 0, 0}, "4",
         u"Parabola:", u"X = -4*K^2+1   Y = +/- 4*K+2", u"(Y-2)^2 = - 4*(X-1)"},
        {FigurePlace::Origin, FigureConic::Ellipse, {0, 0, -4, -2, 0}, {0, 5, 0, -3, 0}, "",
         u"Ellipse:", u"X = 4*COS(K)    Y = 5*SIN(K)", u"X^2/(16) + Y^2/ (25) = 1"},
        {FigurePlace::Origin, FigureConic::Hyperbola, {0, 0, -4, 6, 0}, {0, 2.5, 0, -3, 0}, "",
         u"Hyperbola:", u"X = +/- 4*COSH(K)    Y = 2.5*SINH(K)", u"X^2/(16) - Y^2/ (6.25) = 1"},
        {FigurePlace::Origin, FigureConic::Parabola, {0, -2, -2, 0, 0}, {0, 0, -4, 0, 0}, "",
         u"Parabola:", u"X = -2*K^2    Y = +/- 2*K", u"Y^2 = -2*X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.equation).toStdString());
        const auto rows = FigureHeadingRows(FigureValuesOf(c.place, c.kind, c.x, c.y, 3), QString::fromLatin1(c.parameter));
        EXPECT_EQ(rows[0], QString::fromUtf16(c.heading));
        EXPECT_EQ(rows[1], QString::fromUtf16(c.parametric));
        EXPECT_EQ(rows[2], QString::fromUtf16(c.equation));
    }
}

TEST(ConicFigureMath, TheRowsOfTheAnalysedPointHangOnItsPosition) {
    struct Case {
        const char* what;
        FigurePlace place;
        FigureConic kind;
        double analysedX;
        bool first, normals;
    };
    // a = 4 (P2.x = -4); the axis-parallel centre at x 1.
    const Case cases[] = {
        {"origin ellipse at -a", FigurePlace::Origin, FigureConic::Ellipse, -4, false, true},
        {"origin ellipse at +a", FigurePlace::Origin, FigureConic::Ellipse, 4, true, true},
        {"origin ellipse at its centre", FigurePlace::Origin, FigureConic::Ellipse, 0, true, false},
        {"origin hyperbola at its vertex", FigurePlace::Origin, FigureConic::Hyperbola, 4, false, true},
        {"origin hyperbola beside it", FigurePlace::Origin, FigureConic::Hyperbola, 5, true, true},
        {"axis-parallel ellipse at its centre", FigurePlace::AxisParallel, FigureConic::Ellipse, 1, true, false},
        {"axis-parallel ellipse at a vertex", FigurePlace::AxisParallel, FigureConic::Ellipse, 5, false, true},
        {"axis-parallel ellipse inside", FigurePlace::AxisParallel, FigureConic::Ellipse, 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool origin = c.place == FigurePlace::Origin;
        const Xs x = {0, origin ? 0 : 1.0, origin ? -4 : -3.0, origin ? c.analysedX : 1.0, c.analysedX};
        const ConicFigureValues v = FigureValuesOf(c.place, c.kind, x, {0, 5, 0, 0, 0}, origin ? 3 : 4);
        const FigureRowGates g = FigureGatesOf(v);
        EXPECT_EQ(g.FirstPoint, c.first);
        EXPECT_EQ(g.Rest, c.first);
        EXPECT_EQ(g.Normals, c.normals);
    }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The conic with the straight line: the points where they meet against the
// roots of the quadratic worked out with exact fractions (the ellipse
// x^2/16 + y^2/25 = 1 with y = 7x/8 + 1/2 gives 149/1600 x^2 + 7/200 x -
// 99/100 = 0; the hyperbola x^2/16 - y^2/25 = 1 with y = x/2 + 1 gives
// 17/400 x^2 - 1/25 x - 26/25 = 0), the vertical parabola x^2 = 2y with
// y = x (x = 0 and 2), and a line missing the ellipse.
TEST(ConicLineFigure, TheLineMeetsTheConicAtTheRootsOfItsQuadratic) {
    struct Case {
        const char* what;
        FigureConic kind;
        Xs x, y;
        bool slopeForm;
        double slope;
        std::vector<ConicPoint> points;
    };
    const Case cases[] = {
        {"ellipse, two points", FigureConic::Ellipse, {0, 0, -4, -4, 4}, {0, 5, 0, -3, 4}, false, 0,
         {{3.0779933048581043, 3.1932441417508413}, {-3.453832231032601, -2.522103202153526}}},
        {"hyperbola, slope form", FigureConic::Hyperbola, {0, 0, -4, 0, 0}, {0, 5, 0, 1, 0}, true, 0.5,
         {{4.848015009355648, 3.424007504677824}, {-4.086110247450886, -1.043055123725443}}},
        {"vertical parabola", FigureConic::ParabolaVertical, {0, 0, -4, 4, 0}, {0, 2, -4, 4, 0}, false, 0,
         {{2, 2}, {0, 0}}},
        {"ellipse missed", FigureConic::Ellipse, {0, 0, -4, -4, 4}, {0, 5, 0, 9, 9}, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ConicLineFigure f = LineFigureOf(c.kind, c.x, c.y, c.slopeForm, c.slope);
        const LineIntersection meeting = LineFigureIntersections(f);
        ASSERT_EQ(meeting.Count, static_cast<int>(c.points.size()));
        for (const ConicPoint& expected : c.points) {
            bool found = false;
            for (int i = 0; i < meeting.Count; ++i) {
                const ConicPoint p = meeting.Points[static_cast<std::size_t>(i)];
                found = found || (std::fabs(p.X - expected.X) < 1e-9 && std::fabs(p.Y - expected.Y) < 1e-9);
            }
            EXPECT_TRUE(found) << expected.X << " " << expected.Y;
        }
    }
}

TEST(ConicLineFigure, TheLineTextNamesItsPointsOrItsEquation) {
    // The slope bar at -25 through P3 = (1, 2): m = -0.25, c = 2.25.
    EXPECT_EQ(LineFigureLineText(LineFigureOf(FigureConic::Ellipse, {0, 0, -4, 1, 0}, {0, 5, 0, 2, 0}, true, -0.25)),
              QStringLiteral("Straight line : Y = -0.25*X+2.25"));
    EXPECT_EQ(LineFigureLineText(LineFigureOf(FigureConic::Ellipse, {0, 0, -4, 1, 0}, {0, 5, 0, -2, 0}, true, 0.5)),
              QStringLiteral("Straight line : Y = 0.5*X-2.5"));
    EXPECT_EQ(LineFigureLineText(LineFigureOf(FigureConic::Parabola, {0, 2, -4.5, 4, 0}, {0, 0, -4, 4, 0}, false, 0)),
              QStringLiteral("Straight line through P1(-4.5 / -4)  P2(4 / 4)"));
    // Two points above one another: a vertical line, no slope formed.
    const ConicLineFigure vertical = LineFigureOf(FigureConic::Ellipse, {0, 0, -4, 2, 2}, {0, 5, 0, -3, 4}, false, 0);
    EXPECT_TRUE(vertical.Line.Vertical);
    EXPECT_EQ(vertical.Line.X, 2);
    EXPECT_EQ(LineFigureIntersections(vertical).Count, 2);
}

}  // namespace
}  // namespace kv
