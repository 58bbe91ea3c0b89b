// The "Harmonic synthesis" window, opened from the main menu: the partial
// sums it builds and their refusals (table of cases), the sums the graph
// window draws against closed forms, the display buttons the edits select,
// the spin value's bound, and the examples.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "../../app/MainWindowFixture.h"
#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaState.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Menus.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/calculus/HarmonicSynthesis.h"
#include "topics/calculus/FormulaLibraryWindow.h"
#include "topics/calculus/HarmonicSynthesisWindow.h"

namespace kv {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Builds the input from plain literals. The defaults ask for the complete sum with five empty
// index edits, so a case names just what it is about. The indices come last, so Selection cases
// must pass a count as well.
HarmonicInput Input(const char* f, const char* from, const char* to, HarmonicDisplay display = HarmonicDisplay::Complete,
                    int count = 1, std::array<const char*, 5> indices = {"", "", "", "", ""}) {
    HarmonicInput in{QString::fromLatin1(f), QString::fromLatin1(from), QString::fromLatin1(to), display, count, {}};
    for (int i = 0; i < 5; ++i) in.Indices[i] = QString::fromLatin1(indices[i]);
    return in;
}

// Each value of K from the lower to the upper bound is put into the formula as text, and the terms
// are joined with a plus sign. A term that starts with a minus brings its own sign: -COS(K*X)/K
// from 1 to 3 gives -COS(1*X)/1-COS(2*X)/2-COS(3*X)/3.
TEST(HarmonicSynthesis, BuildsThePartialSumsTheDisplayAsksFor) {
    using enum HarmonicDisplay;
    // The Single rows fix two directions. With three terms the sums grow from the first term on,
    // and slots beyond the third stay empty. With five or ten terms the complete sum comes first
    // and each further sum drops one more term from the end.
    const struct {
        const char* name;
        HarmonicInput in;
        QStringList formulas;
        // Filled for chosen sums only. An index is the value of K at which the sum stops, not a
        // position: in the range 2 to 6, index 5 gives 2+3+4+5 and index 2 gives just 2. Empty
        // edits are skipped and blanks around a number are dropped.
        QStringList legend;
        // The display that results, which may differ from the one asked for: Selection without any
        // index falls back to Complete.
        HarmonicDisplay display;
    } cases[] = {
        {"a term with a leading minus gets no plus", Input("-COS(K*X)/K", "1", "3"),
         {"-COS(1*X)/1-COS(2*X)/2-COS(3*X)/3"}, {}, Complete},
        {"range 0 to 0 is 0 to 1", Input("X^K", "0", "0"), {"X^0+X^1"}, {}, Complete},
        {"3 terms, 2 sums: the first ones", Input("K*X", "1", "3", Single, 2), {"1*X", "1*X+2*X"}, {}, Single},
        {"3 terms, 5 sums: empty slots", Input("K*X", "1", "3", Single, 5), {"1*X", "1*X+2*X", "1*X+2*X+3*X", "", ""},
         {}, Single},
        {"10 terms, 2 sums: the last ones", Input("K", "1", "10", Single, 2),
         {"1+2+3+4+5+6+7+8+9+10", "1+2+3+4+5+6+7+8+9"}, {}, Single},
        {"5 terms, 5 sums", Input("K", "1", "5", Single, 5), {"1+2+3+4+5", "1+2+3+4", "1+2+3", "1+2", "1"}, {}, Single},
        {"chosen sums in the order of the edits", Input("K", "2", "6", Selection, 1, {" 5", "", "2", "", "3"}),
         {"2+3+4+5", "2", "2+3"}, {"5", "2", "3"}, Selection},
        {"no index chosen: the complete sum", Input("K", "2", "4", Selection, 1, {" ", "", "", "", ""}), {"2+3+4"}, {},
         Complete},
        {"101 terms are accepted", Input("K", "1", "101"), {}, {}, Complete},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HarmonicOutcome out = BuildHarmonicSynthesis(c.in);
        EXPECT_EQ(out.Message, 0);
        EXPECT_EQ(out.Display, c.display);
        // An empty list in a row means that the formulas are not compared. The 101-term row uses
        // this; its sum is checked below by its 100 plus signs.
        if (!c.formulas.isEmpty()) {
            EXPECT_EQ(out.Formulas, c.formulas);
        }
        EXPECT_EQ(out.Legend, c.legend);
    }
    // The range 0 to 0 is widened to 0 to 1, and this flag reports that to the caller.
    EXPECT_TRUE(BuildHarmonicSynthesis(Input("X^K", "0", "0")).ToBecomesOne);
    EXPECT_EQ(BuildHarmonicSynthesis(Input("K", "1", "101")).Formulas.value(0).count(u'+'), 100);
}

// A refusal carries a message number and no formulas or legend. The row "formula before range" is
// wrong in both respects and must yield 74, the formula's message.
TEST(HarmonicSynthesis, RefusesWithTheMessagesInTheirOrder) {
    using enum HarmonicDisplay;
    const struct {
        const char* name;
        HarmonicInput in;
        int message;
    } cases[] = {
        {"empty formula", Input("  ", "1", "3"), 74},
        {"malformed", Input("SIN(X*K", "1", "3"), 74},
        {"foreign letter", Input("Y*K", "1", "3"), 74},
        {"number beyond range", Input("1E4000*K", "1", "3"), 74},
        {"formula before range", Input("", "", "3"), 74},
        {"from empty", Input("K", "   ", "3"), 125},
        {"to empty", Input("K", "1", ""), 125},
        {"letters", Input("K", "A", "3"), 125},
        {"huge integer", Input("K", "1", "99999999999999999999"), 125},
        {"to below from", Input("K", "4", "3"), 126},
        {"101 steps apart", Input("K", "0", "101"), 158},
        {"index beyond the range", Input("K", "1", "8", Selection, 1, {"1", "9", "", "", ""}), 130},
        {"index below the range", Input("K", "1", "8", Selection, 1, {"", "", "", "", "0"}), 130},
        {"index letters", Input("K", "1", "8", Selection, 1, {"X", "", "", "", ""}), 130},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HarmonicOutcome out = BuildHarmonicSynthesis(c.in);
        EXPECT_EQ(out.Message, c.message);
        EXPECT_TRUE(out.Formulas.isEmpty());
        EXPECT_TRUE(out.Legend.isEmpty());
    }
    // The range 0 .. 0 still becomes 0 .. 1 when a later check refuses.
    const HarmonicOutcome late = BuildHarmonicSynthesis(Input("K", "0", "0", Selection, 1, {"3", "", "", "", ""}));
    EXPECT_EQ(late.Message, 130);
    EXPECT_TRUE(late.ToBecomesOne);
}

// The bound is the number of terms: 1 to 3 has three, so 5 drops to 3 and 2 stays. The range 0 to
// 0 counts as one term here, and an empty or blank bound also gives 1.
TEST(HarmonicSynthesis, TheSpinValueStaysWithinTheTermCount) {
    EXPECT_EQ(ClampHarmonicCount("1", "3", 5), 3);
    EXPECT_EQ(ClampHarmonicCount("1", "3", 2), 2);
    EXPECT_EQ(ClampHarmonicCount("0", "0", 4), 1);
    EXPECT_EQ(ClampHarmonicCount("", "3", 4), 1);
    EXPECT_EQ(ClampHarmonicCount("2", " ", 4), 1);
    // to below from: the difference taken as a byte is large, the value stays.
    EXPECT_EQ(ClampHarmonicCount("5", "3", 4), 4);
}

class HarmonicWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // Opens the window from the main menu, runs the action in it and closes it. The trigger blocks
    // until the window is closed, which is why the handler may hold the action by reference.
    // Windows the action will open are announced through more, in the order they appear.
    void WithWindow(const std::function<void(HarmonicSynthesisWindow&)>& action,
                    const std::function<void(test::ModalScript&)>& more = {}) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form241"), [&action](Form& form) {
            // The focus tests need an active window. The result of the wait is dropped, so tests
            // that don't depend on focus still run where no window becomes active.
            form.activateWindow();
            (void)QTest::qWaitForWindowActive(&form, 2000);
            action(static_cast<HarmonicSynthesisWindow&>(form));
            // Skipped when the action has already closed the window and the global pointer is
            // null.
            if (gHarmonicSynthesisWindow) QTest::keyClick(&form, Qt::Key_Escape);
        });
        if (more) more(modal);
        test::Trigger(*gMainWindow, "M_HarmonischeSynthese");
        test::ProcessDeferredDeletes();
        // Closing must leave neither the window nor its legend list behind, since both are globals
        // the next opening starts from.
        EXPECT_EQ(gHarmonicSynthesisWindow, nullptr);
        EXPECT_EQ(HarmonicLegend, nullptr);
    }
    // The values the graph window draws for its curves at x.
    static std::vector<double> CurveValues(int curves, double x) {
        // Takes the topics from the current global state, so it has to be called while the graph
        // window is open.
        const CurveTopics topics = CurrentCurveTopics();
        std::vector<double> values;
        for (int j = 0; j < curves; ++j) {
            // A value far from the sums expected here, so a call that left y unwritten would show
            // up as a wrong result.
            long double y = 999;
            // Cleared for each curve, otherwise an error in one would mark the following ones too.
            // A failed curve becomes NAN, which no EXPECT_NEAR accepts.
            EvaluationError = 0;
            FormulaListValue(topics, j, x, y);
            values.push_back(EvaluationError ? NAN : static_cast<double>(y));
        }
        return values;
    }
};

TEST_F(HarmonicWindow, OpensFromTheAnalysisMenuWithItsStartState) {
    QString status;
    WithWindow([&status, this](HarmonicSynthesisWindow& w) {
        // Read while the window is open, because the panel is only known to show its name then;
        // the comparison follows after closing.
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Harmonic synthesis"));
        EXPECT_EQ(StripBlanks(w.Ed_Von->Text()), QStringLiteral("0"));
        EXPECT_EQ(StripBlanks(w.Ed_Bis->Text()), QStringLiteral("5"));
        EXPECT_TRUE(w.Rb_Gesamt->Checked());
        EXPECT_EQ(w.Sp_Anz->Value(), 1);
        EXPECT_TRUE(w.Ed_Formel->Text().isEmpty());
        ASSERT_NE(HarmonicLegend, nullptr);
        test::Snapshot(w, QStringLiteral("harmonic-start"));
    });
    EXPECT_EQ(status, QStringLiteral(" Harmonic synthesis"));
}

// Example 1 draws the partial sums of sin((2k-1)x)/(2k-1) up to k = 1, 3
// and 8; at pi/6 and pi/2 they are exact fractions (Python's fractions):
// 1/2, 14/15, 14603/18018 and 1, 13/15, 33976/45045. The sum of
// -cos(kx)/k from 1 to 101 at pi is the alternating harmonic sum
// 1 - 1/2 + ... + 1/101.
TEST_F(HarmonicWindow, TheGraphDrawsThePartialSumsOfTheSeries) {
    // Filled inside the graph handlers and compared at the end. The graph's lists are released
    // when it closes, as the null check on GraphFormulaList shows, so they have to be copied while
    // it is open.
    std::vector<double> atSixth, atHalf, longSum;
    QStringList legend, items, formulas;
    WithWindow(
        [&](HarmonicSynthesisWindow& w) {
            // Runs example 1, which opens the graph by itself and uses up the first Form2
            // expectation. The click on Btn_Graph below takes the second.
            test::Trigger(w, "Beispiel31");
            EXPECT_TRUE(w.Rb_Auswahl->Checked());
            EXPECT_EQ(*HarmonicLegend, (QStringList{"1", "3", "8"}));
            w.Rb_Gesamt->SetChecked(true);
            test::SetText(w, "Ed_Formel", QStringLiteral("-COS(K*X)/K"));
            // Checked again because input in the edits selects Rb_Auswahl, which would ask for
            // chosen sums instead of the complete one.
            w.Rb_Gesamt->SetChecked(true);
            w.Ed_Von->SetText(QStringLiteral("1"));
            w.Ed_Bis->SetText(QStringLiteral("101"));
            test::Click(w, "Btn_Graph");
            EXPECT_EQ(GraphFormulaList, nullptr);
            EXPECT_EQ(GraphFormulaListMode, 0);
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                // A missing list is read as an empty one, so the comparison at the end fails
                // instead of a null pointer being followed here.
                legend = HarmonicLegend ? *HarmonicLegend : QStringList{};
                items = GraphItemList ? *GraphItemList : QStringList{};
                formulas = GraphFormulaList ? *GraphFormulaList : QStringList{};
                atSixth = CurveValues(3, kPi / 6);
                atHalf = CurveValues(3, kPi / 2);
                test::Snapshot(graph, QStringLiteral("harmonic-graph"));
                graph.Close();
            });
            modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                longSum = CurveValues(1, kPi);
                graph.Close();
            });
        });
    EXPECT_EQ(legend, (QStringList{"1", "3", "8"}));
    // A single item stands for all three curves; the partial sums are told apart by their place in
    // the formula list.
    EXPECT_EQ(items, QStringList{QStringLiteral("0")});
    ASSERT_EQ(formulas.size(), 3);
    // K is replaced by its digits and the bracket is not worked out, so 2*K-1 becomes 2*1-1.
    EXPECT_EQ(formulas[0], QStringLiteral("SIN(X*(2*1-1))/(2*1-1)"));
    // For k up to 3 at pi/6 the terms are 1/2, 1/3 and 1/10, together 14/15. At pi/2 they are 1,
    // -1/3 and 1/5, together 13/15.
    const double sixth[] = {0.5, 14.0 / 15, 14603.0 / 18018};
    const double half[] = {1, 13.0 / 15, 33976.0 / 45045};
    ASSERT_EQ(atSixth.size(), 3u);
    for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(atSixth[j], sixth[j], 1e-9) << j;
        EXPECT_NEAR(atHalf[j], half[j], 1e-9) << j;
    }
    ASSERT_EQ(longSum.size(), 1u);
    // At pi the term -cos(k*pi)/k is +1/k for odd k and -1/k for even k. The 101st term is about
    // 0.0099, so losing it at the upper limit would be far outside the tolerance.
    EXPECT_NEAR(longSum[0], 0.698073169409205, 1e-9);
}

// Each refusal shows its message and opens no graph; what was typed stays.
TEST_F(HarmonicWindow, RefusesBadInputWithItsMessages) {
    const struct {
        const char* name;
        const char* f;
        const char* from;
        const char* to;
        const char* index;
        int message;
        // The range that is too wide is reported as information, the other refusals as errors.
        MsgDlgType type;
    } cases[] = {
        {"empty formula", "", "1", "3", "", 74, MsgDlgType::Error},
        {"malformed", "SIN(X", "1", "3", "", 74, MsgDlgType::Error},
        {"from empty", "K*X", "", "3", "", 125, MsgDlgType::Error},
        {"to below from", "K*X", "5", "3", "", 126, MsgDlgType::Error},
        {"too wide", "K*X", "0", "101", "", 158, MsgDlgType::Information},
        {"index outside", "K*X", "1", "3", "7", 130, MsgDlgType::Error},
    };
    WithWindow([&](HarmonicSynthesisWindow& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // The messages pile up over all cases, so each case checks that exactly one was added.
            // That check is an assertion because back() needs an entry.
            const std::size_t before = boxes.Shown().size();
            test::SetText(w, "Ed_Formel", QString::fromLatin1(c.f));
            w.Ed_Von->SetText(QString::fromLatin1(c.from));
            w.Ed_Bis->SetText(QString::fromLatin1(c.to));
            // The row "index outside" puts 7 against the range 1 to 3 and needs Rb_Auswahl; rows
            // with an empty index use Rb_Gesamt. The button is set after the edits, as input there
            // can move the selection.
            w.Ed_1->SetText(QString::fromLatin1(c.index));
            (*c.index ? w.Rb_Auswahl : w.Rb_Gesamt)->SetChecked(true);
            test::Click(w, "Btn_Graph");
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_EQ(boxes.Shown().back().CatalogueIndex, c.message);
            EXPECT_EQ(boxes.Shown().back().Type, c.type);
            if (c.message == 74) {
                EXPECT_TRUE(boxes.Shown().back().Text.contains(QStringLiteral("Function f(x,k)  is defined incorrectly")))
                    << boxes.Shown().back().Text.toStdString();
            }
            EXPECT_EQ(w.Ed_Formel->Text(), QString::fromLatin1(c.f));
            EXPECT_EQ(StripBlanks(w.Ed_Von->Text()), QString::fromLatin1(c.from));
            EXPECT_EQ(StripBlanks(w.Ed_Bis->Text()), QString::fromLatin1(c.to));
            EXPECT_EQ(gGraphWindow, nullptr);
        }
        // The range 0 .. 0 becomes 0 .. 1 before the graph opens.
        w.Ed_1->SetText(QString());
        w.Ed_Von->SetText(QStringLiteral("0"));
        w.Ed_Bis->SetText(QStringLiteral("0"));
        // This formula is itself refused, as in the table of refusals above, and no graph opens.
        // Ed_Bis therefore still shows 0.
        test::SetText(w, "Ed_Formel", QStringLiteral("1E4000*K"));
        test::Click(w, "Btn_Graph");
        EXPECT_EQ(StripBlanks(w.Ed_Bis->Text()), QStringLiteral("0"));
    });
}

// Keys in the edits select "Single function(s):", entering the spin edit
// selects "Single function No.:", and its value stays within the terms.
TEST_F(HarmonicWindow, TheEditsSelectTheirDisplay) {
    WithWindow([](HarmonicSynthesisWindow& w) {
        w.Ed_Formel->setFocus();
        QTest::keyClick(w.Ed_Formel, Qt::Key_S);
        EXPECT_TRUE(w.Rb_Auswahl->Checked());
        EXPECT_EQ(w.Ed_Formel->Text(), QStringLiteral("S"));
        // Focus alone is enough here, while the formula edit above is tested with a key.
        w.Sp_Anz->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(w.Rb_Einzel->Checked());
        w.Ed_Von->SetText(QStringLiteral("1"));
        w.Ed_Bis->SetText(QStringLiteral("3"));
        // The range 1 to 3 has three terms, so 5 is cut to 3 as soon as it is set.
        w.Sp_Anz->SetValue(5);
        EXPECT_EQ(w.Sp_Anz->Value(), 3);
        w.Ed_3->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(w.Rb_Auswahl->Checked());
    });
}

// "Get formula" lists the stored explicit formulas and writes the chosen
// one into the formula edit.
TEST_F(HarmonicWindow, GetFormulaFillsTheFormulaEdit) {
    // K*T must not appear in the library's list, which leaves SIN(X)/2 as the only entry, at index
    // 0.
    WriteTextLines(folder.Path() + QStringLiteral("/Formulas/fornorm.fxx"), {"SIN(X)/2", "K*T"});
    QStringList listed;
    WithWindow(
        [](HarmonicSynthesisWindow& w) {
            test::Trigger(w, "Formelholen1");
            EXPECT_EQ(w.Ed_Formel->Text(), QStringLiteral("SIN(X)/2"));
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form113"), [&](Form& form) {
                auto& library = static_cast<FormulaLibraryWindow&>(form);
                // Copied out because the library window no longer exists when the list is
                // compared.
                listed = library.Lb_Formeln->Items().ToStringList();
                library.Lb_Formeln->SetItemIndex(0);
                test::Click(library, "Btn_Uebernehmen");
                form.Close();
            });
        });
    EXPECT_EQ(listed, QStringList{QStringLiteral("SIN(X)/2")});
}

TEST_F(HarmonicWindow, ExampleTwoAndTheLayoutsRunTheirExamples) {
    QStringList first;
    int graphs = 0;
    WithWindow(
        [&](HarmonicSynthesisWindow& w) {
            test::Trigger(w, "Beispiel1HarmonischeSynthese1");
            EXPECT_EQ(w.Ed_Formel->Text(), QStringLiteral("TAN(SIN(X-K+COS(X)))"));
            EXPECT_EQ(ExampleRunning, 0);
            // This loads the formula of example 1 into the same window, after example 2 has filled
            // the index edits. The order matters: in a fresh window example 1 yields three sums,
            // for 1, 3 and 8, and here the remaining 4 adds a fourth.
            test::Trigger(w, "GraphLayout21");
            EXPECT_EQ(w.Ed_Formel->Text(), QStringLiteral("SIN(X*(2*K-1))/(2*K-1)"));
        },
        [&](test::ModalScript& modal) {
            for (int k = 0; k < 2; ++k)
                modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                    ++graphs;
                    // Without a formula list nothing is added, so the comparison with two sizes
                    // fails.
                    if (GraphFormulaList) first << QString::number(GraphFormulaList->size());
                    graph.Close();
                });
        });
    EXPECT_EQ(graphs, 2);
    // Example 1 names three index edits; the fourth keeps example 2's "4".
    EXPECT_EQ(first, (QStringList{"4", "4"}));
}

}  // namespace
}  // namespace kv
