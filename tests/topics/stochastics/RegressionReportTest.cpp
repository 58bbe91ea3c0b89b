// The print command of the regression window: the kind, the fitted function
// and the count over the pairs in two columns of the wide list report.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/ui/Controls.h"
#include "topics/stochastics/RegressionLists.h"
#include "support/TestHooks.h"
#include "topics/stochastics/RegressionWindow.h"

// Readable failure output for texts.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

// Drives the print command of the regression window and reads back what was printed, either from
// captured preview documents or from the text of a PDF. An example menu item or typed values fill
// the window, a calculation may follow, and Print then triggers the menu command. The capture has
// to exist before Print is called. Each test gets its own window and message catalogue, and
// TearDown removes both together with the report form. RegressionTypeText is tested by itself and
// needs no window.
class RegressionReport : public testing::Test {
protected:
    void SetUp() override {
        // Built before the window and reset last in TearDown, so the catalogue outlives the forms.
        BuildMessageCatalogue();
        CreateFormIfNeeded(gRegressionWindow);
        gRegressionWindow->Show();
    }
    void TearDown() override {
        test::DropReportForm();
        if (gRegressionWindow) gRegressionWindow->Free();
        // Runs the pending deletions within this test, before the catalogue goes.
        test::ProcessDeferredDeletes();
        MessageCatalogue.reset();
    }
    // Static, so that &Print can be handed over as a plain function without a fixture object.
    static void Print() { test::Trigger(*gRegressionWindow, "Ausdrucken1"); }
    // The texts a label printed, joined by "|".
    static std::string Texts(const ReportDocument& doc, const char* name) {
        // A label that printed nothing and one that printed a single empty text both give "" here;
        // checks for absence therefore test the list itself.
        return doc.TextsOf(QString::fromLatin1(name)).join(u'|').toStdString();
    }
    // As a fixture member it exists before SetUp and until after TearDown, so it spans the whole
    // test.
    test::MessageBoxScript boxes_;
};

TEST(RegressionTypeText, SplitsTheItemAtItsFirstDoubleBlank) {
    struct Case {
        const char* item;
        const char* text;
    };
    // Outer blanks must go before the split: the third item starts with two blanks and would
    // otherwise split at its beginning. The last item has no double blank, so the model part stays
    // empty and the whole text lands in the bracket.
    const Case cases[] = {
        {"Y = M*X+N            linear", "Y = M*X+N    (linear)"},
        // The model keeps one trailing blank, then three blanks and the bracket.
        {"Y = A+B*LN(X)       logarithmic", "Y = A+B*LN(X)    (logarithmic)"},
        {"  Y = A*B^X             exponential  ", "Y = A*B^X    (exponential)"},
        {"no double blank", "   (no double blank)"},
    };
    for (const Case& c : cases) EXPECT_EQ(RegressionTypeText(QString::fromLatin1(c.item)), QString::fromLatin1(c.text));
}

TEST_F(RegressionReport, PrintsTheHeaderAndThePairsSideBySide) {
    test::Trigger(*gRegressionWindow, "Beispiell11");
    // Set after the example, which selects its own kind; the click on Btn_Berechnen then makes the
    // function line show the logarithmic fit.
    gRegressionWindow->Lb_Regress_Art->SetItemIndex(1);
    test::Click(*gRegressionWindow, "Btn_Berechnen");
    test::PreviewCapture capture;
    Print();
    ASSERT_EQ(capture.documents.size(), 1u);
    EXPECT_EQ(capture.reports[0], QStringLiteral("Rep_3"));
    const ReportDocument& doc = capture.documents[0];
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(Texts(doc, "QRLabel124"), "Regression");
    EXPECT_EQ(Texts(doc, "QRLabel129"), "Type of regression : Y = A+B*LN(X)    (logarithmic)");
    EXPECT_EQ(Texts(doc, "QRLabel125"), "Regression function : Y = -2.023703*LN(X)+5.127392");
    EXPECT_EQ(Texts(doc, "QRLabel140"), "Number of values: 6");
    EXPECT_EQ(Texts(doc, "QRLabel141"), "X-Values");
    EXPECT_EQ(Texts(doc, "QRLabel142"), "Y-Values");
    // One row per pair, each cell the trimmed list entry after a blank.
    EXPECT_EQ(Texts(doc, "QRLabel134"), " 4.1| 1.3| 1.2| 1.5| 1.1| 2.2");
    EXPECT_EQ(Texts(doc, "QRLabel135"), " 2.1| 2.4| 1.6| 7.4| 7.5| 3.4");
    // No other heading or cell prints.
    for (const char* other : {"QRLabel143", "QRLabel144", "QRLabel146", "QRLabel136", "QRLabel151", "QRLabel126"})
        EXPECT_TRUE(doc.TextsOf(QString::fromLatin1(other)).isEmpty()) << other;
    EXPECT_EQ(gResultsReportForm, nullptr);
}

TEST_F(RegressionReport, BeforeAnyFitTheFunctionLineEndsAfterItsName) {
    // Both lists receive 1, 2, 3. Such pairs could be fitted, but nothing asks for a calculation,
    // so the function line has only its name to print.
    for (const char* x : {"1", "2", "3"}) {
        for (int side : {0, 1}) {
            gRegressionWindow->Rg_Werte->SetItemIndex(side);
            (side ? gRegressionWindow->Ed_EingabeY : gRegressionWindow->Ed_EingabeX)->SetText(QString::fromLatin1(x));
            test::Click(*gRegressionWindow, "Btn_Uebernehmen");
        }
    }
    test::PreviewCapture capture;
    Print();
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    EXPECT_EQ(Texts(doc, "QRLabel125"), "Regression function : ");
    EXPECT_EQ(Texts(doc, "QRLabel140"), "Number of values: 3");
    EXPECT_EQ(Texts(doc, "QRLabel134"), " 1.000000| 2.000000| 3.000000");
}

TEST_F(RegressionReport, PrintsToPdfInOrder) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    test::Trigger(*gRegressionWindow, "Beispiell11");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("regression.pdf"));
    const test::PreviewShown shown = test::PrintPreviewToPdf(&Print, path, QStringLiteral("preview-regression"));
    EXPECT_EQ(shown.Windows, 1);
    ASSERT_EQ(test::PdfPageCount(path), 1);
    // The extracted lines have single blanks, so the four before "(linear)" appear as one and each
    // pair reads as one line. The function is present without a click on Btn_Berechnen because the
    // example item already runs the fit.
    const QStringList expected = {
        QStringLiteral("Regression"),
        QStringLiteral("Type of regression : Y = M*X+N (linear)"),
        QStringLiteral("Regression function : Y = -0.893617*X+5.764539"),
        QStringLiteral("Number of values: 6"),
        QStringLiteral("X-Values Y-Values"),
        QStringLiteral("4.1 2.1"),
        QStringLiteral("1.3 2.4"),
        QStringLiteral("1.2 1.6"),
        QStringLiteral("1.5 7.4"),
        QStringLiteral("1.1 7.5"),
        QStringLiteral("2.2 3.4"),
        QStringLiteral("Page : 1"),
    };
    // Compared as one joined text, so a failure shows the whole page and any change of order.
    EXPECT_EQ(test::PdfPageLines(path, 1).join(u'|').toStdString(), expected.join(u'|').toStdString());
    EXPECT_TRUE(boxes_.Shown().empty());
}

}  // namespace
}  // namespace kv
