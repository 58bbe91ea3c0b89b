// The coordinate conversion and the spherical triangle solver without the
// window "Coordinate systems - Euler's triangle".
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "topics/geometry/CoordinateConversion.h"
#include "topics/geometry/SphericalTriangleMath.h"

namespace kv {
namespace {

constexpr double kDeg = std::numbers::pi / 180;

double D(long double v) { return static_cast<double>(v); }

TEST(CoordinateConversion, RowsOfTheEdgeCases) {
    // Cartesian (3, 4, 0), (0, 5, 0), (0, 0, 4)
    FromCartesian c = ConvertCartesian({3, 4, 0});
    EXPECT_NEAR(D(c.Polar.R), 5, 1e-15);
    EXPECT_NEAR(D(c.Polar.Alpha), std::atan2(4, 3) / kDeg, 1e-12);
    EXPECT_EQ(c.Polar.Beta, 0);
    EXPECT_NEAR(D(c.Cylindrical.R), 5, 1e-15);
    c = ConvertCartesian({0, 5, 0});
    EXPECT_NEAR(D(c.Polar.Alpha), 90, 1e-12);   // on the y axis
    c = ConvertCartesian({0, 0, 4});
    EXPECT_EQ(c.Polar.Alpha, 0);
    EXPECT_NEAR(D(c.Polar.Beta), 90, 1e-12);
    EXPECT_EQ(c.Cylindrical.R, 0);
    // every quadrant: the direction from the x axis, 0..360, and the elevation with its sign
    c = ConvertCartesian({-3, -4, -12});
    EXPECT_NEAR(D(c.Polar.R), 13, 1e-15);
    EXPECT_NEAR(D(c.Polar.Alpha), 180 + std::atan(4.0 / 3) / kDeg, 1e-12);
    EXPECT_NEAR(D(c.Polar.Beta), -std::atan(12.0 / 5) / kDeg, 1e-12);
    EXPECT_NEAR(D(c.Cylindrical.R), 5, 1e-15);
    EXPECT_NEAR(D(ConvertCartesian({-1, 1, 0}).Polar.Alpha), 135, 1e-12);
    EXPECT_NEAR(D(ConvertCartesian({1, -1, 0}).Polar.Alpha), 315, 1e-12);

    struct PolarCase {
        double r, alpha, beta, x, y, z, cylAlpha;
    };
    const PolarCase polar[] = {
        {2, 30, 20, 2 * std::cos(30 * kDeg) * std::cos(20 * kDeg), 2 * std::sin(30 * kDeg) * std::cos(20 * kDeg),
         2 * std::sin(20 * kDeg), 30},
        {2, 135, 0, -std::sqrt(2.0), std::sqrt(2.0), 0, 135},
        {1, 135, 0, -std::sqrt(0.5), std::sqrt(0.5), 0, 135},
        {2, 240, -30, -std::sqrt(3.0) / 2, -1.5, -1, 240},
        {1, 90, 0, 0, 1, 0, 90},
        {1, 0, 90, 0, 0, 1, 0},
        {0, 40, 10, 0, 0, 0, 40},
    };
    for (const PolarCase& p : polar) {
        SCOPED_TRACE(testing::Message() << "polar " << p.r << " " << p.alpha << " " << p.beta);
        const FromPolar got = ConvertPolar({p.r, p.alpha, p.beta});
        EXPECT_NEAR(D(got.Cartesian.X), p.x, 1e-15);
        EXPECT_NEAR(D(got.Cartesian.Y), p.y, 1e-15);
        EXPECT_NEAR(D(got.Cartesian.Z), p.z, 1e-15);
        EXPECT_NEAR(D(got.Cylindrical.Alpha), p.cylAlpha, 1e-12);
    }

    struct CylinderCase {
        double r, alpha, z, x, y, polarAlpha;
    };
    const CylinderCase cylinder[] = {
        {2, 120, 0, -1, std::sqrt(3.0), 120},
        {1, 210, 0, -std::sqrt(0.75), -0.5, 210},
        {1, 90, 0, 0, 1, 90},
        {1, 180, 0, -1, 0, 180},
        {3, 0, 4, 3, 0, 0},
    };
    for (const CylinderCase& p : cylinder) {
        SCOPED_TRACE(testing::Message() << "cylindrical " << p.r << " " << p.alpha);
        const FromCylindrical got = ConvertCylindrical({p.r, p.alpha, p.z});
        EXPECT_NEAR(D(got.X), p.x, 1e-15);
        EXPECT_NEAR(D(got.Y), p.y, 1e-15);
        EXPECT_NEAR(D(got.Polar.Alpha), p.polarAlpha, 1e-12);
    }
    // the polar row is r = sqrt(r^2 + z^2), beta = atan(z / r)
    const FromCylindrical flat = ConvertCylindrical({3, 0, 4});
    EXPECT_EQ(flat.X, 3);
    EXPECT_NEAR(D(flat.Polar.R), 5, 1e-15);
    EXPECT_NEAR(D(flat.Polar.Beta), std::atan2(4, 3) / kDeg, 1e-12);
}

// A point goes to both other systems and back, in every octant.
TEST(CoordinateConversion, PointsGoRoundTheSystems) {
    const Point3 points[] = {{3, 4, 12}, {1, 0, 0}, {0.5, 7, 2}, {9, 9, 0}, {2, 0.001, 800},
                             {-3, 4, -12}, {-1, -2, 3}, {5, -0.5, -7}, {0, -2, 0}, {-4, 0, 1}};
    for (const Point3& p : points) {
        SCOPED_TRACE(testing::Message() << p.X << " " << p.Y << " " << p.Z);
        const FromCartesian c = ConvertCartesian(p);
        const FromPolar back = ConvertPolar(c.Polar);
        const FromCylindrical again = ConvertCylindrical(c.Cylindrical);
        for (auto [got, want] : {std::pair{back.Cartesian.X, p.X}, {back.Cartesian.Y, p.Y}, {back.Cartesian.Z, p.Z},
                                 {again.X, p.X}, {again.Y, p.Y}, {again.Z, p.Z}})
            EXPECT_NEAR(D(got), D(want), 1e-12 * std::max(1.0L, std::fabs(want)));
        EXPECT_NEAR(D(again.Polar.R), D(c.Polar.R), 1e-12 * D(c.Polar.R));
        EXPECT_NEAR(D(back.Cylindrical.R), D(c.Cylindrical.R), 1e-12 * std::max(1.0L, c.Cylindrical.R));
    }
}

// --- spherical triangles ---------------------------------------------------------------

using Given = std::array<std::optional<long double>, kSphericalElementCount>;

// The triangle of three unit vectors: its sides from the angles between the
// vectors, its angles from the tangent directions at the corners (no law of
// sines or cosines).
SphericalElements FromVectors(std::array<double, 3> A, std::array<double, 3> B, std::array<double, 3> C) {
    using V = std::array<double, 3>;
    const auto cross = [](const V& u, const V& v) {
        return V{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    };
    const auto dot = [](const V& u, const V& v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; };
    const auto norm = [&](const V& u) { return std::sqrt(dot(u, u)); };
    const auto angle = [&](const V& u, const V& v) { return std::atan2(norm(cross(u, v)), dot(u, v)) / kDeg; };
    const auto corner = [&](const V& P, const V& Q, const V& R) {
        return angle(cross(cross(P, Q), P), cross(cross(P, R), P));
    };
    return {angle(B, C), angle(A, C), angle(A, B), corner(A, B, C), corner(B, A, C), corner(C, A, B)};
}

std::array<double, 3> Unit(double latitude, double longitude) {
    return {std::cos(latitude * kDeg) * std::cos(longitude * kDeg), std::cos(latitude * kDeg) * std::sin(longitude * kDeg),
            std::sin(latitude * kDeg)};
}

void ExpectTriangle(const SphericalResult& got, const SphericalElements& want) {
    ASSERT_EQ(got.Outcome, SphericalOutcome::Solved);
    const char* names[] = {"a", "b", "c", "alpha", "beta", "gamma"};
    for (int k = 0; k < kSphericalElementCount; ++k)
        EXPECT_NEAR(D(got.Elements[static_cast<std::size_t>(k)]), D(want[static_cast<std::size_t>(k)]), 1e-8) << names[k];
    // the excess from Girard's theorem
    EXPECT_NEAR(D(got.Excess), D(want[3] + want[4] + want[5] - 180), 1e-8);
}

// All twenty choices of three elements give the triangle back; for two
// sides (angles) and an angle (side) opposite one of them the triangles are
// such that the solution of the law of sines up to 90 degrees is theirs.
TEST(SphericalTriangle, EveryThreeElementsGiveTheTriangleBack) {
    const SphericalElements acute = FromVectors(Unit(0, 0), Unit(0, 50), Unit(40, 20));
    const SphericalElements small = FromVectors(Unit(10, 10), Unit(12, 15), Unit(16, 11));
    for (const SphericalElements& t : {acute, small}) {
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j)
                for (int k = j + 1; k < 6; ++k) {
                    SCOPED_TRACE(testing::Message() << "elements " << i << j << k << " side a " << D(t[0]));
                    Given given;
                    for (int e : {i, j, k}) given[static_cast<std::size_t>(e)] = t[static_cast<std::size_t>(e)];
                    ExpectTriangle(SolveSphericalTriangle(given), t);
                }
    }
}

// Obtuse triangles from the cases without an ambiguity: three sides, three
// angles, two sides and the angle between them, two angles and the side
// between them (where both sides used to come from the law of sines).
TEST(SphericalTriangle, ObtuseTrianglesFromTheirUnambiguousElements) {
    const SphericalElements wide = FromVectors(Unit(0, 0), Unit(0, 100), Unit(75, 50));
    const SphericalElements blunt = FromVectors(Unit(-30, 0), Unit(-20, 130), Unit(60, 200));
    const std::array<std::array<int, 3>, 8> choices = {
        {{0, 1, 2}, {3, 4, 5}, {0, 2, 4}, {0, 1, 5}, {1, 2, 3}, {1, 3, 5}, {2, 3, 4}, {0, 4, 5}}};
    for (const SphericalElements& t : {wide, blunt}) {
        for (const auto& choice : choices) {
            SCOPED_TRACE(testing::Message() << "elements " << choice[0] << choice[1] << choice[2] << " a " << D(t[0]));
            Given given;
            for (int e : choice) given[static_cast<std::size_t>(e)] = t[static_cast<std::size_t>(e)];
            ExpectTriangle(SolveSphericalTriangle(given), t);
        }
    }
}

// The values of the window's examples and the cases the literal formulas
// got wrong; references from the laws of cosines (python3 with mpmath).
TEST(SphericalTriangle, CasesOfTheWindowAndOfTheAmbiguity) {
    struct Case {
        const char* name;
        Given given;
        SphericalOutcome outcome;
        SphericalElements want;   // where solved, with the excess
        double excess;
    };
    const auto none = std::nullopt;
    const Case cases[] = {
        {"the example a 10, beta 5, c 5", {10, none, 5, none, 5, none}, SphericalOutcome::Solved,
         {10, 5.03772, 5, 170.07544, 5, 4.96257}, 0.0380},
        {"sides 60, 60, 60", {60, 60, 60, none, none, none}, SphericalOutcome::Solved,
         {60, 60, 60, 70.52878, 70.52878, 70.52878}, 31.5863},
        {"angles 90, 90, 90", {none, none, none, 90, 90, 90}, SphericalOutcome::Solved, {90, 90, 90, 90, 90, 90}, 90},
        {"two angles and the side between, above 90", {none, none, 100, 102.130457844577, 102.130457844577, none},
         SphericalOutcome::Solved, {100, 100, 100, 102.13046, 102.13046, 102.13046}, 126.3914},
        {"the acute solution of the law of sines is none", {120, 70, none, none, 59.8128752317456, none},
         SphericalOutcome::Solved, {120, 70, 80, 127.19107, 59.81288, 64.94308}, 71.9470},
        {"the acute solution is degenerate", {60, none, 120, 60, none, none}, SphericalOutcome::Solved,
         {60, 98.21321, 120, 60, 81.78679, 120}, 81.7868},
        {"a 40, c 50, alpha 30: the solution with gamma below 90", {40, none, 50, 30, none, none},
         SphericalOutcome::Solved, {40, 79.87917, 50, 30, 130.02554, 36.57516}, 16.6007},
        {"angles 60, 60, 60", {none, none, none, 60, 60, 60}, SphericalOutcome::NoResult, {}, 0},
        {"sides 30, 20, 10", {30, 20, 10, none, none, none}, SphericalOutcome::NoResult, {}, 0},
        {"b 30, c 40, alpha 180", {none, 30, 40, 180, none, none}, SphericalOutcome::NoResult, {}, 0},
        {"a 10, c 80, alpha 60", {10, none, 80, 60, none, none}, SphericalOutcome::NotExact, {}, 0},
        {"a 90, c 90, alpha 90", {90, none, 90, 90, none, none}, SphericalOutcome::NotExact, {}, 0},
        {"two values", {10, 20, none, none, none, none}, SphericalOutcome::TooFew, {}, 0},
        {"four values", {10, 20, 25, 30, none, none}, SphericalOutcome::TooMany, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SphericalResult r = SolveSphericalTriangle(c.given);
        ASSERT_EQ(r.Outcome, c.outcome);
        if (c.outcome != SphericalOutcome::Solved) continue;
        for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(D(r.Elements[k]), D(c.want[k]), 6e-3) << k;
        EXPECT_NEAR(D(r.Excess), c.excess, 5e-3);
    }
    // sides 5, 5, 0.001: angles 89.99428, 89.99428, 0.01147 (the clamped arc cosine made it 8.1e-6)
    const SphericalResult thin = SolveSphericalTriangle({5, 5, 0.001L, none, none, none});
    ASSERT_EQ(thin.Outcome, SphericalOutcome::Solved);
    EXPECT_NEAR(D(thin.Elements[kAngleGamma]), 0.0114737132646957, 1e-9);
    EXPECT_NEAR(D(thin.Elements[kAngleAlpha]), 89.9942849738390, 1e-9);
}

}  // namespace
}  // namespace kv
