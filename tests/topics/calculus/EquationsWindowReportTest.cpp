// The print preview of the "Equations" window, from the main menu to the
// printed page: title, the equation on one or two lines, the analysis range
// and the numbered solutions; an empty side prints no rows and so no page.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "core/forms/NumberFields.h"
#include "platform/ui/MaskEdit.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/calculus/EquationsWindow.h"

namespace kv {
namespace {

// Fixture that drives the window through the main menu. InWindow() opens it modally and runs the
// steps inside it, a PreviewCapture made by the test beforehand collects the printed documents,
// and Rows() turns a document into plain strings to compare.
class EquationsWindowReport : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    void InWindow(const std::function<void(EquationsWindow&)>& steps) {
        test::ModalScript modal;
        // Set before the menu item is triggered, because that call does not return until the modal
        // window is closed.
        modal.Expect(QStringLiteral("Form75"), [&](Form& f) {
            steps(static_cast<EquationsWindow&>(f));
            // The steps may have closed the window themselves, so the global is checked first. If
            // it is still set, the window must be closed here to end the modal call.
            if (gEquationsWindow) gEquationsWindow->Close();
        });
        test::Trigger(*gMainWindow, "M_Gleichungen");
        // Clears away the closed window, so that tests calling InWindow() in a loop do not carry
        // it into the next round.
        test::ProcessDeferredDeletes();
    }
    // The rows of the single column, without the cell's leading blank.
    static QStringList Rows(const ReportDocument& doc) {
        QStringList rows;
        // Only the ends are trimmed: blanks within a row stay, as in "X1 :  x1 = -2", and a blank
        // separating row becomes an empty string that still counts as a row.
        for (const QString& text : doc.TextsOf(QStringLiteral("QRLabel2"))) rows << text.trimmed();
        return rows;
    }
};

TEST_F(EquationsWindowReport, PrintsTheEquationTheRangeAndTheNumberedSolutions) {
    // Must exist before the print command is triggered, as it catches the preview that the command
    // opens.
    test::PreviewCapture capture;
    InWindow([](EquationsWindow& w) {
        test::Trigger(w, "Beispiel1numerisch1");
        test::Trigger(w, "Ausdrucken1");
    });
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    EXPECT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Results of equations")});
    // The example equation gives x^2 = 4, hence the two solutions -2 and 2. The empty strings are
    // the separating rows.
    EXPECT_EQ(Rows(doc), (QStringList{"Equation : X^2-3 = 1", "", "Analysis range : -10.000 <= x <= 10.000", "",
                                      "Results :", "X1 :  x1 = -2", "X2 :  x2 = 2"}));
    // These labels must not print anything in this report.
    for (const char* off : {"QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7", "QRLabel8", "QRLabel31", "QRLabel34"})
        EXPECT_TRUE(doc.TextsOf(QString::fromLatin1(off)).isEmpty()) << off;
    // Printing from the preview makes the same page again.
    ASSERT_EQ(capture.reprints.size(), 1u);
    EXPECT_EQ(Rows(capture.reprints[0]), Rows(doc));
}

TEST_F(EquationsWindowReport, LongSidesPrintTheRightSideOnALineOfItsOwn) {
    const QString left30(30, u'1');
    struct Case {
        QString right;
        QStringList head;
    };
    // The two cases stand on either side of the limit: 49 characters in both sides together still
    // fit on one line, 50 do not. The " = " between them is not part of these sums.
    const Case cases[] = {
        // 30 + 20 characters: two lines.
        {QString(20, u'2'), {QStringLiteral("Equation : ") + left30 + QStringLiteral(" ="), QString(20, u'2')}},
        // 30 + 19 characters: one line.
        {QString(19, u'2'), {QStringLiteral("Equation : ") + left30 + QStringLiteral(" = ") + QString(19, u'2')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right.size());
        test::PreviewCapture capture;
        InWindow([&](EquationsWindow& w) {
            // Sides not calculated yet: the head alone.
            test::SetText(w, "Ed_Gl_Links", left30);
            test::SetText(w, "Ed_Gl_Rechts", c.right);
            w.Ed_Von->SetText(QStringLiteral("-2.5"));
            w.Ed_Bis->SetText(QStringLiteral("4"));
            // Run after both texts are set and before printing. The entries -2.5 and 4 are
            // expected in the report as -2.500 and 4.000.
            AlignMaskEditNumbers({w.Ed_Von, w.Ed_Bis});
            test::Trigger(w, "Ausdrucken1");
        });
        ASSERT_EQ(capture.documents.size(), 1u);
        // The same for both cases; with a head of one or two rows the report has five or six. No
        // solution follows "Results :" because nothing was calculated.
        const QStringList rest{"", "Analysis range : -2.500 <= x <= 4.000", "", "Results :"};
        EXPECT_EQ(Rows(capture.documents[0]), c.head + rest);
    }
}

TEST_F(EquationsWindowReport, AnEmptySidePrintsNoRows) {
    for (const char* side : {"Ed_Gl_Links", "Ed_Gl_Rechts"}) {
        SCOPED_TRACE(side);
        test::PreviewCapture capture;
        InWindow([&](EquationsWindow& w) {
            // Loading the example first fills both sides, so the side blanked next is the only
            // reason for the empty report.
            test::Trigger(w, "Beispiel1numerisch1");
            // Two blanks, not an empty text: a side made of blanks counts as empty too.
            test::SetText(w, side, QStringLiteral("  "));
            test::Trigger(w, "Ausdrucken1");
        });
        // The preview is still made, so there is one document, though it has no pages.
        ASSERT_EQ(capture.documents.size(), 1u);
        // A report without rows has no page.
        EXPECT_EQ(capture.documents[0].PageCount(), 0);
        EXPECT_TRUE(Rows(capture.documents[0]).isEmpty());
    }
}

TEST_F(EquationsWindowReport, PrintedToPdf) {
    // The text is read back with an external tool, so the test is skipped where that is not
    // installed.
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("equations.pdf"));
    InWindow([&](EquationsWindow& w) {
        test::Trigger(w, "Beispiel2numerisch1");
        const test::PreviewShown shown =
            test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf, QStringLiteral("preview"));
        EXPECT_EQ(shown.Windows, 1);
        EXPECT_EQ(shown.Pages, 1);
    });
    const QStringList lines = test::PdfPageLines(pdf, 1);
    // Title, equation, range, "Results :" and two solutions make six lines; the check guards the
    // indexes up to 5 used below.
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("Results of equations"));
    // The separating rows do not appear among the lines read from the PDF, so these three follow
    // each other directly.
    EXPECT_EQ(lines.mid(1, 3), (QStringList{"Equation : X^2+2*X = COS(X)", "Analysis range : -10.000 <= x <= 10.000",
                                            "Results :"}));
    // Only the beginning is compared, since the solutions of this equation are not whole numbers.
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("X1 : x1 = "))) << lines[4].toStdString();
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("X2 : x2 = "))) << lines[5].toStdString();
}

}  // namespace
}  // namespace kv
