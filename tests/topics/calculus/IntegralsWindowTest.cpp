// The "Integrals" window driven as a user would: its start state, Calculate on
// both pages with its refusals and its stop on a key, the graph hand-off on
// both pages, saving the polar formula, the page menus and the examples.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "core/forms/NumberFields.h"
#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskEdit.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/calculus/IntegralsWindow.h"

namespace kv {
namespace {

// Fixture for tests that click through the real window. The window, the graph hand-off values, the
// markers and the angle mode are globals of the process, so a test that leaves one of them changed
// alters the next one. SetUp and TearDown therefore reset what the commands touch.
class IntegralsWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // The formula store starts with the single line X^2, so a test can compare the whole file
        // after a save and notice a lost, changed or doubled entry.
        QDir().mkpath(folder_.Path() + QStringLiteral("/Formulas"));
        WriteTextLines(folder_.Path() + QStringLiteral("/Formulas/fornorm.fxx"), {QStringLiteral("X^2")});
        // The tests compare texts such as "-5.000" and "12.566", which are written with a decimal
        // point.
        DecimalComma = 0;
        GraphMode = 0;
        IntegralGraph = 0;
        ExampleRunning = 0;
    }
    void TearDown() override {
        // The pointer is null when a test has closed the window itself, as the Esc test does. The
        // window goes before the globals are reset, because closing it writes to the markers, and
        // the deferred deletes must run here so that the next Open does not meet a window still
        // waiting to be destroyed.
        if (gIntegralsWindow) gIntegralsWindow->Free();
        test::ProcessDeferredDeletes();
        // The commands leave the graph hand-off state as the program does;
        // later tests in this process start from the defaults.
        ResetGraphWindowState();
        MarkerX1On = MarkerX2On = MarkerRangeXOn = 0;
        // A calculation leaves the angle mode at 1 (radians), whatever it was before.
        RadianMode = 0;
    }
    // Returns the window held by gIntegralsWindow. The reference is good until the window is
    // closed or freed, so a test must not use it after that. The result of the wait is dropped on
    // purpose: a desktop that refuses to activate the window does not fail the test here.
    IntegralsWindow& Open() {
        CreateFormIfNeeded(gIntegralsWindow);
        gIntegralsWindow->Show();
        gIntegralsWindow->activateWindow();
        (void)QTest::qWaitForWindowActive(gIntegralsWindow);
        QApplication::processEvents();
        return *gIntegralsWindow;
    }
    // Reads the file anew on each call, so the tests compare what the window has written to disk
    // and not a copy in memory.
    QStringList Store() const { return ReadTextLines(folder_.Path() + QStringLiteral("/Formulas/fornorm.fxx")); }
    static QStringList Lines(ListBox* list) {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }
    // The number after the tab of the list line that starts with `caption`.
    static double Value(ListBox* list, const QString& caption) {
        // The first line with the prefix wins, and the leading blank belongs to the prefix. From "
        // Area A: \t12.566" the part after the first tab, "12.566", is converted. A line that ends
        // in OVERFLOW has no number to convert, so such lines are compared as text instead.
        for (const QString& line : Lines(list)) {
            if (line.startsWith(caption)) return static_cast<double>(StrToFloat(line.section(u'\t', 1)));
        }
        // A missing line is recorded as a failure and 0 is returned, so the calling test runs on
        // to its remaining checks.
        ADD_FAILURE() << "no line " << caption.toStdString();
        return 0;
    }
    // Fills the explicit page. The mask is applied after the texts are set, so a bound given as
    // "3" reaches the result heading as "3.000". The polar edits have no such helper, and the
    // tests set them directly.
    void SetExplicit(IntegralsWindow& form, const QString& f1, const QString& f2, const QString& x1, const QString& x2) {
        form.Ed_Oben->SetText(f1);
        form.Ed_Unten->SetText(f2);
        form.Ed_Von->SetText(x1);
        form.Ed_Bis->SetText(x2);
        // typed numbers fill the mask, as leaving the edits shows them
        const std::vector<MaskEdit*> edits = {IntegralsWindow::NumberEdit(form.Ed_Von), IntegralsWindow::NumberEdit(form.Ed_Bis)};
        SetEditMasks(edits, QStringLiteral("#99999,999;1; "));
        AlignMaskEditNumbers(edits);
    }

    // Exists from before SetUp until after TearDown, so the window is freed while its folder is
    // still there.
    test::TempProgramFolder folder_;
    // Stands in for the user at message boxes: answers are queued before the click that raises the
    // box, and the boxes shown are kept for the whole test. A test with several refusals must
    // therefore compare with the count before the click.
    test::MessageBoxScript boxes_;
};

TEST_F(IntegralsWindowTest, OpensOnTheExplicitPageWithItsStartValues) {
    IntegralsWindow& form = Open();
    EXPECT_EQ(form.Caption(), QStringLiteral("Integrals"));
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet1);
    EXPECT_TRUE(form.RadioButton1->Checked());
    EXPECT_TRUE(form.Rb_Oben->Checked());
    EXPECT_TRUE(form.Chb_0->Checked());
    EXPECT_FALSE(form.Chb_NurBereich->Checked());
    EXPECT_TRUE(form.Rb_Mittel->Checked());
    // The mask pads the number with blanks, hence the Trim.
    EXPECT_EQ(Trim(form.Ed_Von->Text()), QStringLiteral("-5.000"));
    EXPECT_EQ(Trim(form.Ed_Darst_Bis->Text()), QStringLiteral("6.000"));
    EXPECT_EQ(Trim(form.Ed_Bis_Polar->Text()), QStringLiteral("3.14159"));
    EXPECT_EQ(form.Lbl_Anz->Caption(), QStringLiteral("250"));
    EXPECT_EQ(form.Lbl_Polar_Anz->Caption(), QStringLiteral("500"));
    // Entry 41 is the style the integral figure draws its curves with.
    EXPECT_EQ(GraphStyleIndex, 41);
    // The two formula menus take turns: Formel1 belongs to the explicit page and Formel2 to the
    // polar one. The polar test expects the reverse of these two lines.
    EXPECT_TRUE(form.Formel1->Visible());
    EXPECT_FALSE(form.Formel2->Visible());
    EXPECT_TRUE(form.Stammfunktion1->Enabled());
    EXPECT_TRUE(form.BeispielStammfunktion1->Enabled());
    // The label must follow the scroll bar at once, without a calculation.
    form.Scr_Bar_Int->SetPosition(1000);
    EXPECT_EQ(form.Lbl_Anz->Caption(), QStringLiteral("1000"));
    test::Snapshot(form, "start");
}

TEST_F(IntegralsWindowTest, CalculateListsTheResultsOfOneAndOfTwoFunctions) {
    IntegralsWindow& form = Open();
    SetExplicit(form, QStringLiteral("X"), QString(), QStringLiteral("0"), QStringLiteral("3"));
    test::Click(form, "Btn_Berechnen");
    EXPECT_TRUE(boxes_.Shown().empty());
    ASSERT_EQ(form.Lb_Ausgabe->count(), 18);
    EXPECT_EQ(form.Lb_Ausgabe->item(0)->text(), QStringLiteral(" Integration from x1 = 0.000   to   x2 = 3.000"));
    // The list shows three decimals, so a value read back from it can be off by half a unit of the
    // last one, 0.0005.
    EXPECT_NEAR(Value(form.Lb_Ausgabe, QStringLiteral(" Oriented content")), 4.5, 5e-4);
    // The centre is M(y)/A and M(x)/A: 9 / 4.5 = 2 and 4.5 / 4.5 = 1.
    EXPECT_EQ(form.Lb_Ausgabe->item(17)->text(), QStringLiteral(" Centre of mass S : \t(2.000/1.000)"));
    EXPECT_EQ(GraphFunctionTerm, QStringLiteral("X"));
    EXPECT_EQ(GraphFormulaListMode, 0);
    EXPECT_FALSE(form.Busy);

    SetExplicit(form, QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("2"));
    test::Click(form, "Btn_Berechnen");
    // One line less than for one function: the second length adds a line, while the surface and
    // its blank line drop out.
    ASSERT_EQ(form.Lb_Ausgabe->count(), 17);
    EXPECT_NEAR(Value(form.Lb_Ausgabe, QStringLiteral(" Absolute content of the area  A(a)")), 4, 5e-4);
    // With two functions the single term is left holding the second one, and list mode 1 marks
    // that there is a pair.
    EXPECT_EQ(GraphFunctionTerm, QStringLiteral("1"));
    EXPECT_EQ(GraphFormulaListMode, 1);
    test::Snapshot(form, "two-functions");
}

TEST_F(IntegralsWindowTest, RefusedInputsShowTheirMessageAndListNothing) {
    struct Case {
        bool polar;
        const char *formula, *from, *to;
        int message;
        const char* argument;
    };
    // Message 74 names the function at fault and 85 the variable of the bounds. The range must run
    // upwards, so the equal ends 5..5 are refused just like the reversed 3..-3.
    const Case cases[] = {
        {false, "", "-5", "5", 74, "Function f(x)"},
        {false, "X", "5", "5", 85, "x"},
        {false, "SIN(X", "-5", "5", 74, "Function f1(x)"},
        {true, "2", "3", "-3", 85, "w"},
        {true, "K*W", "-3", "3", 74, "Function f(w)"},
    };
    IntegralsWindow& form = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        // Both pages share one Calculate button, and the current page decides which inputs it
        // reads and which list it fills.
        form.PageControl1->setCurrentWidget(c.polar ? form.TabSheet2 : form.TabSheet1);
        ListBox* list = c.polar ? form.Lb_Polar : form.Lb_Ausgabe;
        // The planted line shows that a refusal also clears earlier results; with an empty list
        // the count of 0 below would prove nothing.
        list->Items().Add(QStringLiteral("old"));
        if (c.polar) {
            form.Ed_Polar->SetText(QString::fromLatin1(c.formula));
            form.Ed_Von_Polar->SetText(QString::fromLatin1(c.from));
            form.Ed_Bis_Polar->SetText(QString::fromLatin1(c.to));
        } else {
            SetExplicit(form, QString::fromLatin1(c.formula), QString(), QString::fromLatin1(c.from),
                        QString::fromLatin1(c.to));
        }
        const std::size_t before = boxes_.Shown().size();
        test::Click(form, "Btn_Berechnen");
        ASSERT_EQ(boxes_.Shown().size(), before + 1);
        EXPECT_EQ(boxes_.Shown().back().CatalogueIndex, c.message);
        EXPECT_TRUE(boxes_.Shown().back().Text.contains(QString::fromLatin1(c.argument)));
        EXPECT_EQ(list->count(), 0);
        // A refusal must leave Busy off as well, or the window would go on treating itself as
        // running in the next case.
        EXPECT_FALSE(form.Busy);
    }
}

TEST_F(IntegralsWindowTest, AnyKeyDuringALongRunLeavesOnlyTheAbortLine) {
    IntegralsWindow& form = Open();
    SetExplicit(form, QStringLiteral("SIN(X)*X^2"), QStringLiteral("COS(X)"), QStringLiteral("-5"),
                QStringLiteral("5"));
    // Many intervals keep the run going long enough for the key to arrive before the result.
    form.Scr_Bar_Int->SetPosition(20000);
    bool busyWhenPressed = false;
    // A timer with delay 0 fires when events are next processed. As Click returns only after the
    // run, the key has to be delivered from inside the calculation, and busyWhenPressed confirms
    // that it was.
    QTimer::singleShot(0, &form, [&form, &busyWhenPressed] {
        busyWhenPressed = form.Busy;
        QTest::keyClick(&form, Qt::Key_A);
    });
    test::Click(form, "Btn_Berechnen");
    EXPECT_TRUE(busyWhenPressed);
    EXPECT_EQ(Lines(form.Lb_Ausgabe), QStringList{QStringLiteral(" Calculation aborted")});
    EXPECT_FALSE(form.Busy);
    // The window is still open: a key stops the run but does not close it.
    EXPECT_EQ(gIntegralsWindow, &form);
}

TEST_F(IntegralsWindowTest, PolarPageHasItsOwnMenuAndResults) {
    IntegralsWindow& form = Open();
    test::Trigger(form, "Beispiel1Polarnumerisch1");
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet2);
    EXPECT_FALSE(form.Formel1->Visible());
    EXPECT_TRUE(form.Formel2->Visible());
    EXPECT_FALSE(form.Stammfunktion1->Visible());
    ASSERT_EQ(form.Lb_Polar->count(), 13);
    EXPECT_EQ(form.Lb_Polar->item(0)->text(), QStringLiteral(" Integration from w1 = -1.00000 to w2 = 3.14159"));
    // Half of the integral of (2 (1 + cos w))^2 from -1 to 3.14159.
    EXPECT_NEAR(Value(form.Lb_Polar, QStringLiteral(" Area A:")), 16.2453, 2e-3);
    // The graph gets the term in W as typed, although the integration itself works on a copy
    // written in X.
    EXPECT_EQ(GraphFunctionTerm, QStringLiteral("2*(1+COS(W))"));
    EXPECT_EQ(ExampleRunning, 0);
    test::Snapshot(form, "polar-example-1");
}

// r = 2 with the page's own limits -3.14159..3.14159: the disc of radius 2,
// area and length 4 * 3.14159; 1/X across 0 on the explicit page: no number.
TEST_F(IntegralsWindowTest, TheDiscOnThePolarPageAndAPoleOnTheExplicitOne) {
    IntegralsWindow& form = Open();
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    form.Ed_Polar->SetText(QStringLiteral("2"));
    test::Click(form, "Btn_Berechnen");
    ASSERT_EQ(form.Lb_Polar->count(), 13);
    EXPECT_EQ(form.Lb_Polar->item(0)->text(), QStringLiteral(" Integration from w1 = -3.14159 to w2 = 3.14159"));
    EXPECT_EQ(form.Lb_Polar->item(3)->text(), QStringLiteral(" Area A: \t12.566"));
    EXPECT_EQ(form.Lb_Polar->item(9)->text(), QStringLiteral(" Length of curve of function s: \t12.566"));
    test::Snapshot(form, "polar-disc");
    form.PageControl1->setCurrentWidget(form.TabSheet1);
    SetExplicit(form, QStringLiteral("1/X"), QString(), QStringLiteral("-1"), QStringLiteral("1"));
    test::Click(form, "Btn_Berechnen");
    const QStringList lines = Lines(form.Lb_Ausgabe);
    // 18 lines less the centre of mass, which is left out because 1/X changes sign on the range.
    ASSERT_EQ(lines.size(), 17);
    for (int line : {3, 4, 7, 8, 10, 12, 14, 15}) {
        EXPECT_TRUE(lines[line].endsWith(QStringLiteral("\tOVERFLOW"))) << lines[line].toStdString();
    }
    test::Snapshot(form, "pole");
}

TEST_F(IntegralsWindowTest, GraphHandsTheFunctionsAndTheRangeToTheGraphWindow) {
    struct Case {
        bool variable;
        const char *f1, *f2;
        bool onlyRange;
        std::uint8_t mode;
        QStringList items;
        bool onlyRangeAfter;
    };
    // The box "only range" has a value before and one after, since the command may change it: the
    // SGN(X) row ticks it and expects it cleared, both in the graph state and in the window.
    const Case cases[] = {
        {false, "3*SIN(X)", "", true, kModeNone, {"0"}, true},
        {true, "X^2/5", "2", false, kModeIntegration, {"0", "1"}, false},
        {false, "SGN(X)", "", true, kModeNone, {"0"}, false},
    };
    IntegralsWindow& form = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f1);
        (c.variable ? form.RadioButton2 : form.RadioButton1)->SetChecked(true);
        form.Chb_NurBereich->SetChecked(c.onlyRange);
        SetExplicit(form, QString::fromLatin1(c.f1), QString::fromLatin1(c.f2), QStringLiteral("-3"),
                    QStringLiteral("2"));
        bool seen = false;
        test::ModalScript modal;
        // The graph window is modal, so Click does not return until the handler closes it. The
        // hand-off values have to be checked inside the handler, because they are reset by the
        // time Click returns.
        modal.Expect("Form2", [&](Form& graph) {
            seen = true;
            EXPECT_EQ(GraphMode, c.mode);
            EXPECT_EQ(IntegralGraph, 1);
            EXPECT_EQ(IntegralAreaMode, 1);
            EXPECT_EQ(IntegralOnlyRange, c.onlyRangeAfter ? 1 : 0);
            EXPECT_DOUBLE_EQ(IntegralFrom, -3);
            EXPECT_DOUBLE_EQ(IntegralTo, 2);
            EXPECT_EQ(MarkerX1On, 1);
            EXPECT_DOUBLE_EQ(MarkerX1, -3);
            EXPECT_DOUBLE_EQ(MarkerX2, 2);
            ASSERT_TRUE(GraphItemList);
            EXPECT_EQ(*GraphItemList, c.items);
            // A pair travels in GraphFormulaList, while a single function travels in
            // GraphFunctionTerm with list mode 0.
            if (c.items.size() == 2) {
                ASSERT_TRUE(GraphFormulaList);
                EXPECT_EQ(*GraphFormulaList, (QStringList{c.f1, c.f2}));
                EXPECT_EQ(GraphFormulaListMode, 1);
                EXPECT_EQ(LinearScaling, 1);
            } else {
                EXPECT_EQ(GraphFunctionTerm, QString::fromLatin1(c.f1));
                EXPECT_EQ(GraphFormulaListMode, 0);
            }
            graph.Close();
        });
        test::Click(form, "Btn_Graph");
        // Without this check a graph window that did not open would skip the expectations in the
        // handler unnoticed.
        EXPECT_TRUE(seen);
        EXPECT_EQ(form.Chb_NurBereich->Checked(), c.onlyRangeAfter);
        EXPECT_EQ(IntegralGraph, 0);
        EXPECT_FALSE(GraphItemList);
        EXPECT_FALSE(GraphFormulaList);
    }
    EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(IntegralsWindowTest, PolarGraphAsksWhenTheIntegrationLeavesTheDisplay) {
    IntegralsWindow& form = Open();
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    form.Ed_Polar->SetText(QStringLiteral("2+SIN(3*W)"));
    // Only the lower limit is moved; the upper one keeps its start value 3.14159.
    form.Ed_Von_Polar->SetText(QStringLiteral("-4"));
    // No: no graph.
    boxes_.Answer(mrNo);
    test::Click(form, "Btn_Graph");
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    EXPECT_EQ(boxes_.Shown()[0].CatalogueIndex, 218);
    // Yes: the curve goes to the graph window in parametric form.
    boxes_.Answer(mrYes);
    bool seen = false;
    test::ModalScript modal;
    modal.Expect("Form2", [&](Form& graph) {
        seen = true;
        EXPECT_EQ(ParametricCurveMode, 1);
        ASSERT_TRUE(GraphFormulaList);
        // The brackets keep the sum whole wherever the radius becomes a factor. The second entry
        // stays empty, yet the item list still counts two.
        EXPECT_EQ(*GraphFormulaList, (QStringList{QStringLiteral("(2+SIN(3*W))"), QString()}));
        EXPECT_EQ(*GraphItemList, (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
        graph.Close();
    });
    test::Click(form, "Btn_Graph");
    EXPECT_TRUE(seen);
    EXPECT_EQ(ParametricCurveMode, 0);
    EXPECT_FALSE(GraphFormulaList);
}

TEST_F(IntegralsWindowTest, PolarFormulaIsSavedWithW) {
    IntegralsWindow& form = Open();
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    // Typed in X but stored in W: the line added to the file is 3*SIN(W).
    form.Ed_Polar->SetText(QStringLiteral("3*SIN(X)"));
    test::Trigger(form, "Formelspeichern3");
    EXPECT_EQ(Store(), (QStringList{QStringLiteral("X^2"), QStringLiteral("3*SIN(W)")}));
    EXPECT_TRUE(boxes_.Shown().empty());
    // The same formula in its stored form is a duplicate, so message 75 appears and the file keeps
    // its two lines.
    form.Ed_Polar->SetText(QStringLiteral("3*SIN(W)"));
    test::Trigger(form, "Saveformula1");
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    EXPECT_EQ(boxes_.Shown()[0].CatalogueIndex, 75);
    EXPECT_EQ(Store().size(), 2);
}

TEST_F(IntegralsWindowTest, ExamplesFillTheWindowUnlessItIsBusy) {
    IntegralsWindow& form = Open();
    test::Trigger(form, "Beispiel2numerisch1");
    EXPECT_EQ(form.Ed_Oben->Text(), QStringLiteral("COS(X-X^2)+1.4"));
    EXPECT_EQ(form.Ed_Unten->Text(), QStringLiteral("2*E^SIN(X)-2"));
    EXPECT_TRUE(form.Chb_0->Checked());
    EXPECT_FALSE(form.Chb_NurBereich->Checked());
    // f2 changes sign: no centre of mass
    EXPECT_EQ(form.Lb_Ausgabe->count(), 16);
    EXPECT_EQ(ExampleRunning, 0);

    // Set by hand to imitate a running calculation. The example must then change neither the
    // fields nor ExampleRunning.
    form.Busy = true;
    test::Trigger(form, "Beispiel1numerisch1");
    EXPECT_EQ(form.Ed_Oben->Text(), QStringLiteral("COS(X-X^2)+1.4"));
    EXPECT_EQ(ExampleRunning, 0);
    form.Busy = false;
}

TEST_F(IntegralsWindowTest, VariableExampleOpensTheIntegrationTopicWithBothFunctions) {
    IntegralsWindow& form = Open();
    bool seen = false;
    test::ModalScript modal;
    modal.Expect("Form2", [&](Form& graph) {
        seen = true;
        EXPECT_EQ(GraphMode, kModeIntegration);
        EXPECT_EQ(*GraphItemList, (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
        // The flag is still 1 while the graph is open, because the example has not finished until
        // that window closes.
        EXPECT_EQ(ExampleRunning, 1);
        graph.Close();
    });
    test::Trigger(form, "Beispiel2variabel1");
    EXPECT_TRUE(seen);
    EXPECT_TRUE(form.RadioButton2->Checked());
    // With a variable range the graph window takes over these settings, so their controls are
    // disabled here.
    EXPECT_FALSE(form.Chb_0->Enabled());
    EXPECT_FALSE(form.Ed_Darst_Von->Enabled());
    EXPECT_EQ(form.Lb_Ausgabe->count(), 17);
    test::Snapshot(form, "variable-example-2");
}

TEST_F(IntegralsWindowTest, LayoutFourShowsExampleTwoWithoutMarks) {
    IntegralsWindow& form = Open();
    bool seen = false;
    test::ModalScript modal;
    modal.Expect("Form2", [&](Form& graph) {
        seen = true;
        EXPECT_EQ(MarkerX1On, 0);
        ASSERT_TRUE(GraphFormulaList);
        EXPECT_EQ(GraphFormulaList->size(), 2);
        graph.Close();
    });
    test::Trigger(form, "GraphLayout41");
    EXPECT_TRUE(seen);
    // The numerical example 2 leaves these two boxes the other way round, so the layout command
    // has to set them itself.
    EXPECT_FALSE(form.Chb_0->Checked());
    EXPECT_TRUE(form.Chb_NurBereich->Checked());
}

TEST_F(IntegralsWindowTest, EscClosesTheIdleWindowAndClearsTheMarkers) {
    IntegralsWindow& form = Open();
    // Planted by hand, since this test draws no graph that would switch the markers on.
    MarkerX1On = 1;
    MarkerRangeXOn = 1;
    QTest::keyClick(&form, Qt::Key_Escape);
    // The global pointer is checked after the deferred deletion has run; from here on form refers
    // to a destroyed window.
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gIntegralsWindow, nullptr);
    EXPECT_EQ(MarkerX1On, 0);
    EXPECT_EQ(MarkerRangeXOn, 0);
}

}  // namespace
}  // namespace kv
