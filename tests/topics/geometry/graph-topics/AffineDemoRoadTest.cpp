// The road of "Affine maps with mouse": from the Geometry menu to the graph
// window with its panel "Affine maps"; the start map's images, a slider step
// and a drag step probed by the marks at the image points worked out by hand,
// the value labels, the corner count, the fill and the auxiliary lines, and
// back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "../../../app/MainWindowFixture.h"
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
#include "support/ScaledExample.h"
#include "topics/geometry/graph-topics/AffineMapsPanel.h"
#include "topics/geometry/graph-topics/PolygonPointsDialog.h"

namespace kv {
namespace {

constexpr TColor kAuxiliary = 0xC000C0;
constexpr TColor kImageFill = 0x60E0A0;

struct Point {
    double x, y;
};

class AffineDemoRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        saved_ = GraphStyles[kStyleAffineMaps];
        savedFill_ = FillColours[7];
        TopicGraphStyle& style = GraphStyles[kStyleAffineMaps];
        style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
        style.Colors[1] = kAuxiliary;
        FillColours[7] = kImageFill;
    }
    void TearDown() override {
        GraphStyles[kStyleAffineMaps] = saved_;
        FillColours[7] = savedFill_;
        MainWindowTest::TearDown();
    }
    // The green mark of radius 4 about the world point, on the object layer.
    static int MarkPixels(Point p) {
        const int px = WorldToPlotX(p.x), py = WorldToPlotY(p.y);
        int seen = 0;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (GraphObjectLayer->Canvas().Pixel(px + dx, py + dy) == clGreen) ++seen;
        return seen;
    }
    static void ExpectMarks(std::initializer_list<Point> points) {
        for (const Point& p : points) EXPECT_GE(MarkPixels(p), 15) << p.x << " / " << p.y;
    }
    static int Pixels(TColor colour) {
        int n = 0;
        for (int x = 0; x < GraphObjectLayer->Width(); ++x)
            for (int y = 0; y < GraphObjectLayer->Height(); ++y)
                if (GraphObjectLayer->Canvas().Pixel(x, y) == colour) ++n;
        return n;
    }
    static QStringList Values() {
        QStringList values;
        for (Label* l : {gAffineMapsPanel->Label1, gAffineMapsPanel->Label4, gAffineMapsPanel->Label11, gAffineMapsPanel->Label12, gAffineMapsPanel->Label9,
                         gAffineMapsPanel->Label10})
            values << l->Caption();
        return values;
    }
    // Point k dragged by the mouse to the world point.
    static void Drag(GraphWindow& graph, int k, Point to) {
        const QPoint grip = PointPickers[static_cast<std::size_t>(k)];
        const QPoint from(grip.x() + 45, grip.y());
        const QPoint target(WorldToPlotX(to.x) + 45, WorldToPlotY(to.y));
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
        EXPECT_EQ(GrabbedPoint, k);
        QTest::mouseMove(graph.Pb_PaintBox1, target);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, target);
        EXPECT_NEAR(PointX[static_cast<std::size_t>(k)], to.x, 2 * ViewScaleX);
        EXPECT_NEAR(PointY[static_cast<std::size_t>(k)], to.y, 2 * ViewScaleY);
    }
    TopicGraphStyle saved_{};
    TColor savedFill_ = 0;
};

// The images worked out by hand: x' = a11 x + a12 y + b1, y' = a21 x + a22 y + b2.
TEST_F(AffineDemoRoad, SliderAndDragStepsMoveTheImagesWhereTheHandWorkSays) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gAffineMapsPanel, nullptr);
        EXPECT_TRUE(gAffineMapsPanel->isVisible());
        EXPECT_EQ(gAffineMapsPanel->Caption(), QStringLiteral("Affine maps"));
        EXPECT_EQ(GraphMode, kModeAffineMaps);
        EXPECT_EQ(GraphStyleIndex, kStyleAffineMaps);
        ASSERT_NE(GraphItemList, nullptr);
        EXPECT_EQ(*GraphItemList, QStringList{QStringLiteral("1")});
        EXPECT_EQ(Panel(1), QStringLiteral(" Affine maps"));
        EXPECT_TRUE(gAffineMapsPanel->Button1->Enabled());
        EXPECT_EQ(PointCount, 4);
        EXPECT_EQ(gAffineMapsPanel->Spin_Anzahl->Value(), 4);
        // a11 = -0.5, a21 = -0.3, a12 = -0.5, a22 = 2.5, b1 = -3, b2 = -4.5.
        EXPECT_EQ(Values(), (QStringList{"-0.50", "-0.30", "-0.50", "2.50", "-3.00", "-4.50"}));
        // (2/6), (2/2), (10/2), (10/6) and their images.
        ExpectMarks({{2, 6}, {2, 2}, {10, 2}, {10, 6}});
        ExpectMarks({{-7, 9.9}, {-5, -0.1}, {-9, -2.5}, {-11, 7.5}});
        EXPECT_GT(Pixels(kAuxiliary), 0);
        EXPECT_GT(Pixels(kImageFill), 0);

        // a11 one step to 1: only the x of the images moves, by 1.5 x.
        gAffineMapsPanel->ScrollBar1->SetPosition(100);
        EXPECT_EQ(Values(), (QStringList{"1.00", "-0.30", "-0.50", "2.50", "-3.00", "-4.50"}));
        ExpectMarks({{-4, 9.9}, {-2, -0.1}, {6, -2.5}, {4, 7.5}});
        EXPECT_LT(MarkPixels({-9, -2.5}), 5);
        EXPECT_LT(MarkPixels({-11, 7.5}), 5);

        // P1 dragged to (4/5): its image goes to (1·4 − 0.5·5 − 3 / −0.3·4 + 2.5·5 − 4.5) = (−1.5 / 6.8).
        Drag(graph, 1, {4, 5});
        PointX[1] = 4;   // the hand-worked image needs the point exactly there
        PointY[1] = 5;
        graph.MausOperation(graph.Pb_PaintBox2);
        ExpectMarks({{4, 5}, {-1.5, 6.8}});
        EXPECT_LT(MarkPixels({-4, 9.9}), 5);
        // A slider keeps the dragged corner: b2 to 0 lifts every image by 4.5.
        gAffineMapsPanel->ScrollBar6->SetPosition(0);
        EXPECT_EQ(PointX[1], 4);
        ExpectMarks({{-1.5, 11.3}, {-2, 4.4}});

        // Five corners: the default pentagon comes back, the dragged corner with it.
        gAffineMapsPanel->Spin_Anzahl->SetValue(5);
        EXPECT_EQ(PointCount, 5);
        EXPECT_EQ(PointX[1], 2);
        EXPECT_EQ(PointY[1], 6);
        EXPECT_EQ(PointX[5], 6);
        EXPECT_EQ(PointY[5], 8);
        ExpectMarks({{6, 8}, {-2, 4.4}});   // P5, and P7, the image of P2 (2/2)

        // The boxes: no fill, no auxiliary lines, no marks.
        QTest::mouseClick(gAffineMapsPanel->Chb_Fuellen, Qt::LeftButton);
        EXPECT_EQ(Pixels(kImageFill), 0);
        QTest::mouseClick(gAffineMapsPanel->Chb_Hilfslinien, Qt::LeftButton);
        EXPECT_EQ(Pixels(kAuxiliary), 0);
        QTest::mouseClick(gAffineMapsPanel->Chb_Punkte, Qt::LeftButton);
        EXPECT_EQ(Pixels(clGreen), 0);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_AffinMaus");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gAffineMapsPanel, nullptr);
    EXPECT_EQ(GraphItemList, nullptr);
    EXPECT_EQ(Panel(1), QString());
}

// "&Points": the rows of the corners, a typed corner and its image under the
// start map (x' = -0.5 x - 0.5 y - 3, y' = -0.3 x + 2.5 y - 4.5); Cancel
// keeps the corners.
TEST_F(AffineDemoRoad, TypedCornersMoveThePolygonAndCancelKeepsThem) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        ASSERT_NE(gAffineMapsPanel, nullptr);
        test::Click(*gAffineMapsPanel, "Button1");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(PointX[1], 4);
        EXPECT_EQ(PointY[1], 5);
        EXPECT_EQ(PointPickers[1], QPoint(WorldToPlotX(4), WorldToPlotY(5)));
        ExpectMarks({{4, 5}, {-7.5, 6.8}});
        EXPECT_LT(MarkPixels({-7, 9.9}), 5);   // the image of the old corner (2/6) is gone
        test::Click(*gAffineMapsPanel, "Button1");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(PointX[2], 2);
        form.Close();
    });
    modal.Expect(QStringLiteral("Form327"), [](Form& form) {
        auto& points = static_cast<PolygonPointsDialog&>(form);
        EXPECT_EQ(points.Caption(), QStringLiteral("Point coordinates"));
        for (std::size_t row = 0; row < 12; ++row) EXPECT_EQ(points.Ed_X[row]->Visible(), row < 4) << row;
        EXPECT_EQ(points.Lbl[3]->Caption(), QStringLiteral("P4:"));
        test::Snapshot(points, QStringLiteral("four-rows"));
        EXPECT_EQ(points.Ed_X[2]->Text().trimmed(), QStringLiteral("10.000"));
        points.Ed_X[0]->SetText(QStringLiteral("4"));
        points.Ed_Y[0]->SetText(QStringLiteral("5"));
        test::Click(points, "BtnOK");
        EXPECT_EQ(points.ModalResult(), mrOk);
    });
    modal.Expect(QStringLiteral("Form327"), [](Form& form) {
        auto& points = static_cast<PolygonPointsDialog&>(form);
        points.Ed_X[1]->SetText(QStringLiteral("7"));
        test::Click(points, "Btn_Abbruch");
    });
    test::Trigger(*gMainWindow, "M_AffinMaus");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gPolygonPointsDialog, nullptr);
}

// A corner beyond what the point coordinates' fields hold ("#99,999":
// -99.999 to 999.999), as one dragged in a zoomed-out view, leaves its field
// empty with message 81 and stays where it is on OK; the rows the panel does
// not use (here 5 to 12, with points left by another topic) are neither
// written, so they tell nothing, nor stored.
TEST_F(AffineDemoRoad, ACornerTheFieldsCannotHoldStaysWhereItIs) {
    std::vector<int> shown;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        QCoreApplication::processEvents();
        ASSERT_NE(gAffineMapsPanel, nullptr);
        PointX[2] = 1500.25;
        PointX[6] = PointY[6] = 12345.678;
        const double y2 = PointY[2];
        const std::size_t before = boxes.Shown().size();
        test::Click(*gAffineMapsPanel, "Button1");
        test::ProcessDeferredDeletes();
        for (std::size_t k = before; k < boxes.Shown().size(); ++k) shown.push_back(boxes.Shown()[k].CatalogueIndex);
        EXPECT_EQ(PointX[1], 4);
        EXPECT_EQ(PointY[1], 5);
        EXPECT_EQ(PointX[2], 1500.25);
        EXPECT_EQ(PointY[2], y2);
        EXPECT_EQ(PointX[6], 12345.678);
        EXPECT_EQ(PointY[6], 12345.678);
        form.Close();
    });
    modal.Expect(QStringLiteral("Form327"), [](Form& form) {
        auto& points = static_cast<PolygonPointsDialog&>(form);
        EXPECT_EQ(points.Ed_X[1]->Text(), QString());
        EXPECT_FALSE(points.Ed_X[5]->isVisibleTo(&points));
        test::TypeInto(points, "Ed_P1X", QStringLiteral("4"));
        test::TypeInto(points, "Ed_P1Y", QStringLiteral("5"));
        test::Click(points, "BtnOK");
        EXPECT_EQ(points.ModalResult(), mrOk);
    });
    test::Trigger(*gMainWindow, "M_AffinMaus");
    test::ProcessDeferredDeletes();
    EXPECT_EQ(shown, std::vector<int>{81});
}

}  // namespace
}  // namespace kv
