// Dragging a block or the marked snap range as a rigid group: the press
// stores each member's offsets from the reference, a move puts every point
// and picker at the new reference minus its offset. The reference goes from
// world (1, 2) and pixel (100, 200) to world (4, -3) and pixel (110, 190):
// every moved point shifts by (3, -5), every moved picker by (10, -10).
#include <gtest/gtest.h>

#include <functional>

#include "objects2d/editing/ObjectStore.h"
#include "objects2d/mouse/GroupDrag.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

using test::Copied;

constexpr double kDx = 3, kDy = -5;
constexpr std::int32_t kDpx = 10, kDpy = -10;

class GroupDrag : public ::testing::Test {
protected:
    void SetUp() override {
        ClearObjectStore();
        ObjectNames = std::make_unique<QStringList>();
    }
    void TearDown() override {
        ClearObjectStore();
        ObjectNames.reset();
    }
    template <class R>
    static R& Add(std::vector<R>& live, int kind, const char* block) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
        R& r = live[i];
        if (block) {
            r.BlockMember = 1;
            r.BlockName.Set(QString::fromLatin1(block));
        }
        return r;
    }
    static void Drag(const char* block) {
        StoreGroupDragOffsets(100, 200, QString::fromLatin1(block), 1, 2);
        MoveDraggedGroup(100 + kDpx, 200 + kDpy, QString::fromLatin1(block), 1 + kDx, 2 + kDy);
    }
};

// Fills the points of a double array pair with distinct values and the
// pickers of an int array with distinct pixels.
// A macro, since the arrays are fields of packed records, which no reference may bind.
#define Fill(x, y, n, base)                                                             \
    for (int k_ = 0; k_ < (n); ++k_) (x)[k_] = (base) + k_, (y)[k_] = -(base) - 2 * k_

TEST_F(GroupDrag, EveryMovedPointAndPickerOfEachKindShiftsByTheDragVector) {
    TKreis& kre = Add(ObjectsKRE, kKindKRE, "Roof");
    kre.MainPointX = 5, kre.MainPointY = 6, kre.MainPickerX = 50, kre.MainPickerY = 60;
    Fill(kre.SidePointsX, kre.SidePointsY, 4, 7);
    for (int i = 0; i < 8; ++i) kre.SidePickers[i] = 70 + i;
    Fill(kre.DragRefPointX, kre.DragRefPointY, 3, 11);   // a KRE keeps its three points
    TKreis& kdp = Add(ObjectsKDP, kKindKDP, "roof");
    kdp.MainPointX = -1, kdp.MainPointY = -2;
    Fill(kdp.DragRefPointX, kdp.DragRefPointY, 3, 20);
    Fill(kdp.PassPointX, kdp.PassPointY, 3, 30);
    kdp.DragRefCentreX = 9, kdp.DragRefCentreY = 8;
    TPfeil& arrow = Add(ObjectsPFE, kKindPFE, "ROOF");
    Fill(arrow.PickerX, arrow.PickerY, 2, 4);
    for (int i = 0; i < 4; ++i) arrow.PickerPixels[i] = 40 + i;
    TRechteck& rect = Add(ObjectsREC, kKindREC, "Roof");
    rect.MainPointX = 2, rect.MainPointY = 3;
    Fill(rect.RelX, rect.RelY, 4, 12);
    Fill(rect.SidePointsX, rect.SidePointsY, 4, 16);
    for (int i = 0; i < 8; ++i) rect.SidePickers[i] = 10 * i;
    TDreieck& tri = Add(ObjectsDRE, kKindDRE, "Roof");
    tri.MainPointX = tri.MainPointCopyX = 1, tri.MainPointY = tri.MainPointCopyY = 1;
    Fill(tri.SidePointsX, tri.SidePointsY, 3, 0);
    Fill(tri.CornerCopyX, tri.CornerCopyY, 3, 0);
    TKreisAusschnitt& sector = Add(ObjectsKRA, kKindKRA, "Roof");
    sector.T1X = 1, sector.T1Y = 2, sector.T2X = 3, sector.T2Y = 4, sector.MainPointX = 0, sector.MainPointY = 0;
    TPolygon& poly = Add(ObjectsPLY, kKindPLY, "Roof");
    poly.CountOfPoints = 3;
    poly.MainPointX = 1, poly.MainPointY = 1, poly.DragRefX = 2, poly.DragRefY = 2;
    poly.MainPickerX = 15, poly.MainPickerY = 25;
    Fill(poly.PointPickerX, poly.PointPickerY, 4, 1);
    for (int i = 0; i < 8; ++i) poly.PointPickerPixels[i] = 300 + i;
    TLinienfolge& lines = Add(ObjectsLFO, kKindLFO, "Roof");
    lines.LastSegmentIndex = 1;
    Fill(lines.StartPickerX, lines.StartPickerY, 3, 5);
    Fill(lines.EndPickerX, lines.EndPickerY, 3, 6);
    TPunkt& point = Add(ObjectsPKT, kKindPKT, "Roof");
    point.MainPointX = 7, point.MainPointY = -7, point.MainPickerX = 70, point.MainPickerY = 80;
    point.Hidden = 1;   // hidden members move too

    Drag("Roof");

    // The circle: main and side points and pickers; its three defining points stay.
    EXPECT_EQ(Copied(kre.MainPointX), 8);
    EXPECT_EQ(Copied(kre.MainPointY), 1);
    EXPECT_EQ(Copied(kre.MainPickerX), 60);
    EXPECT_EQ(Copied(kre.MainPickerY), 50);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Copied(kre.SidePointsX[k]), 7 + k + kDx);
        EXPECT_EQ(Copied(kre.SidePointsY[k]), -7 - 2 * k + kDy);
        EXPECT_EQ(Copied(kre.SidePickers[2 * k]), 70 + 2 * k + kDpx);
        EXPECT_EQ(Copied(kre.SidePickers[2 * k + 1]), 71 + 2 * k + kDpy);
    }
    EXPECT_EQ(Copied(kre.DragRefPointX[0]), 11);
    // The circle through three points: its points, their stretched copies and the reference centre.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Copied(kdp.DragRefPointX[k]), 20 + k + kDx);
        EXPECT_EQ(Copied(kdp.PassPointY[k]), -30 - 2 * k + kDy);
    }
    EXPECT_EQ(Copied(kdp.DragRefCentreX), 12);
    EXPECT_EQ(Copied(kdp.DragRefCentreY), 3);
    // Any letter case of the block name belongs to the block.
    EXPECT_EQ(Copied(arrow.PickerX[1]), 8);
    EXPECT_EQ(Copied(arrow.PickerY[1]), -11);
    EXPECT_EQ(Copied(arrow.PickerPixels[2]), 52);
    EXPECT_EQ(Copied(arrow.PickerPixels[3]), 33);
    // The rectangle's corner copies move with its side points.
    EXPECT_EQ(Copied(rect.RelX[3]), 18);
    EXPECT_EQ(Copied(rect.RelY[3]), -23);
    EXPECT_EQ(Copied(rect.SidePointsX[0]), 19);
    EXPECT_EQ(Copied(rect.SidePickers[7]), 60);
    EXPECT_EQ(Copied(rect.MainPointX), 5);
    // The triangle: main point, its copy and the corner copies.
    EXPECT_EQ(Copied(tri.MainPointCopyX), 4);
    EXPECT_EQ(Copied(tri.MainPointCopyY), -4);
    EXPECT_EQ(Copied(tri.CornerCopyX[2]), 5);
    EXPECT_EQ(Copied(tri.SidePointsY[2]), -9);
    // The sector's arc end points.
    EXPECT_EQ(Copied(sector.T1X), 4);
    EXPECT_EQ(Copied(sector.T2Y), -1);
    // A polygon: head points and picker, its points; the point pickers keep their pixels.
    EXPECT_EQ(Copied(poly.MainPointX), 4);
    EXPECT_EQ(Copied(poly.DragRefY), -3);
    EXPECT_EQ(Copied(poly.MainPickerX), 25);
    EXPECT_EQ(Copied(poly.MainPickerY), 15);
    EXPECT_EQ(Copied(poly.PointPickerX[2]), 6);
    EXPECT_EQ(Copied(poly.PointPickerY[2]), -10);
    EXPECT_EQ(Copied(poly.PointPickerX[3]), 4);   // beyond the count: untouched
    EXPECT_EQ(Copied(poly.PointPickerPixels[4]), 304);
    // A series of lines moves its segments 0 .. last.
    EXPECT_EQ(Copied(lines.StartPickerX[1]), 9);
    EXPECT_EQ(Copied(lines.EndPickerY[1]), -13);
    EXPECT_EQ(Copied(lines.StartPickerX[2]), 7);
    // The hidden point; its offsets from the press stay in its record.
    EXPECT_EQ(Copied(point.MainPointX), 10);
    EXPECT_EQ(Copied(point.MainPickerY), 70);
    EXPECT_EQ(Copied(point.DragOffsetX), 1 - 7);
    EXPECT_EQ(Copied(point.DragOffsetY), 2 - -7);
    EXPECT_EQ(Copied(point.DragOffsetPixelX), 100 - 70);
}

TEST_F(GroupDrag, MembershipByBlockNameOrSnapMark) {
    struct Case {
        const char* Block;   // null: no block
        std::uint8_t Mark;
        int Kind;
        bool Moves;
    };
    const Case cases[] = {
        {"Roof", 0, kKindPKT, true},    // same block
        {"rOOF", 1, kKindPKT, true},    // same block, other case, also marked
        {nullptr, 1, kKindPKT, true},   // marked, in no block
        {nullptr, 0, kKindPKT, false},  // neither
        {"Wall", 1, kKindPKT, false},   // marked, but of another block
        {"Roof", 1, kKindGHE, false},   // lines and ranges of constant level never move
        {"Roof", 1, kKindGVE, false},
        {"Roof", 1, kKindBHO, false},
        {"Roof", 1, kKindBVE, false},
        {"Roof", 0, kKindGSE, true},
    };
    std::vector<std::function<double()>> firstX;
    for (const Case& c : cases) {
        if (c.Kind == kKindPKT) {
            TPunkt& p = Add(ObjectsPKT, kKindPKT, c.Block);
            p.SnapRangeMark = c.Mark;
            p.MainPointX = 5;
            const std::int32_t i = LastIndexPKT;
            firstX.push_back([i] { return ObjectsPKT[i].MainPointX; });
        } else if (c.Kind == kKindBHO || c.Kind == kKindBVE) {
            auto& live = c.Kind == kKindBHO ? ObjectsBHO : ObjectsBVE;
            TBereich& b = Add(live, c.Kind, c.Block);
            b.SnapRangeMark = c.Mark;
            b.PickerX[0] = 5;
            const std::int32_t i = c.Kind == kKindBHO ? LastIndexBHO : LastIndexBVE;
            firstX.push_back([&live, i] { return live[i].PickerX[0]; });
        } else {
            auto& live = c.Kind == kKindGHE ? ObjectsGHE : c.Kind == kKindGVE ? ObjectsGVE : ObjectsGSE;
            TGerade& g = Add(live, c.Kind, c.Block);
            g.SnapRangeMark = c.Mark;
            g.PickerX[0] = 5;
            const std::int32_t i = static_cast<std::int32_t>(live.size()) - 2;
            firstX.push_back([&live, i] { return live[i].PickerX[0]; });
        }
    }
    Drag("Roof");
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(firstX[i](), cases[i].Moves ? 5 + kDx : 5) << "case " << i;
}

TEST_F(GroupDrag, SlopeFormKeepsSlopeAndInterceptOfItsMovedPoints) {
    Add(ObjectsGTE, kKindGTE, "Roof");
    Add(ObjectsGTE, kKindGTE, "Roof");   // adding resizes the array: the references come after
    TGerade& slanted = ObjectsGTE[0];
    TGerade& steep = ObjectsGTE[1];
    slanted.PickerX[0] = 0, slanted.PickerY[0] = 1, slanted.PickerX[1] = 2, slanted.PickerY[1] = 5;
    steep.PickerX[0] = 1, steep.PickerY[0] = 0, steep.PickerX[1] = 1, steep.PickerY[1] = 4;
    Drag("Roof");
    // Points (3, -4) and (5, 0): m = 4 / 2 = 2, n = -4 - 2 * 3 = -10.
    EXPECT_EQ(Copied(slanted.Slope), 2);
    EXPECT_EQ(Copied(slanted.Intercept), -10);
    // Equal x: slope 1000 through the first point (4, -5): n = -5 - 4000.
    EXPECT_EQ(Copied(steep.Slope), 1000);
    EXPECT_EQ(Copied(steep.Intercept), -4005);
}

TEST_F(GroupDrag, SeveralMovesAlwaysCountFromThePress) {
    TPunkt& p = Add(ObjectsPKT, kKindPKT, "Roof");
    p.MainPointX = 2, p.MainPointY = 2, p.MainPickerX = 20, p.MainPickerY = 20;
    StoreGroupDragOffsets(100, 200, QStringLiteral("Roof"), 1, 2);
    MoveDraggedGroup(105, 205, QStringLiteral("Roof"), 1.5, 2.5);
    MoveDraggedGroup(90, 210, QStringLiteral("Roof"), 0, 3);
    EXPECT_EQ(Copied(p.MainPointX), 1);
    EXPECT_EQ(Copied(p.MainPointY), 3);
    EXPECT_EQ(Copied(p.MainPickerX), 10);
    EXPECT_EQ(Copied(p.MainPickerY), 30);
}

}  // namespace
}  // namespace kv
