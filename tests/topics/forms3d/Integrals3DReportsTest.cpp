// The two print commands of the 3D integrals window, from the main menu to
// the printed page: the numerical results under the lines naming the
// functions, and the saved formulas under the title of the window's form.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Controls.h"
#include "reports/ResultsReportState.h"
#include "reports/ResultsReportForm.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/forms3d/Forms3DState.h"
#include "topics/forms3d/Integrals3DWindow.h"

namespace kv {
namespace {

// Runs a print command in the integrals window, sends its preview to a PDF in a temporary folder
// and reads the page back as text lines. SetUp stores formulas of both forms before the program
// starts, and InWindow opens the form under test and closes it again. The page is read after
// InWindow returns, so anything needed from the window's controls is copied out first. Cases in a
// loop share one PDF name and therefore remove the file at the end of each round.
class Integrals3DReports : public test::MainWindowTest {
protected:
    // Two formulas in X and one in K go into the same store, so a print that ignored the form
    // would show a line too many. GTEST_SKIP here keeps the test body from running; TearDown still
    // follows.
    void SetUp() override {
        MainWindowTest::SetUp();
        QDir().mkpath(folder.Path() + QStringLiteral("/Formulas"));
        WriteTextLines(folder.Path() + QStringLiteral("/Formulas/fornorm.fxx"),
                       {QStringLiteral("PI*X^2"), QStringLiteral("K^2"), QStringLiteral("SIN(X)/2")});
        Start(false);
        if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    }
    // Opens the window by its main menu command and runs `steps` in it.
    void InWindow(const char* command, const std::function<void(Integrals3DWindow&)>& steps) {
        // Without this flag a window that never opened would also skip the checks inside `steps`.
        bool shown = false;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form90"), [&](Form& f) {
            shown = true;
            steps(static_cast<Integrals3DWindow&>(f));
            // The steps may already have closed the window, hence the test of the pointer.
            if (gIntegrals3DWindow) gIntegrals3DWindow->Close();
        });
        test::Trigger(*gMainWindow, command);
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(shown);
    }
    QString Pdf(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    // Made anew for each test and deleted with its contents when the fixture goes.
    QTemporaryDir dir_;
};

TEST_F(Integrals3DReports, NumericalResultsPrintUnderTheFunctions) {
    // An empty string leaves that function out. One function prints as f(x), whichever field holds
    // it; two print as f1(x) and f2(x).
    struct Case {
        const char* command;
        const char *upper, *lower;
        QStringList head;   // the printed lines naming the functions
    };
    const Case cases[] = {
        {"M_3DIntExplizit", "2", "", {"Integrals", "f(x) = 2"}},
        {"M_3DIntExplizit", "", "X", {"Integrals", "f(x) = X"}},
        {"M_3DIntExplizit", "1", "2", {"Integrals", "f1(x) = 1", "f2(x) = 2"}},
        {"M_3DIntParam", "COS(K)", "SIN(K)", {"Integrals", "x = f(k) = COS(K)", "y = f(k) = SIN(K)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.upper) + " / " + c.lower);
        const QString pdf = Pdf("results.pdf");
        // Outside the lambda, because the list box no longer exists when the page is compared.
        QStringList listed;
        InWindow(c.command, [&](Integrals3DWindow& w) {
            w.Ed_Oben->SetText(QString::fromLatin1(c.upper));
            w.Ed_Unten->SetText(QString::fromLatin1(c.lower));
            w.Ed_Von->SetText(QStringLiteral("0"));
            w.Ed_Bis->SetText(QStringLiteral("1"));
            // Fills the list first, since its rows are what the page is compared with.
            test::Click(w, "Btn_Berechnen");
            for (int i = 0; i < w.Lb_Ausgabe->count(); ++i) listed << w.Lb_Ausgabe->item(i)->text();
            EXPECT_EQ(test::PrintPreviewToPdf([&] { test::Trigger(w, "NumerischeErgebnisse1"); }, pdf,
                                              QStringLiteral("integrals3d_results"))
                          .Windows,
                      1);
        });
        // An empty list would let the loop below pass without comparing anything.
        ASSERT_FALSE(listed.isEmpty());
        const QStringList lines = test::PdfPageLines(pdf, 1);
        ASSERT_GE(lines.size(), c.head.size());
        EXPECT_EQ(lines.mid(0, c.head.size()), c.head);
        // Each result line prints with its tab taken out, in the window's order.
        qsizetype at = c.head.size();
        for (const QString& line : listed) {
            // The blank before the tab stays as the separator: "V(x): \t12.566" becomes "V(x):
            // 12.566".
            const QString printed = QString(line).remove(u'\t').simplified();
            // Blank rows and rows made up of dashes are not looked for on the page.
            if (printed.isEmpty() || printed.count(u'-') == printed.size()) continue;
            // The search starts behind the last hit, so order counts and two equal rows need two
            // printed lines. A row not found gives -1, which is below `at`, and leaves `at`
            // unchanged for the next row.
            const qsizetype found = lines.indexOf(printed, at);
            EXPECT_GE(found, at) << printed.toStdString() << "\n" << lines.join(u'\n').toStdString();
            if (found >= 0) at = found + 1;
        }
        // Otherwise the next case could read this case's page.
        QFile::remove(pdf);
    }
}

TEST_F(Integrals3DReports, EmptyFunctionsPrintNothing) {
    const QString pdf = Pdf("empty.pdf");
    InWindow("M_3DIntExplizit", [&](Integrals3DWindow& w) {
        // A row in the list shows that the missing functions stop the print, not an empty list.
        w.Lb_Ausgabe->Items().Add(QStringLiteral(" a line from before"));
        EXPECT_EQ(test::PrintPreviewToPdf([&] { test::Trigger(w, "NumerischeErgebnisse1"); }, pdf).Windows, 0);
    });
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(gResultsReportForm, nullptr);
}

// Needs neither functions nor a calculation: the formulas come from the store, filtered by form
// and in file order.
TEST_F(Integrals3DReports, SavedFormulasPrintUnderTheTitleOfTheForm) {
    struct Case {
        const char* command;
        QStringList expected;
    };
    const Case cases[] = {
        {"M_3DIntExplizit", {"Saved formulae in explicit form", "PI*X^2", "SIN(X)/2"}},
        {"M_3DIntParam", {"Saved formulae in parametric form", "K^2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const QString pdf = Pdf("formulas.pdf");
        InWindow(c.command, [&](Integrals3DWindow& w) {
            EXPECT_EQ(test::PrintPreviewToPdf([&] { test::Trigger(w, "Formeln2"); }, pdf,
                                              QStringLiteral("integrals3d_formulas"))
                          .Windows,
                      1);
        });
        QStringList lines = test::PdfPageLines(pdf, 1);
        ASSERT_GE(lines.size(), c.expected.size());
        // Checks the top of the page; lines further down are not compared.
        EXPECT_EQ(lines.mid(0, c.expected.size()), c.expected);
        QFile::remove(pdf);
    }
}

}  // namespace
}  // namespace kv
