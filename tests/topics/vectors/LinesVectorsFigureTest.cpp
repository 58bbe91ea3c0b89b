// The straight line with its vectors: the picture each moved control asks
// for, the line's equation and the panel's coordinates, against values
// worked out by hand (start values m = 0.5, b = 3, A = 3, E = 8, C = 8).
#include <gtest/gtest.h>

#include "topics/vectors/LinesVectorsFigure.h"

namespace kv {
namespace {

LinesVectorsSettings With(int slope, int intercept, int support, int direction, int position) {
    LinesVectorsSettings s;
    s.Slope = slope, s.Intercept = intercept, s.Support = support, s.Direction = direction, s.Position = position;
    return s;
}

TEST(LinesVectorsPicture, EachControlChoosesItsEndPointOnTheLine) {
    using C = LinesVectorsControl;
    const struct {
        const char* name;
        LinesVectorsSettings s;
        C control;
        long double ax, ay, vx, vy, ex, ey;
        bool directionDrawn;
    } cases[] = {
        // a = (3, 0.5*3+3), c = (8, 0.5*8+3), b = c - a
        {"start, the line moved", With(5, 3, 3, 8, 8), C::Line, 3, 4.5, 5, 2.5, 8, 7, true},
        {"start, a plain repaint", With(5, 3, 3, 8, 8), C::Window, 3, 4.5, 5, 2.5, 8, 7, true},
        {"the position vector at -4", With(5, 3, 3, 8, -4), C::Position, 3, 4.5, -7, -3.5, -4, 1, true},
        // the direction's point (E, m E + b) with E = -2
        {"the direction at -2", With(5, 3, 3, -2, 8), C::Direction, 3, 4.5, -5, -2.5, -2, 2, true},
        // the end point moves with the support point: (E + A, (E + A) m + b)
        {"the support point at 1", With(5, 3, 1, 8, 8), C::Support, 1, 3.5, 8, 4, 9, 7.5, true},
        {"the support point at -6, slope -1.5", With(-15, -2, -6, 4, 8), C::Support, -6, 7, 4, -6, -2, 1, true},
        // m = 0: b is horizontal and still drawn
        {"a horizontal line", With(0, 3, 3, 8, 8), C::Position, 3, 3, 5, 0, 8, 3, true},
        {"a horizontal line, C = A", With(0, 3, 3, 8, 3), C::Position, 3, 3, 0, 0, 3, 3, true},
        // m not 0 and C = A: b has no length and is left out
        {"a sloped line, C = A", With(5, 3, 3, 8, 3), C::Position, 3, 4.5, 0, 0, 3, 4.5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LinesVectorsPicture p = LinesVectorsPictureOf(c.s, c.control);
        EXPECT_TRUE(p.Shown);
        EXPECT_DOUBLE_EQ(static_cast<double>(p.Ax), static_cast<double>(c.ax));
        EXPECT_DOUBLE_EQ(static_cast<double>(p.Ay), static_cast<double>(c.ay));
        EXPECT_DOUBLE_EQ(static_cast<double>(p.Vx), static_cast<double>(c.vx));
        EXPECT_DOUBLE_EQ(static_cast<double>(p.Vy), static_cast<double>(c.vy));
        EXPECT_DOUBLE_EQ(static_cast<double>(p.Ex), static_cast<double>(c.ex));
        EXPECT_DOUBLE_EQ(static_cast<double>(p.Ey), static_cast<double>(c.ey));
        EXPECT_EQ(p.DirectionDrawn, c.directionDrawn);
    }
    EXPECT_FALSE(LinesVectorsPictureOf(With(5, 3, 3, 8, 8), C::Other).Shown);
}

TEST(LinesVectorsPicture, TheEquationCarriesTheSignsOfSlopeAndSegment) {
    const struct {
        long double m, b;
        const char* text;
    } cases[] = {
        {0.5, 3, "Y = 0.5*X+3.0"},   {0.5, 0, "Y = 0.5*X"}, {-1.5, -4, "Y = -1.5*X-4.0"},
        {4, 40, "Y = 4.0*X+40.0"},   {0, 3, "Y = 3.0"},     {0, -2, "Y = -2.0"},
        {0, 0, "Y = 0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LinesVectorsEquation(c.m, c.b), QString::fromLatin1(c.text));
    }
}

// A chain of moves: each writes its labels, and b is c - a as the labels then read.
TEST(LinesVectorsPicture, TheLabelsFollowTheMovedControl) {
    using C = LinesVectorsControl;
    const struct {
        const char* name;
        LinesVectorsSettings s;
        C control;
        LinesVectorsLabels after;
    } steps[] = {
        {"the line at the start", With(5, 3, 3, 8, 8), C::Line, {"3", "4.5", "5", "2.5", "8", "7"}},
        // a keeps its labels; c = (-2, 2)
        {"the direction at -2", With(5, 3, 3, -2, 8), C::Direction, {"3", "4.5", "-5", "-2.5", "-2", "2"}},
        // a = (1, 3.5), c = (1 + 8, 9 * 0.5 + 3)
        {"the support point at 1", With(5, 3, 1, 8, 8), C::Support, {"1", "3.5", "8", "4", "9", "7.5"}},
        // c = (-4, 1) against the a the labels show
        {"the position vector at -4", With(5, 3, 1, 8, -4), C::Position, {"1", "3.5", "-5", "-2.5", "-4", "1"}},
        {"a plain repaint", With(5, 3, 3, 8, 8), C::Window, {"1", "3.5", "-5", "-2.5", "-4", "1"}},
        // the segment moved to -1: a = (1, -0.5), c = (-4, -3)
        {"the segment at -1", With(5, -1, 1, 8, -4), C::Line, {"1", "-0.5", "-5", "-2.5", "-4", "-3"}},
    };
    LinesVectorsLabels labels;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        labels = LinesVectorsLabelsAfter(step.s, step.control, labels);
        EXPECT_EQ(labels.Ax, step.after.Ax);
        EXPECT_EQ(labels.Ay, step.after.Ay);
        EXPECT_EQ(labels.Bx, step.after.Bx);
        EXPECT_EQ(labels.By, step.after.By);
        EXPECT_EQ(labels.Cx, step.after.Cx);
        EXPECT_EQ(labels.Cy, step.after.Cy);
    }
}

}  // namespace
}  // namespace kv
