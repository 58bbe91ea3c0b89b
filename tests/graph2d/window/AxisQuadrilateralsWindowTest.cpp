// The deltoid and the rectangle in the graph window, opened for their modes
// as the quadrilateral topics hand them over: their sides, diagonals, angle
// wedges, corner marks and labels probed by pixel, the boxes of their
// parameter forms, and their points dragged along the half axes.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/graph-topics/DeltoidPanel.h"
#include "topics/geometry/graph-topics/RectanglePanel.h"

namespace kv {
namespace {

class AxisQuadrilaterals : public test::GraphWindowTest {
protected:
    // The topic's start: as its menu command would open it, on a plain white
    // picture without axes or grid, so that the probes see the figure.
    void Open(std::uint8_t mode) {
        GraphMode = mode;
        GraphStyleIndex = static_cast<std::uint8_t>(mode + 52);
        TopicFormOpen = 1;
        PickersEnabled = 1;
        TopicRedrawByMausOperation = 1;
        GraphShowText = 1;
        LinearScaling = 1;
        AxisResolutionMode = 3;
        saved_ = GraphStyles[GraphStyleIndex];
        TopicGraphStyle& style = GraphStyles[GraphStyleIndex];
        style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
    }
    void TearDown() override {
        if (GraphStyleIndex) GraphStyles[GraphStyleIndex] = saved_;
        TopicFormOpen = PickersEnabled = TopicRedrawByMausOperation = GraphShowText = 0;
        GraphMode = 0;
        GraphWindowTest::TearDown();
    }

    static TColor At(double x, double y, int dx = 0, int dy = 0) {
        return GraphObjectLayer->Canvas().Pixel(WorldToPlotX(x) + dx, WorldToPlotY(y) + dy);
    }
    static bool Near(double x, double y, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (At(x, y, dx, dy) == colour) return true;
        return false;
    }
    // The pixels drawn in a box of the layer.
    static int DrawnIn(int x1, int y1, int x2, int y2) {
        int drawn = 0;
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y) drawn += GraphObjectLayer->Canvas().Pixel(x, y) != clWhite;
        return drawn;
    }
    static void Drag(GraphWindow& graph, int point, double x, double y) {
        const QPoint from(PointPickers[point].x() + 45, PointPickers[point].y());
        const QPoint to(WorldToPlotX(x) + 45, WorldToPlotY(y));
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
        ASSERT_EQ(GrabbedPoint, point);
        QTest::mouseMove(graph.Pb_PaintBox1, to);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, to);
    }

    TopicGraphStyle saved_{};
};

TEST_F(AxisQuadrilaterals, TheDeltoidWithItsDiagonalsAndWedges) {
    Open(kModeDeltoid);
    RunGraphWindow([&](GraphWindow& graph) {
        ASSERT_NE(gDeltoidPanel, nullptr);
        EXPECT_TRUE(gDeltoidPanel->isVisible());
        EXPECT_EQ(gDeltoidPanel->windowTitle(), QStringLiteral("Deltoid"));
        const struct {
            CheckBox* box;
            const char* caption;
            bool checked;
        } boxes[] = {{gDeltoidPanel->Chb_Koord, "Coordinates", false}, {gDeltoidPanel->Chb_Punkte, "Points", false},
                     {gDeltoidPanel->Chb_Fuellen, "Fill", false},      {gDeltoidPanel->Chb_Seiten, "Text", true}};
        for (const auto& b : boxes) {
            EXPECT_EQ(b.box->Caption(), QString::fromLatin1(b.caption));
            EXPECT_EQ(b.box->Checked(), b.checked) << b.caption;
        }
        ASSERT_EQ(PointCount, 4);
        test::Snapshot(graph, QStringLiteral("deltoid"));
        // A = (-6, 0), D = (0, 6), C = (12, 0), B = (0, -6): half angles 45
        // degrees at A and atan(1/2) at C.
        EXPECT_NEAR(static_cast<double>(SegmentAngle), std::atan(1.0), 1e-12);
        EXPECT_NEAR(static_cast<double>(RightTriangleAngle), std::atan(0.5), 1e-12);
        const struct {
            bool fill, text;
            TColor inside, diagonal, wedgeA, wedgeC;
        } cases[] = {
            {false, true, clWhite, clMaroon, clBlue, clBlue},
            {true, true, clBlue, clBlack, clGreen, clGreen},
            {false, false, clWhite, clWhite, clWhite, clWhite},
            {true, false, clBlue, clBlue, clBlue, clBlue},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.fill << c.text);
            gDeltoidPanel->Chb_Fuellen->SetChecked(c.fill);
            gDeltoidPanel->Chb_Seiten->SetChecked(c.text);
            gDeltoidPanel->Chb_PunkteClick(gDeltoidPanel->Chb_Seiten);
            // The four sides, halfway along.
            EXPECT_TRUE(Near(-3, 3, clBlack));
            EXPECT_TRUE(Near(-3, -3, clBlack));
            EXPECT_TRUE(Near(6, 3, clBlack));
            EXPECT_TRUE(Near(6, -3, clBlack));
            EXPECT_EQ(At(2, -1), c.inside);
            EXPECT_EQ(At(3, 0), c.diagonal);
            EXPECT_EQ(At(0, -3), c.diagonal);
            // The wedges of radius 2 inside the angles at A and C, off the diagonal.
            EXPECT_EQ(At(-4.8, 0.4), c.wedgeA);
            EXPECT_EQ(At(10.8, 0.2), c.wedgeC);
            EXPECT_EQ(At(-3.5, 0.4), c.inside);   // beyond the wedge's radius
        }
        // The measures: rows 20 to 200, none between, then 260 to 300.
        EXPECT_GT(DrawnIn(20, 20, 120, 32), 0);
        EXPECT_GT(DrawnIn(20, 300, 120, 312), 0);
        EXPECT_EQ(DrawnIn(20, 222, 120, 258), 0);
    });
}

TEST_F(AxisQuadrilaterals, TheDeltoidsLabelsAndItsDraggedPoints) {
    Open(kModeDeltoid);
    RunGraphWindow([&](GraphWindow& graph) {
        ASSERT_NE(gDeltoidPanel, nullptr);
        gDeltoidPanel->Chb_Seiten->SetChecked(false);
        // The box under D, which the side DC crosses: its letter, then its
        // letter with coordinates add to it.
        const int dx = WorldToPlotX(0), dy = WorldToPlotY(6);
        gDeltoidPanel->Chb_PunkteClick(gDeltoidPanel->Chb_Seiten);
        const int side = DrawnIn(dx - 3, dy + 8, dx + 60, dy + 14);
        gDeltoidPanel->Chb_Punkte->SetChecked(true);
        const int letter = DrawnIn(dx - 3, dy + 8, dx + 60, dy + 14);
        EXPECT_GT(letter, side);
        gDeltoidPanel->Chb_Koord->SetChecked(true);
        EXPECT_GT(DrawnIn(dx - 3, dy + 8, dx + 60, dy + 14), letter);

        // D dragged down to 4: B follows to -4; C dragged to 4: A stays.
        Drag(graph, 2, 1, 4);
        EXPECT_EQ(PointX[2], 0);
        EXPECT_NEAR(PointY[2], 4, 2 * ViewScaleY);
        EXPECT_NEAR(PointY[4], -PointY[2], ViewScaleY);
        Drag(graph, 3, 4, -1);
        EXPECT_NEAR(PointX[3], 4, 2 * ViewScaleX);
        EXPECT_EQ(PointY[3], 0);
        EXPECT_EQ(PointX[1], -6);
        const double d = PointY[2], c = PointX[3];
        EXPECT_TRUE(Near(c / 2, d / 2, clBlack));
        EXPECT_TRUE(Near(-3, d / 2, clBlack));
        EXPECT_FALSE(Near(6, 3, clBlack));
        // The half angles are measured where the wedges are drawn.
        gDeltoidPanel->Chb_Seiten->SetChecked(true);
        EXPECT_NEAR(static_cast<double>(SegmentAngle), std::atan(d / 6), 1e-12);
        EXPECT_NEAR(static_cast<double>(RightTriangleAngle), std::atan(d / c), 1e-12);
    });
}

TEST_F(AxisQuadrilaterals, TheRectangleWithItsDiagonalsAndCorners) {
    Open(kModeRectangle);
    RunGraphWindow([&](GraphWindow& graph) {
        ASSERT_NE(gRectanglePanel, nullptr);
        EXPECT_TRUE(gRectanglePanel->isVisible());
        EXPECT_EQ(gRectanglePanel->windowTitle(), QStringLiteral("Rectangle"));
        EXPECT_FALSE(gRectanglePanel->Chb_Koord->Checked());
        EXPECT_TRUE(gRectanglePanel->Chb_Punkte->Checked());
        EXPECT_FALSE(gRectanglePanel->Chb_Fuellen->Checked());
        EXPECT_TRUE(gRectanglePanel->Chb_Seiten->Checked());
        EXPECT_EQ(gRectanglePanel->Chb_Seiten->Caption(), QStringLiteral("Text"));
        test::Snapshot(graph, QStringLiteral("rectangle"));
        const struct {
            bool fill, text, points;
            TColor inside, diagonal;
        } cases[] = {
            {false, true, true, clWhite, clGreen},
            {true, true, true, clBlue, clBlack},
            {false, false, false, clWhite, clWhite},
            {true, false, true, clBlue, clBlue},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.fill << c.text << c.points);
            gRectanglePanel->Chb_Fuellen->SetChecked(c.fill);
            gRectanglePanel->Chb_Seiten->SetChecked(c.text);
            gRectanglePanel->Chb_Punkte->SetChecked(c.points);
            gRectanglePanel->Chb_PunkteClick(gRectanglePanel->Chb_Punkte);
            // The sides of the rectangle from (-8, -6) to (8, 6).
            EXPECT_TRUE(Near(2, 6, clBlack));
            EXPECT_TRUE(Near(2, -6, clBlack));
            EXPECT_TRUE(Near(-8, 2, clBlack));
            EXPECT_TRUE(Near(8, -2, clBlack));
            EXPECT_EQ(At(4, -1), c.inside);
            // The diagonals AC and DB.
            EXPECT_EQ(Near(4, 3, c.diagonal), true);
            EXPECT_EQ(Near(-4, 3, c.diagonal), true);
            // The corner marks.
            for (const auto& [x, y] : {std::pair{-8.0, -6.0}, {8.0, -6.0}, {8.0, 6.0}, {-8.0, 6.0}})
                EXPECT_EQ(At(x, y, 1, 1) == clRed, c.points) << x << ", " << y;
        }
        // Corner labels: D above its corner, with its coordinates on request.
        gRectanglePanel->Chb_Punkte->SetChecked(false);
        const int x = WorldToPlotX(-8) - 10, y = WorldToPlotY(6) - 20;
        EXPECT_EQ(DrawnIn(x, y, x + 90, y + 12), 0);
        gRectanglePanel->Chb_Punkte->SetChecked(true);
        const int letter = DrawnIn(x, y, x + 90, y + 12);
        EXPECT_GT(letter, 0);
        gRectanglePanel->Chb_Koord->SetChecked(true);
        EXPECT_GT(DrawnIn(x, y, x + 90, y + 12), letter);
        // The measures, rows 20 to 220.
        EXPECT_GT(DrawnIn(20, 220, 120, 232), 0);
        EXPECT_EQ(DrawnIn(20, 242, 120, 300), 0);

        // The top moved down to 3 leaves the bottom; the left side moved in
        // to -2 leaves the right side.
        Drag(graph, 2, -1, 3);
        EXPECT_NEAR(PointY[2], 3, 2 * ViewScaleY);
        EXPECT_EQ(PointY[4], -6);
        Drag(graph, 1, -2, 1);
        EXPECT_NEAR(PointX[1], -2, 2 * ViewScaleX);
        EXPECT_EQ(PointY[1], 0);
        EXPECT_EQ(PointX[3], 8);
        EXPECT_TRUE(Near(3, PointY[2], clBlack));
        EXPECT_TRUE(Near(PointX[1], -2, clBlack));
        EXPECT_FALSE(Near(2, 6, clBlack));
        EXPECT_FALSE(Near(-8, 2, clBlack));
    });
}

}  // namespace
}  // namespace kv
