// The print commands of the zeros and integrals windows, from the main menu
// to the printed page: the title, the line naming the function and the
// result rows in the window's order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/calculus/CurveDiscussion.h"
#include "topics/calculus/IntegralsWindow.h"
#include "topics/calculus/DifferentiationWindow.h"
#include "topics/calculus/SymbolicDerivativeWindow.h"
#include "topics/calculus/RootFindingWindow.h"

namespace kv {
namespace {

class CalculusReports : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    }
    // Runs `steps` in the window the main menu command opens, then closes it.
    template <class W>
    void InWindow(const char* command, const char* form, W*& variable, const std::function<void(W&)>& steps) {
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(form), [&](Form& f) {
            steps(static_cast<W&>(f));
            if (variable) variable->Close();
        });
        test::Trigger(*gMainWindow, command);
        test::ProcessDeferredDeletes();
    }
    QTemporaryDir dir_;
};

TEST_F(CalculusReports, IntegralsPrintTheFunctionAndTheResultLines) {
    const QString pdf = dir_.filePath(QStringLiteral("integrals.pdf"));
    QStringList listed;
    InWindow<IntegralsWindow>("M_Integrale", "Form108", gIntegralsWindow, [&](IntegralsWindow& w) {
        test::Trigger(w, "Beispiel1numerisch1");
        for (int i = 0; i < w.Lb_Ausgabe->count(); ++i) listed << w.Lb_Ausgabe->item(i)->text();
        const test::PreviewShown shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf);
        EXPECT_EQ(shown.Windows, 1);
    });
    ASSERT_FALSE(listed.isEmpty());
    const QStringList lines = test::PdfPageLines(pdf, 1);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("Integrals"));
    // The single column prints each result line with its first tab taken out.
    QStringList expected{QStringLiteral("f(x) = 3*SIN(X)")};
    for (const QString& line : listed) {
        const QString printed = QString(line).remove(line.indexOf(u'\t'), line.contains(u'\t') ? 1 : 0).simplified();
        // A rule of dashes is cut at the page's width.
        if (!printed.isEmpty() && printed.count(u'-') != printed.size()) expected << printed;
    }
    test::ExpectInOrder(lines, expected);
}

TEST_F(CalculusReports, ZerosPrintTheStepsOfTheChosenMethod) {
    for (const char* item : {"Ausdrucken1", "Ausdrucken2"}) {
        SCOPED_TRACE(item);
        const QString pdf = dir_.filePath(QString::fromLatin1(item) + QStringLiteral(".pdf"));
        QString method;
        QStringList steps;
        InWindow<RootFindingWindow>("M_Nullstellen", "Form39", gRootFindingWindow, [&](RootFindingWindow& w) {
            test::Trigger(w, "Bsp1_Num");
            QApplication::processEvents();   // the window's activation has run
            const bool first = QByteArray(item) == "Ausdrucken1";
            method = (first ? w.Cbb_Links : w.Cbb_Rechts)->Text();
            ListBox* list = first ? w.Lb_Links : w.Lb_Rechts;
            for (int i = 0; i < list->count(); ++i) steps << list->item(i)->text();
            test::PrintPreviewToPdf([&] { test::Trigger(w, item); }, pdf);
        });
        ASSERT_FALSE(steps.isEmpty());
        const QStringList lines = test::PdfPageLines(pdf, 1);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), QStringLiteral("Zeros"));
        // The function and the method stand side by side under the title.
        QStringList expected{QStringLiteral("f(x) = X^2-2 Method : ") + method,
                             QStringLiteral("Range from x = -2.000 to x = -0.500"),
                             QStringLiteral("No. X-value Y-value")};
        // Number and x value in the first column, the y value in the third.
        for (const QString& step : steps) expected << QString(step).replace(u'\t', u' ').simplified();
        test::ExpectInOrder(lines, expected);
    }
}

// "Print values": zeros, extrema and inflection points side by side, row by
// row; a shorter column stays empty below its last entry.
TEST_F(CalculusReports, DifferentiationPrintsItsThreeResultColumns) {
    const QString pdf = dir_.filePath(QStringLiteral("values.pdf"));
    QStringList zeros, extrema, inflections;
    InWindow<DifferentiationWindow>("M_Differentiation", "Form111", gDifferentiationWindow, [&](DifferentiationWindow& w) {
        test::SetText(w, "Ed_Formel", QStringLiteral(" X^2-1 "));
        test::SetText(w, "Ed_Von", QStringLiteral("-3"));
        test::SetText(w, "Ed_Bis", QStringLiteral("3"));
        test::Click(w, "Btn_Berechnen");
        zeros = w.Lb_Nullstellen->Items().ToStringList();
        extrema = w.Lb_Hochpunkte->Items().ToStringList();
        inflections = w.Lb_Wendepunkte->Items().ToStringList();
        EXPECT_EQ(test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken2"); }, pdf).Windows, 1);
    });
    ASSERT_EQ(zeros.size(), 2);
    ASSERT_EQ(extrema.size(), 1);
    ASSERT_EQ(inflections, QStringList{QString::fromUtf16(kNoInflectionsLine)});
    const QStringList lines = test::PdfPageLines(pdf, 1);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("Differentiation"));
    // The function and the analysed range stand side by side under the title.
    test::ExpectInOrder(lines, {QStringLiteral("f(x) = X^2-1 Analysed range : -3 <= x <= 3"),
                          QStringLiteral("Zeros Extrema Inflection points"),
                          (zeros[0] + u' ' + extrema[0] + u' ' + inflections[0]).simplified(),
                          zeros[1].simplified(), QStringLiteral("Page : 1")});
}

// "Print individual value analysis": one page of the labelled values of the
// point the window analysed, with no rows.
TEST_F(CalculusReports, DifferentiationPrintsTheAnalysedValue) {
    const QString pdf = dir_.filePath(QStringLiteral("value.pdf"));
    QStringList expected;
    InWindow<DifferentiationWindow>("M_Differentiation", "Form111", gDifferentiationWindow, [&](DifferentiationWindow& w) {
        test::Trigger(w, "Beispiel1");   // analyses its second zero
        expected = {QStringLiteral("Coordinates : ") + w.Lbl_Koord->Caption(),
                    QStringLiteral("Slope : ") + w.Lbl_Steig->Caption(),
                    QStringLiteral("Tangent : ") + w.Lbl_Tang->Caption(),
                    QStringLiteral("Curvature : ") + w.Lbl_Kruemm->Caption(),
                    QStringLiteral("Kind : ") + w.Lbl_Art->Caption()};
        const test::PreviewShown shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf);
        EXPECT_EQ(shown.Windows, 1);
        EXPECT_EQ(shown.Pages, 1);
    });
    const QStringList lines = test::PdfPageLines(pdf, 1);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("Differentiation - Individual value analysis"));
    const QString page = lines.join(u' ');
    EXPECT_TRUE(page.contains(QStringLiteral("f(x) = COS(X+1)")));
    for (const QString& text : expected) EXPECT_TRUE(page.contains(text.simplified())) << text.toStdString();
}

TEST_F(CalculusReports, ThePrimitiveExampleShowsTheSymbolicPrimitiveOfF1) {
    QString formula, caption;
    bool computed = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form108"), [&](Form& f) {
        test::Trigger(f, "BeispielStammfunktion1");
        if (gIntegralsWindow) gIntegralsWindow->Close();
    });
    modal.Expect(QStringLiteral("Form184"), [&](Form& f) {
        auto& symbolic = static_cast<SymbolicDerivativeWindow&>(f);
        formula = symbolic.Ed_Formel->Text();
        caption = symbolic.Caption();
        computed = symbolic.Memo1->Lines().Count() > 0 && !symbolic.Memo1->Lines()[0].trimmed().isEmpty();
        symbolic.Close();
    });
    test::Trigger(*gMainWindow, "M_Integrale");
    test::ProcessDeferredDeletes();
    EXPECT_EQ(formula, QStringLiteral("COS(X)+X^2-3*SIN(X)"));
    EXPECT_EQ(caption, QStringLiteral("Analytical analysis of a primitive"));
    EXPECT_TRUE(computed);
}

}  // namespace
}  // namespace kv
