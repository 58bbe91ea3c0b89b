// The graph window's block and drawing commands: "Save block" and "Load
// block" through the menu, the block menu they bring, "Extract block" and
// "Delete block" in the block form, "Blo&ck operation" with a translation
// of a whole block, and saving and loading a drawing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/editing/BlockFile.h"
#include "objects2d/editing/ObjectFile.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/BlockRules.h"
#include "objects2d/management/BlockOperationsWindow.h"
#include "objects2d/management/DeleteBlocksDialog.h"
#include "objects2d/mouse/ObjectPickers.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MoreControls.h"
#include "support/BaseScripts.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"

namespace kv::test {
namespace {

// Each test starts with an empty store, object construction mode and a Graphics folder inside the
// test's own folder. Objects are written straight into the global records with AddCircle and
// AddSegment, then the window's commands run against scripted file dialogs, message boxes and
// forms. Results are checked in the records, in ObjectNames and, where nothing may change, by
// comparing the bytes of the whole object file.
class GraphBlocksTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        // The block and drawing files of the tests go here, and the save dialog is expected to
        // start in this folder.
        QDir().mkpath(folder_->Path() + QStringLiteral("/Graphics"));
        ClearObjectStore();
        ForEachObjectKind([](auto store) { store.LastIndexUndo = -1; });
        ObjectConstructionMode = 1;
        AuxObjectsMode = 0;
        GraphStyleIndex = kStyleObjectConstruction;
    }
    // The store is emptied while the base fixture is still set up, so no object reaches the next
    // test through the globals.
    void TearDown() override {
        ClearObjectStore();
        GraphWindowTest::TearDown();
    }
    QString PathOf(const char* name) const { return folder_->Path() + QStringLiteral("/Graphics/") + QLatin1String(name); }
    // Runs a file command as its menu item does. The menu does not offer the
    // two drawing commands (their items stay hidden): their handlers run
    // directly, as the window keeps them.
    static void RunFileCommand(GraphWindow& graph, const char* command) {
        // The command names are compared by content with qstrcmp, as they are plain C strings. Any
        // other name goes through the menu by Trigger.
        if (qstrcmp(command, "M_Zeichnungladen") == 0) graph.M_ZeichnungladenClick(graph.M_Zeichnungladen);
        else if (qstrcmp(command, "M_Zeichnungspeichern") == 0) graph.M_ZeichnungspeichernClick(graph.M_Zeichnungspeichern);
        else Trigger(graph, command);
    }
    // A circle round (x, 0) of radius r, made as its dialog makes it, then the command update.
    static void AddCircle(GraphWindow& graph, double x, double r, const char* block = nullptr) {
        // BeginNewObject supplies the index of the new record. The object counts as listed once
        // its entry is appended to ObjectNames, so the record is filled before that.
        const std::int32_t i = BeginNewObject(kKindKRE);
        TKreis& c = ObjectsKRE[static_cast<std::size_t>(i)];
        // The picker starts on the main point, so both describe the same place. The y coordinate
        // is not set here; the tests rely on it being 0.
        c.MainPointX = c.MainPickerX = x;
        c.Radius = r;
        // Membership consists of the flag and the name, and both are set together. Without a block
        // name the record keeps what BeginNewObject gave it.
        if (block) {
            c.BlockMember = 1;
            c.BlockName.Set(QString::fromLatin1(block));
        }
        ObjectNames->append(ObjectEntry(kKindKRE, i));
        // The window is told the row of the new entry, which is the last one, hence size minus 1.
        // This is what enables commands such as "Save block".
        graph.UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
    }
    // A line segment from (x1, y1) to (x2, y2).
    static void AddSegment(GraphWindow& graph, double x1, double y1, double x2, double y2, const char* block) {
        const std::int32_t i = BeginNewObject(kKindSTR);
        TPfeil& s = ObjectsSTR[static_cast<std::size_t>(i)];
        // Each end is stored twice, as a coordinate and as its picker, and the two have to agree.
        s.X1 = s.PickerX[0] = x1, s.Y1 = s.PickerY[0] = y1, s.X2 = s.PickerX[1] = x2, s.Y2 = s.PickerY[1] = y2;
        s.PenWidth = 1;
        if (block) {
            s.BlockMember = 1;
            s.BlockName.Set(QString::fromLatin1(block));
        }
        // The entry uses the index within its own kind, so a segment added after a circle is still
        // STR-0.
        ObjectNames->append(ObjectEntry(kKindSTR, i));
        graph.UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
    }
    // Ticks a line of a check list as the user's click does.
    static void Tick(Form& form, const char* list, int row) {
        auto* box = form.findChild<CheckListBox*>(QString::fromLatin1(list));
        // A failed assertion leaves just this helper and not the calling test, but it keeps a
        // missing list or row from being dereferenced below.
        ASSERT_NE(box, nullptr);
        ASSERT_LT(row, box->count());
        box->item(row)->setCheckState(Qt::Checked);
    }
    static QStringList Lines(Form& form, const char* list) {
        QStringList lines;
        auto* box = form.findChild<CheckListBox*>(QString::fromLatin1(list));
        // A list that is not found yields no lines, so a comparison with expected names fails
        // instead of crashing.
        for (int i = 0; box && i < box->Items().Count(); ++i) lines.append(box->Items()[i]);
        return lines;
    }
    // The object file once the window has its final size: the records keep
    // their pickers' pixel places, which every repaint sets anew.
    static QByteArray SettledObjectFile() {
        // Pending events go first, because a late resize or repaint would change the pixel places
        // again. Tests that compare bytes take their starting state from here.
        QCoreApplication::processEvents();
        UpdatePickerPositions();
        return ObjectFileBytes({});
    }
    static bool ButtonEnabled(Form& form, const char* name) {
        auto* b = form.findChild<SpeedButton*>(QString::fromLatin1(name));
        // A button that does not exist counts as disabled.
        return b && b->Enabled();
    }
};

// A block's name comes from its file and may occur once in the construction. The test saves a
// block, is refused when loading it again, extracts it and then loads it successfully.
TEST_F(GraphBlocksTest, ASavedBlockLoadsOnceUntilItIsExtracted) {
    const QString path = PathOf("House.blk");
    RunGraphWindow([&](GraphWindow& graph) {
        // With no object there is nothing to save, and the first circle enables the command.
        EXPECT_FALSE(graph.M_Blockspeichern->Enabled());
        AddCircle(graph, 1, 2);
        AddCircle(graph, 3, 0.5);
        ASSERT_TRUE(graph.M_Blockspeichern->Enabled());
        {
            // The script lives in its own scope, so that it is gone before the next dialog is
            // scripted and its list of shown dialogs covers this one command.
            DialogScript dialogs;
            dialogs.Save(path);
            Trigger(graph, "M_Blockspeichern");
            ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
            EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Save block"));
            EXPECT_EQ(dialogs.ShownDialogs()[0].Filter, QStringLiteral("Object block *.blk|*.blk"));
            EXPECT_EQ(dialogs.ShownDialogs()[0].InitialDir, folder_->Path() + QStringLiteral("/Graphics"));
        }
        // The sum is 4 + 18 + 116 + 1870 = 2008 bytes, so a change in the size of the written data
        // shows up here.
        EXPECT_EQ(QFileInfo(path).size(), 4 + 18 + 29 * 4 + 2 * 935);
        EXPECT_EQ(graph.Caption(), QStringLiteral("Construction with objects [House.blk]"));
        EXPECT_EQ(graph.M_Optionen->Caption(), QStringLiteral("&Block"));
        EXPECT_TRUE(graph.M_Blockloesen->Visible());
        // Saving also turns the objects on screen into members of the block, named after the file
        // without its extension: House.blk gives "House".
        EXPECT_EQ(ObjectsKRE[1].BlockName.Value(), QStringLiteral("House"));

        // The block is in the construction already: message 202, nothing loaded.
        {
            MessageBoxScript boxes;
            DialogScript dialogs;
            dialogs.Open(path);
            Trigger(graph, "M_Blockladen");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 202);
            EXPECT_TRUE(boxes.Shown()[0].Text.contains(QStringLiteral("[House]")));
            // The count stays at the two circles made above, so the refusal came before anything
            // was appended.
            EXPECT_EQ(ObjectNames->size(), 2);
        }
        // Extracted, it loads again and appends its two circles.
        {
            ModalScript modal;
            // The handler runs while the form is open inside Trigger, so the script is set up
            // before the command.
            modal.Expect(QStringLiteral("Form54"), [](Form& f) {
                EXPECT_EQ(f.Caption(), QStringLiteral("Extract blocks"));
                Snapshot(f, QStringLiteral("extract-blocks"));
                {
                    // F1 asks for the page of extracting, as the Help menu does.
                    HelpRecorder help;
                    // The key goes to the control with the focus, as a user's would, or to the
                    // form itself if none has it. Together with the menu item this makes the two
                    // requests counted below.
                    QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, Qt::Key_F1);
                    Trigger(f, "Hilfe1");
                    ASSERT_EQ(help.Requests().size(), 2u);
                    EXPECT_EQ(help.Requests()[0].Context, 11170);
                    EXPECT_EQ(help.Requests()[1].Context, 11170);
                }
                EXPECT_EQ(Lines(f, "ChLb_Objekte"), QStringList{"House"});
                // The same form serves extracting and deleting, and the button of the other task
                // is hidden.
                EXPECT_FALSE(FindControl(f, "Btn_AlleLoeschen")->isVisible());
                Tick(f, "ChLb_Objekte", 0);
                // While extracting, this button frees the ticked block's objects and keeps them in
                // the construction.
                Click(f, "Btn_Loeschen");
            });
            Trigger(graph, "M_Blockloesen");
            ProcessDeferredDeletes();
        }
        EXPECT_EQ(ObjectsKRE[0].BlockMember, 0);
        EXPECT_FALSE(graph.M_Optionen->Enabled());   // no block is left
        // The mode that tells the shared form to extract must be back at 0, or a later "Delete
        // block" would find it still set.
        EXPECT_EQ(BlockExtractMode, 0);
        {
            DialogScript dialogs;
            dialogs.Open(path);
            Trigger(graph, "M_Blockladen");
        }
        // The extracted circles keep 0 and 1, and the loaded ones follow as 2 and 3. Record 3 is
        // therefore the copy of the second circle, with radius 0.5.
        EXPECT_EQ(*ObjectNames, (QStringList{"KRE-0", "KRE-1", "KRE-2", "KRE-3"}));
        EXPECT_EQ(test::Copied(ObjectsKRE[3].Radius), 0.5);
        Snapshot(graph, QStringLiteral("construction-with-blocks"));
        EXPECT_EQ(ObjectsKRE[3].BlockName.Value(), QStringLiteral("House"));
        // The undo index has to follow the load to the last circle, record 3.
        EXPECT_EQ(LastIndexKREUndo, 3);
    });
}

// Both load commands get a file that is cut short and one that does not exist. Each must show
// exactly one message and leave the construction as it was.
TEST_F(GraphBlocksTest, DamagedAndMissingBlockFilesAreRefusedWithAMessage) {
    RunGraphWindow([&](GraphWindow& graph) {
        AddCircle(graph, 0, 1);
        // One byte is removed from the end of otherwise complete block data, the smallest possible
        // truncation.
        QByteArray damaged = BlockFileBytes();
        damaged.chop(1);
        folder_->WriteFile(QStringLiteral("Graphics/damaged.blk"), damaged);
        folder_->WriteFile(QStringLiteral("Graphics/damaged.zch"), damaged);
        // The reference is taken after the circle is added and the window has settled, so a later
        // difference can come from a load alone.
        const QByteArray onScreen = SettledObjectFile();
        const struct {
            const char* command;
            QString path;
            int message;
        } cases[] = {
            {"M_Blockladen", PathOf("damaged.blk"), 187},
            {"M_Blockladen", PathOf("missing.blk"), 156},
            {"M_Zeichnungladen", PathOf("damaged.zch"), 187},
            {"M_Zeichnungladen", PathOf("missing.zch"), 156},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.path.toStdString());
            // New scripts in each round keep the count of shown boxes at one per case.
            MessageBoxScript boxes;
            DialogScript dialogs;
            dialogs.Open(c.path);
            RunFileCommand(graph, c.command);
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
            // The full text is compared for the damaged files; for the missing ones the message
            // number is enough.
            if (c.message == 187) {
                EXPECT_EQ(boxes.Shown()[0].Text,
                          QStringLiteral("\rError while Load file. File could not be loaded: \"") + c.path +
                              QStringLiteral("\" !"));
            }
            // Even the objects that could be read before the missing byte must not remain in the
            // store.
            EXPECT_EQ(ObjectFileBytes({}), onScreen);
        }
    });
}

// Both save commands go through two rounds: an existing file whose overwriting is declined, then a
// path that cannot be written.
TEST_F(GraphBlocksTest, ASaveThatFailsSaysSoAndAnExistingFileIsConfirmedFirst) {
    RunGraphWindow([&](GraphWindow& graph) {
        AddCircle(graph, 0, 1);
        // The known content shows afterwards whether the declined save touched the file.
        folder_->WriteFile(QStringLiteral("Graphics/old.blk"), QByteArray("previous"));
        folder_->WriteFile(QStringLiteral("Graphics/old.zch"), QByteArray("previous"));
        for (const char* command : {"M_Blockspeichern", "M_Zeichnungspeichern"}) {
            SCOPED_TRACE(command);
            // The third character tells the commands apart: 'B' in "M_Blockspeichern" and 'Z' in
            // "M_Zeichnungspeichern".
            const QString path = PathOf(command[2] == 'B' ? "old.blk" : "old.zch");
            {
                MessageBoxScript boxes;
                // No is the answer to the question whether to replace the file, and the old
                // content must survive it.
                boxes.Answer(mrNo);
                DialogScript dialogs;
                dialogs.Save(path);
                RunFileCommand(graph, command);
                ASSERT_EQ(boxes.Shown().size(), 1u);
                EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 26);
            }
            // ReadFile takes a path relative to the test folder, so "Graphics/" is put back in
            // front of the bare file name.
            EXPECT_EQ(folder_->ReadFile(QFileInfo(path).fileName().prepend(QStringLiteral("Graphics/"))),
                      QByteArray("previous"));
            // A save that fails names the file and the reason, and the
            // caption stays as it was.
            const QString caption = graph.Caption();
            // The folder in this path is never created, so the file cannot be opened for writing.
            // No overwrite question comes up either, as there is no such file.
            const QString failing = PathOf("no folder/x.blk");
            MessageBoxScript boxes;
            DialogScript dialogs;
            dialogs.Save(failing);
            RunFileCommand(graph, command);
            ASSERT_EQ(boxes.Shown().size(), 1u);
            const QString told = boxes.Shown()[0].Text;
            const QString start = QStringLiteral("The file\r\n") + failing + QStringLiteral("\r\ncould not be saved: ");
            EXPECT_TRUE(told.startsWith(start)) << told.toStdString();
            // The text must be at least two characters longer than its start: the closing full
            // stop and something of a reason before it.
            EXPECT_GT(told.size(), start.size() + 1) << "a reason";
            EXPECT_TRUE(told.endsWith(u'.'));
            EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
            EXPECT_EQ(graph.Caption(), caption);
            EXPECT_FALSE(QFileInfo::exists(failing));
        }
    });
}

// Two rules on file names are checked: the name of an example block is refused when saving, and a
// name without a dot stands for the empty block when loading.
TEST_F(GraphBlocksTest, TheExampleBlocksAreNotOverwrittenAndAFileWithoutDotNamesTheEmptyBlock) {
    RunGraphWindow([&](GraphWindow& graph) {
        AddCircle(graph, 0, 1);
        {
            MessageBoxScript boxes;
            DialogScript dialogs;
            // Two answers are queued because the refused name brings the save dialog up again. The
            // first leads to message 203, the second is accepted, and so two dialogs are counted.
            dialogs.Save(PathOf("Beispiel2.blk")).Save(PathOf("nodot"));
            Trigger(graph, "M_Blockspeichern");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 203);
            EXPECT_EQ(dialogs.ShownDialogs().size(), 2u);
        }
        EXPECT_FALSE(QFileInfo::exists(PathOf("Beispiel2.blk")));
        // The dialog gives a name without extension its ".blk".
        ASSERT_TRUE(QFileInfo::exists(PathOf("nodot.blk")));
        // The block is named after the file actually written, nodot.blk, and so is not empty.
        EXPECT_EQ(ObjectsKRE[0].BlockName.Value(), QStringLiteral("nodot"));
        // A file whose name has no dot names the empty block, which every
        // object outside a block carries: the file is refused.
        folder_->WriteFile(QStringLiteral("Graphics/nodot"), BlockFileBytes());
        // This circle belongs to no block and so carries the empty name. It is what the dotless
        // file collides with, as the first circle is now in "nodot".
        AddCircle(graph, 4, 1);
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Open(PathOf("nodot"));
        Trigger(graph, "M_Blockladen");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 202);
        // The empty brackets show that the name taken from the file was empty.
        EXPECT_TRUE(boxes.Shown()[0].Text.contains(QStringLiteral("[]")));
        // The two circles made here are still the only objects.
        EXPECT_EQ(ObjectNames->size(), 2);
    });
}

// The delete form is first left without effect in each possible way, then one block is deleted,
// then all of them.
TEST_F(GraphBlocksTest, DeleteBlockAsksAndCancelChangesNothing) {
    RunGraphWindow([&](GraphWindow& graph) {
        // "Wheel" and "wheel" differ in case alone and count as one block, listed in its first
        // spelling.
        AddCircle(graph, 0, 1, "Wheel");
        AddCircle(graph, 5, 1, "wheel");
        AddCircle(graph, 9, 2, "Tree");
        // The records were given their block names directly, without a save or load, so the block
        // menu has to be brought up by hand.
        graph.ShowBlockMenu();
        const QByteArray before = SettledObjectFile();
        {
            // Cancel, OK with nothing ticked (201, stays open), "Delete all" answered No.
            MessageBoxScript boxes;
            // The first answer closes message 201 about the missing tick, and the second declines
            // the question of "Delete all", message 200.
            boxes.Answer(mrOk).Answer(mrNo);   // every box takes the next answer
            ModalScript modal;
            modal.Expect(QStringLiteral("Form54"), [](Form& f) {
                EXPECT_EQ(f.Caption(), QStringLiteral("Delete blocks"));
                Snapshot(f, QStringLiteral("delete-blocks"));
                EXPECT_EQ(Lines(f, "ChLb_Objekte"), (QStringList{"Wheel", "Tree"}));
                EXPECT_FALSE(FindControl(f, "Btn_AlleLoesen")->isVisible());
                Click(f, "Btn_Loeschen");
                // mrNone means that the form has not been closed, so the user can still tick a
                // block.
                EXPECT_EQ(f.ModalResult(), mrNone);
                Click(f, "Btn_AlleLoeschen");
                EXPECT_EQ(f.ModalResult(), mrNone);
                // A row is ticked before Cancel to show that a selection alone deletes nothing.
                Tick(f, "ChLb_Objekte", 0);
                Click(f, "Btn_Abbruch");
            });
            Trigger(graph, "M_Blockloeschen");
            ProcessDeferredDeletes();
            ASSERT_EQ(boxes.Shown().size(), 2u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 201);
            EXPECT_TRUE(boxes.Shown()[0].Text.contains(QStringLiteral("To to delete a block")));
            EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 200);
        }
        EXPECT_EQ(ObjectFileBytes({}), before);

        // OK on "Wheel" removes both spellings' members.
        {
            ModalScript modal;
            modal.Expect(QStringLiteral("Form54"), [](Form& f) {
                Tick(f, "ChLb_Objekte", 0);
                Click(f, "Btn_Loeschen");
            });
            Trigger(graph, "M_Blockloeschen");
            ProcessDeferredDeletes();
        }
        // The remaining circle moves up from index 2 to 0, and its entry is renumbered with it.
        // Its radius of 2 identifies it as the one from "Tree".
        EXPECT_EQ(*ObjectNames, QStringList{"KRE-0"});
        EXPECT_EQ(test::Copied(ObjectsKRE[0].Radius), 2.0);
        EXPECT_TRUE(graph.M_Optionen->Enabled());   // "Tree" is still a block
        EXPECT_TRUE(graph.M_Blockspeichern->Enabled());

        // "Delete all" answered Yes takes the last object: the object commands go.
        {
            MessageBoxScript boxes;
            boxes.Answer(mrYes);
            ModalScript modal;
            modal.Expect(QStringLiteral("Form54"), [](Form& f) { Click(f, "Btn_AlleLoeschen"); });
            Trigger(graph, "M_Blockloeschen");
            ProcessDeferredDeletes();
        }
        EXPECT_TRUE(ObjectNames->isEmpty());
        // An index of -1 marks a kind without objects.
        EXPECT_EQ(LastIndexKRE, -1);
        for (MenuItem* m : {graph.M_Blockspeichern, graph.M_Objektdateispeichernunter, graph.M_Zeichnungspeichern,
                            graph.M_Operationen, graph.M_Optionen})
            EXPECT_FALSE(m->Enabled()) << m->objectName().toStdString();
    });
}

// The same two moves are made twice, first ended with Cancel and then with OK. Final coordinates
// that contain the moves once prove that Cancel undid the first round.
TEST_F(GraphBlocksTest, ABlockOperationTranslatesTheWholeBlockAndCancelPutsItBack) {
    RunGraphWindow([&](GraphWindow& graph) {
        AddCircle(graph, 1, 2, "House");
        AddSegment(graph, 0, 0, 4, 3, "House");
        AddCircle(graph, -6, 1);   // belongs to no block
        graph.ShowBlockMenu();
        const QByteArray before = SettledObjectFile();
        // Builds the handler for one translation dialog. The texts are captured as pointers, which
        // holds because string literals are passed.
        auto translate = [](const char* dx, const char* dy) {
            return [dx, dy](Form& t) {
                // Under the block operations neither option group is offered.
                EXPECT_FALSE(FindControl(t, "GroupBox2")->isVisible());
                EXPECT_FALSE(FindControl(t, "GroupBox3")->isVisible());
                Snapshot(t, QStringLiteral("translation-of-blocks"));
                SetText(t, "Ed_A", QString::fromLatin1(dx));
                SetText(t, "Ed_B", QString::fromLatin1(dy));
                Click(t, "Btn_Ok");
            };
        };
        // Cancel has to come first. If it failed to restore the block, the circle would end at 1 +
        // 2.5 + 2.5 = 6 and not at 3.5.
        for (const char* close : {"Btn_Abbruch", "Btn_Ok"}) {
            SCOPED_TRACE(close);
            MessageBoxScript boxes;
            ModalScript modal;
            modal.Expect(QStringLiteral("Form219"), [&](Form& f) {
                EXPECT_EQ(Lines(f, "ChLb_Objekte"), QStringList{"House"});
                // This click brings up the message and no translation dialog, so two translations
                // are scripted for the three clicks.
                Click(f, "Btn_Verschieb");   // nothing ticked: message 207
                Tick(f, "ChLb_Objekte", 0);
                // A circle takes the shearings away.
                EXPECT_TRUE(ButtonEnabled(f, "Btn_Drehung"));
                EXPECT_FALSE(ButtonEnabled(f, "Btn_ScherX"));
                EXPECT_FALSE(ButtonEnabled(f, "Btn_ScherY"));
                Snapshot(f, QStringLiteral("operations-with-blocks"));
                Click(f, "Btn_Verschieb");
                Click(f, "Btn_Verschieb");
                Click(f, close);
            });
            // The two translations are used in this order, one for each later click, while the
            // handler of Form219 is still running.
            modal.Expect(QStringLiteral("Form166"), translate("2", "-1"));
            modal.Expect(QStringLiteral("Form166"), translate("0.5", "0"));
            Trigger(graph, "M_BlockOperation");
            ProcessDeferredDeletes();
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 207);
            // The global pointer must be cleared once the window is deleted, or the next round
            // would find a dangling one.
            EXPECT_EQ(gBlockOperationsWindow, nullptr);
        }
        // After OK both moves stay: the block moved by (2.5, -1) in place, the free circle did not.
        EXPECT_EQ(*ObjectNames, (QStringList{"KRE-0", "STR-0", "KRE-1"}));
        // The moves add up: x is 1 + 2 + 0.5 = 3.5 and y is 0 - 1 + 0 = -1. The segment's end goes
        // from (4, 3) to (6.5, 2) in the same way.
        EXPECT_EQ(test::Copied(ObjectsKRE[0].MainPointX), 3.5);
        EXPECT_EQ(test::Copied(ObjectsKRE[0].MainPointY), -1.0);
        EXPECT_EQ(test::Copied(ObjectsSTR[0].X2), 6.5);
        EXPECT_EQ(test::Copied(ObjectsSTR[0].Y2), 2.0);
        EXPECT_EQ(test::Copied(ObjectsKRE[1].MainPointX), -6.0);
        EXPECT_NE(ObjectFileBytes({}), before);
    });
}

// One operation is carried out and another is cancelled in its own dialog before the whole window
// is cancelled, and the block must still return exactly to its start.
TEST_F(GraphBlocksTest, CancelOfTheBlockOperationsRestoresTheObjectFileByteForByte) {
    RunGraphWindow([&](GraphWindow& graph) {
        AddCircle(graph, 1, 2, "House");
        AddSegment(graph, 0, 0, 4, 3, "House");
        graph.ShowBlockMenu();
        // The whole object file is compared, so a picker or any other saved field left in its
        // moved state would show, not just the main coordinates.
        const QByteArray before = SettledObjectFile();
        ModalScript modal;
        modal.Expect(QStringLiteral("Form219"), [](Form& f) {
            Tick(f, "ChLb_Objekte", 0);
            // The block really moves here, so there is something for the final Cancel to restore.
            Click(f, "Btn_Verschieb");
            Click(f, "Btn_Streck");
            Click(f, "Btn_Abbruch");
        });
        modal.Expect(QStringLiteral("Form166"), [](Form& t) {
            // Only the first field is filled in; the second keeps what the dialog offers.
            SetText(t, "Ed_A", QStringLiteral("3"));
            Click(t, "Btn_Ok");
        });
        // The stretching offers no option group either; it is left with Cancel.
        modal.Expect(QStringLiteral("Form171"), [](Form& t) {
            EXPECT_FALSE(FindControl(t, "GroupBox2")->isVisible());
            EXPECT_FALSE(FindControl(t, "GroupBox3")->isVisible());
            Click(t, "Btn_Abbruch");
        });
        Trigger(graph, "M_BlockOperation");
        EXPECT_EQ(ObjectFileBytes({}), before);
    });
}

// A drawing differs from a block in two ways: saving it removes all block membership, and the same
// one can be loaded repeatedly.
TEST_F(GraphBlocksTest, ADrawingDissolvesTheBlocksAndLoadsByAppending) {
    const QString path = PathOf("Plan.zch");
    RunGraphWindow([&](GraphWindow& graph) {
        // One circle in a block and one outside show that the drawing takes both.
        AddCircle(graph, 1, 2, "House");
        AddCircle(graph, 4, 1);
        // The menu does not offer it; the window still saves a drawing.
        EXPECT_FALSE(graph.M_Zeichnungspeichern->Visible());
        {
            DialogScript dialogs;
            dialogs.Save(path);
            RunFileCommand(graph, "M_Zeichnungspeichern");
            ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
            EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Save drawing"));
            EXPECT_EQ(dialogs.ShownDialogs()[0].Filter, QStringLiteral("Object drawing *.zch|*.zch"));
        }
        // The blocks are dissolved in the construction on screen as well as in the saved file.
        EXPECT_EQ(ObjectsKRE[0].BlockMember, 0);
        EXPECT_TRUE(ObjectsKRE[0].BlockName.IsEmpty());
        const QByteArray written = folder_->ReadFile(QStringLiteral("Graphics/Plan.zch"));
        // The drawing holds the same bytes as the object file from offset 12 onwards. The
        // comparison works after the save because the blocks are dissolved by then.
        EXPECT_EQ(written, ObjectFileBytes({}).mid(12));
        // Each load appends two circles to the two already there, giving 4 and then 6. No name is
        // checked, unlike with a block.
        for (int round = 1; round <= 2; ++round) {
            DialogScript dialogs;
            dialogs.Open(path);
            RunFileCommand(graph, "M_Zeichnungladen");
            EXPECT_EQ(ObjectNames->size(), 2 + 2 * round);
        }
        // Records 0 and 1 are the originals, 2 and 3 come from the first load, 4 and 5 from the
        // second. Record 5 is thus the second circle, at x = 4.
        EXPECT_EQ(test::Copied(ObjectsKRE[5].MainPointX), 4.0);
    });
}

// The File menu offers no drawing command in any mode, with or without
// objects: "Zeichnung laden", "Zeichnung speichern" and the separator above
// them stay hidden, while the object file commands are there.
TEST_F(GraphBlocksTest, TheFileMenuOffersNoDrawingCommandInAnyMode) {
    const struct {
        const char* mode;
        std::uint8_t construction, auxConstruction;
        int style;
    } modes[] = {
        {"construction with objects", 1, 0, kStyleObjectConstruction},
        {"construction with objects and auxiliary lines", 0, 1, kStyleAuxConstruction},
        {"function graph", 0, 0, 0},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        ObjectConstructionMode = m.construction;
        // These globals are set before the window is created, so that it opens in the mode under
        // test.
        AuxConstructionMode = AuxObjectsMode = m.auxConstruction;
        GraphStyleIndex = m.style;
        // The empty case has to come first, because the circle added for the second one stays in
        // the store.
        for (const bool withObjects : {false, true}) {
            SCOPED_TRACE(withObjects ? "with objects" : "without objects");
            if (withObjects) {
                // A circle the window finds on opening, as after "Load object file".
                const std::int32_t i = BeginNewObject(kKindKRE);
                // The record is entered without a command update, as no window is open yet to
                // receive it.
                ObjectsKRE[static_cast<std::size_t>(i)].Radius = 1;
                ObjectNames->append(ObjectEntry(kKindKRE, i));
            }
            RunGraphWindow([&](GraphWindow& graph) {
                QStringList shown;
                for (int k = 0; k < graph.Speichern1->Count(); ++k) {
                    const MenuItem* item = graph.Speichern1->Items(k);
                    // Only items that are visible count; whether they are enabled does not matter
                    // here.
                    if (item->Visible()) shown << item->Name();
                }
                // Finding a command that must be there also proves that the list was really
                // collected, since an empty one would pass the checks below.
                EXPECT_TRUE(shown.contains(QStringLiteral("M_Objekteladen"))) << shown.join(u' ').toStdString();
                for (const char* hidden : {"N20", "M_Zeichnungladen", "M_Zeichnungspeichern"})
                    EXPECT_FALSE(shown.contains(QString::fromLatin1(hidden))) << hidden;
            });
        }
        // Without this the next mode would begin its "without objects" round with a circle.
        ClearObjectStore();
    }
    // SetUp of this fixture resets AuxObjectsMode but not AuxConstructionMode, so the test puts
    // both back itself.
    AuxConstructionMode = AuxObjectsMode = 0;
}

}  // namespace
}  // namespace kv::test
