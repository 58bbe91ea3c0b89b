#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <QTest>

#include "GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Screen.h"
#include "topics/geometry/RightTriangleWindow.h"
#include "topics/geometry/GeneralTriangleWindow.h"
#include "topics/geometry/EllipsePolygonWindow.h"

namespace kv {
namespace {

// The regular polygon of the topic "Ellipse - Regular polygon" in the graph
// window, with the pens of its style record and its fill colour.
class RegularPolygonFigure : public test::GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        LinearScaling = 1;
        AxisResolutionMode = 3;
        GraphStyles[17].Colors[1] = clNavy;
        GraphStyles[17].Colors[2] = clGreen;
        GraphStyles[17].Bold[1] = 1;
        FillColours[3] = clYellow;
        CreateFormIfNeeded(gEllipsePolygonWindow);
        gEllipsePolygonWindow->Rb_N_Eck->SetChecked(true);
        gEllipsePolygonWindow->Chb_Fuell->SetChecked(true);
        // without its mask the corner edit takes any text, also counts the mask would refuse
        gEllipsePolygonWindow->Ed_Ecken_n->SetEditMask(QString());
        gEllipsePolygonWindow->Ed_Ecken_n->SetText(QStringLiteral(" 6  "));
        gEllipsePolygonWindow->Ed_Ru->SetText(QStringLiteral("8"));
        RegularPolygonGraph = 1;
        PickersEnabled = 1;   // as the topic's menu command opens it
        GraphMarginLayout = 1;
        GraphStyles[GraphStyleIndex].KoordZeig = 1;   // the topic shows its axes
        GraphXAxisText = QStringLiteral("X");
        GraphYAxisText = QStringLiteral("Y");
    }
    void TearDown() override {
        if (gEllipsePolygonWindow) gEllipsePolygonWindow->Free();
        RegularPolygonGraph = 0;
        PolygonCirclesShown = 0;
        PickersEnabled = GraphMarginLayout = 0;
        GraphStyles[GraphStyleIndex].KoordZeig = 0;
        GraphWindowTest::TearDown();
    }
    // The colour at a world point of the plot box.
    static TColor At(GraphWindow& graph, double x, double y) {
        return graph.PaintBox2Canvas().Pixel(WorldToPlotX(x), WorldToPlotY(y));
    }
    // Whether a thin outline of the colour passes within a pixel of a world point.
    static bool Near(GraphWindow& graph, double x, double y, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (graph.PaintBox2Canvas().Pixel(WorldToPlotX(x) + dx, WorldToPlotY(y) + dy) == colour) return true;
        return false;
    }
};

TEST_F(RegularPolygonFigure, FilledHexagonWithAxes) {
    RunGraphWindow([](GraphWindow& graph) {
        EXPECT_EQ(graph.Caption(), QStringLiteral("Representation of a polygon"));
        // Six corners at radius 8: (8, 0) and (-8, 0) on the x axis, the top
        // edge horizontal at 8 cos 30 = 6.93.
        EXPECT_EQ(At(graph, 3, 2), clYellow);
        EXPECT_EQ(At(graph, 2, 6.5), clYellow);
        EXPECT_EQ(At(graph, 8, 0), clNavy);
        EXPECT_EQ(At(graph, 3, 7.5), clWhite);
        EXPECT_EQ(At(graph, 12, 0), GraphAxisColor);
        test::Snapshot(graph, "regular-polygon");
    });
}

TEST_F(RegularPolygonFigure, DrawsWithoutBlendedEdgePixels) {
    // Pixel-exact figures: the filled hexagon with its wide outline, the
    // circles, the spokes and the axis captions leave no mixed colours.
    PolygonCirclesShown = 1;
    RunGraphWindow([](GraphWindow& graph) {
        const QSet<TColor> own{clWhite, clNavy, clGreen, clYellow, GraphAxisColor, clBlack};
        Canvas& box = graph.PaintBox2Canvas();
        QSet<TColor> seen;
        // The part of the plot box inside the window (the square plot reaches below it).
        const int height = std::min(graph.Pb_PaintBox2->Height(), graph.ClientHeight() - graph.Pb_PaintBox2->Top());
        const int width = std::min(graph.Pb_PaintBox2->Width(), graph.ClientWidth() - graph.Pb_PaintBox2->Left());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) seen.insert(box.Pixel(x, y));
        EXPECT_TRUE(seen.contains(clNavy) && seen.contains(clGreen) && seen.contains(clYellow));
        for (TColor c : seen) EXPECT_TRUE(own.contains(c)) << std::hex << c;
    });
}

TEST_F(RegularPolygonFigure, XNumbersShowInAWindowTallerThanTheScreen) {
    // A window on a second, larger monitor is larger than the screen the
    // picture layers are sized to; the picture must still reach the row of
    // x numbers under the plot (and the plot's right edge), or they vanish.
    const auto previous = SetScreenOverride(ScreenMetrics{600, 400, 32, 96});
    RunGraphWindow([](GraphWindow& graph) {
        ASSERT_GT(graph.ClientHeight(), 500) << "the test needs a window taller than the screen";
        const int row = 4 + PlotBottomPixel + 8;   // the picture shows at (0, 4) on the graph area
        const int plotRight = 45 + PlotWidth;
        ASSERT_LT(row + 12, graph.Pb_PaintBox1->Height());
        Canvas& area = graph.PaintBox1Canvas();
        int numberPixels = 0;
        for (int y = row; y < row + 12; ++y)
            for (int x = 0; x < plotRight; ++x)
                if (area.Pixel(x, y) != clWhite) ++numberPixels;
        EXPECT_GT(numberPixels, 20);
        // The grid's right edge, at the plot's right end, is drawn too.
        EXPECT_NE(area.Pixel(plotRight, 4 + PlotBottomPixel / 2), clWhite);
    });
    SetScreenOverride(previous);
}

TEST_F(RegularPolygonFigure, CirclesAndSpokesWithoutFill) {
    gEllipsePolygonWindow->Chb_Fuell->SetChecked(false);
    gEllipsePolygonWindow->Ed_Ecken_n->SetText(QStringLiteral("4"));
    PolygonCirclesShown = 1;
    RunGraphWindow([](GraphWindow& graph) {
        EXPECT_EQ(At(graph, 3, 2), clWhite);
        // Circumcircle of radius 8 and incircle of radius 8 cos 45 = 5.66, seen
        // 30 degrees above the x axis, away from the square and its spokes.
        EXPECT_TRUE(Near(graph, 6.928, 4, clGreen));
        EXPECT_TRUE(Near(graph, 4.899, 2.828, clGreen));
        EXPECT_FALSE(Near(graph, 6, 3, clGreen));
        EXPECT_EQ(At(graph, 2, 2), clNavy);   // a spoke from the centre to the corner (5.66, 5.66)
        test::Snapshot(graph, "regular-polygon-circles");
    });
}

TEST_F(RegularPolygonFigure, CornerCountsOutsideTheBufferDrawNothing) {
    for (const char* corners : {"0", "10000", "-3", "x"}) {
        SCOPED_TRACE(corners);
        gEllipsePolygonWindow->Ed_Ecken_n->SetText(QString::fromLatin1(corners));
        RunGraphWindow([](GraphWindow& graph) { EXPECT_EQ(At(graph, 3, 2), clWhite); });
    }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

class TriangleTopic : public test::GraphWindowTest {
protected:
    void TearDown() override {
        if (gGeneralTriangleWindow) gGeneralTriangleWindow->Free();
        if (gRightTriangleWindow) gRightTriangleWindow->Free();
        GraphWindowTest::TearDown();
    }
    void OpenGeneralTriangle(const char* bx, const char* cy = "3") {
        CreateFormIfNeeded(gGeneralTriangleWindow);
        gGeneralTriangleWindow->Rg_Drei_Punkte->SetChecked(true);
        const char* texts[] = {" 0 ", "0", bx, "0", "0", cy};
        MaskEdit* edits[] = {gGeneralTriangleWindow->Ed_A_X, gGeneralTriangleWindow->Ed_A_Y, gGeneralTriangleWindow->Ed_B_X,
                             gGeneralTriangleWindow->Ed_B_Y, gGeneralTriangleWindow->Ed_C_X, gGeneralTriangleWindow->Ed_C_Y};
        for (int i = 0; i < 6; ++i) edits[i]->SetText(QString::fromLatin1(texts[i]));
        TriangleGraph = 1;
    }
};

TEST_F(TriangleTopic, TheGeneralTriangleStartsFromItsThreePoints) {
    test::ScopedDecimalSeparator comma(u',');
    OpenGeneralTriangle("4", " 3,000 ");
    RunGraphWindow([](GraphWindow& graph) {
        EXPECT_EQ(graph.Caption(), QStringLiteral("General triangle"));
        EXPECT_DOUBLE_EQ(TriSideA, 5);
        EXPECT_DOUBLE_EQ(TriSideB, 3);
        EXPECT_DOUBLE_EQ(TriSideC, 4);
        EXPECT_NEAR(FigureAngleBeta, 36.87, 0.01);
        EXPECT_NEAR(FigureAngleGamma, 53.13, 0.01);
        EXPECT_EQ(LinePickerCount, 3);
        test::Snapshot(graph, "general-triangle");
    });
}

TEST_F(TriangleTopic, TheGeneralTriangleFromASideAndItsAnglesStartsFromItsVertices) {
    CreateFormIfNeeded(gGeneralTriangleWindow);
    gGeneralTriangleWindow->Rg_Linie_Winkel->SetChecked(true);
    GeneralTriangleX = {0, 4, 0, 0};
    GeneralTriangleY = {0, 0, 3, 0};
    TriangleGraph = 1;
    PickerX1 = PickerY1 = 7;
    RunGraphWindow([](GraphWindow&) {
        EXPECT_EQ(PickerX1, 0);
        EXPECT_EQ(PickerY1, 0);
        EXPECT_EQ(PickerX2, 4);
        EXPECT_EQ(PickerY3, 3);
        EXPECT_DOUBLE_EQ(TriSideA, 5);
        EXPECT_DOUBLE_EQ(TriSideB, 3);
        EXPECT_DOUBLE_EQ(TriSideC, 4);
    });
    GeneralTriangleX = GeneralTriangleY = {};
}

TEST_F(TriangleTopic, ARightTriangleFormWinsOverTheGeneralOne) {
    OpenGeneralTriangle("4");
    CreateFormIfNeeded(gRightTriangleWindow);
    RightTriangleX = {0, 6, 0, 0};
    RightTriangleY = {0, 0, 8, 0};
    RunGraphWindow([](GraphWindow&) {
        EXPECT_EQ(PickerX2, 6);
        EXPECT_EQ(PickerY3, 8);
        EXPECT_DOUBLE_EQ(TriSideA, 10);
    });
}

TEST_F(TriangleTopic, APointThatIsNoNumberStopsThePresetWithAMessage) {
    OpenGeneralTriangle("four");
    PickerX1 = PickerY1 = 7;
    test::MessageBoxScript boxes;
    RunGraphWindow([](GraphWindow&) {
        EXPECT_EQ(PickerX1, 0);   // read before the faulty field
        EXPECT_EQ(PickerY1, 0);
        EXPECT_NE(LinePickerCount, 3);
    });
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
}

}  // namespace
}  // namespace kv
