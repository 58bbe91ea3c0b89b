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
#include "construction3d/Unit186.h"
#include "construction3d/Unit217.h"
#include "construction3d/Unit218.h"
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

struct Made {
    const char* code;
    const char* block;
    double x;   // the first coordinate of the object
};

// Puts the objects into the construction as a loaded file leaves them, then
// lets the tools window set its commands and the 3D window redraw.
void Construct(std::initializer_list<Made> objects) {
    for (const Made& m : objects) {
        const QString code = QString::fromLatin1(m.code);
        const std::int32_t n = CreateObject3D(code);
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
    Form186->Aktivieren();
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
    QString s;
    for (SpeedButton* b : {Form186->Btn_Analyse, Form186->Btn_Aendern, Form186->Btn_Loeschen, Form186->Btn_Op})
        s += b->isEnabled() ? u'1' : u'0';
    s += u' ';
    for (SpeedButton* b : {Form186->Btn_Blockloesen, Form186->Btn_BlockLoeschen, Form186->Btn_BlockOP})
        s += b->isEnabled() ? u'1' : u'0';
    s += u' ';
    for (SpeedButton* b : {Form186->SpeedButton1, Form186->SpeedButton2, Form186->SpeedButton4})
        s += b->isEnabled() ? u'1' : u'0';
    return s;
}

void Tick(const char* block) {
    const int row = Form217->ChLb_Objekte->Items().IndexOf(QString::fromLatin1(block));
    ASSERT_GE(row, 0) << block;
    Form217->ChLb_Objekte->SetChecked(row, true);
}

// The construction as a scene file held it.
void RestoreBlocks(const QByteArray& scene) { ASSERT_TRUE(LoadSceneBytes3D(scene)); }

class BlockWindows : public test::ConstructionTest {};

TEST_F(BlockWindows, DeleteBlocksRemovesTheirObjectsAndRenumbersTheRest) {
    Run([](View3DWindow&) {
        Construct({{"ELL", "A", 0}, {"KUG", "A", 1}, {"ELL", "B", 2}, {"KUG", "B", 3}, {"ELL", "", 4}});
        EXPECT_EQ(ToolStates(), QStringLiteral("1111 111 100"));   // free objects and blocks

        // While an object dialog is open the block commands do nothing.
        Tool("BitBtn1");
        for (const char* b : {"Btn_BlockLoeschen", "Btn_Blockloesen", "Btn_BlockOP"}) Tool(b);
        EXPECT_EQ(Form217, nullptr);
        EXPECT_EQ(Form218, nullptr);
        test::Click(*Form189, "Btn_Abbruch");
        test::ProcessDeferredDeletes();

        Tool("Btn_BlockLoeschen");
        ASSERT_NE(Form217, nullptr);
        EXPECT_FALSE(Form217->Modal());
        EXPECT_EQ(Form217->Caption(), QStringLiteral("Delete blocks"));
        EXPECT_FALSE(Form217->Btn_AlleLoeschen->isHidden());
        EXPECT_TRUE(Form217->Btn_AlleLoesen->isHidden());
        EXPECT_EQ(Listed(Form217->ChLb_Objekte), Names({"A", "B"}));
        test::Snapshot(*Form217, QStringLiteral("delete-blocks"));

        // Nothing ticked: message 201, the window stays, nothing changes.
        const QByteArray before = SerializeScene3D();
        {
            test::MessageBoxScript boxes;
            test::Click(*Form217, "Btn_Loeschen");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 201);
            EXPECT_EQ(boxes.Shown()[0].Text.trimmed(), QStringLiteral("To to delete a block it must be selected !"));
            EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Information);
        }
        ASSERT_NE(Form217, nullptr);
        {
            test::HelpRecorder help;
            test::Trigger(*Form217, "Hilfe1");
            ASSERT_EQ(help.Requests().size(), 1u);
            EXPECT_EQ(help.Requests()[0].Context, 11180);
        }
        // "&Delete all" answered No: no change, the window stays.
        {
            test::MessageBoxScript boxes;
            boxes.Answer(mrNo);
            test::Click(*Form217, "Btn_AlleLoeschen");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 200);
            EXPECT_EQ(boxes.Shown()[0].Text.trimmed(), QStringLiteral("Do you really want to delete  all blocks ?"));
        }
        ASSERT_NE(Form217, nullptr);
        // Cancel, the menu's "&Cancel" and Esc after a tick leave the store as it was.
        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE(way);
            if (!Form217) Tool("Btn_BlockLoeschen");
            Tick("B");
            if (way == 0) test::Click(*Form217, "Btn_Abbruch");
            else if (way == 1) test::Trigger(*Form217, "Abbrechen1");
            else QTest::keyClick(Form217, Qt::Key_Escape);
            test::ProcessDeferredDeletes();
            EXPECT_EQ(Form217, nullptr);
            EXPECT_EQ(SerializeScene3D(), before);
        }

        // Deleting B: the free ellipse becomes ELL-1, block A stays.
        Tool("Btn_BlockLoeschen");
        Tick("B");
        test::Click(*Form217, "Btn_Loeschen");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(Form217, nullptr);
        EXPECT_EQ(ObjectNames3D, Names({"ELL-0", "KUG-0", "ELL-1"}));
        EXPECT_EQ(LastIndex3DELL, 1);
        EXPECT_EQ(LastIndex3DKUG, 0);
        EXPECT_EQ(test::Copied(Objects3DELL[1].X), 4);
        EXPECT_EQ(ListedBlocks3D(), Names({"A"}));
        EXPECT_EQ(ToolStates(), QStringLiteral("1111 111 100"));

        // The window opened to extract, then "Delete block" pressed: the same
        // window comes forward with its caption, and OK now deletes.
        Tool("Btn_Blockloesen");
        TForm217* opened = Form217;
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->Caption(), QStringLiteral("Extract blocks"));
        Tool("Btn_BlockLoeschen");
        EXPECT_EQ(Form217, opened);
        EXPECT_EQ(Form217->Caption(), QStringLiteral("Extract blocks"));
        Tick("A");
        test::Click(*Form217, "Btn_Loeschen");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(ObjectNames3D, Names({"ELL-0"}));
        EXPECT_EQ(test::Copied(Objects3DELL[0].X), 4);
        // The last block went: the block commands are disabled, the others stay.
        EXPECT_EQ(ToolStates(), QStringLiteral("1111 000 100"));
    });
}

TEST_F(BlockWindows, DeletingEveryObjectEmptiesTheScene) {
    Run([](View3DWindow&) {
        Construct({{"STR", "Haus", 0}, {"QUA", "HAUS", 1}, {"PKT", "haus", 2}, {"KUG", "Dach", 3}});
        EXPECT_EQ(ToolStates(), QStringLiteral("0000 111 100"));
        EXPECT_FALSE(SolidsSceneSegments.empty());
        Tool("Btn_BlockLoeschen");
        EXPECT_EQ(Listed(Form217->ChLb_Objekte), Names({"Haus", "Dach"}));
        {
            test::MessageBoxScript boxes;
            boxes.Answer(mrYes);
            test::Click(*Form217, "Btn_AlleLoeschen");
            EXPECT_EQ(boxes.Shown().size(), 1u);
        }
        test::ProcessDeferredDeletes();
        EXPECT_EQ(Form217, nullptr);
        EXPECT_TRUE(ObjectNames3D.isEmpty());
        ForEachObjectArray3D([](auto& array, std::int32_t& last, const char* code) {
            EXPECT_EQ(last, -1) << code;
            EXPECT_EQ(array.size(), 1u) << code;
        });
        EXPECT_TRUE(SolidsSceneSegments.empty());
        EXPECT_EQ(ToolStates(), QStringLiteral("0000 000 110"));

        // With no block at all: "&Delete all" asks, shows message 201 and
        // closes; "&Extract all" shows message 201 and stays open.
        Form186->Btn_BlockLoeschen->SetEnabled(true);
        Tool("Btn_BlockLoeschen");
        EXPECT_EQ(Form217->ChLb_Objekte->Items().Count(), 0);
        {
            test::MessageBoxScript boxes;
            boxes.Answer(mrYes);
            test::Click(*Form217, "Btn_AlleLoeschen");
            ASSERT_EQ(boxes.Shown().size(), 2u);
            EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 201);
        }
        test::ProcessDeferredDeletes();
        EXPECT_EQ(Form217, nullptr);
        Form186->Btn_Blockloesen->SetEnabled(true);
        Form186->SpeedButton4->SetEnabled(false);
        Tool("Btn_Blockloesen");
        EXPECT_FALSE(Form217->Btn_AlleLoesen->isHidden());
        EXPECT_TRUE(Form217->Btn_AlleLoeschen->isHidden());
        EXPECT_EQ(Form217->Btn_AlleLoesen->Left(), 82);
        {
            test::MessageBoxScript boxes;
            test::Click(*Form217, "Btn_AlleLoesen");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].Text.trimmed(), QStringLiteral("To to extract a block it must be selected !"));
        }
        test::ProcessDeferredDeletes();
        ASSERT_NE(Form217, nullptr);
        EXPECT_TRUE(Form186->SpeedButton4->isEnabled());
        QTest::keyClick(Form217, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(Form217, nullptr);
    });
}

TEST_F(BlockWindows, ExtractingKeepsTheObjectsAsFreeObjects) {
    Run([](View3DWindow&) {
        Construct({{"STR", "Tisch", 0}, {"ZYL", "TISCH", 1}, {"KUG", "Stuhl", 2}});
        EXPECT_EQ(ToolStates(), QStringLiteral("0000 111 100"));
        Tool("Btn_Blockloesen");
        ASSERT_NE(Form217, nullptr);
        EXPECT_EQ(Form217->Caption(), QStringLiteral("Extract blocks"));
        EXPECT_EQ(Form217->GroupBox1->Caption(), QStringLiteral("Extract blocks"));
        EXPECT_EQ(Listed(Form217->ChLb_Objekte), Names({"Tisch", "Stuhl"}));
        {
            test::HelpRecorder help;
            test::Trigger(*Form217, "Hilfe1");
            ASSERT_EQ(help.Requests().size(), 1u);
            EXPECT_EQ(help.Requests()[0].Context, 11170);
        }
        Tick("Tisch");
        test::Click(*Form217, "Btn_Loeschen");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(Form217, nullptr);
        EXPECT_EQ(ObjectNames3D, Names({"STR-0", "ZYL-0", "KUG-0"}));
        EXPECT_EQ(Objects3DSTR[0].IsBlockMember, 0);
        EXPECT_EQ(Objects3DZYL[0].BlockName.Length, 0);
        EXPECT_EQ(test::Copied(Objects3DZYL[0].X), 1);
        EXPECT_EQ(ListedBlocks3D(), Names({"Stuhl"}));
        EXPECT_EQ(ToolStates(), QStringLiteral("1111 111 111"));

        Tool("Btn_Blockloesen");
        test::Click(*Form217, "Btn_AlleLoesen");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(Form217, nullptr);
        EXPECT_TRUE(NoObjectInBlock3D());
        EXPECT_EQ(ObjectNames3D, Names({"STR-0", "ZYL-0", "KUG-0"}));
        EXPECT_EQ(ToolStates(), QStringLiteral("1111 000 111"));
    });
}

TEST_F(BlockWindows, BlockOperationsChangeTheMembersInPlace) {
    Run([](View3DWindow&) {
        Construct({{"ELL", "A", 0}, {"ELL", "A", 1}, {"KUG", "B", 2}, {"STR", "Tisch", 3}, {"STR", "Tisch", 4},
                   {"TXT", "TISCH", 5}, {"PKT", "", 6}});
        const QByteArray before = SerializeScene3D();
        Tool("Btn_BlockOP");
        ASSERT_NE(Form218, nullptr);
        EXPECT_FALSE(Form218->Modal());
        EXPECT_EQ(Listed(Form218->ChLb_Objekte), Names({"A", "B", "Tisch"}));
        EXPECT_EQ(Listed(Form218->Lb_Ident), Names({"ELL-0", "KUG-0", "STR-0"}));
        {
            test::HelpRecorder help;
            test::Trigger(*Form218, "Hilfe1");
            ASSERT_EQ(help.Requests().size(), 1u);
            EXPECT_EQ(help.Requests()[0].Context, 11160);
            QGuiApplication::clipboard()->clear();
            test::Trigger(*Form218, "InZwischenablagekopieren1");
            EXPECT_EQ(QGuiApplication::clipboard()->image().width(), 598);
        }
        test::Snapshot(*Form218, QStringLiteral("block-operations"));

        struct Offer {
            int row;
            std::initializer_list<const char*> members;
            bool stretching, others;
        };
        const Offer offers[] = {
            {0, {"ELL-0", "ELL-1"}, true, false},            // ellipses: translation and stretching
            {2, {"STR-0", "STR-1", "TXT-0"}, false, false},  // a text: the translation only
            {1, {"KUG-0"}, true, true},                      // spheres: all five
        };
        for (const Offer& o : offers) {
            SCOPED_TRACE(o.row);
            Form218->ChLb_Objekte->SetItemIndex(o.row);
            Form218->ChLb_ObjekteClick(Form218->ChLb_Objekte);
            EXPECT_EQ(Listed(Form218->Lb_Pruef), Names(o.members));
            EXPECT_EQ(Form218->Lb_Ident->ItemIndex(), o.row);
            EXPECT_TRUE(Form218->Btn_Verschieb->isEnabled());
            EXPECT_EQ(Form218->Btn_Streck->isEnabled(), o.stretching);
            for (SpeedButton* b : {Form218->Btn_Drehung, Form218->Btn_PunktSpiegel, Form218->Btn_DrehStreck})
                EXPECT_EQ(b->isEnabled(), o.others);
        }

        // Block A translated by (2, 0, 0): both ellipses move, no copies, the
        // dialog offers no option to keep the origin.
        Form218->ChLb_Objekte->SetItemIndex(0);
        Form218->ChLb_ObjekteClick(Form218->ChLb_Objekte);
        const auto translate = [] {
            test::ModalScript modal;
            modal.Expect(QStringLiteral("Form212"), [](Form& form) {
                auto& dialog = static_cast<TForm212&>(form);
                EXPECT_TRUE(dialog.Chb_Objekt_Neu->isHidden());
                EXPECT_FALSE(dialog.Chb_Objekt_Neu->Checked());
                EXPECT_TRUE(dialog.GroupBox2->isHidden());
                test::SetText(form, "Ed_A", QStringLiteral("2"));
                test::Click(form, "Btn_Ok");
            });
            test::Click(*Form218, "Btn_Verschieb");
        };
        translate();
        EXPECT_EQ(ObjectNames3D.size(), 7);
        EXPECT_EQ(test::Copied(Objects3DELL[0].X), 2);
        EXPECT_EQ(test::Copied(Objects3DELL[1].X), 3);
        EXPECT_EQ(RecordTextValue(Objects3DELL[1].BlockName), QStringLiteral("A"));
        EXPECT_EQ(test::Copied(Objects3DKUG[0].X), 2);

        // Cancel puts everything back, byte for byte; so does Esc.
        test::Click(*Form218, "Btn_Abbruch");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(Form218, nullptr);
        EXPECT_EQ(SerializeScene3D(), before);
        Tool("Btn_BlockOP");
        translate();
        QTest::keyClick(Form218, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(Form218, nullptr);
        EXPECT_EQ(SerializeScene3D(), before);

        // With no block at all the operations are disabled.
        const QStringList names = ObjectNames3D;
        ExtractBlocks3D(ListedBlocks3D());
        Tool("Btn_BlockOP");
        EXPECT_EQ(Form218->ChLb_Objekte->Items().Count(), 0);
        for (SpeedButton* b : {Form218->Btn_Verschieb, Form218->Btn_PunktSpiegel, Form218->Btn_DrehStreck,
                               Form218->Btn_Drehung, Form218->Btn_Streck})
            EXPECT_FALSE(b->isEnabled());
        test::Click(*Form218, "Btn_Abbruch");
        test::ProcessDeferredDeletes();
        RestoreBlocks(before);
        EXPECT_EQ(ObjectNames3D, names);

        // OK keeps the translation and redraws.
        Tool("Btn_BlockOP");
        translate();
        SolidsSceneSegments.clear();
        test::Click(*Form218, "Btn_Ok");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(Form218, nullptr);
        EXPECT_EQ(test::Copied(Objects3DELL[1].X), 3);
        EXPECT_FALSE(SolidsSceneSegments.empty());
        EXPECT_EQ(ObjectListChangeMode3D, 0);
    });
}

}  // namespace
}  // namespace kv
