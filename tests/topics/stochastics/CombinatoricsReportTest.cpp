// The print command of the combinatorial analysis window, from the main menu
// to the printed page: the title, the chosen group's name and one line per
// input and count, an empty line between them.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../../platform/print/PdfPages.h"
#include "../../reports/TopicReportFixture.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/stochastics/CombinatoricsWindow.h"

// Prints from the window's own menu and checks the result at two levels: the report documents
// caught by a PreviewCapture, and the text read back from a real PDF. InWindow opens and closes
// the window around the steps, and Print triggers the menu item inside them. The captured
// documents are examined after the window has gone, so they do not depend on it. What is printed
// follows the group chosen at that moment, and printing does not need a calculation first.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

class CombinatoricsReport : public test::TopicReportTest {
protected:
    // Passes the global window pointer along with the menu item and form name, so the shared
    // fixture can work with this window type.
    void InWindow(const std::function<void(CombinatoricsWindow&)>& steps) {
        InMenuWindow("M_Kombinatorik", "Form92", gCombinatoricsWindow, steps);
    }
    static void Print(CombinatoricsWindow& w) { test::Trigger(w, "Ausdrucken1"); }
};

TEST_F(CombinatoricsReport, PrintsTheCountsOfTheChosenGroup) {
    // Must exist before the first Print, since it collects the documents; they are stored in print
    // order, upper group first.
    test::PreviewCapture capture;
    InWindow([&](CombinatoricsWindow& w) {
        // Read before anything is calculated: the print item is available from the start.
        EXPECT_TRUE(w.PrintItems.at(0)->Enabled());
        test::Trigger(w, "Beispiel21");
        Print(w);
        // The example chooses the lower group while the upper one still holds its counts, so the
        // second page also shows that those are left out.
        test::Trigger(w, "Beispiel31");
        Print(w);
    });
    // An ASSERT, because the indexing below would run past the end if a print were missing.
    ASSERT_EQ(capture.documents.size(), 2u);
    EXPECT_EQ(capture.reports[0], QStringLiteral("Rep_1"));
    const ReportDocument& upper = capture.documents[0];
    ASSERT_EQ(upper.PageCount(), 1);
    EXPECT_EQ(upper.TextsOf(QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Combinatorial analysis")});
    EXPECT_EQ(upper.TextsOf(QStringLiteral("QRLabel6")),
              QStringList{QStringLiteral("Permutation / Variation / Combination")});
    // Each row begins with a blank, and the separating row is a single blank instead of an empty
    // string. Two inputs, the separator and five counts make eight rows.
    EXPECT_EQ(upper.TextsOf(QStringLiteral("QRLabel2")),
              (QStringList{" Total number of elements n: 8", " Number of selected elements k: 5", " ",
                           " Permutation n!: 40320", " Variation without repetition : 6720",
                           " Variation with repetition : 32768", " Combination without repetition : 56",
                           " Combination with repetition : 792"}));
    // The other header texts and cells do not print.
    for (const char* off : {"QRLabel4", "QRLabel5", "QRLabel7", "QRLabel10", "QRLabel31", "QRLabel35"})
        EXPECT_TRUE(upper.TextsOf(QString::fromLatin1(off)).isEmpty()) << off;
    // The lower group: four rows, the third empty.
    const ReportDocument& lower = capture.documents[1];
    EXPECT_EQ(lower.TextsOf(QStringLiteral("QRLabel6")), QStringList{QStringLiteral("Permutation with repetition")});
    // Two inputs, the separator and one count; the group list is printed as entered, semicolons
    // included.
    EXPECT_EQ(lower.TextsOf(QStringLiteral("QRLabel2")),
              (QStringList{" Total number of elements n: 8", " Groups of same elements : 2;3;4", " ",
                           " Permutation with repetition: 140"}));
    EXPECT_EQ(gResultsReportForm, nullptr);
}

TEST_F(CombinatoricsReport, AnUncountedWindowPrintsItsEmptyLines) {
    test::PreviewCapture capture;
    // A fresh window has the upper group chosen, so its eight rows appear with their labels and
    // nothing after them.
    InWindow([&](CombinatoricsWindow& w) { Print(w); });
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel2")),
              (QStringList{" Total number of elements n: ", " Number of selected elements k: ", " ",
                           " Permutation n!: ", " Variation without repetition : ", " Variation with repetition : ",
                           " Combination without repetition : ", " Combination with repetition : "}));
}

TEST_F(CombinatoricsReport, PrintedToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    // Removes the folder and the PDF when the test ends, so the file must be read before this goes
    // out of scope.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("combinatorics.pdf"));
    // Declared outside the steps because they return nothing, and the figures are checked after
    // the window has closed.
    test::PreviewShown shown;
    InWindow([&](CombinatoricsWindow& w) {
        test::Trigger(w, "Beispiell11");
        shown = test::PrintPreviewToPdf([&] { Print(w); }, pdf, QStringLiteral("preview-combinatorics"));
    });
    EXPECT_EQ(shown.Windows, 1);
    EXPECT_EQ(shown.Pages, 1);
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    // Unlike the captured rows, the lines read from the PDF have no leading blank and the
    // separating row is absent. The page number comes last.
    const QStringList expected = {
        "Combinatorial analysis",
        "Permutation / Variation / Combination",
        "Total number of elements n: 5",
        "Number of selected elements k: 3",
        "Permutation n!: 120",
        "Variation without repetition : 60",
        "Variation with repetition : 125",
        "Combination without repetition : 10",
        "Combination with repetition : 35",
        "Page : 1",
    };
    // Joining the lines into one string makes a failure show the whole page, including missing or
    // extra lines.
    EXPECT_EQ(test::PdfPageLines(pdf, 1).join(u'|').toStdString(), expected.join(u'|').toStdString());
}

}  // namespace
}  // namespace kv
