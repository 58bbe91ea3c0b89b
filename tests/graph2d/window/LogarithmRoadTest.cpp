// The road of "Logarithmic functions": from the Analysis menu to the graph
// window with its side panel, the scroll bars redrawing the curve at three
// settings probed by pixel, the value labels in both separators, the side
// of the y axis without a curve, base 1, "&Hide", Esc, and back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "TopicPanelPlace.h"
#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "support/ModalScript.h"
#include "topics/calculus/LogarithmPanel.h"

namespace kv {
namespace {

constexpr std::size_t kRecord = 81;
constexpr TColor kCurve = clGreen;

class LogarithmRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        saved_ = GraphStyles[kRecord];
        // A plain white picture: no axes or grid, so the probes see the curve.
        TopicGraphStyle& style = GraphStyles[kRecord];
        style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
        style.Colors[0] = kCurve;
        style.Styles[0] = 0;
        style.Bold[0] = 0;
    }
    void TearDown() override {
        GraphStyles[kRecord] = saved_;
        MainWindowTest::TearDown();
    }

    // Whether the curve passes within a pixel of the sampled column at the
    // row of y, on the figure layer and, where the graph area reaches that
    // far, where the user sees it.
    static bool CurveAt(GraphWindow& graph, int column, long double y) {
        const int row = WorldToPlotY(y);
        const int left = graph.Pb_PaintBox2->Left() - PaintBoxReserve2;
        const int top = graph.Pb_PaintBox2->Top() - PaintBoxReserve - 28 + 4;
        Canvas& screen = graph.PaintBox1Canvas();
        const bool onScreen = screen.Pixel(column + left, row + top) >= 0;
        bool onLayer = false, seen = !onScreen;
        for (int dy = -1; dy <= 1; ++dy) {
            onLayer = onLayer || GraphObjectLayer->Canvas().Pixel(column, row + dy) == kCurve;
            seen = seen || screen.Pixel(column + left, row + dy + top) == kCurve;
        }
        return onLayer && seen;
    }
    static bool CurveInColumns(int from, int to) {
        for (int column = std::max(from, 0); column <= std::min(to, GraphObjectLayer->Width() - 1); ++column)
            for (int row = 0; row < GraphObjectLayer->Height(); ++row)
                if (GraphObjectLayer->Canvas().Pixel(column, row) == kCurve) return true;
        return false;
    }
    // Probes the sample columns right of the texts against the closed form
    // log_a(b*x) + c, and the other side of the y axis for emptiness.
    static void ExpectCurve(GraphWindow& graph, double a, double b, double c) {
        int probed = 0;
        const int axis = WorldToPlotX(0);
        for (int column = 0; column < std::min(PlotWidth, 900); column += 3) {
            const long double x = ViewXMin + column * ViewScaleX;
            if (!(b * x > 0) || std::abs(column - axis) <= 3) continue;
            const int row = WorldToPlotY(std::log(b * x) / std::log(a) + c);
            if (row < 70 || row >= GraphObjectLayer->Height() - 1) continue;   // below the texts
            ++probed;
            EXPECT_TRUE(CurveAt(graph, column, std::log(b * x) / std::log(a) + c)) << "column " << column;
        }
        EXPECT_GT(probed, 20);
        if (b > 0) EXPECT_FALSE(CurveInColumns(0, axis - 1));
        else EXPECT_FALSE(CurveInColumns(axis + 1, GraphObjectLayer->Width()));
    }
    static QStringList Values() {
        return {gLogarithmPanel->Label127->Caption(), gLogarithmPanel->Label128->Caption(), gLogarithmPanel->Label129->Caption()};
    }
    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        QTest::qWait(300);
        QDir().mkpath(root + QStringLiteral("/LogarithmRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/LogarithmRoad/") + name +
                                                              QStringLiteral(".png"));
    }

    TopicGraphStyle saved_{};
};

TEST_F(LogarithmRoad, ScrollBarsRedrawTheCurveAndItsLabels) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gLogarithmPanel, nullptr);
        EXPECT_TRUE(gLogarithmPanel->isVisible());
        EXPECT_EQ(gLogarithmPanel->Caption(), QStringLiteral("Logarithmic functions"));
        EXPECT_EQ(gLogarithmPanel->Label124->Caption(), QStringLiteral("Base:"));
        EXPECT_EQ(gLogarithmPanel->Label125->Caption(), QStringLiteral("Parameter a:"));
        EXPECT_EQ(gLogarithmPanel->Label126->Caption(), QStringLiteral("Parameter b:"));
        test::ExpectAtThePlotBoxCorner(graph, *gLogarithmPanel);
        EXPECT_EQ(GraphMode, kModeLogarithmicFunction);
        EXPECT_EQ(GraphStyleIndex, kRecord);
        EXPECT_EQ(Panel(1), QStringLiteral(" Logarithmic functions"));
        EXPECT_EQ(Values(), (QStringList{"0.20", "0.10", "0.10"}));
        ExpectCurve(graph, 0.2, 0.1, 0.1);
        EXPECT_EQ(PlotStep, 3);

        // A base above 1 and a negative factor: the curve moves left of the axis.
        gLogarithmPanel->Scr_Param_Log_a->SetPosition(250);
        gLogarithmPanel->Scr_Param_Log_b->SetPosition(-35);
        gLogarithmPanel->Scr_Param_Log_c->SetPosition(-125);
        EXPECT_EQ(Values(), (QStringList{"2.50", "-0.35", "-1.25"}));
        ExpectCurve(graph, 2.5, -0.35, -1.25);

        // Base 1: no function, no curve.
        gLogarithmPanel->Scr_Param_Log_a->SetPosition(100);
        EXPECT_FALSE(CurveInColumns(0, GraphObjectLayer->Width()));

        {
            test::ScopedDecimalSeparator comma(u',');
            gLogarithmPanel->Scr_Param_Log_a->SetPosition(1000);
            gLogarithmPanel->Scr_Param_Log_b->SetPosition(50);
            gLogarithmPanel->Scr_Param_Log_c->SetPosition(300);
            EXPECT_EQ(Values(), (QStringList{"10,00", "0,50", "3,00"}));
            ExpectCurve(graph, 10, 0.5, 3);
            test::Snapshot(graph, QStringLiteral("base-ten"));
            ScreenShot(QStringLiteral("logarithm-base-ten"));
        }
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Logarithmus");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gLogarithmPanel, nullptr);
    EXPECT_EQ(GraphItemList, nullptr);
    EXPECT_EQ(GraphFormulaList, nullptr);
    EXPECT_EQ(Panel(1), QString());
}

TEST_F(LogarithmRoad, HideShowsAgainAndEscEndsTheTopicButKeepsTheGraphWindow) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        auto& graph = static_cast<GraphWindow&>(form);
        QCoreApplication::processEvents();
        ASSERT_NE(gLogarithmPanel, nullptr);
        EXPECT_FALSE(graph.Btn_Operationsformular->Enabled());
        gLogarithmPanel->Scr_Param_Log_c->SetPosition(-250);
        test::Click(*gLogarithmPanel, "Btn_Hide");
        EXPECT_FALSE(gLogarithmPanel->isVisible());
        EXPECT_TRUE(graph.Btn_Operationsformular->Enabled());
        test::Click(graph, "Btn_Operationsformular");
        EXPECT_TRUE(gLogarithmPanel->isVisible());
        EXPECT_EQ(gLogarithmPanel->Label129->Caption(), QStringLiteral("-2.50"));
        QTest::keyClick(gLogarithmPanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gLogarithmPanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(TopicFormOpen, 0);
        EXPECT_EQ(gGraphWindow, &graph);
        EXPECT_TRUE(graph.isVisible());
        graph.Scr_ZyklBewegungChangeChange(graph.Pb_PaintBox2);
        EXPECT_FALSE(CurveInColumns(0, GraphObjectLayer->Width()));
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Logarithmus");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
}

// In the window maximised on a screen of 1600 x 1000 the plot runs over the
// whole x range it shows: the x axis reaches x = 19 and the curve is drawn
// between 16 and 20, where a blank strip was left.
TEST_F(LogarithmRoad, ThePlotFillsItsWholeRange) {
    SetScreen(1600, 1000);
    TopicGraphStyle& style = GraphStyles[kRecord];
    style.KoordZeig = 1;
    style.KoordCol = clBlue;
    test::ModalScript modal;
    bool shown = false;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        // The window maximised on that screen, under a title bar.
        auto& graph = static_cast<GraphWindow&>(form);
        graph.SetWindowState(WindowState::Normal);
        graph.SetClientSize(1600, 1000 - 24);
        QCoreApplication::processEvents();
        shown = true;
        ASSERT_NE(gLogarithmPanel, nullptr);
        gLogarithmPanel->Scr_Param_Log_a->SetPosition(250);   // y = log_2.5(0.5 x) + 0.1: 2.4 to 2.7 over 16..20
        gLogarithmPanel->Scr_Param_Log_b->SetPosition(50);
        ASSERT_EQ(Values(), (QStringList{"2.50", "0.50", "0.10"}));
        ASSERT_EQ(ViewXMax, 20);
        for (const double x : {16.5, 17.5, 18.5, 19.5}) {
            SCOPED_TRACE(x);
            const int column = WorldToPlotX(x);
            EXPECT_TRUE(CurveAt(graph, column, std::log(0.5 * x) / std::log(2.5) + 0.1));
        }
        bool axis = false;
        const int axisColumn = WorldToPlotX(19) + 45;
        for (int row = static_cast<int>(ViewOriginY) - 2; row <= static_cast<int>(ViewOriginY) + 10; ++row)
            axis = axis || GraphPicture->Canvas().Pixel(axisColumn, row) == clBlue;
        EXPECT_TRUE(axis);
        ScreenShot(QStringLiteral("logarithm-whole-range"));
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Logarithmus");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace kv
