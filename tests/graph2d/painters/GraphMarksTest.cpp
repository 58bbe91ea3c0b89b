#include <gtest/gtest.h>

#include "GraphMarksFixture.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/state/FunctionMarkers.h"

namespace kv {

namespace {

using GraphMarksTest = test::GraphMarksTest;

TEST_F(GraphMarksTest, MarkerLinesRangesAndNamedPoints) {
    CurveTopics topics;
    topics.VerticalMarkerLines = topics.HorizontalMarkerLines = topics.NamedPointP1 = true;
    MarkerX1On = 1, MarkerX1 = 3;
    MarkerRangeXOn = 1, MarkerRangeXFrom = -2, MarkerRangeXTo = -6;   // ends swapped
    MarkerY1On = 1, MarkerY1 = 5;
    PointP1X = 6, PointP1Y = -4;
    PointLabel1 = QStringLiteral("P1");
    DrawCalculationMarks(canvas_, topics, area_, 0);
    EXPECT_GT(Count(Px(3), 4, Px(3) + 1, 200, clBlack), 40);
    // The hatch of the x range: green inside it, none outside.
    EXPECT_GT(Count(Px(-6) + 2, 20, Px(-2) - 2, 180, clGreen), 100);
    EXPECT_EQ(Count(Px(-1), 20, Px(0), 180, clGreen), 0);
    EXPECT_GT(Count(0, Py(5), 200, Py(5) + 1, clBlack), 80);
    EXPECT_GT(Count(Px(6) - 3, Py(-4) - 3, Px(6) + 3, Py(-4) + 4, clBlue), 0);

    // With the vertical lines alone: no horizontal line, no point; a later
    // curve gets no vertical line.
    bitmap_.Canvas().FillSolid(0, 0, 200, 200, clWhite);
    topics = {};
    topics.VerticalMarkerLines = true;
    DrawCalculationMarks(canvas_, topics, area_, 1);
    EXPECT_EQ(Count(0, 0, 200, 200, clBlack), 0);
    DrawCalculationMarks(canvas_, topics, area_, 0);
    EXPECT_GT(Count(Px(3), 4, Px(3) + 1, 200, clBlack), 40);
    EXPECT_LT(Count(0, Py(5), 200, Py(5) + 1, clBlack), 5);   // only where the vertical lines cross
    EXPECT_EQ(Count(0, 0, 200, 200, clBlue), 0);
}

}  // namespace
}  // namespace kv
