// The graph window opened in the modes of the logistic equation, the vector
// addition, the resultant, the display formats of complex numbers, the
// parabola through three points and the normal distribution: each creates
// its own parameter form, draws its figure on the object layer and redraws
// when a control of its form changes. A snapshot of each for a look.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWindow>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/painters/IllustrationRoutines.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/gfx/Bitmap.h"
#include "support/BaseScripts.h"
#include "support/ModalScript.h"
#include "topics/algebra/ParabolaLineWindow.h"
#include "topics/calculus/IntegrationPanel.h"
#include "topics/graph-topic-frame/TopicPointsDialog.h"
#include "topics/numbers/ComplexFormatsPanel.h"
#include "topics/calculus/LogisticPanel.h"
#include "topics/vectors/VectorAddition2DPanel.h"
#include "topics/algebra/ThreePointParabolaPanel.h"
#include "topics/stochastics/NormalDistributionPanel.h"

namespace kv {
namespace {

int Pixels(TColor colour) {
    int n = 0;
    for (int x = 0; x < GraphObjectLayer->Width(); ++x)
        for (int y = 0; y < GraphObjectLayer->Height(); ++y)
            if (GraphObjectLayer->Canvas().Pixel(x, y) == colour) ++n;
    return n;
}

class FigureTopicsRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // The start of an interactive graph topic, as the topic commands make it,
    // with the window's part run by `check`.
    void Open(std::uint8_t mode, const std::function<void(GraphWindow&)>& check,
              const std::function<void(test::ModalScript&)>& dialogs = {}) {
        bool shown = false;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            shown = true;
            QCoreApplication::processEvents();
            check(static_cast<GraphWindow&>(form));
            test::Snapshot(form, QStringLiteral("mode%1").arg(mode));
            if (Form* panel = ParameterFormOfMode(mode)) test::Snapshot(*panel, QStringLiteral("panel%1").arg(mode));
            form.Close();
        });
        if (dialogs) dialogs(modal);
        TopicFormOpen = 1;
        PickersEnabled = 1;
        GraphMode = mode;
        GraphStyleIndex = static_cast<std::uint8_t>(mode + 52);
        TopicRedrawByMausOperation = 1;
        GraphShowText = 1;
        GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
        CreateFormIfNeeded(gGraphWindow);
        GraphFormulaListMode = 1;
        GraphFormulaList = std::make_unique<QStringList>(QStringList{QStringLiteral("(X)")});
        ShowFormModal(gGraphWindow, 1);
        GraphItemList.reset();
        GraphFormulaList.reset();
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(shown);
    }
};

TEST_F(FigureTopicsRoad, LogisticEquationIDrawsTheCobwebAndCountsItsSteps) {
    Open(kModeLogisticEquationI, [](GraphWindow&) {
        ASSERT_NE(gLogisticPanel, nullptr);
        EXPECT_EQ(gLogisticPanel->Label1->Caption(), QStringLiteral("20"));
        const int before = Pixels(clBlue);
        EXPECT_GT(before, 0);
        gLogisticPanel->Scr_Param_R->SetPosition(200);
        EXPECT_EQ(gLogisticPanel->Label1->Caption(), QStringLiteral("200"));
        EXPECT_GT(Pixels(clRed), 0);   // the marks of A and B
    });
    EXPECT_EQ(gLogisticPanel, nullptr);
}

// The typed point of the cobweb stands at x = 0.5 with a height from 0 to
// below 4.
TEST_F(FigureTopicsRoad, LogisticEquationITakesATypedParameterPoint) {
    test::HelpRecorder help;
    Open(
        kModeLogisticEquationI,
        [](GraphWindow&) {
            ASSERT_NE(gLogisticPanel, nullptr);
            test::Click(*gLogisticPanel, "bsSkinSpeedButton1");
            test::ProcessDeferredDeletes();
            EXPECT_EQ(PointX[1], 0.5);
            EXPECT_EQ(PointY[1], 2.5);
        },
        [](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form325"), [](Form& dialog) {
                auto& points = static_cast<TopicPointsDialog&>(dialog);
                EXPECT_EQ(points.Lbl_A->Caption(), QStringLiteral("P:"));
                EXPECT_FALSE(points.Ed_P1X->Enabled());
                EXPECT_FALSE(points.Ed_P2X->Visible());
                // The dialog has no page of its own: F1 opens the page of the
                // graph topic it was opened from.
                QTest::keyClick(points.focusWidget() ? points.focusWidget() : &points, Qt::Key_F1);
                for (const char* refused : {"4", "-0.5"}) {
                    points.Ed_P1Y->SetText(QString::fromLatin1(refused));
                    test::Click(points, "BtnOK");
                    EXPECT_EQ(points.ModalResult(), mrNone) << refused;
                }
                points.Ed_P1Y->SetText(QStringLiteral("2.5"));
                test::Click(points, "BtnOK");
            });
        });
    ASSERT_EQ(help.Requests().size(), 1u);
    EXPECT_EQ(help.Requests()[0].Context, 26200);
}

TEST_F(FigureTopicsRoad, LogisticEquationIIDrawsTheIterates) {
    Open(kModeLogisticEquationII, [](GraphWindow&) {
        ASSERT_NE(gLogisticIIPanel, nullptr);
        EXPECT_EQ(gLogisticIIPanel->Label1->Caption(), QStringLiteral("3.10"));
        EXPECT_EQ(gLogisticIIPanel->Label3->Caption(), QStringLiteral("0.05"));
        gLogisticIIPanel->Scr_Param_R->SetPosition(400);
        EXPECT_EQ(gLogisticIIPanel->Label1->Caption(), QStringLiteral("4.00"));
        EXPECT_GT(Pixels(clBlack), 0);
    });
}

TEST_F(FigureTopicsRoad, VectorAdditionDrawsTheChainAndTheResultant) {
    Open(kModeVectorAddition, [](GraphWindow&) {
        ASSERT_NE(gVectorAddition2DPanel, nullptr);
        EXPECT_EQ(PointCount, 3);
        EXPECT_GT(Pixels(clBlue), 0);    // the vectors' heads
        EXPECT_GT(Pixels(clGreen), 0);   // the component arrows
        QTest::mouseClick(gVectorAddition2DPanel->Chb_Hilfslinien, Qt::LeftButton);
        EXPECT_EQ(Pixels(clGreen), 0);
        // "&Points" opens the point form of the polygon topics.
        test::Click(*gVectorAddition2DPanel, "bsSkinSpeedButton1");
    }, [](test::ModalScript& modal) {
        modal.Expect(QStringLiteral("Form327"), [](Form& points) { points.Close(); });
    });
}

TEST_F(FigureTopicsRoad, ResultantDrawsTheSumOfTheTwoVectors) {
    Open(kModeResultant, [](GraphWindow&) {
        ASSERT_NE(gResultantPanel, nullptr);
        EXPECT_EQ(PointCount, 2);
        EXPECT_GT(Pixels(clRed), 0);   // the resultant's head
        EXPECT_GT(Pixels(clYellow), 0);
    });
}

// "Points" of the Resultant panel opens "Point coordinates" modally above
// the panel (the window manager keeps it above the window it is transient
// for), not above the graph window under the panel, which the panel, kept on
// top, would then cover.
TEST_F(FigureTopicsRoad, ResultantPointsDialogStandsAboveItsPanel) {
    const QWindow *panel = nullptr, *above = nullptr;
    Open(
        kModeResultant,
        [&](GraphWindow&) {
            ASSERT_NE(gResultantPanel, nullptr);
            gResultantPanel->activateWindow();   // the user's click in the panel
            ASSERT_TRUE(QTest::qWaitForWindowActive(gResultantPanel));
            panel = gResultantPanel->windowHandle();
            test::Click(*gResultantPanel, "bsSkinSpeedButton1");
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
                EXPECT_EQ(dialog.Caption(), QStringLiteral("Point coordinates"));
                above = dialog.windowHandle()->transientParent();
                dialog.Close();
            });
        });
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(above, panel);
}

TEST_F(FigureTopicsRoad, ComplexFormatsDrawTheVectorAndSkipAnEmptyInput) {
    Open(kModeComplexFormats, [](GraphWindow&) {
        ASSERT_NE(gComplexFormatsPanel, nullptr);
        EXPECT_GT(Pixels(clBlue), 0);
        // Another conversion empties both edits: nothing is drawn, nothing fails.
        QTest::mouseClick(gComplexFormatsPanel->RadioButton3, Qt::LeftButton);
        EXPECT_EQ(gComplexFormatsPanel->Label1->Caption(), QStringLiteral("x ="));
        EXPECT_EQ(Pixels(clBlue), 0);
        gComplexFormatsPanel->Ed_1->SetText(QStringLiteral("3"));
        gComplexFormatsPanel->Ed_2->SetText(QStringLiteral("-4"));
        QTest::mouseClick(gComplexFormatsPanel->SpeedButton2, Qt::LeftButton);
        EXPECT_GT(Pixels(clBlue), 0);
    });
}

TEST_F(FigureTopicsRoad, ParabolaThroughThreePointsHandsItsCoefficientsToTheCalculation) {
    Open(kModeParabolaThreePoints, [](GraphWindow& graph) {
        ASSERT_NE(gThreePointParabolaPanel, nullptr);
        ASSERT_NE(gParabolaLineWindow, nullptr);
        EXPECT_EQ(PointCount, 3);
        // Through (6/6), (-6/2), (9/2): y = -x^2/9 + x/3 + 8 (python3 fractions).
        EXPECT_NEAR(Quadratic1A, -1.0 / 9, 1e-12);
        EXPECT_NEAR(Quadratic1B, 1.0 / 3, 1e-12);
        EXPECT_NEAR(Quadratic1C, 8, 1e-12);
        QTest::mouseClick(gThreePointParabolaPanel->Rb_Par_Ger, Qt::LeftButton);
        EXPECT_EQ(PointCount, 4);
        EXPECT_TRUE(gThreePointParabolaPanel->Scr_Parab_Streck->isVisible());
        ASSERT_NE(GraphItemList, nullptr);
        EXPECT_EQ(GraphItemList->size(), 2);
        // The line through P4 (1/5) with slope 0.1.
        EXPECT_NEAR(Quadratic2B, 0.1, 1e-12);
        EXPECT_NEAR(Quadratic2C, 4.9, 1e-12);
        EXPECT_GT(Pixels(clRed), 0);   // its intersection points with the parabola
        EXPECT_GT(Pixels(clGreen), 0);   // and the parabola's zeros
        // P2 under P1: no parabola passes through the points, nothing of the
        // figure is drawn and the coefficients stay as they were.
        PointX[2] = PointX[1];
        graph.MausOperation(graph.Pb_PaintBox2);
        EXPECT_EQ(Pixels(clRed), 0);
        EXPECT_EQ(Pixels(clGreen), 0);
        EXPECT_NEAR(Quadratic1A, -1.0 / 9, 1e-12);
    });
    EXPECT_EQ(gParabolaLineWindow, nullptr);
}

TEST_F(FigureTopicsRoad, NormalDistributionWritesItsParametersAndAddsTheDistribution) {
    Open(kModeNormalDistribution, [](GraphWindow&) {
        ASSERT_NE(gNormalDistributionPanel, nullptr);
        EXPECT_EQ(gNormalDistributionPanel->Label1->Caption(), QStringLiteral("0.00"));
        EXPECT_EQ(gNormalDistributionPanel->Label2->Caption(), QStringLiteral("4.00"));
        QTest::mouseClick(gNormalDistributionPanel->Chb_Verteilung, Qt::LeftButton);
        ASSERT_NE(GraphItemList, nullptr);
        EXPECT_EQ(*GraphItemList, (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
        gNormalDistributionPanel->Scr_My->SetPosition(-250);
        EXPECT_EQ(gNormalDistributionPanel->Label1->Caption(), QStringLiteral("-2.50"));
    });
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// Analysis > "&Integrals", its example with a variable range: the graph
// window's integration panel, the area between the two functions in the
// area's colour, and "Mark range" taking the two range points away.
TEST_F(FigureTopicsRoad, IntegralsWithAVariableRangePaintTheAreaBetweenTheFunctions) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form108"), [&](Form& window) {
        test::Trigger(window, "Beispiel2variabel1");
        window.Close();
    });
    modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
        shown = true;
        QCoreApplication::processEvents();
        ASSERT_NE(gIntegrationPanel, nullptr);
        EXPECT_EQ(PointCount, 2);
        // The strokes of the area in its colour, which the example sets.
        ASSERT_NE(static_cast<TColor>(FillColours[46]), clWhite);
        EXPECT_GT(Pixels(static_cast<TColor>(FillColours[46])), 100);
        test::Snapshot(graph, QStringLiteral("mode72"));
        test::Snapshot(*gIntegrationPanel, QStringLiteral("panel72"));
        QTest::mouseClick(gIntegrationPanel->Chb_Bereich, Qt::LeftButton);
        EXPECT_EQ(PointCount, 0);
        graph.Close();
    });
    test::Trigger(*gMainWindow, "M_Integrale");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace kv
