// The "Equations" window, opened from the main menu: its start state, the
// solutions of its examples, its refusals, the check box rules, stopping a
// scan, the hand-over to the graph window and the formula library.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "../../app/MainWindowFixture.h"
#include "core/formula/FormulaState.h"
#include "core/forms/NumberFields.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/MaskEdit.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/calculus/FormulaLibraryWindow.h"
#include "topics/calculus/EquationsWindow.h"

namespace kv {
namespace {

// Returns the rows in display order, so one comparison covers solutions, their count and message
// rows such as "None results" alike.
QStringList Lines(const ListBox* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

// The x of "xN = value".
long double ListedX(const QString& line) { return StrToFloat(line.mid(line.indexOf(u'=') + 1).trimmed()); }

// Each test drives the window through WithWindow: a scripted action runs while the window is open,
// and results that outlive it are copied into locals of the test and compared afterwards.
class NumericEquationsWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Opens the window from the main menu, runs `action` on it and closes it with Esc.
    void WithWindow(const std::function<void(EquationsWindow&)>& action,
                    const std::function<void(test::ModalScript&)>& more = {}) {
        // The script has to be filled before the menu item is triggered, because Trigger returns
        // only after the window has closed. Windows opened from inside `action` are scripted by
        // `more`.
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form75"), [&action](Form& form) {
            // Key clicks and focus depend on the window being active. The result of the wait is
            // dropped, so a timeout after 2 seconds does not by itself fail the test.
            form.activateWindow();
            (void)QTest::qWaitForWindowActive(&form, 2000);
            action(static_cast<EquationsWindow&>(form));
            // `action` may already have closed the window; the key is sent only while the global
            // pointer still says it exists.
            if (gEquationsWindow) QTest::keyClick(&form, Qt::Key_Escape);
        });
        if (more) more(modal);
        test::Trigger(*gMainWindow, "M_Gleichungen");
        // Deletions queued by the closing are carried out here, before the pointer is checked for
        // null.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gEquationsWindow, nullptr);
    }

    // Only fills in the equation and its range; the caller starts the calculation or the graph by
    // a button. The default range equals the one the window opens with.
    static void Enter(EquationsWindow& w, const char* left, const char* right, const char* from = "-10",
                      const char* to = "10") {
        test::SetText(w, "Ed_Gl_Links", QString::fromLatin1(left));
        test::SetText(w, "Ed_Gl_Rechts", QString::fromLatin1(right));
        w.Ed_Von->SetText(QString::fromLatin1(from));
        w.Ed_Bis->SetText(QString::fromLatin1(to));
        AlignMaskEditNumbers({w.Ed_Von, w.Ed_Bis});   // as leaving the edits does
    }
};

// The result lists are bound to the life of the window: both the filled pointers while it is open
// and the null pointers after it has closed are checked.
TEST_F(NumericEquationsWindow, OpensFromTheMenuWithItsStartState) {
    QString status;
    // The panel text is copied while the window is open, since it is compared only after
    // WithWindow has returned.
    WithWindow([&status, this](EquationsWindow& w) {
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Equations"));
        EXPECT_EQ(StripBlanks(w.Ed_Von->Text()), QStringLiteral("-10.000"));
        EXPECT_EQ(StripBlanks(w.Ed_Bis->Text()), QStringLiteral("10.000"));
        EXPECT_TRUE(w.Ed_Gl_Links->Text().isEmpty());
        EXPECT_TRUE(w.Rb_Mittel->Checked());
        // An exact comparison, so the L matters: where long double is wider than double, 0.05 and
        // 0.05L are different values.
        EXPECT_EQ(w.ScanStep(), 0.05L);
        for (CheckBox* on : {w.Chb_Li, w.Chb_Re, w.Chb_SP}) EXPECT_TRUE(on->Checked()) << on->objectName().toStdString();
        for (CheckBox* off : {w.Chb_Beide, w.Chb_Pkt, w.Chb_0})
            EXPECT_FALSE(off->Checked()) << off->objectName().toStdString();
        for (const auto& list : EquationsResultLists) EXPECT_NE(list, nullptr);
        EXPECT_EQ(GraphStyleIndex, 30);
        // The graph layouts and the print preview are live.
        EXPECT_TRUE(w.GraphLayout11->Enabled());
        EXPECT_TRUE(w.PrintItems.at(0)->Enabled());
        test::Snapshot(w, QStringLiteral("start"));
    });
    EXPECT_EQ(status, QStringLiteral(" Equations"));
    for (const auto& list : EquationsResultLists) EXPECT_EQ(list, nullptr);
}

// Triggering an example item fills in the equation and calculates it at once. The listed x are
// then put into the same equation written in C++, so the check does not lean on the formula
// parser.
TEST_F(NumericEquationsWindow, TheNumericExamplesListTheirSolutions) {
    // Each side written with the standard functions, to check the listed x.
    struct Example {
        const char* item;
        // Plain function pointers are enough, because the lambdas in the table capture nothing.
        long double (*left)(long double);
        long double (*right)(long double);
        int count;   // solutions in -10 .. 10, counted by hand from the sign changes
    };
    const Example examples[] = {
        {"Beispiel1numerisch1", [](long double x) { return x * x - 3; }, [](long double) { return 1.0L; }, 2},
        {"Beispiel2numerisch1", [](long double x) { return x * x + 2 * x; }, [](long double x) { return std::cos(x); },
         2},
    };
    WithWindow([&examples](EquationsWindow& w) {
        for (const Example& e : examples) {
            SCOPED_TRACE(e.item);
            test::Trigger(w, e.item);
            const QStringList lines = Lines(w.Lb_Schnittpunkte);
            // A failing ASSERT returns from this lambda only; WithWindow goes on and still closes
            // the window. The two size checks also protect the indexing below.
            ASSERT_EQ(lines.size(), e.count);
            ASSERT_EQ(EquationsResultLists[0]->size(), e.count);
            for (int i = 0; i < e.count; ++i) {
                // The listed names count from 1: row 0 begins with "x1 = ".
                EXPECT_TRUE(lines[i].startsWith(u'x' + IntToStr(i + 1) + QStringLiteral(" = "))) << lines[i].toStdString();
                // The listed x is off by up to 0.000005. In example 1 the difference of the sides
                // has slope 2x = 4 at x = 2, which makes an error of about 0.00002, well within
                // the tolerance.
                const long double x = ListedX(lines[i]);
                // Five decimals: the sides agree within what the rounding of x allows.
                EXPECT_NEAR(static_cast<double>(e.left(x) - e.right(x)), 0, 1e-4);
                // List 0 repeats the number behind two blanks: in "x1 = -2" the equals sign is at
                // index 3, the text from index 5 is "-2", and the entry is "  -2".
                EXPECT_EQ(EquationsResultLists[0]->at(i), QStringLiteral("  ") + lines[i].mid(lines[i].indexOf(u'=') + 2));
                // List 1 holds the height of the intersection, here compared with the left side at
                // x. For example 1 that is 2*2 - 3 = 1.
                EXPECT_NEAR(static_cast<double>(StrToFloat(EquationsResultLists[1]->at(i).trimmed())),
                            static_cast<double>(e.left(x)), 1e-4);
            }
        }
        // Example 1: exactly -2 and 2.
        test::Trigger(w, "Beispiel1numerisch1");
        // The text itself is compared: whole solutions stand without decimals, others with five,
        // as in "1.02000". The extra parentheses keep the commas of the braced list from splitting
        // the macro's arguments.
        EXPECT_EQ(Lines(w.Lb_Schnittpunkte), (QStringList{"x1 = -2", "x2 = 2"}));
        EXPECT_FALSE(w.Chb_Beide->Checked());

        // Example 3: every listed x solves the equation.
        test::Trigger(w, "Beispiel3numerisch1");
        EXPECT_TRUE(w.Chb_Pkt->Checked());
        const QStringList lines = Lines(w.Lb_Schnittpunkte);
        // A single row could be a message without a number, which ListedX cannot read; more than
        // one row is therefore required first.
        ASSERT_GT(lines.size(), 1);
        for (const QString& line : lines) {
            const long double x = ListedX(line);
            // The cosine of x^3 makes this side steep: its slope can reach about 5x^2, near 45
            // close to x = 3. An x rounded by 0.000005 then shifts the value by about 0.0002,
            // hence the wider tolerance of 0.001.
            const long double left = std::sin(-5 * std::cos(x * x * x) / 3) + std::sinh(-x) / 10;
            const long double right = x / 3 - std::pow(std::sin(x), 3);
            EXPECT_NEAR(static_cast<double>(left - right), 0, 1e-3) << line.toStdString();
        }
        test::Snapshot(w, QStringLiteral("example3"));
    });
    // The recorder of message boxes covers the whole test, so this also rules out a refusal during
    // any of the examples.
    EXPECT_TRUE(boxes.Shown().empty());
}

// A root less than one scan step after the range's start is found: x - 1.02
// = 0 from 1 on, x^2 = 4 from -2.03 (both roots), sin(x) = 0 from -0.01.
TEST_F(NumericEquationsWindow, ARootNearTheRangeStartIsListed) {
    // The first roots lie 0.02, 0.03 and 0.01 behind the start of their ranges, all less than the
    // step of 0.05. The second case also has a root far from the start, so the scan must go on
    // after the early hit.
    const struct {
        const char *left, *right, *from, *to;
        QStringList lines;
    } cases[] = {
        {"X-1.02", "0", "1", "2", {"x1 = 1.02000"}},
        {"X^2", "4", "-2.03", "3", {"x1 = -2", "x2 = 2"}},
        {"SIN(X)", "0", "-0.01", "1", {"x1 = 0"}},
    };
    WithWindow([&](EquationsWindow& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.left);
            Enter(w, c.left, c.right, c.from, c.to);
            test::Click(w, "Btn_Berechnen");
            // All cases share one window, so the comparison of the whole list also shows that the
            // rows of the case before are gone.
            EXPECT_EQ(Lines(w.Lb_Schnittpunkte), c.lines);
        }
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// Three refusals are told apart: 99 for equal sides, 76 for a graph without any side, and 74 for a
// side that cannot be read. After them, one empty side on its own is accepted as 0.
TEST_F(NumericEquationsWindow, EmptySidesBecomeZeroAndBadSidesAreRefused) {
    struct Case {
        const char* left;
        const char* right;
        const char* button;
        int message;                // 0: none
        const char* shownArgument;  // the side named in message 74
    };
    // Blanks around a side do not count when the sides are compared, as " X^2 " shows. If both
    // sides are wrong, a single message appears and it names the left one.
    const Case cases[] = {
        {"X", "X", "Btn_Berechnen", 99, nullptr},
        {" X^2 ", "X^2", "Btn_Berechnen", 99, nullptr},
        {"", "", "Btn_Berechnen", 99, nullptr},   // two empty sides are equal too
        {"", "", "Btn_Graph", 76, nullptr},
        {"X^^2", "1", "Btn_Berechnen", 74, "Left side of equation"},
        {"Y", "1", "Btn_Graph", 74, "Left side of equation"},
        {"X", "SIN(", "Btn_Berechnen", 74, "Right side of equation"},
        {"X^^2", "SIN(", "Btn_Berechnen", 74, "Left side of equation"},
    };
    WithWindow([&cases, this](EquationsWindow& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.left << " = " << c.right << " " << c.button);
            // The example puts two solutions into the list first, so an empty list after the
            // refusal proves that old results were removed.
            test::Trigger(w, "Beispiel1numerisch1");
            ASSERT_EQ(w.Lb_Schnittpunkte->count(), 2);
            // The recorder keeps the boxes of all earlier cases, so each case counts from here.
            const std::size_t before = boxes.Shown().size();
            Enter(w, c.left, c.right);
            test::Click(w, c.button);
            // Exactly one new box is required before back() is used, which must not be called on
            // an empty container.
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_EQ(boxes.Shown().back().CatalogueIndex, c.message);
            if (c.shownArgument) {
                EXPECT_EQ(boxes.Shown().back().Text.trimmed(),
                          QString::fromLatin1(c.shownArgument) + QStringLiteral(" is defined incorrectly  !"));
            }
            // Wrapped in QByteArray to compare the characters; two plain char pointers would be
            // compared by address.
            if (QByteArray(c.button) == "Btn_Berechnen") {
                EXPECT_EQ(w.Lb_Schnittpunkte->count(), 0);
            }
        }
        // One empty side is 0: X^2-4 = 0.
        Enter(w, "X^2-4", "");
        test::Click(w, "Btn_Berechnen");
        // The 0 that replaces an empty side is also written back into its edit.
        EXPECT_EQ(w.Ed_Gl_Rechts->Text(), QStringLiteral("0"));
        EXPECT_EQ(Lines(w.Lb_Schnittpunkte), (QStringList{"x1 = -2", "x2 = 2"}));
        Enter(w, "", "X+1");
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Ed_Gl_Links->Text(), QStringLiteral("0"));
        EXPECT_EQ(Lines(w.Lb_Schnittpunkte), QStringList{QStringLiteral("x1 = -1")});
        // Nothing in range.
        Enter(w, "X^2", "-1");
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(Lines(w.Lb_Schnittpunkte), QStringList{QStringLiteral("None results")});
        // The message row exists in the list box alone; the result list gets no entry for it.
        EXPECT_TRUE(EquationsResultLists[0]->isEmpty());
    });
}

TEST_F(NumericEquationsWindow, MarkAndNumberResultsFollowEachOther) {
    WithWindow([](EquationsWindow& w) {
        test::Click(w, "Chb_Pkt");   // numbering marks too
        EXPECT_TRUE(w.Chb_Pkt->Checked());
        EXPECT_TRUE(w.Chb_SP->Checked());
        test::Click(w, "Chb_SP");    // no marks: no numbers
        EXPECT_FALSE(w.Chb_SP->Checked());
        EXPECT_FALSE(w.Chb_Pkt->Checked());
        // Both boxes are off at this point, so this click shows numbering switching the marks on.
        // At the first click they were on already from the start state.
        test::Click(w, "Chb_Pkt");
        EXPECT_TRUE(w.Chb_SP->Checked());
    });
}

TEST_F(NumericEquationsWindow, AKeyDuringTheScanStopsIt) {
    WithWindow([](EquationsWindow& w) {
        // Even with the step of 0.05 this range would have 3.6 million intervals, so the scan
        // cannot be over before the key arrives.
        Enter(w, "X^2-3", "1", "-90000", "90000");
        w.Rb_Sehrfein->SetChecked(true);
        // The scan lets pending events through before every interval: the
        // key arrives at the first one.
        QTimer::singleShot(0, &w, [&w] { QTest::keyClick(&w, Qt::Key_A); });
        // The click returns only when the scan has ended, which is why the key had to be queued
        // before it.
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(Lines(w.Lb_Schnittpunkte), QStringList{QStringLiteral("Calculation aborted")});
        EXPECT_FALSE(w.Busy);
        // The window works on afterwards.
        Enter(w, "X^2-3", "1");
        test::Click(w, "Btn_Berechnen");
        // Rb_Sehrfein is still checked; only the range has gone back to its default, and the
        // solutions replace the abort message.
        EXPECT_EQ(Lines(w.Lb_Schnittpunkte), (QStringList{"x1 = -2", "x2 = 2"}));
    });
}

// Every case calculates example 1 anew, sets the display boxes and opens the graph. The graph's
// script copies the lists while they exist, and the action compares the copies once the click has
// returned.
TEST_F(NumericEquationsWindow, GraphHandsOverTheSidesByTheDisplayBoxes) {
    struct Case {
        bool both, left, right, changed;
        // The items number the formulas by their role: "0" is the difference, "1" the left side,
        // "2" the right side.
        QStringList formulas, items;
        bool markedAfter, numberedAfter;
    };
    // The difference puts the right side in brackets, so that a sum there would be subtracted as a
    // whole: X^2-3 and 1 give X^2-3-(1).
    const Case cases[] = {
        {false, true, true, false, {"X^2-3", "1"}, {"1", "2"}, true, true},
        {true, true, true, false, {"X^2-3-(1)", "X^2-3", "1"}, {"0", "1", "2"}, true, true},
        // The difference alone: no marks, no numbers.
        {true, false, false, false, {"X^2-3-(1)"}, {"0"}, false, false},
        // Nothing chosen: both sides, marked.
        {false, false, false, false, {"X^2-3", "1"}, {"1", "2"}, true, true},
        // A side edited since the calculation: its old results are not marked.
        {false, true, false, true, {"X^2-2"}, {"1"}, false, false},
    };
    // Written by the script of the graph window and read by the action on the equations window.
    QStringList formulas, items;
    std::uint8_t listMode = 0;
    bool redRing = false;
    WithWindow(
        [&](EquationsWindow& w) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << c.formulas.join(u';').toStdString());
                test::Trigger(w, "Beispiel1numerisch1");
                // Numbering is switched on before each case, so a box found off at the end was
                // switched off by a later step.
                w.Chb_Pkt->SetChecked(true);
                w.Chb_Beide->SetChecked(c.both);
                w.Chb_Li->SetChecked(c.left);
                w.Chb_Re->SetChecked(c.right);
                if (c.changed) test::SetText(w, "Ed_Gl_Links", QStringLiteral("X^2-2"));
                test::Click(w, "Btn_Graph");
                EXPECT_EQ(formulas, c.formulas);
                EXPECT_EQ(items, c.items);
                EXPECT_EQ(listMode, 1);
                EXPECT_EQ(w.Chb_SP->Checked(), c.markedAfter);
                EXPECT_EQ(w.Chb_Pkt->Checked(), c.numberedAfter);
                if (!c.both && !c.left && !c.right) {
                    EXPECT_TRUE(w.Chb_Li->Checked());
                    EXPECT_TRUE(w.Chb_Re->Checked());
                }
                // The hand-over lists are gone as soon as the graph has closed; the copies are all
                // that is left to compare.
                EXPECT_EQ(GraphFormulaList, nullptr);
                EXPECT_EQ(GraphItemList, nullptr);
            }
        },
        [&](test::ModalScript& modal) {
            // One expectation per click on Btn_Graph, used up in order, so k is also the index of
            // the case. It is captured by value because the handlers run after this loop has
            // ended.
            for (std::size_t k = 0; k < std::size(cases); ++k) {
                modal.Expect(QStringLiteral("Form2"), [&, k](Form& f) {
                    // A missing list becomes an empty copy, which fails the comparison instead of
                    // dereferencing a null pointer.
                    formulas = GraphFormulaList ? *GraphFormulaList : QStringList();
                    items = GraphItemList ? *GraphItemList : QStringList();
                    listMode = GraphFormulaListMode;
                    // Lets the graph window paint before its pixels are read.
                    QApplication::processEvents();
                    if (k == 0) {
                        // The solution (2, 1) is marked by a red ring on the curves.
                        auto& graph = static_cast<GraphWindow&>(f);
                        // x = 2 solves X^2-3 = 1 at height 1. A ring may leave its centre free, so
                        // a block of 9 x 9 pixels around the point is searched for any red.
                        const int cx = WorldToPlotX(2), cy = WorldToPlotY(1);
                        for (int dx = -4; dx <= 4; ++dx)
                            for (int dy = -4; dy <= 4; ++dy)
                                redRing = redRing || graph.PaintBox2Canvas().Pixel(cx + 1 + dx, cy + dy) == clRed;
                        test::Snapshot(f, QStringLiteral("graph"));
                    }
                    f.Close();
                });
            }
        });
    // Starts as false, so it also fails if the script for the graph did not run.
    EXPECT_TRUE(redRing);
}

// The range marker is a global that outlives the graph window but not the equations window, so it
// is looked at in three places: in the graph, after the graph has closed, and after WithWindow.
TEST_F(NumericEquationsWindow, MarkAnalysisRangeHandsTheRangeToTheGraph) {
    std::uint8_t rangeOn = 0;
    double from = 0, to = 0;
    WithWindow(
        [](EquationsWindow& w) {
            Enter(w, "SIN(X)", "0.5", "-3", "4.5");
            w.Chb_0->SetChecked(true);
            test::Click(w, "Btn_Graph");
            EXPECT_EQ(MarkerRangeXOn, 1);   // kept until the window closes
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form2"), [&](Form& f) {
                rangeOn = MarkerRangeXOn;
                from = MarkerRangeXFrom;
                to = MarkerRangeXTo;
                f.Close();
            });
        });
    EXPECT_EQ(rangeOn, 1);
    // Both limits are exact in binary, so they can be compared without a tolerance.
    EXPECT_EQ(from, -3.0);
    EXPECT_EQ(to, 4.5);
    EXPECT_EQ(MarkerRangeXOn, 0);
}

// Here a single menu item calculates and opens the graph as well. The equations are those of the
// first two numeric examples, so two solutions are expected again.
TEST_F(NumericEquationsWindow, TheGraphicExamplesCalculateAndShowTheirGraph) {
    struct Example {
        const char* item;
        QStringList formulas;
        std::uint8_t rangeMarked, textShown;
    };
    const Example examples[] = {
        {"Beispiel1graphisch1", {"X^2-3", "1"}, 0, 0},
        {"Beispiel2graphisch1", {"X^2+2*X-(COS(X))", "X^2+2*X", "COS(X)"}, 1, 1},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.item);
        // The switch is global and the second example turns it on; it is cleared so that the value
        // read in the graph comes from the example itself.
        GraphShowText = 0;
        ExampleRunning = 0;
        QStringList formulas, listed;
        std::uint8_t rangeOn = 0, textShown = 0;
        WithWindow(
            [&](EquationsWindow& w) {
                test::Trigger(w, e.item);
                // Trigger returns after the graph has been closed, while the equations window is
                // still open and its list can be read.
                listed = Lines(w.Lb_Schnittpunkte);
            },
            [&](test::ModalScript& modal) {
                modal.Expect(QStringLiteral("Form2"), [&](Form& f) {
                    formulas = GraphFormulaList ? *GraphFormulaList : QStringList();
                    rangeOn = MarkerRangeXOn;
                    textShown = GraphShowText;
                    QApplication::processEvents();
                    test::Snapshot(f, QString::fromLatin1(e.item));
                    f.Close();
                });
            });
        EXPECT_EQ(formulas, e.formulas);
        EXPECT_EQ(rangeOn, e.rangeMarked);
        EXPECT_EQ(textShown, e.textShown);
        EXPECT_EQ(listed.size(), 2);
    }
    // Puts the globals back to 0 for the tests that follow in the same process.
    ExampleRunning = 0;
    GraphShowText = 0;
}

TEST_F(NumericEquationsWindow, TheFormulaLibraryOffersTheSideWithTheFocus) {
    bool rightOffered = false;
    WithWindow(
        [](EquationsWindow& w) {
            Enter(w, "X^2", "X+1");
            // The focused edit decides which side the library works on, so pending events are
            // handled first to let the focus settle.
            w.Ed_Gl_Rechts->setFocus();
            QApplication::processEvents();
            test::Trigger(w, "Formelholen1");
            // The side without the focus must keep its formula; only the right one changes from
            // X+1 to COS(X).
            EXPECT_EQ(w.Ed_Gl_Links->Text(), QStringLiteral("X^2"));
            EXPECT_EQ(w.Ed_Gl_Rechts->Text(), QStringLiteral("COS(X)"));
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form113"), [&](Form& f) {
                auto& library = static_cast<FormulaLibraryWindow&>(f);
                // Read while the library is open, since a closed window's controls no longer count
                // as visible. The choice must be both offered and preselected.
                rightOffered = library.Rb_Rechts->isVisible() && library.Rb_Rechts->Checked();
                // The list is replaced by one known formula, so the test does not depend on what
                // the library contains.
                library.Lb_Formeln->Clear();
                library.Lb_Formeln->Items().Add(QStringLiteral("COS(X)"));
                library.Lb_Formeln->SetItemIndex(0);
                test::Click(library, "Btn_Uebernehmen");
                library.Close();
            });
        });
    EXPECT_TRUE(rightOffered);
}

}  // namespace
}  // namespace kv
