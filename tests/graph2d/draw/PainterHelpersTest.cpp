/*
 * Compares the reflection of points at a line, and Simpson integration of a formula given as text,
 * with results worked out by hand. The reflection helpers take the line by reference and may
 * change it, so it is stored anew before a call that relies on it. Integration reports samples it
 * cannot evaluate through a flag, not through its result.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/formula/FormulaState.h"
#include "graph2d/draw/PainterHelpers.h"

namespace kv {
namespace {

// g through (x1, y1) and (x2, y2), stored as x1, x2, y1, y2.
std::array<long double, 4> gLine{};
void SetLine(long double x1, long double y1, long double x2, long double y2) {
    gLine = {x1, x2, y1, y2};
}

TEST(LineReflection, MirrorImagesAtTheStoredLine) {
    const struct {
        const char* name;
        long double x1, y1, x2, y2;
        double px, py;
        double qx, qy;
    } cases[] = {
        {"y = x", 0, 0, 1, 1, 1, 0, 0, 1},
        {"y = x, other side", 0, 0, 1, 1, -2, 3, 3, -2},
        {"falling line y = -x", 0, 0, 1, -1, 2, 0, 0, -2},
        {"horizontal y = 1", 0, 1, 4, 1, 2, 3, 2, -1},
        {"horizontal, point below", 0, 1, 4, 1, 2, -2, 2, 4},
        {"vertical x = 2", 2, 0, 2, 1, 5, 1, -1, 1},
        {"a point on g stays", 0, 0, 1, 1, 3, 3, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetLine(c.x1, c.y1, c.x2, c.y2);
        long double slope = 0;
        EXPECT_NEAR(static_cast<double>(GraphLineReflectedX(c.px, c.py, gLine, slope)), c.qx, 1e-6);
        // The call above moves the first x of a vertical line, so the line is stored again to give
        // the second helper the same input.
        SetLine(c.x1, c.y1, c.x2, c.y2);
        EXPECT_NEAR(static_cast<double>(GraphLineReflectedY(c.px, c.py, gLine, slope)), c.qy, 1e-6);
    }
}

TEST(LineReflection, AVerticalLineIsMovedByAHairAndReportsItsSlope) {
    SetLine(2, 0, 2, 1);
    long double slope = 0;
    GraphLineReflectedX(5, 1, gLine, slope);
    // With x1 moved left by 1e-9 and a rise of 1, the slope is about 1 / 1e-9 = 1e9, finite and
    // positive, and so above the bound tested next.
    EXPECT_EQ(gLine[0], 2 - 1e-9L);
    EXPECT_GT(slope, 1e8L);
    SetLine(0, 0, 0, 0);   // no line at all: finite, no fault
    const long double x = GraphLineReflectedX(1, 1, gLine, slope);
    EXPECT_TRUE(std::isfinite(static_cast<double>(x)));
}

TEST(IntegrateBySimpson, ExactForPolynomialsUpToDegreeThree) {
    // For example X^2-4 from -1 to 4: (64 + 1) / 3 - 4 * 5 = 5/3. Simpson's rule has no method
    // error up to degree three, so the tolerance covers rounding only.
    const struct {
        const char* formula;
        long double a, b;
        double expected;
    } cases[] = {
        {"(X)", 0, 5, 12.5},
        {"X^3", 0, 5, 156.25},
        {"(2)", 0, 5, 10},                  // a constant c gives 5 h c
        {"X^2-4", -1, 4, 5.0 / 3},         // positive and negative parts add with their signs
        {"(X)", 5, 0, -12.5},               // from A down to B
        {"(X)", 3, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        // Starts as true to show that a successful integration clears it; the test of LN(X) starts
        // from false for the opposite reason.
        bool error = true;
        EXPECT_NEAR(static_cast<double>(IntegrateBySimpson(c.formula, c.a, c.b, error)), c.expected, 1e-9);
        EXPECT_FALSE(error);
    }
}

TEST(IntegrateBySimpson, SamplesThatCannotBeEvaluatedSetTheErrorFlag) {
    // A value other than 0, so that the 0 expected below shows the call has reset the counter.
    ReuseBracketCount = 5;
    bool error = false;
    IntegrateBySimpson("LN(X)", 0, 5, error);   // LN(0) is undefined
    EXPECT_TRUE(error);
    EXPECT_EQ(ReuseBracketCount, 0);
}

}  // namespace
}  // namespace kv
