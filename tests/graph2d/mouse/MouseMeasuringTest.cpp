// Measuring with the mouse in the graph window: the dimension line between
// two clicks (distance, direction, ticks, arrow ends, label), and the command
// that switches measuring on and off, driven through the menu and the mouse.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "../window/GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/mouse/MouseMeasuring.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/MeasurePointsDialog.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/FormatSettings.h"
#include "platform/gfx/Bitmap.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/calculus/ParametricFunctionsWindow.h"
#include "topics/conics/MidpointConicWindow.h"
#include "topics/conics/AxisParallelConicWindow.h"
#include "topics/stochastics/BinomialDistributionWindow.h"

namespace kv::test {
namespace {

// A view of 0.1 world units a pixel with the world origin at layer pixel
// (100, 100): the paint-box pixel of world (x, y) is (145 + 10x, 105 - 10y).
class MeasureFigureTest : public GraphStateTest {
protected:
    void SetUp() override {
        GraphStateTest::SetUp();
        // The parametric curves' window reads the formula store when it opens.
        folder_.WriteFile(QStringLiteral("Formulas/fornorm.fxx"), QByteArray());
        ViewScaleX = ViewScaleY = 0.1;
        ViewXMin = -10;
        ViewYMax = 10;
        ViewOriginX = ViewOriginY = 100;
        GraphTopOffset = 5;
        image_ = QImage(300, 300, QImage::Format_RGB32);
        canvas_.SetImage(&image_);
    }
    void TearDown() override {
        canvas_.End();
        GraphStateTest::TearDown();
    }
    static int PixelX(double x) { return static_cast<int>(std::lround(145 + 10 * x)); }
    static int PixelY(double y) { return static_cast<int>(std::lround(105 - 10 * y)); }
    QImage image_;
    Canvas canvas_;
    test::TempProgramFolder folder_;
};

// The parametric curves' and the two conics windows draw the measuring marks
// 4 pixels higher; other topic windows leave them.
TEST_F(MeasureFigureTest, TheParametricAndConicsWindowsShiftTheMarks) {
    EXPECT_FALSE(MeasureMarksShifted());
    const struct {
        const char* name;
        Form* (*open)();
        bool shifted;
    } cases[] = {
        {"parametric", [] { return CreateFormIfNeeded(gParametricFunctionsWindow), static_cast<Form*>(gParametricFunctionsWindow); }, true},
        {"conics with midpoint", [] { return CreateFormIfNeeded(gMidpointConicWindow), static_cast<Form*>(gMidpointConicWindow); }, true},
        {"axis-parallel conics", [] { return CreateFormIfNeeded(gAxisParallelConicWindow), static_cast<Form*>(gAxisParallelConicWindow); }, true},
        {"binomial", [] { return CreateFormIfNeeded(gBinomialDistributionWindow), static_cast<Form*>(gBinomialDistributionWindow); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form* form = c.open();
        EXPECT_EQ(MeasureMarksShifted(), c.shifted);
        form->Free();
        EXPECT_FALSE(MeasureMarksShifted());
    }
}

TEST_F(MeasureFigureTest, DimensionLineBetweenTwoPoints) {
    struct Case {
        double x1, y1, x2, y2;
        const char* label;
        double tickX, tickY;   // unit direction of the ticks in world axes (y up)
        int angle;             // of the label, degrees counter-clockwise
    };
    const Case cases[] = {
        {0, 0, 3, 4, "5.000", -0.8, 0.6, 53},
        {3, 4, 0, 0, "5.000", -0.8, 0.6, 53},     // the order of the clicks does not turn the label over
        {0, 0, 4, 0, "4.000", 0, 1, 0},
        {4, 0, 0, 0, "4.000", 0, 1, 0},
        {0, 0, 0, -2, "2.000", 1, 0, -90},
        {-1, 2, 1.5, 2, "2.500", 0, 1, 0},
        {0, 0, 0.1, 0, "0.100", 0, 1, 0},         // one pixel apart
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")");
        const MeasureFigure f =
            ComputeMeasureFigure(PixelX(c.x1), PixelY(c.y1), PixelX(c.x2), PixelY(c.y2), false, canvas_);
        ASSERT_TRUE(f.HasLine);
        EXPECT_NEAR(f.Distance, std::hypot(c.x2 - c.x1, c.y2 - c.y1), 1e-9);
        EXPECT_EQ(f.Label, QString::fromLatin1(c.label));
        EXPECT_EQ(f.LabelAngle, c.angle);
        // The ticks stand 20 pixels long on the layer pixels of the points,
        // perpendicular to the segment.
        EXPECT_EQ(f.Tick1From, QPoint(PixelX(c.x1) - 45, PixelY(c.y1)));
        EXPECT_EQ(f.Tick2From, QPoint(PixelX(c.x2) - 45, PixelY(c.y2)));
        const QPoint d1 = f.Tick1To - f.Tick1From, d2 = f.Tick2To - f.Tick2From;
        EXPECT_EQ(d1, d2);
        EXPECT_NEAR(d1.x(), 20 * c.tickX, 0.5);
        EXPECT_NEAR(-d1.y(), 20 * c.tickY, 0.5);
        EXPECT_EQ(d1.x() * (c.x2 - c.x1) * 10 - d1.y() * (c.y2 - c.y1) * 10, 0);
        // The arrow runs 15 pixels out along the ticks, parallel to the segment.
        EXPECT_NEAR(f.Q1X, c.x1 + 1.5 * c.tickX, 1e-9);
        EXPECT_NEAR(f.Q1Y, c.y1 + 1.5 * c.tickY, 1e-9);
        EXPECT_NEAR(f.Q2X, c.x2 + 1.5 * c.tickX, 1e-9);
        EXPECT_NEAR(f.Q2Y, c.y2 + 1.5 * c.tickY, 1e-9);
    }
}

// Between typed world points the figure is the one between their pixels;
// the ticks stand on the side the segment's direction turned by 90 degrees
// shows: up for a segment along x, left for one along y.
TEST_F(MeasureFigureTest, DimensionLineBetweenTypedPoints) {
    struct Case {
        double x1, y1, x2, y2;
        const char* label;
        int tickX, tickY;   // layer pixels, y down
        int angle;
    };
    const Case cases[] = {
        {0, 0, 1, 0, "1.000", 0, -20, 0},
        {1, 0, 0, 0, "1.000", 0, -20, 0},
        {0, 0, 0, 1, "1.000", -20, 0, 90},
        {-2, 1, 1, 5, "5.000", -16, -12, 53},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")");
        const MeasureFigure typed = ComputeWorldMeasureFigure(c.x1, c.y1, c.x2, c.y2, false, canvas_);
        const MeasureFigure clicked =
            ComputeMeasureFigure(PixelX(c.x1), PixelY(c.y1), PixelX(c.x2), PixelY(c.y2), false, canvas_);
        ASSERT_TRUE(typed.HasLine);
        EXPECT_EQ(typed.Label, QString::fromLatin1(c.label));
        EXPECT_EQ(typed.LabelAngle, c.angle);
        EXPECT_EQ(typed.Tick1To - typed.Tick1From, QPoint(c.tickX, c.tickY));
        EXPECT_EQ(typed.Tick2To - typed.Tick2From, QPoint(c.tickX, c.tickY));
        EXPECT_EQ(typed.Tick1From, clicked.Tick1From);
        EXPECT_EQ(typed.LabelAt, clicked.LabelAt);
        EXPECT_NEAR(typed.Q2X, clicked.Q2X, 1e-9);
        EXPECT_NEAR(typed.Q2Y, clicked.Q2Y, 1e-9);
    }
}

TEST_F(MeasureFigureTest, DecimalSeparatorAndSamePixel) {
    const QChar saved = FormatSettings.DecimalSeparator;
    FormatSettings.DecimalSeparator = u',';
    EXPECT_EQ(ComputeMeasureFigure(PixelX(0), PixelY(0), PixelX(3), PixelY(4), false, canvas_).Label,
              QStringLiteral("5,000"));
    FormatSettings.DecimalSeparator = saved;
    // Two clicks on one pixel have no direction: no line, no label.
    const MeasureFigure same = ComputeMeasureFigure(PixelX(1), PixelY(1), PixelX(1), PixelY(1), false, canvas_);
    EXPECT_FALSE(same.HasLine);
    EXPECT_EQ(same.Distance, 0);
    EXPECT_TRUE(same.Label.isEmpty());
}

TEST_F(MeasureFigureTest, TopicWindowShiftsTheArrowUp) {
    const MeasureFigure plain = ComputeMeasureFigure(PixelX(0), PixelY(0), PixelX(4), PixelY(0), false, canvas_);
    const MeasureFigure shifted = ComputeMeasureFigure(PixelX(0), PixelY(0), PixelX(4), PixelY(0), true, canvas_);
    // Four pixels of 0.1 units.
    EXPECT_NEAR(shifted.Q1Y - plain.Q1Y, -0.4, 1e-9);
    EXPECT_NEAR(shifted.Q2Y - plain.Q2Y, -0.4, 1e-9);
    EXPECT_EQ(shifted.Tick1From, plain.Tick1From);
}

// The graph window of the construction, measured in with the mouse.
class MeasuringWindow : public GraphWindowTest {
protected:
    static constexpr int kDot = 8;   // red pixels at least inside the outline of a dot of 6 pixels
    void SetUp() override {
        GraphWindowTest::SetUp();
        ClearObjectStore();
        TopicFormOpen = 0;
        PickersEnabled = 1;
        GraphMarginLayout = 0;
        GraphMode = kModeObjectConstruction;
        GraphStyleIndex = kStyleObjectConstruction;
        GraphShowText = 0;
        LinearScaling = 1;   // measuring is offered with equal units on both axes
        AuxObjectsMode = 0;
        ObjectConstructionMode = 1;
        GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
    }
    void TearDown() override {
        ClearObjectStore();
        GraphItemList.reset();
        LinearScaling = 0;
        MeasureWithMouse = MeasureClickCount = 0;
        GraphWindowTest::TearDown();
    }
    static void Click(GraphWindow& graph, QPoint at) {
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, at);
    }
    static TColor Layer(int x, int y) { return GraphObjectLayer->Canvas().Pixel(x, y) & 0xFFFFFF; }
    // Pixels of the colour in the square of radius r around (x, y) of the object layer.
    static int CountNear(int x, int y, int r, TColor colour) {
        int n = 0;
        for (int dx = -r; dx <= r; ++dx)
            for (int dy = -r; dy <= r; ++dy) n += Layer(x + dx, y + dy) == colour;
        return n;
    }
    static int CountNotWhite(QPoint centre, int r) {
        int n = 0;
        for (int dx = -r; dx <= r; ++dx)
            for (int dy = -r; dy <= r; ++dy) n += Layer(centre.x() + dx, centre.y() + dy) != clWhite;
        return n;
    }
};

TEST_F(MeasuringWindow, TwoClicksDrawTheMeasurementAndSwitchingOffWipesIt) {
    MessageBoxScript boxes;
    RunGraphWindow([](GraphWindow& graph) {
        EXPECT_EQ(Caption(graph, "M_MessenmitMaus"), QStringLiteral("Activate measuring with mouse"));
        EXPECT_TRUE(graph.findChild<MenuItem*>(QStringLiteral("M_MessenmitEingaben"))->Enabled());
        Trigger(graph, "M_MessenmitMaus");
        EXPECT_EQ(MeasureWithMouse, 1);
        EXPECT_EQ(Caption(graph, "M_MessenmitMaus"), QStringLiteral("Deactivate measuring with mouse"));

        const double xMin = ViewXMin, yMax = ViewYMax;
        const QPoint a(245, 300), b(a + QPoint(120, -160));
        ASSERT_EQ(CountNear(a.x() - 45, a.y(), 2, clRed), 0);
        Click(graph, a);
        EXPECT_EQ(MeasureClickCount, 1);
        EXPECT_GE(CountNear(a.x() - 45, a.y(), 3, clRed), kDot);
        Click(graph, b);
        Snapshot(graph, QStringLiteral("measuring-two-clicks"));
        EXPECT_EQ(MeasureClickCount, 0);
        // A click while measuring neither zooms nor moves the view.
        EXPECT_EQ(ViewXMin, xMin);
        EXPECT_EQ(ViewYMax, yMax);
        EXPECT_GE(CountNear(a.x() - 45, a.y(), 3, clRed), kDot);
        EXPECT_GE(CountNear(b.x() - 45, b.y(), 3, clRed), kDot);

        const MeasureFigure f = ComputeMeasureFigure(a.x(), a.y(), b.x(), b.y(), false, GraphObjectLayer->Canvas());
        ASSERT_TRUE(f.HasLine);
        const double d = std::hypot(120 * ViewScaleX, 160 * ViewScaleY);
        EXPECT_NEAR(f.Distance, d, 1e-9);
        EXPECT_EQ(f.Label, QString::number(d, 'f', 3));
        // Ticks from the points to the upper left, black.
        for (QPoint tick : {f.Tick1To, f.Tick2To}) {
            const QPoint inside = tick + (tick == f.Tick1To ? f.Tick1From - tick : f.Tick2From - tick) / 4;
            EXPECT_GT(CountNear(inside.x(), inside.y(), 1, clBlack), 0) << inside.x() << "," << inside.y();
        }
        // Red filled heads at both ends of the arrow, which lies 15 pixels out.
        const QPoint q1(static_cast<int>(std::lround(ObjectPixelX(f.Q1X))),
                        static_cast<int>(std::lround(ObjectPixelY(f.Q1Y))));
        const QPoint q2(static_cast<int>(std::lround(ObjectPixelX(f.Q2X))),
                        static_cast<int>(std::lround(ObjectPixelY(f.Q2Y))));
        const QPoint along = (q2 - q1) / 40;   // a few pixels inwards along the shaft
        EXPECT_GT(CountNear(q1.x() + along.x(), q1.y() + along.y(), 3, clRed), 0);
        EXPECT_GT(CountNear(q2.x() - along.x(), q2.y() - along.y(), 3, clRed), 0);
        // The label: ink beside the middle of the arrow, and none far from it.
        EXPECT_GT(CountNotWhite((q1 + q2) / 2 + (f.Tick1To - f.Tick1From) / 2, 14), 10);
        EXPECT_EQ(CountNotWhite(QPoint(a.x() - 45 + 150, a.y()), 10), 0);

        // The third click starts a new measurement.
        const QPoint c(a + QPoint(200, 0));
        Click(graph, c);
        EXPECT_EQ(MeasureClickCount, 1);
        EXPECT_EQ(MeasureStartX, c.x());
        EXPECT_GE(CountNear(c.x() - 45, c.y(), 3, clRed), kDot);

        // Switching off repaints: the marks are gone, and a click is an ordinary release again.
        Trigger(graph, "M_MessenmitMaus");
        EXPECT_EQ(MeasureWithMouse, 0);
        EXPECT_EQ(Caption(graph, "M_MessenmitMaus"), QStringLiteral("Activate measuring with mouse"));
        Snapshot(graph, QStringLiteral("measuring-off"));
        for (QPoint p : {a, b, c}) EXPECT_EQ(CountNear(p.x() - 45, p.y(), 3, clRed), 0);
        EXPECT_EQ(CountNear(q1.x(), q1.y(), 4, clRed), 0);
        Click(graph, a);
        EXPECT_EQ(CountNear(a.x() - 45, a.y(), 3, clRed), 0);
    });
}

TEST_F(MeasuringWindow, TypedPointsDrawTheMeasurementAndCancelDrawsNothing) {
    MessageBoxScript boxes;
    RunGraphWindow([](GraphWindow& graph) {
        auto layerPoint = [](double x, double y) {
            return QPoint(static_cast<int>(std::lround(ObjectPixelX(x))), static_cast<int>(std::lround(ObjectPixelY(y))));
        };
        const QPoint p1 = layerPoint(0, 0), p2 = layerPoint(3, 4);
        ASSERT_EQ(CountNear(p1.x(), p1.y(), 3, clRed), 0);
        // Cancel first: nothing is drawn.
        ModalScript modal;
        modal.Expect(QStringLiteral("Form329"), [](Form& f) { test::Click(f, "Btn_Abbruch"); });
        modal.Expect(QStringLiteral("Form329"), [](Form& f) {
            auto& points = static_cast<MeasurePointsDialog&>(f);
            points.Ed_P1X->SetText(QStringLiteral("0"));
            points.Ed_P1Y->SetText(QStringLiteral("0"));
            points.Ed_P2X->SetText(QStringLiteral("3"));
            points.Ed_P2Y->SetText(QStringLiteral("4"));
            test::Click(f, "BtnOK");
        });
        Trigger(graph, "M_MessenmitEingaben");
        ProcessDeferredDeletes();
        EXPECT_EQ(CountNear(p1.x(), p1.y(), 3, clRed), 0);
        Trigger(graph, "M_MessenmitEingaben");
        ProcessDeferredDeletes();
        ASSERT_EQ(modal.Shown().size(), 2u);
        Snapshot(graph, QStringLiteral("measuring-typed-points"));
        EXPECT_EQ(MeasurePoint2X, 3);
        EXPECT_EQ(MeasurePoint2Y, 4);
        EXPECT_GE(CountNear(p1.x(), p1.y(), 3, clRed), kDot);
        EXPECT_GE(CountNear(p2.x(), p2.y(), 3, clRed), kDot);
        const MeasureFigure f = ComputeWorldMeasureFigure(0, 0, 3, 4, false, GraphObjectLayer->Canvas());
        EXPECT_EQ(f.Label, QStringLiteral("5.000"));
        EXPECT_GT(CountNear(f.Tick1To.x() + (f.Tick1From.x() - f.Tick1To.x()) / 4,
                            f.Tick1To.y() + (f.Tick1From.y() - f.Tick1To.y()) / 4, 1, clBlack), 0);
    });
}

TEST_F(MeasuringWindow, ObjectChangesAndNonLinearScalingEndMeasuring) {
    MessageBoxScript boxes;
    RunGraphWindow([](GraphWindow& graph) {
        Trigger(graph, "M_MessenmitMaus");
        ASSERT_EQ(MeasureWithMouse, 1);
        graph.UpdateObjectCommands(-1);
        EXPECT_EQ(MeasureWithMouse, 0);
        EXPECT_EQ(Caption(graph, "M_MessenmitMaus"), QStringLiteral("Activate measuring with mouse"));
        Trigger(graph, "M_MessenmitMaus");
        Click(graph, QPoint(200, 200));
        ASSERT_EQ(MeasureClickCount, 1);
        // Leaving linear scaling (a command of the other topics' graphs)
        // ends measuring and hides its menu; coming back shows the command
        // ready to switch it on again.
        graph.M_AufloesClick(nullptr);
        EXPECT_EQ(MeasureWithMouse, 0);
        EXPECT_EQ(MeasureClickCount, 0);
        EXPECT_FALSE(graph.M_Messen->Visible());
        graph.M_AufloesClick(nullptr);
        EXPECT_TRUE(graph.M_Messen->Visible());
        EXPECT_EQ(Caption(graph, "M_MessenmitMaus"), QStringLiteral("Activate measuring with mouse"));
    });
}

}  // namespace
}  // namespace kv::test
