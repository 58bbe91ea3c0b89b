// The print command of the upper and lower sums window, from the main menu
// to the printed page: the title, the function, the range of the sums, the
// sums' lines, then the numerical integration with its step count.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/calculus/UpperLowerSumsWindow.h"

namespace kv {
namespace {

class UpperLowerSumsReport : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    }
    // Opens the window from the main menu, runs `steps`, prints its preview to
    // `pdf` and closes it; returns the result lines the window showed.
    QStringList PrintFromWindow(const QString& pdf, const std::function<void(UpperLowerSumsWindow&)>& steps,
                                const QString& shot = {}) {
        QStringList shown;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form32"), [&](Form& f) {
            auto& w = static_cast<UpperLowerSumsWindow&>(f);
            steps(w);
            for (ListBox* list : {w.Lb_Oben, w.Lb_Ausgabe})
                for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
            const test::PreviewShown preview = test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf, shot);
            EXPECT_EQ(preview.Windows, 1);
            if (gUpperLowerSumsWindow) gUpperLowerSumsWindow->Close();
        });
        test::Trigger(*gMainWindow, "M_Ober_Unter");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gUpperLowerSumsWindow, nullptr);
        return shown;
    }
    QTemporaryDir dir_;
};

TEST_F(UpperLowerSumsReport, PrintsTheFunctionTheSumsAndTheIntegral) {
    const QString pdf = dir_.filePath(QStringLiteral("sums.pdf"));
    const QStringList shown = PrintFromWindow(pdf, [](UpperLowerSumsWindow& w) {
        test::Trigger(w, "Bsp_Numerisch");
        w.Ed_Anzahl->SetText(QStringLiteral("20"));
        test::Click(w, "Btn_Berechnen");
    }, QStringLiteral("sums-preview"));
    ASSERT_EQ(shown.size(), 7);
    const QStringList lines = test::PdfPageLines(pdf, 1);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("Integrals - Upper and lower sums"));
    // Each result line with its tab taken out, in the window's order.
    QStringList expected{QStringLiteral("f(x) = SIN(X)*X"),
                         QStringLiteral("Integration from x1 = -5.000 to x2 = 5.000"),
                         QStringLiteral("Upper and lower sums:"), QStringLiteral("Step count n = 20")};
    for (qsizetype i = 0; i < 6; ++i) {
        const QString printed = QString(shown[i]).remove(u'\t').simplified();
        if (!printed.isEmpty()) expected << printed;
    }
    expected << QStringLiteral("Numerical integration:") << QStringLiteral("Step count n = 250")
             << QString(shown[6]).remove(u'\t').simplified();
    test::ExpectInOrder(lines, expected);
}

// Before anything was calculated the page still names the function and the
// ranges; both lists are empty.
TEST_F(UpperLowerSumsReport, AnUncalculatedWindowPrintsItsInputsOnly) {
    const QString pdf = dir_.filePath(QStringLiteral("empty.pdf"));
    const QStringList shown = PrintFromWindow(pdf, [](UpperLowerSumsWindow&) {});
    EXPECT_TRUE(shown.isEmpty());
    const QStringList lines = test::PdfPageLines(pdf, 1);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("Integrals - Upper and lower sums"));
    test::ExpectInOrder(lines, {QStringLiteral("f(x) ="), QStringLiteral("Integration from x1 = 0.000 to x2 = 2.000"),
                          QStringLiteral("Upper and lower sums:"), QStringLiteral("Step count n = 4"),
                          QStringLiteral("Numerical integration:"), QStringLiteral("Step count n = 250")});
    EXPECT_FALSE(lines.join(u' ').contains(QStringLiteral("Upper sum O")));
}

}  // namespace
}  // namespace kv
