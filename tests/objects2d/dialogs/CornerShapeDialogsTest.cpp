// The triangle and rectangle dialogs driven as a user drives them: opened
// through the graph window's entry point in create or edit mode, edits
// filled, OK and Cancel pressed; the stored corners, incentre, centre and
// copies are checked against hand-worked values, and every refusal against
// its message with the user's input left in place.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "objects2d/dialogs/ObjectDialogFixture.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/dialogs/ObjectDialogState.h"
#include "objects2d/dialogs/ObjectDialogs.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

using test::Fill;
using test::Inputs;
using test::Shown;

// The cast is unchecked: the name must belong to a combo box on that form, because static_cast
// would not notice another kind of control.
ComboBox* Box(Form& dialog, const char* name) { return static_cast<ComboBox*>(test::FindControl(dialog, name)); }
CheckBox* Check(Form& dialog, const char* name) { return static_cast<CheckBox*>(test::FindControl(dialog, name)); }

// Ties each object kind to its form, so DRE goes with Form142 and REC with Form141. Tests that
// must look at the open dialog call Create with a lambda instead of these helpers.
class CornerShapeDialogs : public test::ObjectDialogFixture {
protected:
    void MakeTriangle(const Inputs& inputs) { Make(u"DRE", "Form142", inputs); }
    void MakeRectangle(const Inputs& inputs) { Make(u"REC", "Form141", inputs); }
};

// P1 (0;0), P2 (4;0), P3 (0;3). The coordinates are listed as x and y in turn, Ed_A to Ed_F.
const Inputs kRightTriangle = {{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_C", "4"}, {"Ed_D", "0"}, {"Ed_E", "0"}, {"Ed_F", "3"}};

// --- triangle ------------------------------------------------------------------------------

TEST_F(CornerShapeDialogs, TriangleStoresVerticesIncentreAndCopies) {
    ASSERT_TRUE(HasObjectDialog(u"DRE"));
    // The checks ahead of Fill see a fresh dialog with its defaults; the click on OK comes last
    // because it closes the form.
    Create(u"DRE", "Form142", [](Form& f) {
        test::Snapshot(f, QStringLiteral("triangle"));
        EXPECT_EQ(f.Caption(), "Triangle");
        EXPECT_EQ(f.HelpContext, 1990);
        // The dialog numbers the triangle as T-0, while the name list further down holds the same
        // object as DRE-0.
        EXPECT_EQ(test::Caption(f, "Lbl_Nr"), "T-0");
        EXPECT_EQ(Box(f, "Combo1")->Items().Count(), 5);
        EXPECT_EQ(Box(f, "CbBoxBer")->Items().Count(), 7);
        EXPECT_FALSE(Check(f, "Chb_Fuell")->Checked());
        Fill(f, kRightTriangle);
        test::Click(f, "Btn_Ok");
    });
    // These two are ASSERTs because the checks below read record 0, which describes this triangle
    // only if exactly one was stored.
    ASSERT_EQ(*ObjectNames, QStringList{"DRE-0"});
    ASSERT_EQ(LastIndexDRE, 0);
    const TDreieck& t = ObjectsDRE[0];
    EXPECT_EQ(test::Copied(t.X2), 4);
    EXPECT_EQ(test::Copied(t.Y3), 3);
    // The incentre weights each corner with the length of the opposite side, here 5, 3 and 4 with
    // sum 12: x = 3*4/12 = 1 and y = 4*3/12 = 1.
    EXPECT_NEAR(t.MainPointX, 1, 1e-12);   // the incentre of the 3-4-5 triangle
    EXPECT_NEAR(t.MainPointY, 1, 1e-12);
    // The side points repeat the corners in the order P1, P2, P3, and are compared exactly because
    // the typed values are whole numbers.
    const double xs[3] = {0, 4, 0}, ys[3] = {0, 0, 3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(test::Copied(t.SidePointsX[i]), xs[i]) << i;
        EXPECT_EQ(test::Copied(t.SidePointsY[i]), ys[i]) << i;
    }
    EXPECT_EQ(t.Color, 0);
    EXPECT_EQ(t.PenWidth, 1);
    // A fill colour is recorded even though the fill box was left unchecked, so colour and Filled
    // have to be looked at separately.
    EXPECT_EQ(test::Copied(t.FillColor), 0xFF0000);
    EXPECT_EQ(t.Filled, 0);
    EXPECT_EQ(t.IsOriginObject, 1);
    EXPECT_EQ(t.HasAuxLines, 1);
    EXPECT_EQ(t.OperationCode.Value(), QStringLiteral("N"));
    EXPECT_EQ(ObjectDataChanged, 1);
    EXPECT_EQ(ObjectsModified, 1);

    // An isosceles triangle whose bisector from P3 is vertical: the incentre from the sides
    // a = 5, b = 5, c = 6 of (0;0), (6;0), (3;4) is (3 ; 1.5).
    MakeTriangle({{"Ed_C", "6"}, {"Ed_E", "3"}, {"Ed_F", "4"}});
    EXPECT_EQ(ObjectNames->last(), "DRE-1");
    // Ed_A, Ed_B and Ed_D are not filled and count as 0. Weighted with the sides over their sum
    // 16: x = (5*6 + 6*3)/16 = 3 and y = 6*4/16 = 1.5.
    EXPECT_NEAR(ObjectsDRE[1].MainPointX, 3, 1e-9);
    EXPECT_NEAR(ObjectsDRE[1].MainPointY, 1.5, 1e-9);
}

TEST_F(CornerShapeDialogs, DegenerateTrianglesAreRefusedAndTheInputKept) {
    // An edit missing from a row keeps its initial 0, so the fresh dialog has three equal corners.
    // In the "no number" row, reading "." as 0 would give the valid 3-4-5 triangle; the refusal
    // therefore shows that the text is not quietly taken for zero.
    const struct {
        const char* name;
        Inputs inputs;
    } cases[] = {
        {"a fresh dialog", {}},
        {"P1 = P2", {{"Ed_A", "1"}, {"Ed_B", "1"}, {"Ed_C", "1"}, {"Ed_D", "1"}, {"Ed_E", "3"}}},
        {"P1 = P3", {{"Ed_A", "1"}, {"Ed_C", "4"}, {"Ed_E", "1"}}},
        {"P2 = P3", {{"Ed_C", "2"}, {"Ed_D", "5"}, {"Ed_E", "2"}, {"Ed_F", "5"}}},
        {"on the x axis", {{"Ed_C", "2"}, {"Ed_E", "5"}}},
        {"on the diagonal", {{"Ed_C", "1"}, {"Ed_D", "1"}, {"Ed_E", "2"}, {"Ed_F", "2"}}},
        // Rounded side lengths leave Heron's product slightly above 0 here.
        {"on a steep line", {{"Ed_A", "0.3"}, {"Ed_B", "0.9"}, {"Ed_C", "0.5"}, {"Ed_D", "1.5"}, {"Ed_E", "3.3"}, {"Ed_F", "9.9"}}},
        {"no number", {{"Ed_C", "4"}, {"Ed_D", "."}, {"Ed_F", "3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must exist before the dialog opens, since the message appears during the click on OK.
        // Made anew per case, so its count starts at 0.
        test::MessageBoxScript boxes;
        Create(u"DRE", "Form142", [&](Form& f) {
            Fill(f, c.inputs);
            // Read back from the controls after Fill instead of taken from the table, so that any
            // reformatting by the edits themselves does not count as a change.
            QStringList typed;
            for (const char* e : {"Ed_A", "Ed_B", "Ed_C", "Ed_D", "Ed_E", "Ed_F"}) typed << test::Caption(f, e);
            test::Click(f, "Btn_Ok");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 100);
            EXPECT_EQ(boxes.Shown()[0].Text, "\rWith these input values no triangle is defined !");
            EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
            // mrNone means that the refusal did not close the dialog, which is what allows the
            // second attempt on the same form below.
            EXPECT_EQ(f.ModalResult(), mrNone);
            QStringList after;
            for (const char* e : {"Ed_A", "Ed_B", "Ed_C", "Ed_D", "Ed_E", "Ed_F"}) after << test::Caption(f, e);
            EXPECT_EQ(after, typed);
            EXPECT_TRUE(ObjectNames->isEmpty());
            // Slot 0 can be read even while no triangle is stored; its incentre still being 0
            // shows that the refused input did not reach the record.
            EXPECT_EQ(test::Copied(ObjectsDRE[0].MainPointX), 0);
            // The user mends the input and OK takes it.
            Fill(f, kRightTriangle);
            test::Click(f, "Btn_Ok");
            // The script keeps counting over both clicks, so a total of still 1 means that the
            // second OK raised no message.
            EXPECT_EQ(boxes.Shown().size(), 1u);
        });
        EXPECT_EQ(ObjectNames->size(), 1);
        // The next case expects an empty name list and a zeroed record 0, so both the store and
        // the names are reset.
        ClearObjectStore();
        ObjectNames->clear();
    }
}

TEST_F(CornerShapeDialogs, EditingATriangleKeepsOrRestoresIt) {
    MakeTriangle(kRightTriangle);
    Edit(u"DRE", LastIndexDRE, 0, "Form142", [](Form& f) {
        // Numbers come back with three decimals, so the text differs from the "4" that was typed
        // although the value is the same.
        EXPECT_EQ(Shown(f, "Ed_C"), "4.000");
        EXPECT_EQ(Shown(f, "Ed_F"), "3.000");
        EXPECT_EQ(Box(f, "CbBoxBer")->ItemIndex(), 0);
        test::Choose(f, "Combo1", 4);     // thick
        test::Choose(f, "CbBoxBer", 3);   // stored as brush style 5
        Check(f, "Chb_Fuell")->SetChecked(true);
        test::Click(f, "Btn_Ok");
    });
    // Creating the triangle had left this flag at 1. An edit of pen and fill alone brings it to 0,
    // while ObjectsModified still reports that something was accepted.
    EXPECT_EQ(ObjectDataChanged, 0);   // no coordinate text changed
    EXPECT_EQ(ObjectsModified, 1);
    // Entry 4 is stored as width 2 with style 0, not as a style number 4.
    EXPECT_EQ(ObjectsDRE[0].PenStyle, 0);
    EXPECT_EQ(ObjectsDRE[0].PenWidth, 2);
    EXPECT_EQ(ObjectsDRE[0].FillStyle, 5);
    EXPECT_EQ(ObjectsDRE[0].Filled, 1);
    EXPECT_EQ(ObjectNames->size(), 1);   // editing names nothing

    Edit(u"DRE", LastIndexDRE, 0, "Form142", [](Form& f) {
        EXPECT_EQ(test::Caption(f, "Lbl_Nr"), "T-0");
        // The way back from record to list: width 2 selects entry 4 again, and fill style 5
        // selects entry 3.
        EXPECT_EQ(Box(f, "Combo1")->ItemIndex(), 4);
        EXPECT_EQ(Box(f, "CbBoxBer")->ItemIndex(), 3);
        // Changes both a pen setting and a coordinate, so that Cancel has to leave both kinds of
        // value as the previous edit stored them.
        test::Choose(f, "Combo1", 1);
        Fill(f, {{"Ed_A", "-2"}});
        test::Click(f, "Btn_Abbruch");
    });
    EXPECT_EQ(ObjectDialogCancelled, 1);
    EXPECT_EQ(ObjectsDRE[0].PenWidth, 2);
    EXPECT_EQ(ObjectsDRE[0].PenStyle, 0);
    EXPECT_EQ(test::Copied(ObjectsDRE[0].X1), 0);

    Edit(u"DRE", LastIndexDRE, 0, "Form142", [](Form& f) {
        Fill(f, {{"Ed_A", "-2"}});
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(ObjectDataChanged, 1);
    EXPECT_EQ(test::Copied(ObjectsDRE[0].X1), -2);
    EXPECT_EQ(test::Copied(ObjectsDRE[0].SidePointsX[0]), -2);
    // With P1 at (-2;0) the sides are 5, √13 and 6, so x = (5*(-2) + √13*4)/(11 + √13), about
    // 0.30.
    EXPECT_LT(test::Copied(ObjectsDRE[0].MainPointX), 1);   // the incentre moved with the vertex
}

// --- rectangle -----------------------------------------------------------------------------

TEST_F(CornerShapeDialogs, RectangleCornersTurnWithTheSelfRotation) {
    ASSERT_TRUE(HasObjectDialog(u"REC"));
    const double r8 = std::sqrt(8.0);
    // P3 (4;0) lies at -45 degrees seen from (2;2). Turned by 60 it is at 15 degrees, and cos 15 =
    // sin 75, which gives x = 2 + s75, about 4.73, and y = 2 + c75, about 2.73.
    const double c75 = r8 * std::cos(75 * M_PI / 180), s75 = r8 * std::sin(75 * M_PI / 180);
    // P1 and P2 are the typed ends of a diagonal and stay put; P3 and P4 follow from them. Turning
    // the sides by an angle moves P3 and P4 by twice that angle round the centre: 90 degrees moves
    // them by 180 and so swaps them.
    const struct {
        const char* name;
        Inputs inputs;
        double p3x, p3y, p4x, p4y;
    } cases[] = {
        {"axis-parallel", {{"Ed_C", "4"}, {"Ed_D", "2"}}, 4, 0, 0, 2},
        {"90 degrees exchanges P3 and P4", {{"Ed_C", "4"}, {"Ed_D", "2"}, {"Ed_Dreh", "90"}}, 0, 2, 4, 0},
        {"360 degrees", {{"Ed_C", "4"}, {"Ed_D", "2"}, {"Ed_Dreh", "360"}}, 4, 0, 0, 2},
        // (4;0) and (0;4) turned 60 degrees about (2;2) on the circle of radius √8.
        {"30 degrees", {{"Ed_C", "4"}, {"Ed_D", "4"}, {"Ed_Dreh", "30"}}, 2 + s75, 2 + c75, 2 - s75, 2 - c75},
        {"-30 degrees", {{"Ed_C", "4"}, {"Ed_D", "4"}, {"Ed_Dreh", "-30"}}, 2 - c75, 2 - s75, 2 + c75, 2 + s75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the store so that each case lands at index 0; the reference r is taken only
        // after the new rectangle is stored.
        ClearObjectStore();
        MakeRectangle(c.inputs);
        ASSERT_EQ(LastIndexREC, 0);
        const TRechteck& r = ObjectsREC[0];
        EXPECT_EQ(test::Copied(r.X1), 0);
        EXPECT_EQ(test::Copied(r.Y1), 0);
        EXPECT_NEAR(r.X3, c.p3x, 1e-9);
        EXPECT_NEAR(r.Y3, c.p3y, 1e-9);
        EXPECT_NEAR(r.X4, c.p4x, 1e-9);
        EXPECT_NEAR(r.Y4, c.p4y, 1e-9);
        // Every corner lies as far from the centre as P1: the shape stays a rectangle.
        const double half = std::hypot(r.X2 - r.X1, r.Y2 - r.Y1) / 2;
        // RelX and RelY are offsets from the centre, with P3 at index 2 and P4 at index 3. For the
        // 4 by 2 cases both distances are √5.
        EXPECT_NEAR(std::hypot(r.RelX[2], r.RelY[2]), half, 1e-9);
        EXPECT_NEAR(std::hypot(r.RelX[3], r.RelY[3]), half, 1e-9);
    }
    // The last case is still in the store because clearing happens at the start of a pass. The
    // angle is kept as typed, -30, and not turned into 330.
    EXPECT_EQ(test::Copied(ObjectsREC[0].OperationParams[2]), -30);
}

TEST_F(CornerShapeDialogs, RectangleKeepsCentreOffsetsAndCopies) {
    Create(u"REC", "Form141", [](Form& f) {
        test::Snapshot(f, QStringLiteral("rectangle"));
        EXPECT_EQ(f.Caption(), "Rectangle");
        EXPECT_EQ(test::Caption(f, "Lbl_Nr"), "R-0");
        EXPECT_EQ(Shown(f, "Ed_Dreh"), "0.000");
        EXPECT_FALSE(Check(f, "Chb_Mittellinien")->Checked());
        Fill(f, {{"Ed_C", "4"}, {"Ed_D", "2"}});
        Check(f, "Chb_Mittellinien")->SetChecked(true);
        test::Click(f, "Btn_Ok");
    });
    ASSERT_EQ(*ObjectNames, QStringList{"REC-0"});
    const TRechteck& r = ObjectsREC[0];
    EXPECT_EQ(test::Copied(r.MainPointX), 2);
    EXPECT_EQ(test::Copied(r.MainPointY), 1);
    // The order is P1, P2, P3, P4, which is not a walk round the outline: the first two are the
    // diagonal.
    const double xs[4] = {0, 4, 4, 0}, ys[4] = {0, 2, 0, 2};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(r.SidePointsX[k], xs[k], 1e-12) << k;
        EXPECT_NEAR(r.SidePointsY[k], ys[k], 1e-12) << k;
        // For k = 2 the offset is (4 - 2 ; 0 - 1) = (2 ; -1).
        EXPECT_NEAR(r.RelX[k], xs[k] - 2, 1e-12) << k;
        EXPECT_NEAR(r.RelY[k], ys[k] - 1, 1e-12) << k;
    }
    EXPECT_EQ(r.CentreLines, 1);
    EXPECT_EQ(test::Copied(r.FillColor), 0xFF0000);
    EXPECT_EQ(r.IsOriginObject, 1);
    EXPECT_EQ(ObjectDataChanged, 1);

    Edit(u"REC", LastIndexREC, 0, "Form141", [](Form& f) {
        EXPECT_EQ(Shown(f, "Ed_C"), "4.000");
        EXPECT_EQ(Shown(f, "Ed_D"), "2.000");
        EXPECT_TRUE(Check(f, "Chb_Mittellinien")->Checked());
        test::Click(f, "Btn_Ok");
    });
    // OK without any change still sets ObjectsModified, but the defining data counts as unchanged.
    EXPECT_EQ(ObjectDataChanged, 0);
    EXPECT_EQ(ObjectsModified, 1);

    Edit(u"REC", LastIndexREC, 0, "Form141", [](Form& f) {
        Fill(f, {{"Ed_Dreh", "90"}});
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(ObjectDataChanged, 1);
    // The 90 degrees carry P3 from (4;0) to the opposite place (0;2), and side point 2 has to
    // follow it.
    EXPECT_NEAR(ObjectsREC[0].X3, 0, 1e-9);
    EXPECT_NEAR(ObjectsREC[0].SidePointsY[2], 2, 1e-9);
    Edit(u"REC", LastIndexREC, 0, "Form141", [](Form& f) {
        EXPECT_EQ(Shown(f, "Ed_Dreh"), "90.000");
        test::Click(f, "Btn_Abbruch");
    });
}

TEST_F(CornerShapeDialogs, RectangleRefusalsKeepTheInput) {
    // P1 and P2 must differ in both x and y to span a rectangle, hence 171 if either is equal. The
    // angle row has valid corners (0;0) and (1;3), so nothing but the 360.001 can cause its
    // refusal.
    const struct {
        const char* name;
        Inputs inputs;
        int message;
        MsgDlgType type;
    } cases[] = {
        {"a fresh dialog", {}, 171, MsgDlgType::Error},
        {"equal x", {{"Ed_A", "1"}, {"Ed_C", "1"}, {"Ed_D", "3"}}, 171, MsgDlgType::Error},
        {"equal y", {{"Ed_B", "2"}, {"Ed_C", "1"}, {"Ed_D", "2"}}, 171, MsgDlgType::Error},
        {"angle above 360", {{"Ed_C", "1"}, {"Ed_D", "3"}, {"Ed_Dreh", "360.001"}}, 182, MsgDlgType::Information},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::MessageBoxScript boxes;
        Create(u"REC", "Form141", [&](Form& f) {
            Fill(f, c.inputs);
            QStringList typed;
            for (const char* e : {"Ed_A", "Ed_B", "Ed_C", "Ed_D", "Ed_Dreh"}) typed << test::Caption(f, e);
            test::Click(f, "Btn_Ok");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
            EXPECT_EQ(boxes.Shown()[0].Type, c.type);
            if (c.message == 171) {
                EXPECT_TRUE(boxes.Shown()[0].Text.contains("For the representation of a rectangle 2 values"));
            }
            EXPECT_EQ(f.ModalResult(), mrNone);
            QStringList after;
            for (const char* e : {"Ed_A", "Ed_B", "Ed_C", "Ed_D", "Ed_Dreh"}) after << test::Caption(f, e);
            EXPECT_EQ(after, typed);
            // Three of the four rows type a 1 into Ed_C, so a 0 here tells that it was not stored.
            EXPECT_EQ(test::Copied(ObjectsREC[0].X2), 0);   // nothing written
            // The dialog is still open after the refusal, and Cancel ends it. As no case stores
            // anything, the loop needs no reset between cases.
            test::Click(f, "Btn_Abbruch");
        });
        EXPECT_TRUE(ObjectNames->isEmpty());
        EXPECT_EQ(ObjectDialogCancelled, 1);
        // -1 stands for an empty list; the first stored object would make it 0.
        EXPECT_EQ(LastIndexREC, -1);
    }
}

}  // namespace
}  // namespace kv
