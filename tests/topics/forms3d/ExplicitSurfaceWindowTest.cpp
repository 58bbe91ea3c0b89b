// The explicit surfaces window: the rules of its modes, the refusals of its
// Graph command, its formula list, and what its examples and layouts hand
// to the 3D window.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "Window3DFixture.h"
#include "core/files/ListFiles.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/IniFile.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/forms3d/ExplicitSurfacesWindow.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv {
namespace {

// Drives the explicit surfaces window through its controls and menu commands and checks the
// captions, message boxes, formula file, printed page and global 3D state that result. SetUp
// creates and shows the window after the base fixture has started, and the tests reach it through
// topic(). A test that opens the 3D window goes through InWindow, whose callback runs while that
// window is up. Some globals are cleared on close, so state of the open window is read in the
// callback and state left behind is read afterwards.
class ExplicitSurfaceWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        CreateFormIfNeeded(gExplicitSurfacesWindow);
        gExplicitSurfacesWindow->Show();
    }
    void TearDown() override {
        // The window goes before the base fixture takes down what it was built on.
        if (gExplicitSurfacesWindow) gExplicitSurfacesWindow->Free();
        MainWindowTest::TearDown();
    }
    ExplicitSurfacesWindow& topic() { return *gExplicitSurfacesWindow; }

    // Runs `command` and, in the 3D window it opens, `view` once the scene is drawn.
    void InWindow(const std::function<void()>& command, const std::function<void(View3DWindow&)>& view) {
        test::ModalScript modal;
        // The script must be in place before the command runs, because the command opens the 3D
        // window itself and view has to run from inside that call.
        test::Expect3DWindow(modal, view);
        command();
        // Finishes the pending deletions here, so checks after InWindow see the state with the 3D
        // window gone.
        test::ProcessDeferredDeletes();
    }
};

TEST_F(ExplicitSurfaceWindow, ModesSetTheirControls) {
    ExplicitSurfacesWindow& t = topic();
    test::Click(t, "Chb_ZweiEb");
    EXPECT_TRUE(t.Ed_Formel2->Visible());
    EXPECT_EQ(test::Caption(t, "Lbl_Oben"), QStringLiteral("z1 = f(x,y) ="));
    EXPECT_EQ(t.GroupBox1->Caption(), QStringLiteral("Functions z1,z2 = f(x,y)"));
    test::Click(t, "RadioButton2");   // the parameter mode has one surface
    EXPECT_FALSE(t.Chb_ZweiEb->Checked());
    EXPECT_FALSE(t.Ed_Formel2->Visible());
    EXPECT_EQ(test::Caption(t, "Lbl_Oben"), QStringLiteral("z = f(p,x,y) ="));
    test::Click(t, "RadioButton1");
    EXPECT_EQ(test::Caption(t, "Lbl_Oben"), QStringLiteral("z = f(x,y) ="));

    test::Click(t, "Chb_2");   // "Show segment"
    EXPECT_TRUE(t.Chb_Seg->Enabled());
    test::Click(t, "Chb_1");   // "Mark segment" takes its place
    EXPECT_FALSE(t.Chb_2->Checked());
    EXPECT_TRUE(t.Chb_Seg->Checked());
    EXPECT_FALSE(t.Chb_Seg->Enabled());

    // The parameter mode unticked this box above, so it is ticked again here; otherwise the fine
    // grid would have nothing to switch off.
    test::Click(t, "Chb_ZweiEb");
    test::Click(t, "Rb_Fein");   // the fine grid: one surface, no segment
    EXPECT_FALSE(t.Chb_ZweiEb->Checked());
    EXPECT_FALSE(t.Chb_ZweiEb->Visible());
    EXPECT_FALSE(t.Chb_2->Enabled());
    EXPECT_FALSE(t.Ed_X_Von->Enabled());
    EXPECT_TRUE(t.Chb_1->Checked());   // "Mark segment" keeps its state
    test::Click(t, "Rb_Grob");
    EXPECT_TRUE(t.Chb_ZweiEb->Visible());
    EXPECT_TRUE(t.Ed_X_Von->Enabled());
}

TEST_F(ExplicitSurfaceWindow, RefusedInputOpensNoWindow) {
    ExplicitSurfacesWindow& t = topic();
    // The first two rows fail on the formula, one empty and one with K in it, and give message 74.
    // The third has a formula in X and Y alone and changes the end of the x range to -2, which
    // gives message 85.
    const struct {
        const char* formula;
        const char* xTo;
        int message;
    } cases[] = {{"", "2", 74}, {"X+K", "2", 74}, {"X+Y", "-2", 85}};
    // Shown() keeps growing over the loop, so seen is both the number of earlier boxes and the
    // index of the new one. In the third round the size must be 3 and the message is read at index
    // 2. An exact size also catches a second box from a single click.
    std::size_t seen = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        test::SetText(t, "Ed_Formel", QString::fromLatin1(c.formula));
        test::SetText(t, "Ed_X_Bis", QString::fromLatin1(c.xTo));
        test::Click(t, "Btn_Graph");   // an opened 3D window would fail as an unexpected modal window
        ASSERT_EQ(boxes.Shown().size(), seen + 1);
        EXPECT_EQ(boxes.Shown()[seen].CatalogueIndex, c.message);
        ++seen;
    }
    EXPECT_EQ(gView3DWindow, nullptr);
}

TEST_F(ExplicitSurfaceWindow, FormulaListSavesOnceAndDeletes) {
    ExplicitSurfacesWindow& t = topic();
    const QString file = ProgramFolder + QStringLiteral("/Files/forxy.fdd");
    // The blanks around the formula must be gone in both the file and the list box.
    test::SetText(t, "Ed_Formel", QStringLiteral(" X*Y "));
    test::Trigger(t, "FormelSpeichern1");
    test::Trigger(t, "FormelSpeichern1");   // the same formula again
    QStringList lines;
    ASSERT_TRUE(LoadListFile(file, lines));
    EXPECT_EQ(lines, QStringList{QStringLiteral("X*Y")});
    EXPECT_EQ(t.Lb_Formeln->Items().ToStringList(), QStringList{QStringLiteral("X*Y")});
    // One box after two saves: the first save is silent and the second reports the duplicate with
    // message 75.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 75);

    // With the edit empty, the text checked below can have come from nowhere but the list.
    test::SetText(t, "Ed_Formel", QString());
    t.Lb_FormelnDblClick(t.Lb_Formeln);
    EXPECT_EQ(t.Ed_Formel->Text(), QStringLiteral("X*Y"));

    // The answer is queued first, because the delete command asks its question (message 10) while
    // Trigger is still running.
    boxes.Answer(mrYes);
    test::Trigger(t, "FormelLoeschen1");
    // Deleting the last formula must leave a list file that still loads, with no lines in it.
    ASSERT_TRUE(LoadListFile(file, lines));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(t.Lb_Formeln->Items().Count(), 0);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 10);
}

// With "Show 2 surfaces" a double click on a stored formula fills the
// formula row the user clicked into last, z1 or z2; with one surface it
// always fills z.
TEST_F(ExplicitSurfaceWindow, TheListFillsTheRowClickedLast) {
    ExplicitSurfacesWindow& t = topic();
    for (const char* formula : {"X*Y", "X-Y"}) {
        test::SetText(t, "Ed_Formel", QString::fromLatin1(formula));
        test::Trigger(t, "FormelSpeichern1");
    }
    // The steps below address formulas by row, so the order is fixed first: row 0 is X*Y and row 1
    // is X-Y.
    ASSERT_EQ(t.Lb_Formeln->Items().ToStringList(), (QStringList{"X*Y", "X-Y"}));
    // Qt gives an edit the keyboard focus on a click only in an active window, so the clicks below
    // need the window active.
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    // Item rectangles are in viewport coordinates, so the mouse events go to the viewport. These
    // clicks land in the list, after the one in the edit, so the window has to remember which
    // formula row came before.
    auto pick = [&](int row) {
        const QRect r = t.Lb_Formeln->visualItemRect(t.Lb_Formeln->item(row));
        QTest::mouseClick(t.Lb_Formeln->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(t.Lb_Formeln->viewport(), Qt::LeftButton, {}, r.center());
    };
    test::Click(t, "Chb_ZweiEb");
    // z1 and z2 are the contents of both edits after the step, and they carry over. Step one puts
    // X*Y in z2 and leaves z1 empty; step two puts X-Y in z1 and must leave X*Y in z2.
    struct Step {
        const char* clicked;   // the formula edit clicked into
        int row;
        const char* z1;
        const char* z2;
    } const steps[] = {
        {"Ed_Formel2", 0, "", "X*Y"},
        {"Ed_Formel", 1, "X-Y", "X*Y"},
        {"Ed_Formel2", 1, "X-Y", "X-Y"},
        {"Ed_Formel", 0, "X*Y", "X-Y"},
    };
    // Saving left X-Y in this edit, while the first step expects it empty.
    test::SetText(t, "Ed_Formel", QString());
    test::SetText(t, "Ed_Formel2", QString());
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.clicked) + " " + std::to_string(s.row));
        QWidget* edit = t.findChild<QWidget*>(QString::fromLatin1(s.clicked));
        ASSERT_NE(edit, nullptr);
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, 5));
        pick(s.row);
        EXPECT_EQ(t.Ed_Formel->Text(), QString::fromLatin1(s.z1));
        EXPECT_EQ(t.Ed_Formel2->Text(), QString::fromLatin1(s.z2));
    }
    test::Snapshot(t, "two-surfaces");
    // One surface: z, wherever the click was.
    QTest::mouseClick(t.Ed_Formel2, Qt::LeftButton, {}, QPoint(5, 5));
    test::Click(t, "Chb_ZweiEb");
    // The last step left X*Y in z, so picking row 1 makes a visible change to X-Y even though z2
    // was clicked last.
    pick(1);
    EXPECT_EQ(t.Ed_Formel->Text(), QStringLiteral("X-Y"));
}

// "Print preview" prints the saved surfaces as they stand in the list, one a
// row under the title of explicit formulas; with none saved there is no page.
TEST_F(ExplicitSurfaceWindow, PrintPreviewListsTheSavedSurfaces) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    ExplicitSurfacesWindow& t = topic();
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.pdf"));
    // With an empty list the command must neither open a preview window nor write a file.
    EXPECT_EQ(test::PrintPreviewToPdf([&] { test::Trigger(t, "Druckvorschau1"); }, empty).Windows, 0);
    EXPECT_FALSE(QFile::exists(empty));

    for (const char* formula : {"X*Y", "SIN(X)+COS(Y)", "X^2-Y^2"}) {
        test::SetText(t, "Ed_Formel", QString::fromLatin1(formula));
        test::Trigger(t, "FormelSpeichern1");
    }
    // The expected page is built from the list box and not from the order of saving, so the test
    // holds the print to the order the list shows.
    const QStringList saved = t.Lb_Formeln->Items().ToStringList();
    ASSERT_EQ(saved.size(), 3);
    const QString path = dir.filePath(QStringLiteral("surfaces.pdf"));
    const test::PreviewShown shown = test::PrintPreviewToPdf([&] { test::Trigger(t, "Druckvorschau1"); }, path);
    EXPECT_EQ(shown.Windows, 1);
    EXPECT_EQ(shown.Pages, 1);
    // The whole page is compared: title, three formulas and page number, five lines in all, so an
    // extra line fails too.
    QStringList expected{QStringLiteral("Saved formulae in explicit form")};
    expected << saved << QStringLiteral("Page : 1");
    EXPECT_EQ(test::PdfPageLines(path, 1), expected);
    EXPECT_EQ(gResultsReportForm, nullptr);
}

TEST_F(ExplicitSurfaceWindow, ExampleUsesTheFixedColoursAndLayoutsIgnoreTheSection) {
    ExplicitSurfacesWindow& t = topic();
    // The starting values differ from the expected 3 and 0, so a callback that never ran cannot
    // pass.
    std::uint8_t frameStyle = 0, axes = 9;
    TColor object1 = 0, back1 = 0;
    InWindow([&] { test::Trigger(t, "Beispiel1"); },
             [&](View3DWindow&) {
                 frameStyle = Graph3DFrameStyle;
                 axes = Graph3DShowCoordAxes;
                 object1 = Graph3DObjectColor1;
                 back1 = Graph3DBackColor1;
             });
    EXPECT_EQ(t.Ed_Formel->Text(), QStringLiteral("X^2/2+Y^2/2-1"));
    EXPECT_EQ(frameStyle, 3);
    EXPECT_EQ(axes, 0);
    EXPECT_EQ(object1, 0xFFFFFF);
    EXPECT_EQ(back1, 0xFF8000);
    EXPECT_EQ(Graph3DFixedColors, 0);   // cleared by the window's close

    // Layout 6 draws its own look whatever the section holds.
    GraphIni->WriteString(QStringLiteral("Flaech"), QStringLiteral("Rahmenart"), QStringLiteral("1"));
    // Both stored values, 1 and 255, differ from what layout 6 must show, 2 and 0xFF8000, so
    // reading either from the section would fail the checks.
    GraphIni->WriteString(QStringLiteral("Flaech"), QStringLiteral("HintergrundColor1"), QStringLiteral("255"));
    InWindow([&] { test::Trigger(t, "GraphLayout61"); },
             [&](View3DWindow&) {
                 frameStyle = Graph3DFrameStyle;
                 back1 = Graph3DBackColor1;
             });
    // The example left 3 in frameStyle, so the 2 also proves that the second callback ran; back1
    // has the same value both times and could not show it.
    EXPECT_EQ(frameStyle, 2);
    EXPECT_EQ(back1, 0xFF8000);
    EXPECT_EQ(t.Ed_Formel->Text(), QStringLiteral("SIN(ABS(COS(X))+2*ABS(Y/3))+Y/2"));
    EXPECT_EQ(t.LayoutVariant, 0);
}

TEST_F(ExplicitSurfaceWindow, SimulationAndRelativeRotationStartTurning) {
    ExplicitSurfacesWindow& t = topic();
    InWindow([&] { test::Trigger(t, "Simulation1"); },
             [&](View3DWindow& panel) {
                 EXPECT_EQ(panel.Scr_Winkel->Position(), 5);
                 EXPECT_EQ(SimulationActive3D, 1);
                 EXPECT_EQ(RotationCommand3D, 3);
                 EXPECT_EQ(panel.Btn_Sim->text(), QStringLiteral("Simul. stop"));
                 EXPECT_EQ(test::Caption(panel, "Lbl_Stat"), QStringLiteral("active"));
                 EXPECT_FALSE(panel.Chb_Auswahl->Enabled());
             });
    // The start request must be used up by the time the window has closed, or the next 3D window
    // would begin with the simulation too.
    EXPECT_EQ(Graph3DStartSimulation, 0);
    InWindow([&] { test::Trigger(t, "RelRotation1"); },
             [&](View3DWindow& panel) {
                 EXPECT_TRUE(panel.Chb_Auswahl->Checked());
                 // Relative turning has its own command variable; the plain one, 3 during the
                 // simulation, must be back at 0 here.
                 EXPECT_EQ(RelRotationCommand3D, 5);
                 EXPECT_EQ(RotationCommand3D, 0);
                 EXPECT_TRUE(panel.BitBtn17->Visible());
                 EXPECT_FALSE(panel.BitBtn9->Visible());
                 EXPECT_FALSE(panel.BitBtn3->Enabled());
             });
    EXPECT_EQ(Graph3DRelRotation, 0);
    // Neither command may have raised a message box on the way.
    EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
}  // namespace kv
