// The "Value tables" window, opened from the main menu: its start state, the
// tables of its four pages, its refusals, stopping a running table, the
// button layout per page, the result file, the hand-off to the plotting
// window and the examples.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "../../app/MainWindowFixture.h"
#include "core/forms/NumberFields.h"
#include "core/settings/ProgramFolder.h"
#include "topics/calculus/FunctionsIWindow.h"
#include "graph2d/painters/CurvePainterState.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Strings.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MoreControls.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/calculus/ParametricFunctionsWindow.h"
#include "topics/calculus/ValueTablesWindow.h"
#include "topics/calculus/ValueTablesCalc.h"

namespace kv {
namespace {

// The texts are copied, so they can still be compared after the list is refilled or its window has
// closed.
QStringList Lines(const ListBox* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

// Each test works on the window inside the modal call made by the menu item. Window and column
// lists are gone when WithWindow() returns, so checks on them belong in the action, and what is
// checked later has to be copied out first.
class ValueTablesWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Opens the window from the main menu, runs `action` on it and closes it.
    void WithWindow(const std::function<void(ValueTablesWindow&)>& action,
                    const std::function<void(test::ModalScript&)>& more = {}) {
        // Expectations must be in place before the menu item is triggered, because the handler
        // runs inside that call.
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form67"), [&action](Form& form) {
            // The window needs the focus for the simulated keys. The wait ends after 2 seconds,
            // and its result is dropped, so a missing activation does not fail the test by itself.
            form.activateWindow();
            (void)QTest::qWaitForWindowActive(&form, 2000);
            QApplication::processEvents();
            action(static_cast<ValueTablesWindow&>(form));
            // Escape closes the window as a user would. If the action has already closed it, the
            // global pointer is null and no key is sent to it.
            if (gValueTablesWindow) QTest::keyClick(&form, Qt::Key_Escape);
        });
        // This adds the handlers for windows that the action itself will open, such as the graph.
        // They too have to be registered before the trigger.
        if (more) more(modal);
        test::Trigger(*gMainWindow, "M_Wertetabellen");
        // The window is deleted through the event loop, so pending deletions are carried out
        // before the pointers are compared with null.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gValueTablesWindow, nullptr);
        EXPECT_EQ(ValueTableX, nullptr);
    }

    // Clicks the tab of `page` as the user does.
    static void ClickTab(ValueTablesWindow& w, int page) {
        // A failed ASSERT here leaves only this helper. The calling test goes on, with the failure
        // recorded.
        auto* tabs = w.PageControl1->findChild<QTabBar*>();
        ASSERT_NE(tabs, nullptr);
        // A real click on the tab bar takes the path of a user's page change, which
        // SetActivePageIndex() would not test.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        QApplication::processEvents();
        ASSERT_EQ(w.ActivePage(), page);
    }
    // The limits are written as given, without being put in order, which the refusal tests use to
    // enter a range upside down.
    static void SetRange(MaskEdit* from, MaskEdit* to, const QString& a, const QString& b) {
        from->SetText(a);
        to->SetText(b);
        AlignMaskEditNumbers({from, to});   // as leaving the edits does
    }
};

TEST_F(ValueTablesWindowTest, OpensFromTheMenuWithItsStartState) {
    QString status;
    WithWindow([&status, this](ValueTablesWindow& w) {
        // The status text is read while the window is open and compared after it has closed.
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Value tables"));
        EXPECT_EQ(w.ActivePage(), ValueTablesWindow::kPageFunction);
        // The four pages have a step list each, with the same nine entries and 0.1 chosen, so a
        // change of step on one page leaves the others alone.
        for (ComboBox* steps : {w.Cb_Schrittweite, w.Cbb_Param, w.Cbb_Polar, w.Cbb_Sonder}) {
            ASSERT_EQ(steps->Items().Count(), 9);
            EXPECT_EQ(steps->Items()[8], QStringLiteral("0.001"));
            EXPECT_EQ(steps->Text(), QStringLiteral("0.1"));
        }
        // The edits pad their numbers with blanks, which are removed so that only the number is
        // compared.
        EXPECT_EQ(StripBlanks(w.Ed_Von->Text()), QStringLiteral("-5.000"));
        EXPECT_EQ(StripBlanks(w.Ed_Bis->Text()), QStringLiteral("5.000"));
        EXPECT_EQ(StripBlanks(w.Ed_PAramK_Von->Text()), QStringLiteral("-3.141593"));
        EXPECT_EQ(StripBlanks(w.Ed_PolarK_Bis->Text()), QStringLiteral("3.141593"));
        EXPECT_EQ(StripBlanks(w.Ed_Sonder_Bis->Text()), QStringLiteral("10.000"));
        EXPECT_EQ(StripBlanks(w.Ed_N->Text()), QStringLiteral("2"));
        EXPECT_EQ(w.Cbb_Sonderfkt->Text(), QStringLiteral("Beta - Function"));
        EXPECT_TRUE(w.Chb_Funktion->Checked());
        EXPECT_FALSE(w.Chb_Ableit_1->Checked());
        EXPECT_TRUE(w.Btn_Graph->isEnabled());
        EXPECT_TRUE(w.PrintItems.at(0)->Enabled());
    });
    EXPECT_EQ(status, QStringLiteral(" Value tables"));
}

TEST_F(ValueTablesWindowTest, FunctionTableShowsEveryRowAndKeepsTheColumns) {
    WithWindow([](ValueTablesWindow& w) {
        test::SetText(w, "Ed_Formel", QStringLiteral("SIN(X)/X"));
        test::Click(w, "Btn_Berechnen");
        const QStringList rows = Lines(w.Lb_Werte);
        ASSERT_EQ(rows.size(), 101);
        EXPECT_EQ(rows[0], QStringLiteral(" -5.000000\t-0.191785"));
        EXPECT_EQ(rows[50], QStringLiteral(" 0.000000\tnot defined"));
        EXPECT_EQ(ValueTableX->size(), 101);
        EXPECT_EQ(ValueTableFx->at(50), QStringLiteral("not defined"));
        EXPECT_TRUE(ValueTableDerivative->isEmpty());
        // Calculating also passes the formula on to the graph state, not just to the table.
        EXPECT_EQ(GraphFunctionTerm, QStringLiteral("SIN(X)/X"));

        // With the derivative the third column is filled as well.
        w.Chb_Ableit_1->SetChecked(true);
        test::Click(w, "Btn_Berechnen");
        // The second calculation replaces the first one. If the list or the columns were not
        // emptied before, 202 entries would be found here.
        EXPECT_EQ(Lines(w.Lb_Werte).size(), 101);
        EXPECT_EQ(ValueTableDerivative->size(), 101);
        EXPECT_EQ(ValueTableX->size(), 101);
        test::Snapshot(w, QStringLiteral("function"));
    });
}

// Each case opens its own window, makes a good table from the formula X, spoils one input and
// calculates again. The refusal must show exactly one message box and leave the columns empty, so
// that an old table cannot be taken for the result of the new input.
TEST_F(ValueTablesWindowTest, RefusedInputsShowTheirMessageAndLeaveNoTable) {
    struct Case {
        const char* name;
        std::function<void(ValueTablesWindow&)> arrange;
        int message;
        const char* text;   // a part of the message text with its arguments
    };
    // Each page accepts just its own variable: X for the function, K for the parametric curve, W
    // for the polar one. A formula with a foreign letter gets the same message as an empty one.
    const Case cases[] = {
        {"empty f(x)", [](ValueTablesWindow& w) { w.Ed_Formel->SetText(QString()); }, 74,
         "Function f(x) is defined incorrectly"},
        {"f(x) with K", [](ValueTablesWindow& w) { w.Ed_Formel->SetText(QStringLiteral("K*X")); }, 74,
         "Function f(x) is defined incorrectly"},
        {"x range upside down",
         [](ValueTablesWindow& w) {
             w.Ed_Formel->SetText(QStringLiteral("X"));
             SetRange(w.Ed_Von, w.Ed_Bis, QStringLiteral("3"), QStringLiteral("1"));
         },
         85, "Lower limit x must be smaller then upper limit for x  !"},
        {"10001 steps",
         [](ValueTablesWindow& w) {
             w.Ed_Formel->SetText(QStringLiteral("X"));
             SetRange(w.Ed_Von, w.Ed_Bis, QStringLiteral("0"), QStringLiteral("10.001"));
             // Index 8 is the step 0.001, so 0 to 10.001 makes 10001 steps, one above the limit.
             // The limit counts steps and not rows: exactly 10000 steps, with 10001 rows, are
             // still accepted.
             w.Cb_Schrittweite->SetItemIndex(8);
         },
         185, "must not exceed 10000"},
        {"no parametric formula", [](ValueTablesWindow& w) { w.PageControl1->SetActivePageIndex(ValueTablesWindow::kPageParametric); },
         74, "Function f(k) = x is defined incorrectly"},
        {"bad y formula",
         [](ValueTablesWindow& w) {
             w.PageControl1->SetActivePageIndex(ValueTablesWindow::kPageParametric);
             w.Ed_Formel_X->SetText(QStringLiteral("K"));
             w.Ed_Formel_Y->SetText(QStringLiteral("W+1"));
         },
         74, "Function f(k) = y is defined incorrectly"},
        {"k range upside down",
         [](ValueTablesWindow& w) {
             w.PageControl1->SetActivePageIndex(ValueTablesWindow::kPageParametric);
             w.Ed_Formel_X->SetText(QStringLiteral("K"));
             SetRange(w.Ed_PAramK_Von, w.Ed_PAramK_Bis, QStringLiteral("1"), QStringLiteral("0"));
         },
         85, "Lower limit k must be smaller then upper limit for k  !"},
        {"polar formula with K",
         [](ValueTablesWindow& w) {
             w.PageControl1->SetActivePageIndex(ValueTablesWindow::kPagePolar);
             w.Ed_Formel_Polar->SetText(QStringLiteral("K*W"));
         },
         74, "Function f(w) is defined incorrectly"},
        {"w range upside down",
         [](ValueTablesWindow& w) {
             w.PageControl1->SetActivePageIndex(ValueTablesWindow::kPagePolar);
             w.Ed_Formel_Polar->SetText(QStringLiteral("W"));
             SetRange(w.Ed_PolarK_Von, w.Ed_PolarK_Bis, QStringLiteral("1"), QStringLiteral("0"));
         },
         85, "Lower limit w must be smaller then upper limit for w  !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded boxes add up over the cases, so the count from before gives the position of
        // this case's message.
        const std::size_t before = boxes.Shown().size();
        WithWindow([&c](ValueTablesWindow& w) {
            // A table from before is cleared by the refused calculation.
            w.Ed_Formel->SetText(QStringLiteral("X"));
            test::Click(w, "Btn_Berechnen");
            // Without this check, the empty columns expected below could simply mean that there
            // had been no table to clear.
            ASSERT_FALSE(ValueTableX->isEmpty());
            c.arrange(w);
            test::Click(w, "Btn_Berechnen");
            EXPECT_TRUE(ValueTableX->isEmpty());
            EXPECT_TRUE(ValueTableFx->isEmpty());
        });
        // This must be an ASSERT, since the next line reads the entry at `before`, which exists
        // only if a box was shown.
        ASSERT_EQ(boxes.Shown().size(), before + 1);
        const MessageBoxRequest& shown = boxes.Shown()[before];
        EXPECT_EQ(shown.CatalogueIndex, c.message);
        EXPECT_TRUE(shown.Text.contains(QString::fromLatin1(c.text))) << shown.Text.toStdString();
    }
}

// When one of the two formulas is empty, it is taken as 0 and written back into its edit. Only
// when both are missing is the page refused, as in the case "no parametric formula" above. With
// x(k) = 0 and steps of 0.5 the second column is zero in the three rows.
TEST_F(ValueTablesWindowTest, ParametricPageFillsAMissingFormulaWithZero) {
    WithWindow([](ValueTablesWindow& w) {
        w.PageControl1->SetActivePageIndex(ValueTablesWindow::kPageParametric);
        test::SetText(w, "Ed_Formel_Y", QStringLiteral("K"));
        SetRange(w.Ed_PAramK_Von, w.Ed_PAramK_Bis, QStringLiteral("0"), QStringLiteral("1"));
        w.Cbb_Param->SetItemIndex(0);
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Ed_Formel_X->Text(), QStringLiteral("0"));
        EXPECT_EQ(Lines(w.Lb_Werte_Param),
                  (QStringList{QStringLiteral(" 0.000000\t0.000000\t0.000000"),
                               QStringLiteral(" 0.500000\t0.000000\t0.500000"),
                               QStringLiteral(" 1.000000\t0.000000\t1.000000")}));
    });
}

// The click below does not return until the table has ended, so the key has to come from a timer.
// It fires when the calculation lets the event loop run between rows.
TEST_F(ValueTablesWindowTest, AKeyStopsARunningTable) {
    WithWindow([](ValueTablesWindow& w) {
        test::SetText(w, "Ed_Formel", QStringLiteral("X^2"));
        w.Cb_Schrittweite->SetItemIndex(8);   // 10001 rows
        // The key arrives while the table runs; so does Escape, which must
        // not close the busy window.
        QTimer::singleShot(0, &w, [&w] {
            QTest::keyClick(&w, Qt::Key_Escape);
        });
        test::Click(w, "Btn_Berechnen");
        // The window has to survive the Escape that stopped the table. The one WithWindow() sends
        // afterwards finds it idle and does close it.
        ASSERT_NE(gValueTablesWindow, nullptr);
        // The rows made so far are replaced in the list by the single abort line.
        EXPECT_EQ(Lines(w.Lb_Werte), QStringList{QStringLiteral("Calculation aborted")});
        EXPECT_FALSE(w.Busy);
        // Only an upper bound is checked, because the number of rows done before the key arrives
        // depends on timing.
        EXPECT_LT(ValueTableX->size(), 10001);
    });
}

// The window opens on the function page, so that page comes last in the table and each click is a
// real change. On the special page the graph button is hidden and the other two move to new
// places, which have to be undone when the user leaves it.
TEST_F(ValueTablesWindowTest, PagesPlaceTheButtonsAndTheOrderEdit) {
    WithWindow([](ValueTablesWindow& w) {
        const struct {
            int page;
            int calculateLeft, closeLeft;
            bool graphShown, graphEnabled;
        } pages[] = {{ValueTablesWindow::kPageSpecial, 168, 313, false, false},
                     {ValueTablesWindow::kPageParametric, 100, 393, true, true},
                     {ValueTablesWindow::kPagePolar, 100, 393, true, true},
                     {ValueTablesWindow::kPageFunction, 100, 393, true, true}};
        for (const auto& p : pages) {
            SCOPED_TRACE(p.page);
            ClickTab(w, p.page);
            EXPECT_EQ(w.Btn_Berechnen->x(), p.calculateLeft);
            EXPECT_EQ(w.Btn_Fertig->x(), p.closeLeft);
            EXPECT_EQ(w.Btn_Graph->isVisible(), p.graphShown);
            // The enabled state is compared only where the button can be seen.
            if (p.graphShown) {
                EXPECT_EQ(w.Btn_Graph->isEnabled(), p.graphEnabled);
            }
        }
        // The loop ended on the function page, so the special page is chosen again. The order edit
        // cannot be visible on a hidden page.
        w.PageControl1->SetActivePageIndex(ValueTablesWindow::kPageSpecial);
        const struct {
            int function;
            bool shown;
            const char* caption;
            int left;
        } functions[] = {{kSpecialBeta, true, "Par.", 296}, {kSpecialGamma, false, "n", 302},
                         {kSpecialIn, true, "n", 302},     {kSpecialJn, true, "n", 302},
                         {kSpecialK0, false, "n", 302},    {kSpecialKn, true, "n", 302},
                         {kSpecialYn, true, "n", 302}};
        for (const auto& f : functions) {
            SCOPED_TRACE(f.function);
            w.Cbb_Sonderfkt->SetItemIndex(f.function);
            // The handler is called directly, so the layout is brought up to date whether or not
            // setting the index does so.
            w.Cbb_SonderfktChange(w.Cbb_Sonderfkt);
            EXPECT_EQ(w.Ed_N->isVisible(), f.shown);
            EXPECT_EQ(w.Lbl_N->Caption(), QString::fromLatin1(f.caption));
            EXPECT_EQ(w.Lbl_N->x(), f.left);
        }
        // Leaving an order of 0 gives 2 again.
        w.Ed_N->SetText(QStringLiteral("0"));
        // The handler is called in place of moving the focus. The edit is visible at this point,
        // because the loop ended with Yn.
        w.Ed_NExit(w.Ed_N);
        EXPECT_EQ(StripBlanks(w.Ed_N->Text()), QStringLiteral("2"));
    });
}

// Four saves go to one path. The first creates the file, two replace it and the last is declined,
// so three answers are enough. Comparing the whole file each time shows that a save overwrites and
// does not append.
TEST_F(ValueTablesWindowTest, SavesTheLastTableWithItsColumns) {
    const QString path = folder.Path() + QStringLiteral("/table.txt");
    test::DialogScript dialogs;
    dialogs.Save(path).Save(path).Save(path).Save(path);
    boxes.Answer(mrYes).Answer(mrYes).Answer(mrNo);
    // In the file, columns are separated by this fixed run of 13 blanks and not by the tab of the
    // list rows.
    const QString gap(13, u' ');
    WithWindow([&](ValueTablesWindow& w) {
        test::SetText(w, "Ed_Formel", QStringLiteral("2*X"));
        SetRange(w.Ed_Von, w.Ed_Bis, QStringLiteral("0"), QStringLiteral("1"));
        w.Cb_Schrittweite->SetItemIndex(0);
        test::Click(w, "Btn_Berechnen");
        test::Trigger(w, "Speichern1");
        // The derivative was not calculated, so its list is empty and the file has two columns.
        EXPECT_EQ(ReadTextLines(path), (QStringList{u' ' + QStringLiteral("0.000000") + gap + "0.000000",
                                                    u' ' + QStringLiteral("0.500000") + gap + "1.000000",
                                                    u' ' + QStringLiteral("1.000000") + gap + "2.000000"}));

        w.PageControl1->SetActivePageIndex(ValueTablesWindow::kPageParametric);
        w.Ed_Formel_X->SetText(QStringLiteral("K"));
        w.Ed_Formel_Y->SetText(QStringLiteral("-K"));
        SetRange(w.Ed_PAramK_Von, w.Ed_PAramK_Bis, QStringLiteral("1"), QStringLiteral("1"));
        test::Click(w, "Btn_Berechnen");
        test::Trigger(w, "Speichern1");
        // The gap keeps its width in front of a minus sign, so a negative number reaches one
        // character further to the right.
        EXPECT_EQ(ReadTextLines(path),
                  QStringList{QStringLiteral(" 1.000000") + gap + "1.000000" + gap + "-1.000000"});

        w.PageControl1->SetActivePageIndex(ValueTablesWindow::kPageSpecial);
        w.Cbb_Sonderfkt->SetItemIndex(kSpecialJ0);
        SetRange(w.Ed_Sonder_Von, w.Ed_Sonder_Bis, QStringLiteral("0"), QStringLiteral("0"));
        test::Click(w, "Btn_Berechnen");
        test::Trigger(w, "Speichern1");
        const QStringList special = ReadTextLines(path);
        // The file takes its texts from the column lists, where x has eight decimals on this page,
        // while the list box shows six.
        EXPECT_EQ(special, QStringList{QStringLiteral(" 0.00000000") + gap + "1.00000000"});

        // Answering No keeps the file.
        test::Trigger(w, "Speichern1");
        EXPECT_EQ(ReadTextLines(path), special);
    });
    // The fourth dialog counts as well: the question about overwriting comes after the path has
    // been chosen, so answering No does not prevent the dialog.
    ASSERT_EQ(dialogs.ShownDialogs().size(), 4u);
    EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Save file"));
    EXPECT_EQ(dialogs.ShownDialogs()[0].Filter, QStringLiteral("Files *.txt|*.txt"));
    EXPECT_EQ(dialogs.ShownDialogs()[0].InitialDir, ProgramFolder + QStringLiteral("/Files"));
    // The first save made the file; the other three asked before overwriting it.
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 26);
}

// The graph button works through the functions window, which is created for the purpose and
// deleted again. The click blocks until the graph window, handled by the second function, has been
// closed, so the pointer must be null right after it.
TEST_F(ValueTablesWindowTest, GraphPlotsTheFunctionThroughTheFunctionsWindow) {
    QStringList formulas;
    WithWindow(
        [](ValueTablesWindow& w) {
            test::SetText(w, "Ed_Formel", QStringLiteral("X^2-1"));
            test::Click(w, "Btn_Graph");
            EXPECT_EQ(gFunctionsIWindow, nullptr);
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                // The formula list exists only while the graph is open and is therefore copied
                // here. If it were missing, `formulas` would stay empty and the check after the
                // window would fail without a crash.
                if (GraphFormulaList) formulas = *GraphFormulaList;
                test::Snapshot(graph, QStringLiteral("graph"));
                graph.Close();
            });
        });
    EXPECT_TRUE(formulas.contains(QStringLiteral("X^2-1"))) << formulas.join(u'|').toStdString();
    EXPECT_EQ(GraphFormulaList, nullptr);
}

// The curve pages plot through the window of functions in parametric and
// polar form, made for the graph and never shown.
TEST_F(ValueTablesWindowTest, GraphPlotsTheCurvesThroughTheParametricWindow) {
    // The expected formulas are those handed to the plot, not those typed in. Outer blanks are
    // removed, and X or W becomes K: " COS(X+1)" turns into "COS(K+1)". The polar formula is also
    // put in brackets, and its second entry is empty.
    const struct {
        int page;
        QStringList formulas;
        double from, to;
        bool polar;
    } cases[] = {
        {ValueTablesWindow::kPageParametric, {"COS(K+1)", "1+SIN(K)"}, -1.5, 2.25, false},
        {ValueTablesWindow::kPagePolar, {"(K-COS(K)^2)", ""}, 0.5, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        QStringList formulas;
        double from = 0, to = 0;
        std::uint8_t curveMode = 0;
        // The starting values are the opposite of what is expected, so the test fails if the graph
        // handler does not run.
        bool polar = !c.polar, windowShown = true;
        WithWindow(
            [&](ValueTablesWindow& w) {
                ClickTab(w, c.page);
                // The edits of both pages are filled in both cases, with different ranges. A graph
                // made from the wrong page would then show in the formulas or in the limits.
                test::SetText(w, "Ed_Formel_X", QStringLiteral(" COS(X+1)"));
                test::SetText(w, "Ed_Formel_Y", QStringLiteral("1+SIN(K) "));
                test::SetText(w, "Ed_Formel_Polar", QStringLiteral("W-COS(W)^2"));
                w.Ed_PAramK_Von->SetText(QStringLiteral("-1.5"));
                w.Ed_PAramK_Bis->SetText(QStringLiteral("2.25"));
                w.Ed_PolarK_Von->SetText(QStringLiteral("0.5"));
                w.Ed_PolarK_Bis->SetText(QStringLiteral("3"));
                test::Click(w, "Btn_Graph");
                EXPECT_EQ(gParametricFunctionsWindow, nullptr);
            },
            [&](test::ModalScript& modal) {
                modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                    if (GraphFormulaList) formulas = *GraphFormulaList;
                    from = CurveParamFrom;
                    to = CurveParamTo;
                    curveMode = ParametricCurveMode;
                    // The parametric window still exists while the graph is open, so its state is
                    // read now. The null test turns a missing window into a failed check for the
                    // polar case.
                    polar = gParametricFunctionsWindow && gParametricFunctionsWindow->Rb_Polar->Checked();
                    windowShown = gParametricFunctionsWindow && gParametricFunctionsWindow->isVisible();
                    graph.Close();
                });
            });
        EXPECT_EQ(formulas, c.formulas);
        EXPECT_DOUBLE_EQ(from, c.from);
        EXPECT_DOUBLE_EQ(to, c.to);
        // Both curve forms plot with mode 1, so only the radio button tells polar from parametric.
        EXPECT_EQ(curveMode, 1);
        EXPECT_EQ(polar, c.polar);
        EXPECT_FALSE(windowShown);
        // The mode has to go back to 0 when the graph closes, since it is a global that outlives
        // the window.
        EXPECT_EQ(ParametricCurveMode, 0);
        EXPECT_EQ(GraphFormulaList, nullptr);
    }
}

// One menu item changes the page, fills in the input and calculates. The three examples run in the
// same window one after the other, so each must replace what the one before has set.
TEST_F(ValueTablesWindowTest, ExamplesFillThePageAndCalculate) {
    WithWindow([](ValueTablesWindow& w) {
        test::Trigger(w, "Beispielfunktion1");
        EXPECT_EQ(w.ActivePage(), ValueTablesWindow::kPageFunction);
        QStringList rows = Lines(w.Lb_Werte);
        ASSERT_EQ(rows.size(), 51);
        EXPECT_EQ(rows.first(), QStringLiteral(" -2.000000\t-0.909297"));

        test::Trigger(w, "BeispielParam1");
        EXPECT_EQ(w.ActivePage(), ValueTablesWindow::kPageParametric);
        // The function page is at index 1, step 0.2, but the parametric table must use its own
        // list. With 0.2 it would have 32 rows.
        EXPECT_EQ(w.Cb_Schrittweite->ItemIndex(), 1);
        rows = Lines(w.Lb_Werte_Param);
        // The range is 6.283186, which makes 62.83 steps and is rounded to 63. The last row
        // therefore lies at 3.158407, slightly beyond the upper limit.
        ASSERT_EQ(rows.size(), 64);   // -3.141593 to 3.141593 by the parametric step 0.1
        EXPECT_TRUE(rows.first().startsWith(QStringLiteral(" -3.141593\t"))) << rows.first().toStdString();
        test::Snapshot(w, QStringLiteral("parametric"));

        test::Trigger(w, "BeispielSonder1");
        EXPECT_EQ(w.ActivePage(), ValueTablesWindow::kPageSpecial);
        // The window starts with Beta and its parameter edit. The example selects a function
        // without an order, so the edit must have gone.
        EXPECT_FALSE(w.Ed_N->isVisible());
        rows = Lines(w.Lb_Sonderfkt);
        ASSERT_EQ(rows.size(), 11);
        EXPECT_EQ(rows.first(), QStringLiteral(" 0.000000\tnot defined"));
        EXPECT_EQ(rows.last(), QStringLiteral(" 1.000000\t1.00000000"));
        test::Snapshot(w, QStringLiteral("special"));
        EXPECT_FALSE(w.Btn_Graph->isVisible());
    });
}

// The two items offer the forms other than that of the current page, and their captions are set
// anew when the popup menu opens. The polar page comes last in the table because the step after
// the loop relies on it.
TEST_F(ValueTablesWindowTest, SaveItemCaptionsNameTheFormStoredOnEachPage) {
    WithWindow([](ValueTablesWindow& w) {
        const struct {
            int page;
            const char* param;
            const char* polar;
        } pages[] = {{ValueTablesWindow::kPageFunction, "in parametric form", "in polar form"},
                     {ValueTablesWindow::kPageParametric, "in explicit form", "in polar form"},
                     {ValueTablesWindow::kPagePolar, "in explicit form", "in parametric form"}};
        for (const auto& p : pages) {
            SCOPED_TRACE(p.page);
            w.PageControl1->SetActivePageIndex(p.page);
            // Calling the popup handler sets the captions without opening a menu, which would wait
            // for a choice.
            w.PopupMenu1Popup(w.Formel1);
            EXPECT_EQ(w.M_Param1->Caption(), QString::fromLatin1(p.param));
            EXPECT_EQ(w.M_Param2->Caption(), QString::fromLatin1(p.param));
            EXPECT_EQ(w.M_Polar2->Caption(), QString::fromLatin1(p.polar));
        }
        // The polar page's "in parametric form" stores the formula in K.
        w.Ed_Formel_Polar->SetText(QStringLiteral("2*W"));
        // Storing in another form rewrites the variable, so 2*W is saved as 2*K.
        w.M_Polar2->Click();
    });
    // The file may hold further formulas, so the test looks for this entry instead of comparing
    // the whole file.
    EXPECT_TRUE(ReadTextLines(folder.Path() + QStringLiteral("/Formulas/fornorm.fxx"))
                    .contains(QStringLiteral("2*K")));
}

TEST_F(ValueTablesWindowTest, WithTheDecimalCommaStepsRangesAndRowsUseTheComma) {
    // The separator is set before the window opens, because the step lists already contain it when
    // they are first read.
    test::ScopedDecimalSeparator comma(',');
    WithWindow([](ValueTablesWindow& w) {
        EXPECT_EQ(w.Cbb_Param->Text(), QStringLiteral("0,1"));
        test::Trigger(w, "BeispielParam1");
        EXPECT_EQ(StripBlanks(w.Ed_PAramK_Von->Text()), QStringLiteral("-3,141593"));
        const QStringList rows = Lines(w.Lb_Werte_Param);
        ASSERT_EQ(rows.size(), 64);
        // The second row is -3,141593 + 0,1 = -3,041593, so the limit with its comma was read as a
        // number and not just shown.
        EXPECT_TRUE(rows[1].startsWith(QStringLiteral(" -3,041593\t"))) << rows[1].toStdString();
    });
}

// The stored file mixes one formula in X, one in K and one in W. The library must list just the
// one that fits the open page, and taking it over must fill an edit of that page.
TEST_F(ValueTablesWindowTest, GetFormulaOffersTheSavedFormulasOfThePageAndWritesTheChosenOne) {
    const struct {
        int page;
        const char* listed;
        const char* edit;
    } cases[] = {{ValueTablesWindow::kPageFunction, "X^2", "Ed_Formel"},
                 {ValueTablesWindow::kPageParametric, "COS(K)", "Ed_Formel_X"},
                 {ValueTablesWindow::kPagePolar, "W/2", "Ed_Formel_Polar"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // The file is written anew for each case before the window opens, so nothing from the
        // previous case is left in it.
        WriteTextLines(folder.Path() + QStringLiteral("/Formulas/fornorm.fxx"),
                       {QStringLiteral("X^2"), QStringLiteral("COS(K)"), QStringLiteral("W/2")});
        QStringList listed;
        QString written;
        WithWindow(
            [&](ValueTablesWindow& w) {
                w.PageControl1->SetActivePageIndex(c.page);
                test::Trigger(w, "Formelholen1");
                // Triggering the item returns after the library window has closed, so the edit
                // already holds the chosen formula.
                written = w.findChild<Edit*>(QString::fromLatin1(c.edit))->Text();
            },
            [&](test::ModalScript& modal) {
                modal.Expect(QStringLiteral("Form113"), [&](Form& library) {
                    auto* list = library.findChild<ListBox*>(QStringLiteral("Lb_Formeln"));
                    ASSERT_NE(list, nullptr);
                    listed = Lines(list);
                    // A row is selected only if there is one. An empty list then shows up in the
                    // comparison of `listed` below.
                    if (list->count() > 0) list->setCurrentRow(0);
                    test::Click(library, "Btn_Uebernehmen");
                    library.Close();
                });
            });
        // Comparing the whole list proves both that the fitting formula is offered and that the
        // other two are held back.
        EXPECT_EQ(listed, QStringList{QString::fromLatin1(c.listed)});
        EXPECT_EQ(written, QString::fromLatin1(c.listed));
    }
}

}  // namespace
}  // namespace kv
