// The print command of the tangent window, from the main menu to the page:
// the title, the function as typed and the result lines in the window's
// order, also before anything was calculated, and the printed PDF.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "platform/print/report/ReportDocument.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/calculus/TangentNormalWindow.h"

namespace kv {
namespace {

// Both tests drive the tangent window through the main menu and differ in where they look: one
// compares the text fields of the captured report document with the window's memo, the other reads
// the text back from a PDF. InWindow carries the shared sequence of opening, running the steps and
// closing, so each test supplies only what happens while the window is open.
class TangentReport : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // The handler for Form55 is registered before the menu command is triggered, because the steps
    // run from inside that command. The cast is unchecked and relies on the form name alone. The
    // window is closed only if the global pointer is still set, so steps may close it themselves.
    void InWindow(const std::function<void(TangentNormalWindow&)>& steps) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form55"), [&](Form& f) {
            steps(static_cast<TangentNormalWindow&>(f));
            if (gTangentNormalWindow) gTangentNormalWindow->Close();
        });
        test::Trigger(*gMainWindow, "M_Tangente");
        // Flushes deferred deletions before returning, so the next loop case does not start with a
        // deletion still pending.
        test::ProcessDeferredDeletes();
    }
    // The rows the single column prints: a blank before every entry.
    static QStringList Rows(const QStringList& entries) {
        // An empty entry becomes a row of one blank and is not dropped.
        QStringList rows;
        for (const QString& entry : entries) rows << u' ' + entry;
        return rows;
    }
};

TEST_F(TangentReport, PrintsTheFunctionAsTypedAndTheResultLines) {
    const struct {
        const char* what;
        const char* typed;
        bool calculate;
    } cases[] = {
        {"after the calculation", "  SIN(X) ", true},
        // Nothing calculated: the function line alone, no empty report.
        {"before any calculation", "X^2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList memo;
        // Created anew for each case, so the count of one document below covers a single print
        // command.
        test::PreviewCapture capture;
        InWindow([&](TangentNormalWindow& w) {
            test::SetText(w, "Ed_Formel", QString::fromLatin1(c.typed));
            if (c.calculate) test::Click(w, "Btn_Berechnen");
            // Copied while the window is open, since the comparison happens after it has closed.
            memo = w.Memo->Lines().ToStringList();
            test::Trigger(w, "Ausdrucken1");
        });
        ASSERT_EQ(capture.documents.size(), 1u);
        const ReportDocument& doc = capture.documents[0];
        EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Tangent - Normal - Secant")});
        // The typed text keeps its outer blanks: "  SIN(X) " gives the entry " f(x) =   SIN(X) ",
        // and Rows adds one more blank in front. With an empty memo two entries remain, the
        // function line and the blank one.
        const QStringList entries = QStringList{QStringLiteral(" f(x) = ") + c.typed, QString()} + memo;
        EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel2")), Rows(entries));
        // Pins the memo length, as the comparison above would also pass if a calculation left the
        // memo empty.
        EXPECT_EQ(memo.size(), c.calculate ? 11 : 0);
        EXPECT_EQ(doc.Pages.size(), 1u);
    }
}

TEST_F(TangentReport, ThePrintedPageReadsInOrder) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("tangent.pdf"));
    InWindow([&](TangentNormalWindow& w) {
        test::Trigger(w, "Beispiel3");
        const test::PreviewShown shown =
            test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf, QStringLiteral("preview"));
        EXPECT_EQ(shown.Windows, 1);
        EXPECT_EQ(shown.Pages, 1);
    });
    const QStringList lines = test::PdfPageLines(pdf, 1);
    // The values follow from f(x) = -X^2+1 at -0.1: f is 1 - 0.01 = 0.99 and the slope 0.2, so the
    // tangent's intercept is 0.99 + 0.2*0.1 = 1.01. The normal has slope -1/0.2 = -5 and intercept
    // 0.99 - 5*0.1 = 0.49.
    const QStringList expected{QStringLiteral("Tangent - Normal - Secant"),
                               QStringLiteral("f(x) = -X^2+1"),
                               QStringLiteral("Values at analysed pos. X = -0.1:"),
                               QStringLiteral("Function value f(x0) = 0.990000"),
                               QString::fromUtf8("Function value of the 1st derivative f´(x0) = 0.200000"),
                               QString::fromUtf8("Slope angle of the tangent: 11.310 °"),
                               QStringLiteral("Equation of the tangent: Y = 0.200000*X+1.010000"),
                               QString::fromUtf8("Slope angle of the normal: -78.690 °"),
                               QStringLiteral("Equation of the normal: Y = -5.000000*X+0.490000")};
    qsizetype at = 0;
    for (const QString& line : expected) {
        // The search starts behind the previous hit, which enforces the order while tolerating
        // extra lines in between. A missing line gives -1, which is below any start position and
        // fails the check.
        const qsizetype found = lines.indexOf(line, at);
        EXPECT_GE(found, at) << "missing or out of order: " << line.toStdString() << "\n"
                             << lines.join(u'\n').toStdString();
        // After a miss the position stays put, so the remaining lines are still checked from the
        // last hit.
        if (found >= 0) at = found + 1;
    }
}

}  // namespace
}  // namespace kv
