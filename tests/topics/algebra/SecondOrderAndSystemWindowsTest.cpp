// "Differential equations second order" and "Set of differential
// equations" from the main menu: rows of y'' = -y and of the Lotka-Volterra system
// against sin/cos and a fine-step reference run (see OdeIntegratorsTest),
// the refusals and their messages, a long run stopped by a key, "Get
// formula" through the shared picker, and the step tables printed to PDF.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include "../../platform/print/PdfPages.h"
#include "../../reports/TopicReportFixture.h"
#include "core/forms/NumberFields.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"
#include "platform/base/TextFiles.h"
#include "support/ControlGeometry.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/OdeIntegrators.h"
#include "topics/algebra/OdeWindowSupport.h"
#include "topics/algebra/SecondOrderOdeWindow.h"
#include "topics/algebra/OdeSystemWindow.h"
#include "topics/algebra/OdeFormulaPicker.h"

namespace kv {
namespace {

// Drives the two integration windows through their menu items, edits and buttons, and compares
// list rows, message numbers and PDF text with values worked out separately. A test hands its
// steps to InSecondOrder or InSystem, which run them on the open window and check a global once it
// has closed. Result lists live no longer than their window, so the steps copy rows into locals
// and the comparisons mostly follow after closing. Where a step opens the formula picker, a second
// function answers it, because the step cannot go on while that dialog is up.
class OdeWindows : public test::TopicReportTest {
protected:
    // After the steps the first global result list must be null again. A pointer taken from
    // OdeSecondOrderLists is therefore good only inside the steps; whoever needs the values later
    // copies the list itself.
    void InSecondOrder(const std::function<void(SecondOrderOdeWindow&)>& steps,
                       const std::function<void(test::ModalScript&)>& more = {}) {
        InMenuWindow("M_Dgl2", "Form132", gSecondOrderOdeWindow, steps, more);
        EXPECT_EQ(OdeSecondOrderLists[0], nullptr);
    }
    // Checks the window's own global pointer instead of a result list, so a window that outlives
    // its steps is reported in the test that opened it and not in the next one.
    void InSystem(const std::function<void(OdeSystemWindow&)>& steps,
                  const std::function<void(test::ModalScript&)>& more = {}) {
        InMenuWindow("M_DglSysteme", "Form133", gOdeSystemWindow, steps, more);
        EXPECT_EQ(gOdeSystemWindow, nullptr);
    }
    // Fills in a whole second-order run: y0 is the value and y10 the first derivative at the start
    // of the range, n the number of points including both ends. Nothing is calculated until the
    // caller clicks the button.
    static void Enter(SecondOrderOdeWindow& w, const char* formula, const char* y0, const char* y10, const char* from,
                      const char* to, const char* n) {
        w.Ed_Formel1->SetText(QString::fromLatin1(formula));
        w.Ed_Start1->SetText(QString::fromLatin1(y0));
        w.Ed_Start2->SetText(QString::fromLatin1(y10));
        w.Ed_Von_Anz->SetText(QString::fromLatin1(from));
        w.Ed_Bis_Anz->SetText(QString::fromLatin1(to));
        w.Ed_Anz->SetText(QString::fromLatin1(n));
        // Comes after the texts are set, since it works on what the edits hold at that moment. The
        // formula and the point count are not among the aligned edits.
        AlignMaskEditNumbers({w.Ed_Start1, w.Ed_Start2, w.Ed_Von_Anz, w.Ed_Bis_Anz});
    }
};

TEST_F(OdeWindows, SecondOrderListsSineAndCosineAndPrintsThemToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("second-order.pdf"));
    QStringList rows, xs, ys;
    InSecondOrder([&](SecondOrderOdeWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Differential equations second order"));
        // The term 0*Y1 adds nothing to the equation but makes the formula mention Y1, and without
        // that the third column stays empty. Five points over 0 to 2 lie 2 / (5 - 1) = 0.5 apart.
        Enter(w, "-Y+0*Y1", "0", "1", "0", "2", "5");
        test::Click(w, "Btn_Berechnen");
        rows = ListBoxLines(*w.Lb_Ausgabe);
        // Copies the list, not the pointer: the global is null once the window has closed, and the
        // checks on xs and ys run after that.
        xs = *OdeSecondOrderLists[0];
        ys = *OdeSecondOrderLists[1];
        // Printing has to happen while the window is open, because the menu item belongs to it.
        // The PDF file is read only after the steps.
        EXPECT_EQ(test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf, QStringLiteral("second"))
                      .Windows,
                  1);
    });
    // sin and cos at 0, 0.5, ..., 2
    const QStringList expected = {" 0.00000\t0.00000\t1.00000", " 0.50000\t0.47943\t0.87758",
                                  " 1.00000\t0.84147\t0.54030", " 1.50000\t0.99749\t0.07074",
                                  " 2.00000\t0.90930\t-0.41615"};
    EXPECT_EQ(rows, expected);
    ASSERT_EQ(xs.size(), 5);
    // The stored positions are read back as numbers, so the check does not depend on how many
    // digits their texts have.
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(static_cast<double>(StrToFloat(xs[k])), 0.5 * k, 1e-15) << k;
    ASSERT_EQ(ys.size(), 5);
    // Compares only the beginning, which leaves room for more digits in the stored text than the
    // five decimals of the row.
    EXPECT_TRUE(ys[3].startsWith(QStringLiteral("0.99749")));
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    QStringList lines{QStringLiteral("Differential equation 2. order"), QStringLiteral("y\u00B4\u00B4 = -Y+0*Y1"),
                      QStringLiteral("Initial value: y(0.000) = 0.000 Initial value: y1(0.000) = 1.000"),
                      QStringLiteral("Pos. X Y Y1")};
    // The printed row carries the same numbers, but the extracted text has one blank between
    // columns and none in front: " 0.50000\t0.47943\t0.87758" is looked for as "0.50000 0.47943
    // 0.87758".
    for (const QString& row : expected) lines << QString(row).replace(u'\t', u' ').trimmed();
    lines << QStringLiteral("Page : 1");
    EXPECT_EQ(test::PdfPageLines(pdf, 1), lines);
    EXPECT_TRUE(boxes.Shown().empty());
}

// Each case opens a window of its own and starts with y = 1 and y' = 0. A refused input must give
// exactly one message and an empty list; an accepted one gives no message, and its rows are
// compared as they stand.
TEST_F(OdeWindows, SecondOrderRefusalsAndEdgeCases) {
    struct Case {
        const char *formula, *from, *to, *n;
        int message;              // catalogue index, 0 for none
        QStringList rows;
    } cases[] = {
        {"", "0", "1", "3", 74, {}},
        {"Y+Z", "0", "1", "3", 74, {}},
        {"Y+", "0", "1", "3", 74, {}},
        {"-Y", "2", "1", "3", 126, {}},
        // one point divides the range by zero
        {"-Y", "0", "1", "1", 0, {"Overflow"}},
        // more points than the integrator takes: no rows, and the message
        // that names the most it takes
        {"-Y", "0", "1", "3000", 96, {}},
        {"-Y", "0", "1", "2049", 96, {}},
        // no y' in the formula: the third column stays empty
        {"0", "0", "1", "2", 0, {" 0.00000\t1.00000\t", " 1.00000\t1.00000\t"}},
        // a pole where the solution stays (y = 1): the undefined step gives 0,
        // never an infinity, so y keeps its value
        {"1/(Y-1)", "0", "1", "2", 0, {" 0.00000\t1.00000\t", " 1.00000\t1.00000\t"}},
    };
    // A failed ASSERT in this loop leaves the whole test, so the cases after it are not tried; the
    // trace names the formula that was running.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        // Made anew for each case, so the count below covers the messages of this case alone.
        test::MessageBoxScript shown;
        QStringList rows;
        InSecondOrder([&](SecondOrderOdeWindow& w) {
            Enter(w, c.formula, "1", "0", c.from, c.to, c.n);
            test::Click(w, "Btn_Berechnen");
            rows = ListBoxLines(*w.Lb_Ausgabe);
        });
        if (c.message) {
            // Must hold before the first entry is read, as an empty record has no element 0.
            ASSERT_EQ(shown.Shown().size(), 1u);
            EXPECT_EQ(shown.Shown()[0].CatalogueIndex, c.message);
        } else {
            // The single point case comes through here too: its "Overflow" is a row in the list,
            // not a message box.
            EXPECT_TRUE(shown.Shown().empty());
        }
        // Compared for refused cases as well, where both sides are empty: a refusal must not leave
        // a half-finished table behind.
        EXPECT_EQ(rows, c.rows);
    }
}

// The run and the test share one thread, so the key can only be sent from inside the run. A timer
// does that: it fires when the run lets events through, which makes this test depend on the run
// doing so.
TEST_F(OdeWindows, ALongSecondOrderRunStopsAtAKey) {
    QStringList rows;
    bool busy = false;
    InSecondOrder([&](SecondOrderOdeWindow& w) {
        // activated first: activation clears the busy state
        w.activateWindow();
        (void)QTest::qWaitForWindowActive(&w, 2000);
        QTimer watch;
        // With interval 0 the timer fires on each pass through the event loop, so it sees the list
        // soon after the fifth row has arrived.
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, &w, [&] {
            if (w.Lb_Ausgabe->Items().Count() < 5) return;
            // Stopped first, so that one key is sent and Busy is recorded once, while the run is
            // still going.
            watch.stop();
            busy = w.Busy;
            QTest::keyClick(&w, Qt::Key_A);
        });
        // Started before the click, because the click returns only when the run has ended.
        watch.start();
        Enter(w, "-Y", "1", "0", "0", "100", "2048");
        test::Click(w, "Btn_Berechnen");
        rows = ListBoxLines(*w.Lb_Ausgabe);
        // The busy state must be cleared on the aborted path too, not only after a full run.
        EXPECT_FALSE(w.Busy);
    });
    // The flag starts as false and is set in the timer callback alone, so this also proves that
    // the callback was reached during the run.
    EXPECT_TRUE(busy);
    // Five rows were there when the key was sent, and the abort line comes on top of them: at
    // least 6.
    ASSERT_GE(rows.size(), 6);
    EXPECT_LT(rows.size(), 2048);
    EXPECT_EQ(rows.last(), QStringLiteral("Calculation aborted"));
}

// Measures the list through its scroll bar. The maximum equals the number of rows minus those in
// sight, so with 20 rows in sight a complete list of 2048 would give 2028, and a smaller value
// would mean the list has not caught up.
TEST_F(OdeWindows, ALongSecondOrderRunShowsItsRowsWhileItRunsAndAllAtItsEnd) {
    // The rows of the run show in the list while it runs (within the list's
    // pace), and when it ends the list shows all 2,048 and scrolls to the last.
    int during = 0, shownDuring = -1, shownAtEnd = -1, inSight = 0;
    bool busy = false;
    QStringList rows;
    InSecondOrder([&](SecondOrderOdeWindow& w) {
        // activated first: activation clears the busy state
        w.activateWindow();
        (void)QTest::qWaitForWindowActive(&w, 2000);
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, &w, [&] {
            // Waits for about half the run, so that the list is far longer than its viewport and
            // there are still rows to come.
            if (w.Lb_Ausgabe->Items().Count() < 1000) return;
            // The wait further down lets events through, and the measurement is to be taken only
            // once.
            watch.stop();
            busy = w.Busy;
            // Read before the wait and still right after it: the run is waiting underneath this
            // callback and cannot add rows until it returns.
            during = w.Lb_Ausgabe->Items().Count();
            // The list shows new rows at its own pace, so three periods are allowed for it to
            // catch up before the scroll bar is read.
            QTest::qWait(3 * ListBox::kGrowthPaceMs);
            shownDuring = w.Lb_Ausgabe->verticalScrollBar()->maximum();
        });
        watch.start();
        Enter(w, "-Y+0*Y1", "0", "1", "0", "100", "2048");
        test::Click(w, "Btn_Berechnen");
        rows = ListBoxLines(*w.Lb_Ausgabe);
        // The last rows may still be waiting for the list's next update when the click returns,
        // hence the same allowance again.
        QTest::qWait(3 * ListBox::kGrowthPaceMs);
        shownAtEnd = w.Lb_Ausgabe->verticalScrollBar()->maximum();
        // Integer division counts whole rows only; a row cut off at the lower edge does not count
        // as in sight.
        inSight = w.Lb_Ausgabe->viewport()->height() / w.Lb_Ausgabe->visualItemRect(w.Lb_Ausgabe->item(0)).height();
        w.Lb_Ausgabe->SetTopIndex(2048 - inSight);
        EXPECT_EQ(w.Lb_Ausgabe->TopIndex(), 2048 - inSight);
        // Row 2047 is the last one, counted from 0. Its full rectangle must lie in the viewport,
        // so a row that is only partly visible fails.
        const QRect last = w.Lb_Ausgabe->visualItemRect(w.Lb_Ausgabe->item(2047));
        EXPECT_TRUE(w.Lb_Ausgabe->viewport()->rect().contains(last));
    });
    EXPECT_TRUE(busy);
    EXPECT_GE(during, 1000);
    // Proves that the measurement fell inside the run; at 2048 it would say nothing about rows
    // shown on the way.
    EXPECT_LT(during, 2048);
    ASSERT_GT(inSight, 5);
    EXPECT_EQ(shownDuring, during - inSight);
    EXPECT_EQ(shownAtEnd, 2048 - inSight);
    ASSERT_EQ(rows.size(), 2048);
    // sin and cos of 100 (the last point)
    EXPECT_EQ(rows.last(), QStringLiteral(" 100.00000\t-0.50637\t0.86232"));
}

TEST_F(OdeWindows, GetAndSaveFormulaUseTheSecondOrderFile) {
    // The file is in place before the window opens, and its one line is what the picker is
    // expected to list.
    WriteTextLines(folder.Path() + QStringLiteral("/Files/fordgl2.fdd"), {QStringLiteral("Y1*COS(Y-Y1)")});
    QString formula;
    InSecondOrder(
        [&](SecondOrderOdeWindow& w) {
            // Opens the picker as a modal dialog and returns when the script below has taken a
            // formula, so the edit can be read on the next line.
            test::Trigger(w, "Formelholen1");
            formula = w.Ed_Formel1->Text();
            test::Trigger(w, "Formelspeichern1");   // already there
        },
        [](test::ModalScript& modal) {
            // The row has to be selected before the button is clicked, since the button takes over
            // the selected formula.
            modal.Expect(QStringLiteral("Form23"), [](Form& picker) {
                auto* list = picker.findChild<ListBox*>(QStringLiteral("Lb_Formeln"));
                ASSERT_NE(list, nullptr);
                ASSERT_EQ(list->Items().Count(), 1);
                list->SetItemIndex(0);
                test::Click(picker, "Btn_Uebernehmen");
            });
        });
    EXPECT_EQ(formula, QStringLiteral("Y1*COS(Y-Y1)"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // Message 75 comes from the save step: the formula just fetched is already in the file, so
    // saving it again is answered with this notice.
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 75);
}

// Two of the three equations are filled in first, which gives rows with two value columns. After
// that come formula sets that must be refused, and point counts beyond the limit.
TEST_F(OdeWindows, SystemListsLotkaVolterraAndRefusesBadSets) {
    QStringList rows;
    InSystem([&](OdeSystemWindow& w) {
        w.Ed_Formel1->SetText(QStringLiteral("Y1-Y1*Y2"));
        w.Ed_Formel2->SetText(QStringLiteral("Y1*Y2-Y2"));
        w.Ed_Start1->SetText(QStringLiteral("2"));
        w.Ed_Start2->SetText(QStringLiteral("1"));
        // The range is not entered, so this relies on the window's initial one: the rows run from
        // 0 to 3, and 7 points give 3 / 6 = 0.5 as the step.
        w.Ed_Anz->SetText(QStringLiteral("7"));
        test::Click(w, "Btn_Berechnen");
        rows = ListBoxLines(*w.Lb_Ausgabe);
        // Read while the window is open. The count follows the equations in use, here two, and the
        // list at index 2 has one entry for each of the 7 points.
        EXPECT_EQ(OdeSystemCount, 2);
        EXPECT_EQ(OdeSystemLists[2]->size(), 7);
    });
    EXPECT_EQ(rows, (QStringList{"0.00000\t2.00000\t1.00000", "0.50000\t1.73769\t1.57767",
                                 "1.00000\t1.15647\t1.97768", "1.50000\t0.71150\t1.89328",
                                 "2.00000\t0.49481\t1.54071", "2.50000\t0.41528\t1.16846",
                                 "3.00000\t0.41285\t0.86949"}));
    // In order: no equation at all; an incomplete formula; a formula using Y2 although no second
    // equation is given; a second equation while the first is empty.
    struct Case {
        const char* formulas[3];
        int message;
    } cases[] = {
        {{"", "", ""}, 192},
        {{"Y1+", "", ""}, 74},
        {{"Y2", "", ""}, 191},
        {{"", "-2*Y1", ""}, 193},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        test::MessageBoxScript shown;
        InSystem([&](OdeSystemWindow& w) {
            w.Ed_Formel1->SetText(QString::fromLatin1(c.formulas[0]));
            w.Ed_Formel2->SetText(QString::fromLatin1(c.formulas[1]));
            w.Ed_Formel3->SetText(QString::fromLatin1(c.formulas[2]));
            test::Click(w, "Btn_Berechnen");
            // Checked inside the steps because the list goes with the window. No row may appear
            // before the refusal.
            EXPECT_EQ(w.Lb_Ausgabe->Items().Count(), 0);
        });
        ASSERT_EQ(shown.Shown().size(), 1u);
        EXPECT_EQ(shown.Shown()[0].CatalogueIndex, c.message);
    }
    // More points than the integration keeps: the message with the most.
    for (const char* n : {"2049", "9999"}) {
        SCOPED_TRACE(n);
        test::MessageBoxScript shown;
        InSystem([&](OdeSystemWindow& w) {
            w.Ed_Formel1->SetText(QStringLiteral("Y1"));
            w.Ed_Anz->SetText(QString::fromLatin1(n));
            test::Click(w, "Btn_Berechnen");
            EXPECT_EQ(w.Lb_Ausgabe->Items().Count(), 0);
        });
        ASSERT_EQ(shown.Shown().size(), 1u);
        EXPECT_EQ(shown.Shown()[0].CatalogueIndex, 96);
        // The text is checked besides the number, because the limit is put into it: 2049 is the
        // first count refused, 2048 the most that is taken.
        EXPECT_TRUE(shown.Shown()[0].Text.contains(QStringLiteral("2048"))) << shown.Shown()[0].Text.toStdString();
    }
}

TEST_F(OdeWindows, SystemPickerFillsTheEditEnteredLast) {
    WriteTextLines(folder.Path() + QStringLiteral("/Files/fordgl3.fdd"), {QStringLiteral("-Y2")});
    QString second, first;
    InSystem(
        [&](OdeSystemWindow& w) {
            w.activateWindow();
            (void)QTest::qWaitForWindowActive(&w, 2000);
            // The menu item has no edit of its own, so the window has to remember which one was
            // entered last. The window is activated beforehand because focus changes are delivered
            // to an active window.
            w.Ed_Formel2->SetFocus();
            test::Trigger(w, "Formelholen1");
            first = w.Ed_Formel1->Text();
            second = w.Ed_Formel2->Text();
        },
        [](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form23"), [](Form& picker) {
                auto* list = picker.findChild<ListBox*>(QStringLiteral("Lb_Formeln"));
                ASSERT_NE(list, nullptr);
                list->SetItemIndex(0);
                test::Click(picker, "Btn_Uebernehmen");
            });
        });
    // Had the picker filled the first edit regardless of focus, the formula would stand here.
    EXPECT_TRUE(first.isEmpty());
    EXPECT_EQ(second, QStringLiteral("-Y2"));
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The system's step table: three equation lines with their initial values,
// four headings and the rows of example 1 (e^(-2(x-1)), e^(x-1), e^(-(x-1))).
TEST_F(OdeWindows, SystemTablePrintedToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("system.pdf"));
    InSystem([&](OdeSystemWindow& w) {
        // The example item fills in the set and calculates it as well, so the table can be printed
        // without a click on the button.
        test::Trigger(w, "Beispiel1numerisch1");
        EXPECT_EQ(test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf, QStringLiteral("system"))
                      .Windows,
                  1);
    });
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    const QStringList lines = test::PdfPageLines(pdf, 1);
    // The title, three equation lines, the headings and 7 rows make 12 lines. This also guards the
    // access to the first and last line below.
    ASSERT_GE(lines.size(), 12);
    EXPECT_EQ(lines[0], QStringLiteral("Set of differential equations"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Pos. X Y1 Y2 Y3")));
    // The end of the range, three units from the start at 1: e^(-6) = 0.00248, e^3 = 20.08554 and
    // e^(-3) = 0.04979.
    EXPECT_TRUE(lines.contains(QStringLiteral("4.00000 0.00248 20.08554 0.04979")));
    EXPECT_TRUE(lines.contains(QStringLiteral("1.50000 0.36788 1.64872 0.60653")));
    EXPECT_EQ(lines.filter(QStringLiteral("dy = ")).size(), 3);
    EXPECT_EQ(lines.last(), QStringLiteral("Page : 1"));
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The slope as the equation's text with the numbers put in, letter by
// letter, and the text evaluated: what every evaluation did before the
// formula was compiled once per run.
long double SlopeThroughTexts(QString text, const QString& letters, std::initializer_list<long double> values) {
    // Letters and values go in pairs, so letters needs at least as many characters as there are
    // values. None of X, Y, U, V, W occurs in a number text such as 1E-12, so a number already put
    // in is not changed by a later letter.
    qsizetype i = 0;
    for (long double v : values) text = SubstituteVariableAll(QString(letters[i++]), text, FloatToStr(v));
    // This count is global and survives an evaluation; it is set to 0 so that no text is evaluated
    // with what the previous one left behind.
    ReuseBracketCount = 0;
    return EvaluateFormula(text, 0, 0);
}

// The examples' rows, as the window shows them, are those of the same runs
// with every slope put together as a text: to the last digit shown.
TEST_F(OdeWindows, ExampleRowsAreThoseOfTheSlopesPutInAsTexts) {
    const struct {
        const char* item;
        const char* formula;
        long double y0, y10, a, b;
        int n;
    } secondOrder[] = {
        {"Beispiel1numerisch1", " 0.2*Y1-SIN(Y/2)", 1, 2, 1, 10, 20},
        {"Beispiel2numerisch1", "Y1*COS(Y-Y1)", 1, 3, 1, 2, 20},
    };
    for (const auto& c : secondOrder) {
        SCOPED_TRACE(c.item);
        QStringList shown;
        InSecondOrder([&](SecondOrderOdeWindow& w) {
            test::Trigger(w, c.item);
            shown = ListBoxLines(*w.Lb_Ausgabe);
        });
        // The angle mode is global as well and must be radians for SIN and COS here, so it is set
        // after the window has closed and before the reference run.
        RadianMode = 1;
        const QString run = SecondOrderRunText(QString::fromLatin1(c.formula).trimmed());
        // Entries beyond the two initial values stay 0; the order 2 passed below says how many of
        // them count.
        std::array<long double, kOdeMostOrder> start{};
        start[0] = c.y0;
        start[1] = c.y10;
        QStringList expected;
        SolveOdeChain(
            [&run](const std::array<long double, kOdeMostOrder>& v, long double x) {
                // A y closer to 0 than 1.2E-16 goes in as 1E-12, so y = 0 is never put into the
                // text as a plain 0. The reference needs this to match the window's rows; x and y'
                // go in unchanged.
                const long double y = std::fabs(v[0]) < 1.2E-16L ? 1E-12L : v[0];
                // The run text has y' under the single letter U, so the three values replace X, Y
                // and U in that order.
                return SlopeThroughTexts(run, QStringLiteral("XYU"), {x, y, v[1]});
            },
            c.a, c.b, start, c.n, 2, kOdeSubSteps, {}, [&](long double x, long double y, long double y1) {
                // Built like a row of the window, with the leading blank that the second-order
                // list has and the system list does not.
                expected << u' ' + FloatToStrF(x, ffFixed, 12, 5) + u'\t' + OdeRowValueText(y) + u'\t' +
                                OdeRowValueText(y1);
            });
        // The number of rows is checked separately, so a missing or extra row shows up as a count
        // and not only as two long lists that differ.
        EXPECT_EQ(shown.size(), c.n);
        EXPECT_EQ(shown, expected);
    }
    const struct {
        const char* item;
        const char* formulas[3];
        std::array<double, 3> start;
        double a, b;
        int n;
    } systems[] = {
        {"Beispiel1numerisch1", {"-2*Y1", "Y2", "-Y3"}, {1, 1, 1}, 1, 4, 7},
        {"Beispiel2numerisch1", {"SIN(-2*Y1)", "COS(Y2)", "COS(-Y3*X)"}, {1, -2, -1}, -1, 4, 30},
    };
    for (const auto& c : systems) {
        SCOPED_TRACE(c.item);
        QStringList shown;
        InSystem([&](OdeSystemWindow& w) {
            test::Trigger(w, c.item);
            shown = ListBoxLines(*w.Lb_Ausgabe);
        });
        const std::array<QString, 3> run = {SystemRunText(QString::fromLatin1(c.formulas[0])),
                                            SystemRunText(QString::fromLatin1(c.formulas[1])),
                                            SystemRunText(QString::fromLatin1(c.formulas[2]))};
        QStringList expected;
        SolveOdeSystem(
            [&run](int i, const std::array<double, 3>& v, double x) {
                RadianMode = 1;
                // The system is integrated in double, the second-order equation in long double.
                // The slope is evaluated in long double and rounded here, so that the integrator
                // gets a double as it does in the window.
                return static_cast<double>(
                    SlopeThroughTexts(run[static_cast<std::size_t>(i)], QStringLiteral("XUVW"), {x, v[0], v[1], v[2]}));
            },
            c.a, c.b, c.start, c.n, 3, kOdeSubSteps, {}, [&](double x, const std::array<double, 3>& v) {
                QString row = FloatToStrF(x, ffFixed, 12, 5);
                for (double value : v) row += u'\t' + OdeRowValueText(value);
                expected << row;
            });
        EXPECT_EQ(shown.size(), c.n);
        EXPECT_EQ(shown, expected);
    }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The results of a window: a column at each of the list's tab stops, each
// heading over its column inside the "Results" group, the list wide enough
// to show the widest value of its last column, and nothing of it under
// another control or off the screen.
void ExpectResultColumns(ListBox& list, const GroupBox& group, const QWidget& display,
                         const std::vector<std::pair<const char*, const char*>>& headings) {
    // Column k begins at k times this distance from the left edge of the list, which is the basis
    // for the heading positions and the width check.
    const qreal tab = list.TabStopPixels();
    // List and group are compared in the coordinates of a common parent, whereas the headings are
    // children of the group. That is why their check uses the group's own rect and subtracts
    // group.x() from list.x().
    EXPECT_TRUE(group.geometry().contains(list.geometry()));
    const int columns = static_cast<int>(headings.size());
    for (int k = 0; k < columns; ++k) {
        SCOPED_TRACE(headings[static_cast<std::size_t>(k)].second);
        auto* heading = group.findChild<QLabel*>(QString::fromLatin1(headings[static_cast<std::size_t>(k)].first));
        // Leaves only this helper when it fails; the calling test goes on.
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->text(), QString::fromLatin1(headings[static_cast<std::size_t>(k)].second));
        EXPECT_TRUE(group.rect().contains(heading->geometry()));
        // over its column: the heading begins where the column's values begin
        EXPECT_NEAR(heading->x(), list.x() - group.x() + k * tab, 6);
        const QStringList hidden = test::HiddenParts(*heading);
        EXPECT_TRUE(hidden.isEmpty()) << hidden.join(QStringLiteral("; ")).toStdString();
    }
    // the widest value of the last column fits beside the last tab stop
    const QStringList rows = ListBoxLines(list);
    ASSERT_FALSE(rows.isEmpty());
    int widest = 0;
    for (const QString& row : rows) {
        const QStringList fields = row.split(u'\t');
        // A split keeps empty fields, so a row ending in a tab still has its full number of
        // columns. The check guards against measuring a wrong last field.
        ASSERT_EQ(fields.size(), columns) << row.toStdString();
        widest = std::max(widest, list.fontMetrics().horizontalAdvance(fields.back()));
    }
    // With three columns the last one begins at 2 * tab, and its widest value must end within the
    // viewport, which excludes frame and scroll bar.
    EXPECT_LE((columns - 1) * tab + widest, list.viewport()->width());
    for (const QWidget* c : {static_cast<const QWidget*>(&list), &display}) {
        const QStringList hidden = test::HiddenParts(*c);
        EXPECT_TRUE(hidden.isEmpty()) << hidden.join(QStringLiteral("; ")).toStdString();
    }
}

TEST_F(OdeWindows, ResultHeadingsStandOverTheirColumnsInsideTheirGroup) {
    InSecondOrder([&](SecondOrderOdeWindow& w) {
        test::Trigger(w, "Beispiel2numerisch1");
        test::Snapshot(w, QStringLiteral("second-order-results"));
        // The helper measures real values, so the example must have calculated first. Its formula
        // contains Y1, so the third column is filled.
        ASSERT_EQ(w.Lb_Ausgabe->Items().Count(), 20);
        ExpectResultColumns(*w.Lb_Ausgabe, *w.Groupbox4, *w.Groupbox5,
                            {{"Label7", "Position X"}, {"Label8", "Y"}, {"Label10", "Y1"}});
    });
    InSystem([&](OdeSystemWindow& w) {
        test::Trigger(w, "Beispiel2numerisch1");
        test::Snapshot(w, QStringLiteral("system-results"));
        ASSERT_EQ(w.Lb_Ausgabe->Items().Count(), 30);
        ExpectResultColumns(*w.Lb_Ausgabe, *w.Groupbox4, *w.Groupbox5,
                            {{"Label10", "Position X"}, {"Label11", "Y1"}, {"Label12", "Y2"}, {"Label13", "Y3"}});
    });
}

}  // namespace
}  // namespace kv
