// "3D-Selfbuild" from the main menu, in its lines and its points mode: the
// entry commands and their numbering, the refusals, the scene in the 3D
// window with its range, the examples, layouts and simulation, the line and
// point files with the save offers and the refused files, and the printed
// listing of the coordinates.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "../../platform/print/PdfPages.h"
#include "../../reports/ListingReportFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "Window3DFixture.h"
#include "core/forms/NumberFieldText.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/IniFile.h"
#include "platform/base/NumberText.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/forms3d/SelfbuildState.h"
#include "topics/forms3d/Selfbuild3DWindow.h"
#include "view3d/builders/SelfbuildLinesPoints.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

namespace kv {
namespace {

// Drives the self-built window through its own menus, buttons and edits and checks the list box,
// the global coordinate lists and the 3D scene after each command. FromMenu opens the window in
// one mode and runs the test body while it is open; InWindow does the same for a 3D window opened
// from within that body. Answers for message boxes and file dialogs are queued before the command
// that needs them. A body that leaves SelfbuildModified set gets a save offer on close, so it
// either clears the flag or queues an answer.
class SelfbuildWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Opens the window from the lines or the points item of 3D-Mathematics.
    void FromMenu(bool points, const std::function<void(Selfbuild3DWindow&)>& body) {
        // The body runs while the window is open, and the call returns after it has closed. Checks
        // on the coordinate lists therefore belong inside the body, as the pointers are null
        // afterwards.
        test::OpenFrom3DMenu(modal_, *gMainWindow, "Form3", points ? "M_3DSelbstPunkte" : "M_3DSelbstLinien", gSelfbuild3DWindow, body,
                             false);
        EXPECT_EQ(SelfbuildX1, nullptr);   // the lists go with the window
    }

    void InWindow(const std::function<void()>& command, const std::function<void(View3DWindow&)>& view) {
        // The handler has to be registered before the command runs, since the command opens the 3D
        // window modally and comes back only after it has closed. The deferred deletes must run
        // before the global pointer can be expected to be null.
        test::Expect3DWindow(modal_, view);
        command();
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gView3DWindow, nullptr);
    }

    // The values go into the coordinate edits through their masks.
    static void Type(Selfbuild3DWindow& t, std::initializer_list<const char*> values) {
        // The order is that of the entry: start point first, then end point. At most six values
        // may be passed; three fill the first point and leave the other edits as they are, which
        // is how the points mode uses it.
        MaskEdit* edits[6] = {t.Ed_X_1, t.Ed_Y_1, t.Ed_Z_1, t.Ed_X_2, t.Ed_Y_2, t.Ed_Z_2};
        int k = 0;
        for (const char* v : values) edits[k++]->SetText(QString::fromLatin1(v));
    }
    static void Add(Selfbuild3DWindow& t, std::initializer_list<const char*> values) {
        // The entry goes through the button, so the window's own checks apply and a refused entry
        // is not added. The caller has to look at the list or the boxes to learn the outcome.
        Type(t, values);
        test::Click(t, "Btn_Uebernehmen");
    }
    static QStringList Listed(Selfbuild3DWindow& t) { return t.Lb_Koord->Items().ToStringList(); }
    // This is the folder the file dialogs start in, as the InitialDir check in the line file test
    // shows.
    QString FilePath(const char* name) const { return ProgramFolder + QStringLiteral("/Files/") + QString::fromLatin1(name); }

    test::ModalScript modal_;
};

TEST_F(SelfbuildWindow, EachMenuItemOpensItsMode) {
    FromMenu(false, [](Selfbuild3DWindow& t) {
        EXPECT_EQ(t.Caption(), QStringLiteral("3D - Selfbuild  I"));
        EXPECT_TRUE(t.Rb_Linien->Checked());
        EXPECT_EQ(test::Caption(t, "Lbl_Z2"), QStringLiteral("Z2:"));
        EXPECT_TRUE(t.Ed_Z_2->Visible());
        EXPECT_FALSE(t.Sp_Punkt->Visible());
        EXPECT_EQ(t.Lb_Koord->Width(), 545);
        EXPECT_EQ(t.Btn_Ersetzen->Left(), 576);
        EXPECT_FALSE(t.Beispiel41->Visible());
        EXPECT_TRUE(t.Beispiel11->Visible());
        EXPECT_TRUE(t.BeispieleII1->Visible());
        // These four commands work on existing entries, so they start disabled with the empty
        // list.
        for (QWidget* b : {static_cast<QWidget*>(t.Btn_Loeschen), static_cast<QWidget*>(t.Btn_Ersetzen),
                           static_cast<QWidget*>(t.Btn_Alles_Loesch), static_cast<QWidget*>(t.Btn_NeuNUm)})
            EXPECT_FALSE(b->isEnabled());
        EXPECT_EQ(StripBlanks(t.Ed_X_1->Text()), QStringLiteral("0.000"));
        EXPECT_EQ(StripBlanks(t.Ed_Koordmax->Text()), QStringLiteral("5.00"));
    });
    FromMenu(true, [](Selfbuild3DWindow& t) {
        EXPECT_TRUE(t.Rb_Punkte->Checked());
        EXPECT_EQ(test::Caption(t, "Lbl_X1"), QStringLiteral("X:"));
        EXPECT_FALSE(t.Ed_X_2->Visible());
        EXPECT_TRUE(t.Sp_Punkt->Visible());
        EXPECT_EQ(t.Sp_Punkt->Value(), 3);
        // The points mode has no second point to show, so the list box is 200 narrower than the
        // 545 of the lines mode and the buttons move to the left.
        EXPECT_EQ(t.Lb_Koord->Width(), 345);
        EXPECT_EQ(t.Btn_Uebernehmen->Left(), 396);
        EXPECT_EQ(t.Btn_Graph->Left(), 166);
        EXPECT_EQ(t.Btn_Abbruch->Left(), 311);
        EXPECT_EQ(t.ClientWidth(), 550);
        EXPECT_FALSE(t.Beispiel11->Visible());
        EXPECT_TRUE(t.Beispiel41->Visible());
        EXPECT_FALSE(t.BeispieleII1->Visible());
        EXPECT_FALSE(t.Chb_Koord->Visible());
        // The choice for the coordinates depends on the one for the text and appears once the text
        // is switched on.
        test::Click(t, "Chb_Text");
        EXPECT_TRUE(t.Chb_Koord->Visible());
    });
}

TEST_F(SelfbuildWindow, LinesAreAddedNumberedReplacedAndDeleted) {
    FromMenu(false, [&](Selfbuild3DWindow& t) {
        Add(t, {"2", "2", "2", "2", "2", "2"});
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 205);
        EXPECT_TRUE(Listed(t).isEmpty());
        // The refused entry above used up no number, so the first accepted line still starts at
        // P0. The next two take P2 to P5.
        Add(t, {"1", "2", "3", "1", "2", "6"});
        EXPECT_EQ(Listed(t), QStringList{"Line from P0 : (1.000 | 2.000 | 3.000)\t   to P1 :  (1.000 | 2.000 | 6.000)"});
        EXPECT_EQ(*SelfbuildZ2, QStringList{"6.000"});
        EXPECT_FALSE(t.Btn_NeuNUm->isEnabled());   // only with an entry before
        Add(t, {"0", "0", "0", "1", "1", "1"});
        Add(t, {"-1", "0", "0", "0", "-1", "0"});
        EXPECT_TRUE(t.Btn_NeuNUm->isEnabled());
        EXPECT_EQ(t.SelfbuildModified, 1);

        // Deleting entry 1 leaves the numbers as they were.
        t.Lb_Koord->SetItemIndex(1);
        test::Click(t, "Btn_Loeschen");
        ASSERT_EQ(Listed(t).size(), 2);
        EXPECT_TRUE(Listed(t)[0].startsWith(QStringLiteral("Line from P0 ")));
        EXPECT_TRUE(Listed(t)[1].startsWith(QStringLiteral("Line from P4 : (-1.000")));
        // The selection moves to a remaining entry, so a following Delete or Replace has a target
        // without a new click.
        EXPECT_EQ(t.Lb_Koord->ItemIndex(), 0);
        // The coordinate lists must lose the same index as the list box, since both are addressed
        // by position.
        EXPECT_EQ(*SelfbuildX1, (QStringList{"1.000", "-1.000"}));

        // Replace keeps the shown number.
        t.Lb_Koord->SetItemIndex(1);
        Type(t, {"5", "5", "5", "4", "4", "4"});
        test::Click(t, "Btn_Ersetzen");
        // The entry stands at position 1 but keeps the pair P4 and P5 from before the deletion, so
        // the number cannot be worked out from the position here.
        EXPECT_EQ(Listed(t)[1], QStringLiteral("Line from P4 : (5.000 | 5.000 | 5.000)\t   to P5 :  (4.000 | 4.000 | 4.000)"));
        EXPECT_EQ(*SelfbuildY2, (QStringList{"2.000", "4.000"}));

        // Renumbering goes by position: the entry at index 1 gets 2 * 1 and changes from P4 to P2.
        test::Click(t, "Btn_NeuNUm");
        EXPECT_TRUE(Listed(t)[1].startsWith(QStringLiteral("Line from P2 : (5.000")));

        // With automatic numbering a deletion numbers the rest anew.
        Add(t, {"3", "3", "3", "0", "0", "0"});
        test::Click(t, "Chb_NeuNum");
        // Automatic numbering makes the manual command pointless, so ticking the box disables its
        // button.
        EXPECT_FALSE(t.Btn_NeuNUm->isEnabled());
        t.Lb_Koord->SetItemIndex(0);
        test::Click(t, "Btn_Loeschen");
        EXPECT_TRUE(Listed(t)[0].startsWith(QStringLiteral("Line from P0 : (5.000")));
        EXPECT_TRUE(Listed(t)[1].startsWith(QStringLiteral("Line from P2 : (3.000")));
        EXPECT_EQ(t.Lb_Koord->ItemIndex(), 0);

        test::Click(t, "Btn_Alles_Loesch");
        EXPECT_TRUE(Listed(t).isEmpty());
        EXPECT_TRUE(SelfbuildX2->isEmpty());
        EXPECT_FALSE(t.Btn_Loeschen->isEnabled());
        t.SelfbuildModified = 0;   // close without the save offer
    });
}

// A segment whose end point is its start point defines no line: Add and
// Replace refuse it with the message that says so, and the list keeps what
// it held; the three coordinates need not be equal to one another.
TEST_F(SelfbuildWindow, ASegmentEndingWhereItStartsIsRefused) {
    // The arrays behind the initializer lists live as long as the cases array, because the structs
    // are initialized in place with braces. Filling a Case by later assignment would leave its
    // list pointing at a dead array.
    struct Case {
        const char* name;
        std::initializer_list<const char*> values;
    };
    const Case cases[] = {
        {"all six equal", {"2", "2", "2", "2", "2", "2"}},
        {"three different coordinates", {"1", "2", "3", "1", "2", "3"}},
        {"signs and decimals", {"-1.5", "0", "4.25", "-1.5", "0", "4.25"}},
        {"the origin twice", {"0", "0", "0", "0", "0", "0"}},
    };
    const QString refusal = QStringLiteral("With these input values no straight line segment is defined !");
    FromMenu(false, [&](Selfbuild3DWindow& t) {
        // One valid line goes in first: Replace needs an entry to work on, and the refusals need
        // content that could be damaged.
        Add(t, {"0", "0", "0", "1", "1", "1"});
        const QStringList before = Listed(t);
        ASSERT_EQ(before.size(), 1);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            for (const char* button : {"Btn_Uebernehmen", "Btn_Ersetzen"}) {
                SCOPED_TRACE(button);
                // A script of its own for each round starts counting at zero, so exactly one box
                // per click can be checked without remembering earlier ones.
                test::MessageBoxScript refused;
                t.Lb_Koord->SetItemIndex(0);
                Type(t, c.values);
                test::Click(t, button);
                ASSERT_EQ(refused.Shown().size(), 1u);
                EXPECT_EQ(refused.Shown()[0].CatalogueIndex, 205);
                EXPECT_EQ(refused.Shown()[0].Text.trimmed(), refusal);
                EXPECT_EQ(Listed(t), before);
                // The stored coordinates are checked as well as the shown texts, because a refused
                // Replace could change one and not the other.
                EXPECT_EQ(*SelfbuildX2, QStringList{"1.000"});
            }
        }
        test::Snapshot(t, "refused");
        // One coordinate apart is a segment.
        Add(t, {"1", "2", "3", "1", "2", "3.001"});
        EXPECT_EQ(Listed(t).size(), 2);
        t.SelfbuildModified = 0;
    });
}

TEST_F(SelfbuildWindow, PointsRenumberedInTheirShortFormAndTheLastDeletionDisables) {
    FromMenu(true, [&](Selfbuild3DWindow& t) {
        for (const char* x : {"1", "2", "3"}) Add(t, {x, "0", "0"});
        EXPECT_EQ(Listed(t)[2], QStringLiteral("Point P2 : (3.000 | 0.000 | 0.000)"));
        // In the points mode the lists of the second point stay empty instead of being filled with
        // zeros.
        EXPECT_TRUE(SelfbuildX2->isEmpty());
        test::Click(t, "Chb_NeuNum");
        t.Lb_Koord->SetItemIndex(0);
        test::Click(t, "Btn_Loeschen");
        // Renumbering rewrites the texts of the remaining points without the word "Point", unlike
        // the text that Add gives.
        EXPECT_EQ(Listed(t), (QStringList{" P0 : (2.000 | 0.000 | 0.000)", " P1 : (3.000 | 0.000 | 0.000)"}));
        // Neither click selects an entry first. They work because a deletion leaves an entry
        // selected as long as one remains.
        test::Click(t, "Btn_Loeschen");
        test::Click(t, "Btn_Loeschen");
        EXPECT_TRUE(Listed(t).isEmpty());
        EXPECT_FALSE(t.Btn_Loeschen->isEnabled());
        EXPECT_FALSE(t.Btn_Ersetzen->isEnabled());
        t.SelfbuildModified = 0;
    });
}

TEST_F(SelfbuildWindow, TheThousandAndFirstEntryIsRefused) {
    FromMenu(true, [&](Selfbuild3DWindow& t) {
        // Calling the handler directly adds the entries without simulating 1000 mouse clicks. The
        // edits are not changed in between, so the points are all equal: duplicates are accepted,
        // and only the count is limited.
        for (int i = 0; i < 1000; ++i) t.Btn_UebernehmenClick(t.Btn_Uebernehmen);
        EXPECT_TRUE(boxes.Shown().empty());
        test::Click(t, "Btn_Uebernehmen");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 138);
        // The refused entry must reach neither the list box nor the coordinate lists, or the two
        // would no longer match.
        EXPECT_EQ(Listed(t).size(), 1000);
        EXPECT_EQ(SelfbuildX1->size(), 1000);
        t.SelfbuildModified = 0;
    });
}

// The single point (0, 0, 0): extent 0 and scale 2; a point (0, 0, 2.5)
// with the typed range 1: the range grows to 2.51 and the edit shows it.
TEST_F(SelfbuildWindow, GraphHandsTheRangeToTheWindow) {
    FromMenu(true, [&](Selfbuild3DWindow& t) {
        // With no entries, Graph answers with a message and opens no 3D window, which is why no
        // handler is registered here.
        test::Click(t, "Btn_Graph");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 139);
        Add(t, {"0", "0", "0"});
        InWindow([&] { test::Click(t, "Btn_Graph"); },
                 [&](View3DWindow& panel) {
                     EXPECT_EQ(SceneKind, 107);
                     EXPECT_DOUBLE_EQ(SceneExtent, 0);
                     // The scale is otherwise 2 divided by the extent, as in 2 / 2.51 below. An
                     // extent of 0 cannot be divided by, and the scale is then 2.
                     EXPECT_DOUBLE_EQ(SceneScale, 2);
                     // The scene array holds one element more than there are entries: 2 for one
                     // point here, 289 for 288 lines and 25 for 24 points in the examples.
                     EXPECT_EQ(SelfbuildSegments.size(), 2u);
                     EXPECT_EQ(panel.Caption(), QStringLiteral("3D-Selfbuild"));
                     EXPECT_EQ(panel.HelpContext, 1028);
                     EXPECT_TRUE(panel.ScrollBar4->Visible());
                     EXPECT_EQ(test::Caption(panel, "Label3"), QStringLiteral("Range:"));
                     EXPECT_EQ(panel.ClientHeight(), 330);
                 });
        Type(t, {"0", "0", "2.5"});
        test::Click(t, "Btn_Ersetzen");
        test::Click(t, "Chb_Koord_Selbstdef");
        // The typed 1 is smaller than the coordinate 2.5, so the range must grow to 2.5 + 0.01 for
        // the point to lie inside it.
        t.Ed_Koordmax->SetText(QStringLiteral("1"));
        InWindow([&] { test::Click(t, "Btn_Graph"); },
                 [&](View3DWindow& panel) {
                     test::Snapshot(panel, QStringLiteral("panel"));
                     EXPECT_DOUBLE_EQ(AxisExtent, 2.51);
                     EXPECT_DOUBLE_EQ(AxisLabelRange, 2.51);
                     EXPECT_DOUBLE_EQ(SceneScale, 2 / 2.51);
                     ASSERT_NE(gView3DPictureWindow, nullptr);
                     EXPECT_TRUE(gView3DPictureWindow->Caption().startsWith(QStringLiteral("3D-Selfbuild   -2.510 <= X, Y, Z <= 2.510")))
                         << gView3DPictureWindow->Caption().toStdString();
                     // the point (0, 0, 2.5) lies at engine (0, 2.5, 0) times the scale and the world factor
                     EXPECT_NEAR(SelfbuildSegments[0].Y1, 2.5 * 2 / 2.51 * 80, 1e-9);
                     // the range bar at its end shows ten times the range
                     panel.ScrollBar4->SetPosition(180);
                     // Moving the bar has to rebuild the scene and not just relabel the axes: with
                     // the range ten times as large, the height falls from about 159.4 to about
                     // 15.9.
                     EXPECT_NEAR(AxisLabelRange, 25.1, 1e-9);
                     EXPECT_NEAR(SelfbuildSegments[0].Y1, 2.5 * 2 / 25.1 * 80, 1e-9);
                 });
        // The edit shows two decimals and holds the range that Graph worked out. The 25.1 set with
        // the bar in the 3D window does not come back to it.
        EXPECT_EQ(StripBlanks(t.Ed_Koordmax->Text()), QStringLiteral("2.51"));
        t.SelfbuildModified = 0;
    });
}

TEST_F(SelfbuildWindow, ExamplesHandTheirScenesOver) {
    FromMenu(false, [&](Selfbuild3DWindow& t) {
        InWindow([&] { test::Trigger(t, "Beispiel31"); },
                 [&](View3DWindow&) {
                     // The cone and the base circle below run as scene kind 108, while the pyramid
                     // and a plain Graph command run as 107.
                     EXPECT_EQ(SceneKind, 108);
                     EXPECT_DOUBLE_EQ(SceneExtent, 1.1);
                     EXPECT_EQ(SelfbuildSegments.size(), 289u);
                     EXPECT_EQ(Graph3DFrameColor, 0xFF0000);
                     EXPECT_EQ(Graph3DShowCoordAxes, 1);
                 });
        ASSERT_EQ(Listed(t).size(), 288);
        EXPECT_EQ(Listed(t)[1], QStringLiteral("Line from P2 : (-0.500 | 0.000 | 0.000)\t   to P3 :  (0.000 | 0.000 | 1.000)"));
        // Loading an example does not count as a change by the user, so closing the window or
        // choosing another example brings no save offer.
        EXPECT_EQ(t.SelfbuildModified, 0);
        EXPECT_TRUE(t.Chb_Koord_Selbstdef->Checked());

        InWindow([&] { test::Trigger(t, "Beispiel11"); },
                 [&](View3DWindow&) {
                     EXPECT_EQ(SceneKind, 107);
                     EXPECT_DOUBLE_EQ(AxisExtent, 1.1);
                     EXPECT_EQ(Graph3DFrameFillColor, 0xC08000);
                     EXPECT_EQ(Graph3DShowScaling, 1);
                 });
        // The pyramid's 8 lines replace the 288 of the cone; examples do not add to the entries
        // already there.
        EXPECT_EQ(Listed(t).size(), 8);
        EXPECT_TRUE(t.Btn_NeuNUm->isEnabled());
    });
    FromMenu(true, [&](Selfbuild3DWindow& t) {
        InWindow([&] { test::Trigger(t, "Beispiel51"); },
                 [&](View3DWindow&) {
                     EXPECT_EQ(SceneKind, 108);
                     EXPECT_EQ(SelfbuildSegments.size(), 25u);
                     EXPECT_TRUE(t.Chb_Text->Checked());
                     EXPECT_FALSE(t.Chb_Koord->Checked());
                 });
        // The example changes the control itself, from 3 when the window opens to 2, and the value
        // stays after the 3D window has closed.
        EXPECT_EQ(t.Sp_Punkt->Value(), 2);
        EXPECT_EQ(t.SelfbuildBaseCircleOnly, 1);
        Add(t, {"1", "1", "1"});
        // Numbering goes on after the example's 24 points, P0 to P23. Adding by hand also marks
        // the entries as changed, so the flag is cleared afterwards.
        EXPECT_EQ(Listed(t).back(), QStringLiteral("Point P24 : (1.000 | 1.000 | 1.000)"));
        t.SelfbuildModified = 0;
    });
}

TEST_F(SelfbuildWindow, LayoutsAndTheSimulationShowTheHouse) {
    FromMenu(false, [&](Selfbuild3DWindow& t) {
        // This stored frame style of 1 must not show up below: the layouts bring their own styles,
        // 2 and 3.
        GraphIni->WriteString(QStringLiteral("Self"), QStringLiteral("Rahmenart"), QStringLiteral("1"));
        InWindow([&] { test::Trigger(t, "GraphLayout81"); },
                 [&](View3DWindow&) {
                     EXPECT_EQ(Graph3DFrameStyle, 2);
                     EXPECT_EQ(Graph3DFrameColor, 0xFFFFFF);
                     EXPECT_EQ(SceneKind, 107);
                 });
        // The list was empty before, so the layout has loaded the 24 lines of the house itself.
        EXPECT_EQ(Listed(t).size(), 24);
        // The variant counts for one command and is back at 0 afterwards, like the black
        // background and the start of the simulation further down. A leftover value would alter
        // the next scene.
        EXPECT_EQ(t.LayoutVariant, 0);
        InWindow([&] { test::Trigger(t, "GraphLayout51"); },
                 [&](View3DWindow&) {
                     EXPECT_EQ(Graph3DBackColor1, 0);
                     EXPECT_EQ(Graph3DBackColor2, 0);
                     EXPECT_EQ(Graph3DShowCoordAxes, 0);
                     EXPECT_EQ(Graph3DFrameStyle, 3);
                 });
        EXPECT_EQ(t.BlackBackground, 0);
        InWindow([&] { test::Trigger(t, "GraphAutosimulation1"); },
                 [&](View3DWindow& panel) {
                     EXPECT_EQ(panel.Scr_Winkel->Position(), 5);
                     EXPECT_EQ(SimulationActive3D, 1);
                 });
        EXPECT_EQ(Graph3DStartSimulation, 0);
    });
    // No box appears even on closing, since layouts and simulation leave the entries unmarked.
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(SelfbuildWindow, LineFilesRoundTripAndDamagedFilesAreRefused) {
    const QString saved = FilePath("house.sbf");
    FromMenu(false, [&](Selfbuild3DWindow& t) {
        test::DialogScript dialogs;
        Add(t, {"-1", "-1", "-1", "-1", "1", "-1"});
        // The path must be queued before the menu command, because the dialog opens and is
        // answered inside Trigger.
        dialogs.Save(saved);
        test::Trigger(t, "Speichern1");
        ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
        EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Save selfbuild file"));
        EXPECT_EQ(dialogs.ShownDialogs()[0].Filter, QStringLiteral("Selfbuild files *.sbf|*.sbf"));
        EXPECT_EQ(dialogs.ShownDialogs()[0].InitialDir, ProgramFolder + QStringLiteral("/Files"));
        EXPECT_EQ(ReadTextLines(saved), QStringList{" -1.000 -1.000 -1.000 -1.000 1.000 -1.000 "});
        EXPECT_EQ(t.Caption(), QStringLiteral(" 3D-Selfbuild   [ house.sbf ]"));
        // Saving clears the mark, so the open commands below start without a save offer and each
        // shows just the message about its file.
        EXPECT_EQ(t.SelfbuildModified, 0);

        // A point file, a damaged file and a missing file are refused; the
        // entries shown stay as they were.
        WriteTextLines(FilePath("points.sbp"), {" 1 2 3 "});
        // The first row is complete and the second has two values in place of six. The whole file
        // is refused, so the good row must not appear in the list either.
        WriteTextLines(FilePath("broken.sbf"), {" 1 2 3 4 5 6 ", " 1 2 "});
        const QStringList shown = Listed(t);
        ASSERT_EQ(shown.size(), 1);
        for (const char* name : {"points.sbp", "broken.sbf", "missing.sbf"}) {
            SCOPED_TRACE(name);
            // The fixture's script collects the boxes of the whole test, so every round compares
            // with the count at its start.
            const std::size_t before = boxes.Shown().size();
            dialogs.Open(FilePath(name));
            test::Trigger(t, "Oeffnen1");
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_EQ(boxes.Shown()[before].Text,
                      QStringLiteral("The file ") + FilePath(name) +
                          QStringLiteral(" is missing or damaged !"));
            EXPECT_EQ(Listed(t), shown);
            EXPECT_EQ(*SelfbuildX1, QStringList{"-1.000"});
            // The file name stays with the last file that was saved or read, so a refused file
            // does not become the current one.
            EXPECT_EQ(t.SelfbuildFileName, saved);
        }

        // A file written with commas reads with points here.
        WriteTextLines(FilePath("comma.sbf"), {" 0,5 1 2 3 4 5 ", " 1 1 1 2 2 2 "});
        dialogs.Open(FilePath("comma.sbf"));
        test::Trigger(t, "Oeffnen1");
        EXPECT_EQ(Listed(t).size(), 2);
        // Apart from the separator, the texts are taken over as they stand in the file: 0,5
        // becomes 0.5 and is not padded to 0.500, as a typed value would be.
        EXPECT_EQ(*SelfbuildX1, (QStringList{"0.5", "1"}));
        EXPECT_EQ(t.Caption(), QStringLiteral(" 3D-Selfbuild   [ comma.sbf ]"));
        EXPECT_TRUE(t.Btn_Loeschen->isEnabled());
        EXPECT_EQ(t.Lb_Koord->ItemIndex(), 0);

        // A change offered for saving on close: "No" keeps the file.
        Add(t, {"7", "7", "7", "8", "8", "8"});
        // The answer is queued as the last step because the offer comes when the window closes,
        // after this body has returned. The box is therefore checked outside.
        boxes.Answer(mrNo);
    });
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 143);
    EXPECT_EQ(ReadTextLines(FilePath("comma.sbf")).size(), 2);
}

TEST_F(SelfbuildWindow, NewPointFilesAndAFailedSave) {
    const QString path = FilePath("ring.sbp");
    // The file has to exist beforehand, or New would have nothing to overwrite and no second
    // question to ask.
    WriteTextLines(path, {" 1 1 1 "});
    FromMenu(true, [&](Selfbuild3DWindow& t) {
        test::DialogScript dialogs;
        Add(t, {"1", "2", "3"});
        // New offers to save the inputs first (No), then asks before it overwrites.
        boxes.Answer(mrNo).Answer(mrYes);
        dialogs.Save(path);
        test::Trigger(t, "Neu1");
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 144);
        EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 26);
        EXPECT_TRUE(boxes.Shown()[1].Text.contains(path));
        EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("New selfbuild file"));
        // New empties the file on disk at once and does not wait for the first save; the shown
        // entries go with it.
        EXPECT_EQ(QFile(path).size(), 0);
        EXPECT_TRUE(Listed(t).isEmpty());
        EXPECT_EQ(t.Caption(), QStringLiteral(" 3D-Selfbuild   [ ring.sbp ]"));

        Add(t, {"0.5", "0", "0"});
        // The path already exists, so a Yes is queued for overwriting it. A save under a new name,
        // as in the line file test, needs no answer.
        boxes.Answer(mrYes);
        dialogs.Save(path);
        test::Trigger(t, "Speichern1");
        const QStringList kept = ReadTextLines(path);
        EXPECT_EQ(kept, QStringList{" 0.500 0.000 0.000 "});
        // With the point already there, 21 rows of 21 bytes make 441 bytes, well over the limit of
        // 100 set below.
        for (int i = 0; i < 20; ++i) Add(t, {"1", "1", "1"});
        {
            // The write fails: the message, the old file, and the entries still marked as changed.
            test::ScopedFileSizeLimit limit(100);
            boxes.Answer(mrYes);
            dialogs.Save(path);
            test::Trigger(t, "Speichern1");
        }
        EXPECT_EQ(boxes.Shown().back().Type, MsgDlgType::Error);
        EXPECT_EQ(ReadTextLines(path), kept);
        // The mark may be cleared only after a successful write. If it were cleared here, the
        // window would close without an offer and the 20 new points would be lost.
        EXPECT_EQ(t.SelfbuildModified, 1);
        boxes.Answer(mrNo);   // the offer on close
    });
    EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 143);
}

// A hand-edited file may hold a text that is no number: it is listed, and
// Graph shows the conversion error instead of opening the 3D window.
TEST_F(SelfbuildWindow, AValueThatIsNoNumberStopsGraph) {
    // Both rows have three values, which is all the reader asks of a point file. The x is noticed
    // only when Graph turns the texts into numbers for the range.
    WriteTextLines(FilePath("typed.sbp"), {" 1.000 2.000 3.000 ", " 1.000 x 3.000 "});
    FromMenu(true, [&](Selfbuild3DWindow& t) {
        test::DialogScript dialogs;
        dialogs.Open(FilePath("typed.sbp"));
        test::Trigger(t, "Oeffnen1");
        ASSERT_EQ(Listed(t).size(), 2);
        test::Click(t, "Btn_Graph");   // a 3D window would fail as an unexpected modal window
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
        EXPECT_EQ(gView3DWindow, nullptr);
    });
}

TEST_F(SelfbuildWindow, CommaLocaleEntriesAndFiles) {
    // The separator is switched before the window opens, so the edits, the list texts and the file
    // all work with the comma from the start.
    test::ScopedDecimalSeparator comma(',');
    const QString path = FilePath("comma.sbp");
    FromMenu(true, [&](Selfbuild3DWindow& t) {
        test::DialogScript dialogs;
        Add(t, {"1,5", "-2", "0"});
        EXPECT_EQ(Listed(t), QStringList{"Point P0 : (1,500 | -2,000 | 0,000)"});
        dialogs.Save(path);
        test::Trigger(t, "Speichern1");
        EXPECT_EQ(ReadTextLines(path), QStringList{" 1,500 -2,000 0,000 "});
        // The extent is the largest absolute coordinate, here 2 from the value -2. Without a typed
        // range nothing is added to it.
        InWindow([&] { test::Click(t, "Btn_Graph"); }, [](View3DWindow&) { EXPECT_DOUBLE_EQ(SceneExtent, 2); });
        dialogs.Open(path);
        test::Trigger(t, "Oeffnen1");
        EXPECT_EQ(*SelfbuildX1, QStringList{"1,500"});
    });
}

// Adds what the printing tests need: a temporary folder for the PDF files and a fixed print time.
class SelfbuildListing : public SelfbuildWindow {
protected:
    void SetUp() override {
        SelfbuildWindow::SetUp();
        // The base SetUp runs before the skip because TearDown is called for a skipped test too
        // and expects a window that was set up.
        if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    }
    QTemporaryDir dir_;
    // The time is the first line of each printed page. Fixing it lets the tests compare whole
    // pages with constant texts.
    test::FixedPrintTime time_;
};

TEST_F(SelfbuildListing, ThreePointsPrintSixRowsTheSecondOfEachEmpty) {
    FromMenu(true, [&](Selfbuild3DWindow& t) {
        const QString empty = dir_.filePath(QStringLiteral("empty.pdf"));
        // An empty list opens no preview and leaves no file behind.
        EXPECT_EQ(test::PrintPreviewToPdf([&] { test::Trigger(t, "Ausdrucken1"); }, empty).Windows, 0);
        EXPECT_FALSE(QFile::exists(empty));
        Add(t, {"1", "0", "0"});
        Add(t, {"0", "1", "0"});
        Add(t, {"0", "0", "1"});
        const QString path = dir_.filePath(QStringLiteral("points.pdf"));
        const test::PreviewShown shown = test::PrintPreviewToPdf([&] { test::Trigger(t, "Ausdrucken1"); }, path);
        EXPECT_EQ(shown.Windows, 1);
        ASSERT_EQ(test::PdfPageCount(path), 1);
        // The empty second row of each point puts no text on the page, so three points show as
        // three lines between the heading and the page number.
        EXPECT_EQ(test::PdfPageLines(path, 1),
                  (QStringList{test::FixedPrintTime::Text(), "3D-Selfbuild - Coordinate values", "Points",
                               "Point P0 : (1.000 | 0.000 | 0.000)", "Point P1 : (0.000 | 1.000 | 0.000)",
                               "Point P2 : (0.000 | 0.000 | 1.000)", "Page : 1"}));
        // The report reads its data through this global pointer, which must be null again after
        // printing so that it does not refer to lists that are gone.
        EXPECT_EQ(SelfbuildPrintLists, nullptr);
        t.SelfbuildModified = 0;
    });
}

// 40 lines give 80 rows: 34 a page, start and end point in turn.
TEST_F(SelfbuildListing, ALongListOfLinesRunsOverThreePages) {
    FromMenu(false, [&](Selfbuild3DWindow& t) {
        QStringList rows;
        for (int n = 1; n <= 40; ++n) {
            // The bytes need a named variable, because Add receives bare pointers into them that
            // must stay valid until the call is over.
            const QByteArray x = QByteArray::number(n);
            Add(t, {x.constData(), "0", "0", "0", x.constData(), "0"});
            // The print rows begin the end point with blanks, but the text read back from the page
            // has none, so the expected text starts with "to".
            rows << QStringLiteral("Line from P : (%1.000 | 0.000 | 0.000)").arg(n)
                 << QStringLiteral("to P : (0.000 | %1.000 | 0.000)").arg(n);
        }
        const QString path = dir_.filePath(QStringLiteral("lines.pdf"));
        const test::PreviewShown shown = test::PrintPreviewToPdf([&] { test::Trigger(t, "Ausdrucken1"); }, path);
        EXPECT_EQ(shown.Pages, 3);
        ASSERT_EQ(test::PdfPageCount(path), 3);
        // The 80 rows split into 34 + 34 + 12. As 34 is even, a page holds 17 whole lines and
        // never separates a start point from its end point.
        const int firstRow[] = {0, 34, 68}, rowCount[] = {34, 34, 12};
        for (int page = 1; page <= 3; ++page) {
            SCOPED_TRACE(page);
            QStringList expected{test::FixedPrintTime::Text(), "3D-Selfbuild - Coordinate values", "Lines"};
            // Pages count from 1 and the arrays from 0. Page 3, for example, takes rows 68 to 79,
            // and the heading lines and the page number are repeated on each page.
            expected << rows.mid(firstRow[page - 1], rowCount[page - 1]) << QStringLiteral("Page : ") + IntToStr(page);
            EXPECT_EQ(test::PdfPageLines(path, page), expected);
        }
        EXPECT_EQ(gListingReportForm, nullptr);
        t.SelfbuildModified = 0;
    });
}

}  // namespace
}  // namespace kv
