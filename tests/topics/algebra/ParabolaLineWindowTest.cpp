// The "Parabola - Straight line" window, opened from the main menu: its three
// input forms and their labels, the analysis in the memo, the refusal of a
// function without coefficients, the examples in both decimal separators,
// and the graph window with both curves, their marked points, caption and
// legend.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstring>
#include <tuple>

#include "../../app/MainWindowFixture.h"
#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/painters/IllustrationRoutines.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/base/Strings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Menus.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "support/RecordValues.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/ParabolaLineResults.h"
#include "topics/algebra/ParabolaLineWindow.h"

namespace kv {

// GoogleTest finds PrintTo by argument-dependent lookup, so the declaration stands in kv and not
// in the unnamed namespace below, where it would name a different function. With it, a failed
// comparison of legend vectors prints the items through PrintTo instead of the framework's
// fallback output.
void PrintTo(const LegendItem& item, std::ostream* os);

namespace {

// QString::split on an empty text returns one empty string, so an empty memo still gives a list of
// size 1. Tests for an empty memo therefore ask Text().isEmpty() and not the size of this list.
QStringList MemoLines(ParabolaLineWindow& w) { return w.Memo1->Text().split(u'\n'); }

// The checks run while the window is open: WithWindow queues a callback for the modal form, and
// the test's lambda works inside it. Values needed after closing are copied into locals captured
// by reference.
class ParabolaLineWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Opens the window from the main menu, runs `action` in it and closes it
    // with Esc; `more` adds the modal windows `action` opens.
    void WithWindow(const std::function<void(ParabolaLineWindow&)>& action,
                    const std::function<void(test::ModalScript&)>& more = {}) {
        // The script must be filled before the menu command at the end is triggered, because the
        // window is modal and control comes back only once it has closed.
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form80"), [&action](Form& form) {
            // The focus and key tests need an active window. The result of the wait is discarded,
            // so a platform that never activates the window does not fail here.
            form.activateWindow();
            (void)QTest::qWaitForWindowActive(&form, 2000);
            // The cast is unchecked; it relies on "Form80" being the name of the
            // ParabolaLineWindow form.
            action(static_cast<ParabolaLineWindow&>(form));
            // Esc is sent only while the global pointer is still set, so an action may close the
            // window itself.
            if (gParabolaLineWindow) QTest::keyClick(&form, Qt::Key_Escape);
        });
        // Further expectations follow that of the main form, in the order in which the windows
        // open: Form80 first, then for instance the graph window Form2 from within it.
        if (more) more(modal);
        test::Trigger(*gMainWindow, "M_ParabelGerade1");
        // Deletion of the closed window is deferred, so it has to be run here before the pointers
        // can be checked for null.
        test::ProcessDeferredDeletes();
        // The legend and mark lists live only as long as the window. Every test that uses
        // WithWindow therefore also checks that closing releases them.
        EXPECT_EQ(gParabolaLineWindow, nullptr);
        EXPECT_EQ(ParabolaLineLegend1, nullptr);
        EXPECT_EQ(ParabolaLineMarks[0], nullptr);
    }

    // Types the six values as a user does and presses Calculate.
    static void Calculate(ParabolaLineWindow& w, std::array<const char*, 6> values) {
        // The order is a, b, c of function 1, then of function 2. In the normal form the b and c
        // edits carry p and q, in the vertex form d and e.
        MaskEdit* edits[] = {w.Ed_A_1, w.Ed_B_1, w.Ed_C_1, w.Ed_A_2, w.Ed_B_2, w.Ed_C_2};
        // All six edits are written, even those the chosen form hides, so a test can put a
        // misleading number into an unused a edit.
        for (std::size_t i = 0; i < 6; ++i) edits[i]->SetText(QString::fromLatin1(values[i]));
        test::Click(w, "Btn_Berechnen");
    }
};

TEST_F(ParabolaLineWindowTest, OpensWithItsDefaultsAndClosesWithEsc) {
    QString status;
    WithWindow([&](ParabolaLineWindow& w) {
        // The status panel is read while the window is open and compared after it has closed.
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Parabola - Straight line"));
        EXPECT_TRUE(w.Rb_1->Checked());
        EXPECT_TRUE(w.Rb_4->Checked());
        EXPECT_TRUE(w.Chb_SP->Checked());
        EXPECT_TRUE(w.Chb_Pkt->Checked());
        EXPECT_FALSE(w.Chb_NP->Checked());
        EXPECT_FALSE(w.Chb_Werte->Checked());
        // The graph command is available before any calculation;
        // WithoutCoefficientsTheMessageAndStillTheGraphOfYEqualsZero starts from this state.
        EXPECT_TRUE(w.Btn_Graph->Enabled());
        EXPECT_TRUE(w.Memo1->Text().isEmpty());
        // Opened from the menu, the window selects style record 6, the one that the graph tests
        // below change and restore as GraphStyles[6].
        EXPECT_EQ(GraphStyleIndex, 6);
        // Every number edit holds an aligned zero.
        for (MaskEdit* e : {w.Ed_A_1, w.Ed_B_1, w.Ed_C_1, w.Ed_A_2, w.Ed_B_2, w.Ed_C_2})
            EXPECT_EQ(StrToFloat(Trim(e->Text())), 0) << e->objectName().toStdString();
        ASSERT_EQ(w.PrintItems.size(), 1u);
        EXPECT_EQ(w.PrintItems[0]->objectName(), QStringLiteral("Drucken11"));
        // Printing is enabled from the start, with nothing calculated yet.
        EXPECT_TRUE(w.PrintItems[0]->Enabled());
        EXPECT_TRUE(w.GraphLayout11->Enabled());
        // The legend lists exist from the opening on and not only after a calculation.
        ASSERT_NE(ParabolaLineLegend2, nullptr);
        test::Snapshot(w, QStringLiteral("window"));
    });
    EXPECT_EQ(status, QStringLiteral(" Parabola - Straight line"));
}

TEST_F(ParabolaLineWindowTest, TheThreeInputFormsOfBothFunctions) {
    // All cases run one after another in the same window, so each one also shows that nothing is
    // left over from the form chosen before it.
    const struct {
        const char* name;
        // Pointers to members let the table name the radio buttons before a window exists; they
        // are applied to the open window in the loop.
        RadioButton* ParabolaLineWindow::*first;
        RadioButton* ParabolaLineWindow::*second;
        // The 9s and the 7 stand in a edits that the chosen form does not read. If one were used,
        // it would show up in the coefficients.
        std::array<const char*, 6> values;
        // The comparison is exact, so fractions need the L suffix: where long double is wider than
        // double, 0.2 and 0.2L are different values.
        std::array<long double, 6> coefficients;
        const char* equation1;   // the equation lines of the memo
        const char* equation2;
        // For a parabola this is the vertex, for X^2+4*X at x = -4/2 = -2 with y = 4 - 8 = -4. For
        // a line it is the zero: -0.4*X+1 = 0 gives 2.5.
        const char* vertex1;     // the first line after the equation of function 1
    } cases[] = {
        {"general forms", &ParabolaLineWindow::Rb_1, &ParabolaLineWindow::Rb_4, {"1", "4", "0", "0.2", "1", "-2"}, {1, 4, 0, 0.2L, 1, -2},
         " Equation: Y  =  X^2+4*X", " Equation: Y  = 0.2*X^2+1*X-2", " Vertex point: V(-2 / -4)"},
        // Normal form: the a edits are not read, p and q come from the b and c edits.
        {"normal forms", &ParabolaLineWindow::Rb_2, &ParabolaLineWindow::Rb_5, {"9", "4", "0", "9", "-2", "1"}, {1, 4, 0, 1, -2, 1},
         " Equation: Y  =  X^2+4*X", " Equation: Y  = X^2-2*X+1", " Vertex point: V(-2 / -4)"},
        // Vertex form: (X + 2)^2 - 1 = X^2 + 4X + 3 with its vertex at (-2, -1).
        {"vertex forms", &ParabolaLineWindow::Rb_3, &ParabolaLineWindow::Rb_6, {"9", "2", "-1", "9", "0", "0"}, {1, 4, 3, 1, 0, 0},
         " Equation: Y  =  (X+2)^2-1", " Equation: Y  = (X+0)^2", " Vertex point: V(-2 / -1)"},
        // Function 2 in normal form beside function 1 in general form.
        {"mixed forms", &ParabolaLineWindow::Rb_1, &ParabolaLineWindow::Rb_5, {"0", "-0.4", "1", "7", "-3", "2"}, {0, -0.4L, 1, 1, -3, 2},
         " Equation: Y  = -0.4*X+1", " Equation: Y  = X^2-3*X+2", " Zero: Z1(2.5 / 0)"},
    };
    WithWindow([&](ParabolaLineWindow& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            (w.*c.first)->SetChecked(true);
            (w.*c.second)->SetChecked(true);
            Calculate(w, c.values);
            EXPECT_EQ((std::array<long double, 6>{w.Coef1A, w.Coef1B, w.Coef1C, w.Coef2A, w.Coef2B, w.Coef2C}),
                      c.coefficients);
            const QStringList memo = MemoLines(w);
            const qsizetype at = memo.indexOf(QString::fromLatin1(c.equation1));
            // A missing line gives index -1. The ASSERT leaves only the lambda, so the remaining
            // cases are skipped but WithWindow still closes the window.
            ASSERT_GE(at, 0) << w.Memo1->Text().toStdString();
            // value() returns an empty string past the end of the list, so a memo that ends too
            // early fails the comparison instead of reading out of range.
            EXPECT_EQ(memo.value(at + 1), QString::fromLatin1(c.vertex1));
            EXPECT_TRUE(memo.contains(QString::fromLatin1(c.equation2))) << w.Memo1->Text().toStdString();
        }
        EXPECT_TRUE(boxes.Shown().empty());
    });
}

TEST_F(ParabolaLineWindowTest, TheFormButtonsShowTheLabelsOfTheirFunctionOnly) {
    WithWindow([&](ParabolaLineWindow& w) {
        // isHidden() asks whether the control itself was hidden, regardless of whether its parents
        // are visible at the moment.
        const auto shown = [&w](const char* name) { return !test::FindControl(w, name)->isHidden(); };
        test::Click(w, "Rb_5");
        EXPECT_FALSE(shown("Ed_A_2"));
        EXPECT_FALSE(shown("Label17"));   // the "*" after the a edit
        EXPECT_TRUE(shown("Label18"));    // "X^2" stays
        // The label moves with the form: x is 90 in the general form, 170 in the normal form and
        // 180 in the vertex form.
        EXPECT_EQ(w.Label10->x(), 170);
        EXPECT_EQ(w.GroupBox4->Caption(), QStringLiteral("Quadratic equation of form Y = x^2+p*x+q"));
        // Function 1 keeps its general form.
        EXPECT_TRUE(shown("Ed_A_1"));
        EXPECT_EQ(w.Label32->x(), 90);
        EXPECT_EQ(w.GroupBox1->Caption(), QStringLiteral("Quadratic equation of form Y = a*x^2+b*x+c"));

        test::Click(w, "Rb_6");
        EXPECT_EQ(w.Label10->x(), 180);
        EXPECT_EQ(w.GroupBox4->Caption(), QStringLiteral("Quadratic equation of form Form Y = (x+d)^2+e"));
        EXPECT_FALSE(shown("Label18"));
        EXPECT_TRUE(shown("Label25"));   // "("
        // The "^" sits 8 pixels above the bracket's 33, so that it reads as an exponent sign.
        EXPECT_EQ(test::FindControl(w, "Label28")->y(), 25);   // the raised "^"
        EXPECT_EQ(test::FindControl(w, "Label25")->y(), 33);
        test::Click(w, "Rb_3");
        EXPECT_EQ(w.GroupBox1->Caption(), QStringLiteral("Quadratic equation of form Y = (x+d)^2+e"));
        EXPECT_FALSE(shown("Ed_A_1"));
        // Going back to the general form must undo both the hiding and the shift of the earlier
        // clicks, while function 1 stays in the vertex form.
        test::Click(w, "Rb_4");
        EXPECT_TRUE(shown("Ed_A_2"));
        EXPECT_FALSE(shown("Label25"));
        EXPECT_EQ(w.Label10->x(), 90);
        test::Snapshot(w, QStringLiteral("forms"));
    });
}

TEST_F(ParabolaLineWindowTest, WithoutCoefficientsTheMessageAndStillTheGraphOfYEqualsZero) {
    bool graphShown = false;
    WithWindow(
        [&](ParabolaLineWindow& w) {
            // The graph command at once: the message, then the graph window.
            test::Click(w, "Btn_Graph");
            // The click returns only after the message and the graph window have both been closed,
            // so the flag set in the graph callback can be checked right here.
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 111);
            EXPECT_TRUE(graphShown);
            EXPECT_FALSE(w.Btn_Graph->Enabled());
            EXPECT_TRUE(w.Memo1->Text().isEmpty());
            // The next calculation with a coefficient enables the graph again.
            Calculate(w, {"0", "1", "0", "0", "0", "0"});
            // One coefficient other than zero in either function is enough: here f1(x) = x, while
            // function 2 stays all zero.
            EXPECT_TRUE(w.Btn_Graph->Enabled());
            EXPECT_FALSE(w.Memo1->Text().isEmpty());
            Calculate(w, {"0", "0", "0", "0", "0", "0"});
            // The list of boxes is cumulative, so 2 means exactly one further message since the
            // first click.
            EXPECT_EQ(boxes.Shown().size(), 2u);
            EXPECT_FALSE(w.Btn_Graph->Enabled());
            EXPECT_TRUE(w.Memo1->Text().isEmpty());
            // The refused calculation empties the lists that the calculation of f1(x) = x had
            // filled, but does not delete them.
            EXPECT_TRUE(ParabolaLineLegend1->isEmpty());
            EXPECT_TRUE(ParabolaLineMarks[2]->isEmpty());
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                graphShown = true;
                // With both functions empty, both are still handed over, as y = 0. When only the
                // second is empty it is left out, as the third example shows.
                EXPECT_EQ(*GraphItemList, (QStringList{"0", "1"}));
                EXPECT_EQ(*GraphFormulaList, (QStringList{"Fall1", "Fall2"}));
                EXPECT_EQ(ParabolaLineCoefficients, (std::array<double, 6>{}));
                EXPECT_EQ(GraphFormulaListMode, 1);
                EXPECT_EQ(RadianMode, 1);
                graph.Close();
            });
        });
    EXPECT_TRUE(graphShown);
    // The lists handed to the graph are gone once it has closed, so their contents must be checked
    // or copied inside its callback.
    EXPECT_EQ(GraphItemList, nullptr);
    EXPECT_EQ(GraphFormulaList, nullptr);
}

TEST_F(ParabolaLineWindowTest, EnterMovesOnAndTheMarkBoxesGoTogether) {
    WithWindow([&](ParabolaLineWindow& w) {
        w.Ed_A_1->setFocus();
        QTest::keyClick(w.Ed_A_1, Qt::Key_Return);
        EXPECT_TRUE(w.Ed_B_1->hasFocus());
        w.Ed_C_2->setFocus();
        QTest::keyClick(w.Ed_C_2, Qt::Key_Return);
        // Enter in the last edit wraps round to the first one.
        EXPECT_TRUE(w.Ed_A_1->hasFocus());
        // In the normal form the first edit shown takes it.
        test::Click(w, "Rb_2");
        w.Ed_C_2->setFocus();
        QTest::keyClick(w.Ed_C_2, Qt::Key_Return);
        // Ed_A_1 is hidden in the normal form, so the wrap goes on to the b edit.
        EXPECT_TRUE(w.Ed_B_1->hasFocus());

        // The point labels depend on the intersection marks: clearing the marks clears the labels,
        // and ticking the labels ticks the marks.
        w.Chb_SP->SetChecked(false);
        EXPECT_FALSE(w.Chb_Pkt->Checked());
        w.Chb_Pkt->SetChecked(true);
        EXPECT_TRUE(w.Chb_SP->Checked());
    });
}

TEST_F(ParabolaLineWindowTest, NumericExamplesInBothSeparators) {
    const struct {
        const char* item;
        // The texts are written with a point and go through `local` below before they are
        // compared.
        QStringList edits;   // a1 .. c2 without their blanks
        const char* line;    // one line of the memo
        int lines;           // memo lines
    } cases[] = {
        {"Beispiel1", {"0.000", "-0.400", "1.000", "-0.400", "1.000", "3.000"},
         " Intersection point: IP2(-1.08945 / 1.43578)", 23},
        {"Beispiel3", {"1.000", "4.000", "0.000", "0.200", "1.000", "-2.000"},
         " Zeros: Z1(1.53113 / 0) , Z2(-6.53113 / 0)", 26},
        {"Beispiel3numerisch1", {"0.000", "-1.000", "4.000", "0.000", "0.000", "0.000"}, " Function not defined", 11},
        {"Beispiel4numerisch1", {"0.500", "2.000", "-2.000", "0.000", "0.000", "0.000"},
         " Zeros: Z1(0.82843 / 0) , Z2(-4.82843 / 0)", 14},
    };
    for (const QChar separator : {u'.', u','}) {
        // The separator is set before the window opens, and each pass opens a new window, so its
        // edits are filled under the separator being tested.
        test::ScopedDecimalSeparator sep(separator);
        SCOPED_TRACE(QString(separator).toStdString());
        // Only points are replaced. The comma that already separates two zeros in a memo line
        // stays as it is.
        const auto local = [separator](QString s) { return s.replace(u'.', separator); };
        WithWindow([&](ParabolaLineWindow& w) {
            for (const auto& c : cases) {
                SCOPED_TRACE(c.item);
                test::Trigger(w, c.item);
                QStringList edits;
                for (MaskEdit* e : {w.Ed_A_1, w.Ed_B_1, w.Ed_C_1, w.Ed_A_2, w.Ed_B_2, w.Ed_C_2})
                    edits << QString(e->Text()).remove(u' ');
                QStringList expected;
                for (const QString& e : c.edits) expected << local(e);
                EXPECT_EQ(edits, expected);
                const QStringList memo = MemoLines(w);
                EXPECT_EQ(memo.size(), c.lines);
                EXPECT_TRUE(memo.contains(local(QString::fromLatin1(c.line)))) << w.Memo1->Text().toStdString();
            }
            // An empty second function beside a defined first one gives the memo line "Function
            // not defined" but no message box.
            EXPECT_TRUE(boxes.Shown().empty());
        });
    }
}

// The pixels of one colour in the (2r + 1)-square around the world point.
int Count(Canvas& canvas, double x, double y, int r, TColor colour) {
    // The conversion uses the current view mapping, so this helper is called only while the graph
    // window is open.
    const int px = WorldToPlotX(x), py = WorldToPlotY(y);
    int n = 0;
    // With r = 2 this looks at 25 pixels, with r = 4 at 81. The margin absorbs the rounding of
    // world points to whole pixels.
    for (int dx = -r; dx <= r; ++dx)
        for (int dy = -r; dy <= r; ++dy) n += canvas.Pixel(px + dx, py + dy) == colour;
    return n;
}

TEST_F(ParabolaLineWindowTest, SecondExampleGraphicallyDrawsBothCurvesWithTheirPoints) {
    QString caption;
    std::vector<LegendItem> legend;
    bool shown = false;
    WithWindow(
        [&](ParabolaLineWindow& w) {
            test::Trigger(w, "Beispiel4");
            // Both boxes are off when the window opens, so it is the graphical example that ticks
            // them.
            EXPECT_TRUE(w.Chb_Werte->Checked());
            EXPECT_TRUE(w.Chb_NP->Checked());
            // The example has finished, its graph window included, and the marker for a running
            // example is back at 0.
            EXPECT_EQ(ExampleRunning, 0);
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                auto& graph = static_cast<GraphWindow&>(form);
                shown = true;
                // Pending paint events have to run first; otherwise the canvas might not hold the
                // curves yet when its pixels are read.
                QApplication::processEvents();
                caption = graph.Caption();
                // The legend is collected while the graph is open and compared after both windows
                // have closed.
                legend = CollectLegendItems();
                EXPECT_EQ(GraphShowText, 1);
                EXPECT_EQ(*GraphItemList, (QStringList{"0", "1"}));
                EXPECT_EQ(ParabolaLineCoefficients, (std::array<double, 6>{1, 4, 0, 0.2, 1, -2}));
                // The example colours: function 1 blue, function 2 green.
                EXPECT_EQ(test::Copied(GraphStyles[6].Colors[0]), clBlue);
                EXPECT_EQ(test::Copied(GraphStyles[6].Colors[1]), clGreen);
                Canvas& canvas = graph.PaintBox2Canvas();
                // The parabolas pass through their vertices (-2 | -4) and (-2.5 | -3.25).
                EXPECT_GT(Count(canvas, -2, -4, 2, clBlue), 0);
                // The vertex of 0.2*X^2+X-2 lies at x = -1/0.4 = -2.5, where y = 1.25 - 2.5 - 2 =
                // -3.25.
                EXPECT_GT(Count(canvas, -2.5, -3.25, 2, clGreen), 0);
                // Away from both curves nothing of them is drawn.
                EXPECT_EQ(Count(canvas, 3, -3, 3, clBlue) + Count(canvas, 3, -3, 3, clGreen), 0);
                // Red circles at the intersection points, green ones at the four zeros.
                for (const auto& [x, y] : {std::pair{-0.86722, -2.7168}, std::pair{-2.88278, -3.2207}}) {
                    // Equating the functions gives 0.8*X^2+3*X+2 = 0, so x = (-3 +- sqrt(2.6)) /
                    // 1.6, that is -0.86722 and -2.88278.
                    SCOPED_TRACE(x);
                    EXPECT_GT(Count(canvas, x, y, 4, clRed), 0);
                }
                for (const double x : {0.0, -4.0, 1.53113, -6.53113}) {
                    SCOPED_TRACE(x);
                    // Function 1 is drawn in blue, so green at its zeros 0 and -4 comes from the
                    // circles.
                    EXPECT_GT(Count(canvas, x, 0, 4, clGreen), 0);
                    EXPECT_EQ(Count(canvas, x, 0, 4, clRed), 0);
                }
                test::Snapshot(graph, QStringLiteral("example2"));
                graph.Close();
            });
        });
    ASSERT_TRUE(shown);
    EXPECT_EQ(caption, QStringLiteral("Representation of the functions  f1(x) = X^2+4*X  and  f2(x) = 0.2*X^2+1*X-2"));
    const TColor blue = clBlue, green = clGreen, red = clRed;
    // This builds a line of plain text; the fields it does not set keep the defaults of
    // LegendItem.
    const auto line = [](int l, const char* text, TColor colour) {
        LegendItem item;
        item.Line = l;
        item.Text = QString::fromLatin1(text);
        item.TextColour = colour;
        return item;
    };
    // The discriminant belongs to the equation divided by its leading coefficient, (p/2)^2 - q:
    // for function 2, X^2+5*X-10 gives 6.25 + 10 = 16.25. Each block ends with an empty line, and
    // the numbers 7 and 13 are left out between the blocks.
    const std::vector<LegendItem> expected{
        {0, "f1(x) = X^2+4*X", 6, 0, 105},
        {1, "f2(x) = 0.2*X^2+1*X-2", 6, 1, 105},
        line(2, "Vertex point: V(-2 / -4)", blue),
        line(3, "Discriminant: D= 4", blue),
        line(4, "Zeros: Z1(0 / 0) , Z2(-4 / 0)", blue),
        line(5, "Intersection point with y-axis: IP(0 / 0)", blue),
        line(6, "", blue),
        line(8, "Vertex point: V(-2.5 / -3.25)", green),
        line(9, "Discriminant: D= 16.25", green),
        line(10, "Zeros: Z1(1.53113 / 0) , Z2(-6.53113 / 0)", green),
        line(11, "Intersection point with y-axis: IP(0 / -2)", green),
        line(12, "", green),
        line(14, "Intersection point: IP1(-0.86722 / -2.7168)", red),
        line(15, "Intersection point: IP2(-2.88278 / -3.2207)", red),
        line(16, "", red),
    };
    EXPECT_EQ(legend, expected);
}

TEST_F(ParabolaLineWindowTest, MarksFollowTheirBoxesAndTheLabelsNameThePoints) {
    // y = x^2 - 4 and the line y = 2x - 1 meet at x = 1 +- 2 (-1 | -3) and (3 | 5);
    // the parabola's zeros are -2 and 2, the line's 0.5.
    const struct {
        const char* name;
        bool zeros, intersections, labels;
        // The values are 0 or 1 for every point of a kind, not pixel counts.
        int red, green;   // circles expected at the points
    } cases[] = {
        {"zeros only", true, false, false, 0, 1},
        {"intersections with labels", false, true, true, 1, 0},
        {"nothing", false, false, false, 0, 0},
    };
    // The style records are global, so the changed one is put back after the loop for the tests
    // that follow.
    const TopicGraphStyle saved = GraphStyles[6];
    GraphStyles[6].Colors[0] = clBlue;
    // With the line in maroon instead of green, green pixels near a zero show a circle and not the
    // curve itself.
    GraphStyles[6].Colors[1] = clMaroon;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> reds, greens;
        WithWindow(
            [&](ParabolaLineWindow& w) {
                // The order matters because the boxes are coupled: ticking the labels also ticks
                // the intersection marks. Setting the marks afterwards makes the value from the
                // table the final one.
                w.Chb_Pkt->SetChecked(c.labels);
                w.Chb_SP->SetChecked(c.intersections);
                w.Chb_NP->SetChecked(c.zeros);
                Calculate(w, {"1", "0", "-4", "0", "2", "-1"});
                test::Click(w, "Btn_Graph");
            },
            [&](test::ModalScript& modal) {
                modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                    auto& graph = static_cast<GraphWindow&>(form);
                    QApplication::processEvents();
                    Canvas& canvas = graph.PaintBox2Canvas();
                    for (const auto& [x, y] : {std::pair{-1.0, -3.0}, std::pair{3.0, 5.0}})
                        reds.push_back(Count(canvas, x, y, 3, clRed) > 0);
                    // The zeros are checked for the parabola and for the line, whose zero is 0.5
                    // from 2x - 1 = 0.
                    for (const double x : {-2.0, 2.0, 0.5}) greens.push_back(Count(canvas, x, 0, 3, clGreen) > 0);
                    // "IP 1" in bold red below and left of the first point's circle.
                    const int px = WorldToPlotX(-1), py = WorldToPlotY(-3);
                    int labelRed = 0;
                    for (int dx = 0; dx < 30; ++dx)
                        for (int dy = 5; dy < 18; ++dy) labelRed += canvas.Pixel(px + dx, py + dy) == clRed;
                    // The area begins 5 pixels below the point, outside the 3 pixel range used for
                    // the circle. More than 3 red pixels count as a label, so a few stray ones do
                    // not.
                    EXPECT_EQ(labelRed > 3, c.labels && c.intersections);
                    graph.Close();
                });
            });
        EXPECT_EQ(reds, std::vector<int>(2, c.red));
        EXPECT_EQ(greens, std::vector<int>(3, c.green));
    }
    GraphStyles[6] = saved;
}

TEST_F(ParabolaLineWindowTest, ThirdExampleGraphicallyHandsOverTheLineAlone) {
    QStringList items, formulas, memo;
    QString caption;
    std::vector<LegendItem> legend;
    WithWindow(
        [&](ParabolaLineWindow& w) {
            test::Trigger(w, "Beispiel3graphisch1");
            memo = MemoLines(w);
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                // These are copies, since the global lists no longer exist once the graph has
                // closed.
                items = *GraphItemList;
                formulas = *GraphFormulaList;
                caption = graph.Caption();
                legend = CollectLegendItems();
                graph.Close();
            });
        });
    // Function 2 has no coefficients and is not handed over, and the caption names a single
    // function accordingly.
    EXPECT_EQ(items, QStringList{"0"});
    EXPECT_EQ(formulas, QStringList{"Fall1"});
    EXPECT_EQ(memo.last(), QStringLiteral(" Function not defined"));
    EXPECT_EQ(caption, QStringLiteral("Representation of the function f1(x) = -1*X+4"));
    // The size is asserted first because the entries are then read by index.
    ASSERT_GE(legend.size(), 3u);
    EXPECT_EQ(legend[0], (LegendItem{0, "f1(x) = -1*X+4", 6, 0, 105}));
    // The line's zero is 4, from -x + 4 = 0.
    EXPECT_EQ(legend[1].Text, QStringLiteral("Zero: Z(4 / 0)"));
    EXPECT_EQ(legend[1].Line, 1);
}

TEST_F(ParabolaLineWindowTest, AGraphLayoutShowsTheSecondExampleAndRestoresTheStyle) {
    // A copy of the whole record, taken before the layout command can change it.
    const TopicGraphStyle before = GraphStyles[6];
    QString caption;
    WithWindow([&](ParabolaLineWindow& w) { test::Trigger(w, "GraphLayout31"); },
               [&](test::ModalScript& modal) {
                   modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                       caption = graph.Caption();
                       graph.Close();
                   });
               });
    EXPECT_EQ(caption, QStringLiteral("Representation of the functions  f1(x) = X^2+4*X  and  f2(x) = 0.2*X^2+1*X-2"));
    // Comparing bytes covers every field of the record without needing a comparison operator for
    // it.
    EXPECT_EQ(std::memcmp(&GraphStyles[6], &before, sizeof before), 0);
}

// The graph topics create the window without showing it and run its
// calculation on the coefficients of their dragged curves.
TEST(ParabolaLineHiddenWindow, InAGraphTopicModeTheCalculationTakesTheDraggedCurves) {
    // This is a plain TEST without the main window fixture, so it sets up its own program folder
    // and message script.
    test::TempProgramFolder folder;
    test::MessageBoxScript boxes;
    // The mode has to be set before the window is created: opened from the menu the window selects
    // style 6, but in this mode it must leave the index alone.
    GraphMode = kModeParabolaLine;
    GraphStyleIndex = 23;
    CreateFormIfNeeded(gParabolaLineWindow);
    ParabolaLineWindow& w = *gParabolaLineWindow;
    EXPECT_EQ(GraphStyleIndex, 23);   // the mode keeps its style record
    // The edits say 0, 0, 0 twice; the curves x^2 - 1 and x + 1 meet at
    // x = (1 +- 3) / 2, at (2 | 3) and (-1 | 0).
    std::tie(Quadratic1A, Quadratic1B, Quadratic1C) = std::tuple{1.0, 0.0, -1.0};
    std::tie(Quadratic2A, Quadratic2B, Quadratic2C) = std::tuple{0.0, 1.0, 1.0};
    // The handler is called directly with no sender, as nobody presses a button in a hidden
    // window.
    w.Btn_BerechnenClick(nullptr);
    EXPECT_EQ(w.Coef1A, 1);
    EXPECT_EQ(w.Coef2C, 1);
    // Equating the curves gives x^2 - x - 2 = 0. The larger solution comes first, and an empty
    // string closes the list.
    EXPECT_EQ(*ParabolaLineLegend1, (QStringList{"Intersection point: IP1(2 / 3)", "Intersection point: IP2(-1 / 0)", ""}));
    EXPECT_EQ(ParabolaLineLegend2->last(), QString());
    EXPECT_EQ(ParabolaLineLegend3->last(), QString());
    // The first two entries are the parabola's zeros 1 and -1, the third is the line's -1. A line
    // has no second zero, so the fourth stays 0, and the mark list holds only three entries.
    EXPECT_EQ(ParabolaLineRoots, (std::array<long double, 4>{1, -1, -1, 0}));
    EXPECT_EQ(*ParabolaLineMarks[2], (QStringList{"1", "-1", "-1"}));
    // Without a coefficient no message: two lines y = 0.
    std::tie(Quadratic1A, Quadratic1B, Quadratic1C) = std::tuple{0.0, 0.0, 0.0};
    std::tie(Quadratic2A, Quadratic2B, Quadratic2C) = std::tuple{0.0, 0.0, 0.0};
    w.Btn_BerechnenClick(nullptr);
    // The same empty input opened from the menu brings up message 111 and disables the graph
    // button; here neither happens.
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(*ParabolaLineLegend1, (QStringList{"Straight lines are congruent ", ""}));
    EXPECT_TRUE(w.Btn_Graph->Enabled());
    // Free only schedules the deletion; the window and its lists disappear when the deferred
    // deletes are processed.
    w.Free();
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gParabolaLineWindow, nullptr);
    EXPECT_EQ(ParabolaLineLegend1, nullptr);
    // No fixture resets these globals, and a later test in the same process would otherwise start
    // in this mode.
    GraphMode = kModeNone;
    GraphStyleIndex = 0;
    Quadratic2B = Quadratic2C = 0;
}

}  // namespace
}  // namespace kv
