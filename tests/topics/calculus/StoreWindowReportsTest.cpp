// "Print preview" of the two formula store windows: the listing prints every
// saved formula under "Saved formulae", the library what it lists for its
// caller under "Formula library", also while another listing window is open.
#include <gtest/gtest.h>

#include <QDir>

#include "../../reports/ReportFormFixture.h"
#include "topics/calculus/FunctionsIWindow.h"
#include "platform/base/TextFiles.h"
#include "topics/calculus/FormulaLibraryWindow.h"
#include "topics/calculus/FormulaListingWindow.h"
#include "topics/calculus/RootFindingWindow.h"

namespace kv {
namespace {

// Each test starts with a freshly written store and creates its own windows through the global
// form pointers, so TearDown has to free them.
class StoreWindowReports : public testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(folder_.Path() + QStringLiteral("/Formulas"));
        WriteTextLines(folder_.Path() + QStringLiteral("/Formulas/fornorm.fxx"), kStore);
    }
    void TearDown() override {
        // The element type is spelled out because the pointers have different window types, which
        // would defeat deduction. A test opens only some of the windows, hence the null check.
        for (Form* form : std::initializer_list<Form*>{gFormulaListingWindow, gFormulaLibraryWindow, gRootFindingWindow, gFunctionsIWindow}) {
            if (form) form->Free();
        }
        // Runs pending deletions while the temporary folder and the message box script still
        // exist; members are destroyed only after TearDown.
        test::ProcessDeferredDeletes();
    }

    // COS(K) has no X and tells the two reports apart: the listing prints it, the library leaves
    // it out.
    const QStringList kStore{QStringLiteral("SIN(X) * X"), QStringLiteral("COS(K)"), QStringLiteral("X^2")};
    test::TempProgramFolder folder_;
    test::MessageBoxScript boxes_;
};

TEST_F(StoreWindowReports, TheListingPrintsEveryStoredFormulaBeforeTheWindowBeneath) {
    CreateFormIfNeeded(gFunctionsIWindow);   // a window with a formula list of its own
    CreateFormIfNeeded(gFormulaListingWindow);
    test::PreviewCapture capture;
    test::Trigger(*gFormulaListingWindow, "Ausdrucken1");
    // ASSERT rather than EXPECT, since documents[0] below needs an element.
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Saved formulae")});
    QStringList rows;
    // Printed rows carry a leading blank: "X^2" is expected as " X^2".
    for (const QString& line : kStore) rows << u' ' + line;
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel2")), rows);
}

TEST_F(StoreWindowReports, TheLibraryPrintsWhatItListsForItsCaller) {
    CreateFormIfNeeded(gRootFindingWindow);
    // The calling window must have its formula field before the library is created over it.
    if (!gRootFindingWindow->Ed_Formel) gRootFindingWindow->Ed_Formel = Make<Edit>(gRootFindingWindow, "Ed_Formel", {10, 10, 200, 22});
    CreateFormIfNeeded(gFormulaLibraryWindow);
    test::PreviewCapture capture;
    test::Trigger(*gFormulaLibraryWindow, "Ausdrucken1");
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Formula library")});
    // Two of three stored lines remain, in store order. The outer parentheses keep the macro from
    // splitting at the comma.
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel2")),
              (QStringList{QStringLiteral(" SIN(X) * X"), QStringLiteral(" X^2")}));
}

}  // namespace
}  // namespace kv
