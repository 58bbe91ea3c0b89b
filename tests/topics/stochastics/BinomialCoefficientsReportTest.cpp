// The print command of the binomial coefficients window: "n = " under the
// title, then the table's rows with k and the coefficient in two columns,
// over as many pages as they need; the single value is not printed.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../../platform/print/PdfPages.h"
#include "../../reports/TopicReportFixture.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/stochastics/BinomialCoefficientsWindow.h"

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

class BinomialCoefficientsReport : public test::TopicReportTest {
protected:
    void InWindow(const std::function<void(BinomialCoefficientsWindow&)>& steps) {
        InMenuWindow("M_Binomialkoeff", "Form338", gBinomialCoefficientsWindow, steps);
    }
    static void Print(BinomialCoefficientsWindow& w) { test::Trigger(w, "Ausdrucken1"); }
};

TEST_F(BinomialCoefficientsReport, PrintsTheRowsOfTheTable) {
    test::PreviewCapture capture;
    InWindow([&](BinomialCoefficientsWindow& w) {
        w.Ed_n->SetText(QStringLiteral("4"));
        test::Click(w, "Btn_Tabelle");
        // A single value beside the table is not printed.
        w.Ed_N_Einzel->SetText(QStringLiteral("20"));
        w.Ed_K->SetText(QStringLiteral("7"));
        test::Click(w, "Btn_Einzelwert");
        Print(w);
    });
    ASSERT_EQ(capture.documents.size(), 1u);
    EXPECT_EQ(capture.reports[0], QStringLiteral("Rep_1"));
    const ReportDocument& doc = capture.documents[0];
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Binomial coefficients")});
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel31")), QStringList{QStringLiteral("n = 4")});
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel2")), (QStringList{" k = 3", " k = 2", " k = 1"}));
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel4")), (QStringList{" 4", " 6", " 4"}));
    for (const char* off : {"QRLabel5", "QRLabel6", "QRLabel10", "QRLabel32", "QRLabel35"})
        EXPECT_TRUE(doc.TextsOf(QString::fromLatin1(off)).isEmpty()) << off;
    for (const PlacedText& placed : doc.Pages.front().Texts)
        EXPECT_FALSE(placed.Text.contains(QStringLiteral("77520"))) << placed.Name.toStdString();
}

TEST_F(BinomialCoefficientsReport, ALongCoefficientGoesOnOverTheFollowingRows) {
    test::PreviewCapture capture;
    QString c500;
    InWindow([&](BinomialCoefficientsWindow& w) {
        w.Ed_n->SetText(QStringLiteral("999"));
        test::Click(w, "Btn_Tabelle");
        c500 = w.ListBox1->Items()[498].section(u'\t', 1);
        Print(w);
    });
    ASSERT_EQ(c500.size(), 300);
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    const QStringList ks = doc.TextsOf(QStringLiteral("QRLabel2"));
    const QStringList digits = doc.TextsOf(QStringLiteral("QRLabel4"));
    ASSERT_EQ(ks.size(), digits.size());
    // C(999, 500) takes five rows of 60 digits, the first under "k = 500".
    const qsizetype row = ks.indexOf(QStringLiteral(" k = 500"));
    ASSERT_GE(row, 0);
    ASSERT_LE(row + 5, ks.size());
    QString joined;
    for (qsizetype i = row; i < row + 5; ++i) {
        EXPECT_EQ(ks[i], i == row ? QStringLiteral(" k = 500") : QStringLiteral(" "));
        EXPECT_LE(digits[i].size(), 61);
        joined += digits[i].mid(1);
    }
    EXPECT_EQ(joined, c500);
    EXPECT_EQ(ks[row + 5], QStringLiteral(" k = 499"));
    // The short coefficients keep one row each, and every row of the table is there.
    EXPECT_EQ(ks.first(), QStringLiteral(" k = 998"));
    EXPECT_EQ(ks.count(QStringLiteral(" ")) + 998, ks.size());
    // No text runs past the paper's right margin.
    constexpr double kPaperRightMargin = (210.0 - 10.0) / 25.4 * 96;   // layout units from the paper's left edge
    for (const ReportPage& page : doc.Pages)
        for (const PlacedText& placed : page.Texts)
            ASSERT_LE(placed.Box.right(), kPaperRightMargin) << placed.Text.toStdString();
}

TEST_F(BinomialCoefficientsReport, AnEmptyTableHasNoPage) {
    test::PreviewCapture capture;
    InWindow([&](BinomialCoefficientsWindow& w) {
        Print(w);
        // One element gives no row either.
        w.Ed_n->SetText(QStringLiteral("1"));
        test::Click(w, "Btn_Tabelle");
        Print(w);
    });
    ASSERT_EQ(capture.documents.size(), 2u);
    EXPECT_EQ(capture.documents[0].PageCount(), 0);
    EXPECT_EQ(capture.documents[1].PageCount(), 0);
}

TEST_F(BinomialCoefficientsReport, ALongTableRunsOverSeveralPages) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("binomial.pdf"));
    test::PreviewShown shown;
    InWindow([&](BinomialCoefficientsWindow& w) {
        test::Trigger(w, "Beispiell11");
        shown = test::PrintPreviewToPdf([&] { Print(w); }, pdf, QStringLiteral("preview-binomial"));
    });
    EXPECT_EQ(shown.Windows, 1);
    const int pages = test::PdfPageCount(pdf);
    EXPECT_EQ(shown.Pages, pages);
    ASSERT_EQ(pages, 3);
    // Every page repeats the header; the rows follow on from page to page.
    QStringList rows;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        QStringList lines = test::PdfPageLines(pdf, page);
        ASSERT_GE(lines.size(), 4);
        EXPECT_EQ(lines.takeFirst(), QStringLiteral("Binomial coefficients"));
        EXPECT_EQ(lines.takeFirst(), QStringLiteral("n = 80"));
        EXPECT_EQ(lines.takeLast(), QStringLiteral("Page : ") + QString::number(page));
        rows << lines;
    }
    ASSERT_EQ(rows.size(), 79);
    EXPECT_EQ(rows.first(), QStringLiteral("k = 79 80"));
    EXPECT_EQ(rows[39], QStringLiteral("k = 40 107507208733336176461620"));
    EXPECT_EQ(rows[78], QStringLiteral("k = 1 80"));
}

}  // namespace
}  // namespace kv
