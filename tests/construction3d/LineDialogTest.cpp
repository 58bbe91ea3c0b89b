// The line dialog of the spatial construction: a new line with its counts
// and name, the pens of the style list, Enter through the edits, a refused
// line, Cancel that stores nothing, and a changed line that keeps its name
// and index and leaves its block.
#include <gtest/gtest.h>

#include <QApplication>

#include "ConstructionFixture.h"
#include "construction3d/ObjectDialogs3D.h"
#include "construction3d/ObjectStore.h"
#include "construction3d/SceneFiles.h"
#include "construction3d/SpaceToolsWindow.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

using test::Enter;

// Drives the line dialog as a user would and checks its effect on the global object store. Each
// test body runs inside `Run`, opens the dialog with the `BitBtn1` tool and then follows
// `gLineSegment3DDialog`, which is null once the dialog has closed. The first test enters new
// lines and compares serialized scenes to show that refused or cancelled input stores nothing. The
// second puts the store into edit mode by hand, confirms an existing line unchanged and checks
// what the record keeps and what it loses.
class LineDialog : public test::ConstructionTest {};

// One dialog instance carries its state from the refused entry through the colour choice to the
// first stored line, so the order of these steps matters.
TEST_F(LineDialog, EntersLinesWithTheirPens) {
    Run([](View3DWindow&) {
        Tool("BitBtn1");
        ASSERT_NE(gLineSegment3DDialog, nullptr);
        EXPECT_EQ(gLineSegment3DDialog->Caption(), QStringLiteral("Line"));
        EXPECT_EQ(test::Caption(*gLineSegment3DDialog, "Lbl_Anz"), QStringLiteral("0"));
        // The dialog shows the prefix LIN, while the store keeps the same line under the code STR,
        // as the name check after the entry shows.
        EXPECT_EQ(test::Caption(*gLineSegment3DDialog, "Lbl_Nr"), QStringLiteral("LIN-0"));
        EXPECT_EQ(test::Caption(*gLineSegment3DDialog, "Lbl_Ges"), QStringLiteral("0"));
        EXPECT_EQ(gLineSegment3DDialog->GroupBox2->Caption(), QStringLiteral("Line - Coordinates"));
        EXPECT_EQ(gLineSegment3DDialog->GroupBox1->Caption(), QStringLiteral("Lines"));
        EXPECT_EQ(gLineSegment3DDialog->GroupBox3->Caption(), QStringLiteral("Display"));
        EXPECT_EQ(gLineSegment3DDialog->Label14->Caption(), QStringLiteral("Count of lines"));
        EXPECT_EQ(gLineSegment3DDialog->Btn_Abbruch->Caption(), QStringLiteral("C&ancel"));
        EXPECT_TRUE(gLineSegment3DDialog->Lbl_Sichttyp->isHidden());
        EXPECT_EQ(gLineSegment3DDialog->Edits.front()->parentWidget(), gLineSegment3DDialog->GroupBox2);

        // Enter walks the edits in tab order and from the last back to the first.
        MaskEdit* bz = gLineSegment3DDialog->EditNamed("Ed_Bz");
        // Ed_Bz is the last edit in tab order, so Return on it has to wrap round to Ed_Ax.
        bz->setFocus();
        QTest::keyClick(bz, Qt::Key_Return);
        EXPECT_EQ(gLineSegment3DDialog->focusWidget(), gLineSegment3DDialog->EditNamed("Ed_Ax"));

        // A = B is refused and nothing is stored; A and B differing in z only is a line.
        const QByteArray empty = SerializeScene3D();
        {
            // The script is in place before the entry, because the refusal opens a message box
            // that has to be answered while `Enter` is still running.
            test::MessageBoxScript boxes;
            Enter(*gLineSegment3DDialog, {{"Ed_Ax", "1"}, {"Ed_Ay", "2"}, {"Ed_Az", "3"}, {"Ed_Bx", "1"}, {"Ed_By", "2"},
                             {"Ed_Bz", "3"}});
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 189);
            EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
            EXPECT_TRUE(boxes.Shown()[0].Text.contains(QStringLiteral("no straight line")));
        }
        // A refusal leaves the dialog open with its texts, and the steps below build on that.
        ASSERT_NE(gLineSegment3DDialog, nullptr);
        EXPECT_EQ(SerializeScene3D(), empty);
        // The colour dialog: a chosen colour is taken, a cancelled one changes nothing.
        {
            test::DialogScript dialogs;
            // The two answers are used in order: the first click on SpeedButton2 gets the colour,
            // the second gets the cancel, which must leave the first choice standing.
            dialogs.Color(0x00FF00).Cancel();
            test::Click(*gLineSegment3DDialog, "SpeedButton2");
            EXPECT_EQ(gLineSegment3DDialog->ChosenColor, 0x00FF00);
            test::Click(*gLineSegment3DDialog, "SpeedButton2");
            EXPECT_EQ(gLineSegment3DDialog->ChosenColor, 0x00FF00);
            EXPECT_EQ(gLineSegment3DDialog->Pan_Col->FillColor(), 0x00FF00);
        }
        gLineSegment3DDialog->Combo1->SetItemIndex(4);
        // The index is set by code here, so the exit handler that takes over the chosen pen is
        // called directly.
        gLineSegment3DDialog->Combo1Exit(gLineSegment3DDialog->Combo1);
        // Only Bz is typed again; the other five edits still hold 1, 2, 3, 1 and 2 from the
        // refused attempt. A is thus (1, 2, 3) and B is (1, 2, 4), a line that differs in z alone.
        Enter(*gLineSegment3DDialog, {{"Ed_Bz", "4"}});
        EXPECT_EQ(gLineSegment3DDialog, nullptr);
        EXPECT_EQ(ObjectNames3D, QStringList{QStringLiteral("STR-0")});
        EXPECT_EQ(LastIndex3DSTR, 0);
        // One line gives two elements, since the array keeps a spare record behind the last one.
        EXPECT_EQ(Objects3DSTR.size(), 2u);
        EXPECT_EQ(test::Copied(Objects3DSTR[0].AZ), 3);
        EXPECT_EQ(test::Copied(Objects3DSTR[0].BZ), 4);
        // Item 4 of the style list stands for a solid pen of width 2, so one list entry sets both
        // PenStyle and PenWidth.
        EXPECT_EQ(Objects3DSTR[0].PenStyle, 0);
        EXPECT_EQ(Objects3DSTR[0].PenWidth, 2);
        EXPECT_EQ(test::Copied(Objects3DSTR[0].Color), 0x00FF00);
        EXPECT_TRUE(gSpaceToolsWindow->Btn_Op->isEnabled());
        EXPECT_TRUE(gSpaceToolsWindow->SpeedButton4->isEnabled());

        // Items 2 and 3: dash-dot is pen style 3, dotted pen style 2.
        struct Pen {
            int item;
            std::uint8_t style;
        };
        // List position and style number cross over here: item 2 gives style 3 and item 3 gives
        // style 2. Storing the item index as the style would fail both cases.
        for (const Pen p : {Pen{2, 3}, Pen{3, 2}}) {
            Tool("BitBtn1");
            // The dialog shows the number the new line will get, one above the last index: LIN-1
            // in the first pass and LIN-2 in the second.
            EXPECT_EQ(test::Caption(*gLineSegment3DDialog, "Lbl_Nr"), QStringLiteral("LIN-") + QString::number(LastIndex3DSTR + 1));
            gLineSegment3DDialog->Combo1->SetItemIndex(p.item);
            gLineSegment3DDialog->Combo1Exit(gLineSegment3DDialog->Combo1);
            Enter(*gLineSegment3DDialog, {{"Ed_Bx", "5"}});
            // After the entry the counter has moved on, so it addresses the line just stored.
            EXPECT_EQ(Objects3DSTR[static_cast<std::size_t>(LastIndex3DSTR)].PenStyle, p.style) << p.item;
            EXPECT_EQ(Objects3DSTR[static_cast<std::size_t>(LastIndex3DSTR)].PenWidth, 1) << p.item;
        }

        // Cancel, the menu's "&Cancel" and Esc store nothing.
        const QByteArray three = SerializeScene3D();
        for (int way = 0; way < 3; ++way) {
            Tool("BitBtn1");
            // Typing a value first gives each way of leaving something it could wrongly store.
            test::SetText(*gLineSegment3DDialog, "Ed_Ax", QStringLiteral("7"));
            if (way == 0) test::Click(*gLineSegment3DDialog, "Btn_Abbruch");
            else if (way == 1) test::Trigger(*gLineSegment3DDialog, "Abbrechen1");
            else QTest::keyClick(gLineSegment3DDialog, Qt::Key_Escape);
            // The closed form is deleted later through the event loop, so pending deletions have
            // to run before the pointer can be expected to be null.
            test::ProcessDeferredDeletes();
            EXPECT_EQ(gLineSegment3DDialog, nullptr) << way;
            EXPECT_EQ(SerializeScene3D(), three) << way;
        }
    });
}

TEST_F(LineDialog, AChangedLineKeepsItsNameAndLeavesItsBlock) {
    Run([](View3DWindow&) {
        for (int i = 0; i < 3; ++i) {
            Tool("BitBtn1");
            Enter(*gLineSegment3DDialog, {{"Ed_Ax", "1"}, {"Ed_By", "2"}});
        }
        TObject3DSTR& line = Objects3DSTR[1];
        // The coordinates are binary fractions such as 0.125 and 5.75, which survive the way
        // through the edit texts without rounding. That is why the checks below can compare them
        // exactly.
        line.AX = 1.25, line.AY = -2.5, line.AZ = 0.125, line.BX = 3, line.BY = 4, line.BZ = -5.75;
        line.PenStyle = 0, line.PenWidth = 2, line.Color = 0x0000FF;
        line.IsBlockMember = 1;
        SetRecordText(line.BlockName, QStringLiteral("Tisch"));
        const QStringList names = ObjectNames3D;

        // The object list's edit protocol: the counter points at the line
        // while the dialog is open modally.
        EditMode3D = 1;
        EditSavedIndex3D = LastIndex3DSTR;
        LastIndex3DSTR = 1;
        test::ModalScript modal;
        // The handler is registered before the form is shown, because `ShowFormModal` does not
        // return until the dialog has closed.
        modal.Expect(QStringLiteral("Form189"), [](Form& form) {
            auto& dialog = static_cast<LineSegment3DDialog&>(form);
            EXPECT_EQ(test::Caption(form, "Lbl_Anz"), QStringLiteral("3"));
            EXPECT_EQ(test::Caption(form, "Lbl_Nr"), QStringLiteral("LIN-1"));
            // Loading runs the pen mapping backwards: style 0 with width 2 has to select item 4
            // again.
            EXPECT_EQ(dialog.Combo1->ItemIndex(), 4);
            EXPECT_EQ(dialog.ChosenColor, 0x0000FF);
            test::Click(form, "Btn_Ok");   // stored again as loaded
        });
        CreateFormIfNeeded(gLineSegment3DDialog);
        ShowFormModal(gLineSegment3DDialog, 1);
        // The counter goes back to 2 before edit mode ends, which restores the state the store had
        // before the edit.
        LastIndex3DSTR = EditSavedIndex3D;
        EditMode3D = 0;
        test::ProcessDeferredDeletes();

        EXPECT_EQ(ObjectNames3D, names);
        EXPECT_EQ(LastIndex3DSTR, 2);
        const TObject3DSTR& stored = Objects3DSTR[1];
        EXPECT_EQ(test::Copied(stored.AX), 1.25);
        EXPECT_EQ(test::Copied(stored.AY), -2.5);
        EXPECT_EQ(test::Copied(stored.AZ), 0.125);
        EXPECT_EQ(test::Copied(stored.BZ), -5.75);
        EXPECT_EQ(stored.PenWidth, 2);
        // Confirming the dialog takes the line out of its block even though no value was changed:
        // the flag is cleared and the block name is emptied.
        EXPECT_EQ(stored.IsBlockMember, 0);
        EXPECT_EQ(stored.BlockName.Length, 0);
    });
}

}  // namespace
}  // namespace kv
