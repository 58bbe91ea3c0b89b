// The road of the theorem topics on the right triangle in a semicircle: from
// the main menu to the graph window with its parameter form, the slider and
// the mouse redrawing the figure, the point form, hiding, and back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/painters/Illustration.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"
#include "topics/geometry/graph-topics/ThalesPanel.h"
#include "topics/geometry/graph-topics/HeightTheoremPanel.h"
#include "topics/graph-topic-frame/TopicPointsDialog.h"

namespace kv {
namespace {

class ThalesRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        // A plain white picture: no axes or grid, so the probes see the figure.
        for (int mode : {kModeThales, kModeHeightFormula}) {
            TopicGraphStyle& style = GraphStyles[static_cast<std::size_t>(mode + 52)];
            saved_[mode] = style;
            style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
        }
    }
    void TearDown() override {
        for (int mode : {kModeThales, kModeHeightFormula}) GraphStyles[static_cast<std::size_t>(mode + 52)] = saved_[mode];
        MainWindowTest::TearDown();
    }

    // The colour of the figure layer at a world point, and whether it lies
    // within a pixel of it.
    static TColor Layer(long double x, long double y) {
        return GraphObjectLayer->Canvas().Pixel(WorldToPlotX(x), WorldToPlotY(y));
    }
    static bool LayerNear(long double x, long double y, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (GraphObjectLayer->Canvas().Pixel(WorldToPlotX(x) + dx, WorldToPlotY(y) + dy) == colour) return true;
        return false;
    }
    // The same point where the user sees it, on the graph area.
    static TColor Screen(GraphWindow& graph, long double x, long double y) {
        const int left = graph.Pb_PaintBox2->Left() - PaintBoxReserve2;
        const int top = graph.Pb_PaintBox2->Top() - PaintBoxReserve - 28 + 4;
        return graph.PaintBox1Canvas().Pixel(WorldToPlotX(x) + left, WorldToPlotY(y) + top);
    }
    // The paint-box position of a world point, as the mouse gets it.
    static QPoint Mouse(long double x, long double y) {
        return {WorldToPlotX(x) + 45, WorldToPlotY(y)};
    }
    static void Drag(GraphWindow& graph, QPoint from, QPoint to) {
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(graph.Pb_PaintBox1, to);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, to);
    }

    // The whole screen, graph and parameter form together, for people to
    // look at (only when KV_SHOTS is set).
    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        // Give the window manager time to map and paint the windows first.
        QTest::qWait(300);
        QDir().mkpath(root + QStringLiteral("/ThalesRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/ThalesRoad/") + name +
                                                              QStringLiteral(".png"));
    }

    TopicGraphStyle saved_[kModeHeightFormula + 1]{};
};

TEST_F(ThalesRoad, TheSliderAndTheMouseRedrawTheTriangle) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gThalesPanel, nullptr);
        EXPECT_TRUE(gThalesPanel->isVisible());
        EXPECT_EQ(GraphMode, kModeThales);
        EXPECT_EQ(Panel(1), QStringLiteral(" Thales's theorem"));
        ASSERT_GT(ViewScaleX, 0);
        // The apex starts above x = 2 on the circle of radius 8.
        EXPECT_EQ(gThalesPanel->Label2->Caption(), QStringLiteral("r = 8.0"));
        EXPECT_EQ(PointX[1], 2);
        EXPECT_EQ(Layer(2, std::sqrt(60.0L)), clRed);
        EXPECT_EQ(Screen(graph, 2, std::sqrt(60.0L)), clRed);
        EXPECT_EQ(Layer(-8, 0), clRed);
        EXPECT_EQ(Layer(8, 0), clRed);
        // The formula handed over with the topic is not plotted: the topic
        // draws its figure itself.
        for (double t : {-10.0, -6.0, 6.0}) EXPECT_EQ(Screen(graph, t, t), clWhite) << t;

        // The slider sets the radius: B moves in to 5.5.
        gThalesPanel->Scr_Radius->SetPosition(55);
        EXPECT_EQ(TopicSliderValue, 5.5);
        EXPECT_EQ(gThalesPanel->Label2->Caption(), QStringLiteral("r = 5.5"));
        EXPECT_EQ(Layer(5.5L, 0), clRed);
        EXPECT_NE(Layer(8, 0), clRed);
        EXPECT_EQ(Screen(graph, 5.5L, 0), clRed);

        // The foot dragged to x = -3: the figure follows while the mouse moves.
        const QPoint foot(PointPickers[1].x() + 45, PointPickers[1].y());
        const QPoint target = Mouse(-3, 2);   // above the axis: the point stays on it
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, foot);
        EXPECT_EQ(GrabbedPoint, 1);
        QTest::mouseMove(graph.Pb_PaintBox1, target);
        EXPECT_EQ(PointPickers[1].y(), WorldToPlotY(0));
        // Taking the pictures repaints the window, so they come after the
        // picker check.
        test::Snapshot(graph, QStringLiteral("dragging"));
        ScreenShot(QStringLiteral("thales-dragging"));
        const long double x = PointX[1];
        EXPECT_NEAR(static_cast<double>(x), -3, 2 * ViewScaleX);
        EXPECT_TRUE(LayerNear(x, std::sqrt(30.25L - x * x), clRed));
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, target);
        EXPECT_EQ(GrabbedPoint, 0);
        EXPECT_NEAR(PointX[1], -3, ViewScaleX);
        EXPECT_TRUE(LayerNear(PointX[1], std::sqrt(30.25L - PointX[1] * PointX[1]), clRed));

        // Dragged far beyond B, the apex stops just inside it.
        Drag(graph, QPoint(PointPickers[1].x() + 45, PointPickers[1].y()), Mouse(40, -3));
        EXPECT_NEAR(PointX[1], 5.499, 1e-9);
        EXPECT_EQ(PointPickers[1].x(), WorldToPlotX(5.499L));
        for (int row = 0; row < GraphObjectLayer->Height(); row += 7) {
            // No colour of the figure right of B's mark.
            EXPECT_NE(GraphObjectLayer->Canvas().Pixel(WorldToPlotX(5.5L) + 12, row), clRed) << row;
        }

        // The mouse position is shown while it moves.
        graph.Pb_PaintBox1MouseMove(graph.Pb_PaintBox1, 0, 45, 5);
        EXPECT_EQ(graph.Pan_Koordinaten->Caption(),
                  Format(QStringLiteral("X - value:  %f     Y - value :  %f"), {ViewXMin, ViewYMax}));
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Thales");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gThalesPanel, nullptr);
    EXPECT_EQ(GraphMode, 0);
    EXPECT_EQ(GraphFormulaList, nullptr);
    EXPECT_EQ(Panel(1), QString());
}

TEST_F(ThalesRoad, TheFigureLiesOverTheAxesOfTheInstalledStyle) {
    GraphStyles[kModeThales + 52] = saved_[kModeThales];   // axes, scale marks and labels on
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        QCoreApplication::processEvents();
        ASSERT_EQ(GraphStyles[kModeThales + 52].KoordZeig, 1);
        ScreenShot(QStringLiteral("thales-with-axes"));
        EXPECT_EQ(Screen(graph, 2, std::sqrt(60.0L)), clRed);
        // The layers are combined by AND: on the axis A's mark is black, beside it red.
        EXPECT_EQ(Screen(graph, -8, 0), clBlack);
        EXPECT_EQ(Screen(graph, -8 - 2 * ViewScaleX, 2 * ViewScaleY), clRed);   // clear of the tick at -8
        // The x axis far left of the figure, in the axis colour of the style.
        EXPECT_EQ(Screen(graph, ViewXMin + 1, 0), test::Copied(GraphStyles[kModeThales + 52].KoordCol));
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Thales");
    test::ProcessDeferredDeletes();
}

// The topic's equal-unit plot runs over the x steps the window shows: all
// twenty where they fit, else up to the last one in sight (the plot sizes of
// the topics are tuned to a few screens). The frame's top and bottom lines end
// where its right edge stands, instead of running on beside the figure, and no
// blank strip is left beside it.
TEST_F(ThalesRoad, TheFramedPlotFitsTheWindowAndClosesAtItsRightEdge) {
    GraphStyles[kModeThales + 52] = saved_[kModeThales];   // frame, axes and labels of the installed style
    GraphStyles[kModeThales + 52].RasterZeig = 0;            // a frame, not a grid
    // 1024: a plot of 960 pixels, 48 a step, and 967 columns in sight: 45 +
    // 20 * 48 = 1005 lies beyond them, 45 + 19 * 48 = 957 within. The other
    // two screens leave room for the whole plot (45 + 1076 < 1143, 45 + 1396 < 1463).
    const struct {
        QSize screen;
        int steps;
    } cases[] = {{{1024, 768}, 19}, {{1280, 1024}, 20}, {{1600, 1200}, 20}};
    for (const auto& [screen, steps] : cases) {
        SCOPED_TRACE(testing::Message() << screen.width() << " x " << screen.height());
        SetScreen(screen.width(), screen.height());
        bool shown = false;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&, &screen = screen, steps = steps](Form& form) {
            shown = true;
            auto& graph = static_cast<GraphWindow&>(form);
            QCoreApplication::processEvents();
            ASSERT_TRUE(LinearScaling);
            // The client area of the window maximised on that screen, under a title bar.
            graph.SetWindowState(WindowState::Normal);
            graph.SetClientSize(screen.width(), screen.height() - 24);
            QCoreApplication::processEvents();
            Canvas& canvas = graph.PaintBox1Canvas();
            // The right edge: the last x tick, 18 of 20 steps along the plot.
            const long double step = (ViewXMax - ViewXMin) / ViewScaleX / 20;
            const int right = static_cast<int>(std::lround(45 + steps * step));
            // A column between the first two x labels, left of the figure.
            const int probeX = static_cast<int>(45 + step) + 2;
            int top = -1, bottom = -1;
            for (int y = 0; y < graph.Pb_PaintBox1->Height(); ++y) {
                const TColor pixel = canvas.Pixel(probeX, y);
                if (pixel == clWhite || pixel < 0) continue;
                if (top < 0) top = y;
                bottom = y;
            }
            ASSERT_GE(top, 0);
            ASSERT_GT(bottom, top);
            // The right edge runs from the top line to the bottom line.
            EXPECT_NE(canvas.Pixel(right, (top + bottom) / 2), clWhite);
            // The framed plot with the x numbers under it lies clear of both scroll bars.
            EXPECT_LT(graph.Pb_PaintBox1->x() + right, graph.Scb_ScrollBar_Ver->x());
            EXPECT_LT(graph.Pb_PaintBox1->y() + bottom + 8 + 16, graph.Scb_ScrollBar_Hor->y());
            for (int row : {top, bottom}) {
                SCOPED_TRACE(row);
                EXPECT_NE(canvas.Pixel(right - 4, row), clWhite);
                // Nothing beyond the right edge, as far as the window shows.
                for (int x = right + 2; x < right + 40 && canvas.Pixel(x, row) >= 0; ++x) {
                    EXPECT_EQ(canvas.Pixel(x, row), clWhite) << x;
                    if (canvas.Pixel(x, row) != clWhite) break;
                }
            }
            ScreenShot(QStringLiteral("thales-frame-%1x%2").arg(screen.width()).arg(screen.height()));
            form.Close();
        });
        test::Trigger(*gMainWindow, "M_Thales");
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(shown);
    }
}

TEST_F(ThalesRoad, DragsFarOutsideThePlotKeepTheApexInsideTheDiameter) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        QCoreApplication::processEvents();
        ASSERT_NE(gThalesPanel, nullptr);
        gThalesPanel->Scr_Radius->SetPosition(30);   // the smallest radius, 3
        const QPoint targets[] = {{-5000, -5000}, {0, 0}, {100000, 300}, {45, 100000}, {-1, 5}, {300, -70000}};
        for (const QPoint& to : targets) {
            SCOPED_TRACE(testing::Message() << to.x() << ", " << to.y());
            const QPoint foot(PointPickers[1].x() + 45, PointPickers[1].y());
            QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, foot);
            ASSERT_EQ(GrabbedPoint, 1);
            graph.Pb_PaintBox1MouseMove(graph.Pb_PaintBox1, 0, to.x(), to.y());
            EXPECT_TRUE(std::isfinite(PointX[1]));
            EXPECT_GT(PointX[1], -3);
            EXPECT_LT(PointX[1], 3);
            graph.Pb_PaintBox1MouseUp(graph.Pb_PaintBox1, MouseButton::Left, 0, to.x(), to.y());
            EXPECT_EQ(GrabbedPoint, 0);
            EXPECT_GT(PointX[1], -3);
            EXPECT_LT(PointX[1], 3);
            EXPECT_EQ(PointPickers[1].y(), WorldToPlotY(0));
            // The apex is drawn where it is: on the semicircle.
            EXPECT_TRUE(LayerNear(PointX[1], std::sqrt(std::max(0.0, 9 - PointX[1] * PointX[1])), clRed));
        }
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Thales");
    test::ProcessDeferredDeletes();
}

TEST_F(ThalesRoad, ThePointFormRefusesAFootOutsideTheDiameter) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        QCoreApplication::processEvents();
        ASSERT_NE(gThalesPanel, nullptr);
        test::Click(*gThalesPanel, "bsSkinSpeedButton1");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gTopicPointsDialog, nullptr);
        EXPECT_EQ(PointX[1], 3);
        EXPECT_EQ(PointY[1], 0);
        EXPECT_TRUE(LayerNear(3, std::sqrt(55.0L), clRed));
        form.Close();
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        EXPECT_FALSE(points.Ed_P1Y->Enabled());
        EXPECT_FALSE(points.Ed_P2X->Visible());
        EXPECT_EQ(points.Lbl_A->Caption(), QStringLiteral("F:"));
        // The diameter runs from -r to r (r = 8 at the start); each refusal says so.
        for (const char* refused : {"8", "-8", "9"}) {
            SCOPED_TRACE(refused);
            const std::size_t before = boxes.Shown().size();
            points.Ed_P1X->SetText(QString::fromLatin1(refused));
            test::Click(points, "BtnOK");
            EXPECT_EQ(points.ModalResult(), mrNone);
            EXPECT_EQ(PointX[1], 2);
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_EQ(boxes.Shown().back().Text, QStringLiteral("The point F must lie between A and B: -8 < x < 8"));
        }
        // A text that is no number is told and changes nothing.
        const std::size_t told = boxes.Shown().size();
        points.Ed_P1X->SetText(QStringLiteral("-"));
        test::Click(points, "BtnOK");
        EXPECT_EQ(points.ModalResult(), mrNone);
        EXPECT_EQ(PointX[1], 2);
        EXPECT_EQ(boxes.Shown().size(), told + 1);
        points.Ed_P1X->SetText(QStringLiteral("3"));
        test::Click(points, "BtnOK");
    });
    test::Trigger(*gMainWindow, "M_Thales");
    test::ProcessDeferredDeletes();
}

TEST_F(ThalesRoad, HidingAndEscapeOfTheParameterForm) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        QCoreApplication::processEvents();
        ASSERT_NE(gThalesPanel, nullptr);
        gThalesPanel->Scr_Radius->SetPosition(120);
        // "&Hide", then "Show operation form": the same form, the same position.
        test::Click(*gThalesPanel, "bsSkinSpeedButton2");
        EXPECT_FALSE(gThalesPanel->isVisible());
        EXPECT_TRUE(graph.Btn_Operationsformular->Enabled());
        test::Click(graph, "Btn_Operationsformular");
        EXPECT_TRUE(gThalesPanel->isVisible());
        EXPECT_FALSE(graph.Btn_Operationsformular->Enabled());
        EXPECT_EQ(gThalesPanel->Scr_Radius->Position(), 120);
        // Around a modal dialog of the window.
        EXPECT_EQ(ToggleTopicForm(false), 1);
        EXPECT_FALSE(gThalesPanel->isVisible());
        EXPECT_EQ(ToggleTopicForm(false), 0);
        EXPECT_EQ(ToggleTopicForm(true), 0);
        EXPECT_TRUE(gThalesPanel->isVisible());
        // Esc ends the topic; the graph window stays.
        QTest::keyClick(gThalesPanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gThalesPanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(TopicFormOpen, 0);
        EXPECT_EQ(gGraphWindow, &graph);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Thales");
    test::ProcessDeferredDeletes();
}

TEST_F(ThalesRoad, TheHeightFormulaShowsTheSquareAndTheRectangle) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        QCoreApplication::processEvents();
        ASSERT_NE(gHeightTheoremPanel, nullptr);
        EXPECT_EQ(GraphMode, kModeHeightFormula);
        EXPECT_EQ(gHeightTheoremPanel->Label2->Caption(), QStringLiteral("AB = 16.0"));
        gHeightTheoremPanel->Scr_Radius->SetPosition(50);   // R = 5, apex above x = 2
        EXPECT_EQ(gHeightTheoremPanel->Label2->Caption(), QStringLiteral("AB = 10.0"));
        ScreenShot(QStringLiteral("height-formula"));
        // h = sqrt(21), q = 7, p = 3: the square on CF right of it, the
        // rectangle q x p below AF.
        const long double h = std::sqrt(21.0L);
        EXPECT_EQ(Layer(2 + h / 2, h / 2), clBlue);
        EXPECT_EQ(Layer(-1.5L, -1.5L), clYellow);
        EXPECT_NE(Layer(2 + h + 0.5L, h / 2), clBlue);
        EXPECT_NE(Layer(-1.5L, -3.5L), clYellow);
        EXPECT_EQ(Layer(2, h), clRed);
        // The key squares beside the area rows, only with the texts.
        EXPECT_EQ(GraphObjectLayer->Canvas().Pixel(190, 106), clBlue);
        EXPECT_EQ(GraphObjectLayer->Canvas().Pixel(190, 126), clYellow);
        GraphShowText = 0;
        gHeightTheoremPanel->Chb_Seiten->SetChecked(false);
        EXPECT_NE(GraphObjectLayer->Canvas().Pixel(190, 106), clBlue);
        EXPECT_EQ(Layer(2 + h / 2, h / 2), clBlue);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Hoehensatz");
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gHeightTheoremPanel, nullptr);
}

TEST_F(ThalesRoad, ARectangleDrawnWithTheMouseZoomsInAndARightClickZoomsOut) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        QCoreApplication::processEvents();
        MouseZoomExact = 0;
        LinearScaling = 0;
        // A rectangle from world (1.23, -4.2) to (4.56, -1.4), away from every picker.
        Drag(graph, Mouse(1.23L, -1.4L), Mouse(4.56L, -4.2L));
        EXPECT_EQ(ViewXMin, 0);
        EXPECT_EQ(ViewXMax, 5);
        EXPECT_EQ(ViewYMin, -5);
        EXPECT_EQ(ViewYMax, 0);   // -1.4 truncated towards zero, plus 1
        // The picker of the foot follows the new view.
        EXPECT_EQ(PointPickers[1].y(), GuardedPixel(ViewOriginY + 5));
        EXPECT_EQ(PointPickers[1].x(), GuardedPixel(2 / ViewScaleX + ViewOriginX));
        EXPECT_TRUE(graph.Sp_Btn_Zoom_Ursprung->Enabled());
        // A right click away from the pickers doubles the range.
        QTest::mouseClick(graph.Pb_PaintBox1, Qt::RightButton, Qt::NoModifier, Mouse(4, -4));
        EXPECT_EQ(ViewXMin, 0);
        EXPECT_EQ(ViewXMax, 10);
        EXPECT_EQ(ViewYMin, -10);
        EXPECT_EQ(ViewYMax, 0);
        // A click without moving changes nothing.
        QTest::mouseClick(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, Mouse(7, -7));
        EXPECT_EQ(ViewXMax, 10);
        EXPECT_EQ(ZoomRectState, 0);
        // With equal units a click gives an empty square: the range stays
        // and zooming in is disabled.
        LinearScaling = 1;
        QTest::mouseClick(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, Mouse(7, -7));
        EXPECT_EQ(ViewXMin, 0);
        EXPECT_EQ(ViewXMax, 10);
        EXPECT_EQ(ViewYMin, -10);
        EXPECT_EQ(ViewYMax, 0);
        EXPECT_FALSE(graph.Sp_Btn_Zoom_Kleiner->Enabled());
        EXPECT_FALSE(graph.M_Zoom_Kleiner->Enabled());
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Thales");
    test::ProcessDeferredDeletes();
}

}  // namespace
}  // namespace kv
