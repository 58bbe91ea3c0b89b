// "Archimedean solids" from the main menu and the "Special Polyhedrons"
// window: the vertex listings (values from the published vertex tables), the
// descriptions, the display switches, the examples and layouts, and the
// solids filled in the 3D window.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include <QTemporaryDir>
#include <cstdlib>

#include "../../app/MainWindowFixture.h"
#include "support/FormDriver.h"
#include "../forms3d/Window3DFixture.h"
#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/solids/ArchimedeanSolidsWindow.h"
#include "topics/solids/JohnsonPolyhedraWindow.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/solids/PolyhedronVertices.h"

namespace kv {
namespace {

TColor PictureAt(int x, int y) {
    const QRgb c = SceneBackBitmap->Image().pixel(x, y);
    return static_cast<TColor>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
}

QStringList Lines(ListBox& list) { return list.Items().ToStringList(); }

class ArchimedeanWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Opens the window from the menu, runs `topic` in it and closes it with
    // Esc; `view` runs in the 3D window the topic opens, once its scene is drawn.
    void Open(const std::function<void(ArchimedeanSolidsWindow&)>& topic, const std::function<void(View3DWindow&)>& view = {}) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form314"), [&](Form& window) {
            topic(static_cast<ArchimedeanSolidsWindow&>(window));
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        if (view) test::Expect3DWindow(modal, view);
        test::Trigger(*gMainWindow, "M_Archimedisch");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gArchimedeanSolidsWindow, nullptr);
    }
};

TEST_F(ArchimedeanWindow, OpensWithTheSnubCubeListedAndDescribed) {
    Open([](ArchimedeanSolidsWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Archimedean solids"));
        const QStringList lines = Lines(*w.ListBox3);
        ASSERT_EQ(lines.size(), 26);
        EXPECT_EQ(lines[0], QStringLiteral("Points\tX\tY\tZ"));
        EXPECT_EQ(lines[1], QString());
        EXPECT_EQ(lines[2], QStringLiteral("Point 0 :\t0.000\t0.700\t0.000"));
        EXPECT_EQ(lines[3], QStringLiteral("Point 1 :\t0.000\t0.506\t0.484"));
        EXPECT_EQ(lines[11], QStringLiteral("Point 9 :\t0.678\t0.044\t0.170"));
        EXPECT_TRUE(lines[25].startsWith(QStringLiteral("Point 23 :\t")));
        EXPECT_EQ(w.Memo1->Lines().ToStringList(),
                  QStringList({"32 triangles", "6 squares", "38 faces", "24 vertices", "60 edges", "(3,3,3,3,4)"}));
        EXPECT_TRUE(PolyhedronSegments.empty());   // the listing frees its array
        EXPECT_EQ(PolyhedronListing, 0);
        test::Snapshot(w, QStringLiteral("archimedean"));
    });
}

TEST_F(ArchimedeanWindow, ChoosingASolidListsItsVertices) {
    Open([](ArchimedeanSolidsWindow& w) {
        w.ListBox1->SetItemIndex(3);
        w.ListBox1Click(w.ListBox1);
        EXPECT_EQ(SolidIndex, 3);
        const QStringList lines = Lines(*w.ListBox3);
        ASSERT_EQ(lines.size(), 14);
        // the whole cuboctahedron as published, three decimals
        EXPECT_EQ(lines[2 + 2], QStringLiteral("Point 2 :\t0.613\t0.375\t0.217"));
        EXPECT_EQ(lines[2 + 6], QStringLiteral("Point 6 :\t-0.613\t0.000\t0.433"));
        EXPECT_EQ(lines[2 + 11], QStringLiteral("Point 11 :\t0.000\t-0.751\t0.000"));
        EXPECT_EQ(w.Memo1->Lines().ToStringList(),
                  QStringList({"8 triangles", "6 squares", "14 faces", "12 vertices", "24 edges", "(3,4,3,4)"}));
        w.ListBox1->SetItemIndex(12);
        w.ListBox1Click(w.ListBox1);
        EXPECT_EQ(Lines(*w.ListBox3).size(), 122);
    });
}

// Every solid chosen in the list describes itself whole and consistently:
// faces by kind adding up to the faces, the vertices as many as listed, the
// edges, and a vertex configuration; n-gons times n is twice the edges, every
// vertex meets as many n-gons as the configuration names (F_n * n = V * k_n),
// and V - E + F = 2.
TEST_F(ArchimedeanWindow, EverySolidsDescriptionIsWholeAndAddsUp) {
    const std::map<QString, int> sides = {{"triangles", 3}, {"squares", 4},  {"pentagons", 5},
                                          {"hexagons", 6},  {"octagons", 8}, {"decagons", 10}};
    Open([&](ArchimedeanSolidsWindow& w) {
        for (int k = 0; k < w.ListBox1->Items().Count(); ++k) {
            test::Choose(w, "ListBox1", k);
            const QStringList lines = w.Memo1->Lines().ToStringList();
            SCOPED_TRACE(lines.join(u' ').toStdString());
            int faces = -1, vertices = -1, edges = -1, kindSum = 0;
            std::map<int, int> byKind;
            std::vector<int> configuration;
            for (const QString& line : lines) {
                if (line.startsWith(u'(')) {
                    for (const QString& n : line.mid(1, line.size() - 2).split(u',')) configuration.push_back(n.toInt());
                    continue;
                }
                const QStringList words = line.split(u' ');
                ASSERT_EQ(words.size(), 2);
                const int count = words[0].toInt();
                if (words[1] == QStringLiteral("faces")) faces = count;
                else if (words[1] == QStringLiteral("vertices")) vertices = count;
                else if (words[1] == QStringLiteral("edges")) edges = count;
                else {
                    ASSERT_TRUE(sides.count(words[1]));
                    byKind[sides.at(words[1])] = count;
                    kindSum += count;
                }
            }
            ASSERT_GT(faces, 0);
            ASSERT_GT(edges, 0) << "no edges line";
            ASSERT_FALSE(configuration.empty()) << "no vertex configuration";
            EXPECT_EQ(kindSum, faces);
            EXPECT_EQ(vertices, Lines(*w.ListBox3).size() - 2);
            EXPECT_EQ(vertices - edges + faces, 2);
            int corners = 0;
            for (const auto& [n, count] : byKind) {
                corners += n * count;
                EXPECT_EQ(n * count, vertices * static_cast<int>(std::count(configuration.begin(), configuration.end(), n)))
                    << n << "-gons";
            }
            EXPECT_EQ(corners, 2 * edges);
        }
    });
}

TEST_F(ArchimedeanWindow, DisplaySwitchesShowEachOther) {
    Open([](ArchimedeanSolidsWindow& w) {
        EXPECT_TRUE(w.Chb_Fuellen->Checked());
        EXPECT_FALSE(w.Chb_Kanten->isVisibleTo(&w));
        EXPECT_FALSE(w.Chb_Text->isVisibleTo(&w));
        w.Chb_Fuellen->SetChecked(false);
        w.Chb_FuellenClick(w.Chb_Fuellen);
        EXPECT_TRUE(w.Chb_Kanten->isVisibleTo(&w));
        EXPECT_TRUE(w.Chb_Text->isVisibleTo(&w));   // hidden lines are on at the start
        w.Chb_Text->SetChecked(true);
        w.Chb_Kanten->SetChecked(false);
        w.Chb_KantenClick(w.Chb_Kanten);
        EXPECT_FALSE(w.Chb_Text->isVisibleTo(&w));
        EXPECT_FALSE(w.Chb_Text->Checked());
        w.Chb_Fuellen->SetChecked(true);
        w.Chb_FuellenClick(w.Chb_Fuellen);
        EXPECT_FALSE(w.Chb_Kanten->isVisibleTo(&w));
    });
}

TEST_F(ArchimedeanWindow, ExampleTwoShowsTheTruncatedIcosahedronBlackAndWhite) {
    Open([](ArchimedeanSolidsWindow& w) { test::Trigger(w, "Beispiel21"); },
         [](View3DWindow& panel) {
             EXPECT_EQ(SceneKind, 112);
             EXPECT_EQ(SolidIndex, 11);
             EXPECT_EQ(Graph3DObjectColor3, 0x000000);
             EXPECT_EQ(Graph3DObjectColor4, 0xFFFFFF);
             EXPECT_EQ(panel.ScrollBar1->Position(), 160);
             ASSERT_EQ(PolyhedronSegments.size(), 61u);
             test::Snapshot(*gView3DPictureWindow, QStringLiteral("truncated-icosahedron"));
             // the solid covers the middle (the axes run over it): black pentagons,
             // white hexagons, black outlines, nothing else on a row off the axis
             int white = 0, black = 0;
             for (int x = ScreenCentreX - 100; x < ScreenCentreX + 100; ++x) {
                 if (x >= ScreenCentreX - 3 && x <= ScreenCentreX + 3) continue;
                 const TColor c = PictureAt(x, ScreenCentreY + 30);
                 white += c == 0xFFFFFF ? 1 : 0;
                 black += c == 0x000000 ? 1 : 0;
             }
             EXPECT_GT(white, 40);
             EXPECT_GT(black, 20);
             EXPECT_EQ(white + black, 200 - 7);
         });
}

TEST_F(ArchimedeanWindow, LatticeModelWithPointsMarksTheVertices) {
    Open([](ArchimedeanSolidsWindow& w) { test::Trigger(w, "BeispielGitter3"); },
         [](View3DWindow&) {
             EXPECT_EQ(SolidIndex, 12);
             ASSERT_EQ(PolyhedronSegments.size(), 121u);
             test::Snapshot(*gView3DPictureWindow, QStringLiteral("lattice-points"));
             // every vertex has its screen position and a white mark (those off the axes looked at)
             int looked = 0;
             for (std::size_t k = 0; k + 1 < PolyhedronSegments.size(); ++k) {
                 const TSegment3D& v = PolyhedronSegments[k];
                 if (std::abs(v.ScreenX1 - ScreenCentreX) < 5 || std::abs(v.ScreenY1 - ScreenCentreY) < 5) continue;
                 ++looked;
                 EXPECT_EQ(PictureAt(v.ScreenX1, v.ScreenY1), 0xFFFFFF) << k;
             }
             EXPECT_GT(looked, 100);
         });
}

TEST_F(ArchimedeanWindow, ALayoutLeavesTheSectionToTheNextGraph) {
    Open([](ArchimedeanSolidsWindow& w) {
             test::Trigger(w, "GraphLayout11");
             EXPECT_EQ(w.LayoutVariant, 0);
         },
         [](View3DWindow&) {
             EXPECT_EQ(Graph3DShowScaling, 1);      // during the layout's run
             EXPECT_EQ(Graph3DObjectColor2, 0x800000);
         });
    EXPECT_EQ(Graph3DShowScaling, 0);
}

// The point table under the chosen solid's name: the list's own lines split
// at their tabs into four columns, the first line the heading row.
TEST_F(ArchimedeanWindow, PrintPreviewListsThePointsOfTheChosenSolid) {
    test::PreviewCapture capture;
    Open([](ArchimedeanSolidsWindow& w) {
        w.ListBox1->SetItemIndex(3);
        w.ListBox1Click(w.ListBox1);
        EXPECT_TRUE(w.Menu.Ausdrucken1->Enabled());
        test::Trigger(w, "Ausdrucken1");
    });
    ASSERT_EQ(capture.documents.size(), 1u);
    EXPECT_EQ(capture.reports[0], QStringLiteral("Rep_1"));
    const ReportDocument& doc = capture.documents[0];
    EXPECT_EQ(test::TextsOf(doc, "QRLabel1").value(0), QStringLiteral("Cuboctahedron"));
    const QStringList points = test::TextsOf(doc, "QRLabel2");
    ASSERT_EQ(points.size(), 14);
    EXPECT_EQ(points[0], QStringLiteral(" Points"));
    EXPECT_EQ(points[13], QStringLiteral(" Point 11 :"));
    EXPECT_EQ(test::TextsOf(doc, "QRLabel4").value(8), QStringLiteral(" -0.613"));   // vertex 6
    EXPECT_EQ(test::TextsOf(doc, "QRLabel5").value(0), QStringLiteral(" Y"));
    EXPECT_EQ(test::TextsOf(doc, "QRLabel10").value(8), QStringLiteral(" 0.433"));
}

TEST_F(ArchimedeanWindow, PointTablePrintedToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("archimedean.pdf"));
    test::PreviewShown shown;
    Open([&](ArchimedeanSolidsWindow& w) {
        shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf,
                                        QStringLiteral("preview-archimedean"));
    });
    EXPECT_EQ(shown.Windows, 1);
    ASSERT_GE(test::PdfPageCount(pdf), 1);
    const QString page = test::PdfPageLines(pdf, 1).join(u'|');
    for (const char* expected : {"Snub Cube", "Points", "Point 0 :", "0.700", "Point 9 :", "0.678"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(expected))) << expected << " in " << page.toStdString();
}

TEST_F(ArchimedeanWindow, SpecialPolyhedronsOpenFromTheMenu) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form315"), [&](Form& window) {
        shown = true;
        EXPECT_EQ(window.Caption(), QStringLiteral("Special Polyhedrons"));
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    test::Trigger(*gMainWindow, "M_SpezialPolyeder");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gJohnsonPolyhedraWindow, nullptr);
}

// The tests below create the window themselves.
class JohnsonPolyhedraWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        CreateFormIfNeeded(gJohnsonPolyhedraWindow);
    }
    void TearDown() override {
        if (gJohnsonPolyhedraWindow) gJohnsonPolyhedraWindow->Close();
        test::ProcessDeferredDeletes();
        MainWindowTest::TearDown();
    }
};

TEST_F(JohnsonPolyhedraWindowTest, TheTwoListsAndTheirPoints) {
    JohnsonPolyhedraWindow& w = *gJohnsonPolyhedraWindow;
    EXPECT_EQ(w.Caption(), QStringLiteral("Special Polyhedrons"));
    EXPECT_EQ(w.ListBox1->Items().Count(), 92);
    EXPECT_EQ(w.ListBox1->Items()[91], QStringLiteral("Johnson polyhedron No. 92"));
    EXPECT_EQ(w.ListBox2->Items()[1], QStringLiteral("Deltoid 60 surfaces"));
    // J1 as published, its eight decimals shown to three
    QStringList lines = Lines(*w.ListBox3);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[2], QStringLiteral("Point 0 :\t-0.504\t1.000\t0.098"));
    // J42: 40 points numbered 0 to 39
    w.ListBox1->SetItemIndex(41);
    w.ListBox1Click(w.ListBox1);
    lines = Lines(*w.ListBox3);
    ASSERT_EQ(lines.size(), 42);
    EXPECT_TRUE(lines[41].startsWith(QStringLiteral("Point 39 :\t")));
    // a further polyhedron while SolidIndex still holds the Johnson entry
    w.ListBox2->SetItemIndex(15);
    w.ListBox2Click(w.ListBox2);
    EXPECT_EQ(SolidIndex, 41);
    EXPECT_TRUE(w.RadioButton2->Checked());
    EXPECT_EQ(w.ListBox1->ItemIndex(), -1);
    lines = Lines(*w.ListBox3);
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[2], QStringLiteral("Point 0 :\t0.333\t0.816\t0.471"));
    EXPECT_EQ(lines[8], QStringLiteral("Point 6 :\t1.000\t0.000\t0.000"));
    test::Snapshot(w, QStringLiteral("special-polyhedra"));
}

// The printed point table of a further polyhedron stands under its name as
// the list shows it: the duals of the truncated cuboctahedron (26 vertices)
// and of the truncated icosidodecahedron (62 vertices).
TEST_F(JohnsonPolyhedraWindowTest, APrintedFurtherPolyhedronStandsUnderItsName) {
    JohnsonPolyhedraWindow& w = *gJohnsonPolyhedraWindow;
    const struct {
        int item;
        const char* name;
        int points;
    } kCases[] = {{2, "Disdyakis Dodecahedron", 26}, {3, "Disdyakis Triacontahedron", 62}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        test::PreviewCapture capture;
        w.ListBox2->SetItemIndex(c.item);
        w.ListBox2Click(w.ListBox2);
        EXPECT_EQ(w.ListBox2->Items()[c.item], QString::fromLatin1(c.name));
        test::Trigger(w, "Ausdrucken1");
        ASSERT_EQ(capture.documents.size(), 1u);
        const ReportDocument& doc = capture.documents[0];
        EXPECT_EQ(test::TextsOf(doc, "QRLabel1").value(0), QString::fromLatin1(c.name));
        const QStringList points = test::TextsOf(doc, "QRLabel2");
        ASSERT_EQ(points.size(), c.points + 2);   // the heading row and an empty line first
        EXPECT_EQ(points.back(), QStringLiteral(" Point %1 :").arg(c.points - 1));
    }
}

TEST_F(JohnsonPolyhedraWindowTest, GraphOfTheFurtherListTakesItsIndex) {
    JohnsonPolyhedraWindow& w = *gJohnsonPolyhedraWindow;
    w.ListBox2->SetItemIndex(11);
    w.ListBox2Click(w.ListBox2);
    test::ModalScript modal;
    test::Expect3DWindow(modal, [](View3DWindow&) {
        EXPECT_EQ(SolidIndex, 11);
        ASSERT_EQ(PolyhedronSegments.size(), 9u);   // the triakis tetrahedron
        test::Snapshot(*gView3DPictureWindow, QStringLiteral("triakis-tetrahedron"));
    });
    w.Btn_GraphClick(w.Buttons.Btn_Graph);
}

// The examples choose from the Johnson list: "Example &3" the
// parabiaugmented truncated dodecahedron (No. 69, 70 vertices), filled.
TEST_F(JohnsonPolyhedraWindowTest, ExampleThreeShowsJohnsonSixtyNineFilled) {
    JohnsonPolyhedraWindow& w = *gJohnsonPolyhedraWindow;
    w.ListBox2->SetItemIndex(4);
    w.ListBox2Click(w.ListBox2);
    test::ModalScript modal;
    test::Expect3DWindow(modal, [](View3DWindow&) {
        EXPECT_EQ(SolidIndex, 68);
        ASSERT_EQ(PolyhedronSegments.size(), 71u);
        EXPECT_EQ(PolyhedronSegments[0].X2, 0);   // the origin as second end point, moved with the scene
        test::Snapshot(*gView3DPictureWindow, QStringLiteral("johnson-69"));
        // the faces cover the middle in the fixed colours: triangles, squares, pentagons, decagons
        int faces = 0;
        for (int x = ScreenCentreX - 60; x < ScreenCentreX + 60; ++x) {
            const TColor c = PictureAt(x, ScreenCentreY + 25);
            faces += (c == Graph3DObjectColor1 || c == Graph3DObjectColor2 || c == Graph3DObjectColor3 ||
                      c == Graph3DObjectColor6)
                         ? 1
                         : 0;
        }
        EXPECT_GT(faces, 80);
    });
    test::Trigger(w, "Beispiel31");
    EXPECT_TRUE(w.RadioButton1->Checked());
    EXPECT_EQ(w.ListBox2->ItemIndex(), -1);
    EXPECT_EQ(w.ListBox1->ItemIndex(), 68);
}

}  // namespace
}  // namespace kv
