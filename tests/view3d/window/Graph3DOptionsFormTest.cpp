// The 3D options from the 3D window's "Options" button, with the regular
// polyhedra shown: the colour buttons by their captions, "Cancel", "Save",
// the global reset answered No and the frame buttons.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTest>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/IniFile.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/solids/RegularPolyhedraWindow.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"
#include "view3d/window/View3DOptionsWindow.h"

namespace kv {
namespace {

// Drives the 3D options through the real windows: the main menu opens the polyhedra dialog, that
// opens the 3D window, and its button opens the options. WithOptions scripts this chain of modal
// windows and hands the open options to the test's callback, with WaitFor keeping events running
// until the picture is ready. A callback must end with an action that closes the options, because
// WithOptions then expects their global pointer to be null. The last test works without the main
// window and sets up the globals it needs itself.
bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) QTest::qWait(5);
    // The condition is asked once more after the loop, so one that comes true during the final
    // wait still counts as success.
    return done();
}

class Graph3DOptionsForm : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Shows the tetrahedron, hexahedron, icosahedron and dodecahedron and
    // runs `view` with the options open in the 3D window.
    void WithOptions(const std::function<void(View3DOptionsWindow&)>& view) {
        // Both handlers must be queued before the menu is triggered below, because the modal
        // windows run inside that call. The one for Form42 is reached through the click on
        // Btn_Graph in the first handler.
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form77"), [&](Form& form) {
            auto& w = static_cast<RegularPolyhedraWindow&>(form);
            w.Chb_Fuellen->SetChecked(false);
            // Chb_2 is not ticked here. That leaves four solids, so the numbers of the colour
            // buttons and of the colours drift apart in the tests below.
            for (CheckBox* box : {w.Chb_1, w.Chb_3, w.Chb_4, w.Chb_5}) box->SetChecked(true);
            test::Click(w, "Btn_Graph");
            // The dialog may already be gone after the click, so it is closed only while its
            // global pointer is still set.
            if (gRegularPolyhedraWindow) form.Close();
        });
        modal.Expect(QStringLiteral("Form42"), [&](Form& form) {
            // The options button is used only once the rotation loop has started and a redraw is
            // done.
            ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
            ASSERT_TRUE(test::FindControl(form, "Btn_Option")->isEnabled());
            test::Click(form, "Btn_Option");
            ASSERT_NE(gView3DOptionsWindow, nullptr);
            View3DOptionsWindow* first = gView3DOptionsWindow;
            test::Click(form, "Btn_Option");   // a second click while open does nothing
            EXPECT_EQ(gView3DOptionsWindow, first);
            view(*gView3DOptionsWindow);
            // Closing only schedules the deletion; the global pointer becomes null when the
            // pending deletes have run.
            test::ProcessDeferredDeletes();
            EXPECT_EQ(gView3DOptionsWindow, nullptr);
            form.Close();
        });
        test::Trigger(*gMainWindow, "M_Polyeder");
        test::ProcessDeferredDeletes();
    }
};

TEST_F(Graph3DOptionsForm, ButtonsFollowThePolyhedraShownAndCancelPutsTheColoursBack) {
    WithOptions([](View3DOptionsWindow& options) {
        EXPECT_EQ(options.Caption(), QStringLiteral("3D-Graph Options"));
        test::Snapshot(options, QStringLiteral("options-four-polyhedra"));
        QTest::qWait(500);
        test::Snapshot(*gView3DPictureWindow, QStringLiteral("picture-behind-options"));
        EXPECT_EQ(options.GB_Objekt->width(), 265);
        const char* names[] = {"Tetrahedron", "Hexahedron", "Icosahedron", "Dodecahedron"};
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(options.Btn_Objekt[i]->Caption(), QString::fromLatin1(names[i]));
        EXPECT_FALSE(options.Btn_Objekt[4]->isVisibleTo(&options));
        // The colour belongs to the solid, not to the button's position: the third button is
        // captioned "Icosahedron" and changes Graph3DObjectColor4. Both values are kept to tell
        // the change from its neighbour.
        const TColor icosahedron = Graph3DObjectColor4, hexahedron = Graph3DObjectColor3;
        test::DialogScript dialogs;
        // The answers are used in order: the first colour dialog returns 0x123456, the second one
        // is cancelled.
        dialogs.Color(0x123456).Cancel();
        test::Click(options, "Btn_Objekt3");   // captioned "Icosahedron"
        EXPECT_EQ(Graph3DObjectColor4, 0x123456);
        EXPECT_EQ(Graph3DObjectColor3, hexahedron);
        test::Click(options, "Btn_Objekt2");   // cancelled: nothing changes
        EXPECT_EQ(Graph3DObjectColor3, hexahedron);
        test::Click(options, "Btn_Abbruch");
        // Accepting the colour dialog changes the variable at once, so "Cancel" has to put the
        // earlier value back.
        EXPECT_EQ(Graph3DObjectColor4, icosahedron);
    });
}

TEST_F(Graph3DOptionsForm, SaveWritesTheSectionOfTheScene) {
    WithOptions([](View3DOptionsWindow& options) {
        test::DialogScript dialogs;
        dialogs.Color(0x00AA00);
        test::Click(options, "Btn_Objekt4");   // "Dodecahedron"
        options.Chb_Haupt->SetChecked(true);
        test::Click(options, "Btn_Speichern");
        // The fourth button saves under ObjektColor5, again following the solid. Colours are
        // stored as decimal text: 0x00AA00 becomes "43520".
        EXPECT_EQ(GraphIni->ReadString(QStringLiteral("Poly"), QStringLiteral("ObjektColor5"), {}),
                  QString::number(0x00AA00));
        EXPECT_EQ(GraphIni->ReadString(QStringLiteral("Poly"), QStringLiteral("HA"), {}), QStringLiteral("1"));
        EXPECT_EQ(Graph3DShowMainAxes, 1);
    });
}

TEST_F(Graph3DOptionsForm, GlobalResetAnsweredNoWritesNothingButReloadsTheSection) {
    WithOptions([](View3DOptionsWindow& options) {
        // The whole text is compared, so any key written by the reset would show, not only the
        // colour changed below.
        const QByteArray before = GraphIni->Text();
        const TColor stored = Graph3DObjectColor1;
        Graph3DObjectColor1 = 77;   // an unsaved change
        test::MessageBoxScript boxes;
        boxes.Answer(mrNo);
        options.GlobaleEinstellungenClick();
        EXPECT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(GraphIni->Text(), before);
        EXPECT_EQ(Graph3DObjectColor1, stored);
    });
}

TEST_F(Graph3DOptionsForm, FrameWithBackgroundOffersFillingAndValuesWithTheScaling) {
    WithOptions([](View3DOptionsWindow& options) {
        // The polyhedra's section opens with style 3: "Values" follows the scaling.
        EXPECT_EQ(options.Btn_Text->isVisibleTo(&options), Graph3DShowScaling != 0);
        // Going to another style first makes the return to style 3 a real change, so the button
        // rules run again. The box for the values is hidden meanwhile but can still be unticked.
        options.Rb_1->SetChecked(true);
        EXPECT_FALSE(options.Chb_text->isVisibleTo(&options));
        options.Chb_text->SetChecked(false);
        options.Rb_3->SetChecked(true);
        EXPECT_EQ(Graph3DFrameStyle, 3);
        EXPECT_TRUE(options.Btn_RahmenFuell->isVisibleTo(&options));
        EXPECT_TRUE(options.Btn_Rahmenfarbe->isVisibleTo(&options));
        EXPECT_FALSE(options.BtnRahmenLinie->isVisibleTo(&options));
        // In style 3 the colour button for the values depends on Chb_text: hidden while it is off,
        // shown as soon as it is ticked.
        EXPECT_FALSE(options.Btn_Text->isVisibleTo(&options));
        options.Chb_text->SetChecked(true);
        EXPECT_TRUE(options.Btn_Text->isVisibleTo(&options));
        options.Rb_0->SetChecked(true);
        EXPECT_EQ(Graph3DFrameOn, 0);
        EXPECT_FALSE(options.BtnRahmenLinie->isVisibleTo(&options));
        test::Click(options, "Btn_Uebernehmen");
    });
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// "Use" with the solids of rotation filled keeps their two fill colours in
// Graph.ini, though nothing else is saved.
TEST(Graph3DOptionsUse, FilledIntegralsKeepTheirFillColours) {
    test::TempProgramFolder folder;
    GraphIni = std::make_unique<IniFile>(folder.Path() + QStringLiteral("/Graph.ini"));
    // The scene kind selects the section to write, here Integ.
    SceneKind = kSceneIntegrals;
    Graph3DFill = 1;
    Graph3DFillColor = 4242;
    Graph3DFillLineColor = 17;
    // This colour is set only to prove that it stays out of the file: "Use" stores the fill
    // colours and not the object colour.
    Graph3DObjectColor1 = 99;
    CreateFormIfNeeded(gView3DOptionsWindow);
    ASSERT_NE(gView3DOptionsWindow, nullptr);
    gView3DOptionsWindow->Button1Click();
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gView3DOptionsWindow, nullptr);
    EXPECT_EQ(GraphIni->ReadString(QStringLiteral("Integ"), QStringLiteral("FillColor"), {}), QStringLiteral("4242"));
    EXPECT_EQ(GraphIni->ReadString(QStringLiteral("Integ"), QStringLiteral("FillColorLinie"), {}), QStringLiteral("17"));
    EXPECT_FALSE(GraphIni->ValueExists(QStringLiteral("Integ"), QStringLiteral("ObjektColor1")));
    // No fixture cleans up here, so the globals are put back by hand; GraphIni goes before the
    // temporary folder does.
    GraphIni.reset();
    Graph3DFill = 0;
    SceneKind = 0;
}

}  // namespace
}  // namespace kv
