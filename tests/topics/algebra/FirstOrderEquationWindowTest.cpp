// "Differential equations first order", opened from the main menu: the
// Runge-Kutta rows against closed-form solutions, the refusals, a long run
// stopped by a key or a close command, the formula file with "Get formula"
// and "Save formula", the solution curve probed in the graph window, the
// examples and graph layouts, and both decimal separators.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstring>

#include "../../app/MainWindowFixture.h"
#include "core/formula/FormulaState.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/base/TextFiles.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/FirstOrderOdeWindow.h"
#include "topics/algebra/OdeFormulaPicker.h"

namespace kv {
namespace {

// Drives the window as a modal form and compares what it lists, stores, reports and draws with
// known values. A test passes WithWindow an action, which runs while the window is open;
// WithWindow returns once the window has closed and its deletion has been processed. Results are
// therefore copied into locals inside the action and often checked afterwards. OdeFirstOrderLists
// holds the x and y texts while the window lives and is null after it. A test that opens a second
// modal form scripts it through the second argument of WithWindow.
QStringList Lines(ListBox* list) {
    QStringList lines;
    for (int i = 0; i < list->Items().Count(); ++i) lines << list->Items()[i];
    return lines;
}

// The blanks are stripped before the conversion, so checks on a masked edit compare numbers and do
// not depend on padding.
long double Value(const MaskEdit* edit) { return StrToFloat(StripBlanks(edit->Text())); }

// Adds to the main window fixture one way to open the window, one way to run a calculation and the
// path of the formula file. The tests rely on WithWindow to prove that nothing global outlives the
// window, so a new test should open the window through it.
class FirstOrderEquationWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Opens the window from the main menu, runs `action` on it and closes it
    // with Esc when it is still open.
    void WithWindow(const std::function<void(FirstOrderOdeWindow&)>& action,
                    const std::function<void(test::ModalScript&)>& more = {}) {
        // The script is filled before the menu item is triggered, because the trigger does not
        // return until the modal window has ended.
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form116"), [&action](Form& form) {
            // The key and focus checks need an active window: QApplication::focusWidget is null
            // while no window of the application is active. The wait is limited to two seconds and
            // its result dropped, so a late activation does not itself fail the test.
            form.activateWindow();
            (void)QTest::qWaitForWindowActive(&form, 2000);
            action(static_cast<FirstOrderOdeWindow&>(form));
            if (gFirstOrderOdeWindow) QTest::keyClick(&form, Qt::Key_Escape);
        });
        // Further forms are registered after Form116, in the order in which the action will open
        // them.
        if (more) more(modal);
        test::Trigger(*gMainWindow, "M_Dgl1");
        // The window is destroyed by a deferred delete. Without this call the three null checks
        // below could run while the old window still exists.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gFirstOrderOdeWindow, nullptr);
        EXPECT_EQ(OdeFirstOrderLists[0], nullptr);
        EXPECT_EQ(OdeFirstOrderLists[1], nullptr);
    }

    // Types the inputs as a user does and presses Calculate.
    static void Calculate(FirstOrderOdeWindow& w, const char* formula, const char* start, const char* from, const char* to,
                          const char* steps) {
        w.Ed_Formel->SetText(QString::fromLatin1(formula));
        w.Ed_Start->SetText(QString::fromLatin1(start));
        w.Ed_Von_Anz->SetText(QString::fromLatin1(from));
        w.Ed_Bis_Anz->SetText(QString::fromLatin1(to));
        w.Ed_Anz->SetText(QString::fromLatin1(steps));
        // The click returns when the calculation has finished, been refused or been stopped, so
        // callers read the rows straight after it. All five texts must be in place before it.
        test::Click(w, "Btn_Berechnen");
    }

    // Composed from the fixture's folder at each call. The tests overwrite, read and even remove
    // this file, so they must not use a fixed path.
    QString FormulaFile() const { return folder.Path() + QStringLiteral("/Files/fordgl.fdd"); }
};

TEST_F(FirstOrderEquationWindow, OpensWithItsDefaults) {
    WithWindow([&](FirstOrderOdeWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Differential equations first order"));
        EXPECT_EQ(Panel(1), QStringLiteral(" Differential equations first order"));
        EXPECT_TRUE(w.Ed_Formel->Text().isEmpty());
        EXPECT_EQ(Value(w.Ed_Start), 0);
        EXPECT_EQ(Value(w.Ed_Von_Anz), 1);
        EXPECT_EQ(Value(w.Ed_Bis_Anz), 5);
        EXPECT_EQ(StripBlanks(w.Ed_Anz->Text()), QStringLiteral("10"));
        EXPECT_FALSE(w.Chb_Bereich->Checked());
        EXPECT_EQ(w.Lb_Ausgabe->Items().Count(), 0);
        // Opening the window selects style record 32, the same record that the graph tests below
        // change and compare.
        EXPECT_EQ(GraphStyleIndex, 32);
        // Taken before any typing, so the picture shows the untouched defaults.
        test::Snapshot(w, QStringLiteral("defaults"));
        // Typed letters are capitals; a comma is a point while the locale writes one.
        QTest::keyClicks(w.Ed_Formel, QStringLiteral("sin(x)+0,5*y"));
        EXPECT_EQ(w.Ed_Formel->Text(), QStringLiteral("SIN(X)+0.5*Y"));
        // Enter moves from edit to edit, and from the steps back to the formula.
        w.Ed_Bis_Anz->SetFocus();
        QTest::keyClick(w.Ed_Bis_Anz, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w.Ed_Anz);
        QTest::keyClick(w.Ed_Anz, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w.Ed_Formel);
    });
}

// y' = y, y(0) = 1: the rows are e^x to five decimals.
TEST_F(FirstOrderEquationWindow, YPrimeEqualsYListsTheExponential) {
    // The two cases differ in the separator alone. The inputs are whole numbers, so the same texts
    // can be entered under both.
    struct Case {
        char16_t separator;
        const char* start;
        const char* from;
        const char* to;
    } cases[] = {{u'.', "1", "0", "1"}, {u',', "1", "0", "1"}};
    const char* const x[] = {"0.00000", "0.10000", "0.20000", "0.30000", "0.40000", "0.50000",
                             "0.60000", "0.70000", "0.80000", "0.90000", "1.00000"};
    const char* const y[] = {"1.00000", "1.10517", "1.22140", "1.34986", "1.49182", "1.64872",
                             "1.82212", "2.01375", "2.22554", "2.45960", "2.71828"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.separator)));
        // Set before the window opens and restored at the end of the loop pass, so one case cannot
        // influence the next.
        test::ScopedDecimalSeparator separator(c.separator);
        QStringList rows, xs, ys;
        WithWindow([&](FirstOrderOdeWindow& w) {
            Calculate(w, "Y", c.start, c.from, c.to, "10");
            rows = Lines(w.Lb_Ausgabe);
            // Both lists are copied by value here, since the pointers are null once WithWindow
            // returns. They may be dereferenced without a check because a successful run has just
            // filled them.
            xs = *OdeFirstOrderLists[0];
            ys = *OdeFirstOrderLists[1];
            EXPECT_FALSE(w.Busy);
            EXPECT_EQ(RadianMode, 1);
        });
        QStringList expected, expectedX, expectedY;
        for (int k = 0; k <= 10; ++k) {
            QString xk = QString::fromLatin1(x[k]), yk = QString::fromLatin1(y[k]);
            xk.replace(u'.', c.separator);
            yk.replace(u'.', c.separator);
            // A displayed row is a blank, x, a tab and y, while the two lists hold the bare
            // numbers. With the comma, k = 1 gives the row " 0,10000", tab, "1,10517" and the list
            // entries "0,10000" and "1,10517".
            expected << u' ' + xk + u'\t' + yk;
            expectedX << xk;
            expectedY << yk;
        }
        EXPECT_EQ(rows, expected);
        EXPECT_EQ(xs, expectedX);
        EXPECT_EQ(ys, expectedY);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

// Example 1: y' = 0.4y - 0.4x^2, y(1) = 1 has the solution
// y = x^2 + 5x + 12.5 - 17.5 e^(0.4(x - 1)); 20 steps on 1..10 give 21 rows,
// x in steps of 0.45.
TEST_F(FirstOrderEquationWindow, TheFirstExampleFollowsItsClosedForm) {
    QStringList rows;
    WithWindow([&](FirstOrderOdeWindow& w) {
        // The menu item fills in the inputs and also runs the calculation; the rows are read
        // without pressing Calculate.
        test::Trigger(w, "Beispiel1numerisch1");
        rows = Lines(w.Lb_Ausgabe);
        EXPECT_EQ(w.Ed_Formel->Text(), QStringLiteral("-0.4*X^2+0.4*Y"));
        EXPECT_EQ(Value(w.Ed_Start), 1);
        EXPECT_EQ(Value(w.Ed_Von_Anz), 1);
        EXPECT_EQ(Value(w.Ed_Bis_Anz), 10);
        EXPECT_EQ(StripBlanks(w.Ed_Anz->Text()), QStringLiteral("20"));
    });
    const char* const x[] = {"1.00000", "1.45000", "1.90000", "2.35000", "2.80000", "3.25000", "3.70000",
                             "4.15000", "4.60000", "5.05000", "5.50000", "5.95000", "6.40000", "6.85000",
                             "7.30000", "7.75000", "8.20000", "8.65000", "9.10000", "9.55000", "10.00000"};
    // An ASSERT, because the fixed indices below would read past the end of a shorter list.
    ASSERT_EQ(rows.size(), 21);
    EXPECT_EQ(rows[0], QStringLiteral(" 1.00000\t1.00000"));
    EXPECT_EQ(rows[1], QStringLiteral(" 1.45000\t0.90120"));
    for (int k = 0; k < 21; ++k) {
        SCOPED_TRACE(k);
        const QStringList parts = rows[k].split(u'\t');
        ASSERT_EQ(parts.size(), 2);
        EXPECT_EQ(parts[0], u' ' + QString::fromLatin1(x[k]));
        const long double xv = 1 + 0.45L * k;
        // For k = 1, x is 1.45 and the polynomial part is 2.1025 + 7.25 + 12.5 = 21.8525.
        // Subtracting 17.5 e^0.18, about 20.9513, leaves 0.9012, which is the second row.
        const long double exact = xv * xv + 5 * xv + 12.5L - 17.5L * std::exp(0.4L * (xv - 1));
        // The allowance has a fixed and a relative part, because the solution and the error of the
        // wide 0.45 step both grow with x. At x = 10 the exact value is about -477.97 and the
        // allowance about 0.034.
        EXPECT_NEAR(static_cast<double>(StrToFloat(parts[1])), static_cast<double>(exact),
                    2e-2 + 3e-5 * std::fabs(static_cast<double>(exact)));
    }
}

TEST_F(FirstOrderEquationWindow, RowsOfTheEdgeCases) {
    // In the first case four steps of width zero still produce five rows. In the second a single
    // step of width 4 with slope 1 leads from 0 to 4. In the last the argument of LN is 1 - 5 = -4
    // at every step, so y stays at 1 while x moves on.
    struct Case {
        const char *formula, *start, *from, *to, *steps;
        QStringList rows;
    } cases[] = {
        // a = b: n + 1 rows at x0 with y0 throughout
        {"X*Y+1", "3", "2", "2", "4", QStringList(5, QStringLiteral(" 2.00000\t3.00000"))},
        // y' = 1: the straight line; one step gives two rows
        {"1", "0", "-2", "2", "1", {" -2.00000\t0.00000", " 2.00000\t4.00000"}},
        // beyond 1E20 the list says so; the graph keeps the number
        {"0", "3E20", "0", "1", "1", {" 0.00000\t infinitely +", " 1.00000\t infinitely +"}},
        // an undefined step gives 0 and the run goes on
        {"LN(Y-5)", "1", "0", "1", "2", {" 0.00000\t1.00000", " 0.50000\t1.00000", " 1.00000\t1.00000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        QStringList rows, ys;
        WithWindow([&](FirstOrderOdeWindow& w) {
            // The masks would refuse the exponent: the start is set past them.
            w.Ed_Start->SetEditMask(QString());
            Calculate(w, c.formula, c.start, c.from, c.to, c.steps);
            rows = Lines(w.Lb_Ausgabe);
            // The pointer is tested first, so a run that left no list shows up as a failed
            // comparison and not as a crash.
            if (OdeFirstOrderLists[1]) ys = *OdeFirstOrderLists[1];
        });
        EXPECT_EQ(rows, c.rows);
        // This case alone compares the stored y texts: the rows read " infinitely +" while the
        // list keeps "3E20". It appears twice because y' = 0 carries the start value unchanged to
        // the second point.
        if (QString::fromLatin1(c.start) == u"3E20") {
            EXPECT_EQ(ys, (QStringList{"3E20", "3E20"}));
        }
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(FirstOrderEquationWindow, RefusalsKeepTheLastResults) {
    struct Case {
        const char *formula, *from, *to, *steps;
        int message;     // catalogue index, -1 for the platform's error box
        QString text;
    } cases[] = {
        {"", "1", "5", "10", 74, QStringLiteral("\rDifferential equation dy is defined incorrectly  !")},
        {"  ", "1", "5", "10", 74, QStringLiteral("\rDifferential equation dy is defined incorrectly  !")},
        {"X+*Y", "1", "5", "10", 74, QStringLiteral("\rDifferential equation dy is defined incorrectly  !")},
        {"X+Z", "1", "5", "10", 74, QStringLiteral("\rDifferential equation dy is defined incorrectly  !")},
        {"X", "5", "1", "10", 126, QStringLiteral("\rLeft number must be smaller than or equal to right number!")},
        // no steps at all: the division is refused before anything is listed
        {"X", "1", "5", "0", -1, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        // A new script for each case counts that case's boxes alone, so the check for exactly one
        // box is not disturbed by earlier refusals.
        test::MessageBoxScript shown;
        QStringList before, after;
        WithWindow([&](FirstOrderOdeWindow& w) {
            // A valid run comes first, so that there are results which the refused run could
            // wrongly clear or overwrite.
            Calculate(w, "Y", "1", "0", "1", "2");
            before = Lines(w.Lb_Ausgabe);
            // The step count is set as text and the edit is not left through a focus change, so in
            // the last case the 0 reaches the calculation and is not turned into 10 beforehand.
            Calculate(w, c.formula, "1", c.from, c.to, c.steps);
            after = Lines(w.Lb_Ausgabe);
            EXPECT_EQ(w.GraphAllowed, 0);
        });
        ASSERT_EQ(shown.Shown().size(), 1u);
        EXPECT_EQ(shown.Shown()[0].CatalogueIndex, c.message);
        if (c.message >= 0) {
            EXPECT_EQ(shown.Shown()[0].Text, c.text);
        }
        EXPECT_EQ(after, before);
        // Two steps give three rows. Without this check two empty lists would also count as equal,
        // and the comparison above would prove nothing.
        EXPECT_EQ(before.size(), 3);
    }
}

TEST_F(FirstOrderEquationWindow, NoStepsOnLeavingTheEditBecomeTen) {
    WithWindow([&](FirstOrderOdeWindow& w) {
        for (const char* typed : {"0", "", "0000"}) {
            // The correction happens when the edit loses the focus, so it must have the focus
            // before the text is set. Zero, an empty edit and a row of zeros all have to end as
            // 10, while the 7 further down must survive.
            w.Ed_Anz->SetFocus();
            w.Ed_Anz->SetText(QString::fromLatin1(typed));
            w.Ed_Start->SetFocus();
            EXPECT_EQ(StripBlanks(w.Ed_Anz->Text()), QStringLiteral("10")) << typed;
        }
        w.Ed_Anz->SetFocus();
        w.Ed_Anz->SetText(QStringLiteral("7"));
        w.Ed_Start->SetFocus();
        EXPECT_EQ(StripBlanks(w.Ed_Anz->Text()), QStringLiteral("7"));
    });
}

// A run of 10000 points stopped after a few: by a key and by "Cl&ose" the
// window stays open with the rows so far and the row "Calculation aborted";
// "&Close" stops it and closes the window.
TEST_F(FirstOrderEquationWindow, ALongRunStopsAtAKeyOrACloseCommand) {
    enum class Stop { Key, Escape, CloseButton, CloseItem };
    struct Case {
        const char* name;
        Stop stop;
        bool staysOpen;
    } cases[] = {
        {"key", Stop::Key, true},
        {"Esc", Stop::Escape, true},
        {"Cl&ose", Stop::CloseButton, true},
        {"&Close", Stop::CloseItem, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList rows;
        bool busy = false, open = false, helpIdle = false;
        WithWindow([&](FirstOrderOdeWindow& w) {
            test::HelpRecorder help;
            QTimer watch;
            // An interval of zero lets the timer fire whenever events are processed. The
            // calculation handles events while it runs, and that is how the command below gets in
            // between two rows.
            watch.setInterval(0);
            QObject::connect(&watch, &QTimer::timeout, &w, [&] {
                // Waits for five rows, so the stop arrives in the middle of the run and there are
                // results to keep.
                if (w.Lb_Ausgabe->Items().Count() < 5) return;
                // Stopped before the command is sent, so later events during the same run cannot
                // send it a second time.
                watch.stop();
                busy = w.Busy;
                test::Trigger(w, "Hilfe1");   // nothing while busy
                switch (c.stop) {
                case Stop::Key: QTest::keyClick(&w, Qt::Key_A); break;
                case Stop::Escape: QTest::keyClick(&w, Qt::Key_Escape); break;
                case Stop::CloseButton: test::Click(w, "Btn_Fertig"); break;
                case Stop::CloseItem: test::Trigger(w, "Beenden1"); break;
                }
            });
            // Has to start before Calculate, which does not return until the run has ended.
            watch.start();
            Calculate(w, "1", "0", "0", "1", "9999");
            rows = Lines(w.Lb_Ausgabe);
            // An empty list of requests shows that the help item triggered during the run had no
            // effect.
            helpIdle = help.Requests().empty();
            // The modal window closes once control is back in its loop.
            EXPECT_FALSE(w.Busy);
            // "&Close" leaves the modal result that ends the window's loop.
            open = w.ModalResult() == mrNone;
        });
        EXPECT_TRUE(busy);
        EXPECT_TRUE(helpIdle);
        EXPECT_EQ(open, c.staysOpen);
        // At least five points were listed when the stop was sent, and the abort row comes on top,
        // which makes six.
        ASSERT_GE(rows.size(), 6);
        // A complete run of 9999 steps would list 10000 points, or 10001 rows with the abort row,
        // so a smaller number proves that it ended early.
        EXPECT_LT(rows.size(), 10001);
        EXPECT_EQ(rows.last(), QStringLiteral("Calculation aborted"));
        EXPECT_EQ(rows[0], QStringLiteral(" 0.00000\t0.00000"));
        // The step is 1/9999, about 0.00010001, which is 0.00010 at five decimals.
        EXPECT_EQ(rows[1], QStringLiteral(" 0.00010\t0.00010"));
    }
}

TEST_F(FirstOrderEquationWindow, SaveFormulaAppendsOnceAndRefusesBadFormulas) {
    // Gives the file a known content, so the comparison at the end shows both that the old line
    // stayed and that one new line follows it.
    WriteTextLines(FormulaFile(), {QStringLiteral("X*Y")});
    WithWindow([&](FirstOrderOdeWindow& w) {
        w.Ed_Formel->SetText(QStringLiteral("  SIN(X)+Y "));   // stored trimmed
        test::Trigger(w, "Formelspeichern1");
        // Equals the trimmed text stored a moment ago, so this is a duplicate although the first
        // entry had blanks around it. It is answered with message 75, and the file does not grow.
        w.Ed_Formel->SetText(QStringLiteral("SIN(X)+Y"));
        test::Trigger(w, "Saveformula1");   // the edit's popup item
        w.Ed_Formel->SetText(QStringLiteral("X+"));
        test::Trigger(w, "Formelspeichern1");
        w.Ed_Formel->SetText(QString());
        test::Trigger(w, "Formelspeichern1");
    });
    EXPECT_EQ(ReadTextLines(FormulaFile()), (QStringList{"X*Y", "SIN(X)+Y"}));
    // The first save succeeds without a box. The three boxes belong to the duplicate, the
    // unfinished "X+" and the empty edit, in that order.
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 75);
    for (int i : {1, 2}) {
        EXPECT_EQ(boxes.Shown()[static_cast<std::size_t>(i)].CatalogueIndex, 74);
        EXPECT_EQ(boxes.Shown()[static_cast<std::size_t>(i)].Text,
                  QStringLiteral("\rFunction dy is defined incorrectly . This formula cannot be saved !"));
    }
}

// Without its file the window says so and stores nothing; no file appears.
TEST_F(FirstOrderEquationWindow, SaveFormulaWithoutTheFileStoresNothing) {
    // The removal must succeed, otherwise the file would still be there and the test would take
    // the ordinary saving path.
    ASSERT_TRUE(QFile::remove(FormulaFile()));
    WithWindow([&](FirstOrderOdeWindow& w) {
        w.Ed_Formel->SetText(QStringLiteral("X+Y"));
        test::Trigger(w, "Formelspeichern1");
    });
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].Text,
              QStringLiteral("File ") + FormulaFile() + QStringLiteral(" is missing or damaged !"));
    EXPECT_EQ(boxes.Shown()[1].Type, MsgDlgType::Error);
    EXPECT_FALSE(QFile::exists(FormulaFile()));
}

// A saved formula is offered by "Get formula", which lists the file; "&Use"
// puts the chosen line into the formula edit and closes the picker; the
// picker's deletion reaches the file.
TEST_F(FirstOrderEquationWindow, GetFormulaUsesAndDeletesFileLines) {
    WriteTextLines(FormulaFile(), {QStringLiteral("X+Y"), QStringLiteral("SIN(X*Y)")});
    QStringList listed, afterDelete;
    QString used;
    WithWindow(
        [&](FirstOrderOdeWindow& w) {
            w.Ed_Formel->SetText(QStringLiteral("Y^2"));
            test::Trigger(w, "Formelspeichern1");   // saved, then offered
            test::Trigger(w, "Formelholen1");
            used = w.Ed_Formel->Text();
            // The picker is already gone when the menu command returns, so the next command opens
            // a new one.
            EXPECT_EQ(gOdeFormulaPicker, nullptr);
            test::Trigger(w, "Getformula1");
        },
        [&](test::ModalScript& modal) {
            // The two Form23 scripts are used in order: this one serves Formelholen1, the next one
            // Getformula1.
            modal.Expect(QStringLiteral("Form23"), [&](Form& form) {
                auto& p = static_cast<OdeFormulaPicker&>(form);
                listed = Lines(p.Lb_Formeln);
                p.Lb_Formeln->SetSelected(1, true);
                test::Click(p, "Btn_Uebernehmen");
            });
            modal.Expect(QStringLiteral("Form23"), [&](Form& form) {
                auto& p = static_cast<OdeFormulaPicker&>(form);
                // The answer is queued before the click, because the confirmation box appears
                // while the click is still being handled.
                boxes.Answer(mrYes);
                p.Lb_Formeln->SetSelected(0, true);
                test::Click(p, "Btn_Form_Loeschen");
                afterDelete = Lines(p.Lb_Formeln);
                test::Click(p, "Btn_Fertig");
            });
        });
    EXPECT_EQ(listed, (QStringList{"X+Y", "SIN(X*Y)", "Y^2"}));
    EXPECT_EQ(used, QStringLiteral("SIN(X*Y)"));
    EXPECT_EQ(afterDelete, (QStringList{"SIN(X*Y)", "Y^2"}));
    EXPECT_EQ(ReadTextLines(FormulaFile()), (QStringList{"SIN(X*Y)", "Y^2"}));
    // The single box is the question before the deletion. Saving a new formula and taking one over
    // show none.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 73);
}

// y' = 1 from y(-2) = 0 is the line y = x + 2: the graph window draws it in
// pen 0 of style record 32, with dashed black lines at the range ends when
// "Mark range" is ticked, and writes the legend.
TEST_F(FirstOrderEquationWindow, TheGraphDrawsTheSolutionThroughItsPoints) {
    // The styles are global, so a copy is put back at the end. The checks in this test are
    // EXPECTs, which lets a failed one still reach the restoring line.
    const auto savedStyles = GraphStyles;
    struct Case {
        bool markRange;
    } cases[] = {{true}, {false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markRange);
        bool shown = false;
        QStringList legend;
        WithWindow(
            [&](FirstOrderOdeWindow& w) {
                // A known red pen lets the pixel checks below find the curve by its colour.
                GraphStyles[32].Colors[0] = clRed;
                GraphStyles[32].Styles[0] = 0;
                GraphStyles[32].Bold[0] = 0;
                w.Chb_Bereich->SetChecked(c.markRange);
                w.Ed_Formel->SetText(QStringLiteral("1"));
                w.Ed_Start->SetText(QStringLiteral("0"));
                w.Ed_Von_Anz->SetText(QStringLiteral("-2"));
                w.Ed_Bis_Anz->SetText(QStringLiteral("2"));
                w.Ed_Anz->SetText(QStringLiteral("4"));
                AlignMaskEditNumbers({w.Ed_Start, w.Ed_Von_Anz, w.Ed_Bis_Anz});   // as leaving them does
                // The graph button calculates by itself: the five rows of the four steps are there
                // although Calculate was not pressed.
                test::Click(w, "Btn_Graph");
                EXPECT_EQ(Lines(w.Lb_Ausgabe).size(), 5);
            },
            [&](test::ModalScript& modal) {
                modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                    auto& graph = static_cast<GraphWindow&>(form);
                    shown = true;
                    EXPECT_EQ(DiffEquationGraph, 1);
                    EXPECT_EQ(GraphFormulaListMode, 0);
                    EXPECT_EQ(GraphItemList ? *GraphItemList : QStringList(), QStringList{QStringLiteral("0")});
                    EXPECT_EQ(MarkerX1, -2);
                    EXPECT_EQ(MarkerX2, 2);
                    EXPECT_EQ(graph.Caption(),
                              QStringLiteral("Representation of the results of differential equation dy = 1"));
                    graph.Repaint();
                    Canvas& canvas = graph.PaintBox2Canvas();
                    // Counts the pixels of one colour in a square of 2r + 1 pixels a side, 25
                    // pixels for r = 2. The margin absorbs the rounding from world to pixel
                    // coordinates.
                    const auto count = [&canvas](int px, int py, int r, TColor colour) {
                        int n = 0;
                        for (int dx = -r; dx <= r; ++dx)
                            for (int dy = -r; dy <= r; ++dy) n += canvas.Pixel(px + dx, py + dy) == colour;
                        return n;
                    };
                    for (const double x : {-1.5, -0.5, 0.5, 1.5}) {
                        SCOPED_TRACE(x);
                        EXPECT_GT(count(WorldToPlotX(x), WorldToPlotY(x + 2), 2, clRed), 0);
                        // The same column thirty pixels away must hold no red, so a red area in
                        // place of a thin line would fail.
                        EXPECT_EQ(count(WorldToPlotX(x), WorldToPlotY(x + 2) + 30, 3, clRed), 0);
                    }
                    // Nothing of the curve beyond the range.
                    EXPECT_EQ(count(WorldToPlotX(3), WorldToPlotY(5), 3, clRed), 0);
                    // The range marks: black pixels down the whole column, in dashes.
                    for (const double m : {-2.0, 2.0}) {
                        const int px = WorldToPlotX(m);
                        // Counts the pixel rows from the top offset to the bottom edge. A dashed
                        // mark must blacken more than half of them and yet leave over twenty free;
                        // without marks fewer than forty may be black.
                        int black = 0, rows = graph.Pb_PaintBox2->Height() - GraphTopOffset;
                        for (int py = GraphTopOffset; py < graph.Pb_PaintBox2->Height(); ++py)
                            black += canvas.Pixel(px, py) == clBlack;
                        if (c.markRange) {
                            EXPECT_GT(black, rows / 2) << m;
                            EXPECT_LT(black, rows - 20) << m;   // dashed, not solid
                        } else {
                            EXPECT_LT(black, 40) << m;   // the axis ticks at most
                        }
                    }
                    // Collected while the graph window is open, because the state that describes
                    // the graph is reset when it closes.
                    for (const LegendItem& item : CollectLegendItems()) legend << item.Text;
                    test::Snapshot(graph, QStringLiteral("line"));
                    graph.Close();
                });
            });
        EXPECT_TRUE(shown);
        EXPECT_EQ(DiffEquationGraph, 0);
        EXPECT_EQ(GraphItemList, nullptr);
        EXPECT_TRUE(legend.contains(QStringLiteral("Results of the differential equation:  dy = 1")));
        EXPECT_TRUE(legend.contains(QStringLiteral("Initial value: y(-2) = 0")));
        EXPECT_TRUE(legend.contains(QStringLiteral("Range : -2 <= x <= 2")));
        EXPECT_TRUE(legend.contains(QStringLiteral("Count of steps : 4")));
    }
    GraphStyles = savedStyles;
}

// The graph of an aborted run shows the points listed so far.
TEST_F(FirstOrderEquationWindow, AnAbortedRunIsDrawnAsFarAsItGot) {
    qsizetype points = 0;
    WithWindow(
        [&](FirstOrderOdeWindow& w) {
            QTimer watch;
            watch.setInterval(0);
            QObject::connect(&watch, &QTimer::timeout, &w, [&] {
                // With twenty rows listed the key is sent, and the same button click then goes on
                // to open the graph with what exists.
                if (w.Lb_Ausgabe->Items().Count() < 20) return;
                watch.stop();
                QTest::keyClick(&w, Qt::Key_Space);
            });
            watch.start();
            w.Ed_Formel->SetText(QStringLiteral("X"));
            w.Ed_Anz->SetText(QStringLiteral("9999"));
            test::Click(w, "Btn_Graph");
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                // Counted while the graph is open, since the lists are gone after WithWindow
                // returns.
                points = OdeFirstOrderLists[0] ? OdeFirstOrderLists[0]->size() : 0;
                form.Close();
            });
        });
    EXPECT_GE(points, 20);
    // 9999 steps would give 10000 points, so fewer mean that the run was cut short.
    EXPECT_LT(points, 10000);
}

// The graphic examples start with the example colours, show their texts and
// take "Mark range" from the table; the layouts show example 2. The user's
// style is back afterwards.
TEST_F(FirstOrderEquationWindow, GraphicExamplesAndLayouts) {
    struct Case {
        const char* item;
        bool markRange;
        QString caption;
    } cases[] = {
        {"Beispiel1graphisch1", false,
         QStringLiteral("Representation of the results of differential equation dy = -0.4*X^2+0.4*Y")},
        {"Beispiel2graphisch1", true,
         QStringLiteral("Representation of the results of differential equation dy = SIN(X*2+0.2*Y)")},
        {"GraphLayout21", true,
         QStringLiteral("Representation of the results of differential equation dy = SIN(X*2+0.2*Y)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Yellow plays the user's own colour. The pen must differ from it while the graph is
        // shown, and the whole record must be back byte for byte afterwards.
        GraphStyles[32].Colors[0] = clYellow;
        const TopicGraphStyle before = GraphStyles[32];
        QString caption;
        // Starts as the opposite of the expected value, so the check fails if the graph window
        // never opens.
        bool mark = !c.markRange;
        std::uint8_t running = 0, text = 0;
        qsizetype points = 0;
        TColor pen = 0;
        WithWindow([&](FirstOrderOdeWindow& w) {
            test::Trigger(w, c.item);
            EXPECT_EQ(ExampleRunning, 0);
        },
                   [&](test::ModalScript& modal) {
                       modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                           caption = form.Caption();
                           // The script receives the graph form, so the equation window is reached
                           // through its global pointer; it stays alive underneath while the graph
                           // is shown.
                           mark = gFirstOrderOdeWindow->Chb_Bereich->Checked();
                           running = ExampleRunning;
                           text = GraphShowText;
                           points = OdeFirstOrderLists[0]->size();
                           pen = GraphStyles[32].Colors[0];
                           test::Snapshot(form, QString::fromLatin1(c.item));
                           form.Close();
                       });
                   });
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(mark, c.markRange);
        EXPECT_EQ(running, 1);
        EXPECT_EQ(text, 1);
        // The range flag also tells the examples apart here: example 1 has 20 steps and 21 points,
        // example 2 has 50 steps and 51 points.
        EXPECT_EQ(points, c.markRange ? 51 : 21);
        EXPECT_NE(pen, clYellow);   // the example's or the layout's colour
        EXPECT_EQ(std::memcmp(&GraphStyles[32], &before, sizeof before), 0);
    }
}

TEST_F(FirstOrderEquationWindow, NumericExamplesWithTheDecimalComma) {
    // In force before the window opens, so the example's formula and numbers are written with the
    // comma from the start.
    test::ScopedDecimalSeparator comma(u',');
    QStringList first, second;
    QString formula1, formula2;
    WithWindow([&](FirstOrderOdeWindow& w) {
        test::Trigger(w, "Beispiel1numerisch1");
        first = Lines(w.Lb_Ausgabe);
        formula1 = w.Ed_Formel->Text();
        test::Trigger(w, "Beispiel2numerisch1");
        second = Lines(w.Lb_Ausgabe);
        formula2 = w.Ed_Formel->Text();
        // The numeric form of example 2 leaves "Mark range" unticked, while its graphic form ticks
        // it.
        EXPECT_FALSE(w.Chb_Bereich->Checked());
    });
    EXPECT_EQ(formula1, QStringLiteral("-0,4*X^2+0,4*Y"));
    EXPECT_EQ(formula2, QStringLiteral("SIN(X*2+0,2*Y)"));
    ASSERT_EQ(first.size(), 21);
    EXPECT_EQ(first[1], QStringLiteral(" 1,45000\t0,90120"));
    ASSERT_EQ(second.size(), 51);
    EXPECT_EQ(second[0], QStringLiteral(" -1,00000\t2,00000"));
    // Fifty steps over -1 .. 5 are 0.12 wide, so the second x is -0.88. The comparison ends at the
    // tab and leaves the computed y open.
    EXPECT_EQ(second[1].left(10), QStringLiteral(" -0,88000\t"));
    EXPECT_EQ(second.last().left(9), QStringLiteral(" 5,00000\t"));
    EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
}  // namespace kv
