// The "Equations of 2nd - 4th degree" window, opened from the main menu: the
// listed roots, the refusal of a degree below 2, the hand-off to the graph
// window (the curve crosses the x axis at the marked roots), the examples
// and the legend they show.
#include <gtest/gtest.h>

#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/NumberText.h"
#include "platform/ui/MaskEdit.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/PolynomialEquationsWindow.h"

namespace kv {

// Runs the equations window through the main menu and follows its results into the list box, the
// shared root lists, the graph and the legend. WithWindow wraps each test: it scripts the modal
// windows, triggers the menu item and checks that closing the window has released the shared
// state. Roots and legends must therefore be read while the windows are open. This printing
// function also serves EquationLegendsTest.cpp, which only declares it, so it must stay outside
// the unnamed namespace.
void PrintTo(const LegendItem& item, std::ostream* os) {
    *os << "line " << item.Line << " record " << item.Record << " slot " << item.Slot << " \""
        << item.Text.toStdString() << "\"";
}

namespace {

// Copies the rows out as a plain list, which can be compared at once and outlives the window.
QStringList Lines(ListBox* list) {
    QStringList lines;
    for (int i = 0; i < list->Items().Count(); ++i) lines << list->Items()[i];
    return lines;
}

class EquationsWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Opens the window from the main menu, runs `action` on it and closes it
    // with Esc.
    void WithWindow(const std::function<void(PolynomialEquationsWindow&)>& action,
                    const std::function<void(test::ModalScript&)>& more = {}) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form107"), [&action](Form& form) {
            action(static_cast<PolynomialEquationsWindow&>(form));
            // Esc is sent only if the action hasn't already closed the window.
            if (gPolynomialEquationsWindow) QTest::keyClick(&form, Qt::Key_Escape);
        });
        // Further windows, such as the graph opened from within the action, must be scripted
        // before the menu command starts the modal run.
        if (more) more(modal);
        test::Trigger(*gMainWindow, "M_Gleichungen24");
        // The window is deleted later through the event loop; without this step the two null
        // checks below could come too early.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gPolynomialEquationsWindow, nullptr);
        // The root list goes with the window, so a test that needs it has to look inside its
        // action.
        EXPECT_EQ(EquationRoots, nullptr);
    }

    // Types a .. e as a user does and presses Calculate.
    static void Calculate(PolynomialEquationsWindow& w, std::array<const char*, 5> coefficients) {
        // Highest power first: the first text goes to X^4, the last to the constant.
        MaskEdit* edits[] = {w.Ed_4, w.Ed_3, w.Ed_2, w.Ed_1, w.Ed_0};
        for (int i = 0; i < 5; ++i) edits[i]->SetText(QString::fromLatin1(coefficients[static_cast<std::size_t>(i)]));
        test::Click(w, "Btn_Berechnen");
    }
};

TEST_F(EquationsWindowTest, ListsRealAndComplexRootsAndHandsTheRealOnesOn) {
    struct Case {
        const char* name;
        std::array<const char*, 5> coefficients;
        QStringList rows;
        QString equation;
        // Only real roots go on to the graph, each with the number of its row in the list. A cubic
        // with one real root hands on one entry, and X^2 + 1 hands on none.
        QStringList roots, rootRows;
    };
    // A double root is listed and handed on twice. The last case is 0.5 (X - 2)(X - 1)(X^2 + 1),
    // so its real roots are 2 and 1, and the pair 0 +/- j follows in rows 3 and 4.
    const Case cases[] = {
        {"double root", {"0", "0", "1", "-2", "1"}, {"X1 :=  1", "X2 :=  1"}, "1*X^2-2*X+1 = 0 :", {"1", "1"},
         {"1", "2"}},
        {"complex pair", {"0", "0", "1", "0", "1"}, {"X1 :=  0  + j 1", "X2 :=  0  - j 1"}, "1*X^2+1 = 0 :", {}, {}},
        {"cubic with a complex pair", {"0", "1", "0", "0", "-1"},
         {"X1 :=  1", "X2 :=  -0.50000  + j 0.86603", "X3 :=  -0.50000  - j 0.86603"}, "1*X^3-1 = 0 :", {"1"},
         {"1"}},
        {"biquadratic", {"1", "0", "-5", "0", "4"}, {"X1 :=  1", "X2 :=  -1", "X3 :=  2", "X4 :=  -2"},
         "1*X^4-5*X^2+4 = 0 :", {"1", "-1", "2", "-2"}, {"1", "2", "3", "4"}},
        {"quartic with a complex pair last", {"0.5", "-1.5", "1.5", "-1.5", "1"},
         {"X1 :=  2", "X2 :=  1", "X3 :=  0  + j 1", "X4 :=  0  - j 1"}, "0.5*X^4-1.5*X^3+1.5*X^2-1.5*X+1 = 0 :",
         {"2", "1"}, {"1", "2"}},
    };
    WithWindow([&](PolynomialEquationsWindow& w) {
        // The equation label stays hidden until the first calculation.
        EXPECT_FALSE(w.Lbl_Gleichung->isVisibleTo(&w));
        EXPECT_TRUE(w.Chb_Punkte->Checked());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EquationRoots->clear();   // only the graph command clears them
            EquationRootsY->clear();
            Calculate(w, c.coefficients);
            EXPECT_EQ(Lines(w.Lb_Gleichung), c.rows);
            EXPECT_EQ(w.Lbl_Gleichung->Caption(), c.equation);
            EXPECT_TRUE(w.Lbl_Gleichung->isVisibleTo(&w));
            EXPECT_EQ(*EquationRoots, c.roots);
            EXPECT_EQ(*EquationRootsY, c.rootRows);
            EXPECT_EQ(w.ResultsValid, 1);
        }
        // No message box may have come up in any of the cases.
        EXPECT_TRUE(boxes.Shown().empty());
        test::Snapshot(w, QStringLiteral("window"));
    });
}

TEST_F(EquationsWindowTest, BelowTheSecondDegreeNothingIsListedAndNoGraphOpens) {
    WithWindow([&](PolynomialEquationsWindow& w) {
        // A valid quadratic fills the list first, so that the empty list after the next step
        // proves it was cleared.
        Calculate(w, {"0", "0", "1", "0", "-4"});
        ASSERT_EQ(w.Lb_Gleichung->Items().Count(), 2);
        // 3X + 1 is only linear: one message appears, and both the old rows and the old equation
        // go.
        Calculate(w, {"0", "0", "0", "3", "1"});
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 124);
        EXPECT_EQ(w.Lb_Gleichung->Items().Count(), 0);
        EXPECT_EQ(w.Lbl_Gleichung->Caption(), QString());
        EXPECT_EQ(w.ResultsValid, 0);
        // The graph command calculates first and opens nothing (an
        // unexpected graph window would fail the test).
        test::Click(w, "Btn_Graph");
        // The shown boxes add up over the test, so the size grows by one with each refusal and the
        // newest is the last entry.
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 124);
        // A coefficient that is no number: the conversion message, nothing listed.
        Calculate(w, {"0", "0", "1", "0", "-4"});
        w.Ed_2->SetText(QString());
        test::Click(w, "Btn_Berechnen");
        ASSERT_EQ(boxes.Shown().size(), 3u);
        EXPECT_EQ(boxes.Shown()[2].Type, MsgDlgType::Error);
        EXPECT_EQ(w.Lb_Gleichung->Items().Count(), 0);
    });
}

TEST_F(EquationsWindowTest, MarkBoxesGoTogether) {
    WithWindow([](PolynomialEquationsWindow& w) {
        // The box starts checked, so it is cleared first; otherwise checking the other one would
        // prove nothing.
        w.Chb_Punkte->SetChecked(false);
        w.Chb_Pkt->SetChecked(true);
        EXPECT_TRUE(w.Chb_Punkte->Checked());
        w.Chb_Punkte->SetChecked(false);
        EXPECT_FALSE(w.Chb_Pkt->Checked());
    });
}

TEST_F(EquationsWindowTest, GraphCrossesTheAxisAtTheMarkedRoots) {
    // 0.02x^3 - 0.04x^2 - 0.22x + 0.24 = 0.02 (x + 3)(x - 1)(x - 4), flat
    // enough to stay inside the default view near every root
    const TColor curve = clRed;
    // The styles are global and changed inside the window, so the copy is written back after the
    // run.
    const auto savedStyles = GraphStyles;
    // Set in the graph's handler; the check at the end proves that the expectations in there
    // really ran.
    bool shown = false;
    WithWindow(
        [&](PolynomialEquationsWindow& w) {
            // The colour has to be set before the graph is painted. Red keeps the curve apart from
            // the blue circles counted below.
            GraphStyles[29].Colors[0] = curve;
            Calculate(w, {"0", "0.02", "-0.04", "-0.22", "0.24"});
            test::Click(w, "Btn_Graph");
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                auto& graph = static_cast<GraphWindow&>(form);
                shown = true;
                EXPECT_EQ(GraphItemList ? *GraphItemList : QStringList(), QStringList{QStringLiteral("0")});
                EXPECT_EQ(RadianMode, 1);
                EXPECT_EQ(EquationCoefficients, (std::array<double, 5>{0, 0.02, -0.04, -0.22, 0.24}));
                ASSERT_EQ(EquationRoots->size(), 3);
                const double expected[] = {-3, 4, 1};   // the bisection root, then the rest
                // The handed-on text keeps far more digits than the five decimals shown in the
                // list, hence the narrow tolerance.
                for (int i = 0; i < 3; ++i) EXPECT_NEAR(StrToFloat(EquationRoots->at(i)), expected[i], 1e-12);
                EXPECT_EQ(*EquationRootsY, (QStringList{"1", "2", "3"}));
                Canvas& canvas = graph.PaintBox2Canvas();
                // Counts the pixels of one colour in a square around a point given in graph
                // coordinates. The side is 2r + 1 pixels, so r = 3 looks at 49 pixels and r = 5 at
                // 121, which allows for rounding and for the circle's radius.
                const auto count = [&canvas](double x, double y, int r, TColor colour) {
                    const int px = WorldToPlotX(x), py = WorldToPlotY(y);
                    int n = 0;
                    for (int dx = -r; dx <= r; ++dx)
                        for (int dy = -r; dy <= r; ++dy) n += canvas.Pixel(px + dx, py + dy) == colour;
                    return n;
                };
                for (const double root : {-3.0, 1.0, 4.0}) {
                    SCOPED_TRACE(root);
                    EXPECT_GT(count(root, 0, 3, curve), 0);   // the curve passes through the axis here
                    EXPECT_GT(count(root, 0, 5, clBlue), 0);  // and the root's circle
                }
                // Between the roots the curve is far from the axis.
                for (const double x : {-1.0, 2.5}) EXPECT_EQ(count(x, 0, 3, curve), 0) << x;
                test::Snapshot(graph, QStringLiteral("graph"));
                // Closing the graph ends its modal run and lets the click on the graph button
                // return.
                graph.Close();
            });
        });
    GraphStyles = savedStyles;
    EXPECT_TRUE(shown);
    // The item list must be gone once the windows are closed.
    EXPECT_EQ(GraphItemList, nullptr);
}

TEST_F(EquationsWindowTest, ExamplesFillTheWindowAndTheSecondShowsTheRootsInTheLegend) {
    // Both are filled in handlers and compared after the windows have closed.
    std::vector<LegendItem> legend;
    QStringList rows;
    WithWindow(
        [&](PolynomialEquationsWindow& w) {
            test::Trigger(w, "Beispiel41");   // example 3: a = 0 gives a cubic
            EXPECT_EQ(Lines(w.Lb_Gleichung),
                      (QStringList{"X1 :=  3.29342", "X2 :=  -0.81338  + j 1.16733", "X3 :=  -0.81338  - j 1.16733"}));
            EXPECT_TRUE(w.Chb_Pkt->Checked());
            EXPECT_FALSE(w.Chb_Werte->Checked());
            // The graph opens and closes within this command, so the handler below has run before
            // the next line reads the list.
            test::Trigger(w, "Beispiel1mitGraph1");
            rows = Lines(w.Lb_Gleichung);
            EXPECT_TRUE(w.Chb_Werte->Checked());
            EXPECT_EQ(ExampleRunning, 0);
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                // Collected while the graph is open, because the roots behind the lines are
                // released later.
                legend = CollectLegendItems();
                EXPECT_EQ(GraphShowText, 1);
                test::Snapshot(graph, QStringLiteral("example2"));
                graph.Close();
            });
        });
    EXPECT_EQ(rows, (QStringList{"X1 :=  6.30954  + j 0.86428", "X2 :=  6.30954  - j 0.86428", "X3 :=  -0.20420",
                                 "X4 :=  -2.41488"}));
    EXPECT_EQ(legend, (std::vector<LegendItem>{{0, "f(x) = 0.05*X^4-0.5*X^3+0.4*X^2+5*X+1", 29, 0, 105},
                                               {1, "Zero X3 (-0.2042 / 0)"},
                                               {2, "Zero X4 (-2.4150 / 0)"}}));
}

TEST_F(EquationsWindowTest, AGraphLayoutShowsTheSecondExample) {
    // Stays empty if no graph opens or its legend has no lines, and the final comparison then
    // fails.
    QString polynomial;
    WithWindow([&](PolynomialEquationsWindow& w) { test::Trigger(w, "GraphLayout11"); },
               [&](test::ModalScript& modal) {
                   modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                       const std::vector<LegendItem> legend = CollectLegendItems();
                       if (!legend.empty()) polynomial = legend.front().Text;
                       graph.Close();
                   });
               });
    EXPECT_EQ(polynomial, QStringLiteral("f(x) = 0.05*X^4-0.5*X^3+0.4*X^2+5*X+1"));
}

}  // namespace
}  // namespace kv
