// "Print preview" of "Mathematical functions II" and of "Functions in
// parametric and polar form": the formulas of their lists, one a row, under
// the title that names their form, page after page, on paper too.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "platform/base/NumberText.h"
#include "platform/base/TextFiles.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/calculus/FunctionsIIWindow.h"
#include "topics/calculus/FormulaListingWindow.h"
#include "topics/calculus/ParametricFunctionsWindow.h"

namespace kv {
namespace {

// Each test writes its own formula store into a temporary program folder, opens a window on it and
// triggers the print command. The result is read either from the captured report document or from
// a PDF file.
class CurveFormulaListings : public testing::Test {
protected:
    void SetUp() override { QDir().mkpath(folder_.Path() + QStringLiteral("/Formulas")); }
    // The windows are reached through globals, so they must be freed here or the next test would
    // find them still open. Deferred deletes are run at the end, while the temporary folder and
    // the message box script still exist, since members are destroyed only after TearDown.
    void TearDown() override {
        test::DropReportForm();
        if (gFunctionsIIWindow) gFunctionsIIWindow->Free();
        if (gParametricFunctionsWindow) gParametricFunctionsWindow->Free();
        test::ProcessDeferredDeletes();
    }
    void WriteStore(const QStringList& store) {
        WriteTextLines(folder_.Path() + QStringLiteral("/Formulas/fornorm.fxx"), store);
    }
    // The store is written before the form is created, so the window finds the formulas when it
    // opens. The form is passed as a reference to its global pointer because creation fills that
    // pointer in; the returned reference is valid until TearDown frees the window.
    template <class F>
    F& Open(F*& form, const QStringList& store) {
        WriteStore(store);
        CreateFormIfNeeded(form);
        form->Show();
        return *form;
    }
    // Prints the window's preview into a PDF file and checks every page: the
    // title first, then its share of `rows` (37 a page), the page number last.
    void ExpectPrintedPages(QWidget& window, const QString& title, const QStringList& rows, int pages) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("listing.pdf"));
        const test::PreviewShown shown = test::PrintPreviewToPdf(
            [&] { test::Trigger(window, "Ausdrucken1"); }, path, QStringLiteral("preview-") + window.objectName());
        EXPECT_EQ(shown.Windows, 1);
        EXPECT_EQ(shown.Pages, pages);
        // Fatal, because the loop below would otherwise ask for pages that the file does not have.
        ASSERT_EQ(test::PdfPageCount(path), pages);
        for (int page = 1; page <= pages; ++page) {
            SCOPED_TRACE(page);
            QStringList expected{title};
            // mid() cuts off at the end of the list, so the last page simply gets the rest: with
            // 80 rows page 3 starts at index 74 and holds 6 rows. The rows are compared here
            // without the leading blank that the report's own texts carry.
            expected << rows.mid((page - 1) * 37, 37);
            expected << QStringLiteral("Page : ") + IntToStr(page);
            EXPECT_EQ(test::PdfPageLines(path, page), expected);
        }
        EXPECT_EQ(gResultsReportForm, nullptr);
    }

    test::TempProgramFolder folder_;
    test::MessageBoxScript boxes_;
};

// Counts from 1 up to and including count, so the rows differ and a lost, doubled or misplaced one
// shows up in the page comparison.
QStringList Numbered(const QString& stem, int count) {
    QStringList lines;
    for (int n = 1; n <= count; ++n) lines << stem + IntToStr(n);
    return lines;
}

TEST_F(CurveFormulaListings, FunctionsIIListsItsExplicitFormulas) {
    // K^2 has no place in an explicit list and must be left out, which leaves two of the three
    // stored lines in their stored order.
    QStringList store{QStringLiteral("2 * SIN(X)"), QStringLiteral("K^2"), QStringLiteral("X^3")};
    FunctionsIIWindow& window = Open(gFunctionsIIWindow, store);
    // The capture has to exist before the command is triggered, since it collects the documents
    // that the command produces.
    test::PreviewCapture capture;
    test::Trigger(window, "Ausdrucken1");
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel1")), QStringList{"Saved formulae in explicit form"});
    // The formulas as the window lists them, blanks included, each after one blank.
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel2")), (QStringList{" 2 * SIN(X)", " X^3"}));
    // Printing again from the same preview must give the same rows, so the first pass may not use
    // up the list.
    EXPECT_EQ(capture.reprints[0].TextsOf(QStringLiteral("QRLabel2")), doc.TextsOf(QStringLiteral("QRLabel2")));
    EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(CurveFormulaListings, FunctionsIIPrintsALongListToPdfPageByPage) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    const QStringList store = Numbered(QStringLiteral("COS(X)*"), 80);
    FunctionsIIWindow& window = Open(gFunctionsIIWindow, store);
    // 80 rows at 37 a page make 37 + 37 + 6, hence three pages.
    ExpectPrintedPages(window, QStringLiteral("Saved formulae in explicit form"), store, 3);
}

TEST_F(CurveFormulaListings, AnEmptyListPrintsNoPage) {
    // The only stored line contains K, so the explicit list is empty although the file is not.
    FunctionsIIWindow& window = Open(gFunctionsIIWindow, {QStringLiteral("K^2")});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.pdf"));
    EXPECT_EQ(test::PrintPreviewToPdf([&] { test::Trigger(window, "Ausdrucken1"); }, path).Windows, 0);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(gResultsReportForm, nullptr);
    // The global row list must be released on this path too, where no preview window appears.
    EXPECT_EQ(ReportList1, nullptr);
}

// The title follows the form chosen in the window when the page is printed.
TEST_F(CurveFormulaListings, ParametricListsTheFormulasOfTheChosenForm) {
    // Lines with K belong to the parametric form and lines with W to the polar one; X fits neither
    // and must appear in no list.
    ParametricFunctionsWindow& window = Open(gParametricFunctionsWindow, {QStringLiteral("SIN(K)"), QStringLiteral("W^2"), QStringLiteral("X"),
                                    QStringLiteral("K*K"), QStringLiteral("2*W")});
    const struct {
        bool polar;
        const char* title;
        QStringList rows;
    } cases[] = {{false, "Saved formulae in parametric form", {" SIN(K)", " K*K"}},
                 {true, "Saved formulae in polar form", {" W^2", " 2*W"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        (c.polar ? window.Rb_Polar : window.Rb_Param)->SetChecked(true);
        // A new capture for each form, so that its document count starts from zero. The window
        // itself stays open, which shows that the form is read when printing and not when the
        // window opens.
        test::PreviewCapture capture;
        test::Trigger(window, "Ausdrucken1");
        ASSERT_EQ(capture.documents.size(), 1u);
        EXPECT_EQ(capture.documents[0].TextsOf(QStringLiteral("QRLabel1")), QStringList{QString::fromLatin1(c.title)});
        EXPECT_EQ(capture.documents[0].TextsOf(QStringLiteral("QRLabel2")), c.rows);
        EXPECT_EQ(gResultsReportForm, nullptr);
    }
}

TEST_F(CurveFormulaListings, ParametricPrintsALongPolarListToPdfPageByPage) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    const QStringList polar = Numbered(QStringLiteral("W*"), 40);
    // The K lines come first in the store. Without the filter they would fill the first page; with
    // it the 40 polar rows make 37 + 3, two pages.
    QStringList store = Numbered(QStringLiteral("K+"), 40);
    store << polar;
    ParametricFunctionsWindow& window = Open(gParametricFunctionsWindow, store);
    window.Rb_Polar->SetChecked(true);
    ExpectPrintedPages(window, QStringLiteral("Saved formulae in polar form"), polar, 2);
}

TEST_F(CurveFormulaListings, ParametricWithoutFormulasOfItsFormPrintsNoPage) {
    // No form is chosen here, so the window's initial one applies. That is the parametric form,
    // for which neither W^2 nor X^2 counts.
    ParametricFunctionsWindow& window = Open(gParametricFunctionsWindow, {QStringLiteral("W^2"), QStringLiteral("X^2")});
    test::PreviewCapture capture;
    test::Trigger(window, "Ausdrucken1");
    ASSERT_EQ(capture.documents.size(), 1u);
    // The capture still receives a document, but one without pages.
    EXPECT_EQ(capture.documents[0].PageCount(), 0);
    EXPECT_EQ(gResultsReportForm, nullptr);
}

// The listing of all saved formulae opened over the window prints its own
// list, every stored line, not the window's.
TEST_F(CurveFormulaListings, TheListingOfAllFormulaeOverTheWindowPrintsItsOwnList) {
    // K^2 tells the two lists apart: the window leaves it out, the listing of all formulae shows
    // it.
    FunctionsIIWindow& window = Open(gFunctionsIIWindow, {QStringLiteral("X^2"), QStringLiteral("K^2")});
    test::PreviewCapture capture;
    test::ModalScript modal;
    // The script must be set up before the command is triggered, because the listing runs modally
    // and Trigger returns only once it is closed. The Close inside the script is what ends it.
    modal.Expect(QStringLiteral("Form14"), [](Form& listing) {
        test::Trigger(listing, "Ausdrucken1");
        listing.Close();
    });
    test::Trigger(window, "AlleFormeln1");
    ASSERT_EQ(capture.documents.size(), 1u);
    EXPECT_EQ(capture.documents[0].TextsOf(QStringLiteral("QRLabel1")), QStringList{"Saved formulae"});
    EXPECT_EQ(capture.documents[0].TextsOf(QStringLiteral("QRLabel2")), (QStringList{" X^2", " K^2"}));
}

}  // namespace
}  // namespace kv
