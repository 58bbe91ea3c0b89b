// The print previews of "Cramer's Rule" and "Special equations", from the
// main menu to the printed pages: titles, the heading line, the rows in the
// windows' order, the pages of a long expansion, and a window without
// results.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../../platform/print/PdfPages.h"
#include "../../reports/TopicReportFixture.h"
#include "core/forms/NumberFields.h"
#include "platform/ui/MaskEdit.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/algebra/PolynomialEquationsWindow.h"
#include "topics/algebra/BinomialDiophantineWindow.h"
#include "topics/algebra/CramersRuleWindow.h"

namespace kv {
namespace {

// Drives the two algebra windows from the main menu and compares what their print commands
// produce. InWindow opens a window through its menu item, runs the steps of a test while the modal
// window is up, then closes it. Most tests hold a PreviewCapture and read the report's labels from
// the captured document; others print the preview to a PDF and read its lines back. CramerRows
// builds the expected frame of a Cramer report, and Rows cuts the captured column down to the same
// form. Decimal separator and open windows are shared state, so tests that change them also put
// them back.
class AlgebraEquationReports : public test::TopicReportTest {
protected:
    // Opens the window of the menu item, runs `steps` in it and closes it.
    template <class W>
    void InWindow(const char* item, const char* form, const std::function<void(W&)>& steps) {
        // The script has to stand before the menu item is triggered: the modal window holds
        // Trigger until it closes, so the steps can only run from inside the expectation.
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(form), [&](Form& f) {
            // The cast is unchecked, so W and the form name passed in must belong together, as
            // they do in InCramer and InSpecial.
            steps(static_cast<W&>(f));
            f.Close();
        });
        test::Trigger(*gMainWindow, item);
        // The window's deletion is deferred; running it here keeps a closed window from reaching
        // into the next InWindow call of the same test.
        test::ProcessDeferredDeletes();
    }
    void InCramer(const std::function<void(CramersRuleWindow&)>& steps) { InWindow<CramersRuleWindow>("M_Cramer", "Form94", steps); }
    void InSpecial(const std::function<void(BinomialDiophantineWindow&)>& steps) {
        InWindow<BinomialDiophantineWindow>("M_SpezGleichungen", "Form114", steps);
    }
    // The rows of the single column, without the cell's leading blank.
    static QStringList Rows(const ReportDocument& doc) {
        QStringList rows;
        // mid(1) drops one character without looking at it and leaves an empty text empty, so the
        // empty rows of a report stay in the list and keep their positions.
        for (const QString& text : doc.TextsOf(QStringLiteral("QRLabel2"))) rows << text.mid(1);
        return rows;
    }
    static void ExpectSingleColumn(const ReportDocument& doc) {
        // QRLabel31 is not in this list because it carries the heading of the special equations;
        // the Cramer test checks for itself that it is empty.
        for (const char* off : {"QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7", "QRLabel10", "QRLabel32", "QRLabel35"})
            EXPECT_TRUE(doc.TextsOf(QString::fromLatin1(off)).isEmpty()) << off;
    }
};

// The rows of kind 10 with the window's texts put in: the two equations, D,
// D(x) and D(y) each with its heading, scheme and value, the result and the
// two slope forms, with the empty rows between them.
QStringList CramerRows(const QStringList& equations, const QStringList& schemes, const QStringList& values,
                       const QStringList& lines) {
    // The lists are indexed without a check: two equations, six schemes (two lines each for D,
    // D(x) and D(y)), three values and three closing lines. The frame comes to 27 rows: 4 for the
    // equations with two empty rows, 6 for each of the three determinants, and 5 for the result
    // and the slope forms. An empty value still leaves its label with the trailing blank, as in "D
    // ".
    return {QStringLiteral("Equation 1 : ") + equations[0], QStringLiteral("Equation 2 : ") + equations[1], "", "",
            "Det. for the matrix of coefficient D:", "", schemes[0], schemes[1], "D " + values[0], "",
            "Determinant D(x):", "", schemes[2], schemes[3], "D(x) " + values[1], "",
            "Determinant D(y):", "", schemes[4], schemes[5], "D(y) " + values[2], "",
            "Result: " + lines[0], "", "Line equation 1: " + lines[1], "", "Line equation 2: " + lines[2]};
}

TEST_F(AlgebraEquationReports, CramerPrintsTheWindowsTextsUnderTheDecimalComma) {
    test::ScopedDecimalSeparator comma(u',');
    test::PreviewCapture capture;
    InCramer([](CramersRuleWindow& w) {
        test::Trigger(w, "Beispiel1");
        w.Ed_B_1->SetText(QStringLiteral("-3"));   // typed after the calculation: printed as it stands
        // Brings the typed -3 into the form the report is expected to show, -3,000; SetText alone
        // does not stand for leaving the field.
        AlignMaskEditNumbers({w.Ed_B_1});
        test::Trigger(w, "Drucken11");
    });
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    EXPECT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Cramer's rule")});
    // Only the first equation shows the later -3; the determinants still come from 2X + 3Y = 2 and
    // X + 4Y = 0. D = 2*4 - 3*1 = 5, D(x) = 2*4 - 3*0 = 8 and D(y) = 2*0 - 2*1 = -2, hence X = 8/5
    // = 1,60 and Y = -2/5 = -0,40. The second line passes through the origin, so its slope form
    // ends after X without a constant.
    EXPECT_EQ(Rows(doc),
              CramerRows({"2,000*X-3,000*Y = 2,000", "1,000*X+4,000*Y = 0,000"},
                         {"| 2,00  3,00 |", "| 1,00  4,00 |", "| 2,00  3,00 |", "| 0,00  4,00 |", "| 2,00  2,00 |",
                          "| 1,00  0,00 |"},
                         {"= 5,00", "= 8,00", "= -2,00"},
                         {"Exactly (1,60 ; -0,40)", "Y = -0,67 *X+ 0,67", "Y = -0,25 *X"}));
    ExpectSingleColumn(doc);
    EXPECT_TRUE(doc.TextsOf(QStringLiteral("QRLabel31")).isEmpty());
    // The reprint has to repeat the document row for row, so printing again may neither lose rows
    // nor add them a second time.
    ASSERT_EQ(capture.reprints.size(), 1u);
    EXPECT_EQ(Rows(capture.reprints[0]), Rows(doc));
}

// Before a calculation the labels are empty: the rows stand without values.
TEST_F(AlgebraEquationReports, CramerBeforeACalculationPrintsTheFrameOfItsRows) {
    test::PreviewCapture capture;
    InCramer([](CramersRuleWindow& w) { test::Trigger(w, "Drucken11"); });
    ASSERT_EQ(capture.documents.size(), 1u);
    const QString empty = QStringLiteral("|    |");
    // The equations are taken from the input fields and therefore show 0.000 even now, while
    // schemes, values and results come from labels that only a calculation fills.
    EXPECT_EQ(Rows(capture.documents[0]),
              CramerRows({"0.000*X+0.000*Y = 0.000", "0.000*X+0.000*Y = 0.000"},
                         {empty, empty, empty, empty, empty, empty}, {"", "", ""}, {"", "", ""}));
}

// With the equations window open as well, its rows come first in the list;
// the two equations and the empty row after them go in front of them.
TEST_F(AlgebraEquationReports, CramerPutsItsEquationsInFrontOfAnEarlierWindowsRows) {
    // The equations window is created directly and not through its menu item, so no modal loop of
    // its own blocks the test while the Cramer window is opened.
    CreateFormIfNeeded(gPolynomialEquationsWindow);
    // Listed from the highest power down, to pair with the coefficients below: X^3 - 4*X = X*(X -
    // 2)*(X + 2), which gives the three roots 0, 2 and -2.
    MaskEdit* edits[] = {gPolynomialEquationsWindow->Ed_4, gPolynomialEquationsWindow->Ed_3, gPolynomialEquationsWindow->Ed_2, gPolynomialEquationsWindow->Ed_1, gPolynomialEquationsWindow->Ed_0};
    const char* coefficients[] = {"0", "1", "0", "-4", "0"};
    for (int i = 0; i < 5; ++i) edits[i]->SetText(QString::fromLatin1(coefficients[i]));
    gPolynomialEquationsWindow->Btn_BerechnenClick(nullptr);
    test::PreviewCapture capture;
    InCramer([](CramersRuleWindow& w) {
        test::Trigger(w, "Beispiel3");
        test::Trigger(w, "Drucken11");
    });
    // Freed only after the preview, which needs its rows, and ahead of the first ASSERT, since a
    // failing ASSERT leaves the test at once and would leave the window behind for later tests.
    gPolynomialEquationsWindow->Free();
    ASSERT_EQ(capture.documents.size(), 1u);
    const QStringList rows = Rows(capture.documents[0]);
    // The 27 rows of the Cramer frame plus one row for each of the three roots.
    ASSERT_EQ(rows.size(), 27 + 3);
    // The roots split the two empty rows of the frame: one stays behind the equations, the other
    // follows the last root. That makes 3 + 3 + 1 = 7 rows, so the first determinant heading
    // stands at index 7.
    EXPECT_EQ(rows.mid(0, 7), (QStringList{"Equation 1 : -3.000*X+1.000*Y = 2.000",
                                           "Equation 2 : 4.000*X+1.000*Y = 2.000", "", "X1 :=  0", "X2 :=  2",
                                           "X3 :=  -2", ""}));
    EXPECT_EQ(rows[7], QStringLiteral("Det. for the matrix of coefficient D:"));
    EXPECT_EQ(capture.documents[0].TextsOf(QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Cramer's rule")});
}

TEST_F(AlgebraEquationReports, CramerPrintedToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cramer.pdf"));
    test::PreviewShown shown;
    InCramer([&](CramersRuleWindow& w) {
        test::Trigger(w, "Beispiel3");
        // The preview is printed while the Cramer window is still open; the result is kept outside
        // the lambda because the window is gone when the checks run.
        shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Drucken11"); }, pdf, QStringLiteral("cramer"));
    });
    EXPECT_EQ(shown.Windows, 1);
    EXPECT_EQ(shown.Pages, 1);
    // A fatal check, because the lines of page 1 can only be read if the page exists.
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    const QStringList lines = test::PdfPageLines(pdf, 1);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("Cramer's rule"));
    EXPECT_EQ(lines.last(), QStringLiteral("Page : 1"));
    // The lines read from the PDF have single blanks where the report cells have two, and the
    // empty rows are left out. D = -3*1 - 1*4 = -7, D(x) = 2*1 - 1*2 = 0 and D(y) = -3*2 - 2*4 =
    // -14, so the lines meet at (0 ; 2).
    test::ExpectInOrder(lines, {"Equation 1 : -3.000*X+1.000*Y = 2.000", "Equation 2 : 4.000*X+1.000*Y = 2.000",
                                "Det. for the matrix of coefficient D:", "| -3.00 1.00 |", "| 4.00 1.00 |",
                                "D = -7.00", "Determinant D(x):", "| 2.00 1.00 |", "| 2.00 1.00 |", "D(x) = 0.00",
                                "Determinant D(y):", "| -3.00 2.00 |", "| 4.00 2.00 |", "D(y) = -14.00",
                                "Result: Exactly (0.00 ; 2.00)", "Line equation 1: Y = 3.00 *X+ 2.00",
                                "Line equation 2: Y = -4.00 *X+ 2.00"});
    // No report form may outlive its preview.
    EXPECT_EQ(gResultsReportForm, nullptr);
}

TEST_F(AlgebraEquationReports, SpecialEquationsPrintTheExpansionUnderItsHeading) {
    test::ScopedDecimalSeparator comma(u',');
    test::PreviewCapture capture;
    InSpecial([](BinomialDiophantineWindow& w) {
        test::Trigger(w, "Beispiel1");
        test::Trigger(w, "Beispiel3");   // the Diophantine result is not printed
        test::Trigger(w, "Drucken11");
    });
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    EXPECT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Binomial equations")});
    // The comma shows that the heading takes the number format in force; the two blanks before the
    // bracket belong to the text.
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel31")),
              QStringList{QStringLiteral("Result of equation  (2,000*X+1,000*Y)^2 :")});
    // The window's list indents these rows by 11 and 13 blanks, the report does not.
    EXPECT_EQ(Rows(doc), (QStringList{"4*X^2", "+4*X*Y", "+1*Y^2"}));
    ExpectSingleColumn(doc);
}

// Without an expansion the list is empty: no page, and no preview window.
TEST_F(AlgebraEquationReports, SpecialEquationsWithoutAnExpansionHaveNoPage) {
    test::PreviewCapture capture;
    InSpecial([](BinomialDiophantineWindow& w) {
        // Printed twice on purpose: once with nothing calculated, and once after a Diophantine
        // example, whose result must not count as something to print.
        test::Trigger(w, "Drucken11");
        test::Trigger(w, "Beispiel4");
        test::Trigger(w, "Drucken11");
    });
    // A print request is captured even when it yields no page, so both attempts leave a document.
    ASSERT_EQ(capture.documents.size(), 2u);
    EXPECT_EQ(capture.documents[0].PageCount(), 0);
    EXPECT_EQ(capture.documents[1].PageCount(), 0);

    test::PreviewShown shown;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("none.pdf"));
    // The same request once more through the real preview: with no page there is no window to show
    // and no file to write.
    InSpecial([&](BinomialDiophantineWindow& w) {
        shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Drucken11"); }, pdf);
    });
    EXPECT_EQ(shown.Windows, 0);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(gResultsReportForm, nullptr);
}

// A long expansion runs over two pages, each with the title and the heading.
TEST_F(AlgebraEquationReports, SpecialEquationsPrintedToPdfOverTwoPages) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("example2.pdf"));
    const QString longer = dir.filePath(QStringLiteral("degree60.pdf"));
    InSpecial([&](BinomialDiophantineWindow& w) {
        test::Trigger(w, "Beispiel2");
        test::PrintPreviewToPdf([&] { test::Trigger(w, "Drucken11"); }, first, QStringLiteral("example2"));
        // Both expansions are printed from one window, so the second PDF also shows that rows and
        // heading of the first are replaced and not added to.
        w.Ed_A->SetText(QStringLiteral("1"));
        w.Ed_B->SetText(QStringLiteral("1"));
        w.Ed_N->SetText(QStringLiteral("60"));
        AlignMaskEditNumbers({w.Ed_A, w.Ed_B});   // as leaving the inputs does
        test::Click(w, "Btn_Berechnen");
        // Degree 60 gives 60 + 1 terms. A failing ASSERT leaves only this lambda; InWindow still
        // closes the window, and the missing second PDF is then caught by its page count.
        ASSERT_EQ(w.Lb_Ausgabe->Items().Count(), 61);
        test::PrintPreviewToPdf([&] { test::Trigger(w, "Drucken11"); }, longer, QStringLiteral("degree60"));
    });
    ASSERT_EQ(test::PdfPageCount(first), 1);
    // Degree 5 gives six terms, which fit on one page between the two head lines and the footer.
    EXPECT_EQ(test::PdfPageLines(first, 1),
              (QStringList{"Binomial equations", "Result of equation (-7.420*X+1.350*Y)^5 :", "-22491.5572827232*X^5",
                           "+20460.64847148*X^4*Y", "-7445.2494438*X^3*Y^2", "+1354.5939015*X^2*Y^3",
                           "-123.227881875*X*Y^4", "+4.4840334375*Y^5", "Page : 1"}));

    ASSERT_EQ(test::PdfPageCount(longer), 2);
    const QStringList page1 = test::PdfPageLines(longer, 1), page2 = test::PdfPageLines(longer, 2);
    const QStringList head{"Binomial equations", "Result of equation (1.000*X+1.000*Y)^60 :"};
    // Guards the indexing below: a page needs its two head lines, its footer and some rows in
    // between.
    ASSERT_GT(page1.size(), 4);
    ASSERT_GT(page2.size(), 4);
    EXPECT_EQ(page1.mid(0, 3), head + QStringList{"1*X^60"});
    EXPECT_EQ(page2.mid(0, 2), head);
    EXPECT_EQ(page1.last(), QStringLiteral("Page : 1"));
    EXPECT_EQ(page2.last(), QStringLiteral("Page : 2"));
    // The footer is the last line of the page, so the last term has to stand directly above it.
    EXPECT_EQ(page2[page2.size() - 2], QStringLiteral("+1*Y^60"));
    // Every row once: 61 rows between the two heads and footers.
    EXPECT_EQ(page1.size() - 3 + page2.size() - 3, 61);
}

}  // namespace
}  // namespace kv
