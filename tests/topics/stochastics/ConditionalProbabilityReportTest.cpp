// The print command of the conditional probability window: the four-field
// table as a grid of labels with its headings, counts and sums, then the
// twelve probabilities in two columns; nothing to print before a calculation.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../../platform/print/PdfPages.h"
#include "../../reports/TopicReportFixture.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/stochastics/ConditionalProbabilityWindow.h"

// Fills the four counts or loads an example, calculates, prints from the window's menu and checks
// either the captured report document or the text of a PDF. The table sits in single labels that
// are checked by name, while the probabilities are repeated rows of two labels, one for the name
// and one for the value. Unless a calculation has produced probabilities, the print command must
// open no preview and write no file. As the checks mostly run after the window has closed, capture
// and result variables are declared outside the steps.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

class ConditionalProbabilityReport : public test::TopicReportTest {
protected:
    // The window pointer, menu item and form name belong together; the fixture needs all three to
    // reach this window type.
    void InWindow(const std::function<void(ConditionalProbabilityWindow&)>& steps) {
        InMenuWindow("M_BedingtWahrsch", "Form227", gConditionalProbabilityWindow, steps);
    }
    static void Print(ConditionalProbabilityWindow& w) { test::Trigger(w, "Ausdrucken1"); }
};

TEST_F(ConditionalProbabilityReport, PrintsTheTableAndTheProbabilities) {
    test::PreviewCapture capture;
    InWindow([&](ConditionalProbabilityWindow& w) {
        // Counts typed with blanks around them print without.
        w.Ed_1->SetText(QStringLiteral(" 10"));
        // The fields run row by row: 10 and 4 for event B, 15 and 23 for its contrary. The row
        // sums are therefore 14 and 38, the column sums 25 and 27, and the total 52.
        w.Ed_2->SetText(QStringLiteral("4"));
        w.Ed_3->SetText(QStringLiteral("15"));
        w.Ed_4->SetText(QStringLiteral("  23"));
        test::Click(w, "Btn_Berechnen");
        Print(w);
    });
    // One Print must give exactly one document; the ASSERT also guards the indexing that follows.
    ASSERT_EQ(capture.documents.size(), 1u);
    EXPECT_EQ(capture.reports[0], QStringLiteral("Rep_1"));
    const ReportDocument& doc = capture.documents[0];
    ASSERT_EQ(doc.PageCount(), 1);
    // Joins all texts printed under one label, so a label printed twice would give 10|10 and fail,
    // and one that did not print would give an empty string.
    const auto text = [&doc](const char* name) { return doc.TextsOf(QString::fromLatin1(name)).join(u'|'); };
    EXPECT_EQ(text("QRLabel1"), QStringLiteral("Conditional probability"));
    // Listed in reading order, row by row, although the label numbers run down the columns: 159,
    // 160 and 161 are the counts and sum of event A.
    const struct {
        const char* label;
        const char* text;
    } grid[] = {
        {"QRLabel158", "Event A"}, {"QRLabel162", "Contra event on A (~A)"}, {"QRLabel35", "Sum"},
        {"QRLabel32", "Event B"},  {"QRLabel159", "10"}, {"QRLabel163", "4"}, {"QRLabel166", "14"},
        {"QRLabel33", "Contra event on B (~B)"}, {"QRLabel160", "15"}, {"QRLabel164", "23"}, {"QRLabel167", "38"},
        {"QRLabel34", "Sum"}, {"QRLabel161", "25"}, {"QRLabel165", "27"}, {"QRLabel168", "52"},
        {"QRLabel6", "Probabilities"},
    };
    for (const auto& g : grid) EXPECT_EQ(text(g.label), QString::fromLatin1(g.text)) << g.label;
    // The empty corner prints nothing.
    EXPECT_TRUE(doc.TextsOf(QStringLiteral("QRLabel31")).isEmpty());
    // Names and values are two separate lists, so their order must agree: the fifth name P(A|B)
    // belongs to the fifth value, 10/14 = 0.71429.
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel2")),
              (QStringList{" P(A) =", " P(~A) =", " P(B) =", " P(~B) =", " P(A|B) =", " P(~A|B) =", " P(A|~B) =",
                           " P(~A|~B) =", " P(B|A) =", " P(~B|A) =", " P(B|~A) =", " P(~B|~A) ="}));
    // Values are rounded to five decimals and lose trailing zeros: 25/52 gives 0.48077, but 10/25
    // gives 0.4.
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel4")),
              (QStringList{" 0.48077", " 0.51923", " 0.26923", " 0.73077", " 0.71429", " 0.28571", " 0.39474",
                           " 0.60526", " 0.4", " 0.6", " 0.14815", " 0.85185"}));
    for (const char* off : {"QRLabel5", "QRLabel7", "QRLabel8", "QRLabel9", "QRLabel10"})
        EXPECT_TRUE(doc.TextsOf(QString::fromLatin1(off)).isEmpty()) << off;
}

TEST_F(ConditionalProbabilityReport, NoProbabilitiesNoPage) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    test::PreviewShown shown;
    // Lives to the end of the test, so the check for a missing file looks into a folder that still
    // exists.
    QTemporaryDir dir;
    InWindow([&](ConditionalProbabilityWindow& w) {
        // Before a calculation, and after one that found a zero sum.
        shown = test::PrintPreviewToPdf([&] { Print(w); }, dir.filePath(QStringLiteral("none.pdf")));
        // Zero windows means that the print command ended before any preview was opened.
        EXPECT_EQ(shown.Windows, 0);
        EXPECT_EQ(gResultsReportForm, nullptr);
        // Two zeros in the first row make the sum of event B 0 whatever the other fields hold, so
        // P(A|B) would divide by zero and no probabilities are produced.
        w.Ed_1->SetText(QStringLiteral("0"));
        w.Ed_2->SetText(QStringLiteral("0"));
        test::Click(w, "Btn_Berechnen");
        shown = test::PrintPreviewToPdf([&] { Print(w); }, dir.filePath(QStringLiteral("none.pdf")));
        EXPECT_EQ(shown.Windows, 0);
    });
    // One check serves both attempts, as they were given the same file name.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none.pdf"))));
    EXPECT_EQ(gResultsReportForm, nullptr);
}

TEST_F(ConditionalProbabilityReport, PrintedToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("conditional.pdf"));
    test::PreviewShown shown;
    InWindow([&](ConditionalProbabilityWindow& w) {
        // Loads the counts 33, 14, 5 and 77 and their probabilities; no click on the calculate
        // button is needed before printing.
        test::Trigger(w, "Beispiel21");
        shown = test::PrintPreviewToPdf([&] { Print(w); }, pdf, QStringLiteral("preview-conditional"));
    });
    EXPECT_EQ(shown.Windows, 1);
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    // Labels at the same height come back as one line: a table row reads as heading, two counts
    // and sum, and a probability as name and value. For instance 33 + 14 = 47 and P(A|B) = 33/47 =
    // 0.70213.
    const QStringList expected = {
        "Conditional probability",
        "Event A Contra event on A (~A) Sum",
        "Event B 33 14 47",
        "Contra event on B (~B) 5 77 82",
        "Sum 38 91 129",
        "Probabilities",
        "P(A) = 0.29457",
        "P(~A) = 0.70543",
        "P(B) = 0.36434",
        "P(~B) = 0.63566",
        "P(A|B) = 0.70213",
        "P(~A|B) = 0.29787",
        "P(A|~B) = 0.06098",
        "P(~A|~B) = 0.93902",
        "P(B|A) = 0.86842",
        "P(~B|A) = 0.13158",
        "P(B|~A) = 0.15385",
        "P(~B|~A) = 0.84615",
        "Page : 1",
    };
    // Comparing one joined string checks the order of the lines as well as their text.
    EXPECT_EQ(test::PdfPageLines(pdf, 1).join(u'|').toStdString(), expected.join(u'|').toStdString());
}

}  // namespace
}  // namespace kv
