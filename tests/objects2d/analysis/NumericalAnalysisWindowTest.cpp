// The numerical analysis window: the list it builds on opening from the
// object handed to it, its report, the copy of its image and its closing.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "graph2d/window/GraphState.h"
#include "objects2d/analysis/ObjectAnalysis.h"
#include "objects2d/analysis/Unit177.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/print/report/Report.h"
#include "platform/print/report/ReportDocument.h"
#include "reports/Unit7.h"
#include "support/FormDriver.h"

namespace kv {
namespace {

class NumericalAnalysisWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectNames = std::make_unique<QStringList>();
        ClearObjectStore();
        AuxObjectsMode = 0;
        const std::int32_t i = BeginNewObject(kKindPKT);
        ObjectNames->append(ObjectEntry(kKindPKT, i));
        ObjectsPKT[0].X = 1.5, ObjectsPKT[0].Y = -2;
        const std::int32_t j = BeginNewObject(kKindREC);
        ObjectNames->append(ObjectEntry(kKindREC, j));
        TRechteck& r = ObjectsREC[0];
        r.X1 = 1, r.Y1 = 1, r.X2 = 3, r.Y2 = 2, r.X3 = 3, r.Y3 = 1, r.X4 = 1, r.Y4 = 2;
    }
    void TearDown() override {
        if (Form177) Form177->Free();
        test::ProcessDeferredDeletes();
        ClearObjectStore();
    }
    static QStringList Items(const TForm177& f) {
        QStringList items;
        for (int i = 0; i < f.Lb_Objekte->count(); ++i) items << f.Lb_Objekte->item(i)->text();
        return items;
    }
    static TForm177& Open(const char* kind, std::uint8_t detailed) {
        AnalysisObjectKind = QString::fromLatin1(kind);
        AnalysisObjectIndex = 0;
        AnalysisDetailed = detailed;
        CreateFormIfNeeded(Form177);
        return *Form177;
    }
};

TEST_F(NumericalAnalysisWindow, ListsTheHandedObjectAsTheAnalysisWritesIt) {
    for (std::uint8_t detailed : {0, 1}) {
        SCOPED_TRACE(detailed);
        TForm177& f = Open("REC", detailed);
        EXPECT_EQ(f.Caption(), QStringLiteral("Numerical analysis of object characters"));
        EXPECT_EQ(f.Lb_Objekte->HorizontalExtent(), 1500);
        EXPECT_EQ(Items(f), AnalysisLines(QStringLiteral("REC"), 0, detailed != 0, false));
        EXPECT_EQ(Items(f).filter(QStringLiteral("Sides")).size(), detailed);
        f.Free();
        test::ProcessDeferredDeletes();
        EXPECT_EQ(Form177, nullptr);
    }
    // A kind the analysis does not cover leaves the list empty.
    EXPECT_EQ(Items(Open("GPE", 1)).size(), 0);
}

TEST_F(NumericalAnalysisWindow, PrintPreviewReportsEveryLineInListOrder) {
    TForm177& f = Open("PKT", 1);
    std::vector<ReportDocument> documents;
    ReportPreviewHook previous = SetReportPreviewHook(
        [&documents](Report&, const ReportDocument& document) { documents.push_back(document); });
    test::Trigger(f, "Ausdrucken1");
    SetReportPreviewHook(std::move(previous));
    ASSERT_EQ(documents.size(), 1u);
    QStringList expected;
    for (const QString& line : Items(f)) expected << QStringLiteral(" ") + line;
    EXPECT_EQ(documents[0].TextsOf(QStringLiteral("QRLabel26")), expected);
    EXPECT_EQ(expected.size(), 5);   // empty lines included
    EXPECT_EQ(Form7, nullptr);
}

TEST_F(NumericalAnalysisWindow, CopiesItsImageAndClosesOnEscAndClose) {
    TForm177& f = Open("PKT", 0);
    f.Show();
    QGuiApplication::clipboard()->clear();
    test::Trigger(f, "InZwischenablagekopieren1");
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
    QTest::keyClick(&f, Qt::Key_Escape);
    test::ProcessDeferredDeletes();
    EXPECT_EQ(Form177, nullptr);
    TForm177& g = Open("PKT", 0);
    g.Show();
    test::Trigger(g, "Beenden1");
    test::ProcessDeferredDeletes();
    EXPECT_EQ(Form177, nullptr);
}

}  // namespace
}  // namespace kv
