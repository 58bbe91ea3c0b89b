// The numerical analysis window: the list it builds on opening from the
// object handed to it, its report, the copy of its image and its closing.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QScrollBar>
#include <QTest>

#include "graph2d/state/GraphState.h"
#include "objects2d/analysis/ObjectAnalysis.h"
#include "objects2d/analysis/ObjectAnalysisWindow.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/ImageObjects.h"
#include "objects2d/transform/Translation.h"
#include "platform/gfx/Clipboard.h"
#include "platform/print/PdfPages.h"
#include "platform/print/Printer.h"
#include "platform/print/report/Report.h"
#include "platform/print/report/ReportDocument.h"
#include "reports/ListingReportForm.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

// The window reads its input from globals, so the fixture puts a point and a rectangle into the
// store and Open hands one of them over. These globals outlive a test, which is why SetUp rebuilds
// the names and the store and TearDown removes a window that a test left open.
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
        // P1 (1/1) and P2 (3/2) are opposite corners and P3 and P4 the remaining two, so the sides
        // are 2 and 1 long.
        TRechteck& r = ObjectsREC[0];
        r.X1 = 1, r.Y1 = 1, r.X2 = 3, r.Y2 = 2, r.X3 = 3, r.Y3 = 1, r.X4 = 1, r.Y4 = 2;
    }
    void TearDown() override {
        AuxObjectsMode = 0;
        // The window goes before the store is emptied, so that it never stands over objects that
        // are gone. The deferred deletes are run at once to finish its destruction within this
        // test.
        if (gObjectAnalysisWindow) gObjectAnalysisWindow->Free();
        test::ProcessDeferredDeletes();
        ClearObjectStore();
    }
    static QStringList Items(const ObjectAnalysisWindow& f) {
        QStringList items;
        for (int i = 0; i < f.Lb_Objekte->count(); ++i) items << f.Lb_Objekte->item(i)->text();
        return items;
    }
    static ObjectAnalysisWindow& Open(const char* kind, std::uint8_t detailed, std::int32_t index = 0) {
        // Kind, index and detail must be set before the form is created, since the list is filled
        // on opening; setting them afterwards would leave the earlier object's lines in it.
        AnalysisObjectKind = QString::fromLatin1(kind);
        AnalysisObjectIndex = index;
        AnalysisDetailed = detailed;
        CreateFormIfNeeded(gObjectAnalysisWindow);
        return *gObjectAnalysisWindow;
    }
};

TEST_F(NumericalAnalysisWindow, ListsTheHandedObjectAsTheAnalysisWritesIt) {
    for (std::uint8_t detailed : {0, 1}) {
        SCOPED_TRACE(detailed);
        ObjectAnalysisWindow& f = Open("REC", detailed);
        EXPECT_EQ(f.Caption(), QStringLiteral("Numerical analysis of object characters"));
        EXPECT_EQ(f.Lb_Objekte->HorizontalExtent(), 1500);
        EXPECT_EQ(Items(f), AnalysisLines(QStringLiteral("REC"), 0, detailed != 0, false));
        // The flag doubles as the expected count: the line of the sides is missing at 0 and
        // appears once at 1.
        EXPECT_EQ(Items(f).filter(QStringLiteral("Sides")).size(), detailed);
        f.Free();
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gObjectAnalysisWindow, nullptr);
    }
    // A kind the analysis does not cover leaves the list empty.
    EXPECT_EQ(Items(Open("GPE", 1)).size(), 0);
}

TEST_F(NumericalAnalysisWindow, ALongDerivationScrollsBothWays) {
    // A triangle and two translated images of it: more lines than the list
    // shows, and lines wider than it.
    ObjectNames->append(ObjectEntry(kKindDRE, BeginNewObject(kKindDRE)));
    TDreieck& t = ObjectsDRE[0];
    t.IsOriginObject = 1;
    t.X1 = 0, t.Y1 = 0, t.X2 = 4, t.Y2 = 0, t.X3 = 0, t.Y3 = 3;
    // The parents 0 and 1 give the images 1 and 2, so image 2 descends from 1 and 1 from the
    // triangle. Opened on index 2 with the auxiliary mode on, the list holds three object headers.
    for (std::int32_t parent : {0, 1}) {
        const std::int32_t image = AppendImageObject(kKindDRE, parent, ImageStyle{});
        TranslateObject(kKindDRE, image, 1, 2);
        WriteProvenance(kKindDRE, image, parent, TranslationProvenance(1, 2));
    }
    AuxObjectsMode = 1;
    ObjectAnalysisWindow& g = Open("DRE", 1, 2);
    g.Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Items(g).filter(QStringLiteral("Object :  Triangle")).size(), 3);
    const QScrollBar* across = g.Lb_Objekte->horizontalScrollBar();
    EXPECT_TRUE(across->isVisible());
    // The scroll range is the extent of 1500 less the visible width, so it holds for whatever
    // width the window has.
    EXPECT_EQ(across->maximum(), 1500 - g.Lb_Objekte->viewport()->width());
    EXPECT_TRUE(g.Lb_Objekte->verticalScrollBar()->isVisible());
    test::Snapshot(g, QStringLiteral("triangle-derivation"));
}

TEST_F(NumericalAnalysisWindow, PrintPreviewReportsEveryLineInListOrder) {
    ObjectAnalysisWindow& f = Open("PKT", 1);
    std::vector<ReportDocument> documents;
    // The hook keeps a copy of the document for the checks below. The previous hook is put back
    // right after the trigger, so later tests do not write into this local vector.
    ReportPreviewHook previous = SetReportPreviewHook(
        [&documents](Report&, const ReportDocument& document) { documents.push_back(document); });
    test::Trigger(f, "Ausdrucken1");
    SetReportPreviewHook(std::move(previous));
    ASSERT_EQ(documents.size(), 1u);
    QStringList expected;
    for (const QString& line : Items(f)) expected << QStringLiteral(" ") + line;
    EXPECT_EQ(documents[0].TextsOf(QStringLiteral("QRLabel26")), expected);
    // A point has no further characteristics, so even with detail there are five lines: header,
    // empty line, coordinates and two closing empty lines.
    EXPECT_EQ(expected.size(), 5);   // empty lines included
    EXPECT_EQ(gListingReportForm, nullptr);
}

TEST_F(NumericalAnalysisWindow, CopiesAndPrintsItsImageAndClosesOnEscAndClose) {
    ObjectAnalysisWindow& f = Open("PKT", 0);
    f.Show();
    test::Trigger(f, "InZwischenablagekopieren1");
    EXPECT_EQ(ClipboardImage().size(), QSize(f.ClientWidth(), f.ClientHeight()));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("window.pdf"));
    // The printer's output goes to a file in the temporary directory, which is deleted with dir;
    // the page count must therefore be read before the test ends.
    PrintOutputHook previous = SetPrintOutputHook([pdf] { return pdf; });
    test::Trigger(f, "Fensterausdrucken1");
    SetPrintOutputHook(previous);
    EXPECT_EQ(test::PdfPageCount(pdf), 1);
    QTest::keyClick(&f, Qt::Key_Escape);
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gObjectAnalysisWindow, nullptr);
    // Escape has destroyed the first window, so f is dangling here and the menu entry needs a
    // window of its own.
    ObjectAnalysisWindow& g = Open("PKT", 0);
    g.Show();
    test::Trigger(g, "Beenden1");
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gObjectAnalysisWindow, nullptr);
}

}  // namespace
}  // namespace kv
