// The road of "Circle - Straight line - Point with mouse": the graph window
// started from the menu, the circle with its point and tangents probed by
// pixel, the point dragged into the circle, every figure of the side panel
// with the points it resets, the second slider as radius and as slope, the
// chordale, fill and label boxes, and the text block.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <cmath>
#include <functional>

#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "topics/conics/CircleLineState.h"
#include "topics/conics/CircleLinePointWindow.h"
#include "topics/calculus/CircleLinePointPanel.h"

namespace kv {
namespace {

constexpr std::size_t kFigureRecord = 27;
// The command selects record mode + 52; the hidden "Circle - Straight line -
// Point" window it creates next selects its own record, which the figure's
// pens come from too.
constexpr std::size_t kGraphRecord = kFigureRecord;
// The pens of the figure's slots: C1, C2, straight line, tangents, chordale.
constexpr TColor kPens[5] = {clMaroon, clGreen, clBlue, clFuchsia, clTeal};
constexpr TColor kFill1 = clYellow, kFill2 = clAqua;

struct World {
    long double x, y;
};

class CircleLinePointRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        // The styles as found, before the main window loads its own.
        savedStyles_ = GraphStyles;
        savedFills_ = FillColours;
        MainWindowTest::SetUp();
        Start(false);
        // A plain white picture: no axes or grid, so the probes see the figure.
        TopicGraphStyle& graph = GraphStyles[kGraphRecord];
        graph.KoordZeig = graph.KoordSkal = graph.KoordBeschr = graph.RasterZeig = 0;
        TopicGraphStyle& figure = GraphStyles[kFigureRecord];
        for (int k = 0; k < 5; ++k) {
            figure.Colors[k] = kPens[k];
            figure.Styles[k] = figure.Bold[k] = 0;
        }
        FillColours[44] = kFill1;
        FillColours[43] = kFill2;
    }
    void TearDown() override {
        // The command leaves its mode and pickers set, as the menu does; later
        // graphs in this process start without the figure and its points.
        GraphMode = kModeNone;
        PickersEnabled = 0;
        PointCount = 0;
        TopicFormOpen = 0;
        MainWindowTest::TearDown();
        GraphStyles = savedStyles_;
        FillColours = savedFills_;
    }

    static TColor Layer(int x, int y) { return GraphObjectLayer->Canvas().Pixel(x, y); }
    static QPoint Pixel(World p) { return {WorldToPlotX(p.x), WorldToPlotY(p.y)}; }
    // Whether the colour lies within a pixel of the world point.
    static bool Near(World p, TColor colour) {
        const QPoint at = Pixel(p);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Layer(at.x() + dx, at.y() + dy) == colour) return true;
        return false;
    }
    static int Count(TColor colour) {
        int count = 0;
        for (int x = 0; x < GraphObjectLayer->Width(); ++x)
            for (int y = 0; y < GraphObjectLayer->Height(); ++y)
                if (Layer(x, y) == colour) ++count;
        return count;
    }
    static bool BlackIn(int x1, int y1, int x2, int y2) {
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y)
                if (Layer(x, y) == clBlack) return true;
        return false;
    }
    static World Point(int k) { return {PointX[static_cast<std::size_t>(k)], PointY[static_cast<std::size_t>(k)]}; }
    // The label of topic point k stands 15 pixels right of it.
    static bool LabelOf(int k) {
        const QPoint at = Pixel(Point(k));
        return BlackIn(at.x() + 15, at.y() - 5, at.x() + 40, at.y() + 8);
    }
    static void Choose(RadioButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(button->Checked());
    }
    static void Check(CheckBox* box, bool on) {
        if (box->Checked() != on) QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(box->Checked(), on);
    }
    static void Drag(GraphWindow& graph, int k, World to) {
        const QPoint from(PointPickers[static_cast<std::size_t>(k)].x() + 45, PointPickers[static_cast<std::size_t>(k)].y());
        const QPoint target(WorldToPlotX(to.x) + 45, WorldToPlotY(to.y));
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
        EXPECT_EQ(GrabbedPoint, k);
        QTest::mouseMove(graph.Pb_PaintBox1, target);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, target);
    }

    void RunTopic(const std::function<void(GraphWindow&)>& drive) {
        RunGraphCommand("M_KreisGeradePunktMaus", [&](Form& form) { drive(static_cast<GraphWindow&>(form)); });
        EXPECT_EQ(gCircleLinePointWindow, nullptr);   // released with the graph window
    }

    decltype(GraphStyles) savedStyles_{};
    decltype(FillColours) savedFills_{};
};

TEST_F(CircleLinePointRoad, TheMenuOpensTheCircleWithAPointAndItsTangents) {
    RunTopic([&](GraphWindow& graph) {
        EXPECT_EQ(GraphMode, kModeCircleLinePoint);
        EXPECT_EQ(GraphStyleIndex, kGraphRecord);
        // The topic's window is there for the graph to read, but not shown.
        ASSERT_NE(gCircleLinePointWindow, nullptr);
        EXPECT_FALSE(gCircleLinePointWindow->isVisible());
        EXPECT_EQ(Panel(1), QStringLiteral(" Circle - Straight line - Point"));
        ASSERT_NE(GraphItemList, nullptr);
        EXPECT_EQ(*GraphItemList, (QStringList{"0", "3"}));
        ASSERT_NE(gCircleLinePointPanel, nullptr);
        EXPECT_TRUE(gCircleLinePointPanel->isVisible());
        EXPECT_EQ(PointCount, 2);
        EXPECT_EQ(gCircleLinePointPanel->Label1->Caption(), QStringLiteral("4"));
        test::Snapshot(graph, QStringLiteral("circle-point"));

        // C1 of radius 4 around P1 = (0, 0), filled; P = (5, 2) outside.
        EXPECT_TRUE(Near({0, -2}, kFill1));
        EXPECT_TRUE(Near({-2.8L, 0}, kFill1));
        EXPECT_FALSE(Near({0, -4.6L}, kFill1));
        EXPECT_TRUE(Near({0, -4}, clBlack));   // the outline of a filled circle
        // The touch points lie on C1; the tangents run through them and P.
        const World p{5, 2};
        for (World b : {World{CircleLineTouch1X, CircleLineTouch1Y}, World{CircleLineTouch2X, CircleLineTouch2Y}}) {
            EXPECT_NEAR(static_cast<double>(std::hypot(b.x, b.y)), 4, 1e-9);
            EXPECT_NEAR(static_cast<double>((b.x - p.x) * b.x + (b.y - p.y) * b.y), 0, 1e-9);   // right angle at B
            EXPECT_TRUE(Near({(b.x + p.x) / 2, (b.y + p.y) / 2}, kPens[3]));
            EXPECT_TRUE(Near({2 * p.x - b.x, 2 * p.y - b.y}, kPens[3]));   // beyond P
        }
        // The text block: the key of C1 and its lines, then the results.
        EXPECT_TRUE(BlackIn(60, 10, 120, 22));
        EXPECT_GT(Count(kPens[0]), 0);   // the circle key
        EXPECT_FALSE(TangentT1Text.isEmpty());
        EXPECT_TRUE(LabelOf(1));
        EXPECT_TRUE(LabelOf(2));

        // P dragged into the circle: no tangents any more (the text block,
        // with its key in the tangents' pen, switched off first).
        QTest::mouseClick(graph.Btn_Text, Qt::LeftButton);
        EXPECT_GT(Count(kPens[3]), 100);
        Drag(graph, 2, {1, 1});
        EXPECT_NEAR(PointX[2], 1, 2 * ViewScaleX);
        EXPECT_NEAR(PointY[2], 1, 2 * ViewScaleY);
        test::Snapshot(graph, QStringLiteral("point-inside"));
        EXPECT_EQ(Count(kPens[3]), 0);
        EXPECT_TRUE(TangentT1Text.isEmpty());
        EXPECT_TRUE(LabelOf(2));
    });
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(GraphItemList, nullptr);
    EXPECT_EQ(Panel(1), QString());
}

TEST_F(CircleLinePointRoad, TwoCirclesWithTheirChordale) {
    RunTopic([&](GraphWindow& graph) {
        Drag(graph, 2, {1, 1});
        Choose(gCircleLinePointPanel->Rb_Kreis_Kreis);
        // The figure starts afresh: P2 back at (5, 2), the centre of C2.
        EXPECT_EQ(PointX[2], 5);
        EXPECT_EQ(PointY[2], 2);
        EXPECT_EQ(PointCount, 2);
        EXPECT_EQ(*GraphItemList, (QStringList{"0", "1", "4"}));
        EXPECT_TRUE(gCircleLinePointPanel->Chb_Chord->isVisible());
        EXPECT_TRUE(gCircleLinePointPanel->Scr_Radius_2->isVisible());
        test::Snapshot(graph, QStringLiteral("two-circles"));
        // C2 of radius 2 around (5, 2), filled in its own colour; C1's
        // outline drawn again over it.
        EXPECT_TRUE(Near({5, 0.8L}, kFill2));
        EXPECT_FALSE(Near({7.5L, 1}, kFill2));
        // |M1M2| = sqrt(29) < 4 + 2: the circles cut, the chordale runs
        // through both cut points.
        EXPECT_EQ(CirclesNoCut1, 0);
        EXPECT_EQ(CirclesNoCut2, 0);
        const auto& s = CirclesCutPoints;
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(static_cast<double>(std::hypot(s[k], s[k + 2])), 4, 1e-6);
            EXPECT_NEAR(static_cast<double>(std::hypot(s[k] - 5, s[k + 2] - 2)), 2, 1e-6);
        }
        // The chordale beyond either cut point.
        const World beyond1{s[0] + (s[0] - s[1]) * 0.8L, s[2] + (s[2] - s[3]) * 0.8L};
        const World beyond2{s[1] + (s[1] - s[0]) * 0.8L, s[3] + (s[3] - s[2]) * 0.8L};
        EXPECT_TRUE(Near(beyond1, kPens[4]));
        EXPECT_TRUE(Near(beyond2, kPens[4]));
        Check(gCircleLinePointPanel->Chb_Chord, false);
        EXPECT_FALSE(Near(beyond1, kPens[4]));
        EXPECT_FALSE(Near(beyond2, kPens[4]));
        Check(gCircleLinePointPanel->Chb_Chord, true);

        // A larger second circle around P2: its fill reaches further.
        gCircleLinePointPanel->Scr_Radius_2->SetPosition(300);
        EXPECT_EQ(gCircleLinePointPanel->Label3->Caption(), QStringLiteral("3"));
        EXPECT_TRUE(Near({7.5L, 1}, kFill2));
        // Without fill both circles are outlines in their own pens.
        Check(gCircleLinePointPanel->Chb_Fuellen, false);
        EXPECT_EQ(Count(kFill1), 0);
        EXPECT_EQ(Count(kFill2), 0);
        EXPECT_TRUE(Near({0, -4}, kPens[0]));
        EXPECT_TRUE(Near({5, -1}, kPens[1]));
    });
}

TEST_F(CircleLinePointRoad, StraightLinesThroughTwoPointsAndInInterceptForm) {
    RunTopic([&](GraphWindow&) {
        Choose(gCircleLinePointPanel->Rb_Kreis_Gerade);
        EXPECT_EQ(PointCount, 3);
        EXPECT_EQ(*GraphItemList, (QStringList{"0", "2"}));
        EXPECT_FALSE(gCircleLinePointPanel->Scr_Radius_2->isVisible());
        // The line through P2 (5, 2) and P3 (-4, 4), beyond both points.
        const World p2 = Point(2), p3 = Point(3);
        EXPECT_TRUE(Near({p2.x + (p2.x - p3.x) * 0.3L, p2.y + (p2.y - p3.y) * 0.3L}, kPens[2]));
        EXPECT_TRUE(Near({p3.x - (p2.x - p3.x) * 0.3L, p3.y - (p2.y - p3.y) * 0.3L}, kPens[2]));
        EXPECT_EQ(CircleLineNoCut1, 0);
        EXPECT_EQ(CircleLineNoCut2, 0);
        EXPECT_TRUE(LabelOf(3));

        Choose(gCircleLinePointPanel->Rb_Kreis_Ger_Punkte);
        EXPECT_EQ(PointCount, 2);
        EXPECT_EQ(PointX[2], 4);
        EXPECT_EQ(PointY[2], 6);
        EXPECT_EQ(gCircleLinePointPanel->Label2->Caption(), QStringLiteral("Slope m:"));
        // The slope starts at 2, through (4, 6): y = 2x - 2.
        EXPECT_EQ(gCircleLinePointPanel->Label3->Caption(), QStringLiteral("2"));
        EXPECT_TRUE(Near({-1, -4}, kPens[2]));
        EXPECT_TRUE(Near({5, 8}, kPens[2]));
        // The slider as a negative slope: y = -x + 10.
        gCircleLinePointPanel->Scr_Radius_2->SetPosition(-100);
        EXPECT_EQ(gCircleLinePointPanel->Label3->Caption(), QStringLiteral("-1"));
        EXPECT_TRUE(Near({7, 3}, kPens[2]));
        EXPECT_FALSE(Near({-1, -4}, kPens[2]));
        // The line y = -x + 10 keeps sqrt(50) from the centre: it misses C1.
        EXPECT_EQ(LineCutText, QStringLiteral("None intersection point"));
    });
}

TEST_F(CircleLinePointRoad, ShowAllUsesFivePointsAndTheLabelBoxes) {
    RunTopic([&](GraphWindow& graph) {
        Choose(gCircleLinePointPanel->Rb_Alles);
        EXPECT_EQ(PointCount, 5);
        EXPECT_EQ(*GraphItemList, (QStringList{"0", "1", "2", "3", "4"}));
        test::Snapshot(graph, QStringLiteral("show-all"));
        EXPECT_GT(Count(kPens[2]), 100);   // the line P4 P5
        EXPECT_GT(Count(kPens[3]), 100);   // the tangents from P2
        // The window's text switch takes the text block away, not the figure.
        EXPECT_TRUE(BlackIn(60, 10, 120, 22));
        QTest::mouseClick(graph.Btn_Text, Qt::LeftButton);
        EXPECT_EQ(GraphShowText, 0);
        EXPECT_FALSE(BlackIn(60, 10, 120, 22));
        EXPECT_GT(Count(kPens[2]), 100);
        // Outlines in their pens, so that only the labels are black.
        Check(gCircleLinePointPanel->Chb_Fuellen, false);
        for (int k = 1; k <= 5; ++k) EXPECT_TRUE(LabelOf(k)) << k;
        Check(gCircleLinePointPanel->Chb_Punkte, false);
        for (int k = 1; k <= 5; ++k) EXPECT_FALSE(LabelOf(k)) << k;
    });
}

}  // namespace
}  // namespace kv
