// The line reflection's geometry: mirror images of points in lines of every
// direction, the refused line through two equal points, the reflected turn
// angles, and the per-kind fields, checked against hand-computed values.
#include <gtest/gtest.h>

#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/LineReflection.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

using test::Copied;

// Mirrors points, angles and whole records in a line given by two points, and compares the results
// with values worked out by hand. The first tests call the point, refusal and angle functions
// directly; the later ones lay out records with New, change them in place through
// ReflectObjectInLine and read them back from the stores by index. Some expected fields are mirror
// images of what was laid out, while others, such as slopes, centres and rim pickers, follow from
// the mirrored values. Most inputs give exact results in floating point, and the checks allow for
// rounding where roots or angle functions come in.
class LineReflectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // New appends to this list through the pointer, so it has to exist before the first object
        // is made.
        ObjectNames = std::make_unique<QStringList>();
        ClearObjectStore();
    }
    void TearDown() override { ClearObjectStore(); }
    // The vector passed must be the store of the given kind, because the index comes from that
    // kind's counter. The reference holds until the store grows again, so results are read by
    // index later.
    template <class R>
    static R& New(int kind, std::vector<R>& live) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
        return live[static_cast<std::size_t>(i)];
    }
    // A mirror line is written as x and y of its first point, then x and y of its second. The
    // distance between the points does not matter, as the line runs on beyond both.
    static constexpr MirrorLine kXAxis{0, 0, 10, 0};
    static constexpr MirrorLine kDiagonal{0, 0, 1, 1};
};

TEST_F(LineReflectionTest, MirrorImagesOfPoints) {
    struct Case {
        const char* what;
        MirrorLine line;
        double x, y, imageX, imageY;
    };
    // The vertical line appears in both directions because the order of its points must not change
    // the image. For y = x + 1 a point (x, y) goes to (y - 1, x + 1), so (2, 0) goes to (-1, 3).
    const Case cases[] = {
        {"diagonal", kDiagonal, 1, 0, 0, 1},
        {"vertical", {0, 0, 0, 5}, 3, 2, -3, 2},
        {"vertical, points downwards", {0, 5, 0, 0}, 3, 2, -3, 2},
        {"horizontal", {0, 2, 5, 2}, 1, 5, 1, -1},
        {"close above the line", kXAxis, 5, 0.001, 5, -0.001},
        {"on the line", {0, 1, 2, 5}, 1, 3, 1, 3},
        {"at P1", {2, 3, 4, 7}, 2, 3, 2, 3},
        {"y = x + 1", {0, 1, 1, 2}, 2, 0, -1, 3},
        {"beyond P1", kXAxis, -4, 2, -4, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reflection overwrites its arguments, so it works on copies and the case keeps its
        // starting point.
        double x = c.x, y = c.y;
        ReflectPointInLine(c.line, x, y);
        EXPECT_EQ(x, c.imageX);
        EXPECT_EQ(y, c.imageY);
        EXPECT_FALSE(LineReflectionRefused(c.line));
    }
    // A point far off an oblique line lands where the line is its mirror axis.
    double x = 7, y = -3;
    // The line through (1, 2) and (4, 3) is x - 3y + 5 = 0, and the image of (7, -3) is (2.8,
    // 9.6). The two checks below fix that point: its midpoint with the source is on the line, and
    // the step between them is square to the direction (3, 1).
    ReflectPointInLine({1, 2, 4, 3}, x, y);
    EXPECT_NEAR((x + 7) / 2 * 1 - 3 * ((y - 3) / 2) + 5, 0, 1e-12);   // midpoint on x - 3y + 5 = 0
    EXPECT_NEAR((x - 7) * 3 + (y + 3) * 1, 0, 1e-12);                 // the step is along the normal
}

TEST_F(LineReflectionTest, TwoEqualPointsDefineNoLine) {
    // Both coordinates must agree for a refusal; equal x alone is a vertical line and equal y
    // alone a horizontal one.
    EXPECT_TRUE(LineReflectionRefused({2, 3, 2, 3}));
    EXPECT_FALSE(LineReflectionRefused({2, 3, 2, 4}));
    EXPECT_FALSE(LineReflectionRefused({2, 3, 1, 3}));
    // A refused line changes no object.
    TPunkt& p = New(kKindPKT, ObjectsPKT);
    p.X = 1, p.Y = 1;
    // The object is asked to reflect without checking the line first, so the refusal has to hold
    // inside this call too.
    ReflectObjectInLine(kKindPKT, 0, {2, 3, 2, 3});
    EXPECT_EQ(Copied(ObjectsPKT[0].X), 1.0);
    EXPECT_EQ(Copied(ObjectsPKT[0].Y), 1.0);
}

TEST_F(LineReflectionTest, InclinationAndReflectedTurnAngles) {
    // A vertical line has no slope to take an angle from, yet must give exactly 90.
    EXPECT_EQ(MirrorLineInclination({0, 0, 0, 5}), 90.0);
    EXPECT_EQ(MirrorLineInclination(kXAxis), 0.0);
    EXPECT_DOUBLE_EQ(MirrorLineInclination(kDiagonal), 45.0);
    EXPECT_DOUBLE_EQ(MirrorLineInclination({0, 0, 1, -1}), -45.0);
    struct Case {
        double alpha, theta, image;
    };
    // The image angle is 2 * alpha - 180 - theta: for 0 and 30 that is -210, for 90 and -200 it is
    // 200. A negative result is not lifted into 0 to 360, while one above 360 is folded back.
    const Case cases[] = {
        {0, 30, -210},     // stays negative
        {45, -500, 50},    // 90 - 180 + 500 = 410, stored as |360 - 410|
        {90, 0, 0},        // a vertical line keeps an upright figure upright
        {45, 0, -90},
        {90, -200, 200},
    };
    for (const Case& c : cases) EXPECT_EQ(LineReflectedAngle(c.alpha, c.theta), c.image) << c.alpha << ", " << c.theta;
}

TEST_F(LineReflectionTest, SectorsTradeTheirEndsAndTurnTheOtherWay) {
    // Mirroring reverses the sense of rotation, so the images of the two ends are stored in
    // exchanged places. The ends T1 (1, 2) and T2 (3, 4) become T1 (3, -4) and T2 (1, -2).
    TKreisAusschnitt& s = New(kKindKRA, ObjectsKRA);
    s.CentreX = 0, s.CentreY = 1, s.Radius = 2, s.SectionAngle = 90, s.RotationAngle = 30;
    s.T1X = 1, s.T1Y = 2, s.T2X = 3, s.T2Y = 4;
    TKreisAbschnitt& g = New(kKindKRS, ObjectsKRS);
    g.CentreX = 0, g.CentreY = 2, g.Radius = 3, g.SegmentHeight = 1, g.RotationAngle = 0;
    g.T1X = -1, g.T1Y = 0, g.T2X = 1, g.T2Y = 0;
    ReflectObjectInLine(kKindKRA, 0, kXAxis);
    ReflectObjectInLine(kKindKRS, 0, {0, 0, 0, 1});
    const TKreisAusschnitt& r = ObjectsKRA[0];
    EXPECT_EQ(Copied(r.CentreY), -1.0);
    EXPECT_EQ(Copied(r.T1X), 3.0);   // the image of the second end
    EXPECT_EQ(Copied(r.T1Y), -4.0);
    EXPECT_EQ(Copied(r.T2X), 1.0);
    EXPECT_EQ(Copied(r.T2Y), -2.0);
    EXPECT_EQ(Copied(r.RotationAngle), -210.0);
    // The first rim picker is set above the new centre by the radius: -1 + 2 = 1. The second takes
    // the y of the new second end.
    EXPECT_EQ(Copied(r.SidePointsY[0]), 1.0);
    EXPECT_EQ(Copied(r.SidePointsY[1]), -2.0);
    EXPECT_EQ(Copied(r.SectionAngle), 90.0);
    const TKreisAbschnitt& rg = ObjectsKRS[0];
    // The ends mirror to x = 1 and x = -1 and then trade places, so this symmetric segment shows
    // its old values again. Without the trade T1X would be 1.
    EXPECT_EQ(Copied(rg.T1X), -1.0);
    EXPECT_EQ(Copied(rg.T2X), 1.0);
    EXPECT_EQ(Copied(rg.RotationAngle), 0.0);
    EXPECT_EQ(Copied(rg.SidePointsY[1]), 4.0);   // 2 + 3 - 1
}

TEST_F(LineReflectionTest, LinesAndRangesKeepTheirKind) {
    // A GHE line keeps its y in X1 and its picker's x in Y1, the reverse of what the field names
    // suggest.
    TGerade& h = New(kKindGHE, ObjectsGHE);   // y = 3, picker at x = 2
    h.X1 = 3, h.Y1 = 2;
    TGerade& v = New(kKindGVE, ObjectsGVE);   // x = 2, picker at y = 1
    v.X1 = 2, v.Y1 = 1;
    TBereich& b = New(kKindBVE, ObjectsBVE);  // between x = 2 and x = 3
    b.X1 = 2, b.X2 = 3, b.Y1 = 6, b.Y2 = 6, b.PickerY[0] = 1, b.PickerY[1] = 1;
    TGerade& t = New(kKindGTE, ObjectsGTE);   // through (0, 1) and (1, 3)
    t.X1 = 0, t.Y1 = 1, t.X2 = 1, t.Y2 = 3, t.PickerX[1] = 1, t.PickerY[1] = 3;
    TGerade& p = New(kKindGPE, ObjectsGPE);
    p.X1 = 1, p.Y1 = 2, p.X2 = 3, p.Y2 = 4, p.PickerX[0] = 1, p.PickerY[0] = 2, p.PickerX[1] = 3, p.PickerY[1] = 4;
    // These first three mirror lines run parallel to an axis; in an oblique one a horizontal or
    // vertical line would not stay horizontal or vertical.
    ReflectObjectInLine(kKindGHE, 0, {0, 1, 5, 1});
    ReflectObjectInLine(kKindGVE, 0, {5, 0, 5, 1});
    ReflectObjectInLine(kKindBVE, 0, {1, 0, 1, 4});
    ReflectObjectInLine(kKindGTE, 0, kDiagonal);
    ReflectObjectInLine(kKindGPE, 0, kXAxis);

    EXPECT_EQ(Copied(ObjectsGHE[0].X1), -1.0);
    // The picker fields follow the same exchanged layout: the line's y first, then the picker's x,
    // which a horizontal mirror leaves at 2.
    EXPECT_EQ(Copied(ObjectsGHE[0].PickerX[0]), -1.0);
    EXPECT_EQ(Copied(ObjectsGHE[0].PickerY[0]), 2.0);
    EXPECT_EQ(Copied(ObjectsGVE[0].X1), 8.0);
    EXPECT_EQ(Copied(ObjectsGVE[0].PickerX[0]), 8.0);
    EXPECT_EQ(Copied(ObjectsGVE[0].PickerY[0]), 1.0);
    const TBereich& br = ObjectsBVE[0];
    // The borders 2 and 3 go to 0 and -1 and stay in their places, so X1 is now the larger one.
    EXPECT_EQ(Copied(br.X1), 0.0);
    EXPECT_EQ(Copied(br.X2), -1.0);
    // The 6 laid out above is replaced by 0; mirroring in x = 1 would have left it at 6.
    EXPECT_EQ(Copied(br.Y1), 0.0);
    EXPECT_EQ(Copied(br.PickerX[1]), -1.0);
    EXPECT_EQ(Copied(br.PickerY[1]), 1.0);
    const TGerade& tr = ObjectsGTE[0];   // through (1, 0) and (3, 1)
    EXPECT_EQ(Copied(tr.X1), 1.0);
    EXPECT_EQ(Copied(tr.Y1), 0.0);
    EXPECT_EQ(Copied(tr.X2), 3.0);
    EXPECT_EQ(Copied(tr.Y2), 1.0);
    // Slope and intercept follow from the mirrored points: (1 - 0) / (3 - 1) = 0.5 and 0 - 0.5 * 1
    // = -0.5.
    EXPECT_EQ(Copied(tr.Slope), 0.5);
    EXPECT_EQ(Copied(tr.Intercept), -0.5);
    EXPECT_EQ(Copied(tr.PickerX[1]), 3.0);
    EXPECT_EQ(Copied(tr.PickerY[1]), 1.0);
    // The graph window draws a line through its pickers: they go with the points.
    const TGerade& pr = ObjectsGPE[0];
    EXPECT_EQ(Copied(pr.Y1), -2.0);
    EXPECT_EQ(Copied(pr.Y2), -4.0);
    EXPECT_EQ(Copied(pr.PickerY[0]), -2.0);
    EXPECT_EQ(Copied(pr.PickerY[1]), -4.0);
    EXPECT_EQ(Copied(pr.PickerX[1]), 3.0);
}

TEST_F(LineReflectionTest, FiguresKeepThePlaceOfEveryPointInTheirRecord) {
    TDreieck& tri = New(kKindDRE, ObjectsDRE);   // incentre (1, 1)
    tri.X1 = 0, tri.Y1 = 0, tri.X2 = 4, tri.Y2 = 0, tri.X3 = 0, tri.Y3 = 3;
    tri.SidePointsX[1] = 4;
    TRechteck& rect = New(kKindREC, ObjectsREC);
    // Corners 1 and 2 lie diagonally opposite each other, as do 3 and 4.
    rect.X1 = 1, rect.Y1 = 1, rect.X2 = 3, rect.Y2 = 2, rect.X3 = 3, rect.Y3 = 1, rect.X4 = 1, rect.Y4 = 2;
    rect.OperationParams[2] = 0;
    TEllipse& e = New(kKindELL, ObjectsELL);
    e.CentreX = 2, e.CentreY = 0, e.RotationAngle = 0, e.Vertex1X = 5, e.Vertex1Y = 0, e.MainPointX = 2;
    TVieleck& pent = New(kKindVIE, ObjectsVIE);
    pent.CornerCount = 5, pent.Circumradius = 2, pent.CentreX = 3, pent.CentreY = 1, pent.RotationAngle = 90;
    // Fills one entry more than the reflection may touch for five corners, so an overrun would
    // show.
    for (int i = 0; i < 7; ++i) pent.CornerX[i] = 4;
    TPoly& poly = New(kKindPOL, ObjectsPOL);
    poly.CountOfPoints = 3;
    for (int i = 0; i < 4; ++i) poly.PointsY[i] = poly.PointPickerY[i] = 1;
    ReflectObjectInLine(kKindDRE, 0, {0, 0, 0, 1});
    ReflectObjectInLine(kKindREC, 0, kXAxis);
    ReflectObjectInLine(kKindELL, 0, kDiagonal);
    ReflectObjectInLine(kKindVIE, 0, {1, 0, 1, 1});
    ReflectObjectInLine(kKindPOL, 0, kXAxis);

    const TDreieck& t = ObjectsDRE[0];
    EXPECT_EQ(Copied(t.X2), -4.0);
    EXPECT_EQ(Copied(t.Y3), 3.0);
    // The picker was not laid out; its place is the incentre of the mirrored corners, which needs
    // side lengths and therefore a tolerant comparison.
    EXPECT_DOUBLE_EQ(Copied(t.MainPointX), -1.0);
    EXPECT_DOUBLE_EQ(Copied(t.MainPointY), 1.0);
    EXPECT_EQ(Copied(t.SidePointsX[1]), -4.0);
    const TRechteck& r = ObjectsREC[0];
    EXPECT_EQ(Copied(r.Y1), -1.0);
    EXPECT_EQ(Copied(r.Y2), -2.0);
    EXPECT_EQ(Copied(r.MainPointX), 2.0);
    EXPECT_EQ(Copied(r.MainPointY), -1.5);
    // The offset of a corner from the new centre: 1 - 2 = -1 in x and -1 + 1.5 = 0.5 in y.
    EXPECT_EQ(Copied(r.RelX[0]), -1.0);
    EXPECT_EQ(Copied(r.RelY[0]), 0.5);
    EXPECT_EQ(Copied(r.SidePointsY[3]), -2.0);
    // The rectangle's turn angle lives in this parameter and follows the rule for angles: 0 - 180
    // - 0.
    EXPECT_EQ(Copied(r.OperationParams[2]), -180.0);
    const TEllipse& el = ObjectsELL[0];
    EXPECT_EQ(Copied(el.CentreX), 0.0);
    EXPECT_EQ(Copied(el.CentreY), 2.0);
    EXPECT_EQ(Copied(el.Vertex1X), 0.0);
    EXPECT_EQ(Copied(el.Vertex1Y), 5.0);
    EXPECT_EQ(Copied(el.MainPointY), 2.0);
    EXPECT_DOUBLE_EQ(Copied(el.RotationAngle), -90.0);
    const TVieleck& v = ObjectsVIE[0];
    // For five corners six entries are mirrored, one more than the corner count; the seventh keeps
    // its 4.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Copied(v.CornerX[i]), i <= 5 ? -2.0 : 4.0) << i;   // entries 0 to 5
    EXPECT_EQ(Copied(v.CentreX), -1.0);
    EXPECT_EQ(Copied(v.CentreCopyX), -1.0);
    EXPECT_EQ(Copied(v.RotationAngle), -90.0);
    // Centre x plus circumradius, -1 + 2.
    EXPECT_EQ(Copied(v.SidePointsX[0]), 1.0);
    for (int i = 0; i < 4; ++i) {
        // Three points are in use, so the fourth entry and its picker must stay as they were.
        EXPECT_EQ(Copied(ObjectsPOL[0].PointsY[i]), i < 3 ? -1.0 : 1.0) << i;
        EXPECT_EQ(Copied(ObjectsPOL[0].PointPickerY[i]), i < 3 ? -1.0 : 1.0) << i;
    }
}

TEST_F(LineReflectionTest, OwnProvenanceFieldsOnlyForKindsThatCarryThem) {
    New(kKindPFE, ObjectsPFE);
    New(kKindTEE, ObjectsTEE);
    WriteLineReflectionProvenance(kKindPFE, 0, {1, 2, 3, 4}, QString(), QStringLiteral("Q"), false);
    const TPfeil& a = ObjectsPFE[0];
    EXPECT_EQ(Copied(a.LinePoint1X), 1.0);
    EXPECT_EQ(Copied(a.LinePoint1Y), 2.0);
    EXPECT_EQ(Copied(a.LinePoint2X), 3.0);
    EXPECT_EQ(Copied(a.LinePoint2Y), 4.0);
    // An empty text for the first point is stored as it is, next to a named second point.
    EXPECT_EQ(Copied(a.LinePoint1Text).Value(), QString());
    EXPECT_EQ(Copied(a.LinePoint2Text).Value(), QStringLiteral("Q"));
    EXPECT_EQ(Copied(a.MarkLinePoints), 0);
    // The same call for a text line goes through and leaves its position at 0.
    WriteLineReflectionProvenance(kKindTEE, 0, {1, 2, 3, 4}, QString(), QString(), true);
    EXPECT_EQ(Copied(ObjectsTEE[0].X), 0.0);
}

}  // namespace
}  // namespace kv
