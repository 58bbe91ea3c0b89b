// "Space grid structures" from the Extras menu: the points listing, the
// Graph command and examples in the 3D window, a layout without the
// section, a damaged section, and the printed points.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/IniFile.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/space-grids/Unit318.h"
#include "view3d/solids/PolyhedronVertices.h"
#include "view3d/solids/SpaceGrids.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/Unit41.h"
#include "view3d/window/Unit42.h"

namespace kv {
namespace {

bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) QTest::qWait(5);
    return done();
}

class SpaceGridWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Opens the window from the menu and runs `topic` in it; `view` runs in
    // each 3D window the topic opens, once its scene is drawn.
    void Open(const std::function<void(TForm318&)>& topic, const std::function<void(TForm42&)>& view = {}) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form318"), [&](Form& form) {
            topic(static_cast<TForm318&>(form));
            if (Form318) form.Close();
        });
        if (view) {
            modal.Expect(QStringLiteral("Form42"), [&](Form& form) {
                ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
                view(static_cast<TForm42&>(form));
                form.Close();
            });
        }
        test::Trigger(*Form106, "M_Raumgitter");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(Form318, nullptr);
    }
};

TEST_F(SpaceGridWindow, OpensWithTheHexagonalPointsAndListsTheTypeClicked) {
    Open([](TForm318& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Space grid structures"));
        test::Snapshot(w, QStringLiteral("space-grid-window"));
        ASSERT_EQ(w.ListBox1->Items().Count(), 14);
        EXPECT_EQ(w.ListBox1->ItemIndex(), 0);
        ASSERT_EQ(w.ListBox2->Items().Count(), 16);
        EXPECT_EQ(w.ListBox2->Items()[0], QStringLiteral("Points\tX\tY\tZ"));
        EXPECT_EQ(w.ListBox2->Items()[2], QStringLiteral("Point 0 :\t-0.177\t0.102\t-0.580"));
        EXPECT_EQ(w.ListBox2->Items()[15], QStringLiteral("Point 13 :\t0.350\t-0.202\t0.233"));
        w.ListBox1->SetItemIndex(2);   // "Body centered cubic"
        w.ListGridPoints();
        ASSERT_EQ(w.ListBox2->Items().Count(), 11);
        EXPECT_EQ(w.ListBox2->Items()[10], QStringLiteral("Point 8 :\t0.000\t0.000\t0.000"));
    });
}

TEST_F(SpaceGridWindow, SecondExampleDrawsThePrimitiveTetragonalCellWhileTheListKeepsItsType) {
    Open(
        [](TForm318& w) { test::Trigger(w, "Beispiel21"); },
        [](TForm42& panel) {
            EXPECT_EQ(SceneKind, 113);
            EXPECT_EQ(SolidIndex, 12);
            ASSERT_EQ(SpaceGridSegments.size(), 9u);
            EXPECT_EQ(Form318->ListBox2->Items().Count(), 16);   // still the hexagonal points
            EXPECT_EQ(panel.Label3->Caption(), QStringLiteral("Stretching:"));
            EXPECT_EQ(panel.ScrollBar1->Position(), 160);
            EXPECT_FALSE(panel.ScrollBar2->isVisibleTo(&panel));
            test::Snapshot(*Form41, QStringLiteral("space-grid-tetragonal"));
        });
}

TEST_F(SpaceGridWindow, LayoutDrawsWithoutTheSectionAndGraphStopsAtADamagedOne) {
    GraphIni->WriteString(QStringLiteral("Gitter"), QStringLiteral("ObjektColor1"), QStringLiteral("lines"));
    test::MessageBoxScript boxes;
    Open(
        [](TForm318& w) { w.GraphLayouts[7]->Click(); },
        [](TForm42&) {
            EXPECT_EQ(SolidIndex, 1);   // "Face centered cubic"
            EXPECT_EQ(Graph3DFrameOn, 0);
            EXPECT_EQ(Graph3DShowCoordAxes, 0);
            EXPECT_EQ(Graph3DObjectColor1, 0xFFFFFF);
        });
    EXPECT_TRUE(boxes.Shown().empty());
    // The Graph command reads the section: the message, and no 3D window.
    Open([](TForm318& w) {
        test::Click(w, "Btn_Graph");
        EXPECT_EQ(Form42, nullptr);
    });
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_TRUE(boxes.Shown()[0].Text.contains(QStringLiteral("'lines'")));
}

TEST_F(SpaceGridWindow, PrintedPointsOfTheChosenType) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("space-grid.pdf"));
    test::PreviewShown shown;
    Open([&](TForm318& w) {
        w.ListBox1->SetItemIndex(3);   // "Primitive cubic"
        w.ListGridPoints();
        shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Druckvorschau1"); }, pdf,
                                        QStringLiteral("preview-space-grid"));
    });
    EXPECT_EQ(shown.Windows, 1);
    ASSERT_GE(test::PdfPageCount(pdf), 1);
    const QString page = test::PdfPageLines(pdf, 1).join(u'|');
    for (const char* expected : {"Space grid structures - Primitive cubic", "Point 0 :", "-0.726", "Point 7 :", "0.363"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(expected))) << expected << " in " << page.toStdString();
}

}  // namespace
}  // namespace kv
