// "Addition - Subtraction": the arrows, the numbers beside their ends and the
// equations of the number line against sums and differences by hand, for the
// three choices of the operations, in both decimal separators.
#include <gtest/gtest.h>

#include "support/TestHooks.h"
#include "topics/numbers/NumberLineMath.h"

namespace kv {
namespace {

// Expected texts are written once with a point and turned into the separator under test. Every
// point in the text is replaced, so an equation changes all its numbers at once.
QString WithSeparator(const char* text, char16_t separator) {
    QString s = QString::fromUtf8(text);
    s.replace(u'.', separator);
    return s;
}

// x and y are in the units of the number line, dx and dy are pixels added to that position.
struct Label {
    double x, y;
    int dx, dy;
    const char* text;
};
// Unlike a label, an equation is placed in pixels alone.
struct Equation {
    int x, y;
    const char* text;
};
// x1 is where the arrow starts and x2 where it ends, so a negative number has x2 below x1.
struct Arrow {
    double x1, x2, y;
    TColor colour;
};

class NumberLineWords : public testing::TestWithParam<char16_t> {};

TEST_P(NumberLineWords, ArrowsTextsAndEquationsOfSumAndDifference) {
    // Must be set before the figure is made, because its texts are formatted with the separator
    // then in force.
    test::ScopedDecimalSeparator separator(GetParam());
    using Ops = NumberLineOperations;
    const struct {
        const char* what;
        // The two numbers are given in tenths: {15, 9} means a = 1.5 and b = 0.9.
        NumberLineSettings settings;
        // A label stands 5 pixels right of its arrow's end, or 30 left when the end is negative.
        // In a difference b's label sits at -b but shows b itself: b = -2.5 is written at +2.5.
        // With b = 0 the side depends on the operations chosen, as two cases below show.
        std::vector<Label> labels;
        std::vector<Equation> equations;
        // A full operation has five arrows: a and b from the origin, then a again with b attached
        // to its end, then the result. The difference repeats the sum's rows 2.1 lower, such as
        // 2.2 and 0.1. Arrows of length zero are left out, which makes the lists differ in length.
        std::vector<Arrow> arrows;
        // Two drops for each operation, at the end of a and at the result. They stay even where
        // the arrow itself is left out, as with a = 0.
        std::vector<double> dropsAt;
    } cases[] = {
        {"start: 1.5 and 0.9, both operations",
         {15, 9, Ops::Both},
         {{1.5, 2.3, 5, -1, "1.5"}, {0.9, 1.9, 5, -7, "0.9"}, {2.4, 0.6, 5, -7, "2.4"},
          {1.5, 0.2, 5, -1, "1.5"}, {-0.9, -0.2, -30, -7, "0.9"}, {0.6, -1.5, 5, -7, "0.6"}},
         {{20, 110, "1.5+(0.9) = 2.4"}, {20, 250, "1.5-(0.9) = 0.6"}},
         {{0, 1.5, 2.2, clRed}, {0, 0.9, 1.9, clGreen}, {0, 1.5, 1.2, clRed}, {1.5, 2.4, 0.9, clGreen},
          {0, 2.4, 0.6, clPurple}, {0, 1.5, 0.1, clRed}, {0, -0.9, -0.2, clGreen}, {0, 1.5, -0.9, clRed},
          {1.5, 0.6, -1.2, clGreen}, {0, 0.6, -1.5, clPurple}},
         {1.5, 2.4, 1.5, 0.6}},
        {"a = 0, addition: no red arrows",
         {0, -32, Ops::Addition},
         {{0, 2.3, 5, -1, "0.0"}, {-3.2, 1.9, -30, -7, "-3.2"}, {-3.2, 0.6, -30, -7, "-3.2"}},
         {{20, 110, "0.0+(-3.2) = -3.2"}},
         {{0, -3.2, 1.9, clGreen}, {0, -3.2, 0.9, clGreen}, {0, -3.2, 0.6, clPurple}},
         {0, -3.2}},
        {"a - b = 0, subtraction: no purple arrow, the result 0.0",
         {-25, -25, Ops::Subtraction},
         {{-2.5, 0.2, -30, -1, "-2.5"}, {2.5, -0.2, 5, -7, "-2.5"}, {0, -1.5, 5, -7, "0.0"}},
         {{20, 250, "-2.5-(-2.5) = 0.0"}},
         {{0, -2.5, 0.1, clRed}, {0, 2.5, -0.2, clGreen}, {0, -2.5, -0.9, clRed}, {-2.5, 0, -1.2, clGreen}},
         {-2.5, 0}},
        {"b = 0, both: its label 30 pixels left of the origin",
         {40, 0, Ops::Both},
         {{4, 2.3, 5, -1, "4.0"}, {0, 1.9, 5, -7, "0.0"}, {4, 0.6, 5, -7, "4.0"},
          {4, 0.2, 5, -1, "4.0"}, {0, -0.2, -30, -7, "0.0"}, {4, -1.5, 5, -7, "4.0"}},
         {{20, 110, "4.0+(0.0) = 4.0"}, {20, 250, "4.0-(0.0) = 4.0"}},
         {{0, 4, 2.2, clRed}, {0, 4, 1.2, clRed}, {0, 4, 0.6, clPurple}, {0, 4, 0.1, clRed}, {0, 4, -0.9, clRed},
          {0, 4, -1.5, clPurple}},
         {4, 4, 4, 4}},
        {"b = 0, subtraction alone: its label 5 pixels right of it",
         {40, 0, Ops::Subtraction},
         {{4, 0.2, 5, -1, "4.0"}, {0, -0.2, 5, -7, "0.0"}, {4, -1.5, 5, -7, "4.0"}},
         {{20, 250, "4.0-(0.0) = 4.0"}},
         {{0, 4, 0.1, clRed}, {0, 4, -0.9, clRed}, {0, 4, -1.5, clPurple}},
         {4, 4}},
        {"both ends of the bars: -5 and 5",
         {-50, 50, Ops::Addition},
         {{-5, 2.3, -30, -1, "-5.0"}, {5, 1.9, 5, -7, "5.0"}, {0, 0.6, 5, -7, "0.0"}},
         {{20, 110, "-5.0+(5.0) = 0.0"}},
         {{0, -5, 2.2, clRed}, {0, 5, 1.9, clGreen}, {0, -5, 1.2, clRed}, {-5, 0, 0.9, clGreen}},
         {-5, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const NumberLineFigure f = NumberLineFigureOf(c.settings);
        // The sizes are compared first with ASSERT, so the loops never index past the shorter
        // list.
        ASSERT_EQ(f.labels.size(), c.labels.size());
        for (std::size_t i = 0; i < f.labels.size(); ++i) {
            SCOPED_TRACE(i);
            // The figure's values are cast to double because the macro compares doubles; the small
            // tolerance absorbs rounding in sums such as 1.5 + 0.9.
            EXPECT_NEAR(static_cast<double>(f.labels[i].x), c.labels[i].x, 1e-12);
            EXPECT_NEAR(static_cast<double>(f.labels[i].y), c.labels[i].y, 1e-12);
            EXPECT_EQ(f.labels[i].dx, c.labels[i].dx);
            EXPECT_EQ(f.labels[i].dy, c.labels[i].dy);
            EXPECT_EQ(f.labels[i].text, WithSeparator(c.labels[i].text, GetParam()));
        }
        ASSERT_EQ(f.equations.size(), c.equations.size());
        for (std::size_t i = 0; i < f.equations.size(); ++i) {
            EXPECT_EQ(f.equations[i].x, c.equations[i].x);
            EXPECT_EQ(f.equations[i].y, c.equations[i].y);
            EXPECT_EQ(f.equations[i].text, WithSeparator(c.equations[i].text, GetParam()));
        }
        ASSERT_EQ(f.arrows.size(), c.arrows.size());
        for (std::size_t i = 0; i < f.arrows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(static_cast<double>(f.arrows[i].x1), c.arrows[i].x1, 1e-12);
            EXPECT_NEAR(static_cast<double>(f.arrows[i].x2), c.arrows[i].x2, 1e-12);
            EXPECT_NEAR(static_cast<double>(f.arrows[i].y), c.arrows[i].y, 1e-12);
            EXPECT_EQ(f.arrows[i].colour, c.arrows[i].colour);
        }
        ASSERT_EQ(f.drops.size(), c.dropsAt.size());
        for (std::size_t i = 0; i < f.drops.size(); ++i)
            EXPECT_NEAR(static_cast<double>(f.drops[i].x), c.dropsAt[i], 1e-12) << i;
    }
}

// The difference's equation stands 2.1 units of y below the sum's, at any
// scale of the picture: 110 + 2.1 * 150 = 425, 110 + 2.1 * 92 = 303.2.
TEST(NumberLineEquations, TheDifferenceStandsAsFarBelowAsItsArrows) {
    using Ops = NumberLineOperations;
    // The fourth setting is the number of pixel rows per unit of y. The equation's row is a whole
    // number, so 303.2 becomes 303. With subtraction alone the equation keeps its lower place and
    // does not move up to 110.
    const struct {
        NumberLineSettings settings;
        std::vector<int> rows;
    } cases[] = {
        {{15, 9, Ops::Both, 150}, {110, 425}},
        {{40, 0, Ops::Subtraction, 92}, {303}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.settings.rowsPerUnit));
        const NumberLineFigure f = NumberLineFigureOf(c.settings);
        ASSERT_EQ(f.equations.size(), c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(f.equations[i].y, c.rows[i]);
    }
}

// Runs the parameterised test once with a point and once with a comma; the test of the equations'
// rows does not depend on the separator and runs once.
INSTANTIATE_TEST_SUITE_P(BothSeparators, NumberLineWords, testing::Values(u'.', u','));

}  // namespace
}  // namespace kv
