// The road of "Bell-shaped curve ": from the Stochastics menu to the graph
// window with its side panel, the scroll bars redrawing the curve at three
// settings probed by pixel, the value labels in both separators, the marks
// of the extremum and the inflection points, a = 0, "&Hide", Esc, and back.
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
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "support/ModalScript.h"
#include "topics/stochastics/BellCurvePanel.h"

namespace kv {
namespace {

// Opens the bell curve topic from the main menu and checks the drawing by reading pixels. The
// fixture starts the main window and fixes the graph style of the curve; each test then registers
// a script for the modal graph window and triggers the menu item, so the checks run inside that
// window before the trigger returns. The probes work out the expected place from the formula and
// the current view mapping, then look for the colour on the object layer and in the window's paint
// box. The panel is reached through a global that is null again once the window has closed.
constexpr std::size_t kRecord = 109;
constexpr TColor kCurve = clBlue;

class BellCurveRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        // Saved only after the start, so that TearDown puts back the record as the running program
        // had it.
        saved_ = GraphStyles[kRecord];
        TopicGraphStyle& style = GraphStyles[kRecord];
        // Axes, scale, labels and grid would otherwise put pixels of their own over the curve and
        // its marks.
        style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
        style.Colors[0] = kCurve;
        style.Styles[0] = 0;
        style.Bold[0] = 0;
    }
    void TearDown() override {
        GraphStyles[kRecord] = saved_;
        MainWindowTest::TearDown();
    }

    // The layer and the screen at a layer pixel: whether the colour lies
    // within a pixel of it in its column on both.
    static bool SeenAt(GraphWindow& graph, int column, int row, TColor colour) {
        // Shift from layer to paint box coordinates: a layer pixel (column, row) is looked up on
        // the screen at (column + left, row + top).
        const int left = graph.Pb_PaintBox2->Left() - PaintBoxReserve2;
        const int top = graph.Pb_PaintBox2->Top() - PaintBoxReserve - 28 + 4;
        Canvas& screen = graph.PaintBox1Canvas();
        // A negative pixel value counts as outside the visible canvas. There the screen has no say
        // and the layer decides alone.
        const bool onScreen = screen.Pixel(column + left, row + top) >= 0;
        bool onLayer = false, seen = !onScreen;
        for (int dy = -1; dy <= 1; ++dy) {
            onLayer = onLayer || GraphObjectLayer->Canvas().Pixel(column, row + dy) == colour;
            seen = seen || screen.Pixel(column + left, row + dy + top) == colour;
        }
        return onLayer && seen;
    }
    // The sample columns right of the texts against b*e^(-(a*x)^2).
    static void ExpectCurve(GraphWindow& graph, double a, double b) {
        int probed = 0;
        // The probe takes every third column from 240 up to 900 or the plot's width, whichever is
        // smaller.
        for (int column = 240; column < std::min(PlotWidth, 900); column += 3) {
            const long double x = ViewXMin + column * ViewScaleX;
            const int row = WorldToPlotY(b * std::exp(-(a * x) * (a * x)));
            // Skips points off the layer and on its first and last row, since SeenAt also reads
            // the rows directly above and below.
            if (row < 1 || row >= GraphObjectLayer->Height() - 1) continue;
            ++probed;
            EXPECT_TRUE(SeenAt(graph, column, row, kCurve)) << "column " << column;
        }
        // Without a minimum number of probes, a view that misses the curve would pass with nothing
        // compared.
        EXPECT_GT(probed, 20);
    }
    static int RedPixels() {
        int n = 0;
        for (int x = 0; x < GraphObjectLayer->Width(); ++x)
            for (int y = 0; y < GraphObjectLayer->Height(); ++y)
                if (GraphObjectLayer->Canvas().Pixel(x, y) == clRed) ++n;
        return n;
    }
    // The inside of the red mark of radius 4 about the world point, less
    // what the curve drawn over it covers, on the layer and on the screen.
    static void ExpectMark(GraphWindow& graph, double x, double y) {
        const int px = WorldToPlotX(x), py = WorldToPlotY(y);
        int red = 0;
        // Five columns by three rows make 15 probes, and each accepts the rows next to it. At
        // least 10 must be red, which leaves up to five for the curve crossing the mark.
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; dy += 2)
                if (SeenAt(graph, px + dx, py + dy, clRed)) ++red;
        EXPECT_GE(red, 10) << x << " / " << y << ": " << red;
    }
    // The captions of a and b, in this order, as the panel shows them.
    static QStringList Values() { return {gBellCurvePanel->Label1->Caption(), gBellCurvePanel->Label2->Caption()}; }
    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        // Does nothing unless KV_SHOTS names a folder, so an ordinary run does not pay for the
        // wait below.
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        QTest::qWait(300);
        QDir().mkpath(root + QStringLiteral("/BellCurveRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/BellCurveRoad/") + name +
                                                              QStringLiteral(".png"));
    }

    TopicGraphStyle saved_{};
};

TEST_F(BellCurveRoad, ScrollBarsAndPointsRedrawTheCurveAndItsMarks) {
    bool shown = false;
    test::ModalScript modal;
    // Must be registered before the menu item is triggered, because the trigger does not return
    // until the window is closed.
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gBellCurvePanel, nullptr);
        EXPECT_TRUE(gBellCurvePanel->isVisible());
        EXPECT_EQ(gBellCurvePanel->Caption(), QStringLiteral("Bell-shaped curve "));
        EXPECT_EQ(gBellCurvePanel->Label3->Caption(), QStringLiteral("Parameter a:"));
        EXPECT_EQ(gBellCurvePanel->Label4->Caption(), QStringLiteral("Parameter b:"));
        EXPECT_EQ(gBellCurvePanel->Chb_Punkte->Caption(), QStringLiteral("Points"));
        EXPECT_FALSE(gBellCurvePanel->Chb_Punkte->Checked());
        EXPECT_EQ(GraphMode, kModeBellCurve);
        // Ties the record changed in SetUp to the one the topic uses; under another index the
        // fixed colour and the hidden axes would not apply.
        EXPECT_EQ(GraphStyleIndex, kRecord);
        EXPECT_EQ(Panel(1), QStringLiteral(" Bell-shaped curve "));
        EXPECT_EQ(Values(), (QStringList{"0.1", "6.0"}));
        ExpectCurve(graph, 0.1, 6);
        EXPECT_EQ(RedPixels(), 0);

        // The marks at the start position: IP at -+7.071, height 3.639, Max (0 / 6).
        QTest::mouseClick(gBellCurvePanel->Chb_Punkte, Qt::LeftButton);
        ASSERT_TRUE(gBellCurvePanel->Chb_Punkte->Checked());
        // The inflection points lie at x = 1 / (a * sqrt(2)) on either side, at height b *
        // e^(-1/2): for a = 0.1 and b = 6 that is 7.071 and 3.639.
        ExpectMark(graph, 7.0710678, 6 * std::exp(-0.5));
        ExpectMark(graph, -7.0710678, 6 * std::exp(-0.5));
        ExpectMark(graph, 0, 6);

        // Narrower and opening downwards: a minimum.
        gBellCurvePanel->Scr_A->SetPosition(8);
        // The bars count in tenths: position 8 gives a = 0.8, position -35 gives b = -3.5. The
        // inflection points move in to 0.884.
        gBellCurvePanel->Scr_B->SetPosition(-35);
        EXPECT_EQ(Values(), (QStringList{"0.8", "-3.5"}));
        ExpectCurve(graph, 0.8, -3.5);
        ExpectMark(graph, 0.8838835, -3.5 * std::exp(-0.5));
        ExpectMark(graph, -0.8838835, -3.5 * std::exp(-0.5));
        ExpectMark(graph, 0, -3.5);

        // a = 0: the line y = b and no marks.
        gBellCurvePanel->Scr_A->SetPosition(0);
        // The box for the points is still checked here, so the missing red comes from a = 0 alone.
        ExpectCurve(graph, 0, -3.5);
        EXPECT_EQ(RedPixels(), 0);

        {
            test::ScopedDecimalSeparator comma(u',');
            // The formula squares a, so -0.4 gives the same curve as 0.4, with the inflection
            // points at 1.768; only the label shows the sign.
            gBellCurvePanel->Scr_A->SetPosition(-4);
            gBellCurvePanel->Scr_B->SetPosition(45);
            EXPECT_EQ(Values(), (QStringList{"-0,4", "4,5"}));
            ExpectCurve(graph, -0.4, 4.5);
            ExpectMark(graph, 1.7677670, 4.5 * std::exp(-0.5));
            ExpectMark(graph, -1.7677670, 4.5 * std::exp(-0.5));
            test::Snapshot(graph, QStringLiteral("bell-points"));
            ScreenShot(QStringLiteral("bell-points"));
        }
        // Both bars at their ends: still a curve, nothing lost.
        gBellCurvePanel->Scr_A->SetPosition(80);
        gBellCurvePanel->Scr_B->SetPosition(-80);
        // With a = 8 the inflection points are only 0.088 from the middle, so just the mark of the
        // minimum at (0 / -8) is probed.
        ExpectMark(graph, 0, -8);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Glockenkurve");
    // Objects queued for deletion go only here; the null checks below rely on it.
    test::ProcessDeferredDeletes();
    // Fails the test if the window never opened, as none of the checks in the script would have
    // run.
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gBellCurvePanel, nullptr);
    EXPECT_EQ(GraphItemList, nullptr);
    EXPECT_EQ(GraphFormulaList, nullptr);
    EXPECT_EQ(Panel(1), QString());
}

TEST_F(BellCurveRoad, HideShowsAgainAndEscEndsTheTopicButKeepsTheGraphWindow) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        auto& graph = static_cast<GraphWindow&>(form);
        QCoreApplication::processEvents();
        ASSERT_NE(gBellCurvePanel, nullptr);
        EXPECT_FALSE(graph.Btn_Operationsformular->Enabled());
        // Moves b off its start value 6.0, so that the 2.5 read after showing the panel again
        // proves that hiding did not reset it.
        gBellCurvePanel->Scr_B->SetPosition(25);
        test::Click(*gBellCurvePanel, "Btn_Hide");
        EXPECT_FALSE(gBellCurvePanel->isVisible());
        EXPECT_TRUE(graph.Btn_Operationsformular->Enabled());
        test::Click(graph, "Btn_Operationsformular");
        EXPECT_TRUE(gBellCurvePanel->isVisible());
        EXPECT_EQ(gBellCurvePanel->Label2->Caption(), QStringLiteral("2.5"));
        QTest::keyClick(gBellCurvePanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gBellCurvePanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(TopicFormOpen, 0);
        EXPECT_EQ(gGraphWindow, &graph);
        EXPECT_TRUE(graph.isVisible());
        // Redraws with the topic ended; a curve left over from before or drawn again would show up
        // in the scan below.
        graph.MausOperation(graph.Pb_PaintBox2);
        for (int column = 0; column < PlotWidth; column += 10)
            for (int row = 0; row < GraphObjectLayer->Height(); row += 3)
                ASSERT_NE(GraphObjectLayer->Canvas().Pixel(column, row), kCurve) << column << ", " << row;
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Glockenkurve");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
}

}  // namespace
}  // namespace kv
