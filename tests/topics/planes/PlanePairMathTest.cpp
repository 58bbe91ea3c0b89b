// The relation of two planes typed in any pair of forms, against values
// computed exactly with fractions (plane_pair_cases.py writes the table).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/numeric/GeometryRoutines.h"
#include "topics/planes/PlanePair.h"

namespace kv {
namespace {

// The form decides how many numbers a plane takes and in what order, as Convert reads them: six
// for Normal, nine for PointDirection, four for Coordinate.
enum class Typed { Normal, PointDirection, Coordinate };

// One table row: Values1 is read in the form gFunctionsIWindow and Values2 in the form
// gGraphWindow, so each list must have the length its form needs. Convert indexes the vectors
// without a check.
struct PairCase {
    Typed gFunctionsIWindow;
    std::vector<double> Values1;
    Typed gGraphWindow;
    std::vector<double> Values2;
    bool Parallel;
    // The cross product of the first normal with the second, not normalised, so swapping the
    // planes turns its sign.
    PlaneVector Direction;
    // In degrees between the two normals, not folded to the acute angle: opposite normals give
    // 180.
    double Angle;
    // Here D stands on the left, A x + B y + C z + D = 0, while a typed coordinate form has it on
    // the right. The plane y = 5 is typed 0, 1, 0, 5 but has D = -5 when B is 1.
    std::array<double, 4> Exact1, Exact2;   // A, B, C, D of each plane
};

// The included rows fill PairCase by position, so the order of its fields must match the order in
// which the table is written.
const PairCase kCases[] = {
#include "PlanePairCases.inc"
};

// The conversion of each input form that the two-plane windows use.
PlaneEquation Convert(Typed form, const std::vector<double>& v) {
    switch (form) {
    case Typed::Normal:
        // The values hold the point first and the normal second, but EquationOf takes the normal
        // first, hence the swapped halves.
        return EquationOf({v[3], v[4], v[5], v[0], v[1], v[2]});
    case Typed::PointDirection:
        return PlaneFromPointDirection({v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7], v[8]});
    case Typed::Coordinate:
        break;
    }
    return PlaneFromCoordinates(v[0], v[1], v[2], v[3]);
}

// How far the point lies off the plane, relative to the sizes of the terms.
double OffPlane(const std::array<double, 4>& e, double x, double y, double z) {
    const long double sum = (long double)e[0] * x + (long double)e[1] * y + (long double)e[2] * z + e[3];
    // The added 1 keeps the divisor above zero when all terms vanish. For y = 5 and the point (0,
    // 5.001, 3) the sum is 0.001 and the scale 11.001, which gives about 0.00009.
    const double scale = std::fabs(e[0] * x) + std::fabs(e[1] * y) + std::fabs(e[2] * z) + std::fabs(e[3]) + 1;
    return static_cast<double>(std::fabs(sum)) / scale;
}

TEST(PlanePairMath, EveryPairOfFormsAgainstExactValues) {
    int index = 0;
    for (const PairCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "case " << index++);
        // ComputePlanePair returns the common point through these globals. The huge value shows
        // whether they were written and keeps the previous row's point from passing for this one.
        CommonPointX = CommonPointY = CommonPointZ = 1e300;
        const PlanePairOutcome out = ComputePlanePair(Convert(c.gFunctionsIWindow, c.Values1), Convert(c.gGraphWindow, c.Values2));
        ASSERT_FALSE(out.ZeroNormal);
        EXPECT_EQ(out.Parallel, c.Parallel);
        // Makes the tolerance relative for long directions and absolute for short ones: a largest
        // component of 250 allows 2.5e-10, a zero direction 1e-12.
        const double size = std::max({1.0, std::fabs(c.Direction[0]), std::fabs(c.Direction[1]), std::fabs(c.Direction[2])});
        EXPECT_NEAR(out.LineDirectionX, c.Direction[0], 1e-12 * size);
        EXPECT_NEAR(out.LineDirectionY, c.Direction[1], 1e-12 * size);
        EXPECT_NEAR(out.LineDirectionZ, c.Direction[2], 1e-12 * size);
        EXPECT_NEAR(out.IntersectionAngle, c.Angle, 1e-9);
        EXPECT_EQ(PlaneResultNumber(out.IntersectionAngle), QString::number(c.Angle, 'f', 3));
        if (c.Parallel) {
            EXPECT_EQ(CommonPointX, 1e300);   // parallel planes have no common point
            continue;
        }
        EXPECT_FALSE(out.DivisionFailed);
        // The point found lies on both planes, and one of its coordinates is 0.
        EXPECT_LT(OffPlane(c.Exact1, CommonPointX, CommonPointY, CommonPointZ), 1e-12);
        EXPECT_LT(OffPlane(c.Exact2, CommonPointX, CommonPointY, CommonPointZ), 1e-12);
        EXPECT_TRUE(CommonPointX == 0 || CommonPointY == 0 || CommonPointZ == 0);
    }
}

// The worked results of the windows' examples.
TEST(PlanePairMath, ExamplesOfTheWindows) {
    const struct {
        const char* name;
        PlaneEquation p1, p2;
        PlaneVector point, direction;
        const char* angle;
    } cases[] = {
        {"coordinate forms, AB with BC", PlaneFromCoordinates(1, 2, 0, 0), PlaneFromCoordinates(0, 2, 8, -8),
         {0, 0, -1}, {16, -8, 2}, "77.471"},
        {"coordinate forms, x = 0 attempt", PlaneFromCoordinates(-2, 4, 1, 1), PlaneFromCoordinates(2, -4, 8, 12),
         {0, -1.0 / 9, 13.0 / 9}, {36, 18, 0}, "106.602"},
        {"point-direction forms 1", PlaneFromPointDirection({1, 2, 3}, {2, 1, 1}, {1, 3, 1}),
         PlaneFromPointDirection({2, 2, 1}, {1, 1, 3}, {1, 2, 2}), {-1, -9, 0}, {-6, -18, -6}, "58.909"},
        {"point-direction forms 2 (negative zero B)", PlaneFromPointDirection({1, -4, 2}, {3, 1, -4}, {0, 3, 0}),
         PlaneFromPointDirection({-5, 2, 1}, {1, 0, 3}, {0, 2, 2}), {0, -32.0 / 3, 10.0 / 3}, {18, -78, -24}, "122.869"},
        {"normal with point-direction 1", EquationOf({1, 2, 1, 2, 2, 3}),
         PlaneFromPointDirection({1, 2, 2}, {2, 2, 1}, {3, 1, 1}), {-19, 14, 0}, {-9, 5, -1}, "95.522"},
        {"normal with point-direction 2", EquationOf({-3, -2, -2, 1, 1, 1}),
         PlaneFromPointDirection({1, 2, 2}, {1, -4, 1}, {3, 1, 1}), {-2.25, 6.875, 0}, {-22, 49, -16}, "104.984"},
        {"normal with point-direction, case 1", EquationOf({1, 1, 0, 0, 0, 0}),
         PlaneFromPointDirection({0, 0, 1}, {1, 0, 1}, {0, 1, 1}), {0, 0, 1}, {1, -1, 0}, "144.736"},
        {"normal with coordinate 1", EquationOf({1, 2, 1, 2, 1, 2}), PlaneFromCoordinates(0, 0, -1, 4), {10, 0, -4},
         {-2, 1, 0}, "114.095"},
        {"normal with coordinate 2", EquationOf({1, 3, 1, -2, 1, 4}), PlaneFromCoordinates(-1, 0, -1, 4), {0, 3, -4},
         {-3, 0, 3}, "115.239"},
        {"normal with coordinate, sign of d", EquationOf({0, 0, 1, 0, 0, 0}), PlaneFromCoordinates(0, 1, 0, 5),
         {0, 5, 0}, {-1, 0, 0}, "90.000"},
        {"point-direction with coordinate 1", PlaneFromPointDirection({1, 1, 0}, {2, 2, -1}, {1, -2, 1}),
         PlaneFromCoordinates(1, -1, 1, 4), {5, 1, 0}, {-9, -6, 3}, "104.963"},
        {"point-direction with coordinate 2", PlaneFromPointDirection({2, 1, 2}, {2, 2, -1}, {1, -2, 1}),
         PlaneFromCoordinates(0, -1, 1, 4), {0, -1, 3}, {-9, 0, 0}, "108.435"},
        {"point-direction with coordinate, z = 3 and y = 5", PlaneFromPointDirection({0, 0, 3}, {1, 0, 0}, {0, 1, 0}),
         PlaneFromCoordinates(0, 1, 0, 5), {0, 5, 3}, {-1, 0, 0}, "90.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanePairOutcome out = ComputePlanePair(c.p1, c.p2);
        ASSERT_FALSE(out.Parallel);
        // A line has many points, so these values also fix which coordinate is set to zero. In the
        // "x = 0 attempt" row the direction (36, 18, 0) never changes z, so z = 0 cannot be
        // reached; x = 0 leaves 4y + z = 1 and -4y + 8z = 12, hence y = -1/9 and z = 13/9.
        EXPECT_DOUBLE_EQ(CommonPointX, c.point[0]);
        EXPECT_DOUBLE_EQ(CommonPointY, c.point[1]);
        EXPECT_DOUBLE_EQ(CommonPointZ, c.point[2]);
        EXPECT_EQ(out.LineDirectionX, c.direction[0]);
        EXPECT_EQ(out.LineDirectionY, c.direction[1]);
        EXPECT_EQ(out.LineDirectionZ, c.direction[2]);
        EXPECT_EQ(PlaneResultNumber(out.IntersectionAngle), QString::fromLatin1(c.angle));
    }
}

// The equation is rescaled before drawing. -2, 4, 1, 1 is divided by -2, giving the normal (1, -2,
// -0.5) and the point (-0.5, 0, 0) on the x axis; with a = 0, 0, 2, 8, -8 is divided by 8 and its
// point lies on the z axis. With b alone the normal is (0, -1, 0) and the point has y = 4 / 2 = 2.
TEST(PlanePairMath, DrawnNormalAndPointOfACoordinatePlane) {
    const struct {
        double a, b, c, d;
        NormalFormPlane drawn;
    } cases[] = {
        {-2, 4, 1, 1, {1, -2, -0.5, -0.5, 0, 0}},
        {0, 2, 8, -8, {0, 0.25, 1, 0, 0, -1}},
        {0, 2, 0, 4, {0, -1, 0, 0, 2, 0}},
    };
    for (const auto& c : cases) {
        const NormalFormPlane p = DrawnCoordinatePlane(c.a, c.b, c.c, c.d);
        EXPECT_EQ(p.A, c.drawn.A);
        EXPECT_EQ(p.B, c.drawn.B);
        EXPECT_EQ(p.C, c.drawn.C);
        EXPECT_EQ(p.X0, c.drawn.X0);
        EXPECT_EQ(p.Y0, c.drawn.Y0);
        EXPECT_EQ(p.Z0, c.drawn.Z0);
    }
}

}  // namespace
}  // namespace kv
