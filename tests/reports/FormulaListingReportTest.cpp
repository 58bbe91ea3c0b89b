// "Print preview" of "Mathematical functions I": its saved formulas, one a
// row, under the title of explicit formulas, page after page.
#include <gtest/gtest.h>

#include <QDir>

#include "ReportFormFixture.h"
#include "graph2d/modes/Unit1.h"
#include "platform/base/NumberText.h"
#include "platform/base/TextFiles.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

class FormulaListingReport : public testing::Test {
protected:
    void SetUp() override { QDir().mkpath(folder_.Path() + QStringLiteral("/Formulas")); }
    void TearDown() override {
        test::DropReportForm();
        if (Form1) Form1->Free();
        test::ProcessDeferredDeletes();
    }
    // Opens the window over a formula store of the given lines.
    TForm1& Open(const QStringList& store) {
        WriteTextLines(folder_.Path() + QStringLiteral("/Formulas/fornorm.fxx"), store);
        CreateFormIfNeeded(Form1);
        Form1->Show();
        return *Form1;
    }

    test::TempProgramFolder folder_;
    test::MessageBoxScript boxes_;
};

TEST_F(FormulaListingReport, ListsTheSavedFormulasOverPagesUnderTheSameTitle) {
    QStringList store;
    for (int n = 1; n <= 45; ++n) store << QStringLiteral("X^") + IntToStr(n);
    store[0] = QStringLiteral("2 * SIN(X)");             // printed as stored, blanks included
    TForm1& window = Open(store);
    ASSERT_EQ(window.Lb_Formeln->Items().Count(), 45);

    test::PreviewCapture capture;
    test::Trigger(window, "M_Vorschau");
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    // 1046.9 units between the margins, less the 40 of the title band and the
    // 41 of the footer, hold 37 rows of 26.
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel1")), QStringList(2, QStringLiteral("Saved formulae in explicit form")));
    QStringList rows;
    for (const QString& formula : store) rows << u' ' + formula;
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel2")), rows);
    EXPECT_EQ(doc.Pages[0].Texts.size(), 37u + 3);
    EXPECT_EQ(doc.Pages[1].Texts.size(), 8u + 3);
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRSysData3")), (QStringList{"1", "2"}));
    const double margin = 10 * kReportUnitsPerMm;
    EXPECT_NEAR(doc.Pages[1].FindText(QStringLiteral("QRLabel2"))->Box.top(), margin + 40 + 8, 1e-6);
    EXPECT_EQ(capture.reprints[0].TextsOf(QStringLiteral("QRLabel2")), rows);
    EXPECT_EQ(Form21, nullptr);
    EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(FormulaListingReport, NoSavedFormulaGivesNoPage) {
    TForm1& window = Open({});
    test::PreviewCapture capture;
    test::Trigger(window, "M_Vorschau");
    ASSERT_EQ(capture.documents.size(), 1u);
    EXPECT_EQ(capture.documents[0].PageCount(), 0);
    EXPECT_EQ(Form21, nullptr);
}

}  // namespace
}  // namespace kv
