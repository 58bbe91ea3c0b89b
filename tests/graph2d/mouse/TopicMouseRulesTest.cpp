// The mouse over the graph through the topics' records: which topics block
// the mouse, drag points only, take a dragged point from its picker or have
// the painter refresh their pickers, and the rules that hold a dragged point
// where its topic wants it.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "../GraphTestState.h"
#include "graph2d/mouse/TopicMouseRules.h"
#include "graph2d/painters/Illustration.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/GraphTopics.h"

namespace kv {
namespace {

// Modes from..to and single modes, as the mouse's rules list them.
std::vector<int> Modes(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<int> modes;
    for (auto [from, to] : ranges)
        for (int m = from; m <= to; ++m) modes.push_back(m);
    return modes;
}

bool Contains(const std::vector<int>& modes, int m) {
    return std::find(modes.begin(), modes.end(), m) != modes.end();
}

class TopicMouseRules : public test::GraphStateTest {
protected:
    void SetUp() override {
        GraphStateTest::SetUp();
        // Origin at plot pixel (300, 200), 20 pixels a unit: the x axis in
        // row 205, the y axis in column 300, world x 8 in column 460.
        ViewOriginX = 300;
        ViewOriginY = 200;
        GraphTopOffset = 5;
        ViewScaleX = ViewScaleY = 0.05;
        ViewXMin = -15;
        ViewYMax = 10;
        TopicSliderValue = 8;
    }
};

// The sets of modes the mouse's rules name, against what the records say for
// every mode there is.
TEST_F(TopicMouseRules, EveryModeHasTheMouseFlagsOfItsTopic) {
    const std::vector<int> follows = Modes({{10, 10}, {13, 21}, {25, 27}, {30, 33}, {35, 35}, {45, 47}, {50, 75}});
    const std::vector<int> refreshes =
        Modes({{1, 21}, {25, 27}, {30, 33}, {35, 35}, {45, 47}, {50, 56}, {58, 66}, {68, 75}});
    const std::vector<int> pointOnly = {52, 63, 64};
    const std::vector<int> blocked = {37, 53, 54};
    for (int m = 0; m <= kModeLast; ++m) {
        SCOPED_TRACE(m);
        GraphMode = static_cast<std::uint8_t>(m);
        EXPECT_EQ(TopicPointFollowsPicker(), Contains(follows, m));
        EXPECT_EQ(HandOverRefreshesPickers(GraphMode), Contains(refreshes, m));
        EXPECT_EQ(TopicPointOnly(), Contains(pointOnly, m));
        EXPECT_EQ(TopicMouseBlocked(), Contains(blocked, m));
        EXPECT_EQ(TopicZoomKeepsViewReset(), m == kModeLogisticEquationI);
        EXPECT_FALSE(CuttingLineOnShow());
    }
}

TEST_F(TopicMouseRules, TheAnimatedAndSectionTopicsSetTheirStateByFlag) {
    struct Case {
        std::uint8_t* flag;
        bool blocked, cuttingLine;
    };
    const Case cases[] = {
        {&SineCosineMode, true, false},      {&LargeNumbersMode, true, false},
        {&TangentCotangentMode, true, false}, {&ConicSectionMode, false, true},
        {&PyramidSectionMode, false, true},
    };
    for (const Case& c : cases) {
        *c.flag = 1;
        EXPECT_EQ(TopicMouseBlocked(), c.blocked);
        EXPECT_EQ(CuttingLineOnShow(), c.cuttingLine);
        *c.flag = 0;
        EXPECT_FALSE(TopicMouseBlocked());
    }
}

TEST_F(TopicMouseRules, ADraggedPointIsHeldByTheRuleOfItsMode) {
    PointX[1] = -1;   // column 280
    PointX[2] = 2;    // column 340
    PointX[3] = 4;    // column 380
    struct Case {
        std::uint8_t mode;
        int point, mouseX, mouseY;   // paint-box pixels; the picker comes in at (mouseX - 45, mouseY)
        QPoint expected;
    };
    const Case cases[] = {
        // The foot of the theorem figures: on the x axis within the diameter.
        {kModeThales, 1, 45 + 900, 30, {460, 205}},
        {kModeLuneOfHippocrates, 1, 45 + 250, 30, {250, 205}},
        {kModePythagoras, 1, 45 + 100, 300, {140, 205}},
        {kModeEuclid, 2, 45 + 900, 30, {900, 30}},
        // The intercept form: A on the x axis, B on the y axis; the other
        // line forms hold nothing.
        {kModeLineSlopeIntercept, 1, 45 + 250, 30, {250, 205}},
        {kModeLineSlopeIntercept, 2, 45 + 250, 30, {300, 30}},
        {kModeLineTwoPoint, 1, 45 + 250, 30, {250, 30}},
        // The vectorial relation: A, B, C on the x axis, the fourth point free.
        {kModeVectorialRelation, 3, 45 + 250, 30, {250, 205}},
        {kModeVectorialRelation, 4, 45 + 250, 30, {250, 30}},
        {kModeFunctionValues, 1, 45 + 250, 30, {250, 205}},
        {kModeCircleTangents, 2, 45 + 250, 30, {250, 205}},
        // The interior angles: the apex not below the x axis.
        {kModeTriangleAngles, 1, 45 + 250, 260, {250, 205}},
        {kModeTriangleAngles, 1, 45 + 250, 205, {250, 205}},
        {kModeTriangleAngles, 1, 45 + 250, 100, {250, 100}},
        // Angles and parallels: the apex on the parallel y = 8.
        {kModeAnglesAndParallels, 1, 45 + 250, 300, {250, 45}},
        // Conic sections: a vertex on the y axis, two on the x axis.
        {kModeConicSections, 1, 45 + 250, 30, {300, 30}},
        {kModeConicSections, 2, 45 + 250, 30, {250, 205}},
        {kModeConicSections, 3, 45 + 250, 30, {250, 205}},
        // Interest: up and down the plot's left edge.
        {kModeInterest, 1, 45 + 250, 30, {0, 30}},
        // Piecewise functions: an odd end not right of its partner, an even
        // end not left of it.
        {kModePiecewiseFunctions, 1, 45 + 400, 30, {340, 205}},
        {kModePiecewiseFunctions, 1, 45 + 320, 30, {320, 205}},
        {kModePiecewiseFunctions, 2, 45 + 250, 30, {280, 205}},
        {kModePiecewiseFunctions, 2, 45 + 350, 30, {350, 205}},
        {kModePiecewiseFunctions, 4, 45 + 250, 30, {380, 205}},   // partner 3 at column 380
        // Integration: the lower bound not right of the upper one.
        {kModeIntegration, 1, 45 + 400, 30, {340, 205}},
        {kModeIntegration, 2, 45 + 200, 30, {280, 205}},
        // Logistic equation I: the parameter point in the column of x = 0.5,
        // its height between 1.005 and 4.
        {kModeLogisticEquationI, 1, 45 + 250, 200, {310, 185}},
        {kModeLogisticEquationI, 1, 45 + 250, 150, {310, 150}},
        {kModeLogisticEquationI, 1, 45 + 250, 100, {310, 125}},
        // No rule.
        {kModeParabolaLine, 1, 45 + 250, 30, {250, 30}},
        {kModeNone, 1, 45 + 250, 30, {250, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " P" << c.point << " at " << c.mouseX << ", " << c.mouseY);
        GraphMode = c.mode;
        PointX[4] = 4;
        QPoint picker(c.mouseX - 45, c.mouseY);
        ApplyTopicPointRule(c.point, c.mouseX, c.mouseY, picker);
        EXPECT_EQ(picker, c.expected);
    }
}

// The foot of the theorem figures is held once more at the release; other
// topics' points are put down where they were dragged.
TEST_F(TopicMouseRules, TheReleaseHoldsTheFootOnTheDiameter) {
    GraphMode = kModeArbelos;
    QPoint picker(900, 30);
    ApplyTopicPointRelease(1, 45 + 900, 30, picker);
    EXPECT_EQ(picker, QPoint(460, 205));
    GraphMode = kModeTriangleAngles;
    picker = QPoint(250, 260);
    ApplyTopicPointRelease(1, 45 + 250, 260, picker);
    EXPECT_EQ(picker, QPoint(250, 260));
}

TEST_F(TopicMouseRules, APressTakesTheFigureReferencesOfTheTopic) {
    for (std::uint8_t mode : {kModeCircleSegment, kModeCircleSector}) {
        GraphMode = mode;
        TakeFigureReferences();
        EXPECT_EQ(FigureRefX, 0);
        EXPECT_EQ(FigureRefY, 8);
    }
    for (std::uint8_t mode : {kModeNone, kModeEllipse, kModeTrapezoid}) {
        GraphMode = mode;
        TakeFigureReferences();
        EXPECT_EQ(FigureRefX, -8);
        EXPECT_EQ(FigureRefY, 6);
    }
}

int MousePlace(const GraphTopicRecord& record) { return record.Mouse.Place; }

// Two records at one place would run in the order they happen to register;
// a record with mouse rules but no place, or no modes, is never asked.
TEST(TopicMouseRecords, EveryRecordWithMouseRulesHasAPlaceAndSaysWhenItHolds) {
    std::vector<int> places;
    for (const GraphTopicRecord* topic : RegisteredGraphTopics()) {
        SCOPED_TRACE(topic->Name);
        const GraphTopicMouse& m = topic->Mouse;
        const bool rules = m.Blocked || m.PointOnly || m.FollowsPicker || m.RefreshesPickers ||
                           m.ZoomKeepsViewReset || m.Press || m.Drag || m.Release || m.DrawCuttingLine ||
                           m.PointStays || m.TakesRightClick || m.Click;
        EXPECT_EQ(rules, m.Place != 0);
        if (m.Place == 0) continue;
        EXPECT_TRUE(!m.Modes.empty() || m.Holds);
        EXPECT_EQ(std::count(places.begin(), places.end(), m.Place), 0);
        places.push_back(m.Place);
    }
    EXPECT_FALSE(GraphTopicsAt(&MousePlace).empty());
}

}  // namespace
}  // namespace kv
