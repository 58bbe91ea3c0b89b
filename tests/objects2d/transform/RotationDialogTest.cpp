// The rotation dialog opened as its callers open it: its refusals keep it
// open with the input as typed, the keyboard walks angle, x and y, a full
// turn brings every image back with the angle recorded by kind, and Esc
// changes nothing.
#include <gtest/gtest.h>

#include <QTest>

#include "objects2d/transform/TransformDialogFixture.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/TransformSelection.h"
#include "objects2d/transform/RotationDialog.h"
#include "platform/ui/Controls.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

using test::Copied;

class RotationDialogTest : public test::TransformDialogFixture {
protected:
    static void Open(std::initializer_list<const char*> names, const std::function<void(Form&)>& action) {
        OpenDialog(gRotationDialog, "Form167", names, action);
    }
};

TEST_F(RotationDialogTest, RefusedAnglesAndNoNumberKeepTheDialogAndTheInput) {
    TPunkt& p = New(kKindPKT, ObjectsPKT);
    p.X = 2, p.Y = 3, p.MainPointX = 2, p.MainPointY = 3;
    test::MessageBoxScript boxes;
    Open({"PKT-0"}, [&boxes](Form& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Rotation around point"));
        EXPECT_EQ(Copied(f.HelpContext), 1075);
        for (const char* edit : {"Ed_A", "Ed_B", "Ed_C"}) EXPECT_EQ(test::Caption(f, edit), QStringLiteral("     0.000"));
        for (const char* never : {"Lbl_Text", "Ed_Text", "Chb_Drehpkt"}) EXPECT_FALSE(Visible(f, never)) << never;
        std::size_t shown = 0;
        for (const char* angle : {"0", "360.5"}) {
            SCOPED_TRACE(angle);
            test::SetText(f, "Ed_C", QString::fromLatin1(angle));
            const QString typed = test::Caption(f, "Ed_C");
            test::Click(f, "Btn_Ok");
            ASSERT_EQ(boxes.Shown().size(), ++shown);
            EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 176);
            EXPECT_EQ(boxes.Shown().back().Text.trimmed(),
                      QStringLiteral("With these input value no absolute rotation angle is defined !"));
            EXPECT_EQ(boxes.Shown().back().Type, MsgDlgType::Error);
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(test::Caption(f, "Ed_C"), typed);
            EXPECT_EQ(TransformDone, 0);
        }
        // A point coordinate that is no number: a message, the text stays, nothing turns.
        test::SetText(f, "Ed_C", QStringLiteral("90"));
        test::SetText(f, "Ed_A", QStringLiteral("-"));
        const QString typed = test::Caption(f, "Ed_A");
        test::Click(f, "Btn_Ok");
        ASSERT_EQ(boxes.Shown().size(), shown + 1);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(test::Caption(f, "Ed_A"), typed);
        EXPECT_EQ(TransformDone, 0);
        EXPECT_EQ(Copied(ObjectsPKT[0].X), 2.0);
        // A quarter turn clockwise about (1, 1): (2, 3) ends at (3, 0).
        test::SetText(f, "Ed_A", QStringLiteral("1"));
        test::SetText(f, "Ed_B", QStringLiteral("1"));
        test::SetText(f, "Ed_C", QStringLiteral("-90"));
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(TransformDone, 1);
    EXPECT_EQ(LastIndexPKT, 0);   // "Keep original object" starts unticked: the point itself turned
    EXPECT_NEAR(Copied(ObjectsPKT[0].X), 3, 1e-12);
    EXPECT_NEAR(Copied(ObjectsPKT[0].Y), 0, 1e-12);
    EXPECT_EQ(Copied(ObjectsPKT[0].ParentIndex), 0);
    EXPECT_EQ(Copied(ObjectsPKT[0].OperationParams[2]), -90.0);
    EXPECT_EQ(ObjectsPKT[0].OperationCode.Value(), QStringLiteral("D"));
}

TEST_F(RotationDialogTest, KeyboardWalksAngleThenPointAndEnterWrapsFromTheAngle) {
    New(kKindKRE, ObjectsKRE);
    test::HelpRecorder help;
    Open({"KRE-0"}, [](Form& f) {
        test::Snapshot(f, QStringLiteral("rotation-circle"));
        QWidget* a = test::FindControl(f, "Ed_A");
        QWidget* b = test::FindControl(f, "Ed_B");
        QWidget* c = test::FindControl(f, "Ed_C");
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Tab);
        EXPECT_EQ(f.focusWidget(), a);
        QTest::keyClick(a, Qt::Key_Tab);
        EXPECT_EQ(f.focusWidget(), b);
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), a);
        QTest::keyClick(a, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), b);
        QTest::keyClick(b, Qt::Key_Return);
        EXPECT_NE(f.focusWidget(), a);   // only the angle wraps
        EXPECT_EQ(f.ModalResult(), mrNone);
        test::Trigger(f, "Hilfe1");
        test::SetText(f, "Ed_C", QStringLiteral("45"));
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    ASSERT_EQ(help.Requests().size(), 1u);
    EXPECT_EQ(help.Requests()[0].Context, 1075);
    EXPECT_EQ(Copied(ObjectsKRE[0].CentreX), 0.0);
    EXPECT_EQ(TransformDone, 0);
}

TEST_F(RotationDialogTest, FullTurnOfSeveralObjectsBringsTheImagesBackWithTheirOwnStyles) {
    TKreisAusschnitt& arc = New(kKindKRA, ObjectsKRA);
    arc.Color = 0x0000FF, arc.Radius = 1, arc.CentreX = 3, arc.CentreY = 4, arc.RotationAngle = 30;
    TPunkt& point = New(kKindPKT, ObjectsPKT);
    point.Color = 0x00FF00, point.X = 3, point.Y = 4;
    TGerade& line = New(kKindGPE, ObjectsGPE);
    line.Color = 0xFF0000, line.X1 = 3, line.Y1 = 4, line.X2 = 5, line.Y2 = 6;
    Open({"KRA-0", "PKT-0", "GPE-0"}, [](Form& f) {
        EXPECT_FALSE(Visible(f, "GroupBox3"));
        auto& form = static_cast<RotationDialog&>(f);
        EXPECT_EQ(Copied(form.Chb_Objekt_Neu)->Caption(), QStringLiteral("Keep original objects"));
        form.Chb_Objekt_Neu->SetChecked(true);
        test::SetText(f, "Ed_C", QStringLiteral("360"));
        test::Click(f, "Btn_Ok");
    });
    ASSERT_EQ(LastIndexKRA, 1);
    ASSERT_EQ(LastIndexPKT, 1);
    ASSERT_EQ(LastIndexGPE, 1);
    // (3, 4) about (0, 0) by 360 comes back up to rounding.
    EXPECT_NEAR(Copied(ObjectsKRA[1].CentreX), 3, 1e-12);
    EXPECT_NEAR(Copied(ObjectsKRA[1].CentreY), 4, 1e-12);
    EXPECT_NEAR(Copied(ObjectsPKT[1].X), 3, 1e-12);
    EXPECT_NEAR(Copied(ObjectsGPE[1].Y2), 6, 1e-12);
    EXPECT_EQ(Copied(ObjectsKRA[1].Color), 0x0000FF);
    EXPECT_EQ(Copied(ObjectsPKT[1].Color), 0x00FF00);
    EXPECT_EQ(Copied(ObjectsGPE[1].Color), 0xFF0000);
    // The arc keeps its own turn and records 360; the point records 0; the line records nothing.
    EXPECT_EQ(Copied(ObjectsKRA[1].RotationAngle), 30);
    EXPECT_EQ(Copied(ObjectsKRA[1].OperationAngle), 360);
    EXPECT_EQ(Copied(ObjectsKRA[1].TransformKind), 2);
    EXPECT_EQ(Copied(ObjectsPKT[1].OperationParams[2]), 0);
    EXPECT_EQ(Copied(ObjectsPKT[1].ParentIndex), 0);
    EXPECT_EQ(Copied(ObjectsGPE[1].TransformKind), 0);
    EXPECT_EQ(ObjectsGPE[1].OperationCode.Value(), QString());
    // The sources stayed.
    EXPECT_EQ(Copied(ObjectsKRA[0].CentreX), 3.0);
    EXPECT_EQ(Copied(ObjectsKRA[0].RotationAngle), 30);
}

TEST_F(RotationDialogTest, WindowLosesTheUnusedOptionRowsTheFillRowAndInTheAuxiliaryModeTheOptions) {
    New(kKindKRE, ObjectsKRE);
    New(kKindGSE, ObjectsGSE);
    struct Case {
        const char* name;
        std::uint8_t aux;
        int height;   // design 371, 20 more below the menu bar, the option rows' 25 less
        bool options;
    };
    const Case cases[] = {
        {"KRE-0", 0, 366, true},
        {"GSE-0", 0, 316, true},          // a line has no fill row: 50 less
        {"KRE-0", 1, 366 - 48 - 5, false},  // the options group and 5 more go; images are always new
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " aux " << int(c.aux));
        AuxObjectsMode = c.aux;
        Open({c.name}, [&c](Form& f) {
            EXPECT_EQ(f.ClientHeight(), c.height);
            EXPECT_EQ(Visible(f, "GroupBox2"), c.options);
            EXPECT_EQ(static_cast<RotationDialog&>(f).Chb_Objekt_Neu->Checked(), !c.options);
            test::Click(f, "Btn_Abbruch");
        });
    }
    AuxObjectsMode = 0;
}

}  // namespace
}  // namespace kv
