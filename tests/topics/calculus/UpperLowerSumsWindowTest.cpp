// The "Upper and lower sums" window driven as a user would: Calculate with its
// sums and oriented area, its refusals and the variable steps; the edits'
// exit rules; the graph with fixed steps, whose rectangles give the sums
// beside the buttons; the panel of the variable steps, which recalculates the
// window and gives it back its own count; the examples and a graph layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <cmath>

#include "core/forms/NumberFields.h"
#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/painters/GraphPainter.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicModeState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/RangeControls.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/calculus/UpperLowerSumsPanel.h"
#include "topics/calculus/UpperLowerSumsWindow.h"

namespace kv {
namespace {

// Gives each test a temporary program folder, known global settings and a script that records the
// message boxes. The window, the graph mode and the picture layers are reached through globals
// that outlive a test, so TearDown has to put them back, and it also runs when a test stops early
// at a failed ASSERT.
class UpperLowerSumsWindowTest : public testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(folder_.Path() + QStringLiteral("/Formulas"));
        WriteTextLines(folder_.Path() + QStringLiteral("/Formulas/fornorm.fxx"), {QStringLiteral("X^2")});
        // The tests type and compare numbers with a decimal point, such as -1.5 and 83.333, so the
        // comma setting has to be off.
        DecimalComma = 0;
        GraphMode = 0;
        ExampleRunning = 0;
        CreateGraphPictureLayers();   // as the program start makes them
    }
    void TearDown() override {
        // The window goes first and its deferred delete is run at once, so that it is gone before
        // the picture layers and the graph state are torn down. The check covers a test that has
        // already freed its own window.
        if (gUpperLowerSumsWindow) gUpperLowerSumsWindow->Free();
        test::ProcessDeferredDeletes();
        FreeGraphPictureLayers();
        ResetGraphWindowState();
        RadianMode = 0;
    }
    // Creates the window if there is none, shows it and lets pending events run, so the tests see
    // it after its layout. The result of the wait for activation is dropped on purpose: a desktop
    // that does not activate the window fails no test here.
    UpperLowerSumsWindow& Open() {
        CreateFormIfNeeded(gUpperLowerSumsWindow);
        gUpperLowerSumsWindow->Show();
        gUpperLowerSumsWindow->activateWindow();
        (void)QTest::qWaitForWindowActive(gUpperLowerSumsWindow);
        QApplication::processEvents();
        return *gUpperLowerSumsWindow;
    }
    static QStringList Lines(ListBox* list) {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }
    // The number after the tab of the list line that starts with `caption`.
    static double Value(ListBox* list, const QString& caption) {
        // The first line with the caption wins, and section takes all that follows the first tab:
        // " Upper sum O: \t10.000000" gives 10. The captions carry the leading blank of the list
        // lines, without which startsWith finds nothing.
        for (const QString& line : Lines(list)) {
            if (line.startsWith(caption)) return static_cast<double>(StrToFloat(line.section(u'\t', 1)));
        }
        // A missing line is recorded as a failure and the test goes on with 0, so an expected
        // value of 0 cannot hide that the line is absent.
        ADD_FAILURE() << "no line " << caption.toStdString();
        return 0;
    }
    // Types the inputs as a user does; leaving the edits aligns them.
    static void Inputs(UpperLowerSumsWindow& w, const QString& f, const QString& a, const QString& b, int n,
                       const QString& x1 = QStringLiteral("-5"), const QString& x2 = QStringLiteral("5")) {
        // No exit handler of the range edits is called by this helper, so x1 and x2 stay
        // independent of a and b. The tests rely on that to sum over 0..2 while integrating over
        // -5..5.
        test::SetText(w, "Ed_Oben", f);
        w.Ed_Von->SetText(x1);
        w.Ed_Bis->SetText(x2);
        w.Ed_Darst_Von->SetText(a);
        w.Ed_Darst_Bis->SetText(b);
        w.Ed_Anzahl->SetText(IntToStr(n));
        AlignMaskEditNumbers({w.Ed_Von, w.Ed_Bis, w.Ed_Darst_Von, w.Ed_Darst_Bis});
    }
    // Reads the displayed text of the list, not a variable behind it, so the result is as exact as
    // the decimals shown there.
    static double Upper(UpperLowerSumsWindow& w) { return Value(w.Lb_Oben, QStringLiteral(" Upper sum O:")); }
    static double Lower(UpperLowerSumsWindow& w) { return Value(w.Lb_Oben, QStringLiteral(" Lower sum U:")); }
    // The number a label ends with, after its caption.
    static double LabelValue(const Label* label) {
        // Takes the part after the last equals sign, so "Upper sum O = 5" gives 5 and a caption
        // with further equals signs before the number still works.
        return static_cast<double>(StrToFloat(label->Caption().section(u'=', -1).trimmed()));
    }

    test::TempProgramFolder folder_;
    test::MessageBoxScript boxes_;
};

// Pins the state before any input; the edits are compared without blanks because their texts are
// aligned with padding.
TEST_F(UpperLowerSumsWindowTest, OpensWithItsStartValues) {
    UpperLowerSumsWindow& w = Open();
    EXPECT_EQ(w.Caption(), QStringLiteral("Upper and lower sums"));
    EXPECT_EQ(StripBlanks(w.Ed_Von->Text()), QStringLiteral("-5.000"));
    EXPECT_EQ(StripBlanks(w.Ed_Bis->Text()), QStringLiteral("5.000"));
    EXPECT_EQ(StripBlanks(w.Ed_Darst_Von->Text()), QStringLiteral("0.000"));
    EXPECT_EQ(StripBlanks(w.Ed_Darst_Bis->Text()), QStringLiteral("2.000"));
    EXPECT_EQ(StripBlanks(w.Ed_Anzahl->Text()), QStringLiteral("4"));
    EXPECT_EQ(w.Lbl_Anz->Caption(), QStringLiteral("250"));
    EXPECT_TRUE(w.Rb_Oben->Checked());
    EXPECT_TRUE(w.Rb_Fix->Checked());
    EXPECT_EQ(GraphStyleIndex, 13);
    // Has to be an ASSERT, since the next line reads the first element.
    ASSERT_EQ(w.PrintItems.size(), 1u);
    EXPECT_TRUE(w.PrintItems[0]->Enabled());
    // The layout pass moved the groups down and left the result lists.
    EXPECT_EQ(w.Groupbox1->y(), 24);
    EXPECT_EQ(w.GroupBox7->y(), 346);
}

// Runs four functions whose sums can be worked out by hand and checks the four numbers of the list
// against them. The mean and the difference are derived from the expected sums: for x^2 with
// twenty steps they are (2.87 + 2.47) / 2 = 2.67 and 2.87 - 2.47 = 0.4.
TEST_F(UpperLowerSumsWindowTest, CalculateListsBothSumsTheirMeanAndTheirDifference) {
    struct Case {
        const char* f;
        const char *a, *b;
        int n;
        double upper, lower;
    };
    // In the last row the widths are 1, the left ends give 4 + 3 + 2 + 1 = 10 and the right ends 3
    // + 2 + 1 + 0 = 6. Code that took the right end as the upper height without comparing would
    // pass the first three rows and fail this one.
    const Case cases[] = {
        // x^2 is increasing on 0..2: one rectangle of height f(2) = 4 over the width 2, and one of height 0.
        {"X^2", "0", "2", 1, 8, 0},
        // Two of width 1: heights 1 and 4 above, 0 and 1 below.
        {"X^2", "0", "2", 2, 5, 1},
        // Twenty of width 0.1: 0.001 * (1^2 + ... + 20^2) and 0.001 * (0^2 + ... + 19^2).
        {"X^2", "0", "2", 20, 2.87, 2.47},
        // A decreasing function: the left ends give the upper sum.
        {"4-X", "0", "4", 4, 10, 6},
    };
    UpperLowerSumsWindow& w = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f << " " << c.a << ".." << c.b << " n=" << c.n);
        Inputs(w, QString::fromLatin1(c.f), QString::fromLatin1(c.a), QString::fromLatin1(c.b), c.n);
        test::Click(w, "Btn_Berechnen");
        ASSERT_EQ(w.Lb_Oben->count(), 6);
        EXPECT_NEAR(Upper(w), c.upper, 1e-6);
        EXPECT_NEAR(Lower(w), c.lower, 1e-6);
        EXPECT_NEAR(Value(w.Lb_Oben, QStringLiteral(" Mean value M:")), (c.upper + c.lower) / 2, 1e-6);
        EXPECT_NEAR(Value(w.Lb_Oben, QStringLiteral(" Error on interval D = O - U:")), c.upper - c.lower, 1e-6);
        // The global copy of the result lines has to match the list after each calculation, line
        // for line and blanks included.
        EXPECT_EQ(SumsResultLines, Lines(w.Lb_Oben));
    }
    // Still shows the last case, 4-X with the upper sum 10, so this line depends on the order of
    // the table. It fixes the exact format: leading blank, tab and six decimals.
    EXPECT_EQ(Lines(w.Lb_Oben)[0], QStringLiteral(" Upper sum O: \t10.000000"));
    test::Snapshot(w, QStringLiteral("sums-window"));
    EXPECT_EQ(Lines(w.Lb_Oben)[2], QStringLiteral(" "));
    EXPECT_TRUE(boxes_.Shown().empty());
}

// The integration limits differ from the range of the sums in all but the sine case, which shows
// which range the area uses: x^2 gives 83.333 over -5..5 but would give 2.667 over 0..2.
TEST_F(UpperLowerSumsWindowTest, TheOrientedAreaIsSimpsonsOverTheIntegrationLimits) {
    UpperLowerSumsWindow& w = Open();
    // x^2 from -5 to 5: 250/3.
    Inputs(w, QStringLiteral("X^2"), QStringLiteral("0"), QStringLiteral("2"), 4);
    test::Click(w, "Btn_Berechnen");
    EXPECT_EQ(Lines(w.Lb_Ausgabe), QStringList{QStringLiteral(" Oriented content of the area: \t83.333")});
    // sin x with 50 rectangles: the area over -5..5 vanishes, U < M < O.
    Inputs(w, QStringLiteral("SIN(X)"), QStringLiteral("-5"), QStringLiteral("5"), 50);
    test::Click(w, "Btn_Berechnen");
    // The area is listed with three decimals, so the tolerance is half a unit of the last one.
    EXPECT_NEAR(Value(w.Lb_Ausgabe, QStringLiteral(" Oriented content of the area:")), 0, 5e-4);
    const double mean = Value(w.Lb_Oben, QStringLiteral(" Mean value M:"));
    EXPECT_GT(Upper(w) - Lower(w), 0);
    EXPECT_LT(Lower(w), mean);
    EXPECT_LT(mean, Upper(w));
    // Beyond 120000 the area is an overflow.
    Inputs(w, QStringLiteral("X^8"), QStringLiteral("0"), QStringLiteral("2"), 4);
    test::Click(w, "Btn_Berechnen");
    // The integral of x^8 over -5..5 is 2 * 5^9 / 9, about 434028, well above the bound. Over 0..2
    // it would be about 57 and no overflow.
    EXPECT_EQ(Lines(w.Lb_Ausgabe), QStringList{QStringLiteral(" Oriented content of the area: \tOVERFLOW")});
    // Across the pole of 1/x the area grows beyond every bound.
    Inputs(w, QStringLiteral("1/X"), QStringLiteral("0"), QStringLiteral("2"), 4);
    test::Click(w, "Btn_Berechnen");
    EXPECT_EQ(Lines(w.Lb_Ausgabe), QStringList{QStringLiteral(" Oriented content of the area: \tOVERFLOW")});
    // With variable steps only the sums are formed.
    w.Rb_Var->SetChecked(true);
    Inputs(w, QStringLiteral("X^2"), QStringLiteral("0"), QStringLiteral("2"), 2);
    test::Click(w, "Btn_Berechnen");
    // The earlier calculation left a line in this list, so an empty list means that it was cleared
    // and not refilled.
    EXPECT_EQ(w.Lb_Ausgabe->count(), 0);
    EXPECT_NEAR(Upper(w), 5, 1e-9);
}

// Each refusal must show exactly one message, empty both lists and leave the window ready for the
// next click. Equal limits are refused like falling ones, for the integration as well as for the
// sums.
TEST_F(UpperLowerSumsWindowTest, RefusedInputsShowTheirMessageAndListNothing) {
    struct Case {
        const char *f, *x1, *x2, *a, *b;
        int message;
        const char* argument;
    };
    const Case cases[] = {
        {"", "-5", "5", "0", "2", 76, ""},
        {"SIN(X", "-5", "5", "0", "2", 74, "Function f(x)"},
        {"X*Y", "-5", "5", "0", "2", 74, "Function f(x)"},
        {"X", "5", "5", "0", "2", 85, "x"},
        {"X", "5", "-5", "0", "2", 85, "x"},
        // A range of the sums that does not rise, as the graph refuses it.
        {"X", "-5", "5", "2", "0", 85, "x"},
        {"X", "-5", "5", "1", "1", 85, "x"},
    };
    UpperLowerSumsWindow& w = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f << " " << c.a << ".." << c.b);
        // Both lists get a stale line first; otherwise the checks for empty lists would also pass
        // if a refusal left old results standing.
        w.Lb_Oben->Items().Add(QStringLiteral("old"));
        w.Lb_Ausgabe->Items().Add(QStringLiteral("old"));
        Inputs(w, QString::fromLatin1(c.f), QString::fromLatin1(c.a), QString::fromLatin1(c.b), 4,
               QString::fromLatin1(c.x1), QString::fromLatin1(c.x2));
        const std::size_t before = boxes_.Shown().size();
        test::Click(w, "Btn_Berechnen");
        // Stops here if no box came, because back() would then read the box of an earlier case or
        // an empty list.
        ASSERT_EQ(boxes_.Shown().size(), before + 1);
        EXPECT_EQ(boxes_.Shown().back().CatalogueIndex, c.message);
        EXPECT_TRUE(boxes_.Shown().back().Text.contains(QString::fromLatin1(c.argument)));
        EXPECT_EQ(w.Lb_Oben->count(), 0);
        EXPECT_EQ(w.Lb_Ausgabe->count(), 0);
        // A refusal leaves the calculation early, and the busy flag must be down again on that
        // path too.
        EXPECT_FALSE(w.Busy);
    }
}

// Calls the exit handlers directly with the edit as sender, so no focus change is needed. An
// empty, blank or zero count becomes 50, any other typed here stays, and the range is copied in
// one direction: from the sums to the integration.
TEST_F(UpperLowerSumsWindowTest, LeavingTheEditsKeepsACountAndCopiesTheRange) {
    UpperLowerSumsWindow& w = Open();
    for (const char* typed : {"", "0", "  "}) {
        SCOPED_TRACE(typed);
        w.Ed_Anzahl->SetText(QString::fromLatin1(typed));
        w.Ed_Anzahl->OnExit(w.Ed_Anzahl);
        EXPECT_EQ(StripBlanks(w.Ed_Anzahl->Text()), QStringLiteral("50"));
    }
    w.Ed_Anzahl->SetText(QStringLiteral("7"));
    w.Ed_Anzahl->OnExit(w.Ed_Anzahl);
    EXPECT_EQ(StripBlanks(w.Ed_Anzahl->Text()), QStringLiteral("7"));
    // The range of the sums becomes the integration range as it is left.
    w.Ed_Darst_Von->SetText(QStringLiteral("-1.5"));
    w.Ed_Darst_Von->OnExit(w.Ed_Darst_Von);
    w.Ed_Darst_Bis->SetText(QStringLiteral("3"));
    w.Ed_Darst_Bis->OnExit(w.Ed_Darst_Bis);
    EXPECT_EQ(StripBlanks(w.Ed_Von->Text()), QStringLiteral("-1.500"));
    EXPECT_EQ(StripBlanks(w.Ed_Bis->Text()), QStringLiteral("3.000"));
    // Leaving the integration limits copies nothing back.
    w.Ed_Von->SetText(QStringLiteral("-4"));
    w.Ed_Von->OnExit(w.Ed_Von);
    EXPECT_EQ(StripBlanks(w.Ed_Darst_Von->Text()), QStringLiteral("-1.500"));
    // Moving the bar alone must update the count shown beside it, with no click on Calculate.
    w.Scr_Bar_Int->SetPosition(1000);
    EXPECT_EQ(w.Lbl_Anz->Caption(), QStringLiteral("1000"));
}

// Opens the modal graph once for each display choice and compares the items it is handed and the
// sums it reports back. Item 1 stands for the upper and item 2 for the lower rectangles, with item
// 0 in front in each case.
TEST_F(UpperLowerSumsWindowTest, TheFixedGraphShadesTheRectanglesAndReportsTheirSums) {
    struct Case {
        RadioButton* UpperLowerSumsWindow::*display;
        QStringList items;
        double upper, lower;
    };
    // x^2 on 0..2 in two steps: upper 1 + 4, lower 0 + 1, each times the width 1.
    const Case cases[] = {
        {&UpperLowerSumsWindow::Rb_Oben, {"0", "1"}, 5, 0},
        {&UpperLowerSumsWindow::Rb_Unten, {"0", "2"}, 0, 1},
        {&UpperLowerSumsWindow::Rb_Beide, {"0", "1", "2"}, 5, 1},
    };
    UpperLowerSumsWindow& w = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items.join(u',').toStdString());
        (w.*c.display)->SetChecked(true);
        Inputs(w, QStringLiteral("X^2"), QStringLiteral("0"), QStringLiteral("2"), 2, QStringLiteral("-1"),
               QStringLiteral("3"));
        bool seen = false;
        test::ModalScript modal;
        // The handler must be registered before the click, because the click does not return until
        // the modal graph is closed.
        modal.Expect("Form2", [&](Form& graph) {
            seen = true;
            EXPECT_EQ(GraphMode, kModeNone);
            ASSERT_TRUE(GraphItemList);
            EXPECT_EQ(*GraphItemList, c.items);
            EXPECT_EQ(GraphFunctionTerm, QStringLiteral("X^2"));
            // The integration limits reach the graph unchanged, apart from the range 0..2 that the
            // rectangles cover.
            EXPECT_DOUBLE_EQ(SumsIntegralFrom, -1);
            EXPECT_DOUBLE_EQ(SumsIntegralTo, 3);
            QApplication::processEvents();
            // Paints once explicitly, so the figure is drawn before the graph closes and the
            // labels are read, whether or not the system has sent a paint event.
            PaintFunctionGraph(static_cast<GraphWindow&>(graph), static_cast<GraphWindow&>(graph).Pb_PaintBox1);
            test::Snapshot(graph, QStringLiteral("sums-graph-") + c.items.last());
            graph.Close();
        });
        test::Click(w, "Btn_Graph");
        // Without this check a graph that never opened would skip all the expectations inside the
        // handler unnoticed.
        ASSERT_TRUE(seen);
        // The item list lives no longer than the graph; after the click it has to be gone.
        EXPECT_FALSE(GraphItemList);
        EXPECT_NEAR(LabelValue(w.Lbl_Osum), c.upper, 1e-9);
        EXPECT_NEAR(LabelValue(w.Lbl_Usum), c.lower, 1e-9);
        EXPECT_NEAR(LabelValue(w.Lbl_Intervall), c.upper - c.lower, 1e-9);
        EXPECT_TRUE(w.Lbl_Osum->Caption().startsWith(QStringLiteral("Upper sum O = ")));
    }
    EXPECT_TRUE(boxes_.Shown().empty());
}

// The graph button applies the same checks and message numbers as Calculate, before it opens
// anything.
TEST_F(UpperLowerSumsWindowTest, TheGraphRefusesARangeThatDoesNotRise) {
    struct Case {
        const char *f, *a, *b, *x1, *x2;
        int message;
    };
    const Case cases[] = {
        {"", "0", "2", "-5", "5", 76},
        {"X", "0", "2", "5", "5", 85},
        {"X", "2", "0", "-5", "5", 85},
        {"X", "1", "1", "-5", "5", 85},
        {"X+", "0", "2", "-5", "5", 74},
    };
    UpperLowerSumsWindow& w = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f << " " << c.a << ".." << c.b);
        Inputs(w, QString::fromLatin1(c.f), QString::fromLatin1(c.a), QString::fromLatin1(c.b), 4,
               QString::fromLatin1(c.x1), QString::fromLatin1(c.x2));
        const std::size_t before = boxes_.Shown().size();
        test::Click(w, "Btn_Graph");   // no graph window: a modal one would fail the test
        ASSERT_EQ(boxes_.Shown().size(), before + 1);
        EXPECT_EQ(boxes_.Shown().back().CatalogueIndex, c.message);
        EXPECT_EQ(gGraphWindow, nullptr);
    }
}

// "Variable": the panel's count and choice go into the window, which
// recalculates; closing the panel, or the graph with the panel open, gives the
// window its own count back.
TEST_F(UpperLowerSumsWindowTest, ThePanelOfTheVariableStepsDrivesTheWindow) {
    // Both ways out are run: closing the graph with the panel still open, and closing the panel
    // first while the graph stays. Either must restore the window's own count of 4.
    for (const bool closePanelFirst : {false, true}) {
        SCOPED_TRACE(closePanelFirst);
        UpperLowerSumsWindow& w = Open();
        w.Rb_Var->SetChecked(true);
        Inputs(w, QStringLiteral("X^2"), QStringLiteral("0"), QStringLiteral("2"), 4);
        // These copies are taken while the panel is open, since the window is back to four steps
        // when the click returns.
        double movedUpper = 0, movedLower = 0;
        QString movedCount, label;
        QStringList lowerItems;
        QString lowerLabel;
        test::ModalScript modal;
        modal.Expect("Form2", [&](Form& graph) {
            QApplication::processEvents();
            PaintFunctionGraph(static_cast<GraphWindow&>(graph), static_cast<GraphWindow&>(graph).Pb_PaintBox1);
            EXPECT_EQ(GraphMode, kModeUpperLowerSums);
            EXPECT_EQ(SumIntervals, 4);
            ASSERT_NE(gUpperLowerSumsPanel, nullptr);
            // The panel starts at its own position 10 and does not take over the window's count of
            // 4.
            EXPECT_EQ(gUpperLowerSumsPanel->Scr_Summen->Position(), 10);
            // Setting the position triggers the recalculation directly, so the window can be read
            // in the very next lines. Twenty steps on 0..2 give the sums 2.87 and 2.47.
            gUpperLowerSumsPanel->Scr_Summen->SetPosition(20);
            movedCount = StripBlanks(w.Ed_Anzahl->Text());
            movedUpper = Upper(w);
            movedLower = Lower(w);
            label = gUpperLowerSumsPanel->Label1->Caption();
            gUpperLowerSumsPanel->Rb_Untersumme->SetChecked(true);
            if (GraphItemList) lowerItems = *GraphItemList;
            lowerLabel = gUpperLowerSumsPanel->Label1->Caption();
            if (!closePanelFirst) {
                test::Snapshot(graph, QStringLiteral("sums-variable-graph"));
                test::Snapshot(*gUpperLowerSumsPanel, QStringLiteral("sums-panel"));
            }
            if (closePanelFirst) {
                gUpperLowerSumsPanel->Close();
                // Runs the panel's deferred delete now, so that the mode and the count are checked
                // after it is really gone and with the graph still open.
                test::ProcessDeferredDeletes();
                EXPECT_EQ(GraphMode, kModeNone);
                EXPECT_EQ(StripBlanks(w.Ed_Anzahl->Text()), QStringLiteral("4"));
            }
            graph.Close();
        });
        test::Click(w, "Btn_Graph");
        EXPECT_EQ(movedCount, QStringLiteral("20"));
        EXPECT_NEAR(movedUpper, 2.87, 1e-9);
        EXPECT_NEAR(movedLower, 2.47, 1e-9);
        EXPECT_EQ(label, QStringLiteral("20"));
        EXPECT_EQ(lowerItems, (QStringList{QStringLiteral("0"), QStringLiteral("2")}));
        EXPECT_EQ(lowerLabel, QStringLiteral("20"));   // the figure drew the lower sums with the panel's count
        EXPECT_EQ(gUpperLowerSumsPanel, nullptr);
        EXPECT_EQ(GraphMode, kModeNone);
        // Back to four rectangles of width 0.5 and their sums.
        EXPECT_EQ(StripBlanks(w.Ed_Anzahl->Text()), QStringLiteral("4"));
        // The squares at 0.5, 1, 1.5 and 2 add up to 7.5, times 0.5 is 3.75; from 0 to 1.5 they
        // add up to 3.5, which gives 1.75. The sums are recalculated and not just the count put
        // back.
        EXPECT_NEAR(Upper(w), 3.75, 1e-9);
        EXPECT_NEAR(Lower(w), 1.75, 1e-9);
        // The next pass opens a new window, so nothing the first pass left in the controls can
        // help it.
        w.Free();
        test::ProcessDeferredDeletes();
    }
}

// Triggers each example from its menu item and checks the inputs, the results and the mode in
// which the graph opens.
TEST_F(UpperLowerSumsWindowTest, ExamplesFillTheWindowAndShowTheirGraph) {
    struct Case {
        const char* item;
        const char* f;
        RadioButton* UpperLowerSumsWindow::*display;
        bool graph;
        std::uint8_t mode;
    };
    const Case cases[] = {
        {"Bsp_Numerisch", "SIN(X)*X", &UpperLowerSumsWindow::Rb_Beide, false, kModeNone},
        {"Bsp_Ober", "SIN(X)", &UpperLowerSumsWindow::Rb_Oben, true, kModeNone},
        {"Bsp_Unter", "X*SIN(X-1)^3/2", &UpperLowerSumsWindow::Rb_Unten, true, kModeNone},
        {"Bsp_Beide", "SIN(X)*X", &UpperLowerSumsWindow::Rb_Beide, true, kModeNone},
        {"Bsp_Variabel", "SIN(X)*X", &UpperLowerSumsWindow::Rb_Beide, true, kModeUpperLowerSums},
        // Every graph layout shows "Example Upper and lower sum graphically".
        {"GraphLayout21", "SIN(X)*X", &UpperLowerSumsWindow::Rb_Beide, true, kModeNone},
    };
    UpperLowerSumsWindow& w = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Starts every case from variable steps, so an example with fixed steps has to switch the
        // choice itself.
        w.Rb_Var->SetChecked(true);
        bool seen = false;
        // The start values match no expected result, so a handler that did not run cannot look
        // like a success.
        std::uint8_t mode = 255, running = 0;
        test::ModalScript modal;
        if (c.graph) {
            modal.Expect("Form2", [&](Form& graph) {
                seen = true;
                mode = GraphMode;
                running = ExampleRunning;
                graph.Close();
            });
        }
        test::Trigger(w, c.item);
        EXPECT_EQ(seen, c.graph);
        if (c.graph) {
            EXPECT_EQ(mode, c.mode);
            EXPECT_EQ(running, 1);
        }
        EXPECT_EQ(w.Ed_Oben->Text(), QString::fromLatin1(c.f));
        EXPECT_TRUE((w.*c.display)->Checked());
        EXPECT_EQ(w.Rb_Var->Checked(), c.mode == kModeUpperLowerSums);
        EXPECT_EQ(StripBlanks(w.Ed_Anzahl->Text()), QStringLiteral("50"));
        EXPECT_EQ(StripBlanks(w.Ed_Darst_Von->Text()), QStringLiteral("-5.000"));
        EXPECT_EQ(StripBlanks(w.Ed_Bis->Text()), QStringLiteral("5.000"));
        EXPECT_EQ(w.Lb_Oben->count(), 6);
        // Variable steps list the sums without the area, so this list is empty for that example
        // and has one line for the others.
        EXPECT_EQ(w.Lb_Ausgabe->count(), c.mode == kModeUpperLowerSums ? 0 : 1);
        EXPECT_EQ(ExampleGraphView, 0);
        // Cleared so that the next example has to set the flag itself before its graph opens.
        ExampleRunning = 0;
    }
    EXPECT_TRUE(boxes_.Shown().empty());
}

}  // namespace
}  // namespace kv
