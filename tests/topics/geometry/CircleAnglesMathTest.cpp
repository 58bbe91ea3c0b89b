// The angle relations of "Angles and triangles in a circle" against hand
// calculation: which two edits of the triangle page are read, the triangle
// they give, the four angles over a chord, and the triangle the graph draws.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "platform/base/Error.h"
#include "topics/geometry/CircleAnglesMath.h"

namespace kv {
namespace {

std::array<bool, kTriangleEditCount> FilledEdits(std::initializer_list<int> edits) {
    std::array<bool, kTriangleEditCount> filled{};
    for (int e : edits) filled[static_cast<std::size_t>(e - 1)] = true;
    return filled;
}

TEST(TriangleEditPairs, TheFirstPairOfTheTableIsRead) {
    struct Case {
        std::initializer_list<int> filled;
        int first, second;   // 0: no pair
    };
    const Case kCases[] = {
        {{1, 2}, 1, 2},
        {{1, 7}, 1, 7},          // an exterior angle with the vertical angle at C
        {{4, 5}, 4, 5},          // the graphical example
        {{8, 14}, 8, 14},
        {{3, 5, 1}, 1, 3},       // three edits: Ed_1's row comes first
        {{9, 11, 13}, 9, 11},
        {{14, 12, 6}, 6, 14},
        {{}, 0, 0},
        {{5}, 0, 0},             // a single edit
        {{3, 8}, 0, 0},          // both alpha
        {{6, 7}, 0, 0},          // an exterior angle with another edit than Ed_1
        {{7, 12}, 0, 0},
        {{2, 14}, 0, 0},         // both beta
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "first " << c.first << " second " << c.second);
        const std::optional<TriangleEditPair> pair = FindTriangleEditPair(FilledEdits(c.filled));
        ASSERT_EQ(pair.has_value(), c.first != 0);
        if (!pair) continue;
        EXPECT_EQ(pair->First, c.first);
        EXPECT_EQ(pair->Second, c.second);
    }
}

// Every two edits of different angles of the triangle form a pair, except an
// exterior angle with any edit but the vertical angle at C; edits of the
// same angle never do.
TEST(TriangleEditPairs, TwoEditsPairExactlyWhenTheyGiveTwoAnglesOfTheTriangle) {
    // The angle of the triangle each edit gives (0 alpha, 1 beta, 2 gamma), and
    // whether it shows an exterior angle, from the picture of the page.
    constexpr int kAngle[kTriangleEditCount] = {2, 1, 0, 0, 1, 2, 0, 0, 0, 0, 1, 1, 1, 1};
    constexpr bool kExterior[kTriangleEditCount] = {false, false, false, false, false, false, true,
                                                    false, false, true,  false, true,  true,  false};
    int pairs = 0;
    for (int a = 1; a <= kTriangleEditCount; ++a) {
        for (int b = a + 1; b <= kTriangleEditCount; ++b) {
            SCOPED_TRACE(testing::Message() << "Ed_" << a << " with Ed_" << b);
            const bool differ = kAngle[a - 1] != kAngle[b - 1];
            const bool exteriorAlone = kExterior[a - 1] || (kExterior[b - 1] && a != 1);
            const std::optional<TriangleEditPair> pair = FindTriangleEditPair(FilledEdits({a, b}));
            EXPECT_EQ(pair.has_value(), differ && !exteriorAlone);
            if (pair) ++pairs;
        }
    }
    EXPECT_EQ(pairs, 36);
}

TEST(TriangleFromPair, TheThreeAnglesFromTwoEdits) {
    struct Case {
        int first, second;
        long double a, b;
        bool refused;
        long double alpha, beta, gamma;
    };
    const Case kCases[] = {
        {1, 2, 5, 20, false, 155, 20, 5},          // the numeric example
        {4, 5, 60, 30, false, 60, 30, 90},         // the graphical example
        {1, 7, 60, 150, false, 30, 90, 60},        // alpha = 180 - 150
        {1, 12, 40, 100, false, 60, 80, 40},       // beta = 180 - 100
        {1, 2, 100, 79.999L, false, 0.001L, 79.999L, 100},   // a sum of 179.999 passes
        {8, 11, 60, 60, false, 60, 60, 60},
        {1, 2, 100, 80, true, 0, 0, 0},
        {8, 11, 90, 90, true, 0, 0, 0},
        {1, 7, 100, 60, true, 0, 0, 0},            // alpha 120 with gamma 100
        {1, 7, 60, 200, false, -20, 140, 60},      // an exterior angle beyond 180: the page refuses it
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "Ed_" << c.first << " " << static_cast<double>(c.a) << ", Ed_" << c.second
                                        << " " << static_cast<double>(c.b));
        const std::optional<TriangleAngles> t = TriangleFromPair({c.first, c.second}, c.a, c.b);
        ASSERT_EQ(!t.has_value(), c.refused);
        if (!t) continue;
        EXPECT_NEAR(static_cast<double>(t->Alpha), static_cast<double>(c.alpha), 1e-12);
        EXPECT_NEAR(static_cast<double>(t->Beta), static_cast<double>(c.beta), 1e-12);
        EXPECT_NEAR(static_cast<double>(t->Gamma), static_cast<double>(c.gamma), 1e-12);
    }
    // The smallest angle is the number 0.001 itself, not a rounding below it.
    const std::optional<TriangleAngles> thin = TriangleFromPair({1, 2}, 100, 79.999L);
    ASSERT_TRUE(thin);
    EXPECT_EQ(thin->Alpha, 0.001L);
}

TEST(TriangleFromPair, EachEditShowsItsAngleOrTheExteriorAngle) {
    const TriangleAngles t{30, 90, 60};   // the worked pair Ed_1 = 60, Ed_7 = 150
    const double kShown[kTriangleEditCount] = {60, 90, 30, 30, 90, 60, 150, 30, 30, 150, 90, 90, 90, 90};
    for (int e = 1; e <= kTriangleEditCount; ++e) {
        SCOPED_TRACE(e);
        EXPECT_DOUBLE_EQ(static_cast<double>(TriangleRoleValue(TriangleEditRole(e), t)), kShown[e - 1]);
    }
}

TEST(CircleAngles, OneOrTwoAnglesOverTheChord) {
    using Typed = std::array<std::optional<long double>, kCircleEditCount>;
    constexpr std::optional<long double> _ = std::nullopt;
    struct Case {
        const char* name;
        Typed typed;
        bool refused;
        std::array<double, kCircleEditCount> written;   // -1: the edit keeps its text
    };
    const Case kCases[] = {
        {"inscribed 30", {30, _, _, _}, false, {-1, 60, 30, 60}},
        {"tangent-chord 45", {_, _, 45, _}, false, {45, 90, -1, 45}},
        {"inscribed 89.5", {89.5L, _, _, _}, false, {-1, 179, 89.5, 0.5}},
        {"inscribed 89.999", {89.999L, _, _, _}, false, {-1, 179.998, 89.999, 0.001}},
        {"inscribed 90", {90, _, _, _}, true, {}},
        {"30 with central 60", {30, 60, _, _}, false, {-1, 60, 30, 60}},
        {"30 with central 61", {30, 61, _, _}, true, {}},
        {"30 with tangent-chord 30", {30, _, 30, _}, false, {-1, 60, 30, 60}},
        {"30 with tangent-chord 31", {30, _, 31, _}, true, {}},
        {"30 with 60 at the radius", {30, _, _, 60}, false, {-1, 60, 30, 60}},
        {"30 with 50 at the radius", {30, _, _, 50}, true, {}},
        {"tangent-chord 20 with 70", {_, _, 20, 70}, false, {20, 40, -1, -1}},
        {"tangent-chord 20 with 71", {_, _, 20, 71}, true, {}},
        {"central 5 with tangent-chord 2.5", {_, 5, 2.5L, _}, false, {2.5, -1, -1, 87.5}},
        {"central 5 with tangent-chord 1", {_, 5, 1, _}, true, {}},
        {"central 100 alone", {_, 100, _, _}, true, {}},
        {"radius angle alone", {_, _, _, 40}, true, {}},
        {"central with radius angle", {_, 60, _, 60}, true, {}},
        {"45 with central 180", {45, 180, _, _}, true, {}},
        {"zero inscribed angle", {0, _, _, _}, true, {}},
        {"three angles", {30, 60, 30, _}, true, {}},
        {"nothing", {_, _, _, _}, true, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::optional<CircleAngleResults> r = SolveCircleAngles(c.typed);
        ASSERT_EQ(!r.has_value(), c.refused);
        if (!r) continue;
        for (std::size_t k = 0; k < kCircleEditCount; ++k) {
            SCOPED_TRACE(k);
            ASSERT_EQ((*r)[k].has_value(), c.written[k] >= 0);
            if ((*r)[k]) {
                EXPECT_NEAR(static_cast<double>(*(*r)[k]), c.written[k], 1e-12);
            }
        }
    }
}

TEST(AngleSumTriangle, VerticesAndProducedSides) {
    struct Case {
        long double alpha, beta;
        double cx, bx;   // C = (cx, 2), B = (bx, 0): cx = 2 cot(alpha) - 1, bx = cx + 2 cot(beta)
        double side;     // |AC| = 2 / sin(alpha)
    };
    const Case kCases[] = {
        {60, 60, 0.1547005383792515, 1.3094010767585030, 2.3094010767585030},   // equilateral, side 4 / sqrt 3
        {60, 30, 0.1547005383792515, 3.6188021535170061, 2.3094010767585030},   // the graphical example
        {45, 75, 1.0, 1.5358983848622454, 2.8284271247461901},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(c.alpha) << " " << static_cast<double>(c.beta));
        const AngleSumTriangle t = AngleSumTriangleOf(c.alpha, c.beta);
        EXPECT_DOUBLE_EQ(static_cast<double>(t.A.x), -1);
        EXPECT_DOUBLE_EQ(static_cast<double>(t.A.y), 0);
        EXPECT_NEAR(static_cast<double>(t.C.x), c.cx, 1e-12);
        EXPECT_NEAR(static_cast<double>(t.C.y), 2, 1e-12);
        EXPECT_NEAR(static_cast<double>(t.B.x), c.bx, 1e-12);
        EXPECT_NEAR(static_cast<double>(t.B.y), 0, 1e-12);
        EXPECT_NEAR(static_cast<double>(std::hypot(t.C.x - t.A.x, t.C.y - t.A.y)), c.side, 1e-12);
        ASSERT_EQ(t.Segments.size(), 8u);
        // The two sides, each produced side one unit long in the side's direction.
        const double kRad = 3.14159265358979323846 / 180;
        const double ca = std::cos(static_cast<double>(c.alpha) * kRad), sa = std::sin(static_cast<double>(c.alpha) * kRad);
        const double cb = std::cos(static_cast<double>(c.beta) * kRad), sb = std::sin(static_cast<double>(c.beta) * kRad);
        const struct {
            double x1, y1, x2, y2;
        } kSegments[8] = {
            {-1, 0, c.cx, 2},
            {c.cx, 2, c.bx, 0},
            {-1, 0, -1 - ca, -sa},
            {c.bx, 0, c.bx + cb, -sb},
            {c.cx, 2, c.cx + ca, 2 + sa},
            {c.cx, 2, c.cx - cb, 2 + sb},
            {c.cx + 1, 2, c.cx - 1, 2},
            {-2, 0, c.bx + 1, 0},
        };
        for (std::size_t k = 0; k < 8; ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(static_cast<double>(t.Segments[k].from.x), kSegments[k].x1, 1e-12);
            EXPECT_NEAR(static_cast<double>(t.Segments[k].from.y), kSegments[k].y1, 1e-12);
            EXPECT_NEAR(static_cast<double>(t.Segments[k].to.x), kSegments[k].x2, 1e-12);
            EXPECT_NEAR(static_cast<double>(t.Segments[k].to.y), kSegments[k].y2, 1e-12);
        }
    }
}

TEST(AngleSumTriangle, AZeroBaseAngleGivesNoTriangle) {
    EXPECT_THROW(AngleSumTriangleOf(0, 60), Error);
}

}  // namespace
}  // namespace kv
