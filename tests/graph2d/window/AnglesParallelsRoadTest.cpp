// The road of "Angles and parallels": from the main menu to the graph window
// with its parameter form, the apex dragged along its parallel with the
// wedges and the extended sides following it, the radio buttons and boxes,
// the point form, hiding and Esc.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "support/ModalScript.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/graph-topics/AnglesParallelsPanel.h"
#include "topics/graph-topic-frame/TopicPointsDialog.h"

namespace kv {
namespace {

constexpr long double kPi = 3.141592653589793L;
constexpr std::size_t kStyle = kModeAnglesAndParallels + 52;

class AnglesParallelsRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        // A plain white picture: no axes or grid, so the probes see the figure.
        saved_ = GraphStyles[kStyle];
        TopicGraphStyle& style = GraphStyles[kStyle];
        style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
    }
    void TearDown() override {
        GraphStyles[kStyle] = saved_;
        MainWindowTest::TearDown();
    }

    static TColor Layer(long double x, long double y) {
        return GraphObjectLayer->Canvas().Pixel(WorldToPlotX(x), WorldToPlotY(y));
    }
    static bool LayerNear(long double x, long double y, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (GraphObjectLayer->Canvas().Pixel(WorldToPlotX(x) + dx, WorldToPlotY(y) + dy) == colour) return true;
        return false;
    }
    // The colour 1.5 world units from a centre in a direction (degrees):
    // inside a wedge of radius 2 that covers that direction, and clear of
    // the labels beside the points.
    static TColor Inside(WorldPoint centre, long double degrees) {
        const long double r = degrees * kPi / 180;
        return Layer(centre.x + 1.5L * std::cos(r), centre.y + 1.5L * std::sin(r));
    }
    static TColor Screen(GraphWindow& graph, long double x, long double y) {
        const int left = graph.Pb_PaintBox2->Left() - PaintBoxReserve2;
        const int top = graph.Pb_PaintBox2->Top() - PaintBoxReserve - 28 + 4;
        return graph.PaintBox1Canvas().Pixel(WorldToPlotX(x) + left, WorldToPlotY(y) + top);
    }
    static QPoint Mouse(long double x, long double y) {
        return {WorldToPlotX(x) + 45, WorldToPlotY(y)};
    }
    static void Drag(GraphWindow& graph, QPoint from, QPoint to) {
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(graph.Pb_PaintBox1, to);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, to);
    }
    static QPoint ApexPicker() {
        return {PointPickers[1].x() + 45, PointPickers[1].y()};
    }
    // How many pixels of a layer rectangle are not white.
    static int Inked(int left, int top, int right, int bottom) {
        int n = 0;
        for (int x = left; x < right; ++x)
            for (int y = top; y < bottom; ++y)
                if (GraphObjectLayer->Canvas().Pixel(x, y) != clWhite) ++n;
        return n;
    }
    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        QTest::qWait(300);
        QDir().mkpath(root + QStringLiteral("/AnglesParallelsRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/AnglesParallelsRoad/") + name +
                                                              QStringLiteral(".png"));
    }

    // The figure of the apex above x on the parallel y = 8, as the closed
    // forms put it: the angles the painter left, the red marks of A and B,
    // the sides extended beyond C, the wedges of the choice at their
    // centres and the legend squares.
    static void ExpectFigure(long double x, ParallelAngles shown) {
        SCOPED_TRACE(testing::Message() << "x = " << static_cast<double>(x) << ", choice " << static_cast<int>(shown));
        const WorldPoint A{-6, 0}, B{6, 0}, C{x, 8}, MAC{(x - 6) / 2, 4}, MBC{(x + 6) / 2, 4};
        const long double alpha = std::atan2(8.0L, x + 6) * 180 / kPi, beta = std::atan2(8.0L, 6 - x) * 180 / kPi;
        EXPECT_EQ(PointY[1], 8);
        // The result texts are on: the angles are left in degrees.
        EXPECT_NEAR(static_cast<double>(SegmentAngle), static_cast<double>(alpha), 1e-9);
        EXPECT_NEAR(static_cast<double>(GeneralTriangleGamma), static_cast<double>(beta), 1e-9);
        EXPECT_NEAR(static_cast<double>(RightTriangleAngle), static_cast<double>(180 - alpha - beta), 1e-9);
        // The red marks of A and B, up and left of the centre, where no line runs.
        for (long double corner : {-6.0L, 6.0L})
            EXPECT_EQ(GraphObjectLayer->Canvas().Pixel(WorldToPlotX(corner) - 2, WorldToPlotY(0) - 2), clRed);
        // The three parallels, far left of the figure.
        for (long double y : {0.0L, 4.0L, 8.0L}) EXPECT_EQ(Layer(ViewXMin + 0.5L, y), clBlack) << static_cast<double>(y);
        // The sides AC and BC go on beyond C, 3 units out.
        const long double b = std::hypot(x + 6, 8.0L), a = std::hypot(6 - x, 8.0L);
        EXPECT_TRUE(LayerNear(x + 3 * (x + 6) / b, 8 + 3 * 8 / b, clBlack));
        EXPECT_TRUE(LayerNear(x + 3 * (x - 6) / a, 8 + 3 * 8 / a, clBlack));
        const TColor red = clRed, blue = clBlue, yellow = clYellow, fuchsia = clFuchsia;
        const bool atAC = shown != ParallelAngles::AtBC, atBC = shown != ParallelAngles::AtAC;
        const bool supplements = shown != ParallelAngles::AtBoth;
        // alpha at A, corresponding at MAC and alternate at C, each halfway in.
        for (WorldPoint centre : {A, MAC, C}) {
            EXPECT_EQ(Inside(centre, 180 + alpha / 2) == red, atAC) << static_cast<double>(centre.x);
            if (centre.y != 8) {
                EXPECT_EQ(Inside(centre, alpha / 2) == red, atAC) << static_cast<double>(centre.x);
            }
        }
        for (WorldPoint centre : {B, MBC, C}) {
            EXPECT_EQ(Inside(centre, 360 - beta / 2) == fuchsia, atBC) << static_cast<double>(centre.x);
            if (centre.y != 8) {
                EXPECT_EQ(Inside(centre, 180 - beta / 2) == fuchsia, atBC) << static_cast<double>(centre.x);
            }
        }
        // The supplements beside them, with one angle only.
        EXPECT_EQ(Inside(MAC, 90 + alpha / 2) == blue, atAC && supplements);
        EXPECT_EQ(Inside(MBC, 90 - beta / 2) == yellow, atBC && supplements);
        // Below C between its sides: gamma, left empty with both angles, in
        // the supplement with one.
        const TColor gamma = shown == ParallelAngles::AtAC ? blue : shown == ParallelAngles::AtBC ? yellow : clWhite;
        EXPECT_EQ(Inside(C, 270 + (alpha - beta) / 2), gamma);
        // The legend squares beside "Angle".
        const TColor first = shown == ParallelAngles::AtBC ? fuchsia : red;
        const TColor second = shown == ParallelAngles::AtAC ? blue : shown == ParallelAngles::AtBC ? yellow : fuchsia;
        EXPECT_EQ(GraphObjectLayer->Canvas().Pixel(65, 206), first);
        EXPECT_EQ(GraphObjectLayer->Canvas().Pixel(65, 226), second);
    }

    TopicGraphStyle saved_{};
};

TEST_F(AnglesParallelsRoad, TheApexSlidesAlongItsParallelWithTheWedgesOfEachChoice) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gAnglesParallelsPanel, nullptr);
        EXPECT_TRUE(gAnglesParallelsPanel->isVisible());
        EXPECT_EQ(GraphMode, kModeAnglesAndParallels);
        EXPECT_EQ(Panel(1), QStringLiteral(" Angles and parallels"));
        EXPECT_EQ(gAnglesParallelsPanel->Caption(), QStringLiteral("Angles and parallels"));
        EXPECT_EQ(gAnglesParallelsPanel->RadioButton1->Caption(), QStringLiteral("Angle at AC"));
        EXPECT_EQ(gAnglesParallelsPanel->RadioButton2->Caption(), QStringLiteral("Angle at BC"));
        EXPECT_EQ(gAnglesParallelsPanel->RadioButton3->Caption(), QStringLiteral("Angle at AC and BC"));
        EXPECT_TRUE(gAnglesParallelsPanel->RadioButton3->Checked());
        EXPECT_TRUE(gAnglesParallelsPanel->Chb_Punkte->Checked());
        EXPECT_FALSE(gAnglesParallelsPanel->Chb_Koord->Checked());
        ASSERT_GT(ViewScaleX, 0);
        // The apex starts above the middle of AB.
        EXPECT_EQ(PointX[1], 0);
        ExpectFigure(0, ParallelAngles::AtBoth);
        EXPECT_EQ(Screen(graph, -6 - 2 * ViewScaleX, 2 * ViewScaleY), clRed);
        ScreenShot(QStringLiteral("start"));

        // Dragged off the parallel, the apex stays on it, above where the mouse is.
        struct Stop {
            long double x, y;
        };
        for (const Stop stop : {Stop{3, 5}, Stop{-6, 11}}) {
            Drag(graph, ApexPicker(), Mouse(stop.x, stop.y));
            EXPECT_EQ(GrabbedPoint, 0);
            EXPECT_NEAR(PointX[1], static_cast<double>(stop.x), ViewScaleX);
            EXPECT_NEAR(PointPickers[1].y(), Mouse(stop.x, 8).y(), 1) << "the picker back on the parallel";
            ExpectFigure(PointX[1], ParallelAngles::AtBoth);
        }

        // Each radio button redraws its wedges at each of the three places.
        struct Choice {
            RadioButton* button;
            ParallelAngles shown;
        };
        const Choice choices[] = {{gAnglesParallelsPanel->RadioButton1, ParallelAngles::AtAC},
                                  {gAnglesParallelsPanel->RadioButton2, ParallelAngles::AtBC},
                                  {gAnglesParallelsPanel->RadioButton3, ParallelAngles::AtBoth}};
        for (long double x : {-6.0L, 0.0L, 3.0L}) {
            PointX[1] = static_cast<double>(x);
            for (const Choice& choice : choices) {
                QTest::mouseClick(choice.button, Qt::LeftButton);
                EXPECT_TRUE(choice.button->Checked());
                ExpectFigure(x, choice.shown);
            }
        }
        gAnglesParallelsPanel->RadioButton1->SetChecked(true);
        ScreenShot(QStringLiteral("angle-at-ac"));
        gAnglesParallelsPanel->RadioButton2->SetChecked(true);
        ScreenShot(QStringLiteral("angle-at-bc"));
        gAnglesParallelsPanel->RadioButton3->SetChecked(true);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_WinkelParallelen");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gAnglesParallelsPanel, nullptr);
    EXPECT_EQ(GraphMode, 0);
    EXPECT_EQ(Panel(1), QString());
}

TEST_F(AnglesParallelsRoad, TheBoxesSwitchThePointLabelsAndTheApexCoordinates) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        QCoreApplication::processEvents();
        ASSERT_NE(gAnglesParallelsPanel, nullptr);
        // "A" sits up and left of its mark, where no wedge or line is.
        const int ax = WorldToPlotX(-6), ay = WorldToPlotY(0);
        // The label of C starts 20 pixels right of it and 5 below: its
        // coordinates reach past the wedge right of C.
        const int cx = WorldToPlotX(0), cy = WorldToPlotY(8);
        const int wedge = static_cast<int>(2 / ViewScaleX) + 3;
        EXPECT_GT(Inked(ax - 15, ay - 15, ax - 5, ay - 5), 0);
        EXPECT_EQ(Inked(cx + wedge, cy + 5, cx + wedge + 30, cy + 18), 0);
        test::Click(*gAnglesParallelsPanel, "Chb_Koord");
        EXPECT_TRUE(gAnglesParallelsPanel->Chb_Koord->Checked());
        EXPECT_GT(Inked(cx + wedge, cy + 5, cx + wedge + 30, cy + 18), 0);
        ScreenShot(QStringLiteral("coordinates"));
        test::Click(*gAnglesParallelsPanel, "Chb_Punkte");
        EXPECT_FALSE(gAnglesParallelsPanel->Chb_Punkte->Checked());
        EXPECT_EQ(Inked(ax - 15, ay - 15, ax - 5, ay - 5), 0);
        EXPECT_EQ(Inked(cx + wedge, cy + 5, cx + wedge + 30, cy + 18), 0);
        // The figure itself stays.
        ExpectFigure(0, ParallelAngles::AtBoth);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_WinkelParallelen");
    test::ProcessDeferredDeletes();
}

TEST_F(AnglesParallelsRoad, ThePointFormTypesTheApexOnItsParallel) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        QCoreApplication::processEvents();
        ASSERT_NE(gAnglesParallelsPanel, nullptr);
        test::Click(*gAnglesParallelsPanel, "bsSkinSpeedButton1");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gTopicPointsDialog, nullptr);
        EXPECT_EQ(PointX[1], 2.5);
        EXPECT_EQ(PointY[1], 8);
        EXPECT_EQ(PointPickers[1], QPoint(GuardedPixel(2.5 / ViewScaleX + ViewOriginX),
                                          GuardedPixel(ViewOriginY - 8 / ViewScaleY + 5)));
        ExpectFigure(2.5L, ParallelAngles::AtBoth);
        form.Close();
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        EXPECT_EQ(points.Lbl_A->Caption(), QStringLiteral("C:"));
        EXPECT_FALSE(points.Ed_P1Y->Enabled());
        EXPECT_FALSE(points.Ed_P2X->Visible());
        // A text that is no number is told and changes nothing.
        const std::size_t told = boxes.Shown().size();
        points.Ed_P1X->SetText(QStringLiteral("-"));
        test::Click(points, "BtnOK");
        EXPECT_EQ(points.ModalResult(), mrNone);
        EXPECT_EQ(PointX[1], 0);
        EXPECT_EQ(boxes.Shown().size(), told + 1);
        points.Ed_P1X->SetText(QStringLiteral("2.5"));
        test::Click(points, "BtnOK");
    });
    test::Trigger(*gMainWindow, "M_WinkelParallelen");
    test::ProcessDeferredDeletes();
}

TEST_F(AnglesParallelsRoad, HidingAndEscapeOfTheParameterForm) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        QCoreApplication::processEvents();
        ASSERT_NE(gAnglesParallelsPanel, nullptr);
        gAnglesParallelsPanel->RadioButton1->SetChecked(true);
        // "&Hide", then "Show operation form": the same form with its choice.
        test::Click(*gAnglesParallelsPanel, "bsSkinSpeedButton2");
        EXPECT_FALSE(gAnglesParallelsPanel->isVisible());
        EXPECT_TRUE(graph.Btn_Operationsformular->Enabled());
        test::Click(graph, "Btn_Operationsformular");
        EXPECT_TRUE(gAnglesParallelsPanel->isVisible());
        EXPECT_FALSE(graph.Btn_Operationsformular->Enabled());
        EXPECT_TRUE(gAnglesParallelsPanel->RadioButton1->Checked());
        // Esc ends the topic; the graph window stays.
        QTest::keyClick(gAnglesParallelsPanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gAnglesParallelsPanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(TopicFormOpen, 0);
        EXPECT_EQ(gGraphWindow, &graph);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_WinkelParallelen");
    test::ProcessDeferredDeletes();
}

}  // namespace
}  // namespace kv
