// The print command of "Parabola - Straight line", from the main menu to the
// printed page: the title, the line of both functions, a blank line and the
// window's analysis in its order; before any calculation only the first two.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../../platform/print/PdfPages.h"
#include "../../reports/TopicReportFixture.h"
#include "platform/ui/MaskEdit.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/algebra/ParabolaLineWindow.h"

namespace kv {
namespace {

class ParabolaLineReport : public test::TopicReportTest {
protected:
    void InWindow(const std::function<void(ParabolaLineWindow&)>& steps) {
        InMenuWindow("M_ParabelGerade1", "Form80", gParabolaLineWindow, steps);
    }
};

// Each row of the single column after the cell's blank.
QStringList Rows(const QStringList& lines) {
    QStringList rows;
    for (const QString& line : lines) rows << u' ' + line;
    return rows;
}

TEST_F(ParabolaLineReport, RowsHoldTheFunctionsAndTheAnalysisInTheWindowsOrder) {
    test::PreviewCapture capture;
    QStringList memo;
    InWindow([&](ParabolaLineWindow& w) {
        test::Trigger(w, "Beispiel3");   // example 2: two parabolas
        memo = w.Memo1->Text().split(u'\n');
        test::Trigger(w, "Drucken11");
        // The window stays as it was.
        EXPECT_EQ(w.Memo1->Text().split(u'\n'), memo);
    });
    ASSERT_EQ(memo.size(), 26);
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    EXPECT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Quadratic functions")});
    QStringList expected{QStringLiteral("f1(x) = X^2+4*X   f2(x) = 0.2*X^2+1*X-2"), QString()};
    expected << memo;
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel2")), Rows(expected));
    // The other columns and headings print nothing (the heading label an empty text).
    for (const char* off : {"QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7", "QRLabel10", "QRLabel31", "QRLabel35"})
        EXPECT_TRUE(doc.TextsOf(QString::fromLatin1(off)).isEmpty()) << off;
    // Printing from the preview gives the same pages.
    ASSERT_EQ(capture.reprints.size(), 1u);
    EXPECT_EQ(capture.reprints[0].TextsOf(QStringLiteral("QRLabel2")), Rows(expected));
}

TEST_F(ParabolaLineReport, BeforeAnyCalculationOnlyTheFunctionsLineAndABlankLine) {
    test::PreviewCapture capture;
    InWindow([&](ParabolaLineWindow& w) {
        test::Click(w, "Rb_6");   // the vertex form of function 2 has a term even at d = e = 0
        test::Trigger(w, "Drucken11");
    });
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    EXPECT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel2")),
              (QStringList{QStringLiteral(" f1(x) =    f2(x) = (X+0)^2"), QStringLiteral(" ")}));
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Quadratic functions")});
}

TEST_F(ParabolaLineReport, PrintedToPdfWithADecimalComma) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    test::ScopedDecimalSeparator comma(u',');
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("parabola.pdf"));
    InWindow([&](ParabolaLineWindow& w) {
        test::Trigger(w, "Beispiel1");   // example 1: a line and a parabola
        const test::PreviewShown shown =
            test::PrintPreviewToPdf([&] { test::Trigger(w, "Drucken11"); }, pdf, QStringLiteral("preview"));
        EXPECT_EQ(shown.Windows, 1);
        EXPECT_EQ(shown.Pages, 1);
    });
    EXPECT_EQ(test::PdfPageCount(pdf), 1);
    const QStringList lines = test::PdfPageLines(pdf, 1);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Quadratic functions"));
    EXPECT_EQ(lines[1], QStringLiteral("f1(x) = -0,4*X+1 f2(x) = -0,4*X^2+1*X+3"));
    EXPECT_EQ(lines[2], QStringLiteral("FUNCTIONAL ANALYSIS - FUNCTION 1"));
    test::ExpectInOrder(lines, {"Type: Straight line", "Equation: Y = -0,4*X+1", "Zero: Z1(2,5 / 0)",
                                "FUNCTIONAL ANALYSIS - FUNCTION 2", "Type: Parabola",
                                "Vertex point: V(1,25 / 3,625)", "Discriminant: D= 9,0625",
                                "Zeros: Z1(4,2604 / 0) , Z2(-1,7604 / 0)", "Opened downwards",
                                "INTERSECTION POINTS OF BOTH FUNCTIONS", "Intersection point: IP1(4,58945 / -0,83578)",
                                "Intersection point: IP2(-1,08945 / 1,43578)"});
}

}  // namespace
}  // namespace kv
