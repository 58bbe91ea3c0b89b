// The print command of the equations window, from the main menu to the
// printed page: title, the equation line and the result rows in the
// window's order; a coefficient that is no number shows no report.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "platform/ui/MaskEdit.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/algebra/PolynomialEquationsWindow.h"

namespace kv {
namespace {

// Drives the equations window through the running application and checks the report its print
// command makes, either as a captured document or as text taken from a PDF. InWindow opens the
// window from the menu, runs a test's steps while it is open and closes it again. Anything a test
// wants to compare afterwards must be copied out within those steps.
class EquationReport : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    void InWindow(const std::function<void(PolynomialEquationsWindow&)>& steps) {
        test::ModalScript modal;
        // The expectation must be set before the menu command, because the command doesn't return
        // until the modal window is closed.
        modal.Expect(QStringLiteral("Form107"), [&](Form& f) {
            steps(static_cast<PolynomialEquationsWindow&>(f));
            // The pointer is tested first because the steps may have closed the window themselves.
            if (gPolynomialEquationsWindow) gPolynomialEquationsWindow->Close();
        });
        test::Trigger(*gMainWindow, "M_Gleichungen24");
        test::ProcessDeferredDeletes();
    }
    static void Enter(PolynomialEquationsWindow& w, std::array<const char*, 5> coefficients) {
        // The coefficients run from X^4 down to the constant, the same order as the edits in this
        // array.
        MaskEdit* edits[] = {w.Ed_4, w.Ed_3, w.Ed_2, w.Ed_1, w.Ed_0};
        for (int i = 0; i < 5; ++i) edits[i]->SetText(QString::fromLatin1(coefficients[static_cast<std::size_t>(i)]));
    }
};

TEST_F(EquationReport, PagesHoldTheEquationAndTheRowsOfTheList) {
    test::PreviewCapture capture;
    // Filled inside the window and compared after it has closed, when the list box can no longer
    // be read.
    QStringList listed;
    InWindow([&](PolynomialEquationsWindow& w) {
        // X^3 - 4X has the roots 0, 2 and -2, so all three rows are real.
        Enter(w, {"0", "1", "0", "-4", "0"});
        test::Click(w, "Btn_Berechnen");
        for (int i = 0; i < w.Lb_Gleichung->Items().Count(); ++i) listed << w.Lb_Gleichung->Items()[i];
        test::Trigger(w, "Drucken11");
        // The window stays as it was.
        EXPECT_EQ(w.Lb_Gleichung->Items().Count(), listed.size());
    });
    ASSERT_EQ(listed, (QStringList{"X1 :=  0", "X2 :=  2", "X3 :=  -2"}));
    // Stops the test unless there is exactly one document, as the next line takes the first.
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Equations of 2. to 4. degree")});
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel31")),
              QStringList{QStringLiteral("Results of the equation 1*X^3-4*X = 0 :")});
    // One row per listed root, after the cell's blank.
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel2")), (QStringList{" X1 :=  0", " X2 :=  2", " X3 :=  -2"}));
    // None of these labels may put text on this report.
    for (const char* off : {"QRLabel4", "QRLabel6", "QRLabel10", "QRLabel32", "QRLabel35"})
        EXPECT_TRUE(doc.TextsOf(QString::fromLatin1(off)).isEmpty()) << off;
}

TEST_F(EquationReport, PrintedToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    // The folder is deleted with this object, so it has to live until the PDF has been read.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("equations.pdf"));
    InWindow([&](PolynomialEquationsWindow& w) {
        test::Trigger(w, "Beispiel21");   // example 2, a quartic with two real roots
        const test::PreviewShown shown =
            test::PrintPreviewToPdf([&] { test::Trigger(w, "Drucken11"); }, pdf, QStringLiteral("preview"));
        EXPECT_EQ(shown.Windows, 1);
    });
    const QStringList lines = test::PdfPageLines(pdf, 1);
    // Title, equation and four roots make six lines; the check guards the indexing below.
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("Equations of 2. to 4. degree"));
    EXPECT_EQ(lines[1], QStringLiteral("Results of the equation 0.05*X^4-0.5*X^3+0.4*X^2+5*X+1 = 0 :"));
    // The rows here have single blanks where the list box has two.
    EXPECT_EQ(lines.mid(2, 4), (QStringList{"X1 := 6.30954 + j 0.86428", "X2 := 6.30954 - j 0.86428",
                                            "X3 := -0.20420", "X4 := -2.41488"}));
}

TEST_F(EquationReport, ACoefficientThatIsNoNumberShowsNoReport) {
    test::PreviewCapture capture;
    InWindow([&](PolynomialEquationsWindow& w) {
        Enter(w, {"0", "0", "1", "0", "-4"});
        // Calculating first puts valid results in the list, so the missing report is due to the
        // emptied edit and not to an empty list.
        test::Click(w, "Btn_Berechnen");
        w.Ed_3->SetText(QString());
        test::Trigger(w, "Drucken11");
    });
    EXPECT_TRUE(capture.documents.empty());
}

}  // namespace
}  // namespace kv
