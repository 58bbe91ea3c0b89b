// The pickers of the construction objects without a window: where they lie
// for a view, which one a press grabs, and what one mouse move of a grabbed
// picker does to its object, kind by kind. The view is 0.1 world units per
// pixel, the world origin at picker pixel (100, 100 + 5), so world (x, y) lies
// under the mouse at paint-box pixel (145 + 10x, 105 - 10y).
#include <gtest/gtest.h>

#include <cmath>

#include "../../graph2d/GraphTestState.h"
#include "graph2d/mouse/Pickers.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/drawing/ConstructionPass.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/mouse/GroupDrag.h"
#include "objects2d/mouse/ObjectDrag.h"
#include "objects2d/mouse/ObjectPickers.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

constexpr int kLayerW = 400, kLayerH = 300;   // the object layer the clamps use

int MouseX(double x) { return static_cast<int>(std::lround(145 + 10 * x)); }
int MouseY(double y) { return static_cast<int>(std::lround(105 - 10 * y)); }

class ObjectDragRules : public test::GraphStateTest {
protected:
    void SetUp() override {
        GraphStateTest::SetUp();
        ClearObjectStore();
        ObjectNames = std::make_unique<QStringList>();
        ViewXMin = -10, ViewXMax = 30, ViewYMin = -20, ViewYMax = 10;
        ViewScaleX = ViewScaleY = 0.1;
        ViewOriginX = 100, ViewOriginY = 100;
        GraphTopOffset = 5;
        SnapRange = 4;
        ResetPickerIndices();
    }
    void TearDown() override {
        ClearObjectStore();
        ObjectNames.reset();
        GraphStateTest::TearDown();
    }
    template <class R>
    static R& Add(std::vector<R>& live, int kind) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
        return live[i];
    }
    static TKreis& Circle(std::vector<TKreis>& live, int kind, double cx, double cy, double r) {
        TKreis& k = Add(live, kind);
        k.CentreX = k.MainPointX = cx, k.CentreY = k.MainPointY = cy, k.Radius = r;
        const double xs[4] = {cx + r, cx, cx - r, cx}, ys[4] = {cy, cy + r, cy, cy - r};
        for (int i = 0; i < 4; ++i) k.SidePointsX[i] = xs[i], k.SidePointsY[i] = ys[i];
        return k;
    }
    // As the graph painter does before a drag: pickers for the view, drawn geometry from the pickers.
    static void Prepare() {
        UpdatePickerPositions();
        MoveObjectsToPickers();
    }
    // Press at one world point, one move to another, and the redraw that follows.
    static bool Drag(double x0, double y0, double x1, double y1) {
        if (!HitTestPickers(MouseX(x0), MouseY(y0))) return false;
        const bool moved = DragPicker(MouseX(x1), MouseY(y1), kLayerW, kLayerH);
        MoveObjectsToPickers();
        return moved;
    }
};

TEST_F(ObjectDragRules, PickerPixelsFollowTheView) {
    TRechteck& rect = Add(ObjectsREC, kKindREC);
    rect.X1 = 0, rect.Y1 = 0, rect.X2 = 4, rect.Y2 = 2, rect.MainPointX = 2, rect.MainPointY = 1;
    TGerade& h = Add(ObjectsGHE, kKindGHE);
    h.PickerX[0] = 3, h.PickerY[0] = -2;   // the line y = 3, its picker at x = -2
    UpdatePickerPositions();
    // The rectangle's edge pickers sit at the middles of its edges.
    const int expected[8] = {140, 95, 120, 85, 100, 95, 120, 105};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(test::Copied(rect.SidePickers[i]), expected[i]) << i;
    EXPECT_EQ(h.PickerPixels[0], 80);
    EXPECT_EQ(h.PickerPixels[1], 75);
    // In the construction with auxiliary lines nothing is recomputed.
    rect.MainPointX = 5;
    AuxConstructionMode = 1;
    UpdatePickerPositions();
    EXPECT_EQ(test::Copied(rect.MainPickerX), 120);
    AuxConstructionMode = 0;
}

TEST_F(ObjectDragRules, APressGrabsTheFirstPickerInKindOrder) {
    Circle(ObjectsKKO, kKindKKO, 0, 0, 2);
    Circle(ObjectsKRE, kKindKRE, 0, 0, 2);
    TKreis& member = Circle(ObjectsKRE, kKindKRE, 10, 0, 2);
    member.BlockMember = 1;
    TLinienfolge& series = Add(ObjectsLFO, kKindLFO);
    series.LastSegmentIndex = 0;
    series.MainPointX = series.StartPickerX[0] = 20, series.MainPointY = series.StartPickerY[0] = -10;
    series.EndPickerX[0] = 20.2, series.EndPickerY[0] = -10;
    TGerade& line = Add(ObjectsGSE, kKindGSE);
    line.PickerX[0] = 5, line.PickerY[0] = -5, line.PickerX[1] = 8, line.PickerY[1] = -5;
    Add(ObjectsPKT, kKindPKT).MainPointX = 15;
    UpdatePickerPositions();
    struct Case {
        double x, y;
        std::int32_t* variable;
        std::int32_t value;
        std::int32_t* object;
        std::int32_t index;
    };
    const Case cases[] = {
        {0, 0, &GrabbedCentreKRE, 0, &GrabbedObjectKRE, 0},     // the circle before the one in coordinate form
        {2.3, 0, &GrabbedPickerKRE, 0, &GrabbedObjectKRE, 0},   // 3 pixels from the rim picker
        {20.1, -10, &GrabbedWholeLFO, 0, &GrabbedObjectLFO, 0},  // the series' first point moves it whole
        {8, -5, &GrabbedPickerGSE, 1, &GrabbedObjectGSE, 0},
        {15, 0, &GrabbedPickerPKT, 0, &GrabbedObjectPKT, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        ASSERT_TRUE(HitTestPickers(MouseX(c.x), MouseY(c.y)));
        EXPECT_EQ(*c.variable, c.value);
        EXPECT_EQ(*c.object, c.index);
        EXPECT_EQ(GrabbedPickerKKO + GrabbedCentreKKO, -2);
    }
    // Four pixels away is out of range, and a block member's rim picker is never offered.
    ResetPickerIndices();
    EXPECT_FALSE(HitTestPickers(MouseX(2.4), MouseY(0)));
    EXPECT_FALSE(HitTestPickers(MouseX(12), MouseY(0)));
    EXPECT_EQ(GrabbedPickerKRE, -1);
}

TEST_F(ObjectDragRules, CircleCentreAndRim) {
    TKreis& k = Circle(ObjectsKRE, kKindKRE, 0, 0, 2);
    Prepare();
    const int rim0 = k.SidePickers[0];
    // The centre moved 1 right and 0.4 down: the rim pickers keep their distance, the radius stays.
    ASSERT_TRUE(Drag(0, 0, 1, -0.4));
    EXPECT_DOUBLE_EQ(k.CentreX, 1);
    EXPECT_NEAR(k.CentreY, -0.4, 1e-12);
    EXPECT_EQ(test::Copied(k.SidePickers[0]), rim0 + 10);
    EXPECT_EQ(test::Copied(k.SidePickers[3]), MouseY(-0.4) - 20);
    EXPECT_EQ(test::Copied(k.Radius), 2);
    ResetPickerIndices();
    // Rim picker 0 out to x = 4 (radius 3), then across the centre to x = 0.
    Prepare();
    ASSERT_TRUE(HitTestPickers(MouseX(3), MouseY(-0.4)));
    DragPicker(MouseX(4), MouseY(1), kLayerW, kLayerH);   // off its row: it stays on the centre's row
    EXPECT_EQ(test::Copied(k.SidePickers[1]), MouseY(-0.4));
    EXPECT_NEAR(k.Radius, 3, 1e-12);
    EXPECT_NEAR(k.SidePointsX[2], -2, 1e-12);
    EXPECT_NEAR(k.SidePointsY[1], 2.6, 1e-12);
    DragPicker(MouseX(0), MouseY(-0.4), kLayerW, kLayerH);
    EXPECT_NEAR(k.Radius, 1, 1e-12);
    EXPECT_NEAR(k.SidePointsX[2], 2, 1e-12);    // mirrored by the signed radius -1
    EXPECT_NEAR(k.SidePointsY[1], -1.4, 1e-12);
    EXPECT_NEAR(k.SidePointsY[3], 0.6, 1e-12);
}

TEST_F(ObjectDragRules, CircleFormsKeepTheirOwnValues) {
    TKreis& coord = Circle(ObjectsKKO, kKindKKO, 0, 0, 3);
    TKreis& three = Circle(ObjectsKDP, kKindKDP, 10, -10, 2);
    const double ax[3] = {12, 10, 8}, ay[3] = {-10, -8, -10};
    for (int j = 0; j < 3; ++j) three.PassPointX[j] = ax[j], three.PassPointY[j] = ay[j];
    Prepare();
    ASSERT_TRUE(Drag(0, 0, 1, 2));
    EXPECT_NEAR(coord.EquationC, 1 + 4 - 9, 1e-9);
    ResetPickerIndices();
    // Twice the radius puts the three points twice as far from the centre.
    ASSERT_TRUE(Drag(12, -10, 14, -10));
    for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(three.PassPointX[j], 10 + 2 * (ax[j] - 10), 1e-9) << j;
        EXPECT_NEAR(three.PassPointY[j], -10 + 2 * (ay[j] + 10), 1e-9) << j;
    }
    ResetPickerIndices();
    Prepare();
    ASSERT_TRUE(Drag(10, -10, 11, -11));
    EXPECT_NEAR(three.PassPointX[1], 11, 1e-9);
    EXPECT_NEAR(three.PassPointY[1], -7, 1e-9);
}

TEST_F(ObjectDragRules, CircleSegmentChordAndTop) {
    TKreisAbschnitt& s = Add(ObjectsKRS, kKindKRS);
    s.MainPointX = s.CentreX = 0, s.MainPointY = s.CentreY = 0, s.Radius = 2;
    s.SidePointsX[0] = s.SidePointsX[1] = 0, s.SidePointsY[0] = 2, s.SidePointsY[1] = 0.5;
    Prepare();
    ASSERT_TRUE(Drag(0, 0.5, 0.4, 1));   // pulled sideways, it stays on the centre's vertical
    EXPECT_EQ(test::Copied(s.SidePickers[2]), MouseX(0) - 45);
    EXPECT_NEAR(s.SegmentHeight, 1, 1e-12);
    EXPECT_NEAR(s.SegmentAngle, 120, 1e-9);
    EXPECT_NEAR(s.T1X, -std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(s.T2X, std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(s.T1Y, 1, 1e-12);
    // Down to the centre's row it stops one pixel above it; the top below the chord one pixel above the chord.
    DragPicker(MouseX(0), MouseY(-1), kLayerW, kLayerH);
    EXPECT_EQ(test::Copied(s.SidePickers[3]), MouseY(0) - 1);
    ResetPickerIndices();
    Prepare();
    ASSERT_TRUE(Drag(0, 2, 0, -1));
    EXPECT_EQ(test::Copied(s.SidePickers[1]), s.SidePickers[3] - 1);
}

TEST_F(ObjectDragRules, EllipseAxes) {
    TEllipse& e = Add(ObjectsELL, kKindELL);
    e.MainPointX = 1, e.MainPointY = 1, e.HalfAxisA = 2, e.HalfAxisB = 1;
    const double xs[4] = {3, 1, -1, 1}, ys[4] = {1, 2, 1, 0};
    for (int i = 0; i < 4; ++i) e.SidePointsX[i] = xs[i], e.SidePointsY[i] = ys[i];
    Prepare();
    ASSERT_TRUE(Drag(3, 1, 4, 1));
    EXPECT_NEAR(e.SidePointsX[2], -2, 1e-12);
    EXPECT_NEAR(e.HalfAxisA, 3, 1e-12);
    // A turned ellipse keeps its axes while its pickers move.
    ResetPickerIndices();
    e.RotationAngle = 30;
    Prepare();
    ASSERT_TRUE(Drag(1, 2, 1, 2.5));
    EXPECT_NEAR(e.SidePointsY[1], 2.5, 1e-12);
    EXPECT_NEAR(e.SidePointsY[3], -0.5, 1e-12);
    EXPECT_NEAR(e.HalfAxisA, 3, 1e-12);
    EXPECT_NEAR(e.HalfAxisB, 1, 1e-12);
}

TEST_F(ObjectDragRules, PolygonRectangleAndTriangle) {
    TVieleck& v = Add(ObjectsVIE, kKindVIE);
    v.MainPointX = v.CentreX = 0, v.MainPointY = v.CentreY = -10, v.Circumradius = 2;
    const double vx[4] = {2, 0, -2, 0}, vy[4] = {-10, -8, -10, -12};
    for (int i = 0; i < 4; ++i) v.SidePointsX[i] = vx[i], v.SidePointsY[i] = vy[i];
    TRechteck& r = Add(ObjectsREC, kKindREC);
    r.X1 = 14, r.Y1 = 2, r.X2 = 10, r.Y2 = 0, r.MainPointX = 12, r.MainPointY = 1;   // P1 right of and above P2
    const double rx[4] = {14, 10, 10, 14}, ry[4] = {2, 0, 2, 0};
    for (int i = 0; i < 4; ++i) r.SidePointsX[i] = rx[i], r.SidePointsY[i] = ry[i];
    TDreieck& d = Add(ObjectsDRE, kKindDRE);
    const double dx[3] = {20, 24, 20}, dy[3] = {-10, -10, -7};
    for (int i = 0; i < 3; ++i) d.SidePointsX[i] = dx[i], d.SidePointsY[i] = dy[i];
    d.MainPointX = 21, d.MainPointY = -9;   // the incentre of the 3-4-5 triangle
    Prepare();
    // Radius picker 0 dragged 1.5 left of the centre: radius 1.5, picker 2 right of the centre.
    ASSERT_TRUE(Drag(2, -10, -1.5, -9));
    EXPECT_NEAR(v.Circumradius, 1.5, 1e-12);
    EXPECT_NEAR(v.SidePointsX[2], 1.5, 1e-12);
    EXPECT_NEAR(v.SidePointsY[1], -11.5, 1e-12);
    ResetPickerIndices();
    // The rectangle's centre drag puts P2 at the larger x and y.
    ASSERT_TRUE(Drag(12, 1, 13, 1));
    EXPECT_NEAR(r.X2, 15, 1e-12);
    EXPECT_NEAR(r.Y2, 2, 1e-12);
    EXPECT_NEAR(r.X1, 11, 1e-12);
    ResetPickerIndices();
    // Edge picker 0 takes the mouse's x on the edge P2 P3; the centre moves to the middle.
    Prepare();
    ASSERT_TRUE(Drag(15, 1, 17, 1));
    EXPECT_NEAR(r.X2, 17, 1e-12);
    EXPECT_NEAR(r.X3, 17, 1e-12);
    EXPECT_NEAR(r.MainPointX, 14, 1e-12);
    ResetPickerIndices();
    // A vertex drag leaves the main picker at the incentre of the triangle drawn before the move.
    Prepare();
    ASSERT_TRUE(Drag(24, -10, 26, -10));
    EXPECT_NEAR(d.MainPointX, 21, 1e-9);
    EXPECT_NEAR(d.MainPointY, -9, 1e-9);
    EXPECT_NEAR(d.X2, 26, 1e-12);
    ResetPickerIndices();
    // The following centre drag translates the reshaped triangle.
    ASSERT_TRUE(Drag(21, -9, 22, -8));
    EXPECT_NEAR(d.X2, 27, 1e-12);
    EXPECT_NEAR(d.Y3, -6, 1e-12);
}

TEST_F(ObjectDragRules, TwoPointKinds) {
    TGerade& slope = Add(ObjectsGTE, kKindGTE);
    slope.PickerX[0] = 0, slope.PickerY[0] = 0, slope.PickerX[1] = 2, slope.PickerY[1] = 1;
    TGerade& level = Add(ObjectsGHE, kKindGHE);
    level.PickerX[0] = -5, level.PickerY[0] = 10;   // y = -5, picker at x = 10
    TBereich& band = Add(ObjectsBHO, kKindBHO);
    band.PickerX[0] = 20, band.PickerY[0] = -2, band.PickerX[1] = 20, band.PickerY[1] = -4;
    Prepare();
    ASSERT_TRUE(Drag(2, 1, 0, 3));   // the second point onto the first one's x
    EXPECT_EQ(test::Copied(slope.Slope), 1000);
    EXPECT_NEAR(slope.Intercept, 3, 1e-9);
    ResetPickerIndices();
    ASSERT_TRUE(Drag(10, -5, 11, -3));
    EXPECT_NEAR(level.X1, -3, 1e-12);   // the line moved up
    EXPECT_NEAR(level.Y1, 11, 1e-12);   // the picker along it
    ResetPickerIndices();
    ASSERT_TRUE(Drag(20, -2, 22, -2));   // sideways: the band keeps its edge
    EXPECT_NEAR(band.Y1, -2, 1e-12);
    EXPECT_NEAR(band.X1, 22, 1e-12);
}

TEST_F(ObjectDragRules, SeriesAndPointsAtTheLayerEdge) {
    TPoly& poly = Add(ObjectsPOL, kKindPOL);
    poly.CountOfPoints = 3;
    const double px[3] = {0, 2, 4}, py[3] = {-10, -8, -10};
    for (int j = 0; j < 3; ++j) poly.PointPickerX[j] = px[j], poly.PointPickerY[j] = py[j];
    poly.MainPointX = 0, poly.MainPointY = -10;
    TPfeilfolge& arrows = Add(ObjectsPFO, kKindPFO);
    arrows.LastSegmentIndex = 0;
    arrows.MainPointX = arrows.StartPickerX[0] = 10, arrows.MainPointY = arrows.StartPickerY[0] = -10;
    arrows.EndPickerX[0] = 12, arrows.EndPickerY[0] = -10;
    TPunkt& point = Add(ObjectsPKT, kKindPKT);
    point.MainPointX = 20, point.MainPointY = -10;
    Prepare();
    // Grabbed 0.2 beside its first point, the polyline puts that point under the mouse.
    ASSERT_TRUE(Drag(0.2, -10, 1, -9));
    EXPECT_NEAR(poly.PointsX[0], 1, 1e-12);
    EXPECT_NEAR(poly.PointsX[2], 5, 1e-12);
    ResetPickerIndices();
    // A vertex past the layer's left edge stays at pixel 0; its base follows the mouse.
    Prepare();
    ASSERT_TRUE(HitTestPickers(MouseX(5), MouseY(-9)));
    DragPicker(20, MouseY(-9), kLayerW, kLayerH);
    EXPECT_EQ(test::Copied(poly.PointPickerPixels[4]), 0);
    EXPECT_NEAR(poly.PointPickerX[2], -10, 1e-12);
    EXPECT_NEAR(poly.PointDragRefX[2], -12.5, 1e-12);
    ResetPickerIndices();
    // An arrow end dragged above the layer gets row 5.
    ASSERT_TRUE(HitTestPickers(MouseX(12), MouseY(-10)));
    DragPicker(MouseX(12), 1, kLayerW, kLayerH);
    EXPECT_EQ(arrows.EndPickerPixels[1], 5);
    ResetPickerIndices();
    // A point dragged beyond the right and bottom edges stops at the edge.
    ASSERT_TRUE(HitTestPickers(MouseX(20), MouseY(-10)));
    DragPicker(kLayerW + 60, kLayerH - 2, kLayerW, kLayerH);
    EXPECT_EQ(test::Copied(point.MainPickerX), kLayerW);
    EXPECT_EQ(test::Copied(point.MainPickerY), kLayerH);
}

TEST_F(ObjectDragRules, BlocksMoveRigidly) {
    TGerade& segment = Add(ObjectsGSE, kKindGSE);
    segment.PickerX[0] = 0, segment.PickerY[0] = 0, segment.PickerX[1] = 2, segment.PickerY[1] = 0;
    Circle(ObjectsKRE, kKindKRE, 5, 5, 1);
    Circle(ObjectsKRE, kKindKRE, 8, 5, 1);
    TKreis& partner = ObjectsKRE[0];
    TKreis& stranger = ObjectsKRE[1];
    TGerade& level = Add(ObjectsGHE, kKindGHE);
    level.PickerX[0] = 3, level.PickerY[0] = 8;
    for (auto* name : {&segment.BlockName, &partner.BlockName, &level.BlockName}) name->Set(QStringLiteral("Roof"));
    stranger.BlockName.Set(QStringLiteral("Other"));
    segment.BlockMember = partner.BlockMember = stranger.BlockMember = level.BlockMember = 1;
    partner.BlockName.Set(QStringLiteral("ROOF"));
    Prepare();
    // The first point moves the whole block, whatever the case of its name; lines of constant level stay.
    ASSERT_TRUE(Drag(0, 0, 1, -1));
    EXPECT_NEAR(segment.PickerX[1], 3, 1e-12);
    EXPECT_NEAR(partner.CentreX, 6, 1e-12);
    EXPECT_NEAR(partner.CentreY, 4, 1e-12);
    EXPECT_EQ(test::Copied(stranger.CentreX), 8);
    EXPECT_EQ(level.PickerX[0], 3);
    ResetPickerIndices();
    // The second point of a block member changes nothing.
    Prepare();
    ASSERT_TRUE(Drag(3, -1, 4, 2));
    EXPECT_NEAR(segment.PickerX[1], 3, 1e-12);
    EXPECT_NEAR(segment.PickerY[1], -1, 1e-12);
}

}  // namespace
}  // namespace kv
