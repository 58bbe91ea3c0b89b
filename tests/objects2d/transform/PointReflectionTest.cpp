// The point reflection's geometry kind by kind, on records laid out by hand:
// the half turn about P of every point and picker, the values set again from
// the images, the turn angles, and the fields that stay.
#include <gtest/gtest.h>

#include "core/numeric/GeometryRoutines.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/PointReflection.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

using test::Copied;

// Turns records half round about a point P, where a coordinate v becomes 2p - v, and compares them
// with values worked out by hand. The two number rules, for coordinates and for turn angles, are
// tested alone first. After that each test lays out records with New, changes them in place
// through ReflectObjectInPoint and reads them back from the global stores. The expected values
// fall into three groups: fields turned about P, fields set again from the turned ones, and fields
// that must stay, such as radii, counts and entries beyond the count. The last test covers the
// separate call that records where P was.
class PointReflectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectNames = std::make_unique<QStringList>();
        ClearObjectStore();
    }
    void TearDown() override { ClearObjectStore(); }
    // The kind and the vector must belong together, since the index is counted per kind. A further
    // call for the same store may move its records, so a record is filled before the next one is
    // made.
    template <class R>
    static R& New(int kind, std::vector<R>& live) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
        return live[static_cast<std::size_t>(i)];
    }
};

TEST_F(PointReflectionTest, CoordinatesAndTurnAngles) {
    struct Coordinate {
        double v, p, image;
    };
    // Each image is 2p - v: for 0.25 at -0.5 that is -1 - 0.25 = -1.25. Negative zero compares
    // equal to zero, so the sign of a zero result is left open.
    const Coordinate coordinates[] = {
        {3, 1, -1}, {1, 1, 1}, {-2, 0, 2}, {0.25, -0.5, -1.25}, {-0.0, 0, 0}, {5, 2.5, 0},
    };
    for (const Coordinate& c : coordinates) EXPECT_EQ(ReflectCoordinate(c.v, c.p), c.image) << c.v << " at " << c.p;
    struct Angle {
        double before, after;
    };
    // The angle grows by 180 and drops by 360 once it reaches 360: 180 gives 0, not 360, and 359
    // gives 179.
    const Angle angles[] = {{30, 210}, {180, 0}, {200, 20}, {359, 179}, {0, 180}, {-90, 90}};
    for (const Angle& a : angles) EXPECT_EQ(PointReflectedAngle(a.before), a.after) << a.before;
}

TEST_F(PointReflectionTest, CirclesTurnAboutThePointAndKeepTheirRadius) {
    TKreis& k = New(kKindKKO, ObjectsKKO);   // x^2 + y^2 - 2x - 4y + 1 = 0: centre (1, 2), r = 2
    k.CentreX = 1, k.CentreY = 2, k.Radius = 2, k.MainPointX = 1, k.MainPointY = 2;
    k.EquationCentreX = 1, k.EquationCentreY = 2, k.EquationRadiusSquare = 4, k.EquationC = 1;
    TKreis& d = New(kKindKDP, ObjectsKDP);
    // The centre (2, 2) is about 2.83 away from these points while the radius below is 2.5. A
    // radius worked out from the turned points would therefore differ from the stored one that has
    // to stay.
    d.PassPointX[0] = 0, d.PassPointY[0] = 0, d.PassPointX[1] = 4, d.PassPointY[1] = 0;
    d.PassPointX[2] = 0, d.PassPointY[2] = 4;
    d.CentreX = 2, d.CentreY = 2, d.Radius = 2.5, d.MainPointX = 2, d.MainPointY = 2;
    d.DragRefPointX[1] = 4, d.DragRefPointY[1] = 0, d.DragRefCentreX = 2, d.DragRefCentreY = 2;
    // About (3, 0) the centre (1, 2) goes to (6 - 1, 0 - 2) = (5, -2).
    ReflectObjectInPoint(kKindKKO, 0, 3, 0);
    ReflectObjectInPoint(kKindKDP, 0, 1, 1);

    const TKreis& kr = ObjectsKKO[0];
    EXPECT_EQ(Copied(kr.CentreX), 5.0);
    EXPECT_EQ(Copied(kr.CentreY), -2.0);
    // The equation has its own copy of the centre, which must move along with the drawn one.
    EXPECT_EQ(Copied(kr.EquationCentreX), 5.0);
    EXPECT_EQ(Copied(kr.EquationCentreY), -2.0);
    EXPECT_EQ(Copied(kr.EquationRadiusSquare), 4.0);
    EXPECT_EQ(Copied(kr.EquationC), 25.0);   // 25 + 4 - 4
    EXPECT_EQ(Copied(kr.Radius), 2.0);
    EXPECT_EQ(Copied(kr.MainPointX), 5.0);
    EXPECT_EQ(Copied(kr.MainPointY), -2.0);
    // The rim pickers are set from the new centre and the radius. Turning the old ones instead
    // would bring the right picker to the left and the top one to the bottom.
    const double rims[4][2] = {{7, -2}, {5, 0}, {3, -2}, {5, -4}};   // right, top, left, bottom
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Copied(kr.SidePointsX[i]), rims[i][0]) << i;
        EXPECT_EQ(Copied(kr.SidePointsY[i]), rims[i][1]) << i;
    }
    const TKreis& dr = ObjectsKDP[0];
    EXPECT_EQ(Copied(dr.PassPointX[1]), -2.0);
    EXPECT_EQ(Copied(dr.PassPointY[1]), 2.0);
    EXPECT_EQ(Copied(dr.PassPointX[2]), 2.0);
    EXPECT_EQ(Copied(dr.PassPointY[2]), -2.0);
    EXPECT_EQ(Copied(dr.CentreX), 0.0);
    EXPECT_EQ(Copied(dr.CentreY), 0.0);
    // The reference points for dragging turn too, so they agree with the pass points and the
    // centre.
    EXPECT_EQ(Copied(dr.DragRefPointX[1]), -2.0);
    EXPECT_EQ(Copied(dr.DragRefPointY[1]), 2.0);
    EXPECT_EQ(Copied(dr.DragRefCentreX), 0.0);
    // With the centre now at (0, 0), the right rim picker lies at 2.5 and the bottom one at -2.5.
    EXPECT_EQ(Copied(dr.SidePointsX[0]), 2.5);
    EXPECT_EQ(Copied(dr.SidePointsY[3]), -2.5);
    EXPECT_EQ(Copied(dr.Radius), 2.5);
}

TEST_F(PointReflectionTest, SectorsAndSegmentsTurnHalfRoundWithoutTradingTheirEnds) {
    // Both kinds use the same record type but have their own stores, so the object is number 0 in
    // either pass.
    for (int kind : {kKindKRA, kKindKRB}) {
        SCOPED_TRACE(kObjectKinds[kind].Code);
        TKreisAusschnitt& s = New(kind, kind == kKindKRA ? ObjectsKRA : ObjectsKRB);
        s.CentreX = 1, s.CentreY = 1, s.Radius = 2, s.SectionAngle = 60, s.RotationAngle = 30;
        s.T1X = 3, s.T1Y = 1, s.T2X = 2, s.T2Y = 2.5;
        ReflectObjectInPoint(kind, 0, 0, 0);
        const TKreisAusschnitt& r = (kind == kKindKRA ? ObjectsKRA : ObjectsKRB)[0];
        EXPECT_EQ(Copied(r.CentreX), -1.0);
        EXPECT_EQ(Copied(r.CentreY), -1.0);
        // A half turn keeps the sense of rotation, so the first end stays the first: (3, 1) goes
        // to (-3, -1).
        EXPECT_EQ(Copied(r.T1X), -3.0);
        EXPECT_EQ(Copied(r.T1Y), -1.0);
        EXPECT_EQ(Copied(r.T2X), -2.0);
        EXPECT_EQ(Copied(r.T2Y), -2.5);
        EXPECT_EQ(Copied(r.RotationAngle), 210.0);
        EXPECT_EQ(Copied(r.Radius), 2.0);
        EXPECT_EQ(Copied(r.SectionAngle), 60.0);
        EXPECT_EQ(Copied(r.MainPointX), -1.0);
        EXPECT_EQ(Copied(r.SidePointsX[0]), -1.0);
        EXPECT_EQ(Copied(r.SidePointsY[0]), 1.0);    // centre y + radius
        EXPECT_EQ(Copied(r.SidePointsX[1]), -1.0);
        EXPECT_EQ(Copied(r.SidePointsY[1]), -2.5);   // the second end's y
    }
    TKreisAbschnitt& g = New(kKindKRS, ObjectsKRS);
    g.CentreX = 2, g.CentreY = 0, g.Radius = 4, g.SegmentHeight = 1, g.RotationAngle = 200;
    // About (2, 1) the centre goes from y = 0 to 2, and the angle from 200 to 380 and so to 20.
    ReflectObjectInPoint(kKindKRS, 0, 2, 1);
    EXPECT_EQ(Copied(ObjectsKRS[0].CentreY), 2.0);
    EXPECT_EQ(Copied(ObjectsKRS[0].RotationAngle), 20.0);
    // Centre y plus radius less the segment's height.
    EXPECT_EQ(Copied(ObjectsKRS[0].SidePointsY[1]), 5.0);   // 2 + 4 - 1
    EXPECT_EQ(Copied(ObjectsKRS[0].SegmentHeight), 1.0);
}

TEST_F(PointReflectionTest, StraightLinesKeepTheirKindAndTheirPickersFollow) {
    TGerade& t = New(kKindGTE, ObjectsGTE);   // through (0, 1) and (1, 3)
    t.X1 = 0, t.Y1 = 1, t.X2 = 1, t.Y2 = 3, t.Slope = 2, t.Intercept = 1;
    t.PickerX[0] = 0, t.PickerY[0] = 1, t.PickerX[1] = 1, t.PickerY[1] = 3;
    // The first line is filled before this call, because a second record in the same store may
    // move it. This one runs upright at x = 1.
    TGerade& upright = New(kKindGTE, ObjectsGTE);
    upright.X1 = 1, upright.Y1 = 0, upright.X2 = 1, upright.Y2 = 5;
    TGerade& h = New(kKindGHE, ObjectsGHE);   // y = 2, picker at x = 3
    // For a GHE line X1 holds the y and Y1 the picker's x; for the GVE line below they hold x and
    // y as usual.
    h.X1 = 2, h.Y1 = 3;
    TGerade& v = New(kKindGVE, ObjectsGVE);   // x = 2, picker at y = -1
    v.X1 = 2, v.Y1 = -1;
    TBereich& b = New(kKindBHO, ObjectsBHO);   // between y = 1 and y = 3
    b.X1 = 4, b.X2 = 4, b.Y1 = 1, b.Y2 = 3, b.PickerX[0] = 4, b.PickerX[1] = 4;
    ReflectObjectInPoint(kKindGTE, 0, 0, 0);
    ReflectObjectInPoint(kKindGTE, 1, 3, 0);
    ReflectObjectInPoint(kKindGHE, 0, 5, 1);
    ReflectObjectInPoint(kKindGVE, 0, 5, 1);
    ReflectObjectInPoint(kKindBHO, 0, 0, 5);

    const TGerade& tr = ObjectsGTE[0];   // through (0, -1) and (-1, -3)
    EXPECT_EQ(Copied(tr.X2), -1.0);
    EXPECT_EQ(Copied(tr.Y2), -3.0);
    // A half turn gives a parallel line, so the slope stays 2, while the intercept becomes -1 from
    // the turned point (0, -1).
    EXPECT_EQ(Copied(tr.Slope), 2.0);
    EXPECT_EQ(Copied(tr.Intercept), -1.0);
    EXPECT_EQ(Copied(tr.PickerX[1]), -1.0);
    EXPECT_EQ(Copied(tr.PickerY[0]), -1.0);
    EXPECT_EQ(Copied(ObjectsGTE[1].Slope), 0.0);
    // The turned line still has two equal x values. Instead of a division by zero it gets slope 0
    // and this large intercept.
    EXPECT_EQ(Copied(ObjectsGTE[1].Intercept), 1e10);
    EXPECT_EQ(Copied(ObjectsGHE[0].X1), 0.0);          // y = 0
    EXPECT_EQ(Copied(ObjectsGHE[0].PickerX[0]), 0.0);  // the picker's y
    EXPECT_EQ(Copied(ObjectsGHE[0].PickerY[0]), 7.0);  // its x, 2 * 5 - 3
    EXPECT_EQ(Copied(ObjectsGVE[0].X1), 8.0);          // x = 8
    EXPECT_EQ(Copied(ObjectsGVE[0].PickerX[0]), 8.0);
    EXPECT_EQ(Copied(ObjectsGVE[0].PickerY[0]), 3.0);
    const TBereich& br = ObjectsBHO[0];
    // The borders 1 and 3 go to 9 and 7 without being sorted, so Y1 is now the larger one.
    EXPECT_EQ(Copied(br.Y1), 9.0);
    EXPECT_EQ(Copied(br.Y2), 7.0);
    // The 4 laid out in X1 and X2 is replaced by 0 and not turned; the pickers carry the turned x
    // of -4.
    EXPECT_EQ(Copied(br.X1), 0.0);
    EXPECT_EQ(Copied(br.X2), 0.0);
    // The picker's y was not laid out; it comes from the border it belongs to.
    EXPECT_EQ(Copied(br.PickerY[0]), 9.0);
    EXPECT_EQ(Copied(br.PickerX[1]), -4.0);
}

TEST_F(PointReflectionTest, SeriesReflectOnlyThePointsAndLinesInUse) {
    TPunktFolge& p = New(kKindPUF, ObjectsPUF);
    p.CountOfPoints = 3;
    // Fills four entries although three count, so the last one shows whether the loop stops in
    // time.
    for (int i = 0; i < 4; ++i) p.PointsX[i] = p.PointPickerX[i] = p.PointsY[i] = p.PointPickerY[i] = i + 1;
    p.MainPointX = 1, p.MainPointY = 1;
    TLinienfolge& none = New(kKindLFO, ObjectsLFO);
    // An index of -1 means that no segment exists, so even entry 0 must be left alone.
    none.LastSegmentIndex = -1;
    none.X1[0] = 9, none.MainPointX = 2, none.MainPointY = -2;
    TPfeilfolge& arrows = New(kKindPFO, ObjectsPFO);
    // This is the index of the last segment, not a count: 1 means that segments 0 and 1 are in
    // use.
    arrows.LastSegmentIndex = 1;
    for (int i = 0; i < 3; ++i) arrows.X1[i] = arrows.X2[i] = arrows.StartPickerX[i] = arrows.EndPickerY[i] = 1;
    ReflectObjectInPoint(kKindPUF, 0, 0, 0);
    ReflectObjectInPoint(kKindLFO, 0, 0, 0);
    ReflectObjectInPoint(kKindPFO, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        const double expected = i < 3 ? -(i + 1) : i + 1;
        EXPECT_EQ(Copied(ObjectsPUF[0].PointsX[i]), expected) << i;
        EXPECT_EQ(Copied(ObjectsPUF[0].PointPickerY[i]), expected) << i;
    }
    EXPECT_EQ(Copied(ObjectsPUF[0].MainPointX), -1.0);
    EXPECT_EQ(Copied(ObjectsPUF[0].CountOfPoints), 3);
    EXPECT_EQ(Copied(ObjectsLFO[0].X1[0]), 9.0);
    // The main picker turns even when the series has no segments.
    EXPECT_EQ(Copied(ObjectsLFO[0].MainPointX), -2.0);
    EXPECT_EQ(Copied(ObjectsLFO[0].MainPointY), 2.0);
    for (int i = 0; i < 3; ++i) {
        const double expected = i < 2 ? -1 : 1;
        EXPECT_EQ(Copied(ObjectsPFO[0].X1[i]), expected) << i;
        EXPECT_EQ(Copied(ObjectsPFO[0].X2[i]), expected) << i;
        EXPECT_EQ(Copied(ObjectsPFO[0].StartPickerX[i]), expected) << i;
        EXPECT_EQ(Copied(ObjectsPFO[0].EndPickerY[i]), expected) << i;
    }
}

TEST_F(PointReflectionTest, ArrowsSegmentsPolygonsAndTextFieldsTakeTheirPickersAlong) {
    for (int kind : {kKindPFE, kKindPFD, kKindSTR}) {
        SCOPED_TRACE(kObjectKinds[kind].Code);
        // The three stores have the same vector type, so the choice yields a reference to the
        // chosen store and not a copy; the result is read through it after the reflection.
        auto& live = kind == kKindPFE ? ObjectsPFE : kind == kKindPFD ? ObjectsPFD : ObjectsSTR;
        TPfeil& a = New(kind, live);
        a.X1 = 1, a.Y1 = 2, a.X2 = 3, a.Y2 = -1;
        a.PickerX[0] = 1, a.PickerY[0] = 2, a.PickerX[1] = 3, a.PickerY[1] = -1;
        ReflectObjectInPoint(kind, 0, 2, 0);
        const TPfeil& r = live[0];
        EXPECT_EQ(Copied(r.X1), 3.0);   // the start stays the start, the head stays at the end
        EXPECT_EQ(Copied(r.Y1), -2.0);
        EXPECT_EQ(Copied(r.X2), 1.0);
        EXPECT_EQ(Copied(r.Y2), 1.0);
        EXPECT_EQ(Copied(r.PickerX[0]), 3.0);
        EXPECT_EQ(Copied(r.PickerY[0]), -2.0);
        EXPECT_EQ(Copied(r.PickerX[1]), 1.0);
        EXPECT_EQ(Copied(r.PickerY[1]), 1.0);
    }
    TPolygon& p = New(kKindPLY, ObjectsPLY);
    // Entries 0 and 1 are in use. Entry 2 holds the same 5 as entry 1, but has to keep it.
    p.CountOfPoints = 2;
    p.PointsX[1] = p.PointPickerX[1] = 5;
    p.PointsX[2] = 5;
    TTextfeld& t = New(kKindTME, ObjectsTME);
    t.X = -1, t.Y = 4, t.MainPointX = -1, t.MainPointY = 4;
    ReflectObjectInPoint(kKindPLY, 0, 1, 0);
    ReflectObjectInPoint(kKindTME, 0, 1, 0);
    EXPECT_EQ(Copied(ObjectsPLY[0].PointsX[1]), -3.0);
    EXPECT_EQ(Copied(ObjectsPLY[0].PointPickerX[1]), -3.0);
    EXPECT_EQ(Copied(ObjectsPLY[0].PointsX[2]), 5.0);
    EXPECT_EQ(Copied(ObjectsTME[0].X), 3.0);
    EXPECT_EQ(Copied(ObjectsTME[0].Y), -4.0);
    EXPECT_EQ(Copied(ObjectsTME[0].MainPointX), 3.0);
    EXPECT_EQ(Copied(ObjectsTME[0].MainPointY), -4.0);
}

TEST_F(PointReflectionTest, FiguresWithCornersAndTurns) {
    TRechteck& rect = New(kKindREC, ObjectsREC);   // corners (0, 0), (4, 2), (4, 0), (0, 2)
    // Corners 1 and 2 are opposite ends of a diagonal, so their midpoint is the centre.
    rect.X1 = 0, rect.Y1 = 0, rect.X2 = 4, rect.Y2 = 2, rect.X3 = 4, rect.Y3 = 0, rect.X4 = 0, rect.Y4 = 2;
    rect.OperationParams[2] = 0;
    TVieleck& hex = New(kKindVIE, ObjectsVIE);
    hex.CornerCount = 6, hex.Circumradius = 1, hex.CentreX = 1, hex.CentreY = 0, hex.RotationAngle = 10;
    // Fills eight entries, one beyond the seven that six corners take up.
    for (int i = 0; i < 8; ++i) hex.CornerX[i] = 2;
    TDreieck& tri = New(kKindDRE, ObjectsDRE);   // right angle at (0, 0): incentre (1, 1)
    tri.X1 = 0, tri.Y1 = 0, tri.X2 = 4, tri.Y2 = 0, tri.X3 = 0, tri.Y3 = 3;
    tri.SidePointsX[1] = 4;
    TEllipse& e = New(kKindELL, ObjectsELL);
    // The point of reflection is the ellipse's own centre, so the centre stays while the vertices
    // and the angle turn.
    e.CentreX = 1, e.CentreY = 1, e.HalfAxisA = 3, e.HalfAxisB = 1, e.RotationAngle = 250;
    e.Vertex3X = 1, e.Vertex3Y = 2, e.SidePointsX[3] = 4;
    TTextzeile& text = New(kKindTEE, ObjectsTEE);
    text.X = 2, text.Y = 3, text.Angle = 45, text.MainPointX = 2, text.MainPointY = 3;
    ReflectObjectInPoint(kKindREC, 0, 1, 1);
    ReflectObjectInPoint(kKindVIE, 0, 0, 0);
    ReflectObjectInPoint(kKindDRE, 0, 0, 0);
    ReflectObjectInPoint(kKindELL, 0, 1, 1);
    ReflectObjectInPoint(kKindTEE, 0, 1, 1);

    const TRechteck& r = ObjectsREC[0];
    // Each corner keeps its number: (0, 0) goes to (2, 2) about (1, 1), and (4, 2) to (-2, 0).
    const double corners[4][2] = {{2, 2}, {-2, 0}, {-2, 2}, {2, 0}};
    // The offsets are the new corners less the new centre (0, 1), for example (2, 2) - (0, 1) =
    // (2, 1).
    const double offsets[4][2] = {{2, 1}, {-2, -1}, {-2, 1}, {2, -1}};
    const double xs[4] = {r.X1, r.X2, r.X3, r.X4}, ys[4] = {r.Y1, r.Y2, r.Y3, r.Y4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(xs[i], corners[i][0]) << i;
        EXPECT_EQ(ys[i], corners[i][1]) << i;
        EXPECT_EQ(Copied(r.SidePointsX[i]), corners[i][0]) << i;
        EXPECT_EQ(Copied(r.SidePointsY[i]), corners[i][1]) << i;
        EXPECT_EQ(Copied(r.RelX[i]), offsets[i][0]) << i;
        EXPECT_EQ(Copied(r.RelY[i]), offsets[i][1]) << i;
    }
    EXPECT_EQ(Copied(r.MainPointX), 0.0);
    EXPECT_EQ(Copied(r.MainPointY), 1.0);
    EXPECT_EQ(Copied(r.OperationParams[2]), 180.0);

    const TVieleck& v = ObjectsVIE[0];
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Copied(v.CornerX[i]), i <= 6 ? -2.0 : 2.0) << i;   // entries 0 to 6
    EXPECT_EQ(Copied(v.CentreX), -1.0);
    EXPECT_EQ(Copied(v.CentreCopyX), -1.0);
    EXPECT_EQ(Copied(v.RotationAngle), 190.0);
    // The pickers are set from the new centre and the circumradius: -1 + 1 = 0 in x here, and 0 +
    // 1 = 1 in y for the next.
    EXPECT_EQ(Copied(v.SidePointsX[0]), 0.0);
    EXPECT_EQ(Copied(v.SidePointsY[1]), 1.0);
    EXPECT_EQ(Copied(v.CornerCount), 6.0);

    const TDreieck& t = ObjectsDRE[0];
    EXPECT_EQ(Copied(t.X2), -4.0);
    EXPECT_EQ(Copied(t.Y3), -3.0);
    // The picker was not laid out before the call, so this value comes from the turned corners.
    // Side lengths enter into it, hence the tolerance.
    EXPECT_DOUBLE_EQ(Copied(t.MainPointX), -1.0);   // the mirrored incentre
    EXPECT_DOUBLE_EQ(Copied(t.MainPointY), -1.0);
    EXPECT_EQ(Copied(t.SidePointsX[1]), -4.0);

    const TEllipse& el = ObjectsELL[0];
    EXPECT_EQ(Copied(el.Vertex3X), 1.0);
    EXPECT_EQ(Copied(el.Vertex3Y), 0.0);
    EXPECT_EQ(Copied(el.SidePointsX[3]), -2.0);
    // 250 + 180 = 430, less 360.
    EXPECT_EQ(Copied(el.RotationAngle), 70.0);
    EXPECT_EQ(Copied(el.HalfAxisA), 3.0);

    const TTextzeile& tx = ObjectsTEE[0];
    EXPECT_EQ(Copied(tx.X), 0.0);
    EXPECT_EQ(Copied(tx.Y), -1.0);
    EXPECT_EQ(Copied(tx.MainPointX), 0.0);
    // The text's anchor turns but its angle does not, so the writing is not put upside down.
    EXPECT_EQ(Copied(tx.Angle), 45.0);
}

TEST_F(PointReflectionTest, TriangleOnOneLineMovesItsCentrePickerWithoutNaN) {
    TDreieck& tri = New(kKindDRE, ObjectsDRE);
    // The corners lie on y = x and enclose no area, a case in which a centre formula can end in 0
    // / 0.
    tri.X1 = 0, tri.Y1 = 0, tri.X2 = 1, tri.Y2 = 1, tri.X3 = 2, tri.Y3 = 2;
    tri.MainPointX = 1, tri.MainPointY = 1;
    ReflectObjectInPoint(kKindDRE, 0, 0, 0);
    // The picker goes from (1, 1) to (-1, -1). NaN is unequal to every number, so this comparison
    // would fail on one.
    EXPECT_EQ(Copied(ObjectsDRE[0].MainPointX), -1.0);
    EXPECT_EQ(Copied(ObjectsDRE[0].MainPointY), -1.0);
    EXPECT_EQ(Copied(ObjectsDRE[0].X3), -2.0);
}

TEST_F(PointReflectionTest, OwnProvenanceFieldsOnlyForKindsThatCarryThem) {
    New(kKindKRE, ObjectsKRE);
    New(kKindGPE, ObjectsGPE);
    WritePointReflectionProvenance(kKindKRE, 0, 1.5, -2, QStringLiteral("Z"), true);
    // The GPE line gets the same arguments as the circle, but its fields must stay 0 and empty as
    // in a new record.
    WritePointReflectionProvenance(kKindGPE, 0, 1.5, -2, QStringLiteral("Z"), true);
    EXPECT_EQ(Copied(ObjectsKRE[0].ReflectionPointX), 1.5);
    EXPECT_EQ(Copied(ObjectsKRE[0].ReflectionPointY), -2.0);
    EXPECT_EQ(Copied(ObjectsKRE[0].ReflectionPointText).Value(), QStringLiteral("Z"));
    EXPECT_EQ(Copied(ObjectsKRE[0].MarkReflectionPoint), 1);
    EXPECT_EQ(Copied(ObjectsGPE[0].ReflectionPointX), 0.0);
    EXPECT_EQ(Copied(ObjectsGPE[0].ReflectionPointText).Value(), QString());
}

}  // namespace
}  // namespace kv
