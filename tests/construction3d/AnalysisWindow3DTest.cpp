// The numerical analysis of the spatial construction as a user reaches it:
// objects of every kind entered in their dialogs, the tools window's
// "A&nalysis", the object list's "&Characteristics", and the analysis window
// with its lines, its printed listing, its picture on the clipboard and on
// paper, and its closing.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <ostream>

#include "../platform/print/PdfPages.h"
#include "../reports/ListingReportFixture.h"
#include "../reports/ReportFormFixture.h"
#include "ConstructionFixture.h"
#include "DecimalText.h"
#include "construction3d/ObjectDialogs3D.h"
#include "construction3d/ObjectStore.h"
#include "construction3d/SpaceToolsWindow.h"
#include "construction3d/SpaceObjectAnalysisWindow.h"
#include "construction3d/SpaceDeleteObjectsDialog.h"
#include "platform/gfx/Clipboard.h"
#include "platform/print/Printer.h"
#include "platform/ui/Controls.h"
#include "support/BaseScripts.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

using test::Enter;

// The construction every test enters, one object of each kind the window
// analyses (and a text, which it does not), in this order.
void EnterObjects() {
    auto tool = [](const char* button) { test::Click(*gSpaceToolsWindow, button); };
    tool("BitBtn6");
    Enter(*gCircle3DDialog, {{"Ed_x", "1"}, {"Ed_y", "-2"}, {"Ed_z", "3"}, {"Ed_Radius", "1"}, {"Ed_Alpha", "30"},
                     {"Ed_Gamma", "-45"}});
    tool("BitBtn2");
    Enter(*gEllipse3DDialog, {{"Ed_A", "4"}, {"Ed_B", "2"}, {"Ed_Gamma", "90"}});
    tool("BitBtn1");
    Enter(*gLineSegment3DDialog, {{"Ed_Ax", "1"}, {"Ed_Ay", "2"}, {"Ed_Az", "3"}, {"Ed_Bx", "4"}, {"Ed_By", "6"}, {"Ed_Bz", "3"}});
    tool("BitBtn4");
    Enter(*gSphere3DDialog, {{"Ed_x", "1"}, {"Ed_y", "1"}, {"Ed_z", "1"}, {"Ed_Radius", "2"}});
    tool("BitBtn5");
    Enter(*gPoint3DDialog, {{"Ed_x", "-2"}, {"Ed_y", "2"}, {"Ed_z", "2"}});
    tool("BitBtn3");
    test::SetText(*gText3DDialog, "Ed_Text", QStringLiteral("Apex"));
    Enter(*gText3DDialog, {{"Ed_z", "3"}});
    tool("BitBtn7");
    test::Click(*gCylinder3DDialog, "Chb_Hohl");   // a plain cylinder
    Enter(*gCylinder3DDialog, {{"Ed_x", "2"}, {"Ed_y", "2"}, {"Ed_Radius", "2"}, {"Ed_Hoehe", "3"}, {"Ed_Beta", "90"}});
    tool("BitBtn7");
    Enter(*gCylinder3DDialog, {{"Ed_x", "2"}, {"Ed_y", "-2"}, {"Ed_Radius", "1"}, {"Ed_Hoehe", "2"}});
    tool("BitBtn9");
    Enter(*gCone3DDialog, {{"Ed_z", "-2"}, {"Ed_Radius", "3"}, {"Ed_Hoehe", "4"}});
    tool("bsSkinSpeedButton1");
    Enter(*gParallelepiped3DDialog, {{"Ed_x", "1"}, {"Ed_y", "2"}, {"Ed_z", "3"}, {"Ed_Deltax", "2"}, {"Ed_Deltay", "4"},
                     {"Ed_Deltaz", "6"}});
    tool("BitBtn10");
    Enter(*gTriangle3DDialog, {{"Ed_BX", "3"}, {"Ed_CY", "4"}});
    tool("BitBtn10");
    Enter(*gTriangle3DDialog, {{"Ed_BX", "2"}, {"Ed_BY", "1"}, {"Ed_CX", "4"}});   // obtuse at B
    tool("BitBtn11");
    Enter(*gPyramid3DDialog, {{"Ed_x", "-2"}, {"Ed_a", "2"}, {"Ed_b", "3"}, {"Ed_Hoehe", "4"}});
    tool("BitBtn12");
    Enter(*gRectangle3DDialog, {{"Ed_z", "1"}, {"Ed_A", "4"}, {"Ed_B", "2"}, {"Ed_Alpha", "90"}});
}

struct AnalysedObject {
    const char* Name;
    QStringList Lines;
};

// What the window lists for each object of EnterObjects, worked out by hand.
const AnalysedObject kAnalysed[] = {
    {"KRE-0",
     {"Object :  Circle No. 0   (CIR-0)", "", " Center :", " M (1.000/-2.000/3.000)", "", " Angle of inclination : ",
      " alpha (X-Axis) = 30.000°", " beta (Y-Axis) = 0.000°", " gamma (Z-Axis) = -45.000°", "", " Radius r = 1.000",
      " Perimeter p = 6.283", " Area A = 3.142"}},
    {"ELL-0",
     {"Object :  Ellipse No. 0   (ELL-0)", "", " Center :", " M (0.000/0.000/0.000)", "", " Angle of inclination : ",
      " alpha (X-Axis) = 0.000°", " beta (Y-Axis) = 0.000°", " gamma (Z-Axis) = 90.000°", "", " Axis a = 4.000",
      " Axis b = 2.000", " Num. eccentricity eta = 0.866", " Lin. eccentricity e = 3.464", " Parameter p = 1.000",
      " Perimeter p = 19.359", " Area A = 25.133"}},
    {"STR-0",
     {"Object :  Straight line No. 0   (LIN-0)", "",
      " Straight line through points A(1.000/2.000/3.000)  and B(4.000/6.000/3.000)", "",
      " Abs. length AB: 5.0000 LU", " Angle of inclination alpha : 126.8699 °",
      " Angle of inclination beta : 143.1301 °", " Angle of inclination gamma : 90.0000 °",
      " Centre point of line CM(2.500/4.000/3.000)"}},
    {"KUG-0",
     {"Object :  Sphere No. 0   (SPH-0)", "", " Center :", " M (1.000/1.000/1.000)", "", " Radius r = 2.0000",
      " Area A = 50.2655", " Volume V = 33.5103", " Perimeter p = 12.5664"}},
    {"PKT-0", {"Object :  Point No. 0   (PNT-0)", " M(-2.000/2.000/2.000)"}},
    {"ZYL-0",
     {"Object :  Cylinder No. 0   (CYL-0)", "", " Center :", " M (2.000/2.000/0.000)", "", " Angle of inclination : ",
      " alpha (X-Axes) = 0.000°", " beta (Y-Axes) = 90.000°", " gamma (Z-Axes) = 0.000°", "", " Radius r = 2.0000",
      " Height h = 3.0000", " Base area Ag = 12.5664", " Surface area A = 62.8319", " Lateral surface M = 37.6991",
      " Volume V = 37.6991", " Perimeter p = 12.5664"}},
    {"HOH-0",
     {"Object :  Hollow cylinder No. 0   (HCL-0)", "", " Center :", " M (2.000/-2.000/0.000)", "",
      " Angle of inclination : ", " alpha (X-Axes) = 0.000°", " beta (Y-Axes) = 0.000°", " gamma (Z-Axes) = 0.000°",
      "", " Radius r = 1.0000", " Height h = 2.0000", " Base circle area Ag = 3.1416", " Lateral surface M = 12.5664",
      " Volume V = 6.2832", " Perimeter p = 6.2832"}},
    {"KEG-0",
     {"Object :  Cone No. 0   (CON-0)", "", " Center :", " M (0.000/0.000/-2.000)", " ", " Angle of inclination : ",
      " alpha (X-Axes) = 0.000°", " beta (Y-Axes) = 0.000°", " gamma (Z-Axes) = 0.000°", " ", " Radius r = 3.0000",
      " Height h = 4.0000", " Base circle area Ag = 28.2743", " Lateral surface M = 47.1239",
      " Surface area O = 75.3982", " Volume V = 37.6991", " Perimeter base circle p = 18.8496",
      " Cone angle phi = 53.1301", " Slant height s = 5.0000"}},
    {"QUA-0",
     {"Object :  Parallelepiped No. 0   (PAR-0)", "", " Center :", " M (1.000/2.000/3.000)", "",
      " Angle of inclination : ", " alpha (X-Axes) = 0.000°", " beta (Y-Axes) = 0.000°", " gamma (Z-Axes) = 0.000°",
      "", " Edge length a = 2.000", " Edge length b = 4.000", " Edge length c = 6.000", "", " Volume V = 48.0000",
      " Area A = 88.0000", " Length of diagonal d = 7.4833", "", " Edge points :", " P1 (2.000/0.000/6.000)",
      " P2 (2.000/0.000/0.000)", " P3 (2.000/4.000/0.000)", " P4 (0.000/0.000/6.000)", " P5 (0.000/0.000/0.000)",
      " P6 (0.000/4.000/0.000)", " P7 (0.000/4.000/6.000)", " P8 (2.000/4.000/6.000)"}},
    {"DRE-0",
     {"Object :  Triangle No. 0   (TRI-0)", "", " Edge points :", " A (0.000/0.000/0.000)", " B (3.000/0.000/0.000)",
      " C (0.000/4.000/0.000)", " ", " Perimeter p = 12.0000", " Inradius r = 1.0000", " Circumradius R = 2.5000", "",
      " Angle alpha: 90.0000 °", " Angle beta: 53.1301 °", " Angle gamma: 36.8699 °"}},
    {"DRE-1",
     {"Object :  Triangle No. 1   (TRI-1)", "", " Edge points :", " A (0.000/0.000/0.000)", " B (2.000/1.000/0.000)",
      " C (4.000/0.000/0.000)", " ", " Perimeter p = 8.4721", " Inradius r = 0.4721", " Circumradius R = 2.5000", "",
      " Angle alpha: 26.5651 °", " Angle beta: 126.8699 °", " Angle gamma: 26.5651 °"}},
    {"PYR-0",
     {"Object :  Pyramid No. 0   (PYR-0)", "", " Center :", " M (-2.000/0.000/0.000)", "", " Angle of inclination : ",
      " alpha (X-Axis) = 0.000°", " beta (Y-Axis) = 0.000°", " gamma (Z-Axis) = 0.000°", "", " Length a = 2.000",
      " Length b = 3.000", " Height h = 4.000", " Volume V = 8.000"}},
    {"VIE-0",
     {"Object :  Rectangle No. 0   (REC-0)", "", " Center :", " M (0.000/0.000/1.000)", " ", " Angle of inclination : ",
      " alpha (X-Axis) = 90.000°", " beta (Y-Axis) = 0.000°", " gamma (Z-Axis) = 0.000°", " ", " Length a = 4.000",
      " Length b = 2.000", " Area A = 8.000", " Perimeter p = 12.000", " Length of diagonals d = 4.4721", "",
      " Edge points :", " P1 (-1.000/-2.000/1.000)", " P2 (1.000/-2.000/1.000)", " P3 (1.000/2.000/1.000)",
      " P4 (-1.000/2.000/1.000)"}},
};

QStringList Items(const ListBox& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
    return items;
}

// Picks the named entry of the open object list and presses "&Characteristics".
void Characteristics(const char* name) {
    const int row = static_cast<int>(Items(*gSpaceDeleteObjectsDialog->Lb_Objekte).indexOf(QString::fromLatin1(name)));
    ASSERT_GE(row, 0) << name;
    gSpaceDeleteObjectsDialog->Lb_Objekte->SetItemIndex(row);
    test::Click(*gSpaceDeleteObjectsDialog, "Btn_Eigenschaft");
}

// Opens the object list for analysis from the tools window.
void OpenAnalysisList() {
    test::Click(*gSpaceToolsWindow, "Btn_Analyse");
    ASSERT_NE(gSpaceDeleteObjectsDialog, nullptr);
    EXPECT_EQ(gSpaceDeleteObjectsDialog->Caption(), QStringLiteral("Property analysis"));
}

class AnalysisWindow3D : public test::ConstructionTest, public testing::WithParamInterface<char16_t> {};

TEST_P(AnalysisWindow3D, ListsEveryKindWithItsMeasures) {
    const QChar separator(GetParam());
    test::ScopedDecimalSeparator sep(separator);
    Run([&](View3DWindow&) {
        // Nothing to analyse yet.
        EXPECT_FALSE(gSpaceToolsWindow->Btn_Analyse->isEnabled());
        EnterObjects();
        EXPECT_TRUE(gSpaceToolsWindow->Btn_Analyse->isEnabled());
        OpenAnalysisList();
        for (const AnalysedObject& object : kAnalysed) {
            SCOPED_TRACE(object.Name);
            Characteristics(object.Name);
            ASSERT_NE(gSpaceObjectAnalysisWindow, nullptr);
            EXPECT_TRUE(gSpaceObjectAnalysisWindow->isVisible());
            EXPECT_FALSE(gSpaceObjectAnalysisWindow->Modal());
            EXPECT_EQ(Items(*gSpaceObjectAnalysisWindow->Lb_Objekte), test::WithDecimalSeparator(object.Lines, separator));
            if (std::string(object.Name) == "QUA-0") test::Snapshot(*gSpaceObjectAnalysisWindow, QStringLiteral("parallelepiped"));
            test::Click(*gSpaceObjectAnalysisWindow, "Btn_Ok");
            test::ProcessDeferredDeletes();
            EXPECT_EQ(gSpaceObjectAnalysisWindow, nullptr);
        }
        // The list stays open for the next object.
        EXPECT_NE(gSpaceDeleteObjectsDialog, nullptr);
    });
}

INSTANTIATE_TEST_SUITE_P(Separators, AnalysisWindow3D, testing::Values(u'.', u','),
                         [](const auto& info) { return info.param == u'.' ? "Point" : "Comma"; });

class AnalysisWindow3DCommands : public test::ConstructionTest {};

TEST_F(AnalysisWindow3DCommands, OpensOnceForAnObjectAndRefusesTexts) {
    Run([](View3DWindow&) {
        EnterObjects();
        OpenAnalysisList();
        // A text has nothing to analyse.
        Characteristics("TXT-1");
        EXPECT_EQ(gSpaceObjectAnalysisWindow, nullptr);
        EXPECT_EQ(AnalysisObjectKind3D, QStringLiteral("TXT"));
        // A double click opens the analysis as the button does.
        const int row = static_cast<int>(Items(*gSpaceDeleteObjectsDialog->Lb_Objekte).indexOf(QStringLiteral("KUG-0")));
        QListWidgetItem* item = gSpaceDeleteObjectsDialog->Lb_Objekte->item(row);
        QTest::mouseDClick(gSpaceDeleteObjectsDialog->Lb_Objekte->viewport(), Qt::LeftButton, {},
                           gSpaceDeleteObjectsDialog->Lb_Objekte->visualItemRect(item).center());
        ASSERT_NE(gSpaceObjectAnalysisWindow, nullptr);
        SpaceObjectAnalysisWindow* window = gSpaceObjectAnalysisWindow;
        EXPECT_EQ(Items(*window->Lb_Objekte).value(0), QStringLiteral("Object :  Sphere No. 0   (SPH-0)"));
        {
            // No page of its own: F1 opens the page of the window it was
            // opened from, the list of the property analysis.
            test::HelpRecorder help;
            QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_F1);
            ASSERT_EQ(help.Requests().size(), 1u);
            EXPECT_EQ(help.Requests()[0].Context, 11130);
        }
        // A second request only brings the open window forward, still with
        // the sphere.
        Characteristics("KEG-0");
        EXPECT_EQ(gSpaceObjectAnalysisWindow, window);
        EXPECT_EQ(Items(*window->Lb_Objekte).size(), 9);
        EXPECT_EQ(Items(*window->Lb_Objekte).value(0), QStringLiteral("Object :  Sphere No. 0   (SPH-0)"));
        // The list closes; while the analysis window is open the tools window
        // refuses its object commands.
        test::Click(*gSpaceDeleteObjectsDialog, "Btn_Abbruch");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gSpaceDeleteObjectsDialog, nullptr);
        test::Click(*gSpaceToolsWindow, "BitBtn4");
        EXPECT_EQ(gSphere3DDialog, nullptr);
        test::Click(*gSpaceToolsWindow, "Btn_Analyse");
        EXPECT_EQ(gSpaceDeleteObjectsDialog, nullptr);
        // "&Cancel" closes it; then the commands work again.
        test::Trigger(*window, "Abbrechen1");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gSpaceObjectAnalysisWindow, nullptr);
        OpenAnalysisList();
        Characteristics("PKT-0");
        ASSERT_NE(gSpaceObjectAnalysisWindow, nullptr);
        gSpaceObjectAnalysisWindow->Close();   // the window's own close
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gSpaceObjectAnalysisWindow, nullptr);
        // Closing the 3D window closes an open analysis window with it.
        Characteristics("PKT-0");
        ASSERT_NE(gSpaceObjectAnalysisWindow, nullptr);
    });
    EXPECT_EQ(gSpaceObjectAnalysisWindow, nullptr);
    EXPECT_EQ(gSpaceDeleteObjectsDialog, nullptr);
}

// The tools window reopened by "Show tools" offers the analysis for the
// objects present.
TEST_F(AnalysisWindow3DCommands, ShowToolsOffersTheAnalysisForExistingObjects) {
    Run([](View3DWindow& panel) {
        test::Click(*gSpaceToolsWindow, "BitBtn4");
        Enter(*gSphere3DDialog, {{"Ed_Radius", "1"}});
        test::Click(*gSpaceToolsWindow, "BitBtn13");
        test::ProcessDeferredDeletes();
        ASSERT_EQ(gSpaceToolsWindow, nullptr);
        test::Click(panel, "Btn_Tool");
        ASSERT_NE(gSpaceToolsWindow, nullptr);
        EXPECT_TRUE(gSpaceToolsWindow->Btn_Analyse->isEnabled());
        EXPECT_FALSE(gSpaceToolsWindow->Btn_BlockOP->isEnabled());
    });
}

// "Print preview" prints the listing of kind 88: the title, then every line
// of the window after a blank. Printed from the real preview into a PDF file
// and read back with pdftotext (empty lines print nothing).
TEST_F(AnalysisWindow3DCommands, PrintPreviewListsTheLinesUnderTheTitle) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    test::FixedPrintTime time;
    QTemporaryDir dir;
    Run([&](View3DWindow&) {
        EnterObjects();
        OpenAnalysisList();
        Characteristics("QUA-0");
        ASSERT_NE(gSpaceObjectAnalysisWindow, nullptr);
        const QString path = dir.filePath(QStringLiteral("cuboid.pdf"));
        const test::PreviewShown shown = test::PrintPreviewToPdf(
            [] { test::Trigger(*gSpaceObjectAnalysisWindow, "Ausdrucken1"); }, path, QStringLiteral("preview-analysis"));
        EXPECT_EQ(shown.Windows, 1);
        EXPECT_EQ(shown.Pages, 1);
        ASSERT_EQ(test::PdfPageCount(path), 1);
        QStringList expected{test::FixedPrintTime::Text(), QStringLiteral("Object properties 3D-Object")};
        for (const AnalysedObject& object : kAnalysed)
            if (std::string(object.Name) == "QUA-0")
                for (const QString& line : object.Lines)
                    if (!line.trimmed().isEmpty()) expected << line.simplified();
        expected << QStringLiteral("Page : 1");
        EXPECT_EQ(test::PdfPageLines(path, 1), expected);
        EXPECT_EQ(gListingReportForm, nullptr);
        EXPECT_NE(gSpaceObjectAnalysisWindow, nullptr);   // the window stays open
    });
}

// With nothing in the list (a code of no analysed kind) the listing has no
// row: no preview window opens and no page is printed.
TEST_F(AnalysisWindow3DCommands, AnEmptyListPrintsNoPage) {
    ResetObjectStore3D();
    AnalysisObjectKind3D = QStringLiteral("TXT");
    AnalysisObjectIndex3D = 0;
    CreateFormIfNeeded(gSpaceObjectAnalysisWindow);
    ASSERT_NE(gSpaceObjectAnalysisWindow, nullptr);
    EXPECT_EQ(gSpaceObjectAnalysisWindow->Lb_Objekte->count(), 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.pdf"));
    EXPECT_EQ(test::PrintPreviewToPdf([] { test::Trigger(*gSpaceObjectAnalysisWindow, "Ausdrucken1"); }, path).Windows, 0);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(gListingReportForm, nullptr);
    gSpaceObjectAnalysisWindow->Free();
    test::ProcessDeferredDeletes();
}

// "Copy to clipboard" puts the window's picture there; "Print window" prints
// it on one page.
TEST_F(AnalysisWindow3DCommands, CopiesAndPrintsItsPicture) {
    Run([](View3DWindow&) {
        test::Click(*gSpaceToolsWindow, "BitBtn6");
        Enter(*gCircle3DDialog, {{"Ed_Radius", "1"}});
        OpenAnalysisList();
        Characteristics("KRE-0");
        ASSERT_NE(gSpaceObjectAnalysisWindow, nullptr);
        SpaceObjectAnalysisWindow& window = *gSpaceObjectAnalysisWindow;
        SetClipboardImage(QImage());
        test::Trigger(window, "InZwischenablagekopieren1");
        const QImage copied = ClipboardImage();
        EXPECT_EQ(copied.size(), QSize(window.ClientWidth(), window.ClientHeight()));
        // The band above the group box shows the face colour of the window.
        EXPECT_EQ(copied.pixelColor(4, 4), QColor(222, 223, 222));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("window.pdf"));
        PrintOutputHook previous = SetPrintOutputHook([pdf] { return pdf; });
        test::Trigger(window, "Fensterausdrucken1");
        SetPrintOutputHook(previous);
        EXPECT_EQ(test::PdfPageCount(pdf), 1);
        EXPECT_NE(gSpaceObjectAnalysisWindow, nullptr);
    });
}

}  // namespace
}  // namespace kv
