// The triangle whose interior angles are copied to the parallel through its
// apex: the height kept above the base, the angles against the slopes of the
// sides, the extensions past the apex, the angle sectors and the result
// texts, against values worked out by hand.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "support/TestHooks.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/graph-topics/InteriorAnglesMath.h"

namespace kv {
namespace {

// Compares the triangle over the base from A (-6, 0) to B (6, 0) with angles, lengths and points
// that the tests work out on their own. MeasureInteriorAngles takes half the base length and the
// apex, and its result is what the sector and text tests pass on. It also leaves the three angles
// in global variables, which the slope test reads right after the call. The expected angles come
// from atan2 in radians, so this factor turns them into the degrees of the measured values.
constexpr double kDegrees = 180 / 3.141592653589793;

TEST(InteriorAnglesMath, TheApexIsRaisedAboveTheBaseOnlyWhenItLiesOneOrLessHigh) {
    struct Case {
        long double y, xMin, xMax, expected;
    };
    // The replacement height is a fortieth of the range from xMin to xMax: 20 / 40 = 0.5 and 100 /
    // 40 = 2.5. A height of exactly 1 is still raised, 1.2 is kept, and -3 ends above the base.
    // NaN must give 0.5 as well: keeping y when y > 1 does that, while raising it when y <= 1
    // would let NaN through, because both comparisons are false for it.
    const Case cases[] = {
        {0.8L, -10, 10, 0.5L},   {0.8L, -50, 50, 2.5L}, {1.2L, -10, 10, 1.2L}, {1, -10, 10, 0.5L},
        {-3, -10, 10, 0.5L},     {7, -50, 50, 7},
        {std::numeric_limits<long double>::quiet_NaN(), -10, 10, 0.5L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.y));
        EXPECT_NEAR(static_cast<double>(RaisedApexY(c.y, c.xMin, c.xMax)), static_cast<double>(c.expected), 1e-15);
    }
}

// Three apex positions over the base from -6 to 6: above the middle, to the
// right, and beyond A (an obtuse angle at A); and one straight above A.
struct Apex {
    double x, y;
};
constexpr Apex kApexes[] = {{0, 5}, {2, 4}, {-8, 3}, {-6, 4}};

TEST(InteriorAnglesMath, TheAnglesFollowTheSlopesOfTheSidesAndAddUpTo180) {
    for (const Apex& p : kApexes) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        const InteriorAnglesValues v = MeasureInteriorAngles(6, {p.x, p.y});
        // The two-argument form covers the obtuse angle and the upright side. For the apex (-8, 3)
        // it sees 3 and -2 and gives 123.690 degrees, where the plain arctangent of the quotient
        // would give -56.310. For (-6, 4) it gives 90 without dividing by zero.
        const double alpha = std::atan2(p.y, p.x + 6) * kDegrees;
        const double beta = std::atan2(p.y, 6 - p.x) * kDegrees;
        // The angle at C between CA and CB, from their cross and dot products.
        const double ax = -6 - p.x, ay = -p.y, bx = 6 - p.x, by = -p.y;
        // Worked out without alpha and beta, so it does not take the angle sum for granted. For
        // the apex (0, 5) the cross product is 60 and the dot product -36 + 25 = -11, which gives
        // 100.389 degrees.
        const double gamma = std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by) * kDegrees;
        EXPECT_NEAR(static_cast<double>(v.alpha), alpha, 1e-9);
        EXPECT_NEAR(static_cast<double>(v.beta), beta, 1e-9);
        EXPECT_NEAR(static_cast<double>(v.gamma), gamma, 1e-9);
        EXPECT_NEAR(static_cast<double>(v.alpha + v.beta + v.gamma), 180, 1e-9);
        EXPECT_NEAR(static_cast<double>(v.a), std::hypot(6 - p.x, p.y), 1e-12);
        EXPECT_NEAR(static_cast<double>(v.b), std::hypot(p.x + 6, p.y), 1e-12);
        EXPECT_NEAR(static_cast<double>(v.c), 12, 1e-12);
        // Half the base of 12 times the height of the apex.
        EXPECT_NEAR(static_cast<double>(v.area), 6 * p.y, 1e-12);
        // The angles of the last triangle are left in degrees.
        EXPECT_NEAR(static_cast<double>(SegmentAngle), alpha, 1e-9);
        // The variable names do not tell which angle they hold: this one receives gamma, and
        // GeneralTriangleGamma receives beta.
        EXPECT_NEAR(static_cast<double>(RightTriangleAngle), gamma, 1e-9);
        EXPECT_NEAR(static_cast<double>(GeneralTriangleGamma), beta, 1e-9);
    }
}

TEST(InteriorAnglesMath, TheSidesAreExtendedUpwardsPastTheApex) {
    struct Case {
        WorldPoint C, P;
        double x, y;
    };
    // Lengths of the direction vectors from the base point to the apex: (6, 5) gives the root of
    // 61 and (-2, 3) the root of 13. An upright side has no finite slope and counts as slope
    // 10000, direction (1, 10000), so its extension of length 4 ends 0.0004 to the right of the
    // apex.
    const double r61 = std::sqrt(61.0), r13 = std::sqrt(13.0), upright = std::sqrt(1e8 + 1);
    const Case cases[] = {
        {{0, 5}, {-6, 0}, 4 * 6 / r61, 5 + 4 * 5 / r61},    // AC rises to the right
        {{0, 5}, {6, 0}, -4 * 6 / r61, 5 + 4 * 5 / r61},    // BC rises to the left
        {{-8, 3}, {-6, 0}, -8 - 4 * 2 / r13, 3 + 4 * 3 / r13},   // C beyond A: up to the left
        {{-6, 4}, {-6, 0}, -6 + 4 / upright, 4 + 4 * 1e4 / upright},   // upright: slope 10000
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(c.C.x) << ", " << static_cast<double>(c.P.x));
        const WorldPoint end = SideExtensionEnd(c.C, c.P, 4);
        EXPECT_NEAR(static_cast<double>(end.x), c.x, 1e-12);
        EXPECT_NEAR(static_cast<double>(end.y), c.y, 1e-12);
    }
}

// A point at distance rho from `from` towards `to`.
WorldPoint Towards(WorldPoint from, WorldPoint to, double rho) {
    // The two points must differ, since the offset is divided by their distance.
    const long double d = std::hypot(to.x - from.x, to.y - from.y);
    return {from.x + rho * (to.x - from.x) / d, from.y + rho * (to.y - from.y) / d};
}

TEST(InteriorAnglesMath, TheSectorsLieOnTheSidesTheParallelAndTheExtensions) {
    for (const Apex& p : kApexes) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        const WorldPoint A{-6, 0}, B{6, 0}, C{p.x, p.y};
        const InteriorAnglesValues v = MeasureInteriorAngles(6, C);
        // The two angles go in as radians, unlike the degrees held in v; the last argument is the
        // radius of the sectors.
        const auto sectors = InteriorAngleSectors(v, std::atan2(p.y, p.x + 6), std::atan2(p.y, 6 - p.x), 2);
        const WorldPoint onCA = Towards(C, A, 2), onCB = Towards(C, B, 2);
        // 2C - A is A mirrored in the apex, so the point found lies on the extension of AC, on the
        // far side of C.
        const WorldPoint pastCA = Towards(C, {2 * C.x - A.x, 2 * C.y - A.y}, 2);
        const WorldPoint pastCB = Towards(C, {2 * C.x - B.x, 2 * C.y - B.y}, 2);
        // The order counts, because the sectors are compared by index, and from and to run
        // counterclockwise. Blue spans alpha, red beta and yellow gamma. The last three entries
        // with the sector between the extensions fill the half turn above the parallel: from 0 to
        // alpha, on to 180 - beta, then to 180 degrees.
        const struct {
            WorldPoint vertex, from, to;
            SectorColour colour;
        } expected[] = {
            {A, {-4, 0}, Towards(A, C, 2), SectorColour::Blue},
            {B, Towards(B, C, 2), {4, 0}, SectorColour::Red},
            {C, onCA, onCB, SectorColour::Yellow},
            {C, pastCA, pastCB, SectorColour::Yellow},
            {C, {C.x + 2, C.y}, pastCA, SectorColour::Blue},
            {C, pastCB, {C.x - 2, C.y}, SectorColour::Red},
        };
        for (std::size_t k = 0; k < sectors.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(sectors[k].colour, expected[k].colour);
            for (const auto& [got, want] : {std::pair{sectors[k].vertex, expected[k].vertex},
                                            std::pair{sectors[k].from, expected[k].from},
                                            std::pair{sectors[k].to, expected[k].to}}) {
                EXPECT_NEAR(static_cast<double>(got.x), static_cast<double>(want.x), 1e-12);
                EXPECT_NEAR(static_cast<double>(got.y), static_cast<double>(want.y), 1e-12);
            }
        }
    }
}

// The parameter is the decimal separator, so the same expected texts serve for both notations.
class InteriorAnglesTexts : public ::testing::TestWithParam<char16_t> {};

TEST_P(InteriorAnglesTexts, AtThreeApexPositions) {
    // Must be set before the result rows are built, since their numbers are written with it.
    test::ScopedDecimalSeparator separator(GetParam());
    const QChar point(GetParam());
    // The decimal points of the numbers, not the one of "segm.".
    auto dec = [point](const char* text) {
        return QString::fromUtf8(text).replace(QRegularExpression(QStringLiteral("(\\d)\\.(\\d)")),
                                               QStringLiteral("\\1") + point + QStringLiteral("\\2"));
    };
    const struct {
        Apex apex;
        const char* coordinates;
        const char* alpha;
        const char* beta;
        const char* gamma;
        const char* a;
        const char* b;
        const char* area;
    } cases[] = {
        {{0, 5}, "0.000 / 5.000", "39.806", "39.806", "100.389", "7.810", "7.810", "30.000"},
        {{2, 4}, "2.000 / 4.000", "26.565", "45.000", "108.435", "5.657", "8.944", "24.000"},
        {{-8, 3}, "-8.000 / 3.000", "123.690", "12.095", "44.215", "14.318", "3.606", "18.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        const std::vector<ResultRow> rows = InteriorAnglesResultRows(MeasureInteriorAngles(6, {c.apex.x, c.apex.y}));
        // Alpha, gamma, beta is the order in which the angles lie along the parallel at the apex.
        // The rounded numbers need not add up exactly: 39.806 + 100.389 + 39.806 is 180.001, yet
        // the row after it is expected to read 180.
        const std::string sum = std::string("  ") + c.alpha + "° +   " + c.gamma + "° +   " + c.beta + "°";
        const std::vector<std::pair<int, QString>> expected = {
            {20, dec((std::string("Angle alpha = ") + c.alpha + "°").c_str())},
            {40, dec((std::string("Angle beta = ") + c.beta + "°").c_str())},
            {60, dec((std::string("Angle gamma = ") + c.gamma + "°").c_str())},
            {90, QStringLiteral("Angle sum: ")},
            {110, dec(sum.c_str())},
            {130, QString::fromUtf8(" = 180°")},
            {170, dec("Point A (-6.000 / 0.000)")},
            {190, dec("Point B (6.000 / 0.000)")},
            {210, dec((std::string("Point C (") + c.coordinates + ")").c_str())},
            {260, dec((std::string("Line segm. BC = a = ") + c.a).c_str())},
            {280, dec((std::string("Line segm. AC = b = ") + c.b).c_str())},
            {300, dec("Line segm. AB = c = 12.000")},
            {340, dec((std::string("Area ABC = ") + c.area + " SU").c_str())},
        };
        // Stops here on a different count, so that the loop below does not index past the end of
        // expected.
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            EXPECT_EQ(rows[k].y, expected[k].first);
            EXPECT_EQ(rows[k].text, expected[k].second);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, InteriorAnglesTexts, ::testing::Values(u'.', u','));

}  // namespace
}  // namespace kv
