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
#include "topics/space-grids/SpaceGridWindow.h"
#include "view3d/solids/PolyhedronVertices.h"
#include "view3d/solids/SpaceGrids.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

namespace kv {
namespace {

bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) QTest::qWait(5);
    return done();
}

class SpaceGridWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Opens the window from the menu and runs `topic` in it; `view` runs in
    // each 3D window the topic opens, once its scene is drawn.
    void Open(const std::function<void(SpaceGridWindow&)>& topic, const std::function<void(View3DWindow&)>& view = {}) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form318"), [&](Form& form) {
            topic(static_cast<SpaceGridWindow&>(form));
            if (gSpaceGridWindow) form.Close();
        });
        if (view) {
            modal.Expect(QStringLiteral("Form42"), [&](Form& form) {
                ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
                view(static_cast<View3DWindow&>(form));
                form.Close();
            });
        }
        test::Trigger(*gMainWindow, "M_Raumgitter");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gSpaceGridWindow, nullptr);
    }
};

TEST_F(SpaceGridWindowTest, OpensWithTheHexagonalPointsAndListsTheTypeClicked) {
    Open([](SpaceGridWindow& w) {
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

TEST_F(SpaceGridWindowTest, SecondExampleDrawsThePrimitiveTetragonalCellWhileTheListKeepsItsType) {
    Open(
        [](SpaceGridWindow& w) { test::Trigger(w, "Beispiel21"); },
        [](View3DWindow& panel) {
            EXPECT_EQ(SceneKind, 113);
            EXPECT_EQ(SolidIndex, 12);
            ASSERT_EQ(SpaceGridSegments.size(), 9u);
            EXPECT_EQ(gSpaceGridWindow->ListBox2->Items().Count(), 16);   // still the hexagonal points
            EXPECT_EQ(panel.Label3->Caption(), QStringLiteral("Stretching:"));
            EXPECT_EQ(panel.ScrollBar1->Position(), 160);
            EXPECT_FALSE(panel.ScrollBar2->isVisibleTo(&panel));
            test::Snapshot(*gView3DPictureWindow, QStringLiteral("space-grid-tetragonal"));
        });
}

TEST_F(SpaceGridWindowTest, LayoutDrawsWithoutTheSectionAndGraphStopsAtADamagedOne) {
    GraphIni->WriteString(QStringLiteral("Gitter"), QStringLiteral("ObjektColor1"), QStringLiteral("lines"));
    test::MessageBoxScript boxes;
    Open(
        [](SpaceGridWindow& w) { w.GraphLayouts[7]->Click(); },
        [](View3DWindow&) {
            EXPECT_EQ(SolidIndex, 1);   // "Face centered cubic"
            EXPECT_EQ(Graph3DFrameOn, 0);
            EXPECT_EQ(Graph3DShowCoordAxes, 0);
            EXPECT_EQ(Graph3DObjectColor1, 0xFFFFFF);
        });
    EXPECT_TRUE(boxes.Shown().empty());
    // The Graph command reads the section: the message, and no 3D window.
    Open([](SpaceGridWindow& w) {
        test::Click(w, "Btn_Graph");
        EXPECT_EQ(gView3DWindow, nullptr);
    });
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_TRUE(boxes.Shown()[0].Text.contains(QStringLiteral("'lines'")));
}

TEST_F(SpaceGridWindowTest, PrintedPointsOfTheChosenType) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("space-grid.pdf"));
    test::PreviewShown shown;
    Open([&](SpaceGridWindow& w) {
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

// The printed point table of the type the user clicked: the window's lines
// split at their tabs, each field in its own column (left 0, 192, 376 and
// 560 of the detail band) and the four fields of a line on one row, so that
// "Points", "X", "Y" and "Z" stand over the values.
TEST_F(SpaceGridWindowTest, PrintedPointFieldsStandInTheirColumns) {
    test::PreviewCapture capture;
    QStringList lines;
    Open([&](SpaceGridWindow& w) {
        test::Choose(w, "ListBox1", 2);   // "Body centered cubic"
        lines = w.ListBox2->Items().ToStringList();
        test::Trigger(w, "Druckvorschau1");
    });
    ASSERT_EQ(capture.documents.size(), 1u);
    EXPECT_EQ(capture.reports[0], QStringLiteral("Rep_1"));
    const ReportDocument& doc = capture.documents[0];
    EXPECT_EQ(test::TextsOf(doc, "QRLabel1").value(0), QStringLiteral("Space grid structures - Body centered cubic"));
    ASSERT_EQ(lines.size(), 11);
    ASSERT_EQ(lines[10], QStringLiteral("Point 8 :\t0.000\t0.000\t0.000"));
    // The cells of each row, by their label, in the order they print.
    const char* const cells[] = {"QRLabel2", "QRLabel4", "QRLabel5", "QRLabel10"};
    std::vector<std::vector<const PlacedText*>> rows;
    for (const ReportPage& page : doc.Pages)
        for (const PlacedText& t : page.Texts)
            for (int c = 0; c < 4; ++c)
                if (t.Name == QLatin1String(cells[c])) {
                    if (c == 0) rows.emplace_back();
                    ASSERT_FALSE(rows.empty()) << cells[c] << " before the first column";
                    rows.back().push_back(&t);
                }
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(lines.size()));
    const double lefts[] = {0, 192, 376, 560};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(lines[static_cast<qsizetype>(r)].toStdString());
        ASSERT_EQ(rows[r].size(), 4u);
        const QStringList fields = lines[static_cast<qsizetype>(r)].split(u'\t');
        for (std::size_t c = 0; c < 4; ++c) {
            const PlacedText& cell = *rows[r][c];
            EXPECT_EQ(cell.Text, u' ' + fields.value(static_cast<qsizetype>(c))) << cells[c];
            EXPECT_DOUBLE_EQ(cell.Box.top(), rows[r][0]->Box.top()) << cells[c];
            EXPECT_DOUBLE_EQ(cell.Box.left() - rows[r][0]->Box.left(), lefts[c]) << cells[c];
        }
    }
    EXPECT_EQ(rows[0][0]->Text, QStringLiteral(" Points"));
    EXPECT_EQ(rows[0][1]->Text, QStringLiteral(" X"));
    EXPECT_EQ(rows[0][3]->Text, QStringLiteral(" Z"));
    EXPECT_EQ(rows[1][2]->Text, QStringLiteral(" "));
    EXPECT_EQ(rows[10][0]->Text, QStringLiteral(" Point 8 :"));
    EXPECT_EQ(rows[10][3]->Text, QStringLiteral(" 0.000"));
}

// On the printed page the headings stand over the values: "X", "Y" and "Z"
// begin where the coordinates of the points begin, 2 inches (144 points),
// 1.92 inches and 1.92 inches to the right of the column before.
TEST_F(SpaceGridWindowTest, PrintedHeadingsStandOverTheirValuesInThePdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("body-centered.pdf"));
    Open([&](SpaceGridWindow& w) {
        test::Choose(w, "ListBox1", 2);   // "Body centered cubic"
        EXPECT_EQ(test::PrintPreviewToPdf([&] { test::Trigger(w, "Druckvorschau1"); }, pdf,
                                          QStringLiteral("preview-body-centered"))
                      .Windows,
                  1);
    });
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    const std::vector<test::PdfWord> words = test::PdfPageWords(pdf, 1);
    const auto find = [&words](const QString& text, int nth = 0) -> const test::PdfWord* {
        for (const test::PdfWord& w : words)
            if (w.Text == text && nth-- == 0) return &w;
        return nullptr;
    };
    const test::PdfWord* points = find(QStringLiteral("Points"));
    const test::PdfWord* x = find(QStringLiteral("X"));
    const test::PdfWord* y = find(QStringLiteral("Y"));
    const test::PdfWord* z = find(QStringLiteral("Z"));
    ASSERT_TRUE(points && x && y && z);
    // one heading row
    for (const test::PdfWord* heading : {x, y, z}) EXPECT_NEAR(heading->Box.top(), points->Box.top(), 0.5) << heading->Text.toStdString();
    EXPECT_NEAR(x->Box.left() - points->Box.left(), 144, 1);
    EXPECT_NEAR(y->Box.left() - x->Box.left(), 138, 1);
    EXPECT_NEAR(z->Box.left() - y->Box.left(), 138, 1);
    // The last point, the centre of the cell: "Point", "8", ":" and its three
    // coordinates on one row below the headings, each under its heading.
    const test::PdfWord* eight = find(QStringLiteral("8"));
    ASSERT_TRUE(eight);
    std::vector<const test::PdfWord*> row;
    for (const test::PdfWord& w : words)
        if (std::abs(w.Box.top() - eight->Box.top()) < 0.5 && w.Text == QStringLiteral("0.000")) row.push_back(&w);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_GT(eight->Box.top(), points->Box.top());
    EXPECT_NEAR(row[0]->Box.left(), x->Box.left(), 1);
    EXPECT_NEAR(row[1]->Box.left(), y->Box.left(), 1);
    EXPECT_NEAR(row[2]->Box.left(), z->Box.left(), 1);
}

}  // namespace
}  // namespace kv
