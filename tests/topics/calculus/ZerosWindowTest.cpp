// The "Calculation of zeros" window, opened from the main menu: the two
// result lists, its refusals, the hand-off to the graph window, the result
// file and the examples.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "platform/base/Strings.h"
#include "platform/base/TextFiles.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/settings/ProgramFolder.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/MaskEdit.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/calculus/CalculusGraphMarks.h"
#include "topics/calculus/RootFindingWindow.h"

namespace kv {
namespace {

// Reads the items top to bottom, so index k holds the line numbered k + 1. Callers compare whole
// lists with the result, or take its size as the number of logged lines.
QStringList Lines(const ListBox* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

// The comparison is by content, since one side is a string_view. Without a match the result is
// null, so a caller has to test it before use.
const GraphTopicRecord* RecordNamed(std::string_view name) {
    for (const GraphTopicRecord* record : RegisteredGraphTopics())
        if (name == record->Name) return record;
    return nullptr;
}

// Each test starts with a running main window and reaches the zeros window through WithWindow.
// Checks on that window belong inside the action; what is needed later has to be copied out,
// because the window and its result lists are gone once WithWindow returns.
class ZerosWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Opens the window from the main menu, runs `action` on it and closes it.
    void WithWindow(const std::function<void(RootFindingWindow&)>& action, const std::function<void(test::ModalScript&)>& more = {}) {
        // The script has to be filled before the menu item is triggered, because the window opens,
        // runs the action and closes again during that call. Capturing the action by reference is
        // enough for the same reason: it outlives the call.
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form39"), [&action](Form& form) {
            form.activateWindow();
            (void)QTest::qWaitForWindowActive(&form, 2000);
            form.Repaint();
            action(static_cast<RootFindingWindow&>(form));
            // The action may already have closed the window, so Escape is sent only while the
            // global pointer is still set.
            if (gRootFindingWindow) QTest::keyClick(&form, Qt::Key_Escape);
        });
        // Further windows, such as the graph opened by the action, are announced here, after the
        // zeros window and before anything opens.
        if (more) more(modal);
        test::Trigger(*gMainWindow, "M_Nullstellen");
        // Deletions still pending are carried out first; the check that the global pointer has
        // been cleared comes after them.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gRootFindingWindow, nullptr);
    }

    // Types the inputs as a user does and presses Calculate.
    static void Calculate(RootFindingWindow& w, const QString& formula, const QString& from, const QString& to,
                          int left, int right, const QString& steps = QStringLiteral("100")) {
        test::SetText(w, "Ed_Formel", formula);
        w.Ed_Von->SetText(from);
        w.Ed_Bis->SetText(to);
        w.ED_Anzahl->SetText(steps);
        AlignMaskEditNumbers({w.Ed_Von, w.Ed_Bis});   // as leaving the edits does
        // The method constants double as item indexes of both boxes. The same number m also
        // selects the results: ZeroSearchLists[2 * m] holds the x texts and ZeroSearchLists[2 * m
        // + 1] the matching function values.
        w.Cbb_Links->SetItemIndex(left);
        w.Cbb_Rechts->SetItemIndex(right);
        test::Click(w, "Btn_Berechnen");
    }
};

TEST_F(ZerosWindow, OpensFromTheMenuWithItsStartState) {
    QString status;
    WithWindow([&status, this](RootFindingWindow& w) {
        // The status text is read while the window is open and compared after it has closed, hence
        // the variable outside the action.
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Calculation of zeros"));
        EXPECT_EQ(w.Cbb_Links->Text(), QStringLiteral("Bisections method"));
        EXPECT_EQ(w.Cbb_Rechts->Text(), QStringLiteral("Newton method"));
        EXPECT_EQ(StripBlanks(w.Ed_Von->Text()), QStringLiteral("-1.000"));
        EXPECT_EQ(StripBlanks(w.Ed_Bis->Text()), QStringLiteral("1.000"));
        EXPECT_EQ(StripBlanks(w.ED_Anzahl->Text()), QStringLiteral("100"));
        for (const auto& list : ZeroSearchLists) EXPECT_NE(list, nullptr);
        EXPECT_TRUE(w.Speichern1->Enabled());
        EXPECT_TRUE(w.Bsp1_Graph->Enabled());
    });
    EXPECT_EQ(status, QStringLiteral(" Calculation of zeros"));
    // The lists live as long as the window: present inside the action, null afterwards. A test
    // that dereferences them after WithWindow would crash.
    for (const auto& list : ZeroSearchLists) EXPECT_EQ(list, nullptr);
}

TEST_F(ZerosWindow, BothListsShowTheStepsOfTheirMethods) {
    WithWindow([](RootFindingWindow& w) {
        // The interval brackets the negative zero: f(-2) = 2 and f(-0.5) = -1.75 differ in sign.
        // The formula is typed in lower case to show that the window turns it into capitals.
        Calculate(w, QStringLiteral("x^2-2"), QStringLiteral("-2"), QStringLiteral("-0.5"), kZeroBrent,
                  kZeroBisection);
        EXPECT_EQ(w.Ed_Formel->Text(), QStringLiteral("X^2-2"));
        const QStringList brent = Lines(w.Lb_Links), bisection = Lines(w.Lb_Rechts);
        ASSERT_GE(brent.size(), 2);
        // A line is its number, ten blanks, x, a tab and the function value. The last line's
        // number therefore equals the size of the list.
        EXPECT_TRUE(brent.last().startsWith(IntToStr(brent.size()) + QString(10, u' ') + QStringLiteral("-1.414214\t")))
            << brent.last().toStdString();
        ASSERT_GE(bisection.size(), 3);
        EXPECT_EQ(bisection.first(), QStringLiteral("1          -2.000000\t2.000000"));
        // The graph's points: one per logged line of each method, none of the others.
        EXPECT_EQ(ZeroSearchLists[2 * kZeroBrent]->size(), brent.size());
        // Shown lines and stored points differ by method: Brent stores as many points as it shows
        // lines, the secant method one fewer and bisection two fewer.
        EXPECT_EQ(ZeroSearchLists[2 * kZeroBisection]->size(), bisection.size() - 2);
        EXPECT_EQ(ZeroSearchLists[2 * kZeroBrent]->last(), QStringLiteral("-1.414214"));   // -sqrt 2
        EXPECT_TRUE(ZeroSearchLists[2 * kZeroNewton]->isEmpty());
        test::Snapshot(w, QStringLiteral("brent-bisection"));

        // The same method on both sides: two equal lists, its points twice.
        Calculate(w, QStringLiteral("X^2-2"), QStringLiteral("1"), QStringLiteral("2"), kZeroSecant, kZeroSecant);
        EXPECT_EQ(Lines(w.Lb_Links), Lines(w.Lb_Rechts));
        // Both sides write to the list of the same method, so it receives the points twice. With 7
        // lines shown on each side it would hold 2 * 6 = 12.
        EXPECT_EQ(ZeroSearchLists[2 * kZeroSecant]->size(), 2 * (w.Lb_Links->count() - 1));
        EXPECT_TRUE(ZeroSearchLists[2 * kZeroBrent]->isEmpty());   // cleared by the new calculation

        // No zero: both lists say so, and nothing is marked.
        Calculate(w, QStringLiteral("X^2+1"), QStringLiteral("-1"), QStringLiteral("1"), kZeroNewton, kZeroBrent);
        EXPECT_EQ(Lines(w.Lb_Links), QStringList{QStringLiteral("No sign change")});
        EXPECT_EQ(Lines(w.Lb_Rechts), QStringList{QStringLiteral("No sign change")});
        for (const auto& list : ZeroSearchLists) EXPECT_TRUE(list->isEmpty());

        // One step allowed: regula falsi shows line 1 and one step.
        Calculate(w, QStringLiteral("X^2-2"), QStringLiteral("0"), QStringLiteral("10"), kZeroRegulaFalsi,
                  kZeroRegulaFalsi, QStringLiteral("1"));
        EXPECT_EQ(w.Lb_Links->count(), 2);
        // An end where f is undefined.
        Calculate(w, QStringLiteral("LN(X)"), QStringLiteral("0"), QStringLiteral("2"), kZeroBrent, kZeroNewton);
        EXPECT_EQ(Lines(w.Lb_Links), QStringList{QStringLiteral("Function not defined at x0")});
    });
    // Searches that fail on valid input report in the lists; no message box may appear for them.
    EXPECT_TRUE(boxes.Shown().empty());
}

// Every decimal shown is the value's: the sixth halving of [1, 2] for
// x^2 - 2 is 1.421875 with the value 1.421875^2 - 2 = 0.021728515625, and
// Newton's third point from 1 is 17/12 = 1.4166667 with the value 1/144.
TEST_F(ZerosWindow, TheListsShowTheirNumbersToTheirSixthDecimal) {
    WithWindow([](RootFindingWindow& w) {
        Calculate(w, QStringLiteral("X^2-2"), QStringLiteral("1"), QStringLiteral("2"), kZeroBisection, kZeroNewton);
        const QStringList bisection = Lines(w.Lb_Links), newton = Lines(w.Lb_Rechts);
        ASSERT_GE(bisection.size(), 7);
        EXPECT_EQ(bisection[6].toStdString(), "7          1.421875\t0.021729");
        ASSERT_GE(newton.size(), 3);
        EXPECT_EQ(newton[2].toStdString(), "3          1.416667\t0.006944");
    });
}

TEST_F(ZerosWindow, RefusesBadInputsWithItsMessages) {
    struct Case {
        const char* formula;
        const char* from;
        const char* to;
        const char* button;
        int message;
    };
    // The same input can give different messages: an empty formula is 74 for Calculate but 76 for
    // the graph. Message 85 covers equal ends as well as reversed ones.
    const Case cases[] = {
        {"", "-1", "1", "Btn_Berechnen", 74},     {"X^^2", "-1", "1", "Btn_Berechnen", 74},
        {"Y+1", "-1", "1", "Btn_Berechnen", 74},  {"X-1", "2", "1", "Btn_Berechnen", 85},
        {"X-1", "1", "1", "Btn_Berechnen", 85},   {"", "-1", "1", "Btn_Graph", 76},
        {"X^^2", "-1", "1", "Btn_Graph", 74},
    };
    WithWindow([&cases, this](RootFindingWindow& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.formula << " " << c.button);
            // A valid calculation fills the lists first. Otherwise the later check for an empty
            // list would pass even if a refused calculation left old results standing.
            Calculate(w, QStringLiteral("X^2-2"), QStringLiteral("1"), QStringLiteral("2"), kZeroNewton, kZeroBrent);
            ASSERT_GT(w.Lb_Links->count(), 0);
            // Shown boxes accumulate over all cases, so each refusal is measured against the count
            // just before the click and must add exactly one.
            const std::size_t before = boxes.Shown().size();
            test::SetText(w, "Ed_Formel", QString::fromLatin1(c.formula));
            w.Ed_Von->SetText(QString::fromLatin1(c.from));
            w.Ed_Bis->SetText(QString::fromLatin1(c.to));
            test::Click(w, c.button);
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_EQ(boxes.Shown().back().CatalogueIndex, c.message);
            if (QByteArray(c.button) == "Btn_Berechnen") {
                EXPECT_EQ(w.Lb_Links->count(), 0);
            }
        }
    });
    EXPECT_EQ(boxes.Shown().front().Text.trimmed(), QStringLiteral("Function f(x) is defined incorrectly  !"));
}

TEST_F(ZerosWindow, GraphHandsOverTheFunctionAndRangeAndResetsTheMethodsAfterwards) {
    // These variables carry the graph's state out of its handler. The item list is null again
    // after the window closes, and so are the zero search lists.
    QString term;
    QStringList items;
    double marker1 = 0, marker2 = 0;
    std::uint8_t markersOn = 0;
    QStringList pointsSeen;
    WithWindow(
        [&](RootFindingWindow& w) {
            Calculate(w, QStringLiteral("X^2-2"), QStringLiteral("-2"), QStringLiteral("-0.5"), kZeroBrent,
                      kZeroRegulaFalsi);
            w.Chb_Bereich->SetChecked(true);
            // The graph handler below runs within this click, so the lines after it see the window
            // as it is once the graph has closed.
            test::Click(w, "Btn_Graph");
            // Back from the graph window (the window manager activates the
            // window again) the method boxes start again.
            w.activateWindow();
            (void)QTest::qWaitForWindowActive(&w, 2000);
            QApplication::processEvents();
            // Brent and regula falsi were chosen above, so finding bisection and Newton here shows
            // a real reset to the start state.
            EXPECT_EQ(w.Cbb_Links->ItemIndex(), kZeroBisection);
            EXPECT_EQ(w.Cbb_Rechts->ItemIndex(), kZeroNewton);
            // The lists keep the last results.
            EXPECT_GT(w.Lb_Links->count(), 1);
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                term = GraphFunctionTerm;
                if (GraphItemList) items = *GraphItemList;
                // The conjunction stores 1 only if both markers are on, which is why a single
                // comparison with 1 suffices later.
                markersOn = MarkerX1On && MarkerX2On;
                marker1 = MarkerX1;
                marker2 = MarkerX2;
                pointsSeen = *ZeroSearchLists[2 * kZeroBrent];
                test::Snapshot(graph, QStringLiteral("graph"));
                graph.Close();
            });
        });
    EXPECT_EQ(term, QStringLiteral("X^2-2"));
    EXPECT_EQ(items, QStringList{QStringLiteral("0")});
    EXPECT_EQ(markersOn, 1);
    // Exact comparison is fine here, as -2 and -0.5 have exact binary representations.
    EXPECT_EQ(marker1, -2.0);
    EXPECT_EQ(marker2, -0.5);
    ASSERT_FALSE(pointsSeen.isEmpty());
    EXPECT_EQ(pointsSeen.last(), QStringLiteral("-1.414214"));   // -sqrt 2
    EXPECT_EQ(GraphItemList, nullptr);
}

TEST_F(ZerosWindow, SavesBothMethodsAsAlignedColumns) {
    const QString path = folder.Path() + QStringLiteral("/zeros.txt");
    test::DialogScript dialogs;
    // Both saves choose the same path. The first creates the file without a question; the second
    // finds it there and uses up the one prepared No.
    dialogs.Save(path).Save(path);
    boxes.Answer(mrNo);
    WithWindow([&](RootFindingWindow& w) {
        Calculate(w, QStringLiteral("X-1"), QStringLiteral("0"), QStringLiteral("4"), kZeroBrent, kZeroNewton);
        const QStringList brentX = *ZeroSearchLists[2 * kZeroBrent];
        const QStringList brentY = *ZeroSearchLists[2 * kZeroBrent + 1];
        test::Trigger(w, "Speichern1");
        const QStringList saved = ReadTextLines(path);
        const QString gap(13, u' ');
        // A row is a blank, the x text, the gap and the y text. With a single blank for x and y
        // this gives two blanks, the gap and one blank.
        const QString empty = QStringLiteral("  ") + gap + u' ';   // a blank in both columns
        QStringList expected{QStringLiteral(" f(x) = X-1") + gap + u' ', empty,
                             QStringLiteral(" Section interval from x = 0.000 to x = 4.000") + gap, empty,
                             QStringLiteral(" Brent method") + gap + u' ', empty};
        for (qsizetype k = 0; k < brentX.size(); ++k) expected << u' ' + brentX[k] + gap + brentY[k];
        expected << empty << QStringLiteral(" Newton method") + gap + u' ' << empty;
        ASSERT_GE(saved.size(), expected.size());
        EXPECT_EQ(saved.mid(0, expected.size()).join(u'|').toStdString(), expected.join(u'|').toStdString());
        // Newton's method from 0 reaches the zero in one step.
        EXPECT_EQ(saved.size(), expected.size() + 2);
        EXPECT_TRUE(saved.last().startsWith(QStringLiteral(" 1.000000") + gap)) << saved.last().toStdString();

        // The file exists: answering No keeps it as it is.
        Calculate(w, QStringLiteral("X-2"), QStringLiteral("0"), QStringLiteral("4"), kZeroBrent, kZeroNewton);
        test::Trigger(w, "Speichern1");
        EXPECT_EQ(ReadTextLines(path), saved);
    });
    ASSERT_EQ(dialogs.ShownDialogs().size(), 2u);
    EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Save file"));
    EXPECT_EQ(dialogs.ShownDialogs()[0].InitialDir, ProgramFolder + QStringLiteral("/Files"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 26);
}

TEST_F(ZerosWindow, NumericExamplesFillTheInputsAndCalculate) {
    struct Case {
        const char* item;
        const char* formula;
        int left, right;
        bool marks[4];           // Zeigen1, Text1, Zeigen2, Text2
        const char* lastLeftX;   // x of the left list's last line
    };
    // The zeros: -sqrt 2 = -1.4142136, arcsin 0.1 = 0.1001674 and 10/e = 3.6787944.
    const Case cases[] = {
        {"Bsp1_Num", "X^2-2", kZeroBrent, kZeroBisection, {true, false, false, false}, "-1.414214"},
        {"Bsp2_Num", "3*SIN(X)-0.3", kZeroNewton, kZeroRegulaFalsi, {true, false, false, false}, "0.100167"},
        {"Bsp3_Num", "2+LN(0.1*X)-1", kZeroSecant, kZeroBisection, {false, false, true, false}, "3.678794"},
    };
    WithWindow([&cases](RootFindingWindow& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.item);
            // No example wants this mark, so setting it beforehand proves that the example clears
            // it instead of just leaving it alone.
            w.Chb_Pkt_Text1->SetChecked(true);
            test::Trigger(w, c.item);
            EXPECT_EQ(w.Ed_Formel->Text(), QString::fromLatin1(c.formula));
            EXPECT_EQ(w.Cbb_Links->ItemIndex(), c.left);
            EXPECT_EQ(w.Cbb_Rechts->ItemIndex(), c.right);
            EXPECT_TRUE(w.Chb_Bereich->Checked());
            const CheckBox* marks[] = {w.Chb_Pkt_Zeigen1, w.Chb_Pkt_Text1, w.Chb_Pkt_Zeigen2, w.Chb_Pkt_Text2};
            for (int k = 0; k < 4; ++k) EXPECT_EQ(marks[k]->Checked(), c.marks[k]) << k;
            ASSERT_GT(w.Lb_Links->count(), 0);
            const QString last = w.Lb_Links->item(w.Lb_Links->count() - 1)->text();
            // Cuts x out of the line: the part before the tab is the number, the blanks and x, and
            // the last blank-separated field of that is x.
            EXPECT_EQ(last.section(u'\t', 0, 0).section(u' ', -1), QString::fromLatin1(c.lastLeftX));
            EXPECT_GT(w.Lb_Rechts->count(), 1);
        }
        test::Snapshot(w, QStringLiteral("example3"));
    });
}

TEST_F(ZerosWindow, ExamplesWriteTheLocalesDecimalSeparator) {
    // The separator is changed before the window opens, so the inputs written by the example and
    // the result lines both have to follow it.
    test::ScopedDecimalSeparator comma(u',');
    WithWindow([](RootFindingWindow& w) {
        test::Trigger(w, "Bsp1_Num");
        EXPECT_EQ(StripBlanks(w.Ed_Bis->Text()), QStringLiteral("-0,500"));
        ASSERT_GT(w.Lb_Links->count(), 1);
        EXPECT_TRUE(w.Lb_Links->item(w.Lb_Links->count() - 1)->text().contains(QStringLiteral("-1,414214\t")));
    });
}

TEST_F(ZerosWindow, GraphicExampleOpensTheGraphWithTheExampleFunction) {
    QString term;
    std::uint8_t running = 0, text = 0;
    qsizetype markedSteps = 0;
    // The action neither types nor calculates: the menu item alone has to fill in the function,
    // run the search and open the graph.
    WithWindow([](RootFindingWindow& w) { test::Trigger(w, "Bsp2_Graph"); },
               [&](test::ModalScript& modal) {
                   modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                       term = GraphFunctionTerm;
                       // The graph marks the steps of the zero search.
                       const GraphTopicRecord* record = RecordNamed("Zero analysis (Form39)");
                       ASSERT_NE(record, nullptr);
                       const CurveTopics topics = CurrentCurveTopics();
                       // If the topic has no marks, the count stays 0 and the check after the
                       // window has closed fails.
                       if (const ZeroSearchMarks* marks = topics.Topics.Find<ZeroSearchMarks>(*record))
                           for (const QStringList& list : marks->Lists) markedSteps += list.size();
                       running = ExampleRunning;
                       text = GraphShowText;
                       test::Snapshot(graph, QStringLiteral("example2-graph"));
                       graph.Close();
                   });
               });
    EXPECT_EQ(term, QStringLiteral("3*SIN(X)-0.3"));
    EXPECT_GT(markedSteps, 0);
    EXPECT_EQ(running, 1);
    EXPECT_EQ(text, 1);
    // The flag is 1 while the example's graph is open and has to be back at 0 afterwards.
    EXPECT_EQ(ExampleRunning, 0);
}

TEST_F(ZerosWindow, AnEmptyStepCountBecomesOneHundred) {
    WithWindow([](RootFindingWindow& w) {
        for (const char* typed : {"", "0"}) {
            // The count is corrected when the edit loses the focus, so the focus has to be in it
            // before the text changes and then move on. Zero is treated like an empty field.
            w.ED_Anzahl->setFocus();
            w.ED_Anzahl->SetText(QString::fromLatin1(typed));
            w.Ed_Formel->setFocus();
            QApplication::processEvents();
            EXPECT_EQ(StripBlanks(w.ED_Anzahl->Text()), QStringLiteral("100")) << typed;
        }
    });
}

}  // namespace
}  // namespace kv
