// The listing report form's three reports in the real preview window,
// printed from there into PDF files and read back with pdftotext: the pages,
// and on each page its texts from top to bottom.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "../platform/print/PdfPages.h"
#include "ListingReportFixture.h"
#include "ReportFormFixture.h"
#include "platform/base/NumberText.h"
#include "topics/algebra/PrintColumns.h"
#include "topics/numbers/SelfDefinedLibraryWindow.h"
#include "topics/numbers/PropositionalLogicWindow.h"
#include "topics/stochastics/MeasuredValuesWindow.h"

namespace kv {
namespace {

using test::ListingWindows;

class ListingReportPdf : public testing::Test {
protected:
    void SetUp() override {
        if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    }
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir_;
    test::FixedPrintTime time_;
    ListingWindows windows_;
};

// Width and height of the first page in points, as pdfinfo reads them.
QSizeF PdfPageSize(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    if (!process.waitForFinished(20000) || process.exitCode() != 0) return {};
    static const QRegularExpression size(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"));
    const QRegularExpressionMatch m = size.match(QString::fromUtf8(process.readAllStandardOutput()));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// The measured values over three pages: each page starts with the time of
// printing and the title, lists its values in order and ends with its number.
TEST_F(ListingReportPdf, ALongListingRunsOverSeveralPages) {
    QStringList values;
    for (int n = 1; n <= 70; ++n) values << IntToStr(n) + QStringLiteral(".25");
    MeasuredValuesWindow& f = windows_.Open(gMeasuredValuesWindow);
    f.Lb_Werte = ListingWindows::Add<ListBox>(f, "Lb_Werte", values);
    const QString path = Path("listing.pdf");
    const test::PreviewShown shown = test::PrintPreviewToPdf(
        [] { test::PrintListing(13, &ListingReportForm::Rep); }, path, QStringLiteral("preview-listing"));
    EXPECT_EQ(shown.Windows, 1);
    EXPECT_EQ(shown.Pages, 3);
    ASSERT_EQ(test::PdfPageCount(path), 3);
    const QSizeF size = PdfPageSize(path);
    EXPECT_LT(size.width(), size.height());
    const int firstRow[] = {1, 35, 69}, lastRow[] = {34, 68, 70};
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        QStringList expected{test::FixedPrintTime::Text(),
                             QStringLiteral("Statistical analysis of measured values - measured values")};
        for (int n = firstRow[page - 1]; n <= lastRow[page - 1]; ++n) expected << IntToStr(n) + QStringLiteral(".25");
        expected << QStringLiteral("Page : ") + IntToStr(page);
        EXPECT_EQ(test::PdfPageLines(path, page), expected);
    }
    EXPECT_EQ(gListingReportForm, nullptr);
}

// Three columns under their headings, row by row.
TEST_F(ListingReportPdf, TheDefinedVariablesPrintUnderTheirHeadings) {
    SelfDefinedLibraryWindow& f = test::OpenFormulaLibrary(windows_);
    f.Lb_Variable->Items().Assign({"G", "C"});
    f.Lb_Wert->Items().Assign({"9.81", "299792458"});
    f.Lb_Variable_Text->Items().Assign({"gravity", "speed of light"});
    const QString path = Path("variables.pdf");
    const test::PreviewShown shown = test::PrintPreviewToPdf(
        [] { test::PrintListing(66, &ListingReportForm::Rep); }, path, QStringLiteral("preview-variables"));
    EXPECT_EQ(shown.Windows, 1);
    ASSERT_EQ(test::PdfPageCount(path), 1);
    EXPECT_EQ(test::PdfPageLines(path, 1),
              (QStringList{test::FixedPrintTime::Text(), "Formula library - Defined variables", "Variable Value Text",
                           "G 9.81 gravity", "C 299792458 speed of light", "Page : 1"}));
}

TEST_F(ListingReportPdf, TheTruthTablePrintsItsColumnsUnderTheirHeadings) {
    PropositionalLogicWindow& f = windows_.Open(gPropositionalLogicWindow);
    f.Ed_Formel = ListingWindows::Add<Edit>(f, "Ed_Formel");
    f.Ed_Formel->SetText(QStringLiteral("A OR C"));
    f.Lb_Logik = ListingWindows::Add<ListBox>(f, "Lb_Logik", {"1", "2", "3", "4"});
    LogicTableColumns = std::make_unique<std::array<QStringList, 6>>();
    windows_.AtEnd([] { LogicTableColumns.reset(); });
    (*LogicTableColumns)[0] = {"0", "0", "1", "1"};
    (*LogicTableColumns)[2] = {"0", "1", "0", "1"};
    (*LogicTableColumns)[5] = {"0", "1", "1", "1"};
    const QString path = Path("logic.pdf");
    const test::PreviewShown shown = test::PrintPreviewToPdf(
        [] { test::PrintListing(67, &ListingReportForm::Rep1); }, path, QStringLiteral("preview-truth-table"));
    EXPECT_EQ(shown.Windows, 1);
    ASSERT_EQ(test::PdfPageCount(path), 1);
    EXPECT_EQ(test::PdfPageLines(path, 1),
              (QStringList{test::FixedPrintTime::Text(), "Propositional logic", "F = f(A,B,C,D,E) = A OR C",
                           "A C F (result)", "0 0 0", "0 1 1", "1 0 1", "1 1 1", "Page : 1"}));
}

// Landscape pages; the title on the first page only; no page footer.
TEST_F(ListingReportPdf, TheColumnReportPrintsLandscapeWithItsTitleOnce) {
    LinSysPrintColumns = std::make_unique<PrintColumns10>();
    windows_.AtEnd([] { LinSysPrintColumns.reset(); });
    for (int r = 1; r <= 30; ++r)
        for (int k = 0; k < 10; ++k) (*LinSysPrintColumns)[std::size_t(k)] << QStringLiteral("x%1.%2").arg(r).arg(k);
    const QString path = Path("columns.pdf");
    const test::PreviewShown shown = test::PrintPreviewToPdf(
        [] { test::PrintListing(87, &ListingReportForm::Rep2); }, path, QStringLiteral("preview-columns"));
    EXPECT_EQ(shown.Windows, 1);
    // 718.1 units between the margins: 24 rows of 28 under the title of 40,
    // then 6 more.
    ASSERT_EQ(test::PdfPageCount(path), 2);
    const QSizeF size = PdfPageSize(path);
    EXPECT_GT(size.width(), size.height());
    auto row = [](int r) {
        QStringList cells;
        for (int k = 0; k < 10; ++k) cells << QStringLiteral("x%1.%2").arg(r).arg(k);
        return cells.join(u' ');
    };
    QStringList first{QStringLiteral("Matrices")}, second;
    for (int r = 1; r <= 24; ++r) first << row(r);
    for (int r = 25; r <= 30; ++r) second << row(r);
    EXPECT_EQ(test::PdfPageLines(path, 1), first);
    EXPECT_EQ(test::PdfPageLines(path, 2), second);
}

// Nothing to list: no preview window opens (no empty page, no "1 / 0"), no
// file is written, and the form is released.
TEST_F(ListingReportPdf, AnEmptyListingOpensNoPreviewWindow) {
    MeasuredValuesWindow& f = windows_.Open(gMeasuredValuesWindow);
    f.Lb_Ergebnisse = ListingWindows::Add<ListBox>(f, "Lb_Ergebnisse");
    const QString path = Path("empty.pdf");
    EXPECT_EQ(test::PrintPreviewToPdf([] { test::PrintListing(14, &ListingReportForm::Rep); }, path).Windows, 0);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(gListingReportForm, nullptr);
}

}  // namespace
}  // namespace kv
