#include <gtest/gtest.h>

#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/GraphMarksFixture.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/algebra/AlgebraGraphMarks.h"

namespace kv {

// The records whose marks the cases draw.
extern const GraphTopicRecord kCramerTopic, kEquationsTopic;

namespace {

using GraphMarksTest = test::GraphMarksTest;

// The solution circle of "Cramer's Rule" takes its row five pixels below the
// view mapping, whatever the offset of the curve canvas.
TEST_F(GraphMarksTest, CramerSolutionOnlyForASingleSolutionOnShow) {
    struct Case {
        const char* name;
        bool mark, shown;
        const char* solution;
        bool drawn;
    };
    const Case cases[] = {
        {"single solution", true, true, "Exactly (2.00 ; 3.00) ", true},
        {"letters in any case", true, true, "exACTly", true},
        {"no solution", true, true, "No solution", false},
        {"infinitely many", true, true, "Infinitely many solutions", false},
        {"Mark results off", false, true, "Exactly (2.00 ; 3.00) ", false},
        {"label hidden", true, false, "Exactly (2.00 ; 3.00) ", false},
    };
    const int cx = Px(2), cy = static_cast<int>(std::lround(100 - 3 * 10.0)) + 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bitmap_.Canvas().FillSolid(0, 0, 200, 200, clWhite);
        CurveTopics topics;
        topics.Topics.Put<CramerMarks>(kCramerTopic) = {c.mark, c.shown, QString::fromLatin1(c.solution), 2, 3};
        canvas_.Pen.Color = clTeal;   // the curve's pen
        DrawCalculationMarks(canvas_, topics, area_, 0);
        const int inBox = Count(cx - 4, cy - 5, cx + 5, cy + 4, clPurple);
        EXPECT_EQ(inBox > 0, c.drawn);
        EXPECT_EQ(Count(0, 0, 200, 200, clPurple), inBox);   // nothing elsewhere
        EXPECT_EQ(canvas_.Pen.Color, clTeal);
        if (!c.drawn) continue;
        // The box runs from cx - 3 to cx + 3 across and from cy - 4 to cy + 2 down.
        EXPECT_GT(Count(cx - 3, cy - 4, cx - 2, cy + 3, clPurple), 0);
        EXPECT_GT(Count(cx + 3, cy - 4, cx + 4, cy + 3, clPurple), 0);
        EXPECT_GT(Count(cx - 3, cy - 4, cx + 4, cy - 3, clPurple), 0);
        EXPECT_EQ(Count(cx - 4, cy - 5, cx + 5, cy - 4, clPurple), 0);
    }
}

TEST_F(GraphMarksTest, EquationRootsOnTheAxisNumberedByTheirRow) {
    CurveTopics topics;
    EquationRootMarks& roots = topics.Topics.Put<EquationRootMarks>(kEquationsTopic);
    roots = {true, false, {"-4", "1.5", "7"}, {"1", "2", "4"}};
    canvas_.Pen.Color = clTeal;   // the curve's pen
    DrawCalculationMarks(canvas_, topics, area_, 0);
    for (const double x : {-4.0, 1.5, 7.0}) {
        SCOPED_TRACE(x);
        EXPECT_GT(Ring(x, 0, clBlue), 0);
        EXPECT_EQ(Label(x, 0, clBlue), 0);
    }
    EXPECT_EQ(Ring(4, 0, clBlue), 0);
    EXPECT_EQ(canvas_.Pen.Color, clTeal);

    bitmap_.Canvas().FillSolid(0, 0, 200, 200, clWhite);
    roots.Text = true;
    DrawCalculationMarks(canvas_, topics, area_, 0);
    for (const double x : {-4.0, 1.5, 7.0}) EXPECT_GT(Label(x, 0, clBlue), 0) << x;

    // Without "Mark real results" nothing is drawn, with text or not.
    bitmap_.Canvas().FillSolid(0, 0, 200, 200, clWhite);
    roots.Mark = false;
    DrawCalculationMarks(canvas_, topics, area_, 0);
    EXPECT_EQ(Count(0, 0, 200, 200, clBlue), 0);
}

}  // namespace
}  // namespace kv
