// Two spheres in every relation, and spheres through four points, against
// values computed independently (the circle's centre on the line of the
// centres, at t = (d^2 + r1^2 - r2^2) / 2d^2).
#include <gtest/gtest.h>

#include <cmath>

#include "core/numeric/LinearSolvers.h"
#include "platform/base/NumberText.h"
#include "topics/solids/SphereFourPoints.h"
#include "topics/solids/SphereSphereMath.h"

namespace kv {
namespace {

struct PairCase {
    const char* name;
    double m1[3];
    double v1;   // r squared
    double m2[3];
    double v2;
    bool cut;
    const char* plane;    // when the plane is formed
    const char* centre;
    const char* radius;
};

// Traced for the first pair: the plane is the difference of the two sphere equations, with
// coefficients 2 (m2 - m1) = (1, 7, 1) and right side 14 - 8.75 + 8.75 - 3 = 11. With d^2 = 12.75,
// t = (12.75 + 8.75 - 3) / 25.5 = 0.72549, so the centre has x = 0.5 + 0.5 t = 0.86275, and r^2 =
// 8.75 - t^2 d^2 = 2.03922 gives 1.42801. In the plane texts a zero Y or Z term is left out, while
// the X term is written even as "0 *X".
constexpr PairCase kPairs[] = {
    {"intersecting", {0.5, -1.5, 2.5}, 8.75, {1, 2, 3}, 3, true, "1 *X  + 7 *Y  + 1 *Z  = 11",
     "(0.86275/1.03922/2.86275)", "1.42801"},
    {"intersecting on the x axis", {0, 0, 0}, 4, {3, 0, 0}, 4, true, "6 *X  = 9", "(1.5/0/0)", "1.32288"},
    {"negative y term", {1, 2, -1}, 9, {2, -1, 1}, 4, true, "2 *X -6 *Y  + 4 *Z  = 5",
     "(1.67857/-0.03571/0.35714)", "1.59799"},
    {"plane without x", {0, 0, 0}, 4, {0, 0, 3}, 4, true, "0 *X  + 6 *Z  = 9", "(0/0/1.5)", "1.32288"},
    {"plane without x and z", {0, 0, 0}, 4, {0, 3, 0}, 4, true, "0 *X  + 6 *Y  = 9", "(0/1.5/0)", "1.32288"},
    {"y negative, z dropped", {0, 0, 0}, 4, {1, -1, 0}, 4, true, "2 *X -2 *Y  = 2", "(0.5/-0.5/0)", "1.87083"},
    {"touching outside", {0, 0, 0}, 1, {2, 0, 0}, 1, true, "4 *X  = 4", "(1/0/0)", "0"},
    {"touching inside", {0, 0, 0}, 4, {1, 0, 0}, 1, true, "2 *X  = 4", "(2/0/0)", "0"},
    {"apart", {0, 0, 0}, 1, {5, 0, 0}, 1, false, "10 *X  = 25", nullptr, nullptr},
    {"one inside the other", {1, -3, -2}, 3, {0, -1, -1}, 20, false, "-2 *X  + 4 *Y  + 2 *Z  = -29", nullptr, nullptr},
    // the centre of a sphere through four points, the origin up to rounding
    // noise: b = 2 (0 + 2E-17) and c = 2 (0 - 3E-17) show as 0, no terms
    {"about the rounding noise of the origin", {1e-17, -2e-17, 3e-17}, 1, {1, 0, 0}, 1, true, "2 *X  = 1",
     "(0.5/0/0)", "0.86603"},
    {"concentric", {1, 1, 1}, 4, {1, 1, 1}, 9, false, nullptr, nullptr, nullptr},
    {"equal", {1, 2, 3}, 4, {1, 2, 3}, 4, false, nullptr, nullptr, nullptr},
};

QString T(double v) { return FloatToStr(v); }

// Runs the whole table through IntersectSpheres. Sphere 1 goes in twice, as texts and as numbers,
// and both are made from the same table entry so that they agree.
TEST(SphereSphereMath, RelationsOfTwoSpheres) {
    for (const PairCase& c : kPairs) {
        SCOPED_TRACE(c.name);
        const SphereSphereTexts texts{T(c.m1[0]), T(c.m1[1]), T(c.m1[2]), T(c.v1),
                                      T(c.m2[0]), T(c.m2[1]), T(c.m2[2]), T(c.v2)};
        // With the last argument false the number before it is r squared; with true, as in the
        // next test, it is the radius itself.
        const SphereSphereOutcome out = IntersectSpheres(texts, {c.m1[0], c.m1[1], c.m1[2]}, c.v1, false);
        EXPECT_EQ(out.Cut, c.cut);
        // Checked ahead of the cut, because spheres that lie apart or inside one another still
        // have a plane text: "apart" expects 10 *X = 25 without any circle.
        if (c.plane) {
            EXPECT_EQ(out.PlaneText, QString::fromLatin1(c.plane));
        }
        if (!c.cut) continue;
        EXPECT_EQ(out.CentreText, QString::fromLatin1(c.centre));
        EXPECT_EQ(out.RadiusText, QString::fromLatin1(c.radius));
    }
}

TEST(SphereSphereMath, FourPointSphereUsesTheRadiusSquared) {
    // the first sphere of the first pair given by its radius (four-point form)
    const SphereSphereTexts texts{"0.5", "-1.5", "2.5", "8.75", "1", "2", "3", "3"};
    // The text still carries 8.75 while the number is its root, 2.958. The result must equal that
    // of the first table row, which shows that the flag makes the function square the number.
    const SphereSphereOutcome out = IntersectSpheres(texts, {0.5L, -1.5L, 2.5L}, std::sqrt(8.75L), true);
    ASSERT_TRUE(out.Cut);
    EXPECT_EQ(out.RadiusText, QStringLiteral("1.42801"));
    // B is the Y coefficient of the plane: 2 (2 - (-1.5)) = 7.
    EXPECT_DOUBLE_EQ(out.B, 7.0);
}

TEST(SphereSphereMath, TextThatIsNoNumberMeansNoCut) {
    // Read with 0 in place of "x", the spheres of radius 2 would have centres only sqrt 2 apart
    // and would cut. The false result therefore comes from the unreadable text and not from the
    // geometry.
    const SphereSphereTexts texts{"1", "x", "0", "4", "1", "1", "1", "4"};
    EXPECT_FALSE(IntersectSpheres(texts, {1, 0, 0}, 4, false).Cut);
}

// Four points and the sphere expected through them. Where defined is false, the centre, the radius
// and the tolerance are not read.
struct FourPointCase {
    const char* name;
    double p[4][3];
    bool defined;
    double centre[3];
    double radiusSquared;
    // An absolute bound, used for the centre and for r squared alike. The row with coordinates up
    // to 90000 widens it to 1e-6, since rounding errors grow with the size of the coordinates.
    double tolerance = 1e-12;
};

// In the first row each point has the squared distance 8.75 from (0.5, -1.5, 2.5); for A that is
// 0.25 + 6.25 + 2.25. The undefined rows are the ways in which four points fail to span a solid:
// equal points, three on a line, or all four in one plane.
constexpr FourPointCase kFourPoints[] = {
    {"example", {{1, 1, 4}, {0, 1, 1}, {1, 0, 0}, {2, 1, 2}}, true, {0.5, -1.5, 2.5}, 8.75},
    {"unit sphere about (1,2,3)", {{2, 2, 3}, {1, 1, 3}, {1, 2, 4}, {0, 2, 3}}, true, {1, 2, 3}, 1},
    {"two equal points", {{1, 1, 4}, {1, 1, 4}, {1, 0, 0}, {2, 1, 2}}, false, {}, 0},
    {"three points on a line", {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {1, 0, 3}}, false, {}, 0},
    {"four points in a plane", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, false, {}, 0},
    // A and B have equal coordinate sums; the normal of ABC is (1, 1, 1)
    {"equal coordinate sums of A and B", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}}, true, {0, 0, 0}, 1},
    {"three unit points and the origin", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}}, true, {0.5, 0.5, 0.5}, 0.75},
    {"the reported points in another order", {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, true, {0.5, 0.5, 0.5},
     0.75},
    // (-70000, 80000, -90000) plus (2, 0, 0), (0, 2, 0), (0, 0, 2), (0, 0, -2)
    {"r 2 far from the origin",
     {{-69998, 80000, -90000}, {-70000, 80002, -90000}, {-70000, 80000, -89998}, {-70000, 80000, -90002}},
     true, {-70000, 80000, -90000}, 4, 1e-6},
    {"four points in the plane x + y + z = 1", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, -1}}, false, {}, 0},
    {"D equal to C", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 1}}, false, {}, 0},
};

TEST(SphereFourPoints, CentreAndRadiusOrUndefined) {
    for (const FourPointCase& c : kFourPoints) {
        SCOPED_TRACE(c.name);
        std::array<SphereTriple, 4> points;
        for (int k = 0; k < 4; ++k) points[static_cast<std::size_t>(k)] = {c.p[k][0], c.p[k][1], c.p[k][2]};
        SphereFourPointWorkRecord work;
        const FourPointSphere s = SolveFourPointSphere(points, work);
        EXPECT_EQ(s.Defined, c.defined);
        // LinSysSize is shared state outside the solver's result. It stands before the skip below,
        // so it must be 3 after undefined cases as well.
        EXPECT_EQ(LinSysSize, 3);
        if (!c.defined) continue;
        EXPECT_NEAR(static_cast<double>(s.Centre.X), c.centre[0], c.tolerance);
        EXPECT_NEAR(static_cast<double>(s.Centre.Y), c.centre[1], c.tolerance);
        EXPECT_NEAR(static_cast<double>(s.Centre.Z), c.centre[2], c.tolerance);
        // The solver returns the radius and the table holds its square, hence the product.
        EXPECT_NEAR(static_cast<double>(s.Radius * s.Radius), c.radiusSquared, c.tolerance);
    }
}

// Contrasts the two text forms of one sphere: the visible one gives way to zeros when a number is
// too large, the hidden one keeps the number.
TEST(SphereFourPoints, EditsShowZeroBeyondTheLimitButHiddenEditsKeepTheValues) {
    FourPointSphere s;
    s.Defined = true;
    // Only X is beyond the limit, yet r squared, a harmless 9, must show as 0 too: the four
    // visible texts are replaced together.
    s.Centre = {100000, 1, 2};
    s.Radius = 3;
    const SphereEditTexts shown = VisibleSphereTexts(s);
    EXPECT_EQ(shown.X, QStringLiteral("0"));
    EXPECT_EQ(shown.RadiusSquared, QStringLiteral("0"));
    const SphereEditTexts hidden = HiddenSphereTexts(s);
    EXPECT_EQ(hidden.X, QStringLiteral("100000"));
    EXPECT_EQ(hidden.RadiusSquared, QStringLiteral("9"));
    s.Centre = {-99999, 1, 2};   // five integer digits after the sign still fit
    EXPECT_EQ(VisibleSphereTexts(s).X, QStringLiteral("-99999"));
    // Now the centre fits and r squared is 100000. Y would read "1" on its own, so the "0" shows
    // that the radius alone can blank the centre.
    s.Radius = std::sqrt(100000.0L);
    EXPECT_EQ(VisibleSphereTexts(s).Y, QStringLiteral("0"));
}

// The limit is one of size: a coordinate of -100000 or less is as much too
// large for the edits as one of 100000 or more, on every axis.
TEST(SphereFourPoints, TheLimitHoldsOnBothSidesOfZero) {
    // One centre for each row, with X, Y or Z near or past the limit. The rows with four decimals
    // lie below 100000 as numbers and pass it only when rounded to three decimals.
    const struct {
        const char* name;
        SphereTriple centre;
        bool shown;            // false: the four edits show 0
        const char* shownX;
    } cases[] = {
        {"x -100015.6", {-100015.6L, 0, 0}, false, "0"},
        {"x -100000", {-100000, 0, 0}, false, "0"},
        {"y -100000.5", {0, -100000.5L, 0}, false, "0"},
        {"z -250000", {0, 0, -250000}, false, "0"},
        {"z 100000", {0, 0, 100000}, false, "0"},
        {"x -99999.999", {-99999.999L, 0, 0}, true, "-99999.999"},
        {"x 99999.999", {99999.999L, 0, 0}, true, "99999.999"},
        // at the edits' three decimals these show as -100000.000 and 100000.000
        {"x -99999.9996", {-99999.9996L, 0, 0}, false, "0"},
        {"y 99999.9996", {0, 99999.9996L, 0}, false, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FourPointSphere s;
        s.Defined = true;
        s.Centre = c.centre;
        s.Radius = 100;   // r squared 10000, well inside its edit
        const SphereEditTexts shown = VisibleSphereTexts(s);
        EXPECT_EQ(shown.X, QString::fromLatin1(c.shownX));
        EXPECT_EQ(shown.RadiusSquared, c.shown ? QStringLiteral("10000") : QStringLiteral("0"));
        if (!c.shown) {
            EXPECT_EQ(shown.Y, QStringLiteral("0"));
            EXPECT_EQ(shown.Z, QStringLiteral("0"));
        }
        // the hidden edits keep the true centre
        EXPECT_EQ(HiddenSphereTexts(s).RadiusSquared, QStringLiteral("10000"));
    }
    // The hidden text of an oversized negative X, which the loop above leaves unchecked.
    FourPointSphere s;
    s.Defined = true;
    s.Centre = {-100015.6L, 0, 0};
    s.Radius = 100;
    EXPECT_EQ(HiddenSphereTexts(s).X, QStringLiteral("-100015.6"));
    // r squared 99999.9996 shows as 100000.000 in its edit, 99999.999 as it is
    s.Centre = {1, 2, 3};
    // The same rounding rule for r squared: 99999.9996 becomes 100000.000 at three decimals, so X
    // shows "0" though the centre is small. With 99999.999 the texts come back.
    s.Radius = std::sqrt(99999.9996L);
    EXPECT_EQ(VisibleSphereTexts(s).RadiusSquared, QStringLiteral("0"));
    EXPECT_EQ(VisibleSphereTexts(s).X, QStringLiteral("0"));
    s.Radius = std::sqrt(99999.999L);
    EXPECT_EQ(VisibleSphereTexts(s).X, QStringLiteral("1"));
    // Compared as a number with a small tolerance, because squaring a rounded root need not give
    // back exactly 99999.999.
    EXPECT_NEAR(static_cast<double>(StrToFloat(VisibleSphereTexts(s).RadiusSquared)), 99999.999, 1e-9);
}

}  // namespace
}  // namespace kv
