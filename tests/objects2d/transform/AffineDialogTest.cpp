// The stretching, similarity and shearing dialogs opened as their callers
// open them: points, segments, arrows, double arrows, lines, ranges, texts,
// series, polylines and polygons mapped as images or in place against the affine matrix applied to their points by hand, the
// provenance the images record and the object file keeps, the styles of the
// images, the refused input that keeps a dialog open, the kinds without
// image steps, and the window's layout for each selection.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "objects2d/transform/TransformDialogFixture.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ObjectFile.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/AffineImages.h"
#include "objects2d/transform/TransformSelection.h"
#include "objects2d/transform/StretchingDialog.h"
#include "objects2d/transform/SimilarityDialog.h"
#include "objects2d/transform/ShearXDialog.h"
#include "objects2d/transform/ShearYDialog.h"
#include "platform/ui/Controls.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

using test::Copied;

// The values serve as array indices as well as names: the tables `designs` and `expected` in the
// tests below are read with static_cast<int>(dialog). Their rows stand in the order stretching,
// similarity, shearing x, shearing y, so reordering or inserting a value here means reordering
// those rows too.
enum class Dialog { Stretching, Similarity, ShearingX, ShearingY };

// p' = A*p + b, worked out by hand for each dialog's parameters, and for the
// similarity the turn alone, p_t = T*p + c.
struct Affine {
    // The initialisers of this struct are read row by row, then the shift: {1, 0.5, 0, 1, 0, 0} is
    // x' = x + 0.5y, y' = y, which sends (2; 2) to (3; 2).
    double a11, a12, a21, a22, b1, b2;
    // The inputs come by value and the results go out by reference, so the tests can reuse the
    // same pair of variables, first for the matrix and then, after those checks, for the turn
    // alone.
    void Apply(double x, double y, double& ox, double& oy) const {
        ox = a11 * x + a12 * y + b1;
        oy = a21 * x + a22 * y + b2;
    }
};

// One map as a user would enter it, next to what the tests expect of it. The same rows drive the
// points and arrows, the lines and ranges, and the series, so a changed parameter has to be
// carried into `matrix`, into `turn` and into the literal parameter lists the tests compare with.
struct MapCase {
    Dialog dialog;
    // Pairs of an edit's name and the text typed into it. For stretching and similarity the first
    // two entries must be the centre's x and y, because AxisImage reads the centre from these
    // places.
    std::vector<std::pair<const char*, const char*>> edits;
    Affine matrix;
    // Left as {} for the other maps, which makes it the zero matrix. The tests may still multiply
    // by it, but they compare with the result only when the dialog is the similarity.
    Affine turn;   // similarity only
    // The value expected in TransformKind after the map, with `code` as the matching
    // OperationCode.
    int number;
    const char* code;
};

// The point (3; 4) shows what the rows do: stretching gives (3*3 - 2; 3*4 + 4) = (7; 16), the
// similarity (-2*4 - 1; 2*3 - 3) = (-9; 3) with the turn alone at (-4; 1), shearing x (3 + 0.5*4;
// 4) = (5; 4), and shearing y (3; -2*3 + 4) = (3; -2). The four results differ, so a dialog that
// applied another one's map would be noticed.
const MapCase kMapCases[] = {
    // From P = (1; -2) by 3: A = 3I, b = P - 3P = (-2; 4).
    {Dialog::Stretching, {{"Ed_A", "1"}, {"Ed_B", "-2"}, {"Ed_C", "3"}}, {3, 0, 0, 3, -2, 4}, {}, 5, "S"},
    // About P = (1; -1) by 90 degrees, then by 2: A = 2R(90) = [0 -2; 2 0],
    // b = P - A*P = (1 - 2; -1 - 2); the turn alone T = R(90), c = P - T*P = (0; -2).
    {Dialog::Similarity,
     {{"Ed_A", "1"}, {"Ed_B", "-1"}, {"Ed_C", "90"}, {"Ed_D", "2"}},
     {0, -2, 2, 0, -1, -3},
     {0, -1, 1, 0, 0, -2},
     6,
     "DS"},
    {Dialog::ShearingX, {{"Ed_A", "0.5"}}, {1, 0.5, 0, 1, 0, 0}, {}, 7, "SX"},
    {Dialog::ShearingY, {{"Ed_A", "-2"}}, {1, 0, -2, 1, 0, 0}, {}, 8, "SY"},
};

// Common ground of the tests for the four dialogs. A test fills the object store, calls Open with
// the entries to select, and works the controls inside the action; once Open has returned it reads
// the records in the store. The fixtures for lines and for series derive from this class and bring
// their own MakeFigure, which hides the one here.
class AffineDialogTest : public test::TransformDialogFixture {
protected:
    // Translates the enum into the dialog's global and its form name. Inside the action the form
    // arrives as a plain Form&, so an action that casts it to a concrete dialog class must have
    // been opened with the matching enum value; the static_cast does not check this.
    static void Open(Dialog d, std::initializer_list<const char*> names, const std::function<void(Form&)>& action) {
        // There is no default branch. A further enum value without its own case would open
        // nothing, and the tests would then fail on objects that were not changed.
        switch (d) {
        case Dialog::Stretching: OpenDialog(gStretchingDialog, "Form171", names, action); break;
        case Dialog::Similarity: OpenDialog(gSimilarityDialog, "Form172", names, action); break;
        case Dialog::ShearingX: OpenDialog(gShearXDialog, "Form173", names, action); break;
        case Dialog::ShearingY: OpenDialog(gShearYDialog, "Form174", names, action); break;
        }
    }
    // Decides between the two outcomes the tests compare: checked, the mapped object is appended
    // as a new image and the source stays; unchecked, the source itself is overwritten. The cast
    // relies on the control of this name being a CheckBox.
    static void Keep(Form& f, bool keep) {
        static_cast<CheckBox*>(test::FindControl(f, "Chb_Objekt_Neu"))->SetChecked(keep);
    }
    // A point at (3; 4) with the diameter 5, and the segment, arrow and
    // double arrow from (2; 0) to (4; 1), each with its own style and a
    // translation recorded before.
    static void MakeFigure() {
        // Coordinates and pickers are set to the same values in one chain. The pickers are
        // separate fields, so the later checks can tell whether the map moved both of them or only
        // the geometry.
        TPunkt& p = New(kKindPKT, ObjectsPKT);
        p.X = p.MainPointX = 3, p.Y = p.MainPointY = 4, p.Radius = 5;
        p.Color = 0x000011, p.FillColor = 0x0000AA, p.Filled = 1, p.FillStyle = 0;
        // A marker in slot 0. The maps of these dialogs record their parameters in the slots 3 to
        // 7, so this value has to survive a map in place and must not turn up in an image.
        p.OperationParams[0] = 7.5;
        // The colour steps through 0x22, 0x33 and 0x44, and the fill colour is the same number
        // shifted by eight bits, 0x2200 and so on. A style taken from the wrong kind or from the
        // wrong colour field therefore shows up.
        int colour = 0x22;
        for (int kind : {kKindSTR, kKindPFE, kKindPFD}) {
            TPfeil& s = New(kind, *SegmentArray(kind));
            s.X1 = s.PickerX[0] = 2, s.Y1 = s.PickerY[0] = 0;
            s.X2 = s.PickerX[1] = 4, s.Y2 = s.PickerY[1] = 1;
            // Only the double arrow has filled heads, so the comparison of the image with its
            // source sees both values of the flag.
            s.Color = colour, s.PenStyle = 1, s.FillColor = colour << 8, s.HeadFilled = kind == kKindPFD ? 1 : 0;
            s.OperationParams[0] = 7.5;
            colour += 0x11;
        }
    }
    // The segment shares the record type of the arrows, which lets one loop cover the three kinds.
    // A kind other than STR and PFE falls through to the double arrows, so callers may pass only
    // these three.
    static std::vector<TPfeil>* SegmentArray(int kind) {
        return kind == kKindSTR ? &ObjectsSTR : kind == kKindPFE ? &ObjectsPFE : &ObjectsPFD;
    }
};

// Runs eight times, four maps with and without images. Each run rebuilds the figure, because a map
// in place has overwritten the sources and a map with images has lengthened the arrays.
TEST_F(AffineDialogTest, PointsSegmentsAndArrowsGoWhereTheMatrixSendsTheirPointsAsImagesOrInPlace) {
    for (const MapCase& c : kMapCases) {
        for (bool keep : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.code << (keep ? " images" : " in place"));
            ClearObjectStore();
            ObjectNames->clear();
            // A completed run leaves 1 here. Without the reset the check after Open would be
            // satisfied by the run before it, even if the dialog had done nothing.
            TransformDone = 0;
            MakeFigure();
            Open(c.dialog, {"PKT-0", "STR-0", "PFE-0", "PFD-0"}, [&](Form& f) {
                EXPECT_FALSE(Visible(f, "GroupBox3"));   // several objects: the images take their own styles
                Keep(f, keep);
                for (const auto& [edit, text] : c.edits) test::SetText(f, edit, QString::fromLatin1(text));
                test::Click(f, "Btn_Ok");
            });
            EXPECT_EQ(TransformDone, 1);
            // Index of the object under test. With images the source keeps index 0 and its image
            // follows at 1; in place the source at 0 is itself the result. The remaining checks
            // use this one index for both outcomes.
            const std::int32_t at = keep ? 1 : 0;
            EXPECT_EQ(ObjectNames->size(), keep ? 8 : 4);
            if (keep) {
                // The images' names follow the four sources and keep the order of the selection,
                // and each kind counts its own indices, so every image here gets the number 1.
                EXPECT_EQ(ObjectNames->mid(4), (QStringList{QStringLiteral("PKT-1"), QStringLiteral("STR-1"),
                                                            QStringLiteral("PFE-1"), QStringLiteral("PFD-1")}));
            }
            const bool similarity = c.dialog == Dialog::Similarity;

            // An ASSERT and not an EXPECT, because the following lines index the array with `at`.
            // If the image was not appended the test ends here instead of reading a place that
            // holds no image.
            ASSERT_EQ(LastIndexPKT, at);
            const TPunkt& p = ObjectsPKT[static_cast<std::size_t>(at)];
            double ex, ey;
            c.matrix.Apply(3, 4, ex, ey);
            EXPECT_NEAR(Copied(p.X), ex, 1e-12);
            EXPECT_NEAR(Copied(p.Y), ey, 1e-12);
            EXPECT_NEAR(Copied(p.MainPointX), ex, 1e-12);   // the picker went along
            EXPECT_NEAR(Copied(p.MainPointY), ey, 1e-12);
            EXPECT_EQ(Copied(p.Radius), 5.0);                // the diameter is a screen size
            EXPECT_EQ(Copied(p.Color), 0x000011);
            EXPECT_EQ(Copied(p.FillColor), 0x0000AA);
            EXPECT_EQ(Copied(p.Filled), 1);
            if (similarity) {
                // The similarity also records where the turn without the factor takes the point.
                // For (3; 4) about (1; -1): the offset (2; 5) turns by 90 degrees to (-5; 2),
                // which gives (-4; 1), while the finished point lies at twice that offset, (-9;
                // 3).
                c.turn.Apply(3, 4, ex, ey);
                EXPECT_NEAR(Copied(p.TurnedPoint1X), ex, 1e-12);
                EXPECT_NEAR(Copied(p.TurnedPoint1Y), ey, 1e-12);
            }
            EXPECT_EQ(Copied(p.TransformKind), c.number);
            EXPECT_EQ(p.OperationCode.Value(), QString::fromLatin1(c.code));
            // Zero is right in both outcomes: an image names its source, which has index 0, and an
            // object mapped in place names itself, which is index 0 as well.
            EXPECT_EQ(Copied(p.ParentIndex), 0);
            EXPECT_EQ(Copied(p.IsOriginObject), 0);
            EXPECT_EQ(Copied(p.HasAuxLines), 1);
            // The translation's fields: the object's own in place, the image's empty slot otherwise.
            EXPECT_EQ(Copied(p.OperationParams[0]), keep ? 0.0 : 7.5);

            for (int kind : {kKindSTR, kKindPFE, kKindPFD}) {
                SCOPED_TRACE(kObjectKinds[kind].Code);
                // The arrays hold one element more than there are objects. In place that is one
                // object and two elements, with an image two objects and three elements.
                ASSERT_EQ(SegmentArray(kind)->size(), static_cast<std::size_t>(at) + 2);
                const TPfeil& s = (*SegmentArray(kind))[static_cast<std::size_t>(at)];
                double sx, sy, tx, ty;
                // Under the stretching the ends (2; 0) and (4; 1) go to (4; 4) and (10; 7), under
                // the similarity to (-1; 1) and (-3; 5). No end is level with the similarity's
                // centre at y = -1, so the narrow tolerance of 1e-12 holds here.
                c.matrix.Apply(2, 0, sx, sy);
                c.matrix.Apply(4, 1, tx, ty);
                EXPECT_NEAR(Copied(s.X1), sx, 1e-12);
                EXPECT_NEAR(Copied(s.Y1), sy, 1e-12);
                EXPECT_NEAR(Copied(s.X2), tx, 1e-12);
                EXPECT_NEAR(Copied(s.Y2), ty, 1e-12);
                EXPECT_NEAR(Copied(s.PickerX[0]), sx, 1e-12);
                EXPECT_NEAR(Copied(s.PickerY[0]), sy, 1e-12);
                EXPECT_NEAR(Copied(s.PickerX[1]), tx, 1e-12);
                EXPECT_NEAR(Copied(s.PickerY[1]), ty, 1e-12);
                if (similarity) {
                    // The expected points are overwritten with the turn alone, so these calls must
                    // stay below the checks of the finished ends. The start (2; 0) turns to (0;
                    // 0), which an unwritten field would show too; the end, which turns to (-1;
                    // 2), is the one that proves the fields were filled.
                    c.turn.Apply(2, 0, sx, sy);
                    c.turn.Apply(4, 1, tx, ty);
                    EXPECT_NEAR(Copied(s.TurnedPoint1X), sx, 1e-12);
                    EXPECT_NEAR(Copied(s.TurnedPoint1Y), sy, 1e-12);
                    EXPECT_NEAR(Copied(s.TurnedPoint2X), tx, 1e-12);
                    EXPECT_NEAR(Copied(s.TurnedPoint2Y), ty, 1e-12);
                }
                EXPECT_EQ(Copied(s.TransformKind), c.number);
                EXPECT_EQ(s.OperationCode.Value(), QString::fromLatin1(c.code));
                EXPECT_EQ(Copied(s.ParentIndex), 0);
                EXPECT_EQ(Copied(s.IsOriginObject), 0);
                // In place this is the same record as `s`, so the two style checks below say
                // something only for images. That is why the check of the untouched source stands
                // under `keep`.
                const TPfeil& source = (*SegmentArray(kind))[0];
                EXPECT_EQ(Copied(s.Color), Copied(source.Color));
                EXPECT_EQ(Copied(s.PenStyle), 1);
                if (keep) {
                    // The source stays as it was; a segment's image has no head colour or fill.
                    EXPECT_EQ(Copied(source.X2), 4.0);
                    EXPECT_EQ(Copied(source.TransformKind), 0);
                    EXPECT_EQ(Copied(s.FillColor), kind == kKindSTR ? 0 : Copied(source.FillColor));
                    EXPECT_EQ(Copied(s.HeadFilled), kind == kKindSTR ? 0 : Copied(source.HeadFilled));
                }
            }
            // The parameters of the map, and only those.
            const auto& r = ObjectsPFE[static_cast<std::size_t>(at)];
            // The slots hold, in this order, the stretching factor, the similarity's factor, its
            // angle, the x shearing factor and the y shearing factor. Comparing the five together
            // also proves that a map leaves the other maps' slots at 0.
            const double params[5] = {r.OperationParams[3], r.OperationParams[4], r.OperationParams[5],
                                      r.OperationParams[6], r.OperationParams[7]};
            switch (c.dialog) {
            case Dialog::Stretching:
                EXPECT_EQ(Copied(r.StretchingPointX), 1.0);
                EXPECT_EQ(Copied(r.StretchingPointY), -2.0);
                EXPECT_EQ(std::vector<double>(params, params + 5), (std::vector<double>{3, 0, 0, 0, 0}));
                break;
            case Dialog::Similarity:
                EXPECT_EQ(Copied(r.SimilarityPointX), 1.0);
                EXPECT_EQ(Copied(r.SimilarityPointY), -1.0);
                // The similarity has its own pair of fields for the centre, so the stretching's
                // pair must remain empty here.
                EXPECT_EQ(Copied(r.StretchingPointX), 0.0);
                // Factor 2 comes before angle 90 in the record, although the dialog asks for the
                // angle in Ed_C and for the factor in Ed_D.
                EXPECT_EQ(std::vector<double>(params, params + 5), (std::vector<double>{0, 2, 90, 0, 0}));
                break;
            case Dialog::ShearingX:
                EXPECT_EQ(std::vector<double>(params, params + 5), (std::vector<double>{0, 0, 0, 0.5, 0}));
                EXPECT_EQ(Copied(r.StretchingPointX), 0.0);
                break;
            case Dialog::ShearingY:
                EXPECT_EQ(std::vector<double>(params, params + 5), (std::vector<double>{0, 0, 0, 0, -2}));
                break;
            }
            EXPECT_EQ(Copied(r.MarkStretchingPoint), 0);
            EXPECT_EQ(r.StretchingPointText.Value(), QString());
        }
    }
}

// With one selected object the dialog offers its own style controls, and the image takes its fill
// from them instead of from the source. The three parts open a different dialog for each kind, and
// what is shown depends on the kind: heads to fill, no brush at all, or a brush without a line
// style.
TEST_F(AffineDialogTest, OneImageTakesTheDialogsStyleAndFillFlag) {
    TPfeil& a = New(kKindPFE, ObjectsPFE);
    // The start is left at the origin, where both shearings keep it, so only the end shows the
    // effect of the map.
    a.X2 = a.PickerX[1] = 2, a.Y2 = a.PickerY[1] = 2, a.Color = 0x123456, a.FillColor = 0x00FF00, a.HeadFilled = 0;
    TPfeil& s = New(kKindSTR, ObjectsSTR);
    s.X2 = s.PickerX[1] = 2, s.Y2 = s.PickerY[1] = 2, s.Color = 0x123456, s.FillColor = 0x00FF00;
    TPunkt& p = New(kKindPKT, ObjectsPKT);
    p.X = p.MainPointX = 0, p.Y = p.MainPointY = 3, p.FillColor = 0x00FF00, p.FillStyle = 5, p.Filled = 0;
    // The arrow: "Fill" shown and unchecked, the brush panel blue; checked, the image's heads are filled blue.
    Open(Dialog::ShearingX, {"PFE-0"}, [](Form& f) {
        EXPECT_TRUE(Visible(f, "Chb_Fuell"));
        EXPECT_FALSE(Visible(f, "CbBoxBer"));
        // The cast fits because this call opens Dialog::ShearingX. It is needed to reach the panel
        // and the check box as members.
        auto& d = static_cast<ShearXDialog&>(f);
        EXPECT_EQ(d.Pan_ColFuell->Color(), clBlue);
        d.Chb_Fuell->SetChecked(true);
        Keep(f, true);
        test::SetText(f, "Ed_A", QStringLiteral("0.5"));
        test::Click(f, "Btn_Ok");
    });
    ASSERT_EQ(LastIndexPFE, 1);
    // (0; 0) - (2; 2) sheared along x by 0.5: (0; 0) - (3; 2).
    EXPECT_EQ(Copied(ObjectsPFE[1].X1), 0.0);
    // Compared exactly: 2 + 0.5 * 2 = 3 has no rounding in binary, and the shearing involves no
    // angle functions.
    EXPECT_EQ(Copied(ObjectsPFE[1].X2), 3.0);
    EXPECT_EQ(Copied(ObjectsPFE[1].Y2), 2.0);
    EXPECT_EQ(Copied(ObjectsPFE[1].HeadFilled), 1);
    // Blue is the panel's colour. The source holds 0x00FF00, so a fill colour copied from the
    // record would fail here.
    EXPECT_EQ(Copied(ObjectsPFE[1].FillColor), clBlue);
    EXPECT_EQ(Copied(ObjectsPFE[1].Color), 0x123456);
    // The segment along y by 0.5: (0; 0) - (2; 3); its image never gets a brush.
    Open(Dialog::ShearingY, {"STR-0"}, [](Form& f) {
        EXPECT_FALSE(Visible(f, "Chb_Fuell"));
        Keep(f, true);
        test::SetText(f, "Ed_A", QStringLiteral("0.5"));
        test::Click(f, "Btn_Ok");
    });
    ASSERT_EQ(LastIndexSTR, 1);
    EXPECT_EQ(Copied(ObjectsSTR[1].X2), 2.0);
    EXPECT_EQ(Copied(ObjectsSTR[1].Y2), 3.0);
    // The source segment was given 0x00FF00 on purpose, so a 0 proves that the brush colour is not
    // carried into a segment's image.
    EXPECT_EQ(Copied(ObjectsSTR[1].FillColor), 0);
    EXPECT_EQ(Copied(ObjectsSTR[1].OperationParams[7]), 0.5);   // ShearYFactor, offset 205
    EXPECT_EQ(Copied(ObjectsSTR[1].OperationParams[6]), 0.0);
    // The point: no line-style box, "Line color:", its brush colour shown although not filled;
    // the image's brush style is 0 whatever the record held.
    Open(Dialog::Stretching, {"PKT-0"}, [](Form& f) {
        EXPECT_FALSE(Visible(f, "Combo1"));
        EXPECT_EQ(test::Caption(f, "Lbl_Art"), QStringLiteral("Line color:"));
        auto& d = static_cast<StretchingDialog&>(f);
        EXPECT_EQ(d.Pan_ColFuell->Color(), 0x00FF00);
        EXPECT_FALSE(d.Chb_Fuell->Checked());
        Keep(f, true);
        // Ed_A and Ed_B are left at their opening value of zero, so the centre is the origin and
        // (0; 3) goes to (0; -3).
        test::SetText(f, "Ed_C", QStringLiteral("-1"));
        test::Click(f, "Btn_Ok");
    });
    ASSERT_EQ(LastIndexPKT, 1);
    EXPECT_EQ(Copied(ObjectsPKT[1].Y), -3.0);   // reflected through the origin
    EXPECT_EQ(Copied(ObjectsPKT[1].FillStyle), 0);
    EXPECT_EQ(Copied(ObjectsPKT[1].FillColor), 0x00FF00);
    EXPECT_EQ(Copied(ObjectsPKT[1].Filled), 0);
}

// One point serves all four dialogs. That works only because nothing refused here may change it,
// and each try checks this: the message, the dialog still open, the typed text still there, and
// the record as it was.
TEST_F(AffineDialogTest, RefusedInputKeepsTheDialogOpenWithTheInputAndChangesNothing) {
    TPunkt& p = New(kKindPKT, ObjectsPKT);
    p.X = p.MainPointX = 2, p.Y = p.MainPointY = 3;
    // A single bad entry, typed into a dialog whose other fields hold the valid values of its
    // case.
    struct Try {
        const char* edit;
        const char* text;
        const char* message;   // the argument of message 176; empty: the conversion's message
        bool restore;          // the field is put right again afterwards
    };
    struct Case {
        Dialog dialog;
        std::vector<std::pair<const char*, const char*>> valid;
        std::vector<Try> tries;
    };
    // The tries cover text that is no number, a number beyond the range of a double, and numbers
    // that define no map. A factor of 0 is refused with either sign, and an angle is refused
    // beyond 360 degrees on both sides as well as at 0. The similarity's factor 0 is not put
    // right, so the next try has both a zero factor and a zero angle and shows which of the two is
    // reported.
    const Case cases[] = {
        {Dialog::Stretching,
         {{"Ed_A", "1"}, {"Ed_B", "1"}, {"Ed_C", "2"}},
         {{"Ed_C", "", "", true},
          {"Ed_C", "abc", "", true},
          {"Ed_A", "1E4000", "", true},
          {"Ed_C", "0", "stretching factor", true},
          {"Ed_C", "-0", "stretching factor", true}}},
        {Dialog::Similarity,
         {{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_C", "90"}, {"Ed_D", "2"}},
         {{"Ed_D", "", "", true},
          {"Ed_C", "360.5", "absolute rotation angle", true},
          {"Ed_C", "-360.5", "absolute rotation angle", true},
          {"Ed_D", "0", "real stretching factor", false},
          {"Ed_C", "0", "absolute rotation angle", true}}},   // with k = 0 too: only the angle is told
        {Dialog::ShearingX, {{"Ed_A", "1"}}, {{"Ed_A", "x", "", true}, {"Ed_A", "0", "real shearing factor", true}}},
        {Dialog::ShearingY, {{"Ed_A", "1"}}, {{"Ed_A", "", "", true}, {"Ed_A", "0", "real shearing factor", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.dialog));
        TransformDone = 0;
        // Collects the boxes of one dialog for all its tries. It is created anew for each case, so
        // the counting starts at zero again.
        test::MessageBoxScript boxes;
        Open(c.dialog, {"PKT-0"}, [&](Form& f) {
            // The valid texts go in first, so the field changed by a try is the only reason for a
            // refusal.
            for (const auto& [edit, text] : c.valid) test::SetText(f, edit, QString::fromLatin1(text));
            std::size_t shown = 0;
            for (const Try& t : c.tries) {
                SCOPED_TRACE(testing::Message() << t.edit << " '" << t.text << "'");
                test::SetText(f, t.edit, QString::fromLatin1(t.text));
                // Read back from the control before the click, so the later comparison tests what
                // the click did to the text and not how the control displays typed text.
                const QString typed = test::Caption(f, t.edit);
                test::Click(f, "Btn_Ok");
                // The count rises by exactly one per try: the first click must leave one box, the
                // second two. A click that shows no box or two boxes fails here, and back() is
                // then not read from a list that may be empty.
                ASSERT_EQ(boxes.Shown().size(), ++shown);
                const auto& box = boxes.Shown().back();
                if (*t.message) {
                    EXPECT_EQ(box.CatalogueIndex, 176);
                    // The shown text is trimmed before the comparison, so blanks around the
                    // message do not count.
                    EXPECT_EQ(box.Type, MsgDlgType::Error);
                    EXPECT_EQ(box.Text.trimmed(), QStringLiteral("With these input value no %1 is defined !")
                                                      .arg(QString::fromLatin1(t.message)));
                } else {
                    EXPECT_TRUE(box.Text.contains(QStringLiteral("is not a valid floating point value")))
                        << box.Text.toStdString();
                }
                EXPECT_TRUE(f.isVisible());
                EXPECT_EQ(test::Caption(f, t.edit), typed);
                EXPECT_EQ(TransformDone, 0);
                EXPECT_EQ(Copied(ObjectsPKT[0].X), 2.0);
                EXPECT_EQ(Copied(ObjectsPKT[0].TransformKind), 0);
                // Skipping the repair leaves the bad text in the field for the following try,
                // which is then judged with two bad fields.
                if (!t.restore) continue;
                // Looks up the valid text of the edit just tried. The names are compared through
                // QLatin1String and so by their characters; comparing the pointers would depend on
                // whether the literals are merged.
                for (const auto& [edit, text] : c.valid)
                    if (QLatin1String(edit) == QLatin1String(t.edit)) test::SetText(f, edit, QString::fromLatin1(text));
            }
            // After the refused tries the dialog is still open, so the action leaves it through
            // the cancel button.
            test::Click(f, "Btn_Abbruch");
        });
        // No image was appended: index 0 is still the last point.
        EXPECT_EQ(LastIndexPKT, 0);
    }
}

// Every kind the operations offer has its image steps: the dialogs refuse a
// selection with a kind left out of the table.
TEST_F(AffineDialogTest, EveryKindOfTheOperationsHasItsImageSteps) {
    // Goes through the table of kinds instead of a written list, so a kind that is later marked
    // with Image is tested without a change here.
    for (int kind = 0; kind < kObjectKindCount; ++kind) {
        if (!kObjectKinds[kind].Image) continue;
        EXPECT_NE(AffineImageRoutineOf(QString::fromLatin1(kObjectKinds[kind].Code)), nullptr)
            << kObjectKinds[kind].Code;
    }
    // An unknown code yields a null pointer, which shows that the check in the loop can fail at
    // all.
    EXPECT_EQ(AffineImageRoutineOf(QStringLiteral("XYZ")), nullptr);
}

// The second map works on the result of the first. The code and the number are replaced by those
// of the last map, while the parameter slots and the centre are separate for each map, so the
// stretching's values stay beside the shearing's.
TEST_F(AffineDialogTest, AnArrowMappedInPlaceTwiceKeepsTheFirstOperationsFields) {
    TPfeil& a = New(kKindPFE, ObjectsPFE);
    a.X1 = a.PickerX[0] = 1, a.Y1 = a.PickerY[0] = 1, a.X2 = a.PickerX[1] = 3, a.Y2 = a.PickerY[1] = 2;
    Open(Dialog::Stretching, {"PFE-0"}, [](Form& f) {
        test::SetText(f, "Ed_A", QStringLiteral("1"));
        test::SetText(f, "Ed_B", QStringLiteral("1"));
        test::SetText(f, "Ed_C", QStringLiteral("2"));
        test::Click(f, "Btn_Ok");
    });
    // From (1; 1) by 2: (1; 1) - (5; 3).
    EXPECT_EQ(Copied(ObjectsPFE[0].X2), 5.0);
    EXPECT_EQ(Copied(ObjectsPFE[0].Y2), 3.0);
    Open(Dialog::ShearingY, {"PFE-0"}, [](Form& f) {
        test::SetText(f, "Ed_A", QStringLiteral("1"));
        test::Click(f, "Btn_Ok");
    });
    // y + x: (1; 2) - (5; 8).
    EXPECT_EQ(LastIndexPFE, 0);
    // The stretched arrow runs from (1; 1) to (5; 3). Shearing along y by 1 adds x to y: 1 + 1 = 2
    // at the start and 3 + 5 = 8 at the end.
    EXPECT_EQ(Copied(ObjectsPFE[0].Y1), 2.0);
    EXPECT_EQ(Copied(ObjectsPFE[0].Y2), 8.0);
    EXPECT_EQ(Copied(ObjectsPFE[0].PickerY[1]), 8.0);
    EXPECT_EQ(ObjectsPFE[0].OperationCode.Value(), QStringLiteral("SY"));
    EXPECT_EQ(Copied(ObjectsPFE[0].TransformKind), 8);
    EXPECT_EQ(Copied(ObjectsPFE[0].OperationParams[7]), 1.0);
    // Factor 2 in slot 3 and the centre's x below were written by the stretching; the shearing
    // writes slot 7 and does not clear them.
    EXPECT_EQ(Copied(ObjectsPFE[0].OperationParams[3]), 2.0);
    EXPECT_EQ(Copied(ObjectsPFE[0].StretchingPointX), 1.0);
    EXPECT_EQ(Copied(ObjectsPFE[0].ParentIndex), 0);   // its own parent
}

// The values are checked twice over: through the members, and at fixed byte offsets of the record.
// The offsets pin down the layout, so a moved or resized member fails here even if writing and
// reading still agree with each other.
TEST_F(AffineDialogTest, ImagesSavedToTheObjectFileReadBackWithTheirProvenanceAtTheFileOffsets) {
    TPunkt& p = New(kKindPKT, ObjectsPKT);
    p.X = p.MainPointX = 1, p.Y = p.MainPointY = 1;
    TPfeil& s = New(kKindSTR, ObjectsSTR);
    s.X2 = s.PickerX[1] = 2, s.Y2 = s.PickerY[1] = 0;
    Open(Dialog::Similarity, {"PKT-0", "STR-0"}, [](Form& f) {
        Keep(f, true);
        test::SetText(f, "Ed_A", QStringLiteral("0"));
        test::SetText(f, "Ed_B", QStringLiteral("0"));
        test::SetText(f, "Ed_C", QStringLiteral("90"));
        test::SetText(f, "Ed_D", QStringLiteral("2"));
        test::Click(f, "Btn_Ok");
    });
    const ObjectFileSwitches switches;
    const QByteArray bytes = ObjectFileBytes(switches);
    // The store is emptied between writing and reading, so what is checked below can come only
    // from the bytes.
    ClearObjectStore();
    ObjectNames->clear();
    ObjectFileSwitches read;
    ASSERT_TRUE(ReadObjectFileBytes(bytes, read));
    EXPECT_EQ(*ObjectNames, (QStringList{QStringLiteral("PKT-0"), QStringLiteral("STR-0"), QStringLiteral("PKT-1"),
                                         QStringLiteral("STR-1")}));
    ASSERT_EQ(LastIndexPKT, 1);
    ASSERT_EQ(LastIndexSTR, 1);
    // Reads a value at a byte offset of a record. The type of the third argument decides the type
    // and the number of bytes, and its value is overwritten. It copies with memcpy because many
    // offsets, such as 11 for a double, are not multiples of the type's alignment, where reading
    // through a cast pointer would be undefined.
    auto field = [](const auto& record, int offset, auto value) {
        std::memcpy(&value, reinterpret_cast<const char*>(&record) + offset, sizeof value);
        return value;
    };
    // The point (1; 1) by 90 and 2 about the origin: (-2; 2), turned alone (-1; 1).
    const TPunkt& pi = ObjectsPKT[1];
    EXPECT_NEAR(field(pi, 11, 0.0), -2, 1e-12);
    EXPECT_NEAR(field(pi, 19, 0.0), 2, 1e-12);
    EXPECT_NEAR(field(pi, 37, 0.0), -2, 1e-12);   // the picker
    // The operation code begins with a byte that holds its length; the characters follow it.
    EXPECT_EQ(field(pi, 89, std::uint8_t{}), 2);   // "DS"
    EXPECT_EQ(pi.OperationCode.Value(), QStringLiteral("DS"));
    // The similarity's factor and, eight bytes on, its angle: these are the slots 4 and 5 of
    // OperationParams.
    EXPECT_EQ(field(pi, 124, 0.0), 2.0);
    EXPECT_EQ(field(pi, 132, 0.0), 90.0);
    EXPECT_EQ(field(pi, 156, std::uint8_t{}), 0);
    EXPECT_EQ(field(pi, 157, std::uint8_t{}), 1);
    EXPECT_EQ(field(pi, 163, std::int32_t{}), 0);
    EXPECT_EQ(field(pi, 167, std::uint8_t{}), 6);
    EXPECT_EQ(field(pi, 248, 0.0), 0.0);
    EXPECT_NEAR(field(pi, 264, 0.0), -1, 1e-12);
    EXPECT_NEAR(field(pi, 272, 0.0), 1, 1e-12);
    // The segment (0; 0) - (2; 0): its start on the centre stays within rounding, its end
    // goes to (0; 4), off by the clamped direction of a horizontal point (8.1e-6 degrees).
    const TPfeil& si = ObjectsSTR[1];
    // The wider tolerances follow from the angle. 8.1e-6 degrees are about 1.4e-7 in radians, so
    // an end 4 away from the centre is off by about 5.7e-7 sideways, which stays below 1e-6. Along
    // its direction the error grows only with the square of the angle, some 4e-14, so the end's y
    // still meets 1e-12.
    EXPECT_NEAR(field(si, 12, 0.0), 0, 1e-8);
    EXPECT_NEAR(field(si, 20, 0.0), 0, 1e-6);
    EXPECT_NEAR(field(si, 36, 0.0), 4, 1e-12);
    EXPECT_NEAR(field(si, 70, 0.0), 4, 1e-12);   // the end picker's y
    EXPECT_EQ(si.OperationCode.Value(), QStringLiteral("DS"));
    EXPECT_EQ(field(si, 181, 0.0), 2.0);
    EXPECT_EQ(field(si, 189, 0.0), 90.0);
    EXPECT_EQ(field(si, 218, std::int32_t{}), 0);
    EXPECT_EQ(field(si, 222, std::uint8_t{}), 6);
    // After the turn alone the end is only 2 away from the centre, so its sideways error is half
    // as large, about 2.8e-7.
    EXPECT_NEAR(field(si, 335, 0.0), 0, 1e-6);    // the end after the turn alone: (0; 2)
    EXPECT_NEAR(field(si, 343, 0.0), 2, 1e-12);
}

// Opens each dialog with different selections, reads its layout and cancels. Nothing is mapped, so
// the two objects created here serve all the cases.
TEST_F(AffineDialogTest, WindowsFollowTheirDesignAndLoseWhatTheSelectionDoesNotNeed) {
    New(kKindPKT, ObjectsPKT);
    New(kKindSTR, ObjectsSTR);
    struct Case {
        Dialog dialog;
        std::initializer_list<const char*> names;
        std::uint8_t aux;
        // The expected client height is written as the design height plus and minus the parts that
        // are shown or lost, so a failure can be traced to one part. For a stretched point it is
        // 384 + 20 - 25 = 379, for a segment 55 less, 324.
        int height;
        // Whether the style group and the options group are visible. In these cases the first is
        // missing only when several objects are selected, the second only in the auxiliary mode.
        bool style, options;
    };
    // Design height, 20 more below the menu bar; outside the auxiliary mode
    // stretching and similarity lose the hidden option row (25); a kind
    // without fill loses the fill row (55, or 50); several objects lose the
    // style group; the auxiliary mode loses the options group (and 10, 5, 0).
    const Case cases[] = {
        {Dialog::Stretching, {"PKT-0"}, 0, 384 + 20 - 25, true, true},
        {Dialog::Stretching, {"STR-0"}, 0, 384 + 20 - 25 - 55, true, true},
        {Dialog::Stretching, {"PKT-0", "STR-0"}, 0, 384 + 20 - 25 - 111, false, true},
        {Dialog::Stretching, {"PKT-0"}, 1, 384 + 20 - 73 - 10, true, false},
        {Dialog::Similarity, {"PKT-0"}, 0, 420 + 20 - 25, true, true},
        {Dialog::Similarity, {"STR-0"}, 0, 420 + 20 - 25 - 50, true, true},
        {Dialog::Similarity, {"PKT-0"}, 1, 420 + 20 - 73 - 5, true, false},
        {Dialog::ShearingX, {"PKT-0"}, 0, 317 + 20, true, true},
        {Dialog::ShearingX, {"STR-0"}, 0, 317 + 20 - 50, true, true},
        {Dialog::ShearingY, {"STR-0"}, 0, 319 + 20 - 50, true, true},
        {Dialog::ShearingY, {"PKT-0"}, 1, 319 + 20 - 49, true, false},
    };
    // One row per dialog in the order of the enum, which indexes it below.
    const struct {
        const char* caption;
        int help;
    } designs[] = {{"Stretching", 1079}, {"Similarity transformation", 1076}, {"Shearing x-axis", 1080},
                   {"Shearing y-axis", 1081}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.dialog) << " " << *c.names.begin() << " aux " << int(c.aux));
        // Has to be set before the dialog is opened, because the expected layout belongs to the
        // mode at opening.
        AuxObjectsMode = c.aux;
        Open(c.dialog, c.names, [&c, &designs](Form& f) {
            const auto& design = designs[static_cast<int>(c.dialog)];
            EXPECT_EQ(f.Caption(), QString::fromLatin1(design.caption));
            EXPECT_EQ(test::Caption(f, "GroupBox1"), QString::fromLatin1(design.caption));
            EXPECT_EQ(Copied(f.HelpContext), design.help);
            EXPECT_EQ(f.ClientHeight(), c.height);
            EXPECT_EQ(Visible(f, "GroupBox3"), c.style);
            EXPECT_EQ(Visible(f, "GroupBox2"), c.options);
            // In the auxiliary mode the box is hidden together with its group and is checked, so
            // the result there is an image. Otherwise it starts unchecked, which is why the tests
            // that do not call Keep expect a map in place.
            EXPECT_EQ(static_cast<CheckBox*>(test::FindControl(f, "Chb_Objekt_Neu"))->Checked(), !c.options);
            EXPECT_EQ(test::Caption(f, "Ed_A"), QStringLiteral("     0.000"));
            // These controls may be missing from a dialog or be there without being shown; both
            // are accepted. Visibility is asked relative to the form, so it does not depend on
            // whether the form's own window is on the screen.
            for (const char* never : {"Lbl_Text", "Ed_Text", "Chb_StreckPkt", "Chb_DrehStreckPkt"})
                if (auto* w = f.findChild<QWidget*>(QString::fromLatin1(never))) {
                    EXPECT_FALSE(w->isVisibleTo(&f)) << never;
                }
            test::Click(f, "Btn_Abbruch");
        });
    }
    // The mode is a global. It is put back so that code running after this test does not find the
    // auxiliary mode still on.
    AuxObjectsMode = 0;
}

// Follows the focus through the similarity's four fields, then shows that the shearing has no such
// walk. Both dialogs are left without OK, one with Esc after a changed field and one with its
// button.
TEST_F(AffineDialogTest, EnterWalksTheParametersOfStretchingAndSimilarityAndEscChangesNothing) {
    New(kKindPKT, ObjectsPKT);
    test::HelpRecorder help;
    Open(Dialog::Similarity, {"PKT-0"}, [](Form& f) {
        test::Snapshot(f, QStringLiteral("similarity-point"));
        QWidget* a = test::FindControl(f, "Ed_A");
        QWidget* b = test::FindControl(f, "Ed_B");
        QWidget* c = test::FindControl(f, "Ed_C");
        QWidget* d = test::FindControl(f, "Ed_D");
        // The walk starts at the angle and visits the centre's x, the centre's y and the factor.
        // From the factor it returns to the centre's x and not to the angle, so the angle is a way
        // in but is not part of the cycle.
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), a);
        QTest::keyClick(a, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), b);
        QTest::keyClick(b, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), d);
        QTest::keyClick(d, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), a);   // the factor wraps to the centre's x
        // Enter moved the focus only; it did not press the OK button, which would have set a
        // result and closed the dialog.
        EXPECT_EQ(f.ModalResult(), mrNone);
        test::Trigger(f, "Hilfe1");
        // A valid new angle is typed before Esc, so the checks at the end show that a pending
        // change is dropped.
        test::SetText(f, "Ed_C", QStringLiteral("45"));
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    Open(Dialog::ShearingX, {"PKT-0"}, [](Form& f) {
        test::Snapshot(f, QStringLiteral("shearing-x-point"));
        QWidget* a = test::FindControl(f, "Ed_A");
        a->setFocus();
        QTest::keyClick(a, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), a);   // Enter does nothing here
        EXPECT_EQ(f.ModalResult(), mrNone);
        test::Click(f, "Btn_Abbruch");
    });
    // Exactly one request, the one triggered in the similarity dialog, with that dialog's own
    // context number.
    ASSERT_EQ(help.Requests().size(), 1u);
    EXPECT_EQ(help.Requests()[0].Context, 1076);
    EXPECT_EQ(TransformDone, 0);
    EXPECT_EQ(LastIndexPKT, 0);
}


// The foot of the perpendicular from the map's fixed point (P, or the origin
// for the shearings) on a line parallel to an axis, mapped by the matrix: the
// horizontal line y = c goes to the horizontal line through A*(cx; c) + b.
double AxisImage(const MapCase& c, bool horizontal, double value) {
    // Only these two maps have a centre in their first two edits. A shearing has a single edit,
    // its factor, so reading a second entry there would run past the end of the vector.
    const bool centred = c.dialog == Dialog::Stretching || c.dialog == Dialog::Similarity;
    double cx = 0, cy = 0;
    if (centred) {
        cx = std::stod(c.edits[0].second);
        cy = std::stod(c.edits[1].second);
    }
    // For a horizontal line the foot has the centre's x and the line's y. The stretching sends y =
    // 4 through (1; 4) to 3*4 + 4 = 16. The similarity sends the same foot to (-9; -1), so the
    // line becomes y = -1; the tilt itself is not represented, only the coordinate that defines a
    // line parallel to an axis.
    double x, y;
    if (horizontal) c.matrix.Apply(cx, value, x, y);
    else c.matrix.Apply(value, cy, x, y);
    return horizontal ? y : x;
}

// Adds the kinds whose records do not simply hold two free points: lines with a slope and an
// intercept, lines and ranges parallel to an axis, and texts that no map moves.
class AffineLineImagesTest : public AffineDialogTest {
protected:
    // The line through (2; 1) and (4; 3) as GPE and GSE, the line y = 2x + 1
    // through (1; 3) and (2; 5) as GTE, y = 4 (GHE), x = 4 (GVE), the range
    // 1 < y < 3 (BHO) and 2 < x < 5 (BVE), a text at (3; 4) and a text field
    // at (1; 1); each with its own style and a translation recorded before.
    static void MakeFigure() {
        int colour = 0x10;
        for (int kind : {kKindGPE, kKindGSE, kKindGTE}) {
            TGerade& g = New(kind, *LineArray(kind));
            if (kind == kKindGTE) {
                // Slope and intercept are stored beside the points and have to agree with them: 3
                // = 2*1 + 1 and 5 = 2*2 + 1. The map must renew both, which is why this kind gets
                // points of its own.
                g.X1 = g.PickerX[0] = 1, g.Y1 = g.PickerY[0] = 3, g.X2 = g.PickerX[1] = 2, g.Y2 = g.PickerY[1] = 5;
                g.Slope = 2, g.Intercept = 1;
            } else {
                g.X1 = g.PickerX[0] = 2, g.Y1 = g.PickerY[0] = 1, g.X2 = g.PickerX[1] = 4, g.Y2 = g.PickerY[1] = 3;
            }
            // Hidden is set on the sources so that the two outcomes differ: an image starts
            // visible, and an object mapped in place stays hidden.
            g.Color = colour, g.PenStyle = 2, g.OperationParams[0] = 7.5, g.Hidden = 1;
            colour += 0x10;
        }
        for (int kind : {kKindGHE, kKindGVE}) {
            TGerade& g = New(kind, *LineArray(kind));
            // Both kinds keep their constant in X1, for the horizontal line as well, where it is a
            // y value. The 9, 11 and 12 in the other fields are markers that a map has to leave
            // alone.
            g.X1 = g.PickerX[0] = 4, g.Y1 = g.PickerY[0] = 9;   // the y of a GHE is only carried along
            g.X2 = 11, g.Y2 = 12, g.Color = colour, g.PenStyle = 3;
            colour += 0x10;
        }
        TBereich& h = New(kKindBHO, ObjectsBHO);
        // The horizontal range has its bounds in Y1 and Y2. The 6 in X1, like the 6 in Y2 of the
        // vertical range below, is a marker that must be gone after the map.
        h.Y1 = h.PickerY[0] = 1, h.Y2 = h.PickerY[1] = 3, h.X1 = h.PickerX[0] = 6;   // X1 has no meaning here
        h.Color = 0x71, h.FillColor = 0x7100, h.FillStyle = 4, h.Filled = 1;
        TBereich& v = New(kKindBVE, ObjectsBVE);
        v.X1 = v.PickerX[0] = 2, v.X2 = v.PickerX[1] = 5, v.Y2 = v.PickerY[1] = 6;
        v.Color = 0x72, v.FillColor = 0x7200, v.FillStyle = 2, v.Filled = 0;
        TTextzeile& t = New(kKindTEE, ObjectsTEE);
        t.X = t.MainPointX = 3, t.Y = t.MainPointY = 4, t.Angle = 30, t.Color = 0x73, t.FontSize = 12, t.FontStyle = 2;
        t.FontName.Set(QStringLiteral("Serif"));
        t.Text.Set(QStringLiteral("abc"));
        t.Hidden = 1;
        TTextfeld& m = New(kKindTME, ObjectsTME);
        m.X = m.MainPointX = 1, m.Y = m.MainPointY = 1, m.Color = 0x74, m.FontSize = 9;
        m.FontName.Set(QStringLiteral("Mono"));
        // Two lines far apart in the array are filled, so the check notices a copy of the text
        // field that takes only its beginning.
        m.Lines[0].Set(QStringLiteral("first"));
        m.Lines[20].Set(QStringLiteral("last"));
    }
    // Kinds other than the four named end at the vertical lines, so this may be called only with
    // the five line kinds; the ranges and the texts have arrays of other record types.
    static std::vector<TGerade>* LineArray(int kind) {
        switch (kind) {
        case kKindGPE: return &ObjectsGPE;
        case kKindGSE: return &ObjectsGSE;
        case kKindGTE: return &ObjectsGTE;
        case kKindGHE: return &ObjectsGHE;
        default: return &ObjectsGVE;
        }
    }
};

TEST_F(AffineLineImagesTest, LinesRangesAndTextsGoWhereTheMatrixSendsThemAsImagesOrInPlace) {
    // The order in which MakeFigure creates the objects and in which they are selected. The names
    // expected for the images are derived from this order.
    const char* names[] = {"GPE-0", "GSE-0", "GTE-0", "GHE-0", "GVE-0", "BHO-0", "BVE-0", "TEE-0", "TME-0"};
    for (const MapCase& c : kMapCases) {
        for (bool keep : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.code << (keep ? " images" : " in place"));
            ClearObjectStore();
            ObjectNames->clear();
            TransformDone = 0;
            MakeFigure();
            // The names are written out one by one because Open takes an initializer_list, which
            // cannot be made from an existing array.
            Open(c.dialog, {names[0], names[1], names[2], names[3], names[4], names[5], names[6], names[7], names[8]},
                 [&](Form& f) {
                     Keep(f, keep);
                     for (const auto& [edit, text] : c.edits) test::SetText(f, edit, QString::fromLatin1(text));
                     test::Click(f, "Btn_Ok");
                 });
            EXPECT_EQ(TransformDone, 1);
            const std::int32_t at = keep ? 1 : 0;
            ASSERT_EQ(ObjectNames->size(), keep ? 18 : 9);
            if (keep) {
                // The first four characters are the kind and the dash, so "GPE-0" gives "GPE-1".
                // The images stand behind the nine sources, in the order of the selection.
                for (int i = 0; i < 9; ++i) EXPECT_EQ(ObjectNames->at(9 + i), QString::fromLatin1(names[i]).left(4) + "1");
            }
            const bool similarity = c.dialog == Dialog::Similarity;
            // The clamped direction of a point straight beside the centre turns it by 8.1e-6 degrees more.
            const double near = similarity ? 1e-5 : 1e-12;

            for (int kind : {kKindGPE, kKindGSE, kKindGTE}) {
                SCOPED_TRACE(kObjectKinds[kind].Code);
                ASSERT_EQ(LineArray(kind)->size(), static_cast<std::size_t>(at) + 2);
                const TGerade& g = (*LineArray(kind))[static_cast<std::size_t>(at)];
                const TGerade& source = (*LineArray(kind))[0];
                // The source's points are repeated here as numbers, because after a map in place
                // the source no longer holds them.
                const double x1 = kind == kKindGTE ? 1 : 2, y1 = kind == kKindGTE ? 3 : 1;
                const double x2 = kind == kKindGTE ? 2 : 4, y2 = kind == kKindGTE ? 5 : 3;
                double ex1, ey1, ex2, ey2;
                c.matrix.Apply(x1, y1, ex1, ey1);
                c.matrix.Apply(x2, y2, ex2, ey2);
                EXPECT_NEAR(Copied(g.X1), ex1, 1e-12);
                EXPECT_NEAR(Copied(g.Y1), ey1, 1e-12);
                EXPECT_NEAR(Copied(g.X2), ex2, 1e-12);
                EXPECT_NEAR(Copied(g.Y2), ey2, 1e-12);
                EXPECT_NEAR(Copied(g.PickerX[0]), ex1, 1e-12);
                EXPECT_NEAR(Copied(g.PickerY[0]), ey1, 1e-12);
                EXPECT_NEAR(Copied(g.PickerX[1]), ex2, 1e-12);
                EXPECT_NEAR(Copied(g.PickerY[1]), ey2, 1e-12);
                if (kind == kKindGTE) {
                    // The expected slope comes from the mapped points. Under the similarity (1; 3)
                    // and (2; 5) go to (-7; -1) and (-11; 1), which gives 2 / -4 = -0.5 and the
                    // intercept -4.5. None of the four maps sends both points to the same x, so
                    // the division is defined; the vertical result is covered by the worked
                    // examples.
                    const double slope = (ey2 - ey1) / (ex2 - ex1);
                    EXPECT_NEAR(Copied(g.Slope), slope, 1e-12);
                    EXPECT_NEAR(Copied(g.Intercept), ey1 - slope * ex1, 1e-12);
                }
                double tx1 = 0, ty1 = 0, tx2 = 0, ty2 = 0;
                if (similarity && kind == kKindGSE) {
                    c.turn.Apply(x1, y1, tx1, ty1);
                    c.turn.Apply(x2, y2, tx2, ty2);
                }
                // Only a line through points keeps its turned points.
                EXPECT_NEAR(Copied(g.TurnedPoint1X), tx1, 1e-12);
                EXPECT_NEAR(Copied(g.TurnedPoint1Y), ty1, 1e-12);
                EXPECT_NEAR(Copied(g.TurnedPoint2X), tx2, 1e-12);
                EXPECT_NEAR(Copied(g.TurnedPoint2Y), ty2, 1e-12);
                EXPECT_EQ(Copied(g.Color), Copied(source.Color));
                EXPECT_EQ(Copied(g.PenStyle), 2);
                // The image is shown; an object mapped in place keeps its Hidden.
                EXPECT_EQ(Copied(g.Hidden), keep ? 0 : 1);
                if (keep) {
                    EXPECT_EQ(Copied(source.X1), x1);
                }
                if (kind == kKindGSE) {
                    EXPECT_EQ(Copied(g.TransformKind), c.number);
                    EXPECT_EQ(g.OperationCode.Value(), QString::fromLatin1(c.code));
                    EXPECT_EQ(Copied(g.ParentIndex), 0);
                    EXPECT_EQ(Copied(g.IsOriginObject), 0);
                    EXPECT_EQ(Copied(g.HasAuxLines), 1);
                    const double params[5] = {g.OperationParams[3], g.OperationParams[4], g.OperationParams[5],
                                              g.OperationParams[6], g.OperationParams[7]};
                    // One row per dialog, indexed by the enum, with the slots 3 to 7 as they are
                    // read above.
                    const std::vector<double> expected[] = {
                        {3, 0, 0, 0, 0}, {0, 2, 90, 0, 0}, {0, 0, 0, 0.5, 0}, {0, 0, 0, 0, -2}};
                    EXPECT_EQ(std::vector<double>(params, params + 5), expected[static_cast<int>(c.dialog)]);
                    EXPECT_EQ(Copied(g.StretchingPointX), c.dialog == Dialog::Stretching ? 1.0 : 0.0);
                    EXPECT_EQ(Copied(g.StretchingPointY), c.dialog == Dialog::Stretching ? -2.0 : 0.0);
                    EXPECT_EQ(Copied(g.SimilarityPointX), similarity ? 1.0 : 0.0);
                    EXPECT_EQ(Copied(g.SimilarityPointY), similarity ? -1.0 : 0.0);
                } else {
                    // The other line kinds record nothing: an image has its empty slot's fields,
                    // an object mapped in place its own.
                    EXPECT_EQ(Copied(g.TransformKind), 0);
                    EXPECT_EQ(g.OperationCode.Value(), keep ? QString() : QStringLiteral("N"));
                    EXPECT_EQ(Copied(g.OperationParams[3]), 0.0);
                    EXPECT_EQ(Copied(g.StretchingPointX), 0.0);
                }
                EXPECT_EQ(Copied(g.OperationParams[0]), keep ? 0.0 : 7.5);
            }

            for (int kind : {kKindGHE, kKindGVE}) {
                SCOPED_TRACE(kObjectKinds[kind].Code);
                const TGerade& g = (*LineArray(kind))[static_cast<std::size_t>(at)];
                // Both kinds start with the constant 4. The stretching gives y = 16 and x = 10,
                // the similarity y = -1 and x = 1, and the shearings leave both at 4.
                const double expected = AxisImage(c, kind == kKindGHE, 4);
                EXPECT_NEAR(Copied(g.X1), expected, near);
                EXPECT_NEAR(Copied(g.PickerX[0]), expected, near);
                EXPECT_EQ(Copied(g.Y1), 9.0);   // carried along unchanged
                EXPECT_EQ(Copied(g.PickerY[0]), 9.0);
                EXPECT_EQ(Copied(g.X2), 11.0);   // copied and carried along
                EXPECT_EQ(Copied(g.Y2), 12.0);
                EXPECT_EQ(Copied(g.PenStyle), 3);
                EXPECT_EQ(Copied(g.TransformKind), 0);
            }

            {
                const TBereich& h = ObjectsBHO[static_cast<std::size_t>(at)];
                // A turn by 90 degrees carries the foot of any horizontal line level with the
                // centre, so under the similarity both bounds become -1 and the range collapses;
                // the vertical range collapses to x = 1 in the same way. Maps that keep the bounds
                // apart are checked in the worked examples.
                EXPECT_NEAR(Copied(h.Y1), AxisImage(c, true, 1), near);
                EXPECT_NEAR(Copied(h.Y2), AxisImage(c, true, 3), near);
                EXPECT_NEAR(Copied(h.PickerY[0]), AxisImage(c, true, 1), near);
                EXPECT_NEAR(Copied(h.PickerY[1]), AxisImage(c, true, 3), near);
                EXPECT_EQ(Copied(h.X1), 0.0);   // cleared before the map
                EXPECT_EQ(Copied(h.PickerX[0]), 0.0);
                // Several objects: the image's fill is its source's.
                EXPECT_EQ(Copied(h.Color), 0x71);
                EXPECT_EQ(Copied(h.FillColor), 0x7100);
                EXPECT_EQ(Copied(h.FillStyle), 4);
                EXPECT_EQ(Copied(h.Filled), 1);
                const TBereich& v = ObjectsBVE[static_cast<std::size_t>(at)];
                EXPECT_NEAR(Copied(v.X1), AxisImage(c, false, 2), near);
                EXPECT_NEAR(Copied(v.X2), AxisImage(c, false, 5), near);
                EXPECT_NEAR(Copied(v.PickerX[0]), AxisImage(c, false, 2), near);
                EXPECT_NEAR(Copied(v.PickerX[1]), AxisImage(c, false, 5), near);
                EXPECT_EQ(Copied(v.Y2), 0.0);
                EXPECT_EQ(Copied(v.PickerY[1]), 0.0);
                EXPECT_EQ(Copied(v.FillColor), 0x7200);
                EXPECT_EQ(Copied(v.FillStyle), 2);
                EXPECT_EQ(Copied(v.Filled), 0);
            }

            // The texts stay where they stand, with their own text and font.
            const TTextzeile& t = ObjectsTEE[static_cast<std::size_t>(at)];
            EXPECT_EQ(Copied(t.X), 3.0);
            EXPECT_EQ(Copied(t.Y), 4.0);
            EXPECT_EQ(Copied(t.MainPointX), 3.0);
            EXPECT_EQ(Copied(t.MainPointY), 4.0);
            EXPECT_EQ(Copied(t.Angle), 30.0);
            EXPECT_EQ(t.Text.Value(), QStringLiteral("abc"));
            EXPECT_EQ(t.FontName.Value(), QStringLiteral("Serif"));
            EXPECT_EQ(Copied(t.Color), 0x73);
            EXPECT_EQ(Copied(t.FontSize), 12);
            EXPECT_EQ(Copied(t.FontStyle), 2);
            EXPECT_EQ(Copied(t.Hidden), keep ? 0 : 1);
            const TTextfeld& m = ObjectsTME[static_cast<std::size_t>(at)];
            EXPECT_EQ(Copied(m.X), 1.0);
            EXPECT_EQ(Copied(m.MainPointX), 1.0);
            EXPECT_EQ(Copied(m.MainPointY), 1.0);
            EXPECT_EQ(m.Lines[0].Value(), QStringLiteral("first"));
            EXPECT_EQ(m.Lines[20].Value(), QStringLiteral("last"));
            EXPECT_EQ(m.FontName.Value(), QStringLiteral("Mono"));
            EXPECT_EQ(Copied(m.FontSize), 9);
        }
    }
}

// A table of maps in place, each with its result worked out. It holds cases the common figure does
// not reach: bounds that change their order, a sloped line that becomes vertical, and turns other
// than 90 degrees.
TEST_F(AffineLineImagesTest, TheWorkedExamplesOfLinesAndRanges) {
    struct Case {
        Dialog dialog;
        std::vector<std::pair<const char*, const char*>> edits;
        int kind;
        double x1, y1, x2, y2;   // a line's points, a range's bounds, or a GHE's or GVE's constant in x1
        double ex1, ey1, ex2, ey2;
        double slope, intercept;   // GTE only
        // The tolerance for the coordinates. EXPECT_NEAR with 0 demands equality, which the
        // stretchings and shearings meet because their numbers are exact in binary; only the
        // similarities need a margin.
        double near;
    };
    // Some rows traced: the vertical line x = 4 from x = 1 by 3 goes to 1 + 3*3 = 10, the
    // horizontal y = 4 from y = 10 by 3 to 10 - 3*6 = -8, and the range 1 to 3 from y = 2 by 2 to
    // 0 and 4. For x = 4 about (1; 1) by 120 degrees the foot is 3 away and ends at 1 + 3*cos 120
    // = -0.5.
    const Case cases[] = {
        {Dialog::Stretching, {{"Ed_A", "1"}, {"Ed_B", "1"}, {"Ed_C", "2"}}, kKindGPE, 1, 2, 3, 2, 1, 3, 5, 3, 0, 0, 0},
        {Dialog::Stretching, {{"Ed_A", "1"}, {"Ed_B", "10"}, {"Ed_C", "3"}}, kKindGVE, 4, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0},
        {Dialog::Stretching, {{"Ed_A", "1"}, {"Ed_B", "10"}, {"Ed_C", "3"}}, kKindGHE, 4, 0, 0, 0, -8, 0, 0, 0, 0, 0, 0},
        {Dialog::Stretching, {{"Ed_A", "10"}, {"Ed_B", "2"}, {"Ed_C", "2"}}, kKindBHO, 0, 1, 0, 3, 0, 0, 0, 4, 0, 0, 0},
        // -1 about the origin: the bounds keep their fields, so the first is now the larger.
        {Dialog::Stretching, {{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_C", "-1"}}, kKindBHO, 0, 1, 0, 3, 0, -1, 0, -3, 0, 0, 0},
        {Dialog::Stretching, {{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_C", "-1"}}, kKindBVE, 1, 0, 3, 0, -1, 0, -3, 0, 0, 0, 0},
        {Dialog::ShearingX, {{"Ed_A", "0.5"}}, kKindGHE, 4, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0},
        {Dialog::ShearingX, {{"Ed_A", "0.5"}}, kKindBHO, 0, 1, 0, 3, 0, 1, 0, 3, 0, 0, 0},
        {Dialog::ShearingX, {{"Ed_A", "0.5"}}, kKindGPE, 0, 0, 2, 2, 0, 0, 3, 2, 0, 0, 0},
        {Dialog::ShearingY, {{"Ed_A", "0.5"}}, kKindGVE, 4, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0},
        {Dialog::ShearingY, {{"Ed_A", "0.5"}}, kKindBVE, 1, 0, 3, 0, 1, 0, 3, 0, 0, 0, 0},
        {Dialog::ShearingY, {{"Ed_A", "0.5"}}, kKindGPE, 0, 0, 2, 2, 0, 0, 2, 3, 0, 0, 0},
        // y = 2x + 1 through (1; 3) and (2; 5).
        {Dialog::Stretching, {{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_C", "3"}}, kKindGTE, 1, 3, 2, 5, 3, 9, 6, 15, 2, 3, 0},
        {Dialog::ShearingY, {{"Ed_A", "1"}}, kKindGTE, 1, 3, 2, 5, 1, 4, 2, 7, 3, 1, 0},
        // Both points go to x = -0.5: a vertical line, kept as slope 0 and intercept 1E10.
        {Dialog::ShearingX, {{"Ed_A", "-0.5"}}, kKindGTE, 1, 3, 2, 5, -0.5, 3, -0.5, 5, 0, 1E10, 0},
        // 90 and 2 about the origin: (1; 0) - (0; 1) becomes (0; 2) - (-2; 0), y = 2x + 1 becomes y = -0.5x - 1.
        {Dialog::Similarity, {{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_C", "90"}, {"Ed_D", "2"}}, kKindGPE, 1, 0, 0, 1, 0, 2,
         -2, 0, 0, 0, 1e-6},
        {Dialog::Similarity, {{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_C", "90"}, {"Ed_D", "2"}}, kKindGTE, 1, 3, 2, 5, -6, 2,
         -10, 4, -0.5, -1, 1e-9},
        // Lines the similarity would tilt stay parallel to their axis through the image of their
        // point nearest to P: y = 3 about (1; 1) by 60 and 2 through (1 - 2*sqrt(3); 3); x = 4 by 120 and 1.
        {Dialog::Similarity, {{"Ed_A", "1"}, {"Ed_B", "1"}, {"Ed_C", "60"}, {"Ed_D", "2"}}, kKindGHE, 3, 0, 0, 0, 3, 0, 0,
         0, 0, 0, 1e-9},
        {Dialog::Similarity, {{"Ed_A", "1"}, {"Ed_B", "1"}, {"Ed_C", "120"}, {"Ed_D", "1"}}, kKindGVE, 4, 0, 0, 0, -0.5,
         0, 0, 0, 0, 0, 1e-5},
        {Dialog::Similarity, {{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_C", "180"}, {"Ed_D", "1"}}, kKindBHO, 0, 1, 0, 3, 0, -1,
         0, -3, 0, 0, 1e-9},
        // The tilting shearings leave a vertical line on the x axis and a horizontal one on the y axis.
        {Dialog::ShearingX, {{"Ed_A", "2"}}, kKindGVE, 4, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0},
        {Dialog::ShearingX, {{"Ed_A", "2"}}, kKindBVE, 1, 0, 3, 0, 1, 0, 3, 0, 0, 0, 0},
        {Dialog::ShearingY, {{"Ed_A", "2"}}, kKindGHE, 4, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0},
        {Dialog::ShearingY, {{"Ed_A", "2"}}, kKindBHO, 0, 1, 0, 3, 0, 1, 0, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.dialog) << " " << kObjectKinds[c.kind].Code << " (" << c.x1 << "; "
                                        << c.y1 << ") (" << c.x2 << "; " << c.y2 << ")");
        ClearObjectStore();
        ObjectNames->clear();
        // A named variable, because the list given to Open holds only the pointer to its
        // characters; the array has to live until the dialog has been closed.
        const QByteArray name = ObjectEntry(c.kind, 0).toLatin1();
        if (c.kind == kKindBHO || c.kind == kKindBVE) {
            TBereich& r = New(c.kind, c.kind == kKindBHO ? ObjectsBHO : ObjectsBVE);
            r.X1 = r.PickerX[0] = c.x1, r.Y1 = r.PickerY[0] = c.y1, r.X2 = r.PickerX[1] = c.x2,
            r.Y2 = r.PickerY[1] = c.y2;
        } else {
            TGerade& r = New(c.kind, *LineArray(c.kind));
            r.X1 = r.PickerX[0] = c.x1, r.Y1 = r.PickerY[0] = c.y1, r.X2 = r.PickerX[1] = c.x2,
            r.Y2 = r.PickerY[1] = c.y2;
        }
        Open(c.dialog, {name.constData()}, [&](Form& f) {
            for (const auto& [edit, text] : c.edits) test::SetText(f, edit, QString::fromLatin1(text));
            test::Click(f, "Btn_Ok");
        });
        // Ranges and lines are different record types with the same coordinate names. Copying the
        // fields into plain variables lets both share the comparisons below.
        double x1, y1, x2, y2, px1, py1, px2, py2;
        if (c.kind == kKindBHO || c.kind == kKindBVE) {
            const TBereich& r = (c.kind == kKindBHO ? ObjectsBHO : ObjectsBVE)[0];
            x1 = r.X1, y1 = r.Y1, x2 = r.X2, y2 = r.Y2;
            px1 = r.PickerX[0], py1 = r.PickerY[0], px2 = r.PickerX[1], py2 = r.PickerY[1];
        } else {
            const TGerade& r = (*LineArray(c.kind))[0];
            x1 = r.X1, y1 = r.Y1, x2 = r.X2, y2 = r.Y2;
            px1 = r.PickerX[0], py1 = r.PickerY[0], px2 = r.PickerX[1], py2 = r.PickerY[1];
            if (c.kind == kKindGTE) {
                EXPECT_NEAR(Copied(r.Slope), c.slope, 1e-9);
                // The tolerance grows with the expected value: for the vertical line's 1E10 it is
                // 10, and for intercepts up to 1 in size it stays at 1e-9.
                EXPECT_NEAR(Copied(r.Intercept), c.intercept, 1e-9 * std::max(1.0, std::fabs(c.intercept)));
            }
        }
        const bool oneValue = c.kind == kKindGHE || c.kind == kKindGVE;
        EXPECT_NEAR(x1, c.ex1, c.near);
        EXPECT_NEAR(px1, c.ex1, c.near);
        // Lines parallel to an axis are defined by X1 and its picker alone, so the remaining
        // expected values in their rows are only fillers and are not compared.
        if (oneValue) continue;
        EXPECT_NEAR(y1, c.ey1, c.near);
        EXPECT_NEAR(x2, c.ex2, c.near);
        EXPECT_NEAR(y2, c.ey2, c.near);
        EXPECT_NEAR(py1, c.ey1, c.near);
        EXPECT_NEAR(px2, c.ex2, c.near);
        EXPECT_NEAR(py2, c.ey2, c.near);
    }
}

// Two styles that an image does not take from its source: the fill flag of a single range, set
// through the dialog, and the font of a text, tested by calling the image functions directly.
TEST_F(AffineLineImagesTest, OneRangeTakesTheFillCheckBoxAndATextTheDialogsFont) {
    TBereich& h = New(kKindBHO, ObjectsBHO);
    h.Y1 = h.PickerY[0] = 1, h.Y2 = h.PickerY[1] = 3, h.Filled = 0, h.FillColor = 0x00FF00;
    Open(Dialog::Stretching, {"BHO-0"}, [](Form& f) {
        EXPECT_TRUE(Visible(f, "Chb_Fuell"));
        auto& d = static_cast<StretchingDialog&>(f);
        EXPECT_FALSE(d.Chb_Fuell->Checked());
        d.Chb_Fuell->SetChecked(true);
        Keep(f, true);
        // Only the centre's y matters to a horizontal range: from y = 2 by 2 the bounds 1 and 3 go
        // to 0 and 4. The 10 in x must have no influence.
        test::SetText(f, "Ed_A", QStringLiteral("10"));
        test::SetText(f, "Ed_B", QStringLiteral("2"));
        test::SetText(f, "Ed_C", QStringLiteral("2"));
        test::Click(f, "Btn_Ok");
    });
    ASSERT_EQ(LastIndexBHO, 1);
    EXPECT_EQ(Copied(ObjectsBHO[1].Filled), 1);
    EXPECT_EQ(Copied(ObjectsBHO[1].Y1), 0.0);
    EXPECT_EQ(Copied(ObjectsBHO[1].Y2), 4.0);
    EXPECT_EQ(Copied(ObjectsBHO[0].Filled), 0);

    // A font name of more than 40 characters in the image style keeps its first 40.
    TTextzeile& t = New(kKindTEE, ObjectsTEE);
    t.X = t.MainPointX = 2, t.Y = t.MainPointY = 5;
    t.Text.Set(QStringLiteral("label"));
    ImageStyle style;
    style.TextColor = 0x123456;
    style.FontName = QString(45, QLatin1Char('F'));
    style.FontSize = 14;
    style.FontStyle = 5;
    // The two steps of making an image, in the order they need: the append supplies the index, and
    // the map then fills the object at that index. Appending can move the elements of the vector,
    // so the source reference `t` is not used again and the image is fetched only afterwards.
    const std::int32_t image = AppendImageObject(kKindTEE, 0, style);
    MapObjectImage(kKindTEE, 0, image, true, AffineMap{});
    const TTextzeile& ti = ObjectsTEE[static_cast<std::size_t>(image)];
    EXPECT_EQ(ti.FontName.Value(), QString(40, QLatin1Char('F')));
    EXPECT_EQ(Copied(ti.Color), 0x123456);
    EXPECT_EQ(Copied(ti.FontSize), 14);
    EXPECT_EQ(Copied(ti.FontStyle), 5);
    EXPECT_EQ(Copied(ti.MainPointX), 2.0);
    EXPECT_EQ(Copied(ti.MainPointY), 5.0);
    EXPECT_EQ(ti.Text.Value(), QStringLiteral("label"));
}

// Covers the records that hold arrays of 101 places with a count of those in use. Besides the
// mapped points it checks the places beyond the count, so the arrays are filled to the end with
// recognisable values before each map.
class AffineSeriesImagesTest : public AffineDialogTest {
protected:
    // Point i of a series: never level with the centres of the cases, so the
    // similarity's clamped direction plays no part.
    static double Px(int i) { return 2 + i * 0.5; }
    // The smallest y is 1.5, above the centres at y = -2 and y = -1. Point 1, for example, is
    // (2.5; 2.5).
    static double Py(int i) { return 1.5 + i; }
    static constexpr double kUnused = 77;   // what the places beyond the count hold

    template <class R>
    static void FillPoints(R& r, int count) {
        // Fills the records that hold single points, namely the point series, the polyline and the
        // polygon. It goes over all 101 places whatever the count, so that the unused ones hold a
        // known value.
        r.CountOfPoints = count;
        for (int i = 0; i < 101; ++i) {
            const bool used = i < count;
            r.PointsX[i] = r.PointPickerX[i] = used ? Px(i) : kUnused;
            // Beyond the count the y values are 77 + i and so differ from place to place; a copy
            // shifted by one place would be noticed.
            r.PointsY[i] = r.PointPickerY[i] = used ? Py(i) : kUnused + i;
            // 55 stands for turned points left from earlier. Only a similarity may overwrite it,
            // and an image must not inherit it.
            r.TurnedPointsX[i] = 55;
        }
        r.MainPointX = Px(0), r.MainPointY = Py(0);
    }
    template <class R>
    static void FillLines(R& r, int lines) {
        // The line and arrow series store the index of their last line and not a count, so two
        // lines are stored as 1. The point series store the count itself.
        r.LastSegmentIndex = lines - 1;
        for (int i = 0; i < 101; ++i) {
            const bool used = i < lines;
            r.X1[i] = r.StartPickerX[i] = used ? Px(i) : kUnused;
            r.Y1[i] = r.StartPickerY[i] = used ? Py(i) : kUnused;
            // Each line ends 1 to the right of and 2 above its start; ExpectLines builds its
            // expected ends with the same offsets.
            r.X2[i] = r.EndPickerX[i] = used ? Px(i) + 1 : kUnused;
            r.Y2[i] = r.EndPickerY[i] = used ? Py(i) + 2 : kUnused;
            r.TurnedPoint2Y[i] = 55;
        }
        r.MainPointX = Px(0), r.MainPointY = Py(0);
    }
    // Two lines, one arrow, three points with the diameter 6, a polyline of
    // two points and a polygon of all 101.
    static void MakeFigure() {
        // The counts are chosen for the loop limits: one line, two lines or points, three points,
        // and a polygon that uses the whole array and so leaves no unused place.
        TLinienfolge& l = New(kKindLFO, ObjectsLFO);
        FillLines(l, 2);
        l.Color = 0x31, l.PenStyle = 1;
        TPfeilfolge& a = New(kKindPFO, ObjectsPFO);
        FillLines(a, 1);
        a.Color = 0x32, a.FillColor = 0x3200, a.HeadFilled = 1;
        TPunktFolge& p = New(kKindPUF, ObjectsPUF);
        FillPoints(p, 3);
        p.PointSize = 6, p.Color = 0x33, p.FillColor = 0x3300, p.FillStyle = 3, p.Filled = 0;
        TPoly& o = New(kKindPOL, ObjectsPOL);
        FillPoints(o, 2);
        o.Color = 0x34, o.PenStyle = 2;
        TPolygon& g = New(kKindPLY, ObjectsPLY);
        FillPoints(g, 101);
        g.Color = 0x35, g.FillColor = 0x3500, g.FillStyle = 6, g.Filled = 1;
        l.OperationParams[0] = a.OperationParams[0] = p.OperationParams[0] = o.OperationParams[0] =
            g.OperationParams[0] = kUnused;
    }
    template <class R>
    static void ExpectProvenance(const R& r, const MapCase& c) {
        // The fields that tell how an object came about, checked in one place for the five series
        // kinds. The expected index 0 holds for an image, whose source is the first of its kind,
        // and for an object mapped in place, which is its own parent.
        EXPECT_EQ(Copied(r.TransformKind), c.number);
        EXPECT_EQ(r.OperationCode.Value(), QString::fromLatin1(c.code));
        EXPECT_EQ(Copied(r.ParentIndex), 0);
        EXPECT_EQ(Copied(r.IsOriginObject), 0);
        EXPECT_EQ(Copied(r.HasAuxLines), 1);
        const double params[5] = {r.OperationParams[3], r.OperationParams[4], r.OperationParams[5],
                                  r.OperationParams[6], r.OperationParams[7]};
        const std::vector<double> expected[] = {{3, 0, 0, 0, 0}, {0, 2, 90, 0, 0}, {0, 0, 0, 0.5, 0}, {0, 0, 0, 0, -2}};
        EXPECT_EQ(std::vector<double>(params, params + 5), expected[static_cast<int>(c.dialog)]);
        EXPECT_EQ(Copied(r.StretchingPointX), c.dialog == Dialog::Stretching ? 1.0 : 0.0);
        EXPECT_EQ(Copied(r.SimilarityPointY), c.dialog == Dialog::Similarity ? -1.0 : 0.0);
        EXPECT_EQ(Copied(r.MarkStretchingPoint), 0);
    }
    template <class R>
    static void ExpectPoints(const R& r, const R& source, const MapCase& c, bool keep, int count) {
        // Compares all 101 places, in use or not. The ASSERTs leave only this function at the
        // first wrong place, which prevents a long list of repeated failures while the calling
        // test goes on with the other kinds.
        const bool similarity = c.dialog == Dialog::Similarity;
        for (int i = 0; i < 101; ++i) {
            SCOPED_TRACE(i);
            if (i < count) {
                double ex, ey, tx, ty;
                c.matrix.Apply(Px(i), Py(i), ex, ey);
                // Calculated for every map, but meaningful only for the similarity; the others
                // have a zero matrix here and do not look at tx and ty.
                c.turn.Apply(Px(i), Py(i), tx, ty);
                ASSERT_NEAR(Copied(r.PointsX[i]), ex, 1e-9);
                ASSERT_NEAR(Copied(r.PointsY[i]), ey, 1e-9);
                ASSERT_NEAR(Copied(r.PointPickerX[i]), ex, 1e-9);
                ASSERT_NEAR(Copied(r.PointPickerY[i]), ey, 1e-9);
                if (similarity) {
                    ASSERT_NEAR(Copied(r.TurnedPointsX[i]), tx, 1e-9);
                    ASSERT_NEAR(Copied(r.TurnedPointsY[i]), ty, 1e-9);
                } else {
                    // Only the similarity writes the turned points: in place they stay, an image has its slot's.
                    ASSERT_EQ(Copied(r.TurnedPointsX[i]), keep ? 0.0 : 55.0);
                }
            } else {
                // An image takes over the coordinate arrays as a whole, so the values beyond the
                // count appear in it unchanged and, above all, unmapped.
                ASSERT_EQ(Copied(r.PointsX[i]), kUnused);
                ASSERT_EQ(Copied(r.PointsY[i]), kUnused + i);
                // The pickers of the places not in use are not copied into an image.
                ASSERT_EQ(Copied(r.PointPickerX[i]), keep ? 0.0 : kUnused);
                ASSERT_EQ(Copied(r.TurnedPointsX[i]), keep ? 0.0 : 55.0);
            }
        }
        double ex, ey;
        // The main point is the first point, (2; 1.5). The stretching sends it to (4; 8.5), the
        // similarity to (-4; 1).
        c.matrix.Apply(Px(0), Py(0), ex, ey);
        EXPECT_NEAR(Copied(r.MainPointX), ex, 1e-12);
        EXPECT_NEAR(Copied(r.MainPointY), ey, 1e-12);
        EXPECT_EQ(Copied(r.CountOfPoints), count);
        EXPECT_EQ(Copied(r.Color), Copied(source.Color));
        EXPECT_EQ(Copied(r.PenStyle), Copied(source.PenStyle));
        // In place `source` and `r` are the same record, so the untouched source can be checked
        // only when there is an image.
        if (keep) {
            EXPECT_EQ(Copied(source.PointsX[0]), Px(0));
        }
        ExpectProvenance(r, c);
    }
    template <class R>
    static void ExpectLines(const R& r, const MapCase& c, bool keep, int lines) {
        // The counterpart of ExpectPoints for records with two points per line. It has no source
        // parameter, so the caller compares the styles itself.
        const bool similarity = c.dialog == Dialog::Similarity;
        for (int i = 0; i < 101; ++i) {
            SCOPED_TRACE(i);
            if (i < lines) {
                double sx, sy, ex, ey;
                c.matrix.Apply(Px(i), Py(i), sx, sy);
                c.matrix.Apply(Px(i) + 1, Py(i) + 2, ex, ey);
                ASSERT_NEAR(Copied(r.X1[i]), sx, 1e-9);
                ASSERT_NEAR(Copied(r.Y1[i]), sy, 1e-9);
                ASSERT_NEAR(Copied(r.X2[i]), ex, 1e-9);
                ASSERT_NEAR(Copied(r.Y2[i]), ey, 1e-9);
                ASSERT_NEAR(Copied(r.StartPickerX[i]), sx, 1e-9);
                ASSERT_NEAR(Copied(r.StartPickerY[i]), sy, 1e-9);
                ASSERT_NEAR(Copied(r.EndPickerX[i]), ex, 1e-9);
                ASSERT_NEAR(Copied(r.EndPickerY[i]), ey, 1e-9);
                if (similarity) {
                    c.turn.Apply(Px(i), Py(i), sx, sy);
                    c.turn.Apply(Px(i) + 1, Py(i) + 2, ex, ey);
                    ASSERT_NEAR(Copied(r.TurnedPoint1X[i]), sx, 1e-9);
                    ASSERT_NEAR(Copied(r.TurnedPoint1Y[i]), sy, 1e-9);
                    ASSERT_NEAR(Copied(r.TurnedPoint2X[i]), ex, 1e-9);
                    ASSERT_NEAR(Copied(r.TurnedPoint2Y[i]), ey, 1e-9);
                } else {
                    // TurnedPoint2Y is the one turned array that FillLines presets, so it stands
                    // for the four when they must not have been written.
                    ASSERT_EQ(Copied(r.TurnedPoint2Y[i]), keep ? 0.0 : 55.0);
                }
            } else {
                ASSERT_EQ(Copied(r.X1[i]), kUnused);
                ASSERT_EQ(Copied(r.Y2[i]), kUnused);
                ASSERT_EQ(Copied(r.EndPickerY[i]), keep ? 0.0 : kUnused);
                ASSERT_EQ(Copied(r.TurnedPoint2Y[i]), keep ? 0.0 : 55.0);
            }
        }
        double ex, ey;
        c.matrix.Apply(Px(0), Py(0), ex, ey);
        EXPECT_NEAR(Copied(r.MainPointX), ex, 1e-12);
        EXPECT_NEAR(Copied(r.MainPointY), ey, 1e-12);
        EXPECT_EQ(Copied(r.LastSegmentIndex), lines - 1);
        ExpectProvenance(r, c);
    }
};

TEST_F(AffineSeriesImagesTest, EveryPointInUseGoesWhereTheMatrixSendsItAsImagesOrInPlace) {
    for (const MapCase& c : kMapCases) {
        for (bool keep : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.code << (keep ? " images" : " in place"));
            ClearObjectStore();
            ObjectNames->clear();
            TransformDone = 0;
            MakeFigure();
            Open(c.dialog, {"LFO-0", "PFO-0", "PUF-0", "POL-0", "PLY-0"}, [&](Form& f) {
                Keep(f, keep);
                for (const auto& [edit, text] : c.edits) test::SetText(f, edit, QString::fromLatin1(text));
                test::Click(f, "Btn_Ok");
            });
            EXPECT_EQ(TransformDone, 1);
            const std::size_t at = keep ? 1 : 0;
            ASSERT_EQ(ObjectNames->size(), keep ? 10 : 5);
            if (keep) {
                EXPECT_EQ(ObjectNames->mid(5), (QStringList{QStringLiteral("LFO-1"), QStringLiteral("PFO-1"),
                                                            QStringLiteral("PUF-1"), QStringLiteral("POL-1"),
                                                            QStringLiteral("PLY-1")}));
            }
            // The polygon is the last of the selection. Checking its array before the blocks below
            // keeps a missing image from being read at index `at`.
            ASSERT_EQ(ObjectsPLY.size(), at + 2);
            {
                SCOPED_TRACE("LFO");
                ExpectLines(ObjectsLFO[at], c, keep, 2);
                EXPECT_EQ(Copied(ObjectsLFO[at].Color), 0x31);
                EXPECT_EQ(Copied(ObjectsLFO[at].PenStyle), 1);
            }
            {
                SCOPED_TRACE("PFO");
                const TPfeilfolge& a = ObjectsPFO[at];
                ExpectLines(a, c, keep, 1);
                // Several objects: the heads are filled as the source's.
                EXPECT_EQ(Copied(a.FillColor), 0x3200);
                EXPECT_EQ(Copied(a.HeadFilled), 1);
            }
            {
                SCOPED_TRACE("PUF");
                const TPunktFolge& p = ObjectsPUF[at];
                // The source is passed along for the style comparison. With one of three points
                // out of 101 places in use at most, this kind also tests the unused places.
                ExpectPoints(p, ObjectsPUF[0], c, keep, 3);
                EXPECT_EQ(Copied(p.PointSize), 6.0);   // a stretched series keeps its dot size
                EXPECT_EQ(Copied(p.FillColor), 0x3300);
                EXPECT_EQ(Copied(p.FillStyle), 3);
                EXPECT_EQ(Copied(p.Filled), 0);
            }
            {
                SCOPED_TRACE("POL");
                ExpectPoints(ObjectsPOL[at], ObjectsPOL[0], c, keep, 2);
            }
            {
                SCOPED_TRACE("PLY");
                const TPolygon& g = ObjectsPLY[at];
                ExpectPoints(g, ObjectsPLY[0], c, keep, 101);
                EXPECT_EQ(Copied(g.FillColor), 0x3500);
                EXPECT_EQ(Copied(g.FillStyle), 6);
                EXPECT_EQ(Copied(g.Filled), 1);
                EXPECT_EQ(Copied(g.Hidden), 0);
            }
            // The translation's fields: the object's own in place, the image's empty slot otherwise.
            EXPECT_EQ(Copied(ObjectsPLY[at].OperationParams[0]), keep ? 0.0 : kUnused);
            EXPECT_EQ(Copied(ObjectsLFO[at].OperationParams[0]), keep ? 0.0 : kUnused);
        }
    }
}

TEST_F(AffineSeriesImagesTest, TheWorkedExamplesOfPolygonsAndTheCountsBeyondTheArrays) {
    // The unit square sheared along x and along y by 1.
    const struct {
        // Corners in the order (0; 0), (1; 0), (1; 1), (0; 1). Along x each x becomes x + y, so
        // the upper two move to 2 and 1; along y each y becomes y + x, so the right two move to 1
        // and 2.
        Dialog dialog;
        double ex[4], ey[4];
    } shears[] = {{Dialog::ShearingX, {0, 1, 2, 1}, {0, 0, 1, 1}}, {Dialog::ShearingY, {0, 1, 1, 0}, {0, 1, 2, 1}}};
    for (const auto& s : shears) {
        ClearObjectStore();
        ObjectNames->clear();
        TPolygon& g = New(kKindPLY, ObjectsPLY);
        const double sx[4] = {0, 1, 1, 0}, sy[4] = {0, 0, 1, 1};
        g.CountOfPoints = 4;
        for (int i = 0; i < 4; ++i) g.PointsX[i] = g.PointPickerX[i] = sx[i], g.PointsY[i] = g.PointPickerY[i] = sy[i];
        Open(s.dialog, {"PLY-0"}, [](Form& f) {
            test::SetText(f, "Ed_A", QStringLiteral("1"));
            test::Click(f, "Btn_Ok");
        });
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Copied(ObjectsPLY[0].PointsX[i]), s.ex[i]) << i;
            EXPECT_EQ(Copied(ObjectsPLY[0].PointsY[i]), s.ey[i]) << i;
            EXPECT_EQ(Copied(ObjectsPLY[0].PointPickerY[i]), s.ey[i]) << i;
        }
    }
    // By -1 about P = (2; 1) every point and picker is reflected through P;
    // by 90 and 1 about P, P + (1; 0) goes to P + (0; 1) and the turned points are the points.
    ClearObjectStore();
    ObjectNames->clear();
    TPoly& o = New(kKindPOL, ObjectsPOL);
    o.CountOfPoints = 2;
    // Reflecting through (2; 1) gives 2*2 - x and 2*1 - y: (5; 3) goes to (-1; -1) and (3; 2) to
    // (1; 0).
    o.PointsX[0] = o.PointPickerX[0] = o.MainPointX = 5, o.PointsY[0] = o.PointPickerY[0] = o.MainPointY = 3;
    o.PointsX[1] = o.PointPickerX[1] = 3, o.PointsY[1] = o.PointPickerY[1] = 2;
    Open(Dialog::Stretching, {"POL-0"}, [](Form& f) {
        test::SetText(f, "Ed_A", QStringLiteral("2"));
        test::SetText(f, "Ed_B", QStringLiteral("1"));
        test::SetText(f, "Ed_C", QStringLiteral("-1"));
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(Copied(ObjectsPOL[0].PointsX[0]), -1.0);
    EXPECT_EQ(Copied(ObjectsPOL[0].PointsY[0]), -1.0);
    EXPECT_EQ(Copied(ObjectsPOL[0].MainPointX), -1.0);
    EXPECT_EQ(Copied(ObjectsPOL[0].PointPickerX[1]), 1.0);
    EXPECT_EQ(Copied(ObjectsPOL[0].PointPickerY[1]), 0.0);
    // This turn starts from the reflected points left by the dialog above, not from the first
    // coordinates. With factor 1 the finished points and the turned points must be equal.
    Open(Dialog::Similarity, {"POL-0"}, [](Form& f) {
        test::SetText(f, "Ed_A", QStringLiteral("2"));
        test::SetText(f, "Ed_B", QStringLiteral("1"));
        test::SetText(f, "Ed_C", QStringLiteral("90"));
        test::SetText(f, "Ed_D", QStringLiteral("1"));
        test::Click(f, "Btn_Ok");
    });
    // (-1; -1) = P + (-3; -2) turns to P + (2; -3) = (4; -2); (1; 0) = P + (-1; -1) to P + (1; -1) = (3; 0).
    EXPECT_NEAR(Copied(ObjectsPOL[0].PointsX[0]), 4, 1e-12);
    EXPECT_NEAR(Copied(ObjectsPOL[0].PointsY[0]), -2, 1e-12);
    EXPECT_NEAR(Copied(ObjectsPOL[0].PointsX[1]), 3, 1e-12);
    EXPECT_NEAR(Copied(ObjectsPOL[0].PointsY[1]), 0, 1e-12);
    EXPECT_NEAR(Copied(ObjectsPOL[0].TurnedPointsX[0]), 4, 1e-12);
    EXPECT_NEAR(Copied(ObjectsPOL[0].TurnedPointsY[0]), -2, 1e-12);
    EXPECT_NEAR(Copied(ObjectsPOL[0].TurnedPointsX[1]), 3, 1e-12);
    EXPECT_NEAR(Copied(ObjectsPOL[0].TurnedPointsY[1]), 0, 1e-12);
    EXPECT_EQ(Copied(ObjectsPOL[0].ParentIndex), 0);   // its own parent

    // Counts beyond the 101 places are taken as 101; a negative count maps no point.
    ClearObjectStore();
    ObjectNames->clear();
    TPunktFolge& p = New(kKindPUF, ObjectsPUF);
    // Both limits lie beyond the last place, 100. The test expects that place to be mapped like
    // the others, and nothing is read behind it.
    p.CountOfPoints = 150;
    for (int i = 0; i < 101; ++i) p.PointsX[i] = p.PointPickerX[i] = i, p.PointsY[i] = p.PointPickerY[i] = 1;
    TLinienfolge& l = New(kKindLFO, ObjectsLFO);
    l.LastSegmentIndex = 200;
    for (int i = 0; i < 101; ++i) l.X1[i] = l.X2[i] = l.StartPickerX[i] = l.EndPickerX[i] = i;
    TPoly& n = New(kKindPOL, ObjectsPOL);
    n.CountOfPoints = -3;
    // The image must show this 4 again: the coordinate is copied, but with a count of -3 it is not
    // doubled to 8. The image is still recorded as a stretching.
    n.PointsX[0] = n.PointPickerX[0] = 4;
    Open(Dialog::Stretching, {"PUF-0", "LFO-0", "POL-0"}, [](Form& f) {
        Keep(f, true);
        test::SetText(f, "Ed_A", QStringLiteral("0"));
        test::SetText(f, "Ed_B", QStringLiteral("0"));
        test::SetText(f, "Ed_C", QStringLiteral("2"));
        test::Click(f, "Btn_Ok");
    });
    ASSERT_EQ(LastIndexPUF, 1);
    EXPECT_EQ(Copied(ObjectsPUF[1].PointsX[100]), 200.0);
    EXPECT_EQ(Copied(ObjectsPUF[1].PointPickerX[100]), 200.0);
    EXPECT_EQ(Copied(ObjectsPUF[1].PointsY[100]), 2.0);
    EXPECT_EQ(Copied(ObjectsPUF[0].PointsX[100]), 100.0);
    EXPECT_EQ(Copied(ObjectsLFO[1].X2[100]), 200.0);
    EXPECT_EQ(Copied(ObjectsLFO[1].EndPickerX[100]), 200.0);
    EXPECT_EQ(Copied(ObjectsPOL[1].PointsX[0]), 4.0);
    EXPECT_EQ(Copied(ObjectsPOL[1].TransformKind), 5);
}

// The opposite direction to the arrow and the range: the source is filled and the box starts
// checked, and unchecking it must give an unfilled image.
TEST_F(AffineSeriesImagesTest, OneSeriesTakesTheFillCheckBox) {
    TPunktFolge& p = New(kKindPUF, ObjectsPUF);
    FillPoints(p, 2);
    p.Filled = 1;
    Open(Dialog::ShearingY, {"PUF-0"}, [](Form& f) {
        auto& d = static_cast<ShearYDialog&>(f);
        EXPECT_TRUE(d.Chb_Fuell->Checked());
        d.Chb_Fuell->SetChecked(false);
        Keep(f, true);
        test::SetText(f, "Ed_A", QStringLiteral("1"));
        test::Click(f, "Btn_Ok");
    });
    ASSERT_EQ(LastIndexPUF, 1);
    EXPECT_EQ(Copied(ObjectsPUF[1].Filled), 0);
    // Shearing along y by 1 adds x to y, so point 1 goes from y = 2.5 to 2.5 + 2.5 = 5.
    EXPECT_EQ(Copied(ObjectsPUF[1].PointsY[1]), Py(1) + Px(1));
}

// The same check of the layout as for the points and segments, for five more record types. One
// stretching from (1; 1) by 2 maps them all together, so each expected number is 2v - 1 for an old
// coordinate v.
TEST_F(AffineDialogTest, LineAndSeriesImagesSavedToTheObjectFileReadBackAtTheFileOffsets) {
    TGerade& g = New(kKindGSE, ObjectsGSE);
    g.X1 = g.PickerX[0] = 1, g.Y1 = g.PickerY[0] = 1, g.X2 = g.PickerX[1] = 2, g.Y2 = g.PickerY[1] = 3;
    TGerade& t = New(kKindGTE, ObjectsGTE);
    t.X1 = t.PickerX[0] = 1, t.Y1 = t.PickerY[0] = 3, t.X2 = t.PickerX[1] = 2, t.Y2 = t.PickerY[1] = 5;
    t.Slope = 2, t.Intercept = 1;
    TBereich& b = New(kKindBVE, ObjectsBVE);
    b.X1 = b.PickerX[0] = 1, b.X2 = b.PickerX[1] = 3;
    TPolygon& p = New(kKindPLY, ObjectsPLY);
    p.CountOfPoints = 3;
    const double px[3] = {1, 3, 2}, py[3] = {1, 1, 4};
    for (int i = 0; i < 3; ++i) p.PointsX[i] = p.PointPickerX[i] = px[i], p.PointsY[i] = p.PointPickerY[i] = py[i];
    p.MainPointX = 1, p.MainPointY = 1;
    TLinienfolge& l = New(kKindLFO, ObjectsLFO);
    l.LastSegmentIndex = 0;
    l.X1[0] = l.StartPickerX[0] = 1, l.Y1[0] = l.StartPickerY[0] = 2, l.X2[0] = l.EndPickerX[0] = 3,
    l.Y2[0] = l.EndPickerY[0] = 1;
    Open(Dialog::Stretching, {"GSE-0", "GTE-0", "BVE-0", "PLY-0", "LFO-0"}, [](Form& f) {
        Keep(f, true);
        test::SetText(f, "Ed_A", QStringLiteral("1"));
        test::SetText(f, "Ed_B", QStringLiteral("1"));
        test::SetText(f, "Ed_C", QStringLiteral("2"));
        test::Click(f, "Btn_Ok");
    });
    const ObjectFileSwitches switches;
    const QByteArray bytes = ObjectFileBytes(switches);
    ClearObjectStore();
    ObjectNames->clear();
    ObjectFileSwitches read;
    ASSERT_TRUE(ReadObjectFileBytes(bytes, read));
    EXPECT_EQ(ObjectNames->size(), 10);
    EXPECT_EQ(ObjectNames->mid(5), (QStringList{QStringLiteral("GSE-1"), QStringLiteral("GTE-1"),
                                                QStringLiteral("BVE-1"), QStringLiteral("PLY-1"),
                                                QStringLiteral("LFO-1")}));
    ASSERT_EQ(LastIndexGSE, 1);
    ASSERT_EQ(LastIndexPLY, 1);
    // The value's type selects what is read, as in the test of the points and segments; a char is
    // used here as well, for the first letter of the operation code.
    auto field = [](const auto& record, int offset, auto value) {
        std::memcpy(&value, reinterpret_cast<const char*>(&record) + offset, sizeof value);
        return value;
    };
    // From (1; 1) by 2: (1; 1) - (2; 3) goes to (1; 1) - (3; 5).
    const TGerade& gi = ObjectsGSE[1];
    EXPECT_EQ(field(gi, 14, 0.0), 3.0);    // PointX2
    EXPECT_EQ(field(gi, 30, 0.0), 5.0);    // PointY2
    EXPECT_EQ(field(gi, 136, 0.0), 3.0);   // PickerX2
    EXPECT_EQ(field(gi, 152, 0.0), 5.0);   // PickerY2
    EXPECT_EQ(field(gi, 61, std::uint8_t{}), 1);   // "S" has the length 1
    EXPECT_EQ(field(gi, 62, char{}), 'S');
    // The stretching factor, slot 3 of OperationParams in this record.
    EXPECT_EQ(field(gi, 88, 0.0), 2.0);
    EXPECT_EQ(field(gi, 228, std::uint8_t{}), 0);
    EXPECT_EQ(field(gi, 229, std::uint8_t{}), 1);
    EXPECT_EQ(field(gi, 230, std::int32_t{}), 0);
    EXPECT_EQ(field(gi, 234, std::uint8_t{}), 5);
    EXPECT_EQ(field(gi, 299, 0.0), 1.0);
    EXPECT_EQ(field(gi, 307, 0.0), 1.0);
    // y = 2x + 1 from (1; 1) by 2 is y = 2x + 3: (1; 5) - (3; 9).
    const TGerade& ti = ObjectsGTE[1];
    // Slope and intercept of the image. A uniform stretching keeps the slope at 2; the intercept
    // follows from the mapped start: 5 - 2*1 = 3.
    EXPECT_EQ(field(ti, 45, 0.0), 2.0);
    EXPECT_EQ(field(ti, 53, 0.0), 3.0);
    EXPECT_EQ(field(ti, 22, 0.0), 5.0);
    EXPECT_EQ(field(ti, 234, std::uint8_t{}), 0);   // no provenance
    // x = 1 and x = 3 from (1; 1) by 2: x = 1 and x = 5.
    const TBereich& bi = ObjectsBVE[1];
    EXPECT_EQ(field(bi, 13, 0.0), 1.0);
    EXPECT_EQ(field(bi, 21, 0.0), 5.0);
    EXPECT_EQ(field(bi, 54, 0.0), 5.0);
    // The triangle (1; 1), (3; 1), (2; 4) goes to (1; 1), (5; 1), (3; 7).
    const TPolygon& pi = ObjectsPLY[1];
    // An array element lies at the array's offset plus 8 per place, so this is PointsX[1]. The y
    // array begins 808 bytes later, which is 101 doubles, and the line below reads its place 2.
    EXPECT_EQ(field(pi, 13 + 8, 0.0), 5.0);
    EXPECT_EQ(field(pi, 821 + 16, 0.0), 7.0);
    EXPECT_EQ(field(pi, 1673 + 16, 0.0), 3.0);   // PointPickerX[2]
    EXPECT_EQ(field(pi, 1633, 0.0), 1.0);        // the main picker
    // The count of points, which the image shares with its source.
    EXPECT_EQ(field(pi, 9862, std::int32_t{}), 3);
    EXPECT_EQ(field(pi, 9820, 0.0), 2.0);
    EXPECT_EQ(field(pi, 9860, std::uint8_t{}), 0);
    EXPECT_EQ(field(pi, 9871, std::int32_t{}), 0);
    EXPECT_EQ(field(pi, 9875, std::uint8_t{}), 5);
    EXPECT_EQ(field(pi, 9940, 0.0), 1.0);
    // (1; 2) - (3; 1) goes to (1; 3) - (5; 1).
    const TLinienfolge& li = ObjectsLFO[1];
    // The start's y, and 808 bytes further the end's x: each coordinate of the lines has its own
    // array of 101 doubles.
    EXPECT_EQ(field(li, 815, 0.0), 3.0);
    EXPECT_EQ(field(li, 1623, 0.0), 5.0);
    EXPECT_EQ(field(li, 5774, 0.0), 1.0);   // EndPickerY[0]
    // The index of the last line, 0 for a single line.
    EXPECT_EQ(field(li, 19552, std::int32_t{}), 0);
    EXPECT_EQ(field(li, 3270, 0.0), 2.0);
    EXPECT_EQ(field(li, 19565, std::uint8_t{}), 5);
    EXPECT_EQ(field(li, 19561, std::int32_t{}), 0);
}

// Factor 3 is used instead of 1 so that the turned points and the finished points differ and
// cannot stand in for one another.
TEST_F(AffineDialogTest, ASimilarityImageOfASeriesKeepsItsTurnedPointsInTheObjectFile) {
    TPfeilfolge& a = New(kKindPFO, ObjectsPFO);
    a.LastSegmentIndex = 0;
    a.X1[0] = a.StartPickerX[0] = 1, a.Y1[0] = a.StartPickerY[0] = 1;
    a.X2[0] = a.EndPickerX[0] = 2, a.Y2[0] = a.EndPickerY[0] = 3;
    Open(Dialog::Similarity, {"PFO-0"}, [](Form& f) {
        Keep(f, true);
        test::SetText(f, "Ed_A", QStringLiteral("0"));
        test::SetText(f, "Ed_B", QStringLiteral("0"));
        test::SetText(f, "Ed_C", QStringLiteral("90"));
        test::SetText(f, "Ed_D", QStringLiteral("3"));
        test::Click(f, "Btn_Ok");
    });
    const QByteArray bytes = ObjectFileBytes(ObjectFileSwitches{});
    ClearObjectStore();
    ObjectNames->clear();
    ObjectFileSwitches read;
    ASSERT_TRUE(ReadObjectFileBytes(bytes, read));
    ASSERT_EQ(LastIndexPFO, 1);
    // Reads doubles only, which is enough here because the operation code is checked through its
    // member.
    auto field = [](const auto& record, int offset) {
        double v;
        std::memcpy(&v, reinterpret_cast<const char*>(&record) + offset, sizeof v);
        return v;
    };
    // (1; 1) turns to (-1; 1), then (-3; 3); (2; 3) to (-3; 2), then (-9; 6).
    const TPfeilfolge& ai = ObjectsPFO[1];
    // The four coordinate arrays follow each other at distances of 808 bytes, in the order x and y
    // of the starts, then x and y of the ends. The turned points checked below have the same
    // arrangement, beginning at 19667.
    EXPECT_NEAR(field(ai, 12), -3, 1e-12);
    EXPECT_NEAR(field(ai, 820), 3, 1e-12);
    EXPECT_NEAR(field(ai, 1628), -9, 1e-12);
    EXPECT_NEAR(field(ai, 2436), 6, 1e-12);
    EXPECT_NEAR(field(ai, 19667), -1, 1e-12);
    EXPECT_NEAR(field(ai, 20475), 1, 1e-12);
    EXPECT_NEAR(field(ai, 21283), -3, 1e-12);
    EXPECT_NEAR(field(ai, 22091), 2, 1e-12);
    EXPECT_EQ(ai.OperationCode.Value(), QStringLiteral("DS"));
    // The factor, and eight bytes later the angle in degrees, both as typed into the dialog.
    EXPECT_EQ(field(ai, 19527), 3.0);
    EXPECT_EQ(field(ai, 19535), 90.0);
}

}  // namespace
}  // namespace kv
