// The construction pass: the objects' geometry follows their pickers before
// every drawing.
#include <gtest/gtest.h>

#include "objects2d/drawing/ConstructionPass.h"
#include "objects2d/editing/ObjectStore.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

using test::Copied;

// Fills the global object store with new records, sets their picker coordinates by hand, runs
// MoveObjectsToPickers once and reads the geometry fields back. Nothing is painted, so the tests
// need no layer or canvas. The store and the name list are globals that outlive a test, so the
// fixture renews both around each one and index 0 is the first object a test begins.
class ConstructionPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectNames = std::make_unique<QStringList>();
        ClearObjectStore();
    }
    // Undoes SetUp in reverse: the store is emptied while the name list still exists.
    void TearDown() override {
        ClearObjectStore();
        ObjectNames.reset();
    }
};

TEST_F(ConstructionPassTest, CirclesFollowTheirCentrePickerHiddenOrNot) {
    for (int kind : {kKindKRE, kKindKKO, kKindKRV, kKindKDP}) {
        SCOPED_TRACE(kObjectKinds[kind].Code);
        WithObjectKind(kind, [](auto store) {
            // The generic lambda is compiled for each store type it may be handed; the discarded
            // branch keeps the circle fields from being looked up in other records.
            if constexpr (std::is_same_v<typename decltype(store)::Record, TKreis>) {
                // Two objects make 1 the last index, so Live[2] is a record the pass must leave
                // alone.
                BeginNewObject(store.Kind);
                BeginNewObject(store.Kind);
                store.Live[0].MainPointX = 2;
                store.Live[0].MainPointY = 3;
                store.Live[1].Hidden = 1;
                store.Live[1].MainPointX = -4;
                store.Live[1].MainPointY = 5;
                store.Live[2].MainPointX = 9;   // the spare record past the last index
                MoveObjectsToPickers();
                EXPECT_EQ(Copied(store.Live[0].CentreX), 2);
                EXPECT_EQ(Copied(store.Live[0].CentreY), 3);
                EXPECT_EQ(Copied(store.Live[1].CentreX), -4);
                EXPECT_EQ(Copied(store.Live[1].CentreY), 5);
                // Still 0 although its picker says 9: the pass stops at the last index.
                EXPECT_EQ(Copied(store.Live[2].CentreX), 0);
            }
        });
    }
}

TEST_F(ConstructionPassTest, UnturnedEllipseTakesItsSemiAxesFromTheAxisPickers) {
    for (double angle : {0.0, 30.0}) {
        SCOPED_TRACE(angle);
        // Without this the second angle's ellipse would land at index 1, while the test reads
        // index 0.
        ClearObjectStore();
        BeginNewObject(kKindELL);
        TEllipse& e = ObjectsELL[0];
        e.RotationAngle = angle;
        e.HalfAxisA = 1;
        e.HalfAxisB = 1;
        e.MainPointX = 1;
        e.MainPointY = 2;
        e.SidePointsX[0] = 5;    // right axis picker, 4 units right of the centre
        e.SidePointsY[1] = -1;   // upper axis picker, 3 units from the centre
        MoveObjectsToPickers();
        EXPECT_EQ(Copied(e.CentreX), 1);
        EXPECT_EQ(Copied(e.CentreY), 2);
        // Unturned, A = |5 - 1| = 4 and B = |-1 - 2| = 3, the sign being dropped; at 30 degrees
        // both keep their 1 while the centre still moves.
        EXPECT_EQ(Copied(e.HalfAxisA), angle == 0 ? 4 : 1);
        EXPECT_EQ(Copied(e.HalfAxisB), angle == 0 ? 3 : 1);
    }
}

TEST_F(ConstructionPassTest, PointsLinesAndCornersComeFromTheirPickers) {
    BeginNewObject(kKindREC);
    TRechteck& r = ObjectsREC[0];
    // Eight different values, so exchanged corners or axes would show.
    for (int k = 0; k < 4; ++k) {
        r.SidePointsX[k] = 10 + k;
        r.SidePointsY[k] = 20 + k;
    }
    BeginNewObject(kKindGHE);
    ObjectsGHE[0].PickerX[0] = 1.5;   // the line's y
    ObjectsGHE[0].PickerY[0] = -7;
    BeginNewObject(kKindGSE);
    ObjectsGSE[0].PickerX[0] = 1;
    ObjectsGSE[0].PickerY[0] = 2;
    ObjectsGSE[0].PickerX[1] = 3;
    ObjectsGSE[0].PickerY[1] = 4;
    BeginNewObject(kKindPKT);
    ObjectsPKT[0].MainPointX = 6;
    ObjectsPKT[0].MainPointY = 7;
    BeginNewObject(kKindPOL);
    ObjectsPOL[0].CountOfPoints = 2;
    ObjectsPOL[0].PointPickerX[1] = 8;
    ObjectsPOL[0].PointPickerY[1] = 9;
    ObjectsPOL[0].PointPickerX[2] = 99;   // past the count
    BeginNewObject(kKindPLY);
    ObjectsPLY[0].CountOfPoints = 5000;   // more than a polygon holds: the 101 points
    // Index 100 is the last of the 101 points, so the limited count must still reach it.
    ObjectsPLY[0].PointPickerX[100] = 4;

    MoveObjectsToPickers();
    EXPECT_EQ(Copied(r.X1), 10);
    EXPECT_EQ(Copied(r.X2), 11);
    EXPECT_EQ(Copied(r.X3), 12);
    EXPECT_EQ(Copied(r.X4), 13);
    EXPECT_EQ(Copied(r.Y1), 20);
    EXPECT_EQ(Copied(r.Y2), 21);
    EXPECT_EQ(Copied(r.Y3), 22);
    EXPECT_EQ(Copied(r.Y4), 23);
    EXPECT_EQ(Copied(ObjectsGHE[0].X1), 1.5);
    EXPECT_EQ(Copied(ObjectsGHE[0].Y1), -7);
    EXPECT_EQ(Copied(ObjectsGSE[0].X1), 1);
    EXPECT_EQ(Copied(ObjectsGSE[0].Y1), 2);
    EXPECT_EQ(Copied(ObjectsGSE[0].X2), 3);
    EXPECT_EQ(Copied(ObjectsGSE[0].Y2), 4);
    EXPECT_EQ(Copied(ObjectsPKT[0].X), 6);
    EXPECT_EQ(Copied(ObjectsPKT[0].Y), 7);
    EXPECT_EQ(Copied(ObjectsPOL[0].PointsX[1]), 8);
    EXPECT_EQ(Copied(ObjectsPOL[0].PointsY[1]), 9);
    // With a count of 2 only indices 0 and 1 follow; the 99 is not taken over.
    EXPECT_EQ(Copied(ObjectsPOL[0].PointsX[2]), 0);
    EXPECT_EQ(Copied(ObjectsPLY[0].PointsX[100]), 4);
}

}  // namespace
}  // namespace kv
