// The translation's geometry kind by kind, on records laid out by hand: what
// moves, what is set from the moved values and what stays.
#include <gtest/gtest.h>

#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/Translation.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

using test::Copied;

// Fills records by hand in the global object lists, shifts them with TranslateObject and compares
// the fields with values worked out on paper. A test takes a slot through New, sets the fields its
// case needs, translates by kind and index, and reads the record back from the list. The lists and
// ObjectNames outlive a test, so the store is cleared before and after each one; the calls rely on
// this when they pass index 0. The numbers are exact in binary, which is why doubles can be
// compared with EXPECT_EQ.
class TranslationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // New appends through this pointer, so the list has to exist before a test takes its first
        // record.
        ObjectNames = std::make_unique<QStringList>();
        ClearObjectStore();
    }
    void TearDown() override { ClearObjectStore(); }
    // Takes the next index of the kind, enters the object's name and returns the live record to be
    // filled. The kind and the vector must belong together, as the index is used on the vector
    // unchecked. The reference is good only until that vector reallocates; tests with two objects
    // take them from different vectors.
    template <class R>
    static R& New(int kind, std::vector<R>& live) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
        return live[static_cast<std::size_t>(i)];
    }
};

TEST_F(TranslationTest, ZeroVectorIsRefusedAndOneZeroComponentIsNot) {
    EXPECT_TRUE(TranslationRefused(0.0, 0.0));
    // Negative zero compares equal to zero, so its sign must not let the vector through.
    EXPECT_TRUE(TranslationRefused(-0.0, 0.0));
    // A tiny but nonzero component counts as a movement: a tolerance around zero would refuse it.
    EXPECT_FALSE(TranslationRefused(0.0, 1e-300));
    EXPECT_FALSE(TranslationRefused(-2.0, 0.0));
}

TEST_F(TranslationTest, CirclesMoveCentreAndPickersAndKeepTheRadius) {
    TKreis& c = New(kKindKRE, ObjectsKRE);
    c.CentreX = 1;
    c.CentreY = 2;
    c.Radius = 3;
    c.MainPointX = 1;
    c.MainPointY = 2;
    // These positions do not lie on the circle of radius 3, so the results show that each picker
    // is shifted by the vector and not set again from centre and radius.
    for (int i = 0; i < 4; ++i) {
        c.SidePointsX[i] = i;
        c.SidePointsY[i] = -i;
    }
    // The components differ in size and sign, so swapped axes would show: (1, 2) must become (1.5,
    // 0.75).
    TranslateObject(kKindKRE, 0, 0.5, -1.25);
    const TKreis& r = ObjectsKRE[0];
    EXPECT_EQ(Copied(r.CentreX), 1.5);
    EXPECT_EQ(Copied(r.CentreY), 0.75);
    EXPECT_EQ(Copied(r.Radius), 3.0);
    EXPECT_EQ(Copied(r.MainPointX), 1.5);
    EXPECT_EQ(Copied(r.MainPointY), 0.75);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Copied(r.SidePointsX[i]), i + 0.5);
        EXPECT_EQ(Copied(r.SidePointsY[i]), -i - 1.25);
    }
}

TEST_F(TranslationTest, CircleThroughThreePointsMovesItsDefiningPointsAndPickerCopies) {
    TKreis& c = New(kKindKDP, ObjectsKDP);
    c.PassPointX[0] = 0, c.PassPointY[0] = 0, c.PassPointX[1] = 2, c.PassPointY[1] = 0;
    c.PassPointX[2] = 0, c.PassPointY[2] = 2;
    // The circle through the three points has radius sqrt(2), not 1.5. The 1.5 expected at the end
    // therefore shows that the radius is kept and not computed again from the moved points.
    c.CentreX = 1, c.CentreY = 1, c.Radius = 1.5;
    // Differs from the third pass point (0, 2) on purpose: shifted by itself it gives (5, 7),
    // while a copy of the moved pass point would give (1, 4).
    c.DragRefPointX[2] = 4, c.DragRefPointY[2] = 5;
    c.DragRefCentreX = 1, c.DragRefCentreY = 1;
    TranslateObject(kKindKDP, 0, 1, 2);
    const TKreis& r = ObjectsKDP[0];
    EXPECT_EQ(Copied(r.PassPointX[1]), 3.0);
    EXPECT_EQ(Copied(r.PassPointY[2]), 4.0);
    EXPECT_EQ(Copied(r.CentreX), 2.0);
    EXPECT_EQ(Copied(r.CentreY), 3.0);
    EXPECT_EQ(Copied(r.DragRefPointX[2]), 5.0);
    EXPECT_EQ(Copied(r.DragRefPointY[2]), 7.0);
    EXPECT_EQ(Copied(r.DragRefCentreX), 2.0);
    EXPECT_EQ(Copied(r.DragRefCentreY), 3.0);
    EXPECT_EQ(Copied(r.Radius), 1.5);
}

TEST_F(TranslationTest, CoordinateFormCircleGetsItsNewEquationConstant) {
    // x^2 + y^2 + 2x - 6y = 6: centre (-1, 3), r^2 = 16.
    TKreis& c = New(kKindKKO, ObjectsKKO);
    c.CentreX = -1, c.CentreY = 3, c.Radius = 4;
    c.EquationCentreX = -1, c.EquationCentreY = 3, c.EquationRadiusSquare = 16, c.EquationC = 6;
    TranslateObject(kKindKKO, 0, 2, -1);
    const TKreis& r = ObjectsKKO[0];
    EXPECT_EQ(Copied(r.EquationCentreX), 1.0);
    EXPECT_EQ(Copied(r.EquationCentreY), 2.0);
    EXPECT_EQ(Copied(r.EquationRadiusSquare), 16.0);
    // Set from the moved centre and the kept square of the radius, 1 + 4 - 16 = -11, and not by
    // shifting the old constant.
    EXPECT_EQ(Copied(r.EquationC), 1.0 + 4.0 - 16.0);
    EXPECT_EQ(Copied(r.MainPointX), 1.0);
    EXPECT_EQ(Copied(r.MainPointY), 2.0);
    // Right, top, left and bottom of the circle about (1, 2) with radius 4, in picker order. The
    // test never fills the pickers, so they have to come from centre and radius.
    const double rims[4][2] = {{5, 2}, {1, 6}, {-3, 2}, {1, -2}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Copied(r.SidePointsX[i]), rims[i][0]) << i;
        EXPECT_EQ(Copied(r.SidePointsY[i]), rims[i][1]) << i;
    }
}

TEST_F(TranslationTest, HorizontalAndVerticalLinesMoveAcrossAndTheirPickersAlong) {
    TGerade& h = New(kKindGHE, ObjectsGHE);
    h.X1 = 1;    // y of the line
    h.Y1 = -2;   // x of the picker's resting place
    TGerade& v = New(kKindGVE, ObjectsGVE);
    v.X1 = 4;    // x of the line
    v.Y1 = 0.5;  // y of the picker's resting place
    // A horizontal line takes only the y component, 1 + 2 = 3; the x component 3 moves just its
    // picker. For the vertical line it is the other way round.
    TranslateObject(kKindGHE, 0, 3, 2);
    TranslateObject(kKindGVE, 0, 3, 2);
    EXPECT_EQ(Copied(ObjectsGHE[0].X1), 3.0);
    // The resting place stays at -2 although the picker goes to -2 + 3 = 1.
    EXPECT_EQ(Copied(ObjectsGHE[0].Y1), -2.0);
    EXPECT_EQ(Copied(ObjectsGHE[0].PickerX[0]), 3.0);   // the picker's y
    EXPECT_EQ(Copied(ObjectsGHE[0].PickerY[0]), 1.0);   // the picker's x, 3 further along
    EXPECT_EQ(Copied(ObjectsGVE[0].X1), 7.0);
    EXPECT_EQ(Copied(ObjectsGVE[0].PickerX[0]), 7.0);
    EXPECT_EQ(Copied(ObjectsGVE[0].PickerY[0]), 2.5);
}

TEST_F(TranslationTest, TwoPointAndSlopeLinesKeepTheirPickersLinesThroughPointsMoveThem) {
    for (int kind : {kKindGPE, kKindGTE, kKindGSE}) {
        SCOPED_TRACE(kObjectKinds[kind].Code);
        // All three operands are lvalues of one vector type, so this binds to the global list
        // itself and not to a copy.
        auto& live = kind == kKindGPE ? ObjectsGPE : kind == kKindGTE ? ObjectsGTE : ObjectsGSE;
        TGerade& g = New(kind, live);
        g.X1 = 1, g.Y1 = 1, g.X2 = 2, g.Y2 = 3;   // slope 2, intercept -1
        g.Slope = 2, g.Intercept = -1;
        g.PickerX[0] = 1, g.PickerY[0] = 1, g.PickerX[1] = 2, g.PickerY[1] = 3;
        TranslateObject(kind, 0, 1, 1);
        const TGerade& r = live[0];
        EXPECT_EQ(Copied(r.X1), 2.0);
        EXPECT_EQ(Copied(r.Y1), 2.0);
        EXPECT_EQ(Copied(r.Y2), 4.0);
        // Only the line through points takes its pickers along to (2, 2) and (3, 4); the other two
        // kinds leave them at (1, 1) and (2, 3).
        const bool pickersMove = kind == kKindGSE;
        EXPECT_EQ(Copied(r.PickerX[0]), pickersMove ? 2.0 : 1.0);
        EXPECT_EQ(Copied(r.PickerY[1]), pickersMove ? 4.0 : 3.0);
        if (kind == kKindGTE) {
            EXPECT_EQ(Copied(r.Slope), 2.0);
            EXPECT_EQ(Copied(r.Intercept), -2.0);   // y = 2x - 2 through (2, 2) and (3, 4)
        }
    }
}

TEST_F(TranslationTest, SlopeLineWithEqualXGetsSlopeZeroAndTheFarIntercept) {
    TGerade& g = New(kKindGTE, ObjectsGTE);
    // Both points have the same x, before and after the shift, so the slope has no finite
    // quotient; the fixed pair 0 and 1e10 is expected in its place.
    g.X1 = 1, g.Y1 = 0, g.X2 = 1, g.Y2 = 5;
    TranslateObject(kKindGTE, 0, 1, 0);
    EXPECT_EQ(Copied(ObjectsGTE[0].Slope), 0.0);
    EXPECT_EQ(Copied(ObjectsGTE[0].Intercept), 1e10);
}

TEST_F(TranslationTest, RangesKeepTheirWidthAndPutTheirPickersOnTheAxis) {
    TBereich& h = New(kKindBHO, ObjectsBHO);
    // The borders of a horizontal range are Y1 and Y2. The 7 and 8 in X1 and X2 are there to show
    // that these fields are set to 0 and not shifted.
    h.X1 = 7, h.X2 = 8, h.Y1 = -1, h.Y2 = 2;
    TBereich& v = New(kKindBVE, ObjectsBVE);
    v.X1 = 1, v.X2 = 3, v.Y1 = 9, v.Y2 = 9;
    TranslateObject(kKindBHO, 0, 0, 1);
    TranslateObject(kKindBVE, 0, -1, 2);
    const TBereich& a = ObjectsBHO[0];
    EXPECT_EQ(Copied(a.Y1), 0.0);
    EXPECT_EQ(Copied(a.Y2), 3.0);
    EXPECT_EQ(Copied(a.X1), 0.0);
    EXPECT_EQ(Copied(a.X2), 0.0);
    EXPECT_EQ(Copied(a.PickerX[0]), 0.0);
    EXPECT_EQ(Copied(a.PickerY[0]), 0.0);
    EXPECT_EQ(Copied(a.PickerY[1]), 3.0);
    const TBereich& b = ObjectsBVE[0];
    EXPECT_EQ(Copied(b.X1), 0.0);
    EXPECT_EQ(Copied(b.X2), 2.0);
    EXPECT_EQ(Copied(b.Y1), 0.0);
    EXPECT_EQ(Copied(b.PickerX[1]), 2.0);
    // The pickers stand at the vector's y component, 2, not at the old 9 moved on to 11.
    EXPECT_EQ(Copied(b.PickerY[0]), 2.0);
    EXPECT_EQ(Copied(b.PickerY[1]), 2.0);
}

TEST_F(TranslationTest, SeriesMoveOnlyThePointsAndLinesInUse) {
    TPoly& p = New(kKindPOL, ObjectsPOL);
    // This is a count, so entries 0 to 4 move; the sixth entry filled below must stay at 5.
    p.CountOfPoints = 5;
    for (int i = 0; i < 6; ++i) p.PointsX[i] = p.PointPickerX[i] = i;
    p.MainPointX = 0;
    TLinienfolge& l = New(kKindLFO, ObjectsLFO);
    // This is the index of the last line, not a count: -1 means none, and even entry 0 has to
    // stay. The main point moves all the same.
    l.LastSegmentIndex = -1;
    l.X1[0] = 9;
    l.MainPointX = 2, l.MainPointY = 2;
    TranslateObject(kKindPOL, 0, 1, 0);
    TranslateObject(kKindLFO, 0, 1, 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Copied(ObjectsPOL[0].PointsX[i]), i + 1.0);
        EXPECT_EQ(Copied(ObjectsPOL[0].PointPickerX[i]), i + 1.0);
    }
    EXPECT_EQ(Copied(ObjectsPOL[0].PointsX[5]), 5.0);   // past the last point
    EXPECT_EQ(Copied(ObjectsPOL[0].MainPointX), 1.0);
    EXPECT_EQ(Copied(ObjectsLFO[0].X1[0]), 9.0);        // no line in use
    EXPECT_EQ(Copied(ObjectsLFO[0].MainPointX), 3.0);
    EXPECT_EQ(Copied(ObjectsLFO[0].MainPointY), 3.0);
}

TEST_F(TranslationTest, PointsAndTextsPutTheirPickerOnTheMovedAnchor) {
    TPunkt& p = New(kKindPKT, ObjectsPKT);
    // The picker starts far from the point. Ending at 3 and not at 100 shows that it is set from
    // the moved X.
    p.X = 2, p.Y = 3, p.MainPointX = 99;
    TTextzeile& t = New(kKindTEE, ObjectsTEE);
    t.X = -1, t.Y = 0, t.Angle = 30;
    TranslateObject(kKindPKT, 0, 1, 1);
    TranslateObject(kKindTEE, 0, 1, 1);
    EXPECT_EQ(Copied(ObjectsPKT[0].X), 3.0);
    EXPECT_EQ(Copied(ObjectsPKT[0].MainPointX), 3.0);
    EXPECT_EQ(Copied(ObjectsPKT[0].MainPointY), 4.0);
    EXPECT_EQ(Copied(ObjectsTEE[0].MainPointX), 0.0);
    EXPECT_EQ(Copied(ObjectsTEE[0].MainPointY), 1.0);
    EXPECT_EQ(Copied(ObjectsTEE[0].Angle), 30.0);
}

TEST_F(TranslationTest, RegularPolygonAndRotatedRectangleKeepShapeAndTurn) {
    TVieleck& v = New(kKindVIE, ObjectsVIE);
    v.CornerCount = 3, v.CentreX = 1, v.CentreY = 1, v.RotationAngle = 15;
    // With a corner count of 3 the entries 0 to 3 move, one more than the count; entry 4 is filled
    // to show where the movement stops.
    for (int i = 0; i < 5; ++i) v.CornerX[i] = i;
    TRechteck& r = New(kKindREC, ObjectsREC);
    r.X1 = 0, r.X2 = 2, r.X3 = 2, r.X4 = 0, r.MainPointX = 1;
    // An offset from the centre and a stored parameter of an operation are no positions, so a
    // translation must leave both alone.
    r.RelX[0] = -1, r.OperationParams[2] = 30;
    TranslateObject(kKindVIE, 0, 2, 0);
    TranslateObject(kKindREC, 0, 2, 0);
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(Copied(ObjectsVIE[0].CornerX[i]), i + 2.0) << i;
    EXPECT_EQ(Copied(ObjectsVIE[0].CornerX[4]), 4.0);
    EXPECT_EQ(Copied(ObjectsVIE[0].CentreCopyX), 3.0);
    EXPECT_EQ(Copied(ObjectsVIE[0].CentreCopyY), 1.0);
    EXPECT_EQ(Copied(ObjectsVIE[0].RotationAngle), 15.0);
    EXPECT_EQ(Copied(ObjectsREC[0].X2), 4.0);
    EXPECT_EQ(Copied(ObjectsREC[0].MainPointX), 3.0);
    EXPECT_EQ(Copied(ObjectsREC[0].RelX[0]), -1.0);
    EXPECT_EQ(Copied(ObjectsREC[0].OperationParams[2]), 30.0);
}

TEST_F(TranslationTest, ArcsSetTheirPickersFromTheMovedCentre) {
    TKreisAbschnitt& s = New(kKindKRS, ObjectsKRS);
    // With the centre moved to (1, 1), the radius picker stands at y = 1 + 2 = 3 and the chord
    // picker at 1 + 2 - 0.5 = 2.5.
    s.CentreX = 0, s.CentreY = 0, s.Radius = 2, s.SegmentHeight = 0.5, s.T2Y = 1;
    TranslateObject(kKindKRS, 0, 1, 1);
    const TKreisAbschnitt& r = ObjectsKRS[0];
    EXPECT_EQ(Copied(r.MainPointX), 1.0);
    EXPECT_EQ(Copied(r.SidePointsY[0]), 3.0);    // radius picker
    EXPECT_EQ(Copied(r.SidePointsX[1]), 1.0);    // chord picker
    EXPECT_EQ(Copied(r.SidePointsY[1]), 2.5);
    EXPECT_EQ(Copied(r.T2Y), 2.0);
}

}  // namespace
}  // namespace kv
