// Parabola and straight line with the mouse: the coefficients of the five
// pairs by hand (y = s (x - xv)^2 + yv, lines through a point or two), the
// area between a parabola and the x axis (x^2 - 4: 32/3; -x^2/2 + 2x: 16/3)
// and where each result text goes for the analysis lines handed in.
#include <gtest/gtest.h>

#include "support/TestHooks.h"
#include "topics/algebra/ParabolaLineFigureMath.h"

namespace kv {
namespace {

ParabolaLineInput Input(ParabolaLineVariant variant, std::initializer_list<std::pair<double, double>> points,
                        int position1 = 10, int position2 = -20) {
    ParabolaLineInput in;
    in.variant = variant;
    int k = 1;
    for (const auto& [x, y] : points) {
        in.x[k] = x;
        in.y[k] = y;
        ++k;
    }
    in.position1 = position1;
    in.position2 = position2;
    return in;
}

void ExpectQuadratic(const Quadratic& q, double a, double b, double c) {
    EXPECT_NEAR(static_cast<double>(q.a), a, 1e-15);
    EXPECT_NEAR(static_cast<double>(q.b), b, 1e-15);
    EXPECT_NEAR(static_cast<double>(q.c), c, 1e-15);
}

const std::initializer_list<std::pair<double, double>> kStart = {{0, 2}, {2, 5}, {-4, 4}, {-3, -3}};

TEST(ParabolaLineFunctions, TheCoefficientsOfTheFivePairs) {
    // Vertex (0, 2) with 0.1; vertex (2, 5) with -0.2: -0.2 x^2 + 0.8 x + 4.2.
    ParabolaLineFunctions p = ParabolaLineFunctionsOf(Input(ParabolaLineVariant::Parabolas, kStart));
    ExpectQuadratic(p.first, 0.1, 0, 2);
    ExpectQuadratic(p.second, -0.2, 0.8, 4.2);
    EXPECT_TRUE(p.firstIsParabola && p.secondIsParabola);
    EXPECT_EQ(p.points, 2);
    // The line through (2, 5) with -0.2: c = 5.4.
    ParabolaLineFunctions pl = ParabolaLineFunctionsOf(Input(ParabolaLineVariant::ParabolaLine, kStart));
    ExpectQuadratic(pl.second, 0, -0.2, 5.4);
    EXPECT_TRUE(pl.firstIsParabola);
    EXPECT_FALSE(pl.secondIsParabola);
    ParabolaLineFunctions l = ParabolaLineFunctionsOf(Input(ParabolaLineVariant::Lines, kStart));
    ExpectQuadratic(l.first, 0, 0.1, 2);
    EXPECT_FALSE(l.firstIsParabola);
    // Through (2, 5) and (-4, 4): m = 1/6, c = 14/3.
    ParabolaLineFunctions p2 = ParabolaLineFunctionsOf(Input(ParabolaLineVariant::ParabolaLine2P, kStart));
    ExpectQuadratic(p2.second, 0, 1.0 / 6, 14.0 / 3);
    EXPECT_EQ(p2.points, 3);
    EXPECT_EQ(p2.secondThrough, 2);
    // Through (0, 2), (2, 5): 1.5 x + 2; through (-4, 4), (-3, -3): -7 x - 24.
    ParabolaLineFunctions l2 = ParabolaLineFunctionsOf(Input(ParabolaLineVariant::Lines2P, kStart));
    ExpectQuadratic(l2.first, 0, 1.5, 2);
    ExpectQuadratic(l2.second, 0, -7, -24);
    EXPECT_EQ(l2.points, 4);
    EXPECT_EQ(l2.secondThrough, 3);
    // Upright: the slope 10000.
    ParabolaLineFunctions up = ParabolaLineFunctionsOf(Input(ParabolaLineVariant::Lines2P, {{1, 0}, {1, 3}, {0, 0}, {1, 1}}));
    ExpectQuadratic(up.first, 0, 10000, -10000);
    // A stretch of 0 leaves a level line at the vertex.
    ParabolaLineFunctions flat = ParabolaLineFunctionsOf(Input(ParabolaLineVariant::Parabolas, kStart, 0));
    ExpectQuadratic(flat.first, 0, 0, 2);
}

TEST(ParabolaLineFunctions, TheAreaBetweenTheZeros) {
    EXPECT_NEAR(static_cast<double>(AreaBetweenRoots({1, 0, -4}, -2, 2)), 32.0 / 3, 1e-15);
    EXPECT_NEAR(static_cast<double>(AreaBetweenRoots({1, 0, -4}, 2, -2)), 32.0 / 3, 1e-15);
    EXPECT_NEAR(static_cast<double>(AreaBetweenRoots({-0.5L, 2, 0}, 0, 4)), 16.0 / 3, 1e-15);
    EXPECT_EQ(AreaBetweenRoots({0.1L, 0, 2}, 0, 0), 0);
}

struct Row {
    int y;
    const char* text;
    int style;
};

void ExpectBlock(const ParabolaLineBlock& block, int secondSample, std::initializer_list<Row> rows) {
    EXPECT_EQ(block.firstSampleY, 25);
    EXPECT_EQ(block.secondSampleY, secondSample);
    ASSERT_EQ(block.texts.size(), rows.size());
    std::size_t i = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(block.texts[i].text.x, 20);
        EXPECT_EQ(block.texts[i].text.y, r.y);
        EXPECT_EQ(block.texts[i].text.text, QString::fromUtf8(r.text));
        EXPECT_EQ(block.texts[i].style, r.style);
        ++i;
    }
}

const QStringList kFirst{QStringLiteral("a"), QStringLiteral("b"), QString()};
const QStringList kSecond{QStringLiteral("c"), QStringLiteral("d"), QString()};
const QStringList kCut{QStringLiteral("e"), QString()};

ParabolaLineAnalysis Analysis(std::array<long double, 4> roots) {
    return {&kCut, &kFirst, &kSecond, roots, QStringLiteral("Q1"), QStringLiteral("Q2")};
}

TEST(ParabolaLineTexts, TwoParabolasWithTheirAreasOnTheLineCounter) {
    test::ScopedDecimalSeparator separator(u'.');
    // x^2 - 4 (vertex (0, -4), stretch 1) and -x^2/2 + 2x (vertex (2, 2), -0.5).
    const ParabolaLineInput in = Input(ParabolaLineVariant::Parabolas, {{0, -4}, {2, 2}}, 100, -50);
    ExpectBlock(ParabolaLineTexts(in, ParabolaLineFunctionsOf(in), Analysis({-2, 2, 0, 4})), 133,
                {{20, "f1(x) = Q1", 1}, {40, "a", 1}, {60, "b", 1}, {80, "", 1},
                 {80, "Area between x-axis and parabola 1 I1 = 10.667 SU", 1},
                 {128, "f2(x) = Q2", 2}, {148, "c", 2}, {168, "d", 2}, {188, "", 2},
                 {188, "Area between x-axis and parabola 2 I2 = 5.333 SU", 2},
                 {240, "e", 0}, {260, "", 0}});
    // Without the first area the second block starts a row higher; a
    // stretch of 0 writes no area.
    const ParabolaLineInput flat = Input(ParabolaLineVariant::Parabolas, {{0, -4}, {2, 2}}, 0, 0);
    ExpectBlock(ParabolaLineTexts(flat, ParabolaLineFunctionsOf(flat), Analysis({})), 113,
                {{20, "f1(x) = Q1", 1}, {40, "a", 1}, {60, "b", 1}, {80, "", 1},
                 {108, "f2(x) = Q2", 2}, {128, "c", 2}, {148, "d", 2}, {168, "", 2},
                 {220, "e", 0}, {240, "", 0}});
}

TEST(ParabolaLineTexts, ParabolaAndLineAndTheTwoPointCases) {
    test::ScopedDecimalSeparator separator(u',');
    const ParabolaLineInput in = Input(ParabolaLineVariant::ParabolaLine, {{0, -4}, {2, 2}}, 100, 50);
    ExpectBlock(ParabolaLineTexts(in, ParabolaLineFunctionsOf(in), Analysis({-2, 2, 0, 0})), 133,
                {{20, "f1(x) = Q1", 1}, {40, "a", 1}, {60, "b", 1}, {80, "", 1},
                 {80, "Area between x-axis and parabola 1 I = 10,667 SU", 1},
                 {128, "f2(x) = Q2", 2}, {148, "c", 2}, {168, "d", 2}, {188, "", 2},
                 {240, "e", 0}, {260, "", 0}});
    // Two lines: no area at all.
    const ParabolaLineInput lines = Input(ParabolaLineVariant::Lines, {{0, -4}, {2, 2}}, 100, 50);
    ExpectBlock(ParabolaLineTexts(lines, ParabolaLineFunctionsOf(lines), Analysis({})), 113,
                {{20, "f1(x) = Q1", 1}, {40, "a", 1}, {60, "b", 1}, {80, "", 1},
                 {108, "f2(x) = Q2", 2}, {128, "c", 2}, {148, "d", 2}, {168, "", 2},
                 {220, "e", 0}, {240, "", 0}});
    // The two-point line upright through P2 and P3: only the parabola's rows.
    const ParabolaLineInput upright = Input(ParabolaLineVariant::ParabolaLine2P, {{0, -4}, {1, 0}, {1, 3}}, 100);
    ExpectBlock(ParabolaLineTexts(upright, ParabolaLineFunctionsOf(upright), Analysis({-2, 2, 0, 0})), 0,
                {{20, "f1(x) = Q1", 1}, {40, "a", 1}, {60, "b", 1}, {80, "", 1},
                 {80, "Area between x-axis and parabola 1 I = 10,667 SU", 1}});
    // Two two-point lines with an upright one: no rows at all.
    const ParabolaLineInput none = Input(ParabolaLineVariant::Lines2P, {{0, 0}, {2, 2}, {1, 0}, {1.0004, 3}});
    ExpectBlock(ParabolaLineTexts(none, ParabolaLineFunctionsOf(none), Analysis({})), 0, {});
}

}  // namespace
}  // namespace kv
