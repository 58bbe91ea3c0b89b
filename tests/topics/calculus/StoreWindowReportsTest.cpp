// "Print preview" of the two formula store windows: the listing prints every
// saved formula under "Saved formulae", the library what it lists for its
// caller under "Formula library", also while another listing window is open.
#include <gtest/gtest.h>

#include <QDir>

#include "../../reports/ReportFormFixture.h"
#include "topics/calculus/Unit1.h"
#include "platform/base/TextFiles.h"
#include "topics/calculus/Unit113.h"
#include "topics/calculus/Unit14.h"
#include "topics/calculus/Unit39.h"

namespace kv {
namespace {

class StoreWindowReports : public testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(folder_.Path() + QStringLiteral("/Formulas"));
        WriteTextLines(folder_.Path() + QStringLiteral("/Formulas/fornorm.fxx"), kStore);
    }
    void TearDown() override {
        for (Form* form : std::initializer_list<Form*>{Form14, Form113, Form39, Form1}) {
            if (form) form->Free();
        }
        test::ProcessDeferredDeletes();
    }

    const QStringList kStore{QStringLiteral("SIN(X) * X"), QStringLiteral("COS(K)"), QStringLiteral("X^2")};
    test::TempProgramFolder folder_;
    test::MessageBoxScript boxes_;
};

TEST_F(StoreWindowReports, TheListingPrintsEveryStoredFormulaBeforeTheWindowBeneath) {
    CreateFormIfNeeded(Form1);   // a window with a formula list of its own
    CreateFormIfNeeded(Form14);
    test::PreviewCapture capture;
    test::Trigger(*Form14, "Ausdrucken1");
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Saved formulae")});
    QStringList rows;
    for (const QString& line : kStore) rows << u' ' + line;
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel2")), rows);
}

TEST_F(StoreWindowReports, TheLibraryPrintsWhatItListsForItsCaller) {
    CreateFormIfNeeded(Form39);
    if (!Form39->Ed_Formel) Form39->Ed_Formel = Make<Edit>(Form39, "Ed_Formel", {10, 10, 200, 22});
    CreateFormIfNeeded(Form113);
    test::PreviewCapture capture;
    test::Trigger(*Form113, "Ausdrucken1");
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Formula library")});
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel2")),
              (QStringList{QStringLiteral(" SIN(X) * X"), QStringLiteral(" X^2")}));
}

}  // namespace
}  // namespace kv
