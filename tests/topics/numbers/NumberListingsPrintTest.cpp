// The listings of the formula library and the truth table, printed from
// their windows' menus: the pages of the preview, and the real preview
// window printed into PDF files read back with pdftotext (pages, texts and
// their order), a listing over several pages, and listings without rows.
#include <QFile>
#include <QTemporaryDir>

#include "../../reports/ListingReportFixture.h"
#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "FormulaLibraryFixture.h"
#include "platform/base/NumberText.h"
#include "topics/numbers/PropositionalLogicWindow.h"

namespace kv {
namespace {

// Checks the two listings of the formula library and the truth table of the logic window, either
// as captured report documents in memory or as text read back from printed PDF files. Run and
// RunLogic open a window and hand it to the test's script, which leaves its results in locals
// captured by reference. The printed pages are then read after the window has closed. Framed
// builds the expected page around the rows, and relies on the print time held fixed by the
// fixture.
class NumberListings : public test::FormulaLibraryTest {
protected:
    // Opens the logic window from its menu item and runs `script` in it.
    void RunLogic(const std::function<void(PropositionalLogicWindow&)>& script) {
        // The script has to be registered before the menu item is triggered, because it runs while
        // the window is open. Its closing call ends the window, so the caller can check results as
        // soon as RunLogic returns.
        modal.Expect(QStringLiteral("Form5"), [&](Form& form) {
            Activate(form);
            // The cast is unchecked: the form name expected above and this window type must belong
            // together.
            script(static_cast<PropositionalLogicWindow&>(form));
            form.Close();
        });
        test::Trigger(*gMainWindow, "M_Logik");
        // Carries out deletions still queued after the close, so that the next window of the same
        // test starts without the old one.
        test::ProcessDeferredDeletes();
    }
    QString Pdf(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    // Prints with the window's menu item into a PDF file from the preview window.
    test::PreviewShown PrintToPdf(Form& window, const char* item, const QString& path) {
        // The name passed last is built from the menu item: "Drucken1" gives "preview-Drucken1".
        // Tests printing the same item therefore pass the same name.
        return test::PrintPreviewToPdf([&] { test::Trigger(window, item); }, path,
                                       QStringLiteral("preview-") + QString::fromLatin1(item));
    }
    static QStringList Framed(const QString& title, const QStringList& lines, int page) {
        // The result is the complete page, to be compared for equality, so one line too many or
        // too few fails a test. Title "T" with the row "a" on page 2 gives the print time, "T",
        // "a" and "Page : 2".
        return QStringList{test::FixedPrintTime::Text(), title} + lines +
               QStringList{QStringLiteral("Page : ") + IntToStr(page)};
    }

    // The directory is removed with its files when the fixture object goes, and each test has its
    // own object. Two tests may thus use the same file name.
    QTemporaryDir dir_;
    test::FixedPrintTime time_;
};

TEST_F(NumberListings, ThePreviewsOfTheFormulaLibrary) {
    // The capture must exist before the first listing is triggered. It collects the documents in
    // the order of printing: formulae at index 0, variables at index 1.
    test::ListingCapture capture;
    Run([&](SelfDefinedLibraryWindow& w) {
        test::Trigger(w, "BeispielMathe1");
        test::Trigger(w, "Formelausdrucken1");
        test::Trigger(w, "BeispielPhysik1");
        test::Trigger(w, "Variablenausdrucken1");
        EXPECT_EQ(gListingReportForm, nullptr);
    });
    // An assertion that ends the test, since the lines below index both documents.
    ASSERT_EQ(capture.documents.size(), 2u);
    EXPECT_EQ(capture.reports, (std::vector<QString>{"Rep", "Rep"}));
    const ReportDocument& formulae = capture.documents[0];
    EXPECT_EQ(formulae.TextsOf(QStringLiteral("QRLabel1")), QStringList{"Formula library - Saved formulae"});
    EXPECT_EQ(formulae.TextsOf(QStringLiteral("QRLabel6")), QStringList{"Formula"});
    // One entry per row. The left side and the formula are separate labels, so the first row is "
    // C^2 = " here and " A^2+B^2" in QRLabel4. Equal left sides stay separate rows, as the three "
    // Y  = " show.
    EXPECT_EQ(formulae.TextsOf(QStringLiteral("QRLabel2")),
              (QStringList{" C^2 = ", " Y  = ", " |A| = ", " Y  = ", " Y  = "}));
    EXPECT_EQ(formulae.TextsOf(QStringLiteral("QRLabel4")).front(), QStringLiteral(" A^2+B^2"));
    // designations are not printed
    EXPECT_TRUE(formulae.TextsOf(QStringLiteral("QRLabel5")).isEmpty());
    const ReportDocument& variables = capture.documents[1];
    EXPECT_EQ(variables.TextsOf(QStringLiteral("QRLabel1")), QStringList{"Formula library - Defined variables"});
    // Names and values are matched by position: the second name " F" belongs to the second value "
    // 700".
    EXPECT_EQ(variables.TextsOf(QStringLiteral("QRLabel2")),
              (QStringList{" ALPHA", " F", " G", " H", " I", " M", " R", " U", " V"}));
    EXPECT_EQ(variables.TextsOf(QStringLiteral("QRLabel4")),
              (QStringList{" 30", " 700", " 9.81", " 100", " 0.4", " 990", " 2.55", " 24", " 12"}));
    EXPECT_EQ(variables.TextsOf(QStringLiteral("QRLabel5")).front(), QStringLiteral(" Angle [\u00B0]"));
}

// 40 formulae: 34 rows fit between the page header and footer, 6 go on page 2.
TEST_F(NumberListings, ALongListOfFormulaeRunsOverTwoPages) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QStringList formulae, texts;
    for (int n = 1; n <= 40; ++n) {
        // The tab parts the left side from the formula, and arg replaces both places: n = 7 gives
        // "F7 = ", a tab and "A+7".
        formulae << QStringLiteral("F%1 = \tA+%1").arg(n);
        // One blank text per formula keeps both lists at the same length of 40.
        texts << QStringLiteral(" ");
    }
    // Written before Run opens the window. The script loads no example, so the listing shows
    // exactly these formulae.
    WriteLibrary(QStringLiteral("Formbibl"), {QStringList{"A"}, QStringList{"1"}, QStringList{" "}, formulae, texts});
    const QString path = Pdf("formulae.pdf");
    test::PreviewShown shown;
    Run([&](SelfDefinedLibraryWindow& w) { shown = PrintToPdf(w, "Formelausdrucken1", path); });
    EXPECT_EQ(shown.Windows, 1);
    EXPECT_EQ(shown.Pages, 2);
    // Counts the pages in the file itself, independently of the count the preview gave, and stops
    // the test before a missing page is read.
    ASSERT_EQ(test::PdfPageCount(path), 2);
    const QString title = QStringLiteral("Formula library - Saved formulae");
    // The column heading is repeated on the second page, so both expected lists begin with it.
    QStringList first{QStringLiteral("Formula")}, second{QStringLiteral("Formula")};
    for (int n = 1; n <= 34; ++n) first << QStringLiteral("F%1 = A+%1").arg(n);
    for (int n = 35; n <= 40; ++n) second << QStringLiteral("F%1 = A+%1").arg(n);
    EXPECT_EQ(test::PdfPageLines(path, 1), Framed(title, first, 1));
    EXPECT_EQ(test::PdfPageLines(path, 2), Framed(title, second, 2));
}

TEST_F(NumberListings, TheVariablesOfTheMathematicsExampleOnOnePage) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    const QString path = Pdf("variables.pdf");
    Run([&](SelfDefinedLibraryWindow& w) {
        test::Trigger(w, "BeispielMathe1");
        PrintToPdf(w, "Variablenausdrucken1", path);
    });
    ASSERT_EQ(test::PdfPageCount(path), 1);
    // P, Q and X have no text, so their lines end after the value.
    EXPECT_EQ(test::PdfPageLines(path, 1),
              Framed(QStringLiteral("Formula library - Defined variables"),
                     {"Variable Value Text", "A 5 Length a", "AX 10 Component ax", "AY 30 Component ay",
                      "AZ 40 Component az", "B 3 Length b", "P 6", "Q 3", "X 3.35"},
                     1));
}

// All 32 rows of a five-variable table fit on one page: 155 units of
// header, 32 rows of 26 and 41 of footer within 277 mm.
TEST_F(NumberListings, AFiveVariableTruthTable) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    const QString path = Pdf("logic5.pdf");
    test::PreviewShown shown;
    RunLogic([&](PropositionalLogicWindow& form) {
        test::SetText(form, "Ed_Formel", QStringLiteral("A+B+C+D+E"));
        test::Click(form, "Btn_Berechnen");
        shown = PrintToPdf(form, "Drucken1", path);
    });
    EXPECT_EQ(shown.Windows, 1);
    ASSERT_EQ(test::PdfPageCount(path), 1);
    QStringList lines{QStringLiteral("F = f(A,B,C,D,E) = A+B+C+D+E"), QStringLiteral("A B C D E F (result)")};
    for (int r = 0; r < 32; ++r) {
        QStringList row;
        // Variable k is 1 where bit k of r is 0, so A changes fastest: row 0 reads 1 1 1 1 1, row
        // 1 reads 0 1 1 1 1, row 2 reads 1 0 1 1 1, and row 31 is all zeros.
        for (int k = 0; k < 5; ++k) row << QString(QChar(u'0' + 1 - ((r >> k) & 1)));
        row << QString(QChar(r == 0 ? u'1' : u'0'));   // AND of all five: only the first row
        lines << row.join(u' ');
    }
    EXPECT_EQ(test::PdfPageLines(path, 1), Framed(QStringLiteral("Propositional logic"), lines, 1));
}

// Only A and B: their headings and "F (result)" over three columns.
TEST_F(NumberListings, ATwoVariableTruthTableHasThreeColumns) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    const QString path = Pdf("logic2.pdf");
    RunLogic([&](PropositionalLogicWindow& form) {
        test::Trigger(form, "Beispiel21");
        test::SetText(form, "Ed_Formel", QStringLiteral("A%B"));
        test::Click(form, "Btn_Berechnen");
        PrintToPdf(form, "Drucken1", path);
    });
    ASSERT_EQ(test::PdfPageCount(path), 1);
    // The first line names all five variables although the formula uses two. The operator % gives
    // 0 only where A and B are both 0, and A again changes fastest.
    EXPECT_EQ(test::PdfPageLines(path, 1),
              Framed(QStringLiteral("Propositional logic"),
                     {"F = f(A,B,C,D,E) = A%B", "A B F (result)", "1 1 1", "0 1 1", "1 0 1", "0 0 0"}, 1));
}

// Nothing to list: no preview window opens and no file is written.
TEST_F(NumberListings, ListingsWithoutRowsOpenNoPreview) {
    const QString logic = Pdf("none-logic.pdf"), library = Pdf("none-library.pdf");
    RunLogic([&](PropositionalLogicWindow& form) {
        // A valid formula is calculated first so that the table has rows. Without it, the empty
        // listing would not show that the refused "A+" removed them.
        test::SetText(form, "Ed_Formel", QStringLiteral("A"));
        test::Click(form, "Btn_Berechnen");
        test::SetText(form, "Ed_Formel", QStringLiteral("A+"));
        test::Click(form, "Btn_Berechnen");   // refused: the table is emptied
        EXPECT_EQ(PrintToPdf(form, "Drucken1", logic).Windows, 0);
    });
    Run([&](SelfDefinedLibraryWindow& w) {
        // No example is loaded, so the library has neither formulae nor variables. Both attempts
        // can share one path because neither may create the file.
        EXPECT_EQ(PrintToPdf(w, "Formelausdrucken1", library).Windows, 0);
        EXPECT_EQ(PrintToPdf(w, "Variablenausdrucken1", library).Windows, 0);
    });
    EXPECT_FALSE(QFile::exists(logic));
    EXPECT_FALSE(QFile::exists(library));
    EXPECT_EQ(gListingReportForm, nullptr);
    // The list covers the whole test, so a further box from any of the three listing attempts
    // would fail here.
    EXPECT_EQ(BoxesSince(0), std::vector<int>{153});
}

}  // namespace
}  // namespace kv
