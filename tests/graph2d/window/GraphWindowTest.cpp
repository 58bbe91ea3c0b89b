/*
 * Opens the graph window modally, once per case, and checks what it makes of the global state it
 * was given. A test sets mode flags, scaling or settings keys first, because the window reads them
 * while it opens; it then acts inside the modal loop through RunGraphWindow, which closes the
 * window afterwards. Results are read from the same globals (view range, plot size, scales,
 * pictures) and from the window's controls. Closing writes some of those globals back, so several
 * tests check them again after the run, and loops over cases set them anew.
 */
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include "GraphWindowFixture.h"
#include "TopicPanelPlace.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "graph2d/state/TopicModeState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/ParameterForms.h"
#include "objects2d/dialogs/ObjectPaletteWindow.h"
#include "objects2d/editing/ObjectList.h"
#include "platform/gfx/Screen.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "topics/calculus/UpperLowerSumsWindow.h"
#include "topics/calculus/TangentNormalWindow.h"

namespace kv {
namespace {

using test::GraphWindowTest;

// Takes both x bounds first, then both y bounds. The tolerance absorbs rounding from zoom and
// scroll arithmetic, and the checks are non-fatal, so one call reports every bound that is off.
void ExpectRange(double xMin, double xMax, double yMin, double yMax) {
    EXPECT_NEAR(ViewXMin, xMin, 1e-9);
    EXPECT_NEAR(ViewXMax, xMax, 1e-9);
    EXPECT_NEAR(ViewYMin, yMin, 1e-9);
    EXPECT_NEAR(ViewYMax, yMax, 1e-9);
}

TEST_F(GraphWindowTest, OpensOnTheDefaultRangeOfItsScaling) {
    // The linear rows span equal lengths on both axes: -20..20 and -28..12 are 40 units each, and
    // the y-based row is 53.33 by 53.33. The non-linear row is 60 by 10. The bounds given to six
    // decimals are why the comparison below allows 1e-6.
    const struct {
        const char* name;
        std::uint8_t linear, mode;
        double xMin, xMax, yMin, yMax;
    } cases[] = {
        {"linear, x-based", 1, 3, -20, 20, -28, 12},
        {"linear, y-based", 1, 2, -26.666666, 26.666667, -100.0 / 3, 20},
        {"non-linear", 0, 3, -30, 30, -5, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both values are set in every round, since closing the window can clear LinearScaling and
        // the next case would then open with the wrong scaling.
        LinearScaling = c.linear;
        AxisResolutionMode = c.mode;
        RunGraphWindow([&](GraphWindow& graph) {
            EXPECT_NEAR(ViewXMin, c.xMin, 1e-6);
            EXPECT_NEAR(ViewXMax, c.xMax, 1e-6);
            EXPECT_NEAR(ViewYMin, c.yMin, 1e-6);
            EXPECT_NEAR(ViewYMax, c.yMax, 1e-6);
            // Compared exactly, without a tolerance: before any zoom or scroll the start range and
            // the current view must be the same numbers.
            EXPECT_EQ(StartViewXMin, ViewXMin);
            EXPECT_EQ(StartViewYMax, ViewYMax);
            EXPECT_EQ(graph.Caption(), QStringLiteral("Graph"));
            EXPECT_EQ(graph.Shape1->Visible(), c.linear == 1);
            if (c.linear) {
                // A square plot over equal spans gives one scale for both axes, as 40 / PlotWidth
                // equals 40 / PlotHeight.
                EXPECT_EQ(PlotHeight, PlotWidth);
                EXPECT_DOUBLE_EQ(ViewScaleX, ViewScaleY);
            } else {
                // The scales here are 60 / PlotWidth and 10 / PlotHeight, which would agree only
                // for a plot six times as wide as it is high.
                EXPECT_NE(ViewScaleX, ViewScaleY);
            }
            EXPECT_GT(PlotWidth, 0);
            // The window opens with its reset command disabled.
            EXPECT_FALSE(graph.Sp_Btn_Zoom_Ursprung->isEnabled());
            EXPECT_EQ(ResizePending, 0);   // the first resize request ran the layout
        });
        // Closing keeps the linear scaling of the y-based mode only.
        EXPECT_EQ(LinearScaling, c.mode == 2 ? 1 : 0);
    }
}

// Runs in the fixture's non-linear start range of -30..30 by -5..5. A zoom step halves or doubles
// the bounds, so one step in and one step out land exactly on the start range, and the reset
// button goes by the range reached, not by whether a zoom command was used.
TEST_F(GraphWindowTest, ZoomInOutAndResetWithTheToolBar) {
    RunGraphWindow([](GraphWindow& graph) {
        test::Click(graph, "Sp_Btn_Zoom_Kleiner");   // zoom in
        ExpectRange(-15, 15, -2.5, 2.5);
        // The scale is units per pixel: the 30 units of -15..15 spread over the plot's width.
        EXPECT_DOUBLE_EQ(ViewScaleX, 30.0 / PlotWidth);
        EXPECT_TRUE(graph.Sp_Btn_Zoom_Ursprung->isEnabled());
        test::Click(graph, "Sp_Btn_Zoom_Groesser");  // zoom out
        ExpectRange(-30, 30, -5, 5);
        EXPECT_FALSE(graph.Sp_Btn_Zoom_Ursprung->isEnabled());   // back at the settings' range
        test::Click(graph, "Sp_Btn_Zoom_Groesser");
        ExpectRange(-60, 60, -10, 10);
        test::Click(graph, "Sp_Btn_Zoom_Ursprung");
        ExpectRange(-30, 30, -5, 5);
        EXPECT_FALSE(graph.Sp_Btn_Zoom_Ursprung->isEnabled());
        EXPECT_EQ(ViewYTop, 5);
        // A key that moves nothing still triggers the check of the reset state. The view equals
        // the non-linear start range here, so the button has to stay disabled.
        QTest::keyClick(&graph, Qt::Key_Shift);
        EXPECT_FALSE(graph.Sp_Btn_Zoom_Ursprung->isEnabled());
    });
}

TEST_F(GraphWindowTest, InLinearScalingTheResetCommandStaysEnabledAfterAReset) {
    LinearScaling = 1;
    AxisResolutionMode = 1;
    RunGraphWindow([](GraphWindow& graph) {
        test::Trigger(graph, "M_Zoom_Kleiner");
        // The bounds themselves are halved, so the zoom works about the origin and not about the
        // middle of the view: -28..12 becomes -14..6, where halving about its centre -8 would give
        // -18..2.
        ExpectRange(-10, 10, -14, 6);
        test::Trigger(graph, "M_Zoom_Ursprung");
        ExpectRange(-20, 20, -28, 12);
        EXPECT_EQ(PlotHeight, PlotWidth);
        // Every key checks the reset state, against the non-linear range.
        QTest::keyClick(&graph, Qt::Key_Shift);
        // The view is back at -20..20 by -28..12, but the key's check compares with -30..30 by
        // -5..5, finds a difference and leaves the command enabled.
        EXPECT_TRUE(graph.M_Zoom_Ursprung->Enabled());
    });
}

TEST_F(GraphWindowTest, AnInteractiveTopicOnA1024ScreenKeepsItsSquarePlotThroughZoomResizeAndReset) {
    // The screen override is global and must be in place before the window opens, because the
    // first layout already takes its sizes from it. The previous value is kept so that later tests
    // get their own screen back.
    const auto previous = SetScreenOverride(ScreenMetrics{1024, 768, 32, 96});
    GraphMode = 2;   // Pythagoras, as its menu command opens it
    TopicFormOpen = 1;
    PickersEnabled = 1;
    LinearScaling = 1;
    AxisResolutionMode = 3;
    RunGraphWindow([](GraphWindow& graph) {
        EXPECT_EQ(graph.Caption(), QStringLiteral("Theorem of Pythagoras"));
        EXPECT_EQ(TopicLayout, 1);
        EXPECT_EQ(PaintBoxReserve, 20);
        EXPECT_EQ(PaintBoxReserve2, 40);
        // The layout: 1000 - 20 wide on this screen, square, the reserve taken
        // from both sides once more.
        EXPECT_EQ(PlotWidth, 960);
        EXPECT_EQ(PlotHeight, 960);
        ExpectRange(-20, 20, -28, 12);
        // 40 units over 960 pixels make 1/24 unit a pixel; the zoom below halves the span to 20
        // units and the scale to 1/48 while the plot keeps its size.
        EXPECT_DOUBLE_EQ(ViewScaleX, 40.0 / 960);
        test::Click(graph, "Sp_Btn_Zoom_Kleiner");
        ExpectRange(-10, 10, -14, 6);
        EXPECT_DOUBLE_EQ(ViewScaleY, 20.0 / 960);
        graph.SetWindowState(WindowState::Normal);
        graph.SetClientSize(700, 500);   // the plot size follows the screen, not the window
        EXPECT_EQ(PlotWidth, 960);
        ExpectRange(-10, 10, -14, 6);
        // The reset takes the reserve from the height, then the square from the width.
        test::Click(graph, "Sp_Btn_Zoom_Ursprung");
        ExpectRange(-20, 20, -28, 12);
        EXPECT_EQ(PlotWidth, 960);
        EXPECT_EQ(PlotHeight, 960);
        EXPECT_EQ(PointX[1], 2);   // the topic point preset once, at the first layout
    });
    SetScreenOverride(previous);
}

TEST_F(GraphWindowTest, ATooFineScaleMakesTheNextZoomAReset) {
    RunGraphWindow([](GraphWindow& graph) {
        // Each click halves both scales until one drops below 0.0005. On a plot 1000 pixels wide,
        // 60 units start at 0.06 a pixel and would need seven halvings (0.00047). The limit of 20
        // keeps the loop from running on if the zoom stopped having an effect.
        for (int i = 0; i < 20 && ViewScaleX >= 0.0005 && ViewScaleY >= 0.0005; ++i) graph.Sp_Btn_Zoom_Kleiner->Click();
        // The loop may also have ended at its limit of 20, so the fine scale is confirmed before
        // the next click is judged.
        ASSERT_LT(std::min(ViewScaleX, ViewScaleY), 0.0005);
        // An ordinary zoom out would merely double the tiny range; at this scale the command has
        // to return to the full start range instead.
        test::Click(graph, "Sp_Btn_Zoom_Groesser");
        ExpectRange(-30, 30, -5, 5);
    });
}

TEST_F(GraphWindowTest, ArrowKeysAndScrollBarsMoveTheViewByAnEighth) {
    RunGraphWindow([](GraphWindow& graph) {
        // An eighth of the visible span is 60 / 8 = 7.5 across and 10 / 8 = 1.25 upwards, so Right
        // gives -22.5..37.5 and Up gives -3.75..6.25. The span itself does not change.
        QTest::keyClick(&graph, Qt::Key_Right);
        ExpectRange(-22.5, 37.5, -5, 5);
        EXPECT_EQ(graph.Scb_ScrollBar_Hor->Position(), 0);
        EXPECT_TRUE(graph.Sp_Btn_Zoom_Ursprung->isEnabled());
        QTest::keyClick(&graph, Qt::Key_Up);
        ExpectRange(-22.5, 37.5, -3.75, 6.25);
        // Position 1 moves the view down one step and -1 on the horizontal bar moves it left. The
        // bar then springs back to 0, which lets the same position be set again for another step.
        graph.Scb_ScrollBar_Ver->SetPosition(1);   // the bar as a step button
        ExpectRange(-22.5, 37.5, -5, 5);
        EXPECT_EQ(graph.Scb_ScrollBar_Ver->Position(), 0);
        graph.Scb_ScrollBar_Hor->SetPosition(-1);
        ExpectRange(-30, 30, -5, 5);
    });
}

TEST_F(GraphWindowTest, TopicsWithFixedViewsNeitherScrollNorZoom) {
    SineCosineMode = 1;
    RunGraphWindow([](GraphWindow& graph) {
        ExpectRange(-5, 5, -5, 5);
        EXPECT_FALSE(graph.Sp_Btn_Zoom_Kleiner->isEnabled());
        EXPECT_FALSE(graph.M_Zoom->Enabled());
        // The bar must return to 0 even though the view refuses to move; otherwise it would stay
        // displaced with nothing scrolled.
        graph.Scb_ScrollBar_Hor->SetPosition(1);
        ExpectRange(-5, 5, -5, 5);
        EXPECT_EQ(graph.Scb_ScrollBar_Hor->Position(), 0);
        EXPECT_EQ(graph.Caption(), QStringLiteral("Sine - Cosine"));
    });
}

TEST_F(GraphWindowTest, TheSineCosinePanelShowsOnlyAtFullScreenWidth) {
    SineCosineMode = 1;
    RunGraphWindow([](GraphWindow& graph) {
        // Gives the screen exactly the window's own width, so the window counts as filling it
        // whatever size the test platform gave it. FormResize is called directly to run the layout
        // against the new metrics.
        const auto previous = SetScreenOverride(ScreenMetrics{graph.Width(), 1024, 32, 96});
        graph.FormResize();
        EXPECT_TRUE(graph.Pan_Trigon->Visible());
        EXPECT_EQ(graph.Pan_Trigon->Height(), 80);
        EXPECT_EQ(graph.Pan_Trigon->Left(), PaintBoxReserve2 + 45);
        // The visible Btn_Einblenden is what marks the panel as hidden by the user. Without that
        // mark the layout pass would show the panel again, as the window still fills the screen.
        graph.Pan_Trigon->Hide();   // the user hid it: its button shows
        graph.Btn_Einblenden->Show();
        graph.FormResize();
        EXPECT_FALSE(graph.Pan_Trigon->Visible());
        graph.Btn_Einblenden->Hide();
        graph.Pan_Trigon->Show();
        // With the hidden mark taken back and the panel shown, a screen 100 pixels wider than the
        // window is the one reason left for the layout to hide it.
        SetScreenOverride(ScreenMetrics{graph.Width() + 100, 1024, 32, 96});
        graph.FormResize();
        EXPECT_FALSE(graph.Pan_Trigon->Visible());
        SetScreenOverride(previous);
    });
}

TEST_F(GraphWindowTest, TheLawOfLargeNumbersShowsItsScrollBarPositions) {
    LargeNumbersMode = 1;
    RunGraphWindow([](GraphWindow& graph) {
        ExpectRange(0, 500, -1, 1);
        EXPECT_EQ(graph.Lbl_Ereignis->Caption(), QStringLiteral("6"));
        EXPECT_EQ(graph.Lbl_SW->Caption(), QStringLiteral("1"));
        EXPECT_EQ(graph.Pan_Bedien->Top(), graph.Scb_ScrollBar_Hor->Top() - 60);
        EXPECT_EQ(graph.Caption(), QStringLiteral("Law of great numbers"));
    });
}

TEST_F(GraphWindowTest, TheProbabilityPanelsScrollBarsWriteTheirPositionsAndPaintAgain) {
    LargeNumbersMode = 1;
    // Has to outlive the whole window run. With the throws repeated at every paint, two pictures
    // differ only through the scroll bar positions, which makes the image comparisons below
    // meaningful.
    test::FixedDice dice(12345);   // every paint throws the same dice
    RunGraphWindow([](GraphWindow& graph) {
        EXPECT_EQ(graph.ScrollBar100->Min(), 2);
        EXPECT_EQ(graph.ScrollBar100->Max(), 50);
        EXPECT_EQ(graph.ScrollBar200->Min(), 1);
        EXPECT_EQ(graph.ScrollBar200->Max(), 500);
        EXPECT_EQ(graph.Lbl_Wahrsch->Caption(), QStringLiteral("0.16667"));   // 1/6
        // The panel shown by "Show operation form", as the topic offers it.
        graph.Btn_Einblenden->Show();
        test::Click(graph, "Btn_Einblenden");
        ASSERT_TRUE(graph.Pan_Bedien->Visible());
        // A deep copy, so the paints that follow cannot change the reference picture for six
        // events and step width 1.
        const QImage six = GraphPicture->Image().copy();
        // Events: the label and the probability 1/m of the new picture.
        const struct {
            int position;
            const char *events, *probability;
        } events[] = {{50, "50", "0.02"}, {2, "2", "0.5"}, {60, "50", "0.02"}};
        // Position 60 lies above the bar's maximum of 50 and is held there, so the last row
        // repeats the first: 50 events and 1/50 = 0.02. Position 2 is the minimum and gives 1/2.
        for (const auto& e : events) {
            SCOPED_TRACE(e.position);
            graph.ScrollBar100->SetPosition(e.position);
            EXPECT_EQ(graph.Lbl_Ereignis->Caption(), QString::fromLatin1(e.events));
            EXPECT_EQ(graph.Lbl_Wahrsch->Caption(), QString::fromLatin1(e.probability));
        }
        EXPECT_NE(GraphPicture->Image(), six);
        graph.ScrollBar100->SetPosition(6);
        // Equal pixel for pixel to the first picture, so nothing of the positions visited in
        // between may remain in the layer.
        EXPECT_EQ(GraphPicture->Image(), six);
        // Step width: three trials a step give another picture, one the first again.
        graph.ScrollBar200->SetPosition(3);
        EXPECT_EQ(graph.Lbl_SW->Caption(), QStringLiteral("3"));
        test::Snapshot(graph, QStringLiteral("probability-panel"));
        // The probability depends on the number of events alone, so it stays at 1/6 while the step
        // width changes the picture.
        EXPECT_EQ(graph.Lbl_Wahrsch->Caption(), QStringLiteral("0.16667"));
        EXPECT_NE(GraphPicture->Image(), six);
        graph.ScrollBar200->SetPosition(1);
        EXPECT_EQ(graph.Lbl_SW->Caption(), QStringLiteral("1"));
        EXPECT_EQ(GraphPicture->Image(), six);
    });
}

TEST_F(GraphWindowTest, ALayoutPassFitsThePictureToTheClientArea) {
    // A screen that holds the window, as a maximised window's screen does.
    const auto previous = SetScreenOverride(ScreenMetrics{1280, 1024, 32, 96});
    RunGraphWindow([](GraphWindow& graph) {
        // The window is taken out of its maximised state before it is given a client size of its
        // own.
        graph.SetWindowState(WindowState::Normal);
        graph.SetClientSize(1000, 700);
        // The vertical scroll bar takes 17 pixels of the client width: 1000 - 17 = 983, which is
        // also where the bar begins.
        EXPECT_EQ(graph.Pb_PaintBox1->Width(), 983);
        EXPECT_EQ(graph.Pb_PaintBox1->Height(), 641);
        EXPECT_EQ(PlotWidth, 916);
        EXPECT_EQ(PlotHeight, 601 - PaintBoxReserve);
        EXPECT_EQ(graph.Scb_ScrollBar_Hor->Width(), 983);
        EXPECT_EQ(graph.Scb_ScrollBar_Ver->Left(), 1000 - 17);
        // The layers take the screen size; the picture is one pixel narrower.
        EXPECT_EQ(PaintBoxWidth, ScreenWidth());
        EXPECT_EQ(PaintBoxHeight, ScreenHeight());
        EXPECT_EQ(GraphPicture->Width(), ScreenWidth() - 1);
        EXPECT_EQ(GraphAuxLayer->Width(), ScreenWidth());
        // The 60 units of the non-linear range over the 916 pixels of plot width checked above.
        EXPECT_DOUBLE_EQ(ViewScaleX, 60.0 / 916);
    });
    SetScreenOverride(previous);
}

// With equal units the y axis shows as many steps as the window holds above
// its x numbers: on every screen the row of x numbers lies above the
// horizontal scroll bar, whether or not the screen is one of the tuned sizes.
TEST_F(GraphWindowTest, WithEqualUnitsTheXNumbersShowAboveTheScrollBar) {
    const struct {
        int width, height;
    } screens[] = {{1600, 1000}, {1920, 1080}, {1440, 900}, {1366, 768}, {1280, 1024}, {1024, 768}, {1600, 900}};
    for (const auto& s : screens) {
        SCOPED_TRACE(testing::Message() << s.width << " x " << s.height);
        LinearScaling = 1;   // the window gives it up when it closes
        AxisResolutionMode = 3;
        const auto previous = SetScreenOverride(ScreenMetrics{s.width, s.height, 32, 96});
        RunGraphWindow([&](GraphWindow& graph) {
            // A maximised window: the screen less the window's title and frame.
            graph.SetWindowState(WindowState::Normal);
            graph.SetClientSize(s.width, s.height - 30);
            // Delivers the pending resize and paint events, so that the positions and pixels read
            // below belong to the new size.
            QCoreApplication::processEvents();
            // The picture shows at (0, 4) on the graph area; the x numbers
            // stand 8 pixels under the plot's last row and are about 12 high.
            const int row = 4 + PlotBottomPixel + 8;
            // Fatal for this screen, since counting pixels in a row that lies under the scroll bar
            // would prove nothing. It leaves just the lambda, so the window still closes and the
            // screen override is still restored.
            ASSERT_LE(graph.Pb_PaintBox1->Top() + row + 12, graph.Scb_ScrollBar_Hor->Top());
            Canvas& area = graph.PaintBox1Canvas();
            // Counts what differs from the white background the fixture sets. With PlotBottomPixel
            // at 600 the rows read are 612 to 623, in the canvas's own coordinates, so the paint
            // box's Top is not added here.
            int numberPixels = 0;
            for (int y = row; y < row + 12; ++y)
                for (int x = 0; x < 45 + PlotWidth; ++x)
                    if (area.Pixel(x, y) != clWhite) ++numberPixels;
            // More than a few stray pixels are required, so a single line crossing the strip does
            // not pass as a row of numbers.
            EXPECT_GT(numberPixels, 20);
            // Equal units stay: a unit is as long on both axes.
            EXPECT_DOUBLE_EQ(ViewScaleX, ViewScaleY);
        });
        SetScreenOverride(previous);
    }
}

TEST_F(GraphWindowTest, ATinyWindowAndAnEmptyRangeDoNotFault) {
    // Equal left and right bounds would make the x span, and with it the scale, zero, and the
    // lower y bound is no number at all. The window has to fall back to its start range instead of
    // using them.
    SetGraphKey(QStringLiteral("XL-Koord"), QStringLiteral("3.000"));   // zero width in the settings file
    SetGraphKey(QStringLiteral("XR-Koord"), QStringLiteral("3.000"));
    SetGraphKey(QStringLiteral("YU-Koord"), QStringLiteral("abc"));
    RunGraphWindow([](GraphWindow& graph) {
        ExpectRange(-30, 30, -5, 5);   // the start defaults instead
        // Kept for comparison: at client size 0 by 0 there is no plot width to divide by, so the
        // layout must leave the last valid scale alone.
        const double scaleX = ViewScaleX;
        graph.SetWindowState(WindowState::Normal);
        graph.SetClientSize(0, 0);
        // Forces a paint while there is no plot; the short wait lets it happen before the checks
        // go on.
        graph.Invalidate();
        QTest::qWait(1);
        EXPECT_EQ(ViewScaleX, scaleX);   // no plot: the scales stay
        test::Click(graph, "Sp_Btn_Zoom_Groesser");
        // Zooming without a plot must leave a scale that can still be used, neither zero, infinite
        // nor NaN, because the next layout builds on it.
        EXPECT_TRUE(std::isfinite(ViewScaleX) && ViewScaleX > 0);
        graph.SetClientSize(600, 400);
        EXPECT_GT(PlotWidth, 0);
    });
}

TEST_F(GraphWindowTest, ATopicModeCreatesAndPlacesItsParameterForm) {
    GraphMode = 1;
    TopicFormOpen = 1;
    PickersEnabled = 1;
    RunGraphWindow([](GraphWindow& graph) {
        Form* const gThalesPanel = ParameterFormNamed(u"Form254");
        // Fatal, as the panel is dereferenced in the lines below.
        ASSERT_NE(gThalesPanel, nullptr);
        EXPECT_TRUE(gThalesPanel->isVisible());
        EXPECT_EQ(gThalesPanel->Caption(), QStringLiteral("Thales's theorem"));
        // At the plot box's lower right corner, kept on the screen.
        test::ExpectAtThePlotBoxCorner(graph, *gThalesPanel);
        EXPECT_EQ(TopicLayout, 1);
        EXPECT_EQ(graph.Caption(), QStringLiteral("Thales's theorem"));
        EXPECT_EQ(PointCount, 1);
        EXPECT_EQ(PointX[1], 2);
        EXPECT_EQ(VectorCombDefaults, 0);
        EXPECT_TRUE(graph.M_AlleAnfasser->Visible());
        EXPECT_FALSE(graph.Btn_Operationsformular->isEnabled());
    });
    // The panel is deleted through a deferred delete, so the queue is emptied before its name is
    // looked up again.
    test::ProcessDeferredDeletes();
    EXPECT_EQ(ParameterFormNamed(u"Form254"), nullptr);
    // Closing ends the topic: mode and form flag are back at 0, and a later window would open
    // without a topic unless they were set again.
    EXPECT_EQ(GraphMode, 0);
    EXPECT_EQ(TopicFormOpen, 0);
}

// The tangent - secant form accompanies the tangent window only while that
// window analyses its function.
TEST_F(GraphWindowTest, TheTangentSecantFormOpensWhileTheTangentWindowAnalyses) {
    // The third case leaves Rb_Analyse out altogether, so the graph window meets a tangent window
    // without that choice and must treat it as not analysing.
    const struct {
        const char* name;
        bool button, analyses;
    } cases[] = {
        {"analysing", true, true},
        {"not analysing", true, false},
        {"without the choice", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in each round because closing the graph window clears it.
        TopicFormOpen = 1;
        // The tangent window has to exist with its choice made before the graph window opens,
        // which looks at it to decide on the accompanying form.
        CreateFormIfNeeded(gTangentNormalWindow);
        if (c.button) {
            gTangentNormalWindow->Rb_Analyse = Make<RadioButton>(gTangentNormalWindow, "Rb_Analyse");
            gTangentNormalWindow->Rb_Analyse->SetChecked(c.analyses);
        }
        RunGraphWindow([&c](GraphWindow&) {
            Form* const secant = ParameterFormNamed(u"Form252");
            EXPECT_EQ(secant != nullptr, c.analyses);
            if (secant) {
                EXPECT_EQ(secant->Caption(), QStringLiteral("Tangent - Secant"));
            }
        });
        test::ProcessDeferredDeletes();
        EXPECT_EQ(ParameterFormNamed(u"Form252"), nullptr);
        // The round without the choice needs a tangent window that has no Rb_Analyse, so none may
        // be carried over from the round before.
        gTangentNormalWindow->Free();
    }
}

TEST_F(GraphWindowTest, TheConstructionTopicGetsOnlyTheObjectPalette) {
    GraphMode = 48;
    ObjectConstructionMode = 1;
    TopicFormOpen = 1;
    RunGraphWindow([](GraphWindow& graph) {
        ASSERT_NE(gObjectPaletteWindow, nullptr);
        EXPECT_TRUE(gObjectPaletteWindow->isVisible());
        // The palette itself is listed among the parameter forms, so a size of one means that no
        // other panel came with it.
        EXPECT_EQ(ParameterFormsInLayoutOrder().size(), 1u);
        EXPECT_TRUE(graph.Btn_Operationsformular->isVisibleTo(&graph));
        EXPECT_EQ(graph.Caption(), QStringLiteral("Construction with objects"));
    });
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gObjectPaletteWindow, nullptr);
}

TEST_F(GraphWindowTest, ClosingTheSumsPanelHandsItsIntervalCountBack) {
    GraphMode = 44;
    TopicFormOpen = 1;
    CreateFormIfNeeded(gUpperLowerSumsWindow);
    // The function and the interval choice are filled in before the run, because the recalculation
    // on closing works from these fields.
    gUpperLowerSumsWindow->Ed_Oben->SetText(QStringLiteral("X^2"));
    gUpperLowerSumsWindow->Rb_Var->SetChecked(true);
    RunGraphWindow([](GraphWindow&) {
        ASSERT_NE(ParameterFormNamed(u"Form293"), nullptr);
        // Stands in for the user changing the count on the panel; closing the graph window is what
        // carries it into Ed_Anzahl and starts the recalculation.
        SumIntervals = 12;
    });
    // The window recalculates for its own count: twelve rectangles of width
    // 1/6 on 0..2 under x^2 give (1^2 + ... + 12^2) / 216 = 650 / 216.
    EXPECT_EQ(gUpperLowerSumsWindow->Ed_Anzahl->Text().trimmed(), QStringLiteral("12"));
    // An empty list would make item(0) null, so the count is checked fatally before the text is
    // read.
    ASSERT_GT(gUpperLowerSumsWindow->Lb_Oben->count(), 0);
    EXPECT_EQ(gUpperLowerSumsWindow->Lb_Oben->item(0)->text(), QStringLiteral(" Upper sum O: \t3.009259"));
    gUpperLowerSumsWindow->Free();
}

TEST_F(GraphWindowTest, ConicSectionTopicKeepsItsRangeAndDrawsTheCuttingLine) {
    ConicSectionMode = 1;
    TopicFormOpen = 0;
    RunGraphWindow([](GraphWindow& graph) {
        // Both axes span 14 units. As in the linear ranges, a zoom step halves the bounds,
        // -9.8..4.2 to -4.9..2.1, and the reset returns to the topic's own range, not to the
        // general start range.
        ExpectRange(-7, 7, -9.8, 4.2);
        EXPECT_EQ(GraphStepWidth, 3);
        EXPECT_EQ(LinePickerCount, 2);
        EXPECT_EQ(PickerX2, -3.5);
        EXPECT_EQ(graph.Caption(), QStringLiteral("Representation of section Plane - Cone"));
        EXPECT_EQ(graph.Lbl_Art->Caption(), QStringLiteral("Ellipse segment"));
        // the cone's side rises 2.5 over the base radius 1: arctan 2.5 = 68.20 degrees
        EXPECT_EQ(graph.Lbl_Keg_Winkel->Caption(), QStringLiteral("68.20") + QChar(0x00B0));
        EXPECT_EQ(graph.Pan_Trigon->Height(), 40);
        EXPECT_TRUE(graph.M_Fang->Visible());
        EXPECT_FALSE(graph.M_AlleAnfasser->Visible());
        test::Snapshot(graph, "conic-section");
        test::Click(graph, "Sp_Btn_Zoom_Kleiner");
        ExpectRange(-3.5, 3.5, -4.9, 2.1);
        test::Click(graph, "Sp_Btn_Zoom_Ursprung");
        ExpectRange(-7, 7, -9.8, 4.2);
    });
}

TEST_F(GraphWindowTest, TheTopicPanelHidesAndShowsAgainFromTheToolBar) {
    struct Case {
        const char* name;
        // Points at the global that switches the topic on, so one loop can set it before its run
        // and clear it afterwards; a flag left at 1 would mix two topics in the next round.
        std::uint8_t* flag;
        bool lawOfLargeNumbers;
    };
    const Case cases[] = {{"conic section", &ConicSectionMode, false},
                          {"pyramid section", &PyramidSectionMode, false},
                          {"law of large numbers", &LargeNumbersMode, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *c.flag = 1;
        RunGraphWindow([&](GraphWindow& graph) {
            if (!c.lawOfLargeNumbers) {
                ASSERT_TRUE(graph.Pan_Trigon->Visible());
                // Any value other than 0 would do: it makes the reset to 0 by the hide button
                // visible.
                TrigAnimState[0] = 7;
                // Two buttons with nearly the same name are at work: Btn_Einblend hides the panel,
                // and Btn_Einblenden, shown in its place, brings it back.
                test::Click(graph, "Btn_Einblend");
                EXPECT_FALSE(graph.Pan_Trigon->Visible());
                EXPECT_EQ(TrigAnimState[0], 0);
                EXPECT_TRUE(graph.Btn_Einblenden->Visible());
                graph.FormResize();   // a later layout pass leaves the hidden panel alone
                EXPECT_FALSE(graph.Pan_Trigon->Visible());
            } else {
                // Here the test sets up the hidden state by hand instead of clicking a hide
                // button.
                graph.Pan_Bedien->Hide();
                graph.Btn_Einblenden->Show();
            }
            test::Click(graph, "Btn_Einblenden");
            EXPECT_FALSE(graph.Btn_Einblenden->Visible());
            // One button serves both panels, so it must bring back the panel of the current topic
            // and leave the other one hidden.
            EXPECT_EQ(graph.Pan_Trigon->Visible(), !c.lawOfLargeNumbers);
            if (c.lawOfLargeNumbers) {
                EXPECT_TRUE(graph.Pan_Bedien->Visible());
            }
        });
        *c.flag = 0;
    }
}

TEST_F(GraphWindowTest, AMissingConstructionExampleIsReportedAndLeavesTheCaption) {
    ObjectConstructionMode = 1;
    // No example file is written to the program folder, so loading fails while the window opens;
    // the window still comes up, with the plain caption and a usable range.
    ConstructionExample = 2;
    test::MessageBoxScript boxes;
    RunGraphWindow([](GraphWindow& graph) {
        EXPECT_EQ(ExampleFileLoaded, 0);
        EXPECT_EQ(graph.Caption(), QStringLiteral("Construction with objects"));
        ExpectRange(-5, 5, -7, 3);
    });
    // Checked fatally, because the lines below read the first entry.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 199);
    EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
    // The failed example is forgotten, so the next window does not try to load it again.
    EXPECT_EQ(ConstructionExample, 0);
}

TEST_F(GraphWindowTest, AFoundConstructionExampleNamesItsFileInTheCaption) {
    AuxConstructionMode = 1;
    ConstructionExample = 4;
    // An empty construction: three switches, no name, 29 kinds without objects.
    QByteArray empty(16, '\0');
    for (int kind = 0; kind < 29; ++kind) empty.append(QByteArray(4, '\xFF'));
    // Written before the window opens, since the example is loaded during opening. The content is
    // 16 + 29 * 4 = 132 bytes.
    folder_->WriteFile(QStringLiteral("Graphics/Example1.obm"), empty);
    RunGraphWindow([](GraphWindow& graph) {
        EXPECT_EQ(ExampleFileLoaded, 1);
        EXPECT_EQ(graph.Caption(), QStringLiteral("Construction with objects and auxiliary lines [Example1.obm]"));
    });
}

TEST_F(GraphWindowTest, ClosingWithChangedObjectsAsksOnce) {
    test::MessageBoxScript boxes;
    // Queued before the run, because the question appears while RunGraphWindow closes the window
    // and nothing could answer it from outside the modal loop.
    boxes.Answer(mrNo);
    RunGraphWindow([](GraphWindow&) {
        ObjectNames->append(QStringLiteral("KRE1"));
        ObjectsModified = 1;
    });
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 225);
    // The list belongs to the fixture and outlives the window, so this shows that closing emptied
    // it even though the answer was No.
    EXPECT_TRUE(ObjectNames->isEmpty());
}

TEST_F(GraphWindowTest, LeavingLinearScalingWithObjectsShowsANotice) {
    LinearScaling = 1;
    AxisResolutionMode = 3;
    test::MessageBoxScript boxes;
    RunGraphWindow([&boxes](GraphWindow& graph) {
        // A single object is enough to make the change of scaling show its notice.
        ObjectNames->append(QStringLiteral("PKT1"));
        ASSERT_TRUE(graph.M_Aufloes->Visible());
        // The menu texts are brought up to date when the mouse enters the menu bar, so the caption
        // is read after that. It names the scaling the command leads to, not the current one.
        graph.bsSkinMainMenuBar1MouseEnter(graph.M_Menue);
        EXPECT_EQ(graph.M_Aufloes->Caption(), QStringLiteral("Non-linear scaling"));
        test::Trigger(graph, "M_Aufloes");
        EXPECT_EQ(LinearScaling, 0);
        EXPECT_EQ(boxes.Shown().size(), 1u);
        ExpectRange(-30, 30, -5, 5);
        EXPECT_EQ(graph.Pb_PaintBox1->Left(), 0);
        test::Trigger(graph, "M_Aufloes");   // back to linear: no notice
        EXPECT_EQ(LinearScaling, 1);
        // Still one box in total: the way back to linear scaling adds none, although the object is
        // still there.
        EXPECT_EQ(boxes.Shown().size(), 1u);
        ExpectRange(-20, 20, -28, 12);
        EXPECT_EQ(graph.Pb_PaintBox1->Left(), 20);
    });
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 184);
}

TEST_F(GraphWindowTest, MouseZoomExactnessIsKeptInTheSettingsFile) {
    RunGraphWindow([](GraphWindow& graph) {
        EXPECT_FALSE(graph.M_MausZoom->Checked());
        test::Trigger(graph, "M_MausZoom");
    });
    EXPECT_EQ(MouseZoomExact, 1);
    EXPECT_TRUE(IniReadBool(GlobalIni, QStringLiteral("Graph"), QStringLiteral("Zoomexakt")));
    // A second window must open with the menu item ticked, showing that the choice survives the
    // first window.
    RunGraphWindow([](GraphWindow& graph) { EXPECT_TRUE(graph.M_MausZoom->Checked()); });
}

TEST_F(GraphWindowTest, TheRunningPointExampleDisablesTheCommandsButEscStillCloses) {
    RunningPointExample = 1;
    {
        test::ModalScript modal;
        // Scripted here without RunGraphWindow, which closes the window itself and would let the
        // test pass even if Esc did nothing.
        modal.Expect(QStringLiteral("Form2"), [](Form& form) {
            auto& graph = static_cast<GraphWindow&>(form);
            EXPECT_FALSE(graph.Sp_Btn_Schliessen->isEnabled());
            EXPECT_FALSE(graph.M_Zoom->Enabled());
            QTest::keyClick(&graph, Qt::Key_Escape);
        });
        CreateFormIfNeeded(gGraphWindow);
        ShowFormModal(gGraphWindow, 1);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gGraphWindow, nullptr);
        EXPECT_EQ(modal.Shown().size(), 1u);
    }
}

TEST_F(GraphWindowTest, AFixedTopicLayoutLocksTheSettingsCommands) {
    for (std::uint8_t fixed : {std::uint8_t{0}, std::uint8_t{1}}) {
        SCOPED_TRACE(static_cast<int>(fixed));
        GraphLayoutApplied = fixed;
        LayoutLinearScaling = fixed;
        // Starts at 0 in both rounds, so a value of 1 seen inside the window can only have come
        // from the layout's LayoutLinearScaling.
        LinearScaling = 0;
        AxisResolutionMode = 0;
        RunGraphWindow([fixed](GraphWindow& graph) {
            EXPECT_EQ(graph.Optionen1->ImageIndex(), fixed ? 1 : 0);
            // A fixed layout locks the settings command; the glyph shows it.
            EXPECT_EQ(graph.Optionen1->Enabled(), !fixed);
            EXPECT_EQ(graph.Sp_Btn_Einstellungen->isEnabled(), !fixed);
            // These two glyphs are the same in both rounds; the layout lock changes the image of
            // the settings command but not theirs.
            EXPECT_EQ(graph.M_Objektdateispeichernunter->ImageIndex(), 3);
            EXPECT_EQ(graph.M_Blockspeichern->ImageIndex(), 5);
            EXPECT_EQ(LinearScaling, fixed);   // the layout brings its own scaling
        });
    }
}

}  // namespace
}  // namespace kv
