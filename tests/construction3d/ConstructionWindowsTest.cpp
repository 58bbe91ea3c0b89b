// The spatial construction as a user meets it: the 3D window opened from the
// main menu with its tools window, objects of every kind entered in their
// dialogs, listed, deleted, changed, transformed, saved and loaded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <algorithm>
#include <functional>

#include "ConstructionFixture.h"
#include "construction3d/ObjectDialogs3D.h"
#include "construction3d/ObjectStore.h"
#include "construction3d/ObjectWindows3D.h"
#include "construction3d/SceneFiles.h"
#include "construction3d/TransformDialogs3D.h"
#include "construction3d/SpaceToolsWindow.h"
#include "construction3d/SpaceDeleteObjectsDialog.h"
#include "construction3d/SpaceObjectOperationsWindow.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"
#include "support/TestHooks.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

namespace kv {
namespace {

using test::Enter;

// Drives the 3D construction through its own windows and checks the object store behind them. A
// test hands its steps to Run, which opens the 3D window from the main menu, waits for the first
// redraw and, once the steps are done, closes the window and expects the store to be empty again.
// Within the steps, Tool presses a button of the tools window, a global pointer then gives the
// open dialog, and Enter fills it, presses OK and runs the deferred deletes. Results are read from
// ObjectNames3D and the Objects3D arrays, which all windows share. The pen style test at the end
// needs no window.
class ConstructionWindows : public test::ConstructionTest {};

// Enters the objects one after another into a single store. The long name comparison relies on
// this order, so a new entry belongs in both places.
TEST_F(ConstructionWindows, EveryKindIsEnteredInItsDialogAndShown) {
    Run([](View3DWindow& panel) {
        EXPECT_EQ(SceneKind, 305);
        ASSERT_NE(gSpaceToolsWindow, nullptr);
        // With an empty store there is nothing to operate on, so this button starts disabled; it
        // is expected to be enabled once the first sphere is stored.
        EXPECT_FALSE(gSpaceToolsWindow->Btn_Op->isEnabled());
        EXPECT_TRUE(gSpaceToolsWindow->BitBtn1->isEnabled());
        EXPECT_TRUE(panel.Btn_Tool->isHidden());

        // One dialog at a time, one instance each, modeless.
        Tool("BitBtn4");
        ASSERT_NE(gSphere3DDialog, nullptr);
        Sphere3DDialog* sphere = gSphere3DDialog;
        EXPECT_FALSE(sphere->Modal());
        // The second press of the same button must keep the dialog instance, and the press of
        // another button must open nothing while the sphere dialog is up.
        Tool("BitBtn4");
        Tool("BitBtn2");
        EXPECT_EQ(gSphere3DDialog, sphere);
        EXPECT_EQ(gEllipse3DDialog, nullptr);
        {
            // The script lives only in this block, so its count covers just this refusal. A radius
            // of 0 brings one message and leaves the dialog open, which lets the next Enter
            // correct the value in the same dialog.
            test::MessageBoxScript boxes;
            Enter(*gSphere3DDialog, {{"Ed_Radius", "0"}});
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 189);
            EXPECT_NE(gSphere3DDialog, nullptr);
        }
        Enter(*gSphere3DDialog, {{"Ed_x", "1"}, {"Ed_Radius", "1.5"}});
        // The pointer can be tested at once because Enter has already run the deferred deletes.
        EXPECT_EQ(gSphere3DDialog, nullptr);
        // The number in a name is the index in the array of that kind: KUG-0 is Objects3DKUG[0].
        EXPECT_EQ(ObjectNames3D, QStringList{QStringLiteral("KUG-0")});
        EXPECT_EQ(Objects3DKUG[0].Radius, 1.5);
        // The segments are already there after OK, without a call of Button1Click. The count
        // belongs to this one sphere, so it is taken before the next object is entered.
        EXPECT_EQ(SolidsSceneSegments.size(), 313u);
        EXPECT_TRUE(gSpaceToolsWindow->Btn_Op->isEnabled());

        // Enter sets only the fields it is given; the others keep the value the dialog opened
        // with.
        Tool("BitBtn5");
        Enter(*gPoint3DDialog, {{"Ed_x", "-2"}, {"Ed_y", "2"}, {"Ed_z", "2"}});
        Tool("BitBtn3");
        test::SetText(*gText3DDialog, "Ed_Text", QStringLiteral("Apex"));
        Enter(*gText3DDialog, {{"Ed_z", "3"}});
        Tool("BitBtn10");
        Enter(*gTriangle3DDialog, {{"Ed_AX", "2"}, {"Ed_BY", "2"}, {"Ed_CZ", "2"}});
        Tool("BitBtn11");
        Enter(*gPyramid3DDialog, {{"Ed_x", "-2"}, {"Ed_a", "1"}, {"Ed_b", "1"}, {"Ed_Hoehe", "2"}});
        Tool("bsSkinSpeedButton1");
        Enter(*gParallelepiped3DDialog, {{"Ed_y", "-2"}, {"Ed_Deltax", "1"}, {"Ed_Deltay", "1"}, {"Ed_Deltaz", "1"}});
        Tool("BitBtn12");
        Enter(*gRectangle3DDialog, {{"Ed_z", "-2"}, {"Ed_A", "2"}, {"Ed_B", "1"}, {"Ed_Alpha", "30"}});
        Tool("BitBtn2");
        {
            test::MessageBoxScript boxes;
            // The angle 361 is refused under a different catalogue number than the zero radius
            // was. The two axis lengths stay in the dialog, so the next Enter need only replace
            // the angle and add a position.
            Enter(*gEllipse3DDialog, {{"Ed_A", "1"}, {"Ed_B", "2"}, {"Ed_Gamma", "361"}});
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 190);
        }
        test::Snapshot(*gEllipse3DDialog, QStringLiteral("ellipse-dialog"));
        Enter(*gEllipse3DDialog, {{"Ed_Gamma", "90"}, {"Ed_y", "2"}});
        Tool("BitBtn6");
        Enter(*gCircle3DDialog, {{"Ed_Radius", "1"}, {"Ed_Beta", "90"}, {"Ed_z", "1"}});
        Tool("BitBtn7");
        ASSERT_NE(gCylinder3DDialog, nullptr);
        EXPECT_EQ(CylinderDialogHollow3D, 1);
        // The box is ticked when the dialog opens, so one click clears it. The second cylinder is
        // entered without this click and is stored as HOH-0, which shows that clearing the box
        // here does not carry over to the next dialog.
        test::Click(*gCylinder3DDialog, "Chb_Hohl");   // a plain cylinder
        test::Snapshot(*gCylinder3DDialog, QStringLiteral("cylinder-dialog"));
        Enter(*gCylinder3DDialog, {{"Ed_x", "2"}, {"Ed_y", "2"}, {"Ed_Radius", "0.5"}, {"Ed_Hoehe", "1"}});
        Tool("BitBtn7");
        Enter(*gCylinder3DDialog, {{"Ed_x", "2"}, {"Ed_y", "-2"}, {"Ed_Radius", "0.5"}, {"Ed_Hoehe", "1"}});
        Tool("BitBtn9");
        Enter(*gCone3DDialog, {{"Ed_y", "2"}, {"Ed_z", "-2"}, {"Ed_Radius", "1"}, {"Ed_Hoehe", "2"}});
        // Names stand in the order of entry, while numbers run per array. The text is TXT-1
        // because it shares the point array with PKT-0, and the two cylinders are ZYL-0 and HOH-0
        // because they are counted separately.
        EXPECT_EQ(ObjectNames3D,
                  (QStringList{"KUG-0", "PKT-0", "TXT-1", "DRE-0", "PYR-0", "QUA-0", "VIE-0", "ELL-0", "KRE-0",
                               "ZYL-0", "HOH-0", "KEG-0"}));
        EXPECT_EQ(RecordTextValue(Objects3DPKT[1].Text), QStringLiteral("Apex"));
        EXPECT_EQ(Objects3DVIE[0].Alpha, 30);
        EXPECT_TRUE(gView3DPictureWindow->Caption().startsWith(QStringLiteral("3D - Objects in space")));
        // A line whose end points coincide is refused; a proper one is stored.
        Tool("BitBtn1");
        ASSERT_NE(gLineSegment3DDialog, nullptr);
        {
            test::MessageBoxScript boxes;
            // With the remaining coordinates left as they opened, both ends lie at the same place.
            // The dialog stays open, and the proper line below overwrites the two x values.
            Enter(*gLineSegment3DDialog, {{"Ed_Ax", "1"}, {"Ed_Bx", "1"}});
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 189);
            EXPECT_NE(gLineSegment3DDialog, nullptr);
        }
        test::Snapshot(*gLineSegment3DDialog, QStringLiteral("line-dialog"));
        Enter(*gLineSegment3DDialog, {{"Ed_Ax", "-3"}, {"Ed_Bx", "3"}, {"Ed_Bz", "1"}});
        EXPECT_EQ(gLineSegment3DDialog, nullptr);
        EXPECT_EQ(ObjectNames3D.last(), QStringLiteral("STR-0"));
        EXPECT_EQ(Objects3DSTR[0].AX, -3);
        EXPECT_EQ(Objects3DSTR[0].BX, 3);
        EXPECT_EQ(Objects3DSTR[0].BZ, 1);
        panel.Button1Click(panel.Button1);
        test::Snapshot(*gView3DPictureWindow, QStringLiteral("every-kind"));
        test::Snapshot(*gSpaceToolsWindow, QStringLiteral("tools"));
    });
}

// The line-style box of an object dialog is a closed list that shows the
// chosen line style in the chosen colour; nothing can be typed over it.
// Three points on one straight line span no triangle, whether two of them
// coincide or all three differ: the dialog refuses them with the message
// that no triangle is defined and stays open; three points off one line are
// stored. The collinear cases are checked by hand: C - A is a multiple of B - A.
TEST_F(ConstructionWindows, TheTriangleDialogRefusesPointsOnOneLine) {
    // Coordinates are text because they are typed into the edits. In the last row B - A is (4, -8,
    // 12) and C - A is (2.5, -5, 7.5), which is 0.625 times as much. In the first row B - A is the
    // zero vector, so no choice of C could give a triangle. The decimals row uses values such as
    // 0.1 that have no exact binary form, so the refusal has to hold for rounded input too.
    struct Case {
        const char* name;
        const char* a[3];
        const char* b[3];
        const char* c[3];
    } const refused[] = {
        {"two points equal", {"1", "2", "3"}, {"1", "2", "3"}, {"0", "0", "1"}},
        {"the space diagonal", {"0", "0", "0"}, {"1", "1", "1"}, {"2", "2", "2"}},
        {"on the x axis, C outside AB", {"0", "0", "0"}, {"3", "0", "0"}, {"-1.5", "0", "0"}},
        {"decimals, C - A = 2 (B - A)", {"0.1", "0.2", "0"}, {"0.3", "0.6", "0"}, {"0.5", "1", "0"}},
        {"negative, C between A and B", {"-2", "4", "-6"}, {"2", "-4", "6"}, {"0.5", "-1", "1.5"}},
    };
    // Writes all nine coordinates, so nothing of the previous case is left in the dialog. The
    // field name is joined from its parts, such as Ed_A and X; the temporary byte array lives
    // until SetText has returned, which keeps the pointer valid.
    auto fill = [](const Case& c) {
        const char* const axes[] = {"X", "Y", "Z"};
        for (int k = 0; k < 3; ++k) {
            test::SetText(*gTriangle3DDialog, (QByteArray("Ed_A") + axes[k]).constData(), QString::fromLatin1(c.a[k]));
            test::SetText(*gTriangle3DDialog, (QByteArray("Ed_B") + axes[k]).constData(), QString::fromLatin1(c.b[k]));
            test::SetText(*gTriangle3DDialog, (QByteArray("Ed_C") + axes[k]).constData(), QString::fromLatin1(c.c[k]));
        }
        test::Click(*gTriangle3DDialog, "Btn_Ok");
        test::ProcessDeferredDeletes();
    };
    Run([&](View3DWindow&) {
        Tool("BitBtn10");
        ASSERT_NE(gTriangle3DDialog, nullptr);
        for (const Case& c : refused) {
            SCOPED_TRACE(c.name);
            // A new script for each case keeps the expected count at one.
            test::MessageBoxScript boxes;
            fill(c);
            ASSERT_EQ(boxes.Shown().size(), 1u);
            // Trimming drops white space and line breaks around the sentence, so only its wording
            // is compared.
            EXPECT_EQ(boxes.Shown()[0].Text.trimmed(), QStringLiteral("With these input values no triangle is defined !"));
            // This has to be an ASSERT: the next case writes into the same dialog through this
            // pointer.
            ASSERT_NE(gTriangle3DDialog, nullptr);
            EXPECT_TRUE(ObjectNames3D.isEmpty());
        }
        test::Snapshot(*gTriangle3DDialog, QStringLiteral("triangle-refused"));
        // One coordinate off the line: a triangle.
        fill({"off the line", {"0.1", "0.2", "0"}, {"0.3", "0.6", "0"}, {"0.5", "1.001", "0"}});
        // Here B - A is (0.2, 0.4, 0) and C - A is (0.4, 0.801, 0). The cross product has a z part
        // of 0.2 * 0.801 - 0.4 * 0.4 = 0.0002, small but not zero, so a tolerance in the
        // collinearity check must stay below what this triangle gives.
        EXPECT_EQ(gTriangle3DDialog, nullptr);
        EXPECT_EQ(ObjectNames3D, QStringList{QStringLiteral("DRE-0")});
        EXPECT_EQ(Objects3DDRE[0].CY, 1.001);
    });
}

TEST_F(ConstructionWindows, TheLineStyleBoxShowsTheChosenStyleInTheChosenColour) {
    Run([](View3DWindow&) {
        Tool("BitBtn4");
        ASSERT_NE(gSphere3DDialog, nullptr);
        ComboBox* box = gSphere3DDialog->Combo1;
        ASSERT_NE(box, nullptr);
        // A combo box that is not editable has no line edit, so the two checks say the same thing
        // from both sides.
        EXPECT_FALSE(box->isEditable());
        EXPECT_EQ(box->lineEdit(), nullptr);
        EXPECT_EQ(box->ItemIndex(), 0);   // solid, thin
        {
            // The colour dialog is answered by the script, which therefore has to be set up before
            // the button is pressed.
            test::DialogScript dialogs;
            dialogs.Color(clRed);
            test::Click(*gSphere3DDialog, "SpeedButton2");
        }
        EXPECT_EQ(gSphere3DDialog->ChosenColor, clRed);
        // The preview line runs across the box's text field: a row with red
        // over most of the field's width.
        const QImage shown = box->grab().toImage();
        // Holds the highest number of red pixels found in a single row. The pixels need not be
        // adjacent, so small gaps in the line do no harm.
        int longestRed = 0;
        for (int y = 0; y < shown.height(); ++y) {
            int red = 0;
            // The mask removes the alpha byte and leaves red, green and blue. Only pure red
            // counts; a blended edge pixel does not.
            for (int x = 0; x < shown.width(); ++x) red += (shown.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
            longestRed = std::max(longestRed, red);
        }
        // For a box 150 wide, some row needs at least 76 red pixels. A red frame or a few stray
        // pixels in a row would not reach that.
        EXPECT_GT(longestRed, box->width() / 2);
        test::Click(*gSphere3DDialog, "Btn_Abbruch");
        test::ProcessDeferredDeletes();
    });
}

TEST_F(ConstructionWindows, ObjectsAreDeletedAndChangedThroughTheList) {
    Run([](View3DWindow&) {
        for (int i = 0; i < 3; ++i) {
            Tool("BitBtn4");
            // The radii 1, 2 and 3 tell the spheres apart after the deletion. The temporary byte
            // array lasts until Enter returns, so the pointer in the list stays valid.
            Enter(*gSphere3DDialog, {{"Ed_Radius", QByteArray::number(i + 1).constData()}});
        }
        // This button of the tools window only opens the list; the button of the same name in the
        // list does the deleting.
        Tool("Btn_Loeschen");
        ASSERT_NE(gSpaceDeleteObjectsDialog, nullptr);
        EXPECT_EQ(gSpaceDeleteObjectsDialog->ChLb_Objekte->Items().Count(), 3);
        Tool("BitBtn4");
        EXPECT_EQ(gSphere3DDialog, nullptr);   // no object dialog while the list is open
        test::Snapshot(*gSpaceDeleteObjectsDialog, QStringLiteral("delete-list"));
        {
            test::MessageBoxScript boxes;
            // Nothing is ticked yet, so the click brings a message, deletes nothing and leaves the
            // list open for the next steps.
            test::Click(*gSpaceDeleteObjectsDialog, "Btn_Loeschen");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 180);
        }
        gSpaceDeleteObjectsDialog->ChLb_Objekte->SetChecked(1, true);
        test::Click(*gSpaceDeleteObjectsDialog, "Btn_Loeschen");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gSpaceDeleteObjectsDialog, nullptr);
        EXPECT_EQ(ObjectNames3D, (QStringList{"KUG-0", "KUG-1"}));
        // Deleting the middle sphere closes the gap: the one with radius 3 moves from index 2 to
        // index 1 and is renamed KUG-1. An index or name kept from before a deletion may therefore
        // mean another object afterwards.
        EXPECT_EQ(test::Copied(Objects3DKUG[1].Radius), 3);

        // Change KUG-1 in its dialog, modally, in place.
        Tool("Btn_Aendern");
        ASSERT_NE(gSpaceDeleteObjectsDialog, nullptr);
        EXPECT_EQ(gSpaceDeleteObjectsDialog->Caption(), QStringLiteral("Changing properties of objects"));
        // For changing, the object is picked by selecting it in Lb_Objekte, not by a tick in the
        // list used for deleting.
        gSpaceDeleteObjectsDialog->Lb_Objekte->SetItemIndex(1);
        test::ModalScript modal;
        // The expectation must be in place before the click below, because that click does not
        // return until the modal dialog has been closed.
        modal.Expect(QStringLiteral("Form192"), [](Form& form) {
            // The dialog shows a different prefix from the store: the object listed as KUG-1
            // appears here as SPH-1.
            EXPECT_EQ(test::Caption(form, "Lbl_Nr"), QStringLiteral("SPH-1"));
            EXPECT_EQ(test::Caption(form, "Lbl_Anz"), QStringLiteral("2"));
            Enter(form, {{"Ed_Radius", "5"}});
        });
        test::Click(*gSpaceDeleteObjectsDialog, "Btn_Eigenschaft");
        EXPECT_EQ(test::Copied(Objects3DKUG[1].Radius), 5);
        // A change must not add anything: the last index and the number of names are as before,
        // and the edit mode is back at 0 for the next new object.
        EXPECT_EQ(LastIndex3DKUG, 1);
        EXPECT_EQ(EditMode3D, 0);
        EXPECT_EQ(ObjectNames3D.size(), 2);
        test::Click(*gSpaceDeleteObjectsDialog, "Btn_Abbruch");
        test::ProcessDeferredDeletes();

        Tool("Btn_Loeschen");
        test::MessageBoxScript boxes;
        // The question comes up during the click on the delete-all button, so its answer has to be
        // waiting beforehand.
        boxes.Answer(mrYes);
        test::Click(*gSpaceDeleteObjectsDialog, "Btn_AlleLoeschen");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(boxes.Shown().at(0).CatalogueIndex, 200);
        EXPECT_TRUE(ObjectNames3D.isEmpty());
        EXPECT_TRUE(SolidsSceneSegments.empty());
        // With the store empty again, the tools window must withdraw the commands that need an
        // object.
        EXPECT_FALSE(gSpaceToolsWindow->Btn_Loeschen->isEnabled());
    });
}

TEST_F(ConstructionWindows, OperationsTransformAndCancelRestores) {
    Run([](View3DWindow& panel) {
        Tool("BitBtn4");
        Enter(*gSphere3DDialog, {{"Ed_x", "1"}, {"Ed_y", "2"}, {"Ed_z", "3"}, {"Ed_Radius", "1"}});
        Tool("BitBtn6");
        Enter(*gCircle3DDialog, {{"Ed_Radius", "1"}});
        Tool("Btn_Op");
        ASSERT_NE(gSpaceObjectOperationsWindow, nullptr);
        EXPECT_FALSE(gSpaceObjectOperationsWindow->Modal());
        test::Snapshot(*gSpaceObjectOperationsWindow, QStringLiteral("operations"));
        {
            test::MessageBoxScript boxes;
            // No object is ticked, so the command ends in a message and no transformation dialog
            // opens.
            test::Click(*gSpaceObjectOperationsWindow, "Btn_Verschieb");
            EXPECT_EQ(boxes.Shown().at(0).CatalogueIndex, 179);
        }
        test::Click(*gSpaceObjectOperationsWindow, "BitBtn1");   // all objects: a circle allows translation and stretching only
        EXPECT_TRUE(gSpaceObjectOperationsWindow->Btn_Streck->isEnabled());
        EXPECT_FALSE(gSpaceObjectOperationsWindow->Btn_Drehung->isEnabled());

        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form212"), [](Form& form) {
            test::MessageBoxScript boxes;
            // The vector is still zero, which the dialog refuses while staying open, so the real
            // vector can be entered in the same run.
            test::Click(form, "Btn_Ok");   // the zero vector
            EXPECT_EQ(boxes.Shown().at(0).CatalogueIndex, 176);
            Enter(form, {{"Ed_A", "-4"}});
        });
        test::Click(*gSpaceObjectOperationsWindow, "Btn_Verschieb");
        // The copies are appended behind the originals and continue their numbering. The sphere at
        // x = 1 moved by -4 gives KUG-1 at x = -3.
        EXPECT_EQ(ObjectNames3D, (QStringList{"KUG-0", "KRE-0", "KUG-1", "KRE-1"}));
        EXPECT_EQ(test::Copied(Objects3DKUG[1].X), -3);
        EXPECT_EQ(gSpaceObjectOperationsWindow->ChLb_Objekte->Items().Count(), 4);
        test::Click(*gSpaceObjectOperationsWindow, "Btn_Abbruch");
        test::ProcessDeferredDeletes();
        // Cancelling takes back the translation although its own dialog was confirmed with OK: the
        // copies are gone and the last sphere index is 0 again.
        EXPECT_EQ(ObjectNames3D, (QStringList{"KUG-0", "KRE-0"}));
        EXPECT_EQ(LastIndex3DKUG, 0);

        // A sphere alone may be rotated; OK keeps it and redraws.
        Tool("Btn_Op");
        gSpaceObjectOperationsWindow->ChLb_Objekte->SetChecked(0, true);
        // The tick is set from code, so the click handler is called by hand; the button states
        // checked next depend on it.
        gSpaceObjectOperationsWindow->ChLb_ObjekteClickCheck(nullptr);
        EXPECT_TRUE(gSpaceObjectOperationsWindow->Btn_Drehung->isEnabled());
        modal.Expect(QStringLiteral("Form213"), [](Form& form) {
            test::Click(form, "Chb_Objekt_Neu");   // change the sphere itself
            Enter(form, {{"Ed_Alpha", "90"}});
        });
        test::Click(*gSpaceObjectOperationsWindow, "Btn_Drehung");
        test::Click(*gSpaceObjectOperationsWindow, "Btn_Ok");
        test::ProcessDeferredDeletes();
        // A turn by 90 degrees takes (x, y) to (-y, x), so (1, 2) becomes (-2, 1). The comparison
        // allows a small error because the sine and cosine are floating-point values.
        EXPECT_NEAR(Objects3DKUG[0].X, -2, 1e-9);
        EXPECT_NEAR(Objects3DKUG[0].Y, 1, 1e-9);
        // Still two objects, since the box in the dialog was cleared and the sphere was changed
        // instead of copied.
        EXPECT_EQ(ObjectNames3D.size(), 2);
        panel.Button1Click(panel.Button1);
        test::Snapshot(*gView3DPictureWindow, QStringLiteral("after-rotation"));
    });
}

TEST_F(ConstructionWindows, SceneFilesAreSavedAndLoaded) {
    Run([](View3DWindow&) {
        Tool("BitBtn9");
        Enter(*gCone3DDialog, {{"Ed_Radius", "1"}, {"Ed_Hoehe", "2"}});
        const QString path = QDir::currentPath() + QStringLiteral("/cone.ddo");
        {
            test::DialogScript dialogs;
            dialogs.Save(path);
            Tool("SpeedButton2");
            EXPECT_EQ(dialogs.ShownDialogs().at(0).Title, QStringLiteral("Save 3D-Object file"));
        }
        EXPECT_EQ(ObjectFileName3D, QStringLiteral("[cone.ddo]"));
        EXPECT_TRUE(gView3DPictureWindow->Caption().contains(QStringLiteral("[cone.ddo]")));
        Tool("BitBtn5");
        // The point is added after saving, so that loading has something to replace. With an empty
        // list Enter simply confirms the dialog as it opened.
        Enter(*gPoint3DDialog, {});
        {
            test::DialogScript dialogs;
            dialogs.Open(path);
            test::MessageBoxScript boxes;
            // Loading over existing objects asks first, and this answer lets it go ahead.
            boxes.Answer(mrYes);
            Tool("SpeedButton1");
            EXPECT_EQ(boxes.Shown().at(0).CatalogueIndex, 188);
        }
        EXPECT_EQ(ObjectNames3D, QStringList{QStringLiteral("KEG-0")});
        // An index of -1 means that no point is left: the load replaced the scene and did not add
        // to it.
        EXPECT_EQ(LastIndex3DPKT, -1);
        // A damaged file is refused with its message; the construction stays.
        QFile bad(QDir::currentPath() + QStringLiteral("/bad.ddo"));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        // The length is passed because the data contains zero bytes, at which a plain C string
        // would end. Closing the file next makes sure the bytes are written before the program
        // reads them.
        bad.write("\x01\x00\x00\x00", 4);
        bad.close();
        {
            test::DialogScript dialogs;
            dialogs.Open(bad.fileName());
            test::MessageBoxScript boxes;
            boxes.Answer(mrYes);
            Tool("SpeedButton1");
            // The question comes first and the error second. Even after a Yes, the objects may
            // only be replaced once the file has proved readable, which the check of the names
            // below confirms.
            ASSERT_EQ(boxes.Shown().size(), 2u);
            EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 187);
        }
        EXPECT_EQ(ObjectNames3D, QStringList{QStringLiteral("KEG-0")});

        // "&Tools" hides the window; "Show tools" brings it back with the
        // commands the objects present allow.
        Tool("BitBtn13");
        // The pointer becomes null only after the deferred deletes have run.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gSpaceToolsWindow, nullptr);
        EXPECT_FALSE(gView3DWindow->Btn_Tool->isHidden());
        test::Click(*gView3DWindow, "Btn_Tool");
        ASSERT_NE(gSpaceToolsWindow, nullptr);
        // The reopened window is a new one and has to derive its button states from the store,
        // which still holds the cone.
        EXPECT_TRUE(gSpaceToolsWindow->Btn_Loeschen->isEnabled());
        EXPECT_TRUE(gView3DWindow->Btn_Tool->isHidden());
    });
}

// One transformation after the other on a small scene, each through the
// operations window and its dialog, each followed by the redraw (the
// screenshots are for people to look at).
TEST_F(ConstructionWindows, EachTransformationIsShown) {
    Run([](View3DWindow& panel) {
        Tool("BitBtn4");
        Enter(*gSphere3DDialog, {{"Ed_x", "1"}, {"Ed_y", "1"}, {"Ed_Radius", "1"}});
        Tool("BitBtn10");
        Enter(*gTriangle3DDialog, {{"Ed_AX", "2"}, {"Ed_BY", "2"}, {"Ed_CZ", "2"}});
        Tool("BitBtn5");
        Enter(*gPoint3DDialog, {{"Ed_z", "2"}});
        Tool("BitBtn9");
        Enter(*gCone3DDialog, {{"Ed_y", "-2"}, {"Ed_Radius", "1"}, {"Ed_Hoehe", "2"}});
        panel.Button1Click(panel.Button1);
        test::Snapshot(*gView3DPictureWindow, QStringLiteral("0-before"));

        struct Step {
            const char* button;
            const char* form;
            std::vector<std::pair<const char*, const char*>> inputs;
            int objects;      // how many of the listed objects are checked (from the top)
            const char* shot;
        };
        // The objects are listed as sphere, triangle, point, cone, so the steps with three objects
        // leave out the cone. Copies go to the end, which keeps the originals on top for the next
        // step. The store grows from 4 to 8, 11, 14, 18 and 21.
        const Step steps[] = {
            {"Btn_Verschieb", "Form212", {{"Ed_A", "-3"}, {"Ed_C", "1"}}, 4, "1-translation"},
            {"Btn_Drehung", "Form213", {{"Ed_Alpha", "90"}, {"Ed_Beta", "30"}}, 3, "2-rotation"},
            {"Btn_PunktSpiegel", "Form214", {{"Ed_A", "0.5"}, {"Ed_B", "0.5"}}, 3, "3-point-reflection"},
            {"Btn_Streck", "Form215", {{"Ed_D", "1.5"}}, 4, "4-stretching"},
            {"Btn_DrehStreck", "Form216", {{"Ed_Alpha", "45"}, {"Ed_D", "-1"}}, 3, "5-similarity"},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.form);
            const qsizetype before = ObjectNames3D.size();
            Tool("Btn_Op");
            ASSERT_NE(gSpaceObjectOperationsWindow, nullptr);
            for (int i = 0; i < step.objects; ++i) gSpaceObjectOperationsWindow->ChLb_Objekte->SetChecked(i, true);
            gSpaceObjectOperationsWindow->ChLb_ObjekteClickCheck(nullptr);
            test::ModalScript modal;
            // The lambda may capture the step by reference because it runs during the click below,
            // within the same pass of the loop.
            modal.Expect(QString::fromLatin1(step.form), [&](Form& form) {
                for (const auto& [name, text] : step.inputs) test::SetText(form, name, QString::fromLatin1(text));
                test::Snapshot(form, QString::fromLatin1(step.form));
                test::Click(form, "Btn_Ok");
            });
            test::Click(*gSpaceObjectOperationsWindow, step.button);
            // OK keeps the copies; pressing cancel here would restore the store and spoil the
            // count.
            test::Click(*gSpaceObjectOperationsWindow, "Btn_Ok");
            test::ProcessDeferredDeletes();
            EXPECT_EQ(gSpaceObjectOperationsWindow, nullptr);
            EXPECT_EQ(ObjectNames3D.size(), before + step.objects);   // copies beside the origins
            test::Snapshot(*gView3DPictureWindow, QString::fromLatin1(step.shot));
        }
        // The copy of the sphere moved by (-3, 0, 1).
        EXPECT_EQ(test::Copied(Objects3DKUG[1].X), -2);
        // The first step made the copy at index 1 from the sphere at (1, 1, 0). Later copies take
        // higher indices, so this one can still be checked at the end.
        EXPECT_EQ(test::Copied(Objects3DKUG[1].Z), 1);
    });
}

// The operations window's copy comes back however it is cancelled: its
// button, its menu's "&Cancel" and Esc each leave the store as it was before
// the window opened, byte for byte.
TEST_F(ConstructionWindows, CancellingTheOperationsWindowRestoresTheStore) {
    Run([](View3DWindow&) {
        Tool("BitBtn4");
        Enter(*gSphere3DDialog, {{"Ed_x", "1"}, {"Ed_Radius", "1"}});
        // Comparing the serialized scene also catches a changed value that the list of names would
        // not show.
        const QByteArray before = SerializeScene3D();
        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE(way);
            Tool("Btn_Op");
            ASSERT_NE(gSpaceObjectOperationsWindow, nullptr);
            gSpaceObjectOperationsWindow->ChLb_Objekte->SetChecked(0, true);
            gSpaceObjectOperationsWindow->ChLb_ObjekteClickCheck(nullptr);
            test::ModalScript modal;
            modal.Expect(QStringLiteral("Form212"), [](Form& form) {
                test::SetText(form, "Ed_A", QStringLiteral("2"));
                test::Click(form, "Btn_Ok");
            });
            test::Click(*gSpaceObjectOperationsWindow, "Btn_Verschieb");
            // Makes sure there is something to undo; without the copy the comparison at the end
            // would pass even if cancelling did nothing.
            EXPECT_EQ(ObjectNames3D.size(), 2);   // the copy beside the origin
            if (way == 0) test::Click(*gSpaceObjectOperationsWindow, "Btn_Abbruch");
            else if (way == 1) test::Trigger(*gSpaceObjectOperationsWindow, "Abbrechen1");
            else QTest::keyClick(gSpaceObjectOperationsWindow, Qt::Key_Escape);
            test::ProcessDeferredDeletes();
            // The next pass opens the window again, so this one has to be gone first.
            EXPECT_EQ(gSpaceObjectOperationsWindow, nullptr);
            EXPECT_EQ(SerializeScene3D(), before);
        }
    });
}

// The line-style list: item, pen style and width in both directions.
TEST(PenStyleList, ItemsAndPensCorrespond) {
    struct Case {
        int item;
        std::uint8_t style, width;
    };
    // Items 2 and 3 map crosswise to styles 3 and 2, so item and style are not interchangeable.
    // Items 0 and 4 share style 0 and differ only in width.
    constexpr Case kCases[] = {{0, 0, 1}, {1, 1, 1}, {2, 3, 1}, {3, 2, 1}, {4, 0, 2}};
    for (const Case& c : kCases) {
        // The value 9 occurs in no row, so an output that PenOfItem left unwritten would fail the
        // comparison.
        std::uint8_t style = 9, width = 9;
        PenOfItem(c.item, style, width);
        EXPECT_EQ(style, c.style) << c.item;
        EXPECT_EQ(width, c.width) << c.item;
        EXPECT_EQ(PenStyleItem(c.style, c.width), c.item);
    }
    EXPECT_EQ(PenStyleItem(0, 3), 4);   // any other width of a solid pen is the thick line
    EXPECT_EQ(PenStyleItem(7, 1), 0);   // an unknown style shows the first item
}

}  // namespace
}  // namespace kv
