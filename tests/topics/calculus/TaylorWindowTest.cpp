// The "Taylor Series" window, opened from the main menu: the polynomials of
// orders 1 to 6 of five functions against their hand-derived coefficients,
// the refusals (message 74, the "too complex" line for names the library is
// not given and for functions it cannot expand), the hand-off to the graph
// window with and without the polynomials, and the examples.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "../../app/MainWindowFixture.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/MaskEdit.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/calculus/TaylorSeries.h"
#include "topics/calculus/TaylorSeriesWindow.h"

namespace kv {
namespace {

// The value the graph window draws, which evaluates in radians.
double ValueAt(const QString& polynomial, double x) {
    RadianMode = 1;
    EvaluationError = 0;
    const long double y = EvaluateLongFormula(polynomial, 0, x);
    EXPECT_EQ(EvaluationError, 0) << polynomial.toStdString();
    return static_cast<double>(y);
}

class TaylorWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    void WithWindow(const std::function<void(TaylorSeriesWindow&)>& action,
                    const std::function<void(test::ModalScript&)>& more = {}) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form240"), [&action](Form& form) {
            form.activateWindow();
            (void)QTest::qWaitForWindowActive(&form, 2000);
            action(static_cast<TaylorSeriesWindow&>(form));
            if (gTaylorSeriesWindow) QTest::keyClick(&form, Qt::Key_Escape);
        });
        if (more) more(modal);
        test::Trigger(*gMainWindow, "M_Taylor");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gTaylorSeriesWindow, nullptr);
    }

    static void Inputs(TaylorSeriesWindow& w, const QString& start, const QString& f) {
        w.Ed_Start->SetText(start);
        test::SetText(w, "Ed_Formel", f);
    }
    static QStringList Lines(const TaylorSeriesWindow& w) { return w.Memo1->Lines().ToStringList(); }
};

TEST_F(TaylorWindow, OpensFromTheAnalysisMenuWithItsStartState) {
    QString status;
    WithWindow([&status, this](TaylorSeriesWindow& w) {
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Taylor Series"));
        EXPECT_EQ(StripBlanks(w.Ed_Start->Text()), QStringLiteral("0.000"));
        EXPECT_TRUE(w.Ed_Formel->Text().isEmpty());
        EXPECT_TRUE(w.Chb_Alles->Checked());
        EXPECT_TRUE(Lines(w).isEmpty());
        test::Snapshot(w, QStringLiteral("taylor-start"));
    });
    EXPECT_EQ(status, QStringLiteral(" Taylor Series"));
}

// Each polynomial, evaluated at two points (to the 10 decimals the
// evaluator keeps of a bracket), against the partial sums of the
// hand-derived series (values from Python's fractions):
//   e^x = sum x^n/n!,  sin x = sum (-1)^m x^(2m+1)/(2m+1)!,  cos x = sum (-1)^m x^(2m)/(2m)!,
//   ln(1+x) = sum (-1)^(n+1) x^n/n,  1/(1-x) about 2 = sum (-1)^(n+1) (x-2)^n.
TEST_F(TaylorWindow, ListsThePolynomialsOfOrdersOneToSix) {
    const struct {
        const char* f;
        const char* start;
        double x[2];
        double orders[2][6];
    } cases[] = {
        {"E^X", "0", {0.3, -0.5},
         {{1.3, 1.345, 1.3495, 1.3498375, 1.34985775, 1.3498587625},
          {0.5, 0.625, 0.604166666666667, 0.606770833333333, 0.606510416666667, 0.606532118055556}}},
        {"SIN(X)", "0", {0.3, -0.5},
         {{0.3, 0.3, 0.2955, 0.2955, 0.29552025, 0.29552025},
          {-0.5, -0.5, -0.479166666666667, -0.479166666666667, -0.479427083333333, -0.479427083333333}}},
        {"COS(X)", "0", {0.3, -0.5},
         {{1, 0.955, 0.955, 0.9553375, 0.9553375, 0.9553364875},
          {1, 0.875, 0.875, 0.877604166666667, 0.877604166666667, 0.877582465277778}}},
        {"LN(1+X)", "0", {0.3, -0.5},
         {{0.3, 0.255, 0.264, 0.261975, 0.262461, 0.2623395},
          {-0.5, -0.625, -0.666666666666667, -0.682291666666667, -0.688541666666667, -0.691145833333333}}},
        {"1/(1-X)", "2", {2.5, 1.7},
         {{-0.5, -0.75, -0.625, -0.6875, -0.65625, -0.671875},
          {-1.3, -1.39, -1.417, -1.4251, -1.42753, -1.428259}}},
        // cos about 1.5: sum cos(1.5 + n pi/2) (x - 1.5)^n / n!, at x = 2 only.
        {"COS(X)", "1.5", {2, 2},
         {{-0.428010291634324, -0.436852441842787, -0.416071296288536, -0.41588708482586, -0.416146849145288,
           -0.41614838424081},
          {-0.428010291634324, -0.436852441842787, -0.416071296288536, -0.41588708482586, -0.416146849145288,
           -0.41614838424081}}},
    };
    WithWindow([&](TaylorSeriesWindow& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.f) + " at " + c.start);
            Inputs(w, QString::fromLatin1(c.start), QString::fromLatin1(c.f));
            AlignMaskEditNumbers({w.Ed_Start});
            test::Click(w, "Btn_Berechnen");
            const QStringList lines = Lines(w);
            ASSERT_EQ(lines.size(), 6);
            EXPECT_TRUE(w.TaylorValid);
            for (int order = 0; order < 6; ++order) {
                for (int p = 0; p < 2; ++p)
                    EXPECT_NEAR(ValueAt(lines[order], c.x[p]), c.orders[p][order], 1e-9)
                        << "order " << order + 1 << ": " << lines[order].toStdString();
            }
        }
        test::Snapshot(w, QStringLiteral("taylor-rows"));
    });
}

// Message 74 for an empty or malformed function; the "too complex" line for
// the names the library is not given and for expansions it cannot carry
// out; a function without a value at the point says so. Nothing typed is
// lost and no line shows a value that is no number.
TEST_F(TaylorWindow, RefusesBadInput) {
    const QString tooComplex = QString::fromLatin1(kTaylorTooComplex);
    const QString notDefined = QStringLiteral("Function not defined at this x-value");
    const struct {
        const char* name;
        const char* start;
        const char* f;
        bool message;
        bool undefined;   // the line says that f has no value at the point
    } cases[] = {
        {"empty", "0", "", true, false},
        {"blanks", "0", "   ", true, false},
        {"letters", "0", "ABC", true, false},
        {"malformed", "0", "SIN(X", true, false},
        {"number beyond range", "0", "1E4000*X", true, false},
        {"square root", "0", "SQRT(X+1)", false, false},
        {"secant", "0", "SEC(X)", false, false},
        // 1/0, ln 0 and ln(-1 - x^2) have no value.
        {"pole at the point", "0", "1/X", false, true},
        {"logarithm at 0", "0", "LN(X)", false, true},
        {"logarithm at -2", "-2", "LN(X)", false, true},
        {"undefined everywhere", "0", "LN(-1-X^2)", false, true},
        {"empty start", "", "SIN(X)", false, false},
    };
    WithWindow([&](TaylorSeriesWindow& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            Inputs(w, QStringLiteral("0"), QStringLiteral("X^2"));
            AlignMaskEditNumbers({w.Ed_Start});
            test::Click(w, "Btn_Berechnen");
            ASSERT_EQ(Lines(w).size(), 6) << Lines(w).join(u'|').toStdString();
            const std::size_t before = boxes.Shown().size();
            Inputs(w, QString::fromLatin1(c.start), QString::fromLatin1(c.f));
            const QString start = w.Ed_Start->Text();
            test::Click(w, "Btn_Berechnen");
            EXPECT_EQ(boxes.Shown().size(), before + (c.message ? 1 : 0));
            if (c.message) {
                const MessageBoxRequest& box = boxes.Shown().back();
                EXPECT_EQ(box.CatalogueIndex, 74);
                EXPECT_EQ(box.Type, MsgDlgType::Error);
                EXPECT_TRUE(box.Text.contains(QStringLiteral("Function f(x) is defined incorrectly")))
                    << box.Text.toStdString();
                EXPECT_TRUE(Lines(w).isEmpty());
            } else {
                EXPECT_EQ(Lines(w), QStringList{c.undefined ? notDefined : tooComplex});
                if (QLatin1String(c.name) == QLatin1String("logarithm at 0"))
                    test::Snapshot(w, QStringLiteral("taylor-not-defined"));
            }
            EXPECT_FALSE(w.TaylorValid);
            EXPECT_EQ(w.Ed_Formel->Text(), QString::fromLatin1(c.f));
            EXPECT_EQ(w.Ed_Start->Text(), start);
            // "&Graph" recalculates first and opens nothing after a refusal.
            test::Click(w, "Btn_Graph");
            EXPECT_EQ(gGraphWindow, nullptr);
        }
    });
}

// The graph gets the function with the six polynomials, each with item 0;
// without "Show Taylor functions" the function alone, and the list is not
// recalculated.
TEST_F(TaylorWindow, HandsTheFunctionAndItsPolynomialsToTheGraph) {
    std::vector<QStringList> formulas, items;
    QStringList listed;
    WithWindow(
        [&](TaylorSeriesWindow& w) {
            Inputs(w, QStringLiteral("0"), QStringLiteral("SIN(X)"));
            AlignMaskEditNumbers({w.Ed_Start});
            test::Click(w, "Btn_Graph");
            listed = Lines(w);
            EXPECT_EQ(GraphFormulaList, nullptr);
            EXPECT_EQ(GraphFormulaListMode, 0);
            w.Chb_Alles->SetChecked(false);
            test::SetText(w, "Ed_Formel", QStringLiteral("COS(X)"));
            test::Click(w, "Btn_Graph");
            EXPECT_EQ(Lines(w), listed);
        },
        [&](test::ModalScript& modal) {
            for (int k = 0; k < 2; ++k)
                modal.Expect(QStringLiteral("Form2"), [&, k](Form& graph) {
                    formulas.push_back(GraphFormulaList ? *GraphFormulaList : QStringList{});
                    items.push_back(GraphItemList ? *GraphItemList : QStringList{});
                    EXPECT_EQ(GraphFormulaListMode, 1);
                    EXPECT_EQ(RadianMode, 1);
                    if (k == 0) test::Snapshot(graph, QStringLiteral("taylor-graph"));
                    graph.Close();
                });
        });
    ASSERT_EQ(formulas.size(), 2u);
    ASSERT_EQ(listed.size(), 6);
    EXPECT_EQ(formulas[0], QStringList{QStringLiteral("SIN(X)")} + listed);
    EXPECT_EQ(items[0], QStringList(6, QStringLiteral("0")));
    EXPECT_EQ(formulas[1], QStringList{QStringLiteral("COS(X)")});
    EXPECT_TRUE(items[1].isEmpty());
}

// A polynomial longer than 300 characters and every later one stay out of
// the graph; a single listed line (the refusal) is never drawn.
TEST(TaylorGraphLists, LeavesOutLongLinesAndWhatFollowsThem) {
    const QString longLine = QStringLiteral("X") + QString(150, u' ').replace(u' ', QStringLiteral("+X"));
    ASSERT_GT(longLine.size(), kTaylorLongestDrawnLine);
    const TaylorGraphLists cut = TaylorGraphListsOf(QStringLiteral(" F "), {"1+X", "1+X-X^2", longLine, "X"}, true);
    EXPECT_EQ(cut.Formulas, (QStringList{"F", "1+X", "1+X-X^2"}));
    EXPECT_EQ(cut.Items, (QStringList{"0", "0"}));
    const TaylorGraphLists single = TaylorGraphListsOf(QStringLiteral("F"), {"1+X"}, true);
    EXPECT_EQ(single.Formulas, QStringList{"F"});
    EXPECT_EQ(TaylorStartText(QStringLiteral("   1,500")), QStringLiteral("1.500"));
}

// The examples fill the window as their table says; example 1 sends
// sin x cos(x - 1) = (sin(2x - 1) + sin 1)/2, whose order-n coefficients are
// 2^(n-1) sin(n pi/2 - 1)/n!, here summed at x = 0.3 by Python.
TEST_F(TaylorWindow, TheExamplesFillTheWindowAndRunIt) {
    QStringList graphFormulas;
    int graphs = 0;
    WithWindow(
        [&](TaylorSeriesWindow& w) {
            test::Trigger(w, "Beispiel11");
            EXPECT_EQ(w.Ed_Formel->Text(), QStringLiteral("SIN(X)*COS(X-1)"));
            EXPECT_EQ(StripBlanks(w.Ed_Start->Text()), QStringLiteral("0.000"));
            const QStringList lines = Lines(w);
            ASSERT_EQ(lines.size(), 6);
            const double expected[] = {0.162090691760442, 0.237823080393153, 0.228097638887526,
                                       0.225825667228545, 0.226000725175646, 0.226027988835554};
            for (int order = 0; order < 6; ++order) EXPECT_NEAR(ValueAt(lines[order], 0.3), expected[order], 1e-9);
            test::Trigger(w, "Beispiel21");
            EXPECT_EQ(w.Ed_Formel->Text(), QStringLiteral("2*SIN(X)^2+(X-1)/8"));
            EXPECT_EQ(Lines(w).size(), 6);
            w.Chb_Alles->SetChecked(false);
            test::Trigger(w, "Beispiel1graphisch1");
            EXPECT_EQ(w.Ed_Formel->Text(), QStringLiteral("SIN(X)+X"));
            EXPECT_TRUE(w.Chb_Alles->Checked());
            test::Trigger(w, "Beispiel2graphisch1");
            EXPECT_EQ(w.Ed_Formel->Text(), QStringLiteral("X-COS(1+X)"));
            // The graph layouts show their own example.
            test::Trigger(w, "GraphLayout11");
            EXPECT_EQ(w.Ed_Formel->Text(), QStringLiteral("(SIN(X)+COS(X))/5"));
            EXPECT_EQ(ExampleRunning, 0);
            EXPECT_EQ(GraphShowText, 0);
        },
        [&](test::ModalScript& modal) {
            for (int k = 0; k < 3; ++k)
                modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                    ++graphs;
                    EXPECT_EQ(ExampleRunning, 1);
                    if (GraphFormulaList) graphFormulas << GraphFormulaList->value(0);
                    graph.Close();
                });
        });
    EXPECT_EQ(graphs, 3);
    EXPECT_EQ(graphFormulas, (QStringList{"SIN(X)+X", "X-COS(1+X)", "(SIN(X)+COS(X))/5"}));
}

}  // namespace
}  // namespace kv
