// The translation dialog opened as its callers open it, for one object or
// several: its refusals keep it open with the input as typed, its style
// group follows the source object, and Cancel and Esc change nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "objects2d/transform/TransformDialogFixture.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/TransformSelection.h"
#include "objects2d/transform/TranslationDialog.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

using test::Copied;

class TranslationDialogTest : public test::TransformDialogFixture {
protected:
    // Returns only after the dialog has closed; the action runs while it is shown. Expectations
    // inside the action therefore see the open dialog, and those after the call see what it left
    // in the store.
    static void Open(std::initializer_list<const char*> names, const std::function<void(Form&)>& action) {
        OpenDialog(gTranslationDialog, "Form166", names, action);
    }
};

TEST_F(TranslationDialogTest, ZeroVectorIsRefusedWithItsMessageAndTheDialogKeepsTheInput) {
    TKreis& c = New(kKindKRE, ObjectsKRE);
    c.CentreX = 1;
    // Declared outside the action and captured by reference, because the number of messages is
    // counted across both refusals in the same opening.
    test::MessageBoxScript boxes;
    Open({"KRE-0"}, [&boxes](Form& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Translation"));
        EXPECT_EQ(Copied(f.HelpContext), 1074);
        EXPECT_EQ(test::Caption(f, "Ed_A"), QStringLiteral("     0.000"));
        test::Click(f, "Btn_Ok");
        // A failing ASSERT here leaves only the action, not the test. It keeps the lines below
        // from reading an entry that is not there.
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 176);
        // The catalogue starts its texts on a new line.
        EXPECT_EQ(boxes.Shown()[0].Text.trimmed(), QStringLiteral("With these input value no translation is defined !"));
        EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(TransformDone, 0);
        // A text that is no number: a message, the text stays, nothing moves.
        test::SetText(f, "Ed_B", QStringLiteral("-"));
        // The text is read back after it was set and compared with that, so the check holds even
        // if the field changes what is put into it.
        const QString typed = test::Caption(f, "Ed_B");
        test::Click(f, "Btn_Ok");
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(test::Caption(f, "Ed_B"), typed);
        EXPECT_EQ(Copied(ObjectsKRE[0].CentreX), 1.0);
        // One offset of 0 is acceptable as long as the other is not, so (0.5, 0) goes through
        // where (0, 0) was refused.
        test::SetText(f, "Ed_A", QStringLiteral("0.5"));
        test::SetText(f, "Ed_B", QStringLiteral("0"));
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(TransformDone, 1);
    EXPECT_EQ(LastIndexKRE, 0);             // "Keep original object" starts unticked
    // The object itself has moved, from 1 by 0.5 to 1.5, and no second circle was added.
    EXPECT_EQ(Copied(ObjectsKRE[0].CentreX), 1.5);
    EXPECT_EQ(Copied(ObjectsKRE[0].ParentIndex), 0);
}

TEST_F(TranslationDialogTest, FilledCircleShowsItsStyleAndTheImageKeepsIt) {
    TKreis& c = New(kKindKRE, ObjectsKRE);
    c.Color = 0x0000FF, c.PenStyle = 3, c.FillColor = 0x00FF00, c.FillStyle = 5, c.Filled = 1;
    Open({"KRE-0"}, [](Form& f) {
        test::Snapshot(f, QStringLiteral("translation-circle"));
        auto& form = static_cast<TranslationDialog&>(f);
        EXPECT_TRUE(Copied(form.Chb_Fuell)->Checked());
        // The lists count from 0 and the stored styles do not, each with its own shift: pen style
        // 3 is entry 2, but fill style 5 is entry 3. Mixing up the two shifts would show and store
        // a neighbouring style.
        EXPECT_EQ(Copied(form.Combo1)->ItemIndex(), 2);    // dash-dot
        EXPECT_EQ(Copied(form.CbBoxBer)->ItemIndex(), 3);  // backward diagonal
        EXPECT_EQ(Copied(form.Pan_Col)->Color(), 0x0000FF);
        EXPECT_EQ(Copied(form.Pan_ColFuell)->Color(), 0x00FF00);
        EXPECT_EQ(Copied(form.Chb_Objekt_Neu)->Caption(), QStringLiteral("Keep original object"));
        form.Chb_Objekt_Neu->SetChecked(true);
        test::SetText(f, "Ed_B", QStringLiteral("2"));
        test::Click(f, "Btn_Ok");
    });
    // Ticking the box adds the image as object 1 next to the source. The ASSERT stops the test
    // before the reference below would go past the end of the list.
    ASSERT_EQ(LastIndexKRE, 1);
    const TKreis& image = ObjectsKRE[1];
    EXPECT_EQ(Copied(image.Color), 0x0000FF);
    EXPECT_EQ(Copied(image.PenStyle), 3);
    // The pen width 1 comes from the fixture's New, which sets it for the record types that have
    // one.
    EXPECT_EQ(Copied(image.PenWidth), 1);
    EXPECT_EQ(Copied(image.FillColor), 0x00FF00);
    EXPECT_EQ(Copied(image.FillStyle), 5);
    EXPECT_EQ(Copied(image.Filled), 1);
    EXPECT_EQ(Copied(image.CentreY), 2.0);
}

TEST_F(TranslationDialogTest, StyleGroupFollowsTheKind) {
    New(kKindGHE, ObjectsGHE);
    New(kKindBVE, ObjectsBVE);
    New(kKindPKT, ObjectsPKT).FillColor = 0x808000;
    New(kKindREC, ObjectsREC);
    New(kKindKRE, ObjectsKRE);
    struct Case {
        const char* name;
        bool xEdit, yEdit, penList, patternList, fillRow;
        const char* art;
    };
    // A horizontal line can only be shifted in y and a vertical band only in x, so the other field
    // is hidden. A point has neither pen nor pattern list but keeps the fill row, and its label
    // speaks of a colour instead of a style.
    const Case cases[] = {
        {"GHE-0", false, true, true, false, false, "Line style:"},
        {"BVE-0", true, false, true, true, true, "Line style:"},
        {"PKT-0", true, true, false, false, true, "Line color:"},
        {"REC-0", true, true, true, true, true, "Line style:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open({c.name}, [&c](Form& f) {
            auto& form = static_cast<TranslationDialog&>(f);
            EXPECT_EQ(Visible(f, "Ed_A"), c.xEdit);
            EXPECT_EQ(Visible(f, "Lbl_X"), c.xEdit);
            EXPECT_EQ(Visible(f, "Ed_B"), c.yEdit);
            EXPECT_EQ(Visible(f, "Combo1"), c.penList);
            EXPECT_EQ(Visible(f, "CbBoxBer"), c.patternList);
            EXPECT_EQ(Visible(f, "Chb_Fuell"), c.fillRow);
            // The group is 113 high with the fill row and shrinks to 63 without it.
            EXPECT_EQ(Copied(form.GroupBox3)->Height(), c.fillRow ? 113 : 63);
            EXPECT_EQ(test::Caption(f, "Lbl_Art"), QString::fromLatin1(c.art));
            test::Click(f, "Btn_Abbruch");
        });
    }
    // An unfilled source shows the fill panel blue; a point shows its stored brush colour.
    Open({"REC-0"}, [](Form& f) { EXPECT_EQ(static_cast<TranslationDialog&>(f).Pan_ColFuell->Color(), clBlue); });
    Open({"PKT-0"}, [](Form& f) { EXPECT_EQ(static_cast<TranslationDialog&>(f).Pan_ColFuell->Color(), 0x808000); });
    // Two objects: no style group, the plural caption.
    Open({"REC-0", "KRE-0"}, [](Form& f) {
        EXPECT_FALSE(Visible(f, "GroupBox3"));
        EXPECT_EQ(test::Caption(f, "Chb_Objekt_Neu"), QStringLiteral("Keep original objects"));
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    // TransformDone is reset only in SetUp, so this one check covers all the openings above:
    // neither the button nor Esc has carried out a translation. The name list likewise still has
    // the five objects made at the start.
    EXPECT_EQ(TransformDone, 0);
    EXPECT_EQ(ObjectNames->size(), 5);
}

TEST_F(TranslationDialogTest, AuxiliaryConstructionAlwaysMakesNewImages) {
    // Has to be set before the dialog opens, since the first thing checked is how the dialog looks
    // in this mode. The fixture puts it back to 0 for the next test.
    AuxObjectsMode = 1;
    New(kKindKRE, ObjectsKRE);
    Open({"KRE-0"}, [](Form& f) {
        EXPECT_FALSE(Visible(f, "GroupBox2"));
        EXPECT_TRUE(static_cast<TranslationDialog&>(f).Chb_Objekt_Neu->Checked());
        test::SetText(f, "Ed_A", QStringLiteral("1"));
        test::Click(f, "Btn_Ok");
    });
    // The box was ticked without a click, so the image is a new object at x = 1 and the source
    // keeps its 0.
    EXPECT_EQ(LastIndexKRE, 1);
    EXPECT_EQ(Copied(ObjectsKRE[1].CentreX), 1.0);
    EXPECT_EQ(Copied(ObjectsKRE[0].CentreX), 0.0);
}

TEST_F(TranslationDialogTest, MenuHelpClipboardEnterAndTheMenusCancel) {
    New(kKindKRE, ObjectsKRE);
    test::HelpRecorder help;
    Open({"KRE-0"}, [](Form& f) {
        test::Trigger(f, "Hilfe1");
        test::Trigger(f, "InZwischenablagekopieren1");
        EXPECT_EQ(QApplication::clipboard()->image().width(), f.ClientWidth());
        // Enter walks from the x offset to the y offset and from there back.
        QWidget* a = test::FindControl(f, "Ed_A");
        QWidget* b = test::FindControl(f, "Ed_B");
        a->setFocus();
        QTest::keyClick(a, Qt::Key_Return);
        // The form's own focus child is asked for, which Qt keeps even when the window is not the
        // active one.
        EXPECT_EQ(f.focusWidget(), b);
        QTest::keyClick(b, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), a);
        // Enter has only moved the focus and has not confirmed the dialog, which is therefore
        // still open for the steps below.
        EXPECT_EQ(f.ModalResult(), mrNone);
        // A valid offset is entered before leaving through the menu, so the unchanged centre below
        // proves that the input was discarded and not merely empty.
        test::SetText(f, "Ed_A", QStringLiteral("3"));
        test::Trigger(f, "Beenden1");
    });
    ASSERT_EQ(help.Requests().size(), 1u);
    EXPECT_EQ(help.Requests()[0].Context, 1074);
    EXPECT_EQ(Copied(ObjectsKRE[0].CentreX), 0.0);
    EXPECT_EQ(TransformDone, 0);
}

}  // namespace
}  // namespace kv
