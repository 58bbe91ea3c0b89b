// The grid of the filled surface view: the grid coordinates, the values with
// a zero put in as 0.00001, the z range and caption of the worked examples,
// the implicit region, and formulas undefined somewhere or everywhere.
#include <gtest/gtest.h>

#include <cmath>

#include "support/TestHooks.h"
#include "topics/forms3d/FilledSurfaceGrid.h"

namespace kv {
namespace {

FilledSurfaceGridValues Fill(const char* formula, bool implicit = false, int count = 40, double range = 3) {
    FilledSurfaceInput in;
    in.Formula = QString::fromLatin1(formula);
    in.RangeX = in.RangeY = range;
    in.Count = count;
    in.Implicit = implicit;
    return FillFilledSurfaceGrid(in);
}

int HiddenCount(const FilledSurfaceGridValues& g) {
    int n = 0;
    for (std::uint8_t h : g.Hidden) n += h;
    return n;
}

bool AllFinite(const FilledSurfaceGridValues& g) {
    for (double v : g.Values)
        if (!std::isfinite(v)) return false;
    return std::isfinite(g.ZMax);
}

TEST(FilledSurfaceGrid, CoordinatesRunFromOneStepAboveTheLowerEdgeToTheUpperEdge) {
    // 40 points over a half width of 3: -2.85 .. 3.0 in steps of 0.15
    EXPECT_NEAR(FilledGridCoordinate(1, 40, 3), -2.85, 1e-12);
    EXPECT_NEAR(FilledGridCoordinate(20, 40, 3), 0, 1e-12);
    EXPECT_NEAR(FilledGridCoordinate(21, 40, 3), 0.15, 1e-12);
    EXPECT_NEAR(FilledGridCoordinate(40, 40, 3), 3.0, 1e-12);
    // an odd count drops the remainder of its half: 5 points over 1 from -0.4 to 1.2
    EXPECT_NEAR(FilledGridCoordinate(1, 5, 1), -0.4, 1e-12);
    EXPECT_NEAR(FilledGridCoordinate(5, 5, 1), 1.2, 1e-12);
}

TEST(FilledSurfaceGrid, ParaboloidExampleGivesItsZRangeAndCaption) {
    test::ScopedDecimalSeparator sep(u'.');
    const FilledSurfaceGridValues g = Fill("X^2/2+Y^2/2-1");
    EXPECT_EQ(g.CountX, 40);
    EXPECT_NEAR(g.Value(40, 40), 8.0, 1e-9);                   // (3, 3): the largest value
    EXPECT_NEAR(g.Value(1, 40), 2.85 * 2.85 / 2 + 4.5 - 1, 1e-9);
    EXPECT_NEAR(g.Value(20, 20), -1.0, 1e-9);                  // (0, 0), taken as (0.00001, 0.00001)
    EXPECT_NEAR(g.ZMax, 8.4, 1e-9);
    EXPECT_EQ(HiddenCount(g), 0);
    EXPECT_EQ(g.Caption, QStringLiteral("3D - Surfaces in explicit form  -3.000 <= X <= 3.000     "
                                        "-3.000 <= Y <= 3.000     -8.400 <= Z <= 8.400"));
}

TEST(FilledSurfaceGrid, CaptionUsesTheDecimalComma) {
    test::ScopedDecimalSeparator sep(u',');
    const FilledSurfaceGridValues g = Fill("X^2/2+Y^2/2-1");
    EXPECT_TRUE(g.Caption.endsWith(QStringLiteral("-8,400 <= Z <= 8,400"))) << g.Caption.toStdString();
}

TEST(FilledSurfaceGrid, AZeroIsPutInAsAHundredThousandth) {
    // 5 sin((x^2 + y^2)/2) / (x^2 + y^2) at the origin: 5 * (1e-10) / (2e-10) = 2.5
    const FilledSurfaceGridValues g = Fill("(5*SIN((X^2+Y^2)/2)/(X^2+Y^2))");
    EXPECT_EQ(HiddenCount(g), 0);
    EXPECT_NEAR(g.Value(20, 20), 2.5, 1e-6);
    EXPECT_NEAR(g.ZMax, 2.5 * 1.05, 1e-6);
}

TEST(FilledSurfaceGrid, ImplicitFunctionShowsTheRegionWhereItIsPositiveFlat) {
    // x^2 + y^2 - 4 > 0 outside the circle of radius 2
    const FilledSurfaceGridValues g = Fill("X^2+Y^2-4", true);
    EXPECT_DOUBLE_EQ(g.ZMax, 1.0);
    EXPECT_TRUE(g.Caption.startsWith(QStringLiteral("3D-Implicit functions  ")));
    EXPECT_TRUE(g.IsHidden(20, 20));      // (0, 0)
    EXPECT_TRUE(g.IsHidden(33, 20));      // (1.95, 0): inside
    EXPECT_FALSE(g.IsHidden(34, 20));     // (2.1, 0): outside
    EXPECT_FALSE(g.IsHidden(40, 40));
    for (double v : g.Values) EXPECT_EQ(v, 0.0);
    // 30, 40, 50 and 80 points as the resolution buttons ask
    for (int n : {30, 50, 80}) EXPECT_EQ(Fill("X^2+Y^2-4", true, n).Values.size(), static_cast<std::size_t>(n * n));
}

TEST(FilledSurfaceGrid, UndefinedPointsAreHiddenAndNoValueIsInfinite) {
    struct Case {
        const char* formula;
        int hidden;   // expected hidden points of 1600
    };
    const Case cases[] = {
        {"LOG(-1-X^2-Y^2)", 1600},   // undefined everywhere
        {"1/(X-0.15)", 40},          // a pole on the column x = 0.15
        {"SQRT(X)", 19 * 40},        // the root of the columns x < 0 (0 itself is 0.00001)
        {"X*1E4000", 1600},          // beyond the number range everywhere
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const FilledSurfaceGridValues g = Fill(c.formula);
        EXPECT_EQ(HiddenCount(g), c.hidden);
        EXPECT_TRUE(AllFinite(g));
        EXPECT_GT(g.ZMax, 0);
        EXPECT_FALSE(g.Caption.contains(QStringLiteral("INF"), Qt::CaseInsensitive));
        EXPECT_FALSE(g.Caption.contains(QStringLiteral("NAN"), Qt::CaseInsensitive));
    }
    // nothing defined: the z range keeps one unit
    EXPECT_DOUBLE_EQ(Fill("LOG(-1-X^2-Y^2)").ZMax, 1.0);
}

}  // namespace
}  // namespace kv
