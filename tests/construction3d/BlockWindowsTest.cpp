// The block windows of the spatial construction as a user meets them: the
// tools window's "Delete block", "Extract block" and "Block operation"
// commands, their lists, questions and messages, what they leave in the
// store and in the tools window, and cancelling that leaves the store as it
// was byte for byte (compared through the scene file writer).
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "ConstructionFixture.h"
#include "construction3d/BlockStore3D.h"
#include "construction3d/ObjectDialogs3D.h"
#include "construction3d/ObjectStore.h"
#include "construction3d/ObjectWindows3D.h"
#include "construction3d/SceneFiles.h"
#include "construction3d/TransformDialogs3D.h"
#include "construction3d/SpaceToolsWindow.h"
#include "construction3d/SpaceDeleteBlocksDialog.h"
#include "construction3d/SpaceBlockOperationsWindow.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"
#include "support/BaseScripts.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"
#include "support/TestHooks.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/window/View3DWindow.h"

namespace kv {
namespace {

// An empty block makes the object free. x lands in AX, with BX set to x + 1, for records that have
// AX, and in X for the others that have one; a record with neither keeps what CreateObject3D gave
// it. The tests use different x values, so a record that moved to another index can still be
// recognised.
struct Made {
    const char* code;
    const char* block;
    double x;   // the first coordinate of the object
};

// Puts the objects into the construction as a loaded file leaves them, then
// lets the tools window set its commands and the 3D window redraw.
void Construct(std::initializer_list<Made> objects) {
    // Nothing is reset here, so the objects are added behind those the store already holds.
    // CreateObject3D returns the index within the array of that code, not the position in the
    // list: a second ELL gets 1 even if a KUG was created in between.
    for (const Made& m : objects) {
        const QString code = QString::fromLatin1(m.code);
        const std::int32_t n = CreateObject3D(code);
        // The lambda is generic because the arrays hold different record types. It is compiled
        // once for each of them, and that is why the coordinate fields below are chosen with if
        // constexpr: a plain if would not compile for a record that lacks the field.
        WithObjectArray3D(code, [&](auto& array, std::int32_t&) {
            auto& r = array[static_cast<std::size_t>(n)];
            r.Color = 0x00FFFFFF;
            r.IsBlockMember = *m.block ? 1 : 0;
            SetRecordText(r.BlockName, QString::fromLatin1(m.block));
            if constexpr (requires { r.AX; }) r.AX = m.x, r.BX = m.x + 1;
            else if constexpr (requires { r.X; }) r.X = m.x;
            if constexpr (requires { r.Radius; }) r.Radius = 1;
        });
    }
    // The records were written directly, past the tools window, so its buttons have to be set from
    // the store before ToolStates can be compared.
    gSpaceToolsWindow->Aktivieren();
    RebuildAndRedrawObjects3D();
}

QStringList Names(std::initializer_list<const char*> names) {
    QStringList list;
    for (const char* n : names) list.append(QString::fromLatin1(n));
    return list;
}

QStringList Listed(ListBox* list) { return list->Items().ToStringList(); }

// Enabled states of the tools window's object commands, block commands and
// the two save buttons, as one text ("1" enabled, "0" disabled).
QString ToolStates() {
    // For example "1111 000 100" means that all four object commands are enabled, all three block
    // commands are disabled, and of the last three buttons SpeedButton1 alone is enabled. The
    // digits follow the order of the buttons in the loops, so a change there changes every
    // expected text.
    QString s;
    for (SpeedButton* b : {gSpaceToolsWindow->Btn_Analyse, gSpaceToolsWindow->Btn_Aendern, gSpaceToolsWindow->Btn_Loeschen, gSpaceToolsWindow->Btn_Op})
        s += b->isEnabled() ? u'1' : u'0';
    s += u' ';
    for (SpeedButton* b : {gSpaceToolsWindow->Btn_Blockloesen, gSpaceToolsWindow->Btn_BlockLoeschen, gSpaceToolsWindow->Btn_BlockOP})
        s += b->isEnabled() ? u'1' : u'0';
    s += u' ';
    for (SpeedButton* b : {gSpaceToolsWindow->SpeedButton1, gSpaceToolsWindow->SpeedButton2, gSpaceToolsWindow->SpeedButton4})
        s += b->isEnabled() ? u'1' : u'0';
    return s;
}

void Tick(const char* block) {
    // The row is looked up by the text the list shows, which is the spelling of the block's first
    // member. The window must be open. A failed assertion leaves this helper but not the test that
    // called it.
    const int row = gSpaceDeleteBlocksDialog->ChLb_Objekte->Items().IndexOf(QString::fromLatin1(block));
    ASSERT_GE(row, 0) << block;
    gSpaceDeleteBlocksDialog->ChLb_Objekte->SetChecked(row, true);
}

// The construction as a scene file held it.
void RestoreBlocks(const QByteArray& scene) { ASSERT_TRUE(LoadSceneBytes3D(scene)); }

class BlockWindows : public test::ConstructionTest {};

// Goes through one window session after another on the same store: refused commands, an empty
// selection, a declined question, three ways to cancel, then two real deletions. Each step starts
// from what the step before left, so their order matters.
TEST_F(BlockWindows, DeleteBlocksRemovesTheirObjectsAndRenumbersTheRest) {
    Run([](View3DWindow&) {
        // This gives ELL-0 and KUG-0 in block A, ELL-1 and KUG-1 in block B, and the free ELL-2.
        // The x values count the objects from 0 to 4, so the free ellipse is known by its 4
        // wherever it ends up.
        Construct({{"ELL", "A", 0}, {"KUG", "A", 1}, {"ELL", "B", 2}, {"KUG", "B", 3}, {"ELL", "", 4}});
        EXPECT_EQ(ToolStates(), QStringLiteral("1111 111 100"));   // free objects and blocks

        // While an object dialog is open the block commands do nothing.
        Tool("BitBtn1");
        // The three commands are pressed with the line segment dialog still open. Both window
        // pointers staying null shows that none of the presses opened anything.
        for (const char* b : {"Btn_BlockLoeschen", "Btn_Blockloesen", "Btn_BlockOP"}) Tool(b);
        EXPECT_EQ(gSpaceDeleteBlocksDialog, nullptr);
        EXPECT_EQ(gSpaceBlockOperationsWindow, nullptr);
        test::Click(*gLineSegment3DDialog, "Btn_Abbruch");
        // The cancelled dialog has to be gone before the next command, as an open object dialog
        // would block it again.
        test::ProcessDeferredDeletes();

        Tool("Btn_BlockLoeschen");
        ASSERT_NE(gSpaceDeleteBlocksDialog, nullptr);
        EXPECT_FALSE(gSpaceDeleteBlocksDialog->Modal());
        EXPECT_EQ(gSpaceDeleteBlocksDialog->Caption(), QStringLiteral("Delete blocks"));
        EXPECT_FALSE(gSpaceDeleteBlocksDialog->Btn_AlleLoeschen->isHidden());
        EXPECT_TRUE(gSpaceDeleteBlocksDialog->Btn_AlleLoesen->isHidden());
        EXPECT_EQ(Listed(gSpaceDeleteBlocksDialog->ChLb_Objekte), Names({"A", "B"}));
        test::Snapshot(*gSpaceDeleteBlocksDialog, QStringLiteral("delete-blocks"));

        // Nothing ticked: message 201, the window stays, nothing changes.
        const QByteArray before = SerializeScene3D();
        {
            // The script lives in its own braces, so that Shown() holds the boxes of this one
            // click and the next step starts with a fresh script.
            test::MessageBoxScript boxes;
            test::Click(*gSpaceDeleteBlocksDialog, "Btn_Loeschen");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 201);
            EXPECT_EQ(boxes.Shown()[0].Text.trimmed(), QStringLiteral("To to delete a block it must be selected !"));
            EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Information);
        }
        ASSERT_NE(gSpaceDeleteBlocksDialog, nullptr);
        {
            test::HelpRecorder help;
            test::Trigger(*gSpaceDeleteBlocksDialog, "Hilfe1");
            ASSERT_EQ(help.Requests().size(), 1u);
            EXPECT_EQ(help.Requests()[0].Context, 11180);
        }
        // "&Delete all" answered No: no change, the window stays.
        {
            test::MessageBoxScript boxes;
            // The answer is queued before the click, because the question is asked and answered
            // while the click is still being handled.
            boxes.Answer(mrNo);
            test::Click(*gSpaceDeleteBlocksDialog, "Btn_AlleLoeschen");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 200);
            EXPECT_EQ(boxes.Shown()[0].Text.trimmed(), QStringLiteral("Do you really want to delete all blocks ?"));
        }
        ASSERT_NE(gSpaceDeleteBlocksDialog, nullptr);
        // Cancel, the menu's "&Cancel" and Esc after a tick leave the store as it was.
        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE(way);
            // On the first pass the window is still open from the declined question. Each way of
            // cancelling closes it, so the second and third pass have to open it again.
            if (!gSpaceDeleteBlocksDialog) Tool("Btn_BlockLoeschen");
            Tick("B");
            if (way == 0) test::Click(*gSpaceDeleteBlocksDialog, "Btn_Abbruch");
            else if (way == 1) test::Trigger(*gSpaceDeleteBlocksDialog, "Abbrechen1");
            else QTest::keyClick(gSpaceDeleteBlocksDialog, Qt::Key_Escape);
            // Pending deletes are run first, so that the pointer check sees the window's end and
            // not a window still waiting to be deleted.
            test::ProcessDeferredDeletes();
            EXPECT_EQ(gSpaceDeleteBlocksDialog, nullptr);
            EXPECT_EQ(SerializeScene3D(), before);
        }

        // Deleting B: the free ellipse becomes ELL-1, block A stays.
        Tool("Btn_BlockLoeschen");
        Tick("B");
        test::Click(*gSpaceDeleteBlocksDialog, "Btn_Loeschen");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gSpaceDeleteBlocksDialog, nullptr);
        // ELL-1 and KUG-1 went with block B, and the free ellipse moved from record 2 to record 1
        // and took the name ELL-1. Its X of 4 shows that the right record moved: the deleted ELL-1
        // had 2.
        EXPECT_EQ(ObjectNames3D, Names({"ELL-0", "KUG-0", "ELL-1"}));
        EXPECT_EQ(LastIndex3DELL, 1);
        EXPECT_EQ(LastIndex3DKUG, 0);
        EXPECT_EQ(test::Copied(Objects3DELL[1].X), 4);
        EXPECT_EQ(ListedBlocks3D(), Names({"A"}));
        // Nothing changes here, since block A and a free ellipse are both still there.
        EXPECT_EQ(ToolStates(), QStringLiteral("1111 111 100"));

        // The window opened to extract, then "Delete block" pressed: the same
        // window comes forward with its caption, and OK now deletes.
        Tool("Btn_Blockloesen");
        // The pointer is kept to tell a reused window from a new one with the same caption.
        SpaceDeleteBlocksDialog* opened = gSpaceDeleteBlocksDialog;
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->Caption(), QStringLiteral("Extract blocks"));
        Tool("Btn_BlockLoeschen");
        EXPECT_EQ(gSpaceDeleteBlocksDialog, opened);
        EXPECT_EQ(gSpaceDeleteBlocksDialog->Caption(), QStringLiteral("Extract blocks"));
        Tick("A");
        test::Click(*gSpaceDeleteBlocksDialog, "Btn_Loeschen");
        test::ProcessDeferredDeletes();
        // This proves that the press deleted. Had the window still been extracting, ELL-0 and
        // KUG-0 would have stayed as free objects and three names would be listed. The free
        // ellipse now moves from record 1 to record 0.
        EXPECT_EQ(ObjectNames3D, Names({"ELL-0"}));
        EXPECT_EQ(test::Copied(Objects3DELL[0].X), 4);
        // The last block went: the block commands are disabled, the others stay.
        EXPECT_EQ(ToolStates(), QStringLiteral("1111 000 100"));
    });
}

// Covers the far end of the range: every object belongs to a block, then no object is left, then
// the windows are opened with no block to offer.
TEST_F(BlockWindows, DeletingEveryObjectEmptiesTheScene) {
    Run([](View3DWindow&) {
        // Three spellings of one name make one block, listed as "Haus" because the STR object
        // comes first. No object is free, so the four object commands are disabled although the
        // scene is not empty.
        Construct({{"STR", "Haus", 0}, {"QUA", "HAUS", 1}, {"PKT", "haus", 2}, {"KUG", "Dach", 3}});
        EXPECT_EQ(ToolStates(), QStringLiteral("0000 111 100"));
        EXPECT_FALSE(SolidsSceneSegments.empty());
        Tool("Btn_BlockLoeschen");
        EXPECT_EQ(Listed(gSpaceDeleteBlocksDialog->ChLb_Objekte), Names({"Haus", "Dach"}));
        {
            test::MessageBoxScript boxes;
            boxes.Answer(mrYes);
            test::Click(*gSpaceDeleteBlocksDialog, "Btn_AlleLoeschen");
            // One box means the question alone: message 201 must not follow when there was
            // something to delete.
            EXPECT_EQ(boxes.Shown().size(), 1u);
        }
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gSpaceDeleteBlocksDialog, nullptr);
        EXPECT_TRUE(ObjectNames3D.isEmpty());
        // An empty array keeps one spare record behind its counter: with last at -1 the size is
        // last + 2 = 1. Code that creates the next object relies on this shape, so every kind is
        // checked, not just the four used here.
        ForEachObjectArray3D([](auto& array, std::int32_t& last, const char* code) {
            EXPECT_EQ(last, -1) << code;
            EXPECT_EQ(array.size(), 1u) << code;
        });
        // The test does not ask for a redraw itself, so the empty segments show that the deletion
        // also rebuilt the scene.
        EXPECT_TRUE(SolidsSceneSegments.empty());
        EXPECT_EQ(ToolStates(), QStringLiteral("0000 000 110"));

        // With no block at all: "&Delete all" asks, shows message 201 and
        // closes; "&Extract all" shows message 201 and stays open.
        gSpaceToolsWindow->Btn_BlockLoeschen->SetEnabled(true);
        Tool("Btn_BlockLoeschen");
        EXPECT_EQ(gSpaceDeleteBlocksDialog->ChLb_Objekte->Items().Count(), 0);
        {
            test::MessageBoxScript boxes;
            boxes.Answer(mrYes);
            test::Click(*gSpaceDeleteBlocksDialog, "Btn_AlleLoeschen");
            // Two boxes are expected: the question answered Yes comes first, message 201 second,
            // hence index 1 below.
            ASSERT_EQ(boxes.Shown().size(), 2u);
            EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 201);
        }
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gSpaceDeleteBlocksDialog, nullptr);
        gSpaceToolsWindow->Btn_Blockloesen->SetEnabled(true);
        // SpeedButton4 is disabled by hand so that the later check means something: it can be
        // enabled again only through opening this window or pressing its "Extract all".
        gSpaceToolsWindow->SpeedButton4->SetEnabled(false);
        Tool("Btn_Blockloesen");
        EXPECT_FALSE(gSpaceDeleteBlocksDialog->Btn_AlleLoesen->isHidden());
        EXPECT_TRUE(gSpaceDeleteBlocksDialog->Btn_AlleLoeschen->isHidden());
        EXPECT_EQ(gSpaceDeleteBlocksDialog->Btn_AlleLoesen->Left(), 82);
        {
            test::MessageBoxScript boxes;
            test::Click(*gSpaceDeleteBlocksDialog, "Btn_AlleLoesen");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].Text.trimmed(), QStringLiteral("To to extract a block it must be selected !"));
        }
        // Running the pending deletes before the check makes sure that the window really stays,
        // and is not closed and merely waiting to be deleted.
        test::ProcessDeferredDeletes();
        ASSERT_NE(gSpaceDeleteBlocksDialog, nullptr);
        EXPECT_TRUE(gSpaceToolsWindow->SpeedButton4->isEnabled());
        QTest::keyClick(gSpaceDeleteBlocksDialog, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gSpaceDeleteBlocksDialog, nullptr);
    });
}

TEST_F(BlockWindows, ExtractingKeepsTheObjectsAsFreeObjects) {
    Run([](View3DWindow&) {
        Construct({{"STR", "Tisch", 0}, {"ZYL", "TISCH", 1}, {"KUG", "Stuhl", 2}});
        EXPECT_EQ(ToolStates(), QStringLiteral("0000 111 100"));
        Tool("Btn_Blockloesen");
        ASSERT_NE(gSpaceDeleteBlocksDialog, nullptr);
        EXPECT_EQ(gSpaceDeleteBlocksDialog->Caption(), QStringLiteral("Extract blocks"));
        EXPECT_EQ(gSpaceDeleteBlocksDialog->GroupBox1->Caption(), QStringLiteral("Extract blocks"));
        EXPECT_EQ(Listed(gSpaceDeleteBlocksDialog->ChLb_Objekte), Names({"Tisch", "Stuhl"}));
        {
            // The same menu item asks for 11170 here and for 11180 in the window opened to delete:
            // the help page follows the command that opened the window.
            test::HelpRecorder help;
            test::Trigger(*gSpaceDeleteBlocksDialog, "Hilfe1");
            ASSERT_EQ(help.Requests().size(), 1u);
            EXPECT_EQ(help.Requests()[0].Context, 11170);
        }
        // One tick stands for both members of the block, STR-0 written "Tisch" and ZYL-0 written
        // "TISCH", as block names are compared without regard to capitals.
        Tick("Tisch");
        // Btn_Loeschen is the OK button in both uses of the window. Opened by "Extract block", it
        // clears the block fields and removes no object.
        test::Click(*gSpaceDeleteBlocksDialog, "Btn_Loeschen");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gSpaceDeleteBlocksDialog, nullptr);
        EXPECT_EQ(ObjectNames3D, Names({"STR-0", "ZYL-0", "KUG-0"}));
        EXPECT_EQ(Objects3DSTR[0].IsBlockMember, 0);
        EXPECT_EQ(Objects3DZYL[0].BlockName.Length, 0);
        EXPECT_EQ(test::Copied(Objects3DZYL[0].X), 1);
        EXPECT_EQ(ListedBlocks3D(), Names({"Stuhl"}));
        // Now there are two free objects and still the block Stuhl, so the object commands and the
        // block commands are enabled side by side.
        EXPECT_EQ(ToolStates(), QStringLiteral("1111 111 111"));

        Tool("Btn_Blockloesen");
        // Nothing is ticked for this press: "Extract all" takes every listed block, here the one
        // that is left.
        test::Click(*gSpaceDeleteBlocksDialog, "Btn_AlleLoesen");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gSpaceDeleteBlocksDialog, nullptr);
        EXPECT_TRUE(NoObjectInBlock3D());
        EXPECT_EQ(ObjectNames3D, Names({"STR-0", "ZYL-0", "KUG-0"}));
        EXPECT_EQ(ToolStates(), QStringLiteral("1111 000 111"));
    });
}

TEST_F(BlockWindows, BlockOperationsChangeTheMembersInPlace) {
    Run([](View3DWindow&) {
        // The blocks are chosen by their kinds: A holds ellipses, B a sphere, Tisch two line
        // segments and a text. The free point belongs to none and must not appear in any list of
        // the window.
        Construct({{"ELL", "A", 0}, {"ELL", "A", 1}, {"KUG", "B", 2}, {"STR", "Tisch", 3}, {"STR", "Tisch", 4},
                   {"TXT", "TISCH", 5}, {"PKT", "", 6}});
        const QByteArray before = SerializeScene3D();
        Tool("Btn_BlockOP");
        ASSERT_NE(gSpaceBlockOperationsWindow, nullptr);
        EXPECT_FALSE(gSpaceBlockOperationsWindow->Modal());
        EXPECT_EQ(Listed(gSpaceBlockOperationsWindow->ChLb_Objekte), Names({"A", "B", "Tisch"}));
        // Lb_Ident runs row by row beside the block list and names the first member of each block.
        // Tisch is in row 2 and so is its STR-0.
        EXPECT_EQ(Listed(gSpaceBlockOperationsWindow->Lb_Ident), Names({"ELL-0", "KUG-0", "STR-0"}));
        {
            test::HelpRecorder help;
            test::Trigger(*gSpaceBlockOperationsWindow, "Hilfe1");
            ASSERT_EQ(help.Requests().size(), 1u);
            EXPECT_EQ(help.Requests()[0].Context, 11160);
            // The clipboard is emptied first, so an image found afterwards can come from this menu
            // command alone.
            QGuiApplication::clipboard()->clear();
            test::Trigger(*gSpaceBlockOperationsWindow, "InZwischenablagekopieren1");
            EXPECT_EQ(QGuiApplication::clipboard()->image().width(), 598);
        }
        test::Snapshot(*gSpaceBlockOperationsWindow, QStringLiteral("block-operations"));

        // What the window has to offer for the block in one row: its members, whether stretching
        // is enabled, and whether rotation, point reflection and rotation with stretching are.
        // Translation is expected for every row.
        struct Offer {
            int row;
            std::initializer_list<const char*> members;
            bool stretching, others;
        };
        // The rows are visited in the order 0, 2, 1 on purpose of the check: stretching goes from
        // enabled to disabled and back, so buttons left over from the previous block would be
        // noticed.
        const Offer offers[] = {
            {0, {"ELL-0", "ELL-1"}, true, false},            // ellipses: translation and stretching
            {2, {"STR-0", "STR-1", "TXT-0"}, false, false},  // a text: the translation only
            {1, {"KUG-0"}, true, true},                      // spheres: all five
        };
        for (const Offer& o : offers) {
            SCOPED_TRACE(o.row);
            gSpaceBlockOperationsWindow->ChLb_Objekte->SetItemIndex(o.row);
            // The index is set by code, so the click handler is called directly to bring the
            // member list, the row of Lb_Ident and the buttons into line with the new row.
            gSpaceBlockOperationsWindow->ChLb_ObjekteClick(gSpaceBlockOperationsWindow->ChLb_Objekte);
            EXPECT_EQ(Listed(gSpaceBlockOperationsWindow->Lb_Pruef), Names(o.members));
            EXPECT_EQ(gSpaceBlockOperationsWindow->Lb_Ident->ItemIndex(), o.row);
            EXPECT_TRUE(gSpaceBlockOperationsWindow->Btn_Verschieb->isEnabled());
            EXPECT_EQ(gSpaceBlockOperationsWindow->Btn_Streck->isEnabled(), o.stretching);
            for (SpeedButton* b : {gSpaceBlockOperationsWindow->Btn_Drehung, gSpaceBlockOperationsWindow->Btn_PunktSpiegel, gSpaceBlockOperationsWindow->Btn_DrehStreck})
                EXPECT_EQ(b->isEnabled(), o.others);
        }

        // Block A translated by (2, 0, 0): both ellipses move, no copies, the
        // dialog offers no option to keep the origin.
        gSpaceBlockOperationsWindow->ChLb_Objekte->SetItemIndex(0);
        gSpaceBlockOperationsWindow->ChLb_ObjekteClick(gSpaceBlockOperationsWindow->ChLb_Objekte);
        // The script has to exist before the click, because the click opens the dialog modally and
        // returns after it has closed. The callback runs in between, fills in the shift and
        // presses OK.
        const auto translate = [] {
            test::ModalScript modal;
            modal.Expect(QStringLiteral("Form212"), [](Form& form) {
                auto& dialog = static_cast<Translation3DDialog&>(form);
                EXPECT_TRUE(dialog.Chb_Objekt_Neu->isHidden());
                EXPECT_FALSE(dialog.Chb_Objekt_Neu->Checked());
                EXPECT_TRUE(dialog.GroupBox2->isHidden());
                test::SetText(form, "Ed_A", QStringLiteral("2"));
                test::Click(form, "Btn_Ok");
            });
            test::Click(*gSpaceBlockOperationsWindow, "Btn_Verschieb");
        };
        translate();
        EXPECT_EQ(ObjectNames3D.size(), 7);
        // The ellipses started at 0 and 1 and move by 2 to 2 and 3. The sphere's 2 further down is
        // its starting value: block B was not touched.
        EXPECT_EQ(test::Copied(Objects3DELL[0].X), 2);
        EXPECT_EQ(test::Copied(Objects3DELL[1].X), 3);
        EXPECT_EQ(RecordTextValue(Objects3DELL[1].BlockName), QStringLiteral("A"));
        EXPECT_EQ(test::Copied(Objects3DKUG[0].X), 2);

        // Cancel puts everything back, byte for byte; so does Esc.
        test::Click(*gSpaceBlockOperationsWindow, "Btn_Abbruch");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gSpaceBlockOperationsWindow, nullptr);
        EXPECT_EQ(SerializeScene3D(), before);
        Tool("Btn_BlockOP");
        // No row is selected after reopening. The window starts with a block ready to be changed,
        // and the last part of this test shows that it is A.
        translate();
        QTest::keyClick(gSpaceBlockOperationsWindow, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gSpaceBlockOperationsWindow, nullptr);
        EXPECT_EQ(SerializeScene3D(), before);

        // With no block at all the operations are disabled.
        const QStringList names = ObjectNames3D;
        // The blocks are dissolved in the store itself, not through the tools window, and
        // Btn_BlockOP can still be pressed afterwards.
        ExtractBlocks3D(ListedBlocks3D());
        Tool("Btn_BlockOP");
        EXPECT_EQ(gSpaceBlockOperationsWindow->ChLb_Objekte->Items().Count(), 0);
        for (SpeedButton* b : {gSpaceBlockOperationsWindow->Btn_Verschieb, gSpaceBlockOperationsWindow->Btn_PunktSpiegel, gSpaceBlockOperationsWindow->Btn_DrehStreck,
                               gSpaceBlockOperationsWindow->Btn_Drehung, gSpaceBlockOperationsWindow->Btn_Streck})
            EXPECT_FALSE(b->isEnabled());
        test::Click(*gSpaceBlockOperationsWindow, "Btn_Abbruch");
        test::ProcessDeferredDeletes();
        // Cancel cannot bring the blocks back here, because they were dissolved before the window
        // opened. The saved scene is loaded instead, so the last part starts with block A again.
        RestoreBlocks(before);
        EXPECT_EQ(ObjectNames3D, names);

        // OK keeps the translation and redraws.
        Tool("Btn_BlockOP");
        translate();
        // The segments are cleared by hand, so finding some after OK proves a redraw; otherwise
        // those drawn earlier would satisfy the check.
        SolidsSceneSegments.clear();
        test::Click(*gSpaceBlockOperationsWindow, "Btn_Ok");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gSpaceBlockOperationsWindow, nullptr);
        // The second ellipse started at 1, so 3 means that the shift was kept and applied once.
        EXPECT_EQ(test::Copied(Objects3DELL[1].X), 3);
        EXPECT_FALSE(SolidsSceneSegments.empty());
        EXPECT_EQ(ObjectListChangeMode3D, 0);
    });
}

}  // namespace
}  // namespace kv
