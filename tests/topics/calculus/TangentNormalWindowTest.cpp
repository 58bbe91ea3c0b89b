// The "Tangent - Normal - Secant" window opened from the main menu: the
// calculation and its refusals, the selection switches, the hand-over to the
// graph window, the interactive tangent and secant with its panel, the
// examples and the symbolic derivative.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <QTest>
#include <cmath>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "platform/ui/EscapeKey.h"
#include "topics/calculus/SymbolicDerivativeWindow.h"
#include "topics/calculus/TangentSecantPanel.h"
#include "topics/calculus/TangentNormalWindow.h"
#include "topics/calculus/RunningPointPanel.h"

namespace kv {
namespace {

// What the graph window found when it opened.
struct GraphSeen {
    bool shown = false;
    std::uint8_t mode = 255, tangentGraph = 255, topicFormOpen = 255, formulaListMode = 255;
    QStringList formulas, items, kinds;
    long double position = 0;
    bool panel = false;
    QString caption;
};

class TangentNormalWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Opens the window from the main menu, runs `action` on it and closes it.
    void WithWindow(const std::function<void(TangentNormalWindow&)>& action,
                    const std::function<void(test::ModalScript&)>& more = {}) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form55"), [&action](Form& form) {
            action(static_cast<TangentNormalWindow&>(form));
            if (gTangentNormalWindow) QTest::keyClick(&form, Qt::Key_Escape);
        });
        if (more) more(modal);
        test::Trigger(*gMainWindow, "M_Tangente");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gTangentNormalWindow, nullptr);
    }

    static void ExpectGraph(test::ModalScript& modal, GraphSeen& seen,
                            const std::function<void(GraphWindow&)>& drive = {}) {
        modal.Expect(QStringLiteral("Form2"), [&seen, drive](Form& graph) {
            seen.shown = true;
            seen.mode = GraphMode;
            seen.tangentGraph = TangentNormalGraph;
            seen.topicFormOpen = TopicFormOpen;
            seen.formulaListMode = GraphFormulaListMode;
            if (GraphFormulaList) seen.formulas = *GraphFormulaList;
            if (GraphItemList) seen.items = *GraphItemList;
            if (GraphItemKinds) seen.kinds = *GraphItemKinds;
            seen.position = TangentValues[1];
            seen.panel = gTangentSecantPanel != nullptr;
            seen.caption = graph.Caption();
            if (drive) drive(static_cast<GraphWindow&>(graph));
            graph.Close();
        });
    }

    static QStringList MemoLines(TangentNormalWindow& w) { return w.Memo->Lines().ToStringList(); }
};

TEST_F(TangentNormalWindowTest, TheFirstExampleListsTangentAndNormal) {
    QStringList memo;
    bool startState = false;
    WithWindow([&](TangentNormalWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Tangent - Normal - Secant"));
        startState = w.Rb_Tangente->Checked() && w.Cb_Tangente->Checked() && w.Cb_Normale->Checked() &&
                     w.Chb_Pkt->Checked() && !w.Chb_Ableit->Checked() && w.Chb_PunktLauf->Enabled() &&
                     !w.Chb_PunktLauf->Checked() &&
                     StrToFloat(StripBlanks(w.Ed_X->Text())) == 1;
        test::Trigger(w, "Beispiel1");
        memo = MemoLines(w);
        test::Snapshot(w, QStringLiteral("example1"));
    });
    EXPECT_TRUE(startState);
    // sin 1 = 0.8414709848, cos 1 = 0.5403023059: the tangent's intercept
    // sin 1 - cos 1 = 0.3011686789 and angle arctan(cos 1) = 28.3824550°; the
    // normal's slope -1/cos 1 = -1.8508157177, its intercept sin 1 + 1/cos 1
    // = 2.6922867025 and its angle -61.6175450°.
    EXPECT_EQ(memo, (QStringList{" Values at analysed pos. X = 1:", " ", " ", " Function value f(x0) = 0.841471",
                                 QString::fromUtf8(" Function value of the 1st derivative f´(x0) = 0.540302"), " ",
                                 QString::fromUtf8(" Slope angle of the tangent: 28.382 °"),
                                 " Equation of the tangent: Y = 0.540302*X+0.301169", " ",
                                 QString::fromUtf8(" Slope angle of the normal: -61.618 °"),
                                 " Equation of the normal: Y = -1.850816*X+2.692287"}));
}

// The slope shown is f'(x0) to all of its six decimals, and so are the two
// line equations built from it.
TEST_F(TangentNormalWindowTest, TheSlopeAndTheLinesAreRightToTheirLastDecimal) {
    const struct {
        const char* formula;
        const char* position;
        const char* slope;
        const char* tangent;
        const char* normal;
    } cases[] = {
        // (sin x)' = cos x at 1.
        {"SIN(X)", "1", "0.540302", "Y = 0.540302*X+0.301169", "Y = -1.850816*X+2.692287"},
        // (e^x)' = e^x: e^2 = 7.3890560989; the tangent's intercept
        // e^2 - 2e^2 = -e^2; the normal -x/e^2 + e^2 + 2/e^2.
        {"E^X", "2", "7.389056", "Y = 7.389056*X-7.389056", "Y = -0.135335*X+7.659727"},
        // (-x^2 + 1)' = -2x = 0.2 at -0.1: the normal's slope is -1/0.2 = -5,
        // through (-0.1 | 0.99): intercept 0.99 - 0.5 = 0.49.
        {"-X^2+1", "-0.1", "0.200000", "Y = 0.200000*X+1.010000", "Y = -5.000000*X+0.490000"},
        // (x^4)' = 4x^3 = 108 at 3; tangent 108x - 243, normal -x/108 + 81 + 3/108.
        {"X^4", "3", "108.000000", "Y = 108.000000*X-243.000000", "Y = -0.009259*X+81.027778"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        QStringList memo;
        WithWindow([&](TangentNormalWindow& w) {
            test::SetText(w, "Ed_Formel", QString::fromLatin1(c.formula));
            test::SetText(w, "Ed_X", QString::fromLatin1(c.position));
            test::Click(w, "Btn_Berechnen");
            memo = MemoLines(w);
        });
        ASSERT_EQ(memo.size(), 11);
        EXPECT_EQ(memo[4].toStdString(), (QStringLiteral(" Function value of the 1st derivative f\u00B4(x0) = ") +
                                          QString::fromLatin1(c.slope)).toStdString());
        EXPECT_EQ(memo[7].toStdString(), std::string(" Equation of the tangent: ") + c.tangent);
        EXPECT_EQ(memo[10].toStdString(), std::string(" Equation of the normal: ") + c.normal);
    }
}

TEST_F(TangentNormalWindowTest, RefusesFunctionsItCannotUse) {
    const struct {
        const char* formula;
        const char* button;
        int message;
        bool graphEnabled;
    } cases[] = {
        {"", "Btn_Berechnen", 74, true},
        {"X^2+", "Btn_Berechnen", 74, false},
        {"K*X", "Btn_Berechnen", 74, false},
        {"X^2", "Btn_Berechnen", -1, true},
        {"", "Btn_Graph", 76, true},
        {"SIN(", "Btn_Graph", 74, true},
    };
    WithWindow([&](TangentNormalWindow& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.formula) + " " + c.button);
            test::MessageBoxScript boxes;
            w.Btn_Graph->SetEnabled(true);
            test::SetText(w, "Ed_Formel", QString::fromLatin1(c.formula));
            test::Click(w, c.button);
            if (c.message < 0) {
                EXPECT_TRUE(boxes.Shown().empty());
            } else {
                ASSERT_EQ(boxes.Shown().size(), 1u);
                EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
            }
            EXPECT_EQ(w.Btn_Graph->Enabled(), c.graphEnabled);
            // A refused graph leaves no topic flag behind.
            EXPECT_EQ(GraphMode, kModeNone);
            EXPECT_EQ(TangentNormalGraph, 0);
        }
        // A refused secant graph does not leave its mode behind either.
        {
            test::MessageBoxScript boxes;
            test::Click(w, "Rb_Analyse");
            test::SetText(w, "Ed_Formel", QString());
            test::Click(w, "Btn_Graph");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 76);
            EXPECT_EQ(GraphMode, kModeNone);
            EXPECT_EQ(TangentNormalGraph, 0);
            test::Click(w, "Rb_Tangente");
        }
        // Where the function is undefined the memo says so and nothing else.
        test::SetText(w, "Ed_Formel", QStringLiteral("1/X"));
        test::SetText(w, "Ed_X", QStringLiteral("0"));
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(MemoLines(w), QStringList{QStringLiteral(" Function not defined at this x-value ")});
    });
}

TEST_F(TangentNormalWindowTest, TheSelectionSwitchesTheAnalysisControls) {
    WithWindow([](TangentNormalWindow& w) {
        const std::vector<QWidget*> analysis{w.Cb_Tangente, w.Cb_Normale, w.Chb_Werte, w.Chb_Ableit, w.Chb_Pkt,
                                             w.Chb_Stelle_X, w.Ed_X, w.Memo, w.Btn_Berechnen};
        test::Click(w, "Rb_Analyse");
        for (QWidget* c : analysis) EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
        EXPECT_TRUE(w.Btn_Graph->isEnabled());
        EXPECT_EQ(w.Memo->Color(), clBtnFace);
        test::Snapshot(w, QStringLiteral("secant-selection"));
        test::Click(w, "Rb_Tangente");
        for (QWidget* c : analysis) EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
        EXPECT_EQ(w.Memo->Color(), clWindow);
        // The running point along the graph comes back with the other boxes.
        EXPECT_TRUE(w.Chb_PunktLauf->isEnabled());
    });
}

TEST_F(TangentNormalWindowTest, TheGraphGetsTheFunctionAndTheTickedLines) {
    const struct {
        const char* formula;
        const char* position;
        bool tangent, normal, derivative;
        QStringList formulas, items;
        bool normalTickedAfter;
    } cases[] = {
        {"SIN(X)", "1", true, true, true,
         {"SIN(X)", "0.540302*X+0.301169", "-1.850816*X+2.692287", "SIN(X)"}, {"0", "1", "2", "3"}, true},
        {"SIN(X)", "1", false, true, false, {"SIN(X)", "-1.850816*X+2.692287"}, {"0", "2"}, true},
        // A horizontal tangent has no normal: the box is unticked.
        {"3", "2", true, true, false, {"3", "3.000000"}, {"0", "1"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        GraphSeen seen;
        bool normalAfter = true;
        WithWindow(
            [&](TangentNormalWindow& w) {
                test::SetText(w, "Ed_Formel", QString::fromLatin1(c.formula));
                test::SetText(w, "Ed_X", QString::fromLatin1(c.position));
                w.Cb_Tangente->SetChecked(c.tangent);
                w.Cb_Normale->SetChecked(c.normal);
                w.Chb_Ableit->SetChecked(c.derivative);
                test::Click(w, "Btn_Graph");
                normalAfter = w.Cb_Normale->Checked();
            },
            [&](test::ModalScript& modal) { ExpectGraph(modal, seen); });
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.mode, kModeNone);
        EXPECT_EQ(seen.tangentGraph, 0);
        EXPECT_EQ(seen.formulaListMode, 1);
        EXPECT_EQ(seen.formulas, c.formulas);
        EXPECT_EQ(seen.items, c.items);
        EXPECT_EQ(seen.kinds, c.items);
        EXPECT_EQ(static_cast<double>(seen.position), StrToFloat(QString::fromLatin1(c.position)));
        EXPECT_FALSE(seen.panel);
        EXPECT_EQ(seen.caption, QStringLiteral("Tangent and normal of the function f(x) = ") + c.formula);
        EXPECT_EQ(normalAfter, c.normalTickedAfter);
        EXPECT_FALSE(GraphFormulaList);
        EXPECT_EQ(GraphFormulaListMode, 0);
    }
}

// ABS(X) at 0: the window says there is no tangent, and the graph gets the
// function without tangent and normal, whose boxes it unticks.
TEST_F(TangentNormalWindowTest, AKinkListsNoTangentAndDrawsNone) {
    QStringList memo;
    bool tangentAfter = true, normalAfter = true;
    GraphSeen seen;
    WithWindow(
        [&](TangentNormalWindow& w) {
            test::SetText(w, "Ed_Formel", QStringLiteral("ABS(X)"));
            test::SetText(w, "Ed_X", QStringLiteral("0"));
            test::Click(w, "Btn_Berechnen");
            memo = MemoLines(w);
            test::Snapshot(w, QStringLiteral("kink"));
            test::Click(w, "Btn_Graph");
            tangentAfter = w.Cb_Tangente->Checked();
            normalAfter = w.Cb_Normale->Checked();
        },
        [&](test::ModalScript& modal) { ExpectGraph(modal, seen); });
    EXPECT_EQ(memo, (QStringList{" Values at analysed pos. X = 0:", " ", " ", " Function value f(x0) = 0.000000", " ",
                                 " Function not differentiable at this x-value: no tangent "}));
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.formulas, QStringList{"ABS(X)"});
    EXPECT_EQ(seen.items, QStringList{"0"});
    EXPECT_FALSE(tangentAfter);
    EXPECT_FALSE(normalAfter);
}

// From "Tangent / Secant" to the panel: P and Q on X*X, the tangent at P.
TEST_F(TangentNormalWindowTest, TheSecantPanelMovesThePointsAndDrawsTheTangent) {
    GraphSeen seen;
    bool boxesCleared = false, triangleHiddenFirst = false, triangleShown = false;
    long double tangentSlope = 0;
    int secantPixels = 0;
    WithWindow(
        [&](TangentNormalWindow& w) {
            test::SetText(w, "Ed_Formel", QStringLiteral("X*X"));
            test::Click(w, "Rb_Analyse");
            test::Click(w, "Btn_Graph");
            boxesCleared = !w.Cb_Tangente->Checked() && !w.Cb_Normale->Checked() && !w.Chb_Pkt->Checked();
        },
        [&](test::ModalScript& modal) {
            ExpectGraph(modal, seen, [&](GraphWindow& graph) {
                ASSERT_NE(gTangentSecantPanel, nullptr);
                EXPECT_EQ(gTangentSecantPanel->Scr_Punkte->Position(), 0);
                EXPECT_EQ(gTangentSecantPanel->Scr_Sekante->Position(), 2000);
                triangleHiddenFirst = !gTangentSecantPanel->Chb_Dreieck_Tang->Visible();
                gTangentSecantPanel->Scr_Punkte->SetPosition(1000);
                gTangentSecantPanel->Chb_Hilfslinien->SetChecked(true);
                gTangentSecantPanel->Chb_Tang->SetChecked(true);
                triangleShown = gTangentSecantPanel->Chb_Dreieck_Tang->Visible();
                tangentSlope = TangentValues[2];
                // The secant y = 3x - 2 crosses the object layer in green.
                for (long double x : {-1.5L, 0.5L, 2.2L}) {
                    const int column = static_cast<int>(std::lround(x / ViewScaleX + ViewOriginX));
                    const int row = static_cast<int>(std::lround(ViewOriginY - (3 * x - 2) / ViewScaleY + GraphTopOffset));
                    for (int dy = -1; dy <= 1; ++dy)
                        if (GraphObjectLayer->Canvas().Pixel(column, row + dy) == clGreen) {
                            ++secantPixels;
                            break;
                        }
                }
                test::Snapshot(graph, QStringLiteral("secant"));
            });
        });
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.mode, kModeTangentSecant);
    EXPECT_EQ(seen.tangentGraph, 1);
    EXPECT_EQ(seen.topicFormOpen, 1);
    EXPECT_TRUE(seen.panel);
    EXPECT_EQ(seen.caption, QStringLiteral("Tangent - Secant  f(x) = X*X"));
    EXPECT_TRUE(boxesCleared);
    EXPECT_TRUE(triangleHiddenFirst);
    EXPECT_TRUE(triangleShown);
    EXPECT_NEAR(static_cast<double>(tangentSlope), 2, 1e-3);
    EXPECT_EQ(secantPixels, 3);
    EXPECT_EQ(gTangentSecantPanel, nullptr);
    EXPECT_EQ(TangentNormalGraph, 0);
    EXPECT_EQ(GraphMode, kModeNone);
}

TEST_F(TangentNormalWindowTest, TheSecantExamplesOpenThePanelAsTheySay) {
    const struct {
        const char* item;
        const char* formula;
        bool everything;   // tangent, triangles and auxiliary lines on, Q at -2
    } cases[] = {
        {"Beispiel6", "SIN(X)", false},
        {"Beispiel7", "TAN(SIN(X-COS(X)))", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        GraphSeen seen;
        bool tangent = false, auxiliary = false;
        int q = 0;
        WithWindow([&](TangentNormalWindow& w) { test::Trigger(w, c.item); },
                   [&](test::ModalScript& modal) {
                       ExpectGraph(modal, seen, [&](GraphWindow& graph) {
                           ASSERT_NE(gTangentSecantPanel, nullptr);
                           test::Snapshot(graph, QString::fromLatin1(c.item));
                           test::Snapshot(*gTangentSecantPanel, QString::fromLatin1(c.item) + QStringLiteral("-panel"));
                           tangent = gTangentSecantPanel->Chb_Tang->Checked() && gTangentSecantPanel->Chb_Dreieck_Tang->Visible();
                           auxiliary = gTangentSecantPanel->Chb_Hilfslinien->Checked() && gTangentSecantPanel->Chb_Dreieck_Sekante->Checked();
                           q = gTangentSecantPanel->Scr_Sekante->Position();
                           EXPECT_EQ(GraphShowText, 1);
                       });
                   });
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.mode, kModeTangentSecant);
        EXPECT_EQ(seen.formulas.value(0), QString::fromLatin1(c.formula));
        EXPECT_EQ(tangent, c.everything);
        EXPECT_EQ(auxiliary, c.everything);
        EXPECT_EQ(q, c.everything ? -2000 : 2000);
        EXPECT_EQ(ExampleRunning, 0);
        EXPECT_EQ(TangentExampleRunning, 0);
    }
}

TEST_F(TangentNormalWindowTest, TheGraphicExamplesTickWhatTheyShow) {
    const struct {
        const char* item;
        QStringList formulas;
        std::uint8_t showText;
    } cases[] = {
        {"Beispiel2", {"SIN(X)", "0.540302*X+0.301169", "-1.850816*X+2.692287"}, 0},
        {"Beispiel4", {"X^3/2", "1.500000*X-1.000000", "-0.666667*X+1.166667", "X^3/2"}, 1},
        // The graph layouts show the second example.
        {"GraphLayout11", {"X^3/2", "1.500000*X-1.000000", "-0.666667*X+1.166667", "X^3/2"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        GraphSeen seen;
        std::uint8_t showText = 255;
        WithWindow([&](TangentNormalWindow& w) { test::Trigger(w, c.item); },
                   [&](test::ModalScript& modal) {
                       ExpectGraph(modal, seen, [&](GraphWindow& graph) {
                           showText = GraphShowText;
                           test::Snapshot(graph, QString::fromLatin1(c.item));
                       });
                   });
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.formulas, c.formulas);
        EXPECT_EQ(showText, c.showText);
        EXPECT_EQ(ExampleRunning, 0);
    }
}

TEST_F(TangentNormalWindowTest, AnalyticalDeterminationHandsOverTheTrimmedFunction) {
    QString handed;
    WithWindow(
        [](TangentNormalWindow& w) {
            test::SetText(w, "Ed_Formel", QStringLiteral("  X^3-2*X "));
            test::Trigger(w, "Ableitunganalytisch1");
        },
        [&](test::ModalScript& modal) {
                   modal.Expect(QStringLiteral("Form184"), [&](Form& window) {
                       handed = static_cast<SymbolicDerivativeWindow&>(window).Ed_Formel->Text();
                       window.Close();
                   });
               });
    EXPECT_EQ(handed, QStringLiteral("X^3-2*X"));

    // The example calculates the derivative at once.
    QString derivative;
    WithWindow([](TangentNormalWindow& w) { test::Trigger(w, "Beispiel5"); },
               [&](test::ModalScript& modal) {
                   modal.Expect(QStringLiteral("Form184"), [&](Form& window) {
                       derivative = static_cast<SymbolicDerivativeWindow&>(window).Memo1->Text();
                       window.Close();
                   });
               });
    ASSERT_FALSE(derivative.isEmpty());
    RadianMode = 1;
    for (double x : {-1.5, 0.5, 2.0}) {
        ReuseBracketCount = 0;
        EXPECT_NEAR(static_cast<double>(EvaluateLongFormula(derivative.trimmed(), 0, x)), 1.5 * x * x - 2, 1e-9)
            << derivative.toStdString();
    }
    EXPECT_EQ(TangentExampleRunning, 0);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The pixels of a colour in the graph window as it shows.
int Shown(GraphWindow& graph, QRgb colour) {
    const QImage image = graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
}

struct ControlState {
    bool start, pause, resume, terminate, close;
    bool operator==(const ControlState&) const = default;
};

ControlState StateOf(const RunningPointPanel& c) {
    return {c.Btn_NeuStart->Enabled(), c.Btn_SimuStop->Enabled(), c.Btn_SimuStart->Enabled(),
            c.Btn_SimEnde->Enabled(), c.SpeedButton9->Enabled()};
}

// "Tangent line / Normal line": the graph window opens the simulation
// control; Start runs the red point along X^2 with the tangent and the normal
// at it, Pause holds it where it is until Continue, Terminate ends it and
// gives the graph window's commands back; a run left alone ends with Start
// and Terminate offered. The coefficients of the last frame are those of X^2
// at its point: slope 2x0, intercept -x0^2, normal -1/(2x0) through it.
TEST_F(TangentNormalWindowTest, TheRunningPointTravelsAlongTheGraphWithTangentAndNormal) {
    bool boxes = false;
    ControlState created{}, paused{}, terminated{}, finished{};
    QString caption;
    bool textItemHidden = false, heldWhilePaused = false, commandsBack = false, textButtonOff = false;
    int speedMin = 0, speedMax = 0, speedStart = 0, red = 0, green = 0;
    WithWindow(
        [&](TangentNormalWindow& w) {
            w.Ed_Formel->SetText(QStringLiteral("X^2"));
            test::Click(w, "Chb_PunktLauf");
            boxes = !w.Cb_Tangente->Checked() && !w.Cb_Tangente->isEnabled() && !w.Cb_Normale->isEnabled() &&
                    !w.Chb_Ableit->isEnabled();
            test::Click(w, "Btn_Graph");
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                auto& graph = static_cast<GraphWindow&>(form);
                QCoreApplication::processEvents();
                ASSERT_NE(gRunningPointPanel, nullptr);
                RunningPointPanel& control = *gRunningPointPanel;
                caption = control.Caption();
                textItemHidden = !graph.M_Text->Visible();
                created = StateOf(control);
                test::Snapshot(control, QStringLiteral("simulation-control"));
                speedMin = control.Scr_Sleep->Min();
                speedMax = control.Scr_Sleep->Max();
                speedStart = control.Scr_Sleep->Position();
                control.Scr_Sleep->SetPosition(1);
                // Pause once the point shows, hold, continue, terminate. Each
                // step waits for the one before to have taken effect: the
                // running point acts on a button between two of its steps.
                long double heldAt = 0;
                int ticks = 0, pausedAt = -1, resumedAt = -1;
                bool stopClicked = false;
                TangentValues.fill(0);
                // The running point asks for Esc before every step (and
                // every wait while it is held): the probe acts there, step
                // by step, however fast the machine runs the point.
                bool ended = false;
                const EscapeKeyHook previousEsc = SetEscapeKeyHook([&] {
                    if (ended) return false;
                    ++ticks;
                    if (!gRunningPointPanel) return false;
                    if (!stopClicked && TangentValues[2] != 0) {
                        test::Click(*gRunningPointPanel, "Btn_SimuStop");
                        stopClicked = true;
                    } else if (stopClicked && pausedAt < 0 && gRunningPointPanel->Btn_SimuStart->Enabled()) {
                        pausedAt = ticks;
                        paused = StateOf(*gRunningPointPanel);
                        heldAt = TangentValues[2];
                        // The frame on the screen while the point is held.
                        // The point and the lines in the pens of their keys:
                        // the tangent red, the normal green.
                        red = Shown(graph, qRgb(255, 0, 0));
                        green = Shown(graph, qRgb(0, 128, 0));
                        test::Snapshot(graph, QStringLiteral("running-point-tangent"));
                    } else if (pausedAt >= 0 && resumedAt < 0 && ticks >= pausedAt + 20) {
                        heldWhilePaused = TangentValues[2] == heldAt;
                        test::Click(*gRunningPointPanel, "Btn_SimuStart");
                        resumedAt = ticks;
                    } else if (resumedAt >= 0 && ticks >= resumedAt + 5 && gRunningPointPanel->Btn_SimEnde->Enabled()) {
                        test::Click(*gRunningPointPanel, "Btn_SimEnde");
                        ended = true;
                    }
                    return false;
                });
                test::Click(control, "Btn_NeuStart");
                SetEscapeKeyHook(previousEsc);
                terminated = StateOf(control);
                commandsBack = graph.M_Zoom->Enabled() && graph.Sp_Btn_Zoom_Groesser->Enabled() &&
                               graph.Speichern1->Enabled();
                textButtonOff = !graph.Btn_Text->Enabled();
                EXPECT_EQ(RunningPointMode, 0);
                EXPECT_EQ(SimulationEnded, 1);

                test::Click(control, "Btn_NeuStart");   // left alone to its end
                finished = StateOf(control);
                test::Click(control, "Btn_SimEnde");
                graph.Close();
            });
        });
    EXPECT_TRUE(boxes);
    EXPECT_EQ(caption, QStringLiteral("Tangent / Normal"));
    EXPECT_TRUE(textItemHidden);
    EXPECT_EQ(speedMin, 1);
    EXPECT_EQ(speedMax, 1000);
    EXPECT_EQ(speedStart, 50);
    EXPECT_EQ(created, (ControlState{true, false, false, false, true}));
    EXPECT_EQ(paused, (ControlState{true, true, true, true, false}));
    EXPECT_TRUE(heldWhilePaused);
    EXPECT_EQ(terminated, (ControlState{true, false, false, false, true}));
    EXPECT_TRUE(commandsBack);
    EXPECT_TRUE(textButtonOff);
    EXPECT_EQ(finished, (ControlState{true, false, false, true, false}));
    const long double x0 = TangentValues[2] / 2;
    EXPECT_GT(x0, 0);   // the point ends on the right where X^2 leaves the view
    EXPECT_NEAR(static_cast<double>(TangentValues[3]), static_cast<double>(-x0 * x0), 1e-3);
    EXPECT_NEAR(static_cast<double>(TangentValues[4]), static_cast<double>(-1 / (2 * x0)), 1e-6);
    EXPECT_NEAR(static_cast<double>(TangentValues[5]), static_cast<double>(x0 * x0 + 0.5L), 1e-3);
    EXPECT_GT(red, 50);     // the point and the tangent
    EXPECT_GT(green, 50);   // the normal
}

// The hidden example item runs the point along SIN(X)^2+COS(X) at once:
// Pause and Terminate are offered, Close only once it is terminated.
TEST_F(TangentNormalWindowTest, TheRunningPointExampleStartsAtOnce) {
    ControlState during{};
    std::uint8_t example = 0;
    QString formula;
    // The example runs the point as the window shows, at 50 ms a step: Esc,
    // pressed once it runs, leaves it after its first step.
    const EscapeKeyHook previous = SetEscapeKeyHook([] { return SimulationRunning != 0 && RunningPointExample; });
    WithWindow([&](TangentNormalWindow& w) { w.M_Verlauf->Click(); },
               [&](test::ModalScript& modal) {
                   modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                       if (gRunningPointPanel) gRunningPointPanel->Scr_Sleep->SetPosition(1);
                       QCoreApplication::processEvents();
                       ASSERT_NE(gRunningPointPanel, nullptr);
                       during = StateOf(*gRunningPointPanel);
                       example = RunningPointExample;
                       formula = GraphFormulaList ? GraphFormulaList->value(0) : QString();
                       test::Click(*gRunningPointPanel, "Btn_SimEnde");
                       graph.Close();
                   });
               });
    SetEscapeKeyHook(previous);
    EXPECT_EQ(example, 1);
    EXPECT_EQ(formula, QStringLiteral("SIN(X)^2+COS(X)"));
    // The example's point ended by itself: Start and Terminate offered, Close
    // not while the example runs.
    EXPECT_EQ(during, (ControlState{true, false, false, true, false}));
    EXPECT_EQ(RunningPointExample, 0);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// Start while the point runs starts it again from the beginning at once:
// along X^2 the slope at the point grows from the left; after the second
// Start it is back near the left end of the visible graph without the point
// having run on to the right half first.
TEST_F(TangentNormalWindowTest, StartWhileThePointRunsStartsItAgain) {
    bool restarted = false, secondStart = false;
    long double highest = -100;   // the slope between the second Start and the return
    WithWindow(
        [](TangentNormalWindow& w) {
            w.Ed_Formel->SetText(QStringLiteral("X^2"));
            test::Click(w, "Chb_PunktLauf");
            test::Click(w, "Btn_Graph");
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                QCoreApplication::processEvents();
                ASSERT_NE(gRunningPointPanel, nullptr);
                gRunningPointPanel->Scr_Sleep->SetPosition(1);
                TangentValues.fill(0);
                int ticks = 0;
                // The probe runs where the point asks for Esc, before each
                // of its steps, so no step goes by unseen on a busy machine.
                const EscapeKeyHook previousEsc = SetEscapeKeyHook([&] {
                    if (!gRunningPointPanel) return false;
                    ++ticks;
                    const long double slope = TangentValues[2];
                    if (secondStart && !restarted) highest = std::max(highest, slope);
                    if (!secondStart && slope != 0 && slope > -3) {   // the point shows, past x = -1.5
                        secondStart = true;
                        test::Click(*gRunningPointPanel, "Btn_NeuStart");
                    } else if (secondStart && !restarted && slope < -6) {   // back left of x = -3
                        restarted = true;
                        test::Click(*gRunningPointPanel, "Btn_SimEnde");
                    } else if (ticks > 2000) {
                        test::Click(*gRunningPointPanel, "Btn_SimEnde");
                    }
                    return false;
                });
                test::Click(*gRunningPointPanel, "Btn_NeuStart");
                SetEscapeKeyHook(previousEsc);
                graph.Close();
            });
        });
    EXPECT_TRUE(secondStart);
    EXPECT_TRUE(restarted);
    EXPECT_LT(highest, 0);
}

}  // namespace
}  // namespace kv
