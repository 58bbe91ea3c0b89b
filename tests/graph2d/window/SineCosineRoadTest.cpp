// The road of "Parameters Sine-Cosine": from the Analysis menu to the graph
// window with its side panel, the scroll bars and radio buttons redrawing
// the curves, the value labels in both separators, the item list and its
// line captions, "&Hide", Esc, and back.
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
#include "graph2d/scaling/LinearScalingDialog.h"
#include "graph2d/scaling/NonLinearScalingDialog.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "support/ModalScript.h"
#include "topics/calculus/SineCosinePanel.h"

namespace kv {
namespace {

constexpr std::size_t kRecord = 80;
constexpr TColor kSine = clGreen, kCosine = clBlue;

class SineCosineRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        saved_ = GraphStyles[kRecord];
        // A plain white picture: no axes or grid, so the probes see the curves.
        TopicGraphStyle& style = GraphStyles[kRecord];
        style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
        style.Colors[0] = kSine;
        style.Colors[1] = kCosine;
        style.Styles[0] = style.Styles[1] = 0;
        style.Bold[0] = style.Bold[1] = 0;
    }
    void TearDown() override {
        GraphStyles[kRecord] = saved_;
        MainWindowTest::TearDown();
    }

    // Whether the curve y(x) passes within a pixel of the sampled column, on
    // the figure layer and, where the graph area reaches that far, where the
    // user sees it.
    static bool CurveAt(GraphWindow& graph, int column, long double y, TColor colour) {
        const int row = WorldToPlotY(y);
        const int left = graph.Pb_PaintBox2->Left() - PaintBoxReserve2;
        const int top = graph.Pb_PaintBox2->Top() - PaintBoxReserve - 28 + 4;
        Canvas& screen = graph.PaintBox1Canvas();
        const bool onScreen = screen.Pixel(column + left, row + top) >= 0;
        bool onLayer = false, seen = !onScreen;
        for (int dy = -1; dy <= 1; ++dy) {
            onLayer = onLayer || GraphObjectLayer->Canvas().Pixel(column, row + dy) == colour;
            seen = seen || screen.Pixel(column + left, row + dy + top) == colour;
        }
        return onLayer && seen;
    }
    // Probes every tenth sample column against the parameters, right of the
    // result texts and within the framed plot.
    static void ExpectCurves(GraphWindow& graph, double a, double b, double c, double d, bool sine, bool cosine) {
        int probed = 0;
        for (int column = 240; column < std::min(PlotWidth, 720); column += 30) {
            const long double x = ViewXMin + column * ViewScaleX;
            const long double s = a * std::sin(b * x + c) + d, k = a * std::cos(b * x + c) + d;
            if (WorldToPlotY(s) < 0 || WorldToPlotY(s) >= GraphObjectLayer->Height()) continue;
            if (WorldToPlotY(k) < 0 || WorldToPlotY(k) >= GraphObjectLayer->Height()) continue;
            ++probed;
            EXPECT_EQ(CurveAt(graph, column, s, kSine), sine) << "sine at column " << column;
            if (std::abs(WorldToPlotY(k) - WorldToPlotY(s)) > 3) {
                EXPECT_EQ(CurveAt(graph, column, k, kCosine), cosine) << "cosine at column " << column;
            }
        }
        EXPECT_GT(probed, 10);
    }
    static QStringList Values() {
        return {gSineCosinePanel->Label1->Caption(), gSineCosinePanel->Label2->Caption(), gSineCosinePanel->Label3->Caption(),
                gSineCosinePanel->Label4->Caption()};
    }
    // The whole screen, graph and panel together, for people to look at
    // (only when KV_SHOTS is set).
    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        QTest::qWait(300);
        QDir().mkpath(root + QStringLiteral("/SineCosineRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/SineCosineRoad/") + name +
                                                              QStringLiteral(".png"));
    }

    TopicGraphStyle saved_{};
};

TEST_F(SineCosineRoad, ScrollBarsAndRadioButtonsRedrawTheCurves) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gSineCosinePanel, nullptr);
        EXPECT_TRUE(gSineCosinePanel->isVisible());
        EXPECT_EQ(gSineCosinePanel->Caption(), QStringLiteral("Parameters Sine - Cosine"));
        // At the plot box's lower right corner, where the window's resize
        // put it, kept on the screen.
        test::ExpectAtThePlotBoxCorner(graph, *gSineCosinePanel);
        EXPECT_EQ(GraphMode, kModeSineCosineParameters);
        EXPECT_EQ(GraphStyleIndex, kRecord);
        EXPECT_EQ(Panel(1), QStringLiteral(" Parameters Sine-Cosine"));
        EXPECT_TRUE(gSineCosinePanel->Rb_Sinus->Checked());
        EXPECT_EQ(Values(), (QStringList{"a = 2.00", "b = 2.00", "c = 0.00", "d = 0.00"}));
        ExpectCurves(graph, 2, 2, 0, 0, true, false);
        EXPECT_EQ(PlotStep, 3);

        // The scroll bars move the curve; the labels follow.
        gSineCosinePanel->Scr_Param_a->SetPosition(-150);
        gSineCosinePanel->Scr_Param_b->SetPosition(75);
        gSineCosinePanel->Scr_Param_c->SetPosition(120);
        gSineCosinePanel->Scr_Param_d->SetPosition(-90);
        EXPECT_EQ(Values(), (QStringList{"a = -1.50", "b = 0.75", "c = 1.20", "d = -0.90"}));
        ASSERT_NE(GraphItemList, nullptr);
        EXPECT_EQ(*GraphItemList, QStringList{"0"});
        ExpectCurves(graph, -1.5, 0.75, 1.2, -0.9, true, false);

        const struct {
            RadioButton* button;
            QStringList items;
            bool sine, cosine;
        } choices[] = {
            {gSineCosinePanel->Rb_CoSinus, {"1"}, false, true},
            {gSineCosinePanel->Rb_Beide, {"0", "1"}, true, true},
            {gSineCosinePanel->Rb_Sinus, {"0"}, true, false},
        };
        for (const auto& choice : choices) {
            SCOPED_TRACE(choice.button->Caption().toStdString());
            QTest::mouseClick(choice.button, Qt::LeftButton);
            ASSERT_TRUE(choice.button->Checked());
            EXPECT_EQ(*GraphItemList, choice.items);
            ExpectCurves(graph, -1.5, 0.75, 1.2, -0.9, choice.sine, choice.cosine);
        }

        // Both curves at a steeper setting, with the decimal comma.
        {
            test::ScopedDecimalSeparator comma(u',');
            QTest::mouseClick(gSineCosinePanel->Rb_Beide, Qt::LeftButton);
            gSineCosinePanel->Scr_Param_a->SetPosition(325);
            gSineCosinePanel->Scr_Param_b->SetPosition(-140);
            gSineCosinePanel->Scr_Param_c->SetPosition(-50);
            gSineCosinePanel->Scr_Param_d->SetPosition(100);
            EXPECT_EQ(Values(), (QStringList{"a = 3,25", "b = -1,40", "c = -0,50", "d = 1,00"}));
            ExpectCurves(graph, 3.25, -1.4, -0.5, 1, true, true);
            test::Snapshot(graph, QStringLiteral("both"));
            ScreenShot(QStringLiteral("sine-cosine-both"));
        }
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_SinusCosinus");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gSineCosinePanel, nullptr);
    EXPECT_EQ(GraphMode, 0);
    EXPECT_EQ(GraphItemList, nullptr);
    EXPECT_EQ(GraphFormulaList, nullptr);
    EXPECT_EQ(Panel(1), QString());
}

TEST_F(SineCosineRoad, TheLineListOfTheLinearScalingNamesTheChosenCurves) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        QCoreApplication::processEvents();
        ASSERT_NE(gSineCosinePanel, nullptr);
        const struct {
            RadioButton* button;
            QStringList item0, item1;
        } cases[] = {
            {gSineCosinePanel->Rb_Sinus, {"Sine "}, {"Sine "}},
            {gSineCosinePanel->Rb_CoSinus, {"Cosine "}, {"Cosine "}},
            {gSineCosinePanel->Rb_Beide, {"Sine "}, {"Cosine "}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.button->Caption().toStdString());
            QTest::mouseClick(c.button, Qt::LeftButton);
            // The dialogs are modal: each opening reads the panel as it is then.
            CreateFormIfNeeded(gLinearScalingDialog);
            CreateFormIfNeeded(gNonLinearScalingDialog);
            EXPECT_EQ(gLinearScalingDialog->LineCaptions(0, 0), c.item0);
            EXPECT_EQ(gLinearScalingDialog->LineCaptions(1, 1), c.item1);
            // The non-linear dialog has no rule for the topic.
            EXPECT_TRUE(gNonLinearScalingDialog->LineCaptions(0, 0).isEmpty());
            gLinearScalingDialog->Free();
            gNonLinearScalingDialog->Free();
        }
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_SinusCosinus");
    test::ProcessDeferredDeletes();
}

TEST_F(SineCosineRoad, HideShowsAgainAndEscEndsTheTopicButKeepsTheGraphWindow) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        auto& graph = static_cast<GraphWindow&>(form);
        QCoreApplication::processEvents();
        ASSERT_NE(gSineCosinePanel, nullptr);
        EXPECT_TRUE(graph.Btn_Operationsformular->isVisible());
        EXPECT_FALSE(graph.Btn_Operationsformular->Enabled());
        gSineCosinePanel->Scr_Param_d->SetPosition(250);
        // "&Hide", then "Show operation form": the same panel with its settings.
        test::Click(*gSineCosinePanel, "Btn_Hide");
        EXPECT_FALSE(gSineCosinePanel->isVisible());
        EXPECT_TRUE(graph.Btn_Operationsformular->Enabled());
        test::Click(graph, "Btn_Operationsformular");
        EXPECT_TRUE(gSineCosinePanel->isVisible());
        EXPECT_FALSE(graph.Btn_Operationsformular->Enabled());
        EXPECT_EQ(gSineCosinePanel->Label4->Caption(), QStringLiteral("d = 2.50"));
        // Esc closes the panel and ends the topic; the graph window stays.
        QTest::keyClick(gSineCosinePanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gSineCosinePanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(TopicFormOpen, 0);
        EXPECT_EQ(gGraphWindow, &graph);
        EXPECT_TRUE(graph.isVisible());
        // A redraw without the topic draws no curve any more.
        graph.Scr_ZyklBewegungChangeChange(graph.Pb_PaintBox2);
        for (int column = 0; column < PlotWidth; column += 10)
            for (int row = 0; row < GraphObjectLayer->Height(); row += 3)
                ASSERT_NE(GraphObjectLayer->Canvas().Pixel(column, row), kSine) << column << ", " << row;
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_SinusCosinus");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
}

}  // namespace
}  // namespace kv
