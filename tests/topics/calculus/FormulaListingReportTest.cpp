// "Print preview" of "Mathematical functions I": its saved formulas, one a
// row, under the title of explicit formulas, page after page.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "topics/calculus/FunctionsIWindow.h"
#include "platform/base/NumberText.h"
#include "platform/base/TextFiles.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

class FormulaListingReport : public testing::Test {
protected:
    void SetUp() override { QDir().mkpath(folder_.Path() + QStringLiteral("/Formulas")); }
    void TearDown() override {
        test::DropReportForm();
        if (gFunctionsIWindow) gFunctionsIWindow->Free();
        test::ProcessDeferredDeletes();
    }
    // Opens the window over a formula store of the given lines.
    FunctionsIWindow& Open(const QStringList& store) {
        WriteTextLines(folder_.Path() + QStringLiteral("/Formulas/fornorm.fxx"), store);
        CreateFormIfNeeded(gFunctionsIWindow);
        gFunctionsIWindow->Show();
        return *gFunctionsIWindow;
    }

    test::TempProgramFolder folder_;
    test::MessageBoxScript boxes_;
};

TEST_F(FormulaListingReport, ListsTheSavedFormulasOverPagesUnderTheSameTitle) {
    QStringList store;
    for (int n = 1; n <= 45; ++n) store << QStringLiteral("X^") + IntToStr(n);
    store[0] = QStringLiteral("2 * SIN(X)");             // printed as stored, blanks included
    FunctionsIWindow& window = Open(store);
    ASSERT_EQ(window.Lb_Formeln->Items().Count(), 45);

    test::PreviewCapture capture;
    test::Trigger(window, "M_Vorschau");
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    // 1046.9 units between the margins, less the 40 of the title band and the
    // 41 of the footer, hold 37 rows of 26.
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel1")), QStringList(2, QStringLiteral("Saved formulae in explicit form")));
    QStringList rows;
    for (const QString& formula : store) rows << u' ' + formula;
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel2")), rows);
    EXPECT_EQ(doc.Pages[0].Texts.size(), 37u + 3);
    EXPECT_EQ(doc.Pages[1].Texts.size(), 8u + 3);
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRSysData3")), (QStringList{"1", "2"}));
    const double margin = 10 * kReportUnitsPerMm;
    EXPECT_NEAR(doc.Pages[1].FindText(QStringLiteral("QRLabel2"))->Box.top(), margin + 40 + 8, 1e-6);
    EXPECT_EQ(capture.reprints[0].TextsOf(QStringLiteral("QRLabel2")), rows);
    EXPECT_EQ(gResultsReportForm, nullptr);
    EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(FormulaListingReport, NoSavedFormulaGivesNoPage) {
    FunctionsIWindow& window = Open({});
    test::PreviewCapture capture;
    test::Trigger(window, "M_Vorschau");
    ASSERT_EQ(capture.documents.size(), 1u);
    EXPECT_EQ(capture.documents[0].PageCount(), 0);
    EXPECT_EQ(gResultsReportForm, nullptr);
}

// Printed from the preview window into a PDF file, a long list runs over
// three pages, each with the title first, its formulas in order and the page
// number last.
TEST_F(FormulaListingReport, PrintsALongListToPdfPageByPage) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QStringList store;
    for (int n = 1; n <= 80; ++n) store << QStringLiteral("SIN(X)+") + IntToStr(n);
    FunctionsIWindow& window = Open(store);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("formulas.pdf"));
    const test::PreviewShown shown =
        test::PrintPreviewToPdf([&] { test::Trigger(window, "M_Vorschau"); }, path, QStringLiteral("preview-formulas"));
    EXPECT_EQ(shown.Windows, 1);
    // 37 rows a page: 37 + 37 + 6, in the preview as on paper.
    EXPECT_EQ(shown.Pages, 3);
    ASSERT_EQ(test::PdfPageCount(path), 3);
    const int firstRow[] = {1, 38, 75}, lastRow[] = {37, 74, 80};
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        QStringList expected{QStringLiteral("Saved formulae in explicit form")};
        for (int n = firstRow[page - 1]; n <= lastRow[page - 1]; ++n) expected << QStringLiteral("SIN(X)+") + IntToStr(n);
        expected << QStringLiteral("Page : ") + IntToStr(page);
        EXPECT_EQ(test::PdfPageLines(path, page), expected);
    }
    EXPECT_EQ(gResultsReportForm, nullptr);
}

// No saved formula: the report has no page, so no preview window opens and
// nothing can be printed; the form is released all the same.
TEST_F(FormulaListingReport, AnEmptyListOpensNoPreviewWindow) {
    FunctionsIWindow& window = Open({});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.pdf"));
    EXPECT_EQ(test::PrintPreviewToPdf([&] { test::Trigger(window, "M_Vorschau"); }, path).Windows, 0);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(gResultsReportForm, nullptr);
    EXPECT_EQ(ReportList1, nullptr);
    EXPECT_TRUE(boxes_.Shown().empty());
}

}  // namespace
}  // namespace kv
