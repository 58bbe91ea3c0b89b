// The sheet report of the results report form before any kind fills it.
#include <gtest/gtest.h>

#include "ReportFormFixture.h"
#include "core/forms/FormHelpers.h"

namespace kv {
namespace {

// Every value label starts hidden, those the form shows too, so a kind
// shows only the labels it fills; the title prints once, above the sheet.
TEST(SheetReport, ShowsOnlyTheTitleAndThePageNumberUntilAKindFillsIt) {
    CreateReportForm(gResultsReportForm, 29);
    ASSERT_NE(gResultsReportForm, nullptr);
    ASSERT_TRUE(gResultsReportForm->QRLabel[108]->Enabled);
    test::PreviewCapture capture;
    PreviewReport(gResultsReportForm, gResultsReportForm->Rep_2);
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    ASSERT_EQ(doc.PageCount(), 1);
    QStringList names;
    for (const PlacedText& text : doc.Pages[0].Texts) names << text.Name + u'=' + text.Text;
    EXPECT_EQ(names, (QStringList{"QRLabel21=Vector", "QRLabel30=Page : ", "QRSysData6=1"}));
    EXPECT_NEAR(doc.Pages[0].FindText(QStringLiteral("QRLabel21"))->Box.top(), 10 * kReportUnitsPerMm + 24, 1e-6);
    EXPECT_EQ(gResultsReportForm, nullptr);
    test::DropReportForm();
}

}  // namespace
}  // namespace kv
