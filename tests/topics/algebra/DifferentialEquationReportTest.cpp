// The step tables of "Differential equations first order" and "Non-linear
// equation system", and the saved-formula listings of their two pickers,
// from the window's "Print preview" to the printed page: titles, the
// equation and initial value lines, headings and rows in order, long tables
// over several pages with the header on each, and no page for an empty list.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "../../platform/print/PdfPages.h"
#include "../../reports/TopicReportFixture.h"
#include "core/forms/NumberFields.h"
#include "platform/base/NumberText.h"
#include "platform/base/TextFiles.h"
#include "topics/algebra/DifferentialEquationLists.h"
#include "platform/ui/Menus.h"
#include "core/forms/PrintReport.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/algebra/FirstOrderOdeWindow.h"
#include "topics/algebra/NonLinearSystemWindow.h"
#include "topics/algebra/OdeFormulaPicker.h"
#include "topics/algebra/NonLinearFormulaPicker.h"

namespace kv {
namespace {

// Checks first how one stored line of a step table is split into printed columns, then the reports
// that print such tables. The report tests open a window modally, enter or load a problem and
// trigger its print command. A PreviewCapture hands over the report document for exact label texts
// and positions, while PrintPreviewToPdf writes a real PDF whose text is read back page by page.
// Pickers open on top of their caller's window, so their handler is queued along with the caller's
// before anything is shown.
TEST(StepLineColumns, SplitAtTheTabsAsThePrintedColumns) {
    struct Case {
        const char* line;
        int count;
        QStringList columns;
    } cases[] = {
        {" 1.00000\t2.50000", 2, {" 1.00000", "2.50000"}},
        {"Calculation aborted", 2, {"", "Calculation aborted"}},
        {"1.0000\t2.0000\t3.0000", 3, {"1.0000", "2.0000", "3.0000"}},
        // a rest without a further tab goes whole to the last column
        {"1.0000\t2.0000", 3, {"1.0000", "", "2.0000"}},
        {"1.0000", 3, {"", "", "1.0000"}},
        {"a\tb\tc\td", 3, {"a", "b", "c\td"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(SplitStepLine(QString::fromLatin1(c.line), c.count), c.columns);
    }
}

// Adds one opener for each of the two windows. Both take the steps to run inside the window and,
// if needed, a function that queues handlers for further modal windows opened by those steps.
class DifferentialEquationReport : public test::TopicReportTest {
protected:
    void InFirstOrder(const std::function<void(FirstOrderOdeWindow&)>& steps,
                      const std::function<void(test::ModalScript&)>& more = {}) {
        InMenuWindow("M_Dgl1", "Form116", gFirstOrderOdeWindow, steps, more);
    }
    // Creates and shows the window directly instead of going through InMenuWindow. Otherwise it
    // follows the same course: queue the handlers, show, run the steps, close.
    void InSystem(const std::function<void(NonLinearSystemWindow&)>& steps,
                  const std::function<void(test::ModalScript&)>& more = {}) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form233"), [&](Form& f) {
            steps(static_cast<NonLinearSystemWindow&>(f));
            // Without this the modal call below would not return. The pointer is null if the steps
            // have closed the window already.
            if (gNonLinearSystemWindow) gNonLinearSystemWindow->Close();
        });
        // Queued after the window's own handler, in the order in which the forms appear: first the
        // window, then the picker it opens.
        if (more) more(modal);
        CreateFormIfNeeded(gNonLinearSystemWindow);
        ShowFormModal(gNonLinearSystemWindow, 1);
        // Carries out deletions put off to the event loop, so that the tests can check afterwards
        // which forms are gone.
        test::ProcessDeferredDeletes();
    }
    // Takes all values as text, as a user would type them: the right-hand side of y' = formula,
    // the initial value y(from), the range and the number of steps.
    static void Enter(FirstOrderOdeWindow& w, const char* formula, const char* start, const char* from, const char* to,
                      const char* steps) {
        w.Ed_Formel->SetText(QString::fromLatin1(formula));
        w.Ed_Start->SetText(QString::fromLatin1(start));
        w.Ed_Von_Anz->SetText(QString::fromLatin1(from));
        w.Ed_Bis_Anz->SetText(QString::fromLatin1(to));
        w.Ed_Anz->SetText(QString::fromLatin1(steps));
        // Aligned only after the texts are in, since setting a text afterwards would undo it. The
        // formula and the number of steps are left as typed.
        AlignMaskEditNumbers({w.Ed_Start, w.Ed_Von_Anz, w.Ed_Bis_Anz});
    }
};

TEST_F(DifferentialEquationReport, FirstOrderPagesHoldTheEquationAndBothColumns) {
    // Must exist before the print command runs, so that it catches the document.
    test::PreviewCapture capture;
    InFirstOrder([&](FirstOrderOdeWindow& w) {
        Enter(w, "Y", "1", "0", "0.5", "5");
        test::Click(w, "Btn_Berechnen");
        test::Trigger(w, "Ausdrucken1");
        // Five steps give six rows, because the starting point is listed too.
        EXPECT_EQ(w.Lb_Ausgabe->Items().Count(), 6);
    });
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    EXPECT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Differential equation 1. order")});
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel157")), QStringList{QStringLiteral("dy = Y")});
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel31")),
              QStringList{QStringLiteral("Initial value:  y(0.000) = 1.000")});
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel6")), QStringList{QStringLiteral("Pos. X")});
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel7")), QStringList{QStringLiteral("Y-Value")});
    // e^x to five decimals, after each cell's blank.
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel2")),
              (QStringList{"  0.00000", "  0.10000", "  0.20000", "  0.30000", "  0.40000", "  0.50000"}));
    // The solution of y' = y with y(0) = 1 is e^x: the row for 0.1 holds 1.10517 and the row for
    // 0.5 holds 1.64872.
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel4")),
              (QStringList{" 1.00000", " 1.10517", " 1.22140", " 1.34986", " 1.49182", " 1.64872"}));
    // These labels belong to the same report form but have no part in a first order table, so they
    // must print nothing.
    for (const char* off : {"QRLabel5", "QRLabel8", "QRLabel9", "QRLabel10", "QRLabel32", "QRLabel33", "QRLabel35"})
        EXPECT_TRUE(doc.TextsOf(QString::fromLatin1(off)).isEmpty()) << off;
    // The header lines stand where the layout puts them, below one another.
    const double margin = 10 * kReportUnitsPerMm;
    EXPECT_NEAR(doc.Pages[0].FindText(QStringLiteral("QRLabel157"))->Box.top(), margin + 60, 1e-6);
    EXPECT_NEAR(doc.Pages[0].FindText(QStringLiteral("QRLabel31"))->Box.top(), margin + 95, 1e-6);
    EXPECT_NEAR(doc.Pages[0].FindText(QStringLiteral("QRLabel6"))->Box.top(), margin + 132, 1e-6);
    // The first row begins below the 155 units of the header, and its text lies 8 units further
    // down within the row.
    EXPECT_NEAR(doc.Pages[0].FindText(QStringLiteral("QRLabel2"))->Box.top(), margin + 155 + 8, 1e-6);
    // Printing again from the same preview must give the same rows; the first run may not use them
    // up.
    EXPECT_EQ(capture.reprints[0].TextsOf(QStringLiteral("QRLabel4")), doc.TextsOf(QStringLiteral("QRLabel4")));
    EXPECT_EQ(gResultsReportForm, nullptr);
}

// 100 steps of y' = 1 give 101 rows: 32 a page under the 155-unit header,
// so four pages, each with the header first and its page number last.
TEST_F(DifferentialEquationReport, ALongFirstOrderTableRunsOverPagesInPdf) {
    // The text of the pages cannot be read without the tool, so the test is skipped and not
    // failed.
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("first-order.pdf"));
    test::PreviewShown shown;
    InFirstOrder([&](FirstOrderOdeWindow& w) {
        // y' = 1 with y(0) = 0 gives y = x in steps of 1, so both columns of a row hold the same
        // text and any page's rows can be written down from the row number alone.
        Enter(w, "1", "0", "0", "100", "100");
        test::Click(w, "Btn_Berechnen");
        shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf, QStringLiteral("first-order"));
    });
    EXPECT_EQ(shown.Windows, 1);
    EXPECT_EQ(shown.Pages, 4);
    // Counted in the file as well as in the preview. The ASSERT stops the test before pages that
    // do not exist are read.
    ASSERT_EQ(test::PdfPageCount(pdf), 4);
    // First and last row of each page, counted from 0: 32 + 32 + 32 + 5 = 101 rows.
    const int firstRow[] = {0, 32, 64, 96}, lastRow[] = {31, 63, 95, 100};
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        // The initial value line has two blanks after the colon in the report but only one here,
        // because runs of blanks shrink to one when the page text is read.
        QStringList expected{QStringLiteral("Differential equation 1. order"), QStringLiteral("dy = 1"),
                             QStringLiteral("Initial value: y(0.000) = 0.000"), QStringLiteral("Pos. X Y-Value")};
        for (int k = firstRow[page - 1]; k <= lastRow[page - 1]; ++k) {
            const QString v = IntToStr(k) + QStringLiteral(".00000");
            expected << v + u' ' + v;
        }
        expected << QStringLiteral("Page : ") + IntToStr(page);
        EXPECT_EQ(test::PdfPageLines(pdf, page), expected);
    }
    EXPECT_EQ(gResultsReportForm, nullptr);
}

TEST_F(DifferentialEquationReport, NothingSolvedYetGivesNoPage) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("empty.pdf"));
    // Starting at -1 keeps a step that never ran from passing as the expected 0.
    int windows = -1, pages = -1;
    {
        // The capture ends with this block, so the second half, with the other window, goes
        // through the real preview and not into the capture.
        test::PreviewCapture capture;
        InFirstOrder([&](FirstOrderOdeWindow& w) { test::Trigger(w, "Ausdrucken1"); });
        ASSERT_EQ(capture.documents.size(), 1u);
        // The document is still handed over when there is nothing to print; it just has no pages.
        pages = capture.documents[0].PageCount();
    }
    InSystem([&](NonLinearSystemWindow& w) {
        windows = test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf).Windows;
    });
    // The real preview does not even open a window for an empty table, and so no PDF is written.
    EXPECT_EQ(pages, 0);
    EXPECT_EQ(windows, 0);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(gResultsReportForm, nullptr);
    EXPECT_EQ(ReportList1, nullptr);
    EXPECT_TRUE(boxes.Shown().empty());
}

// Three equations give three columns; with two, a row holds u and v and v
// is printed in the last column, as the rows are split.
TEST_F(DifferentialEquationReport, SystemPagesHoldTheEquationsAndTheColumns) {
    test::PreviewCapture capture;
    InSystem([&](NonLinearSystemWindow& w) {
        // U + V = 3 and U - V = 1 give U = 2 and V = 1. No third formula is entered.
        w.Ed_Formel1->SetText(QStringLiteral("U+V-3"));
        w.Ed_Formel2->SetText(QStringLiteral("U-V-1"));
        test::Click(w, "Btn_Berechnen");
        test::Trigger(w, "Ausdrucken1");
    });
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Non-linear set of equations ")});
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel157")), QStringList{QStringLiteral("U+V-3 = 0")});
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel31")), QStringList{QStringLiteral("U-V-1 = 0")});
    // The line of the missing third equation is printed all the same, with nothing before its " =
    // 0".
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel33")), QStringList{QStringLiteral(" = 0")});
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel6")), QStringList{QStringLiteral("u")});
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel7")), QStringList{QStringLiteral("v")});
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel8")), QStringList{QStringLiteral("w")});
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel2")), QStringList{QStringLiteral(" 2.0000")});
    // A row with a single tab is split for three columns as first, empty, last, by the rule of
    // SplitStepLine. The 1.0000 of v therefore lands in this label.
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel5")), QStringList{QStringLiteral(" 1.0000")});
    for (const char* off : {"QRLabel9", "QRLabel10", "QRLabel32", "QRLabel34", "QRLabel35"})
        EXPECT_TRUE(doc.TextsOf(QString::fromLatin1(off)).isEmpty()) << off;
    const double margin = 10 * kReportUnitsPerMm;
    // The third equation takes a line of its own, so the column headings and the first row stand
    // 30 units lower than in the first order report: 162 instead of 132, and 185 instead of 155.
    EXPECT_NEAR(doc.Pages[0].FindText(QStringLiteral("QRLabel33"))->Box.top(), margin + 125, 1e-6);
    EXPECT_NEAR(doc.Pages[0].FindText(QStringLiteral("QRLabel8"))->Box.top(), margin + 162, 1e-6);
    EXPECT_NEAR(doc.Pages[0].FindText(QStringLiteral("QRLabel2"))->Box.top(), margin + 185 + 8, 1e-6);
}

TEST_F(DifferentialEquationReport, SystemPrintedToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("system.pdf"));
    QStringList rows;
    InSystem([&](NonLinearSystemWindow& w) {
        test::Trigger(w, "Beispiel2");
        // The rows are copied while the window is still open, and the printed page is compared
        // with them. The test thus checks the printing and not the solution itself.
        for (int i = 0; i < w.Lb_Ausgabe->Items().Count(); ++i) rows << w.Lb_Ausgabe->Items()[i];
        EXPECT_EQ(test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf, QStringLiteral("system"))
                      .Windows,
                  1);
    });
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    QStringList expected{QStringLiteral("Non-linear set of equations"), QStringLiteral("U^2+2*U*V-W = 0"),
                         QStringLiteral("W^2-2*U = 0"), QStringLiteral("U+V = 0"), QStringLiteral("u v w")};
    // The tab between two columns becomes a gap on the page, which reads back as one blank.
    for (const QString& row : rows) expected << QString(row).replace(u'\t', u' ');
    expected << QStringLiteral("Page : 1");
    // With an empty list the expected page would hold only headings, and the comparison would say
    // nothing about rows.
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(test::PdfPageLines(pdf, 1), expected);
}

// The pickers print their formulas one a row, page after page; an empty list
// gives no page. While a picker is open its caller's step table is not
// printed.
TEST_F(DifferentialEquationReport, PickerListingsRunOverPagesInPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    struct Case {
        const char* picker;
        const char* file;
        const char* title;
        bool system;
    } cases[] = {
        {"Form23", "/Files/fordgl.fdd", "Saved differential equations", false},
        {"Form236", "/Files/forglsy.fgs", "Saved formulae", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picker);
        QStringList lines;
        // 80 different formulas, so that a row lost, repeated or moved at a page break shows up by
        // its number.
        for (int n = 1; n <= 80; ++n) lines << QStringLiteral("X+") + IntToStr(n);
        // Written before the windows open, as the picker takes its list from this file.
        WriteTextLines(folder.Path() + QString::fromLatin1(c.file), lines);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("formulas.pdf"));
        test::PreviewShown shown;
        // Handed to the opener as its extra function. It prints from within the picker and then
        // closes it, which lets the caller's print steps return.
        const auto inPicker = [&](test::ModalScript& modal) {
            modal.Expect(QString::fromLatin1(c.picker), [&](Form& form) {
                shown = test::PrintPreviewToPdf([&] { test::Trigger(form, "Ausdrucken1"); }, pdf,
                                                QString::fromLatin1(c.picker));
                form.Close();
            });
        };
        if (c.system) {
            InSystem([&](NonLinearSystemWindow& w) {
                // The example gives the calling window a step table of its own, so a report that
                // took the caller's rows instead of the formulas would be noticed.
                test::Trigger(w, "Beispiel1");
                test::Trigger(w, "Formelholen1");
            },
                     inPicker);
        } else {
            InFirstOrder([&](FirstOrderOdeWindow& w) {
                test::Trigger(w, "Beispiel1numerisch1");
                test::Trigger(w, "Formelholen1");
            },
                         inPicker);
        }
        EXPECT_EQ(shown.Windows, 1);
        EXPECT_EQ(shown.Pages, 3);
        ASSERT_EQ(test::PdfPageCount(pdf), 3);
        // 37 formulas fit on a page, more than the 32 rows of a step table, because only the title
        // stands above them: 37 + 37 + 6 = 80.
        const int firstRow[] = {1, 38, 75}, lastRow[] = {37, 74, 80};
        for (int page = 1; page <= 3; ++page) {
            SCOPED_TRACE(page);
            QStringList expected{QString::fromLatin1(c.title)};
            for (int n = firstRow[page - 1]; n <= lastRow[page - 1]; ++n) expected << QStringLiteral("X+") + IntToStr(n);
            expected << QStringLiteral("Page : ") + IntToStr(page);
            EXPECT_EQ(test::PdfPageLines(pdf, page), expected);
        }
    }
}

// With no saved formula the print command is disabled, and the kind itself
// gives no page.
TEST_F(DifferentialEquationReport, AnEmptyPickerListGivesNoPage) {
    struct Case {
        const char* picker;
        TReportKind kind;
        bool system;
    } cases[] = {{"Form23", 91, false}, {"Form236", 102, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picker);
        test::PreviewCapture capture;
        // Starts as true, so the check below can only pass if the picker was reached and its
        // command was found disabled.
        bool enabled = true;
        const auto inPicker = [&](test::ModalScript& modal) {
            modal.Expect(QString::fromLatin1(c.picker), [&](Form& form) {
                form.activateWindow();
                (void)QTest::qWaitForWindowActive(&form, 2000);
                // Both pickers are reached through their common base, so one handler serves the
                // two cases.
                enabled = static_cast<FormulaListPicker&>(form).Drucken12->Enabled();
                // Calls the print command directly, past the disabled menu item, so that the
                // report kind itself has to cope with an empty list.
                PreviewPrintCommand({"Ausdrucken1", u"Print preview", ReportForm::Results, c.kind, 1});
                form.Close();
            });
        };
        if (c.system) InSystem([&](NonLinearSystemWindow& w) { test::Trigger(w, "Formelholen1"); }, inPicker);
        else InFirstOrder([&](FirstOrderOdeWindow& w) { test::Trigger(w, "Formelholen1"); }, inPicker);
        EXPECT_FALSE(enabled);
        // One document arrives although it has no pages, which shows that the command really ran
        // and was not simply ignored.
        ASSERT_EQ(capture.documents.size(), 1u);
        EXPECT_EQ(capture.documents[0].PageCount(), 0);
        EXPECT_EQ(gResultsReportForm, nullptr);
    }
}

}  // namespace
}  // namespace kv
