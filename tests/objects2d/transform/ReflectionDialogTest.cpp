// The point and line reflection dialogs opened as their callers open them:
// their parameter groups and keyboard order, the refusal of a line through
// two equal points and of texts that are no numbers (the dialog stays open
// with the input as typed), and OK reflecting in place or into images that
// record the operation.
#include <gtest/gtest.h>

#include <QTest>

#include "objects2d/transform/TransformDialogFixture.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/TransformSelection.h"
#include "objects2d/transform/PointReflectionDialog.h"
#include "objects2d/transform/LineReflectionDialog.h"
#include "platform/ui/Controls.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

enum class Dialog { Point, Line };

class ReflectionDialogTest : public test::TransformDialogFixture {
protected:
    static void Open(Dialog dialog, std::initializer_list<const char*> names, const std::function<void(Form&)>& action) {
        if (dialog == Dialog::Point) OpenDialog(gPointReflectionDialog, "Form169", names, action);
        else OpenDialog(gLineReflectionDialog, "Form170", names, action);
    }
};

TEST_F(ReflectionDialogTest, ParameterGroupsHelpAndTheKeyboardOrder) {
    New(kKindKRE, ObjectsKRE);
    struct Case {
        Dialog dialog;
        const char* caption;
        int help;
        std::vector<const char*> enterOrder;   // Enter from each edit reaches the next, the last returns to Ed_A
        std::vector<const char*> neverShown;
    };
    const Case cases[] = {
        {Dialog::Point, "Point reflection", 1077, {"Ed_A", "Ed_B"}, {"Lbl_Text", "Ed_Text", "Chb_SpiegelPkt"}},
        {Dialog::Line, "Line reflection", 1078, {"Ed_A", "Ed_C", "Ed_B", "Ed_D"},
         {"Lbl_Text1", "Lbl_Text2", "Ed_Text1", "Ed_Text2", "Chb_GerPkt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        test::HelpRecorder help;
        Open(c.dialog, {"KRE-0"}, [&c](Form& f) {
            auto& form = static_cast<TTransformDialog&>(f);
            test::Snapshot(f, QString::fromLatin1(c.caption));
            EXPECT_EQ(f.Caption(), QString::fromLatin1(c.caption));
            EXPECT_EQ(form.GroupBox1->Caption(), QString::fromLatin1(c.caption));
            EXPECT_EQ(f.HelpContext, c.help);
            for (const char* name : c.neverShown) EXPECT_FALSE(Visible(f, name)) << name;
            // The rows of the never-shown controls are cut off "Options".
            EXPECT_EQ(form.GroupBox2->Height(), 49);
            EXPECT_TRUE(Visible(f, "Chb_Objekt_Neu"));
            for (const char* name : c.enterOrder) EXPECT_EQ(test::Caption(f, name), QStringLiteral("     0.000")) << name;
            QWidget* first = test::FindControl(f, c.enterOrder.front());
            first->setFocus();
            for (std::size_t i = 0; i < c.enterOrder.size(); ++i) {
                QWidget* from = test::FindControl(f, c.enterOrder[i]);
                ASSERT_EQ(f.focusWidget(), from) << c.enterOrder[i];
                QTest::keyClick(from, Qt::Key_Return);
            }
            EXPECT_EQ(f.focusWidget(), first);
            EXPECT_EQ(f.ModalResult(), mrNone);
            test::Trigger(f, "Hilfe1");
            QTest::keyClick(&f, Qt::Key_Escape);
        });
        ASSERT_EQ(help.Requests().size(), 1u);
        EXPECT_EQ(help.Requests()[0].Context, c.help);
    }
    EXPECT_EQ(TransformDone, 0);
}

TEST_F(ReflectionDialogTest, LineThroughTwoEqualPointsIsRefusedAndTheInputStays) {
    TPunkt& p = New(kKindPKT, ObjectsPKT);
    p.X = 3, p.Y = 1, p.MainPointX = 3, p.MainPointY = 1;
    test::MessageBoxScript boxes;
    Open(Dialog::Line, {"PKT-0"}, [&boxes](Form& f) {
        test::SetText(f, "Ed_A", QStringLiteral("2"));
        test::SetText(f, "Ed_B", QStringLiteral("3"));
        test::SetText(f, "Ed_C", QStringLiteral("2"));
        test::SetText(f, "Ed_D", QStringLiteral("3"));
        const QString typed = test::Caption(f, "Ed_D");
        test::Click(f, "Btn_Ok");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 174);
        EXPECT_EQ(boxes.Shown()[0].Text.trimmed(), QStringLiteral("With these input values no straight line is defined !"));
        EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(test::Caption(f, "Ed_D"), typed);
        EXPECT_EQ(TransformDone, 0);
        EXPECT_EQ(test::Copied(ObjectsPKT[0].X), 3.0);
        // A text that is no number: a message, the text stays, nothing moves.
        test::SetText(f, "Ed_C", QStringLiteral("-"));
        const QString sign = test::Caption(f, "Ed_C");
        test::Click(f, "Btn_Ok");
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(test::Caption(f, "Ed_C"), sign);
        EXPECT_EQ(TransformDone, 0);
        // (2; 3) and (2; 4): the vertical line x = 2.
        test::SetText(f, "Ed_C", QStringLiteral("2"));
        test::SetText(f, "Ed_D", QStringLiteral("4"));
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(TransformDone, 1);
    EXPECT_EQ(LastIndexPKT, 0);   // "Keep original object" starts unticked
    const TPunkt& r = ObjectsPKT[0];
    EXPECT_EQ(test::Copied(r.X), 1.0);
    EXPECT_EQ(test::Copied(r.Y), 1.0);
    EXPECT_EQ(test::Copied(r.MainPointX), 1.0);
    EXPECT_EQ(r.TransformKind, 4);
    EXPECT_EQ(r.OperationCode.Value(), QStringLiteral("G"));
    EXPECT_EQ(r.LinePoint1X, 2.0);
    EXPECT_EQ(r.LinePoint1Y, 3.0);
    EXPECT_EQ(r.LinePoint2X, 2.0);
    EXPECT_EQ(r.LinePoint2Y, 4.0);
    EXPECT_EQ(r.MarkLinePoints, 0);
}

TEST_F(ReflectionDialogTest, PointReflectionRefusesOnlyTextsThatAreNoNumbers) {
    TKreis& c = New(kKindKRE, ObjectsKRE);
    c.CentreX = 1, c.CentreY = 2, c.Radius = 1, c.MainPointX = 1, c.MainPointY = 2;
    test::MessageBoxScript boxes;
    Open(Dialog::Point, {"KRE-0"}, [&boxes](Form& f) {
        test::SetText(f, "Ed_A", QStringLiteral("-"));
        const QString typed = test::Caption(f, "Ed_A");
        test::Click(f, "Btn_Ok");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(test::Caption(f, "Ed_A"), typed);
        EXPECT_EQ(test::Copied(ObjectsKRE[0].CentreX), 1.0);
        // The point (0; 0) is accepted like any other.
        test::SetText(f, "Ed_A", QStringLiteral("0"));
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(TransformDone, 1);
    const TKreis& r = ObjectsKRE[0];
    EXPECT_EQ(test::Copied(r.CentreX), -1.0);
    EXPECT_EQ(test::Copied(r.CentreY), -2.0);
    EXPECT_EQ(r.TransformKind, 3);
    EXPECT_EQ(r.OperationCode.Value(), QStringLiteral("P"));
    EXPECT_EQ(r.ParentIndex, 0);
    EXPECT_EQ(r.IsOriginObject, 0);
    EXPECT_EQ(r.HasAuxLines, 1);
    EXPECT_EQ(test::Copied(r.ReflectionPointX), 0.0);
    EXPECT_EQ(r.ReflectionPointText.Value(), QString());
    EXPECT_EQ(r.MarkReflectionPoint, 0);
}

TEST_F(ReflectionDialogTest, KeptImagesTakeTheStyleOfTheDialogOrOfTheirOwnSources) {
    TKreis& c = New(kKindKRE, ObjectsKRE);
    c.Color = 0x0000FF, c.PenStyle = 1, c.FillColor = 0x00FF00, c.FillStyle = 2, c.Filled = 1, c.Radius = 1;
    TRechteck& rect = New(kKindREC, ObjectsREC);
    rect.Color = 0x123456, rect.X2 = 2, rect.Y2 = 1;
    rect.OperationParams[0] = 7;   // a field the translation alone writes stays
    Open(Dialog::Point, {"KRE-0"}, [](Form& f) {
        auto& form = static_cast<PointReflectionDialog&>(f);
        EXPECT_TRUE(form.Chb_Fuell->Checked());
        EXPECT_EQ(form.Combo1->ItemIndex(), 1);     // dashed
        EXPECT_EQ(form.CbBoxBer->ItemIndex(), 1);   // horizontal hatch
        form.Chb_Objekt_Neu->SetChecked(true);
        test::SetText(f, "Ed_A", QStringLiteral("2"));
        test::Click(f, "Btn_Ok");
    });
    ASSERT_EQ(LastIndexKRE, 1);
    const TKreis& image = ObjectsKRE[1];
    EXPECT_EQ(test::Copied(image.Color), 0x0000FF);
    EXPECT_EQ(image.PenStyle, 1);
    EXPECT_EQ(image.FillStyle, 2);
    EXPECT_EQ(image.Filled, 1);
    EXPECT_EQ(test::Copied(image.CentreX), 4.0);
    EXPECT_EQ(test::Copied(image.ParentIndex), 0);
    EXPECT_EQ(image.ReflectionPointX, 2.0);
    EXPECT_EQ(test::Copied(ObjectsKRE[0].CentreX), 0.0);
    EXPECT_EQ(ObjectNames->last(), QStringLiteral("KRE-1"));

    // Two objects in the line y = 1: no style group, each image its own source's pen.
    Open(Dialog::Line, {"KRE-0", "REC-0"}, [](Form& f) {
        EXPECT_FALSE(Visible(f, "GroupBox3"));
        EXPECT_EQ(test::Caption(f, "Chb_Objekt_Neu"), QStringLiteral("Keep original objects"));
        static_cast<LineReflectionDialog&>(f).Chb_Objekt_Neu->SetChecked(true);
        test::SetText(f, "Ed_B", QStringLiteral("1"));
        test::SetText(f, "Ed_C", QStringLiteral("1"));
        test::SetText(f, "Ed_D", QStringLiteral("1"));
        test::Click(f, "Btn_Ok");
    });
    ASSERT_EQ(LastIndexKRE, 2);
    ASSERT_EQ(LastIndexREC, 1);
    EXPECT_EQ(test::Copied(ObjectsKRE[2].CentreY), 2.0);
    EXPECT_EQ(test::Copied(ObjectsKRE[2].Color), 0x0000FF);
    EXPECT_EQ(test::Copied(ObjectsKRE[2].LinePoint2X), 1.0);
    EXPECT_EQ(test::Copied(ObjectsREC[1].Color), 0x123456);
    EXPECT_EQ(test::Copied(ObjectsREC[1].Y2), 1.0);
    EXPECT_EQ(test::Copied(ObjectsREC[1].Y1), 2.0);
    EXPECT_EQ(ObjectsREC[1].TransformKind, 4);
    EXPECT_EQ(test::Copied(ObjectsREC[1].ParentIndex), 0);
    // In place: the object's own field of the translation is left alone.
    Open(Dialog::Point, {"REC-0"}, [](Form& f) { test::Click(f, "Btn_Ok"); });
    EXPECT_EQ(test::Copied(ObjectsREC[0].OperationParams[0]), 7.0);
    EXPECT_EQ(test::Copied(ObjectsREC[0].X2), -2.0);
    EXPECT_EQ(test::Copied(ObjectsREC[0].OperationParams[2]), 180.0);
}

TEST_F(ReflectionDialogTest, AuxiliaryConstructionHidesTheOptionsAndAlwaysMakesImages) {
    AuxObjectsMode = 1;
    New(kKindPKT, ObjectsPKT).X = 1;
    for (Dialog dialog : {Dialog::Point, Dialog::Line}) {
        Open(dialog, {"PKT-0"}, [dialog](Form& f) {
            auto& form = static_cast<TTransformDialog&>(f);
            EXPECT_FALSE(Visible(f, "GroupBox2"));
            EXPECT_TRUE(form.Chb_Objekt_Neu->Checked());
            test::SetText(f, dialog == Dialog::Point ? "Ed_B" : "Ed_C", QStringLiteral("1"));
            test::Click(f, "Btn_Ok");
        });
    }
    ASSERT_EQ(LastIndexPKT, 2);
    EXPECT_EQ(test::Copied(ObjectsPKT[0].X), 1.0);
    EXPECT_EQ(test::Copied(ObjectsPKT[1].X), -1.0);   // at (0; 1)
    EXPECT_EQ(test::Copied(ObjectsPKT[1].Y), 2.0);
    EXPECT_EQ(test::Copied(ObjectsPKT[2].X), 1.0);    // in the line through (0; 0) and (1; 0)
    EXPECT_EQ(test::Copied(ObjectsPKT[2].Y), 0.0);
}

}  // namespace
}  // namespace kv
