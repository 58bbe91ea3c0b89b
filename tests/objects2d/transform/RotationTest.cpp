// The rotation's geometry kind by kind, on records laid out by hand: the turn
// of single points (the clamp near the horizontal and a point on the centre
// included), the refused angles, the objects' own turn, and what each kind
// turns, sets from the turned values, keeps and records.
#include <gtest/gtest.h>

#include <cmath>

#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/Rotation.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

using test::Copied;

// Ordinary turns leave rounding errors around 1e-15 at the coordinates used here, so 1e-12 passes
// them and still shows a wrong formula.
constexpr double kExact = 1e-12;   // a point not level with the centre
// The cases below put the deviation at 1.41e-7 to 4.47e-7 for a point at distance 1, and it grows
// in proportion to the distance. At the distance 2, the largest used with this tolerance, the
// right-hand side deviates by about 2.8e-7, still under 1e-6.
constexpr double kLevel = 1e-6;    // a point level with it: the clamped arccosine deviates

// Sets the centre and the angle in degrees, counter-clockwise when positive. The label and the
// mark flag stay at their defaults, so a test that checks the recorded label has to set them
// afterwards.
RotationParameters About(double px, double py, double alpha) {
    RotationParameters p;
    p.Px = px;
    p.Py = py;
    p.Alpha = alpha;
    return p;
}

// A macro rather than a function, so a failure is reported at the line of the calling test. The
// do/while wrapper makes it one statement, which lets it stand as the unbraced body of a for or
// between if and else. A tolerance of 0 demands the exact values and is used for numbers that must
// not have been touched.
#define EXPECT_POINT(x, y, ex, ey, tol) \
    do {                                \
        EXPECT_NEAR(x, ex, tol);        \
        EXPECT_NEAR(y, ey, tol);        \
    } while (0)

// The object lists and the name list are globals, so each test starts from an emptied store and
// leaves one behind. That is why the tests may address the first object of a kind by the index 0.
class RotationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectNames = std::make_unique<QStringList>();
        ClearObjectStore();
    }
    void TearDown() override { ClearObjectStore(); }
    // Creates an object of the kind and enters its name in the object list, so store and list stay
    // in step. The list passed as `live` must be the one that belongs to `kind`, because the new
    // index is applied to it. The result refers into a vector: a second object of the same kind
    // can move the elements, so finish filling one record before making the next.
    template <class R>
    static R& New(int kind, std::vector<R>& live) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
        return live[static_cast<std::size_t>(i)];
    }
    // A quarter turn counter-clockwise about the origin: (x, y) -> (-y, x).
    static RotationParameters Quarter() { return About(0, 0, 90); }
};

TEST_F(RotationTest, PointsTurnAboutTheCentre) {
    const double r3 = std::sqrt(3.0);
    struct Case {
        double x, y, px, py, alpha, ex, ey, tol;
    };
    // The offset case reads: (5, 3) minus the centre (2, -1) is (3, 4); turned by 30 degrees its x
    // is 3 * r3 / 2 - 2, and adding the centre's 2 cancels the -2. The two level cases differ by
    // side: to the right the deviation is sqrt(2e-14) = 1.41e-7, to the left sqrt(2e-13) =
    // 4.47e-7. The point on the centre needs the tolerance 1e-20, since its whole result is only
    // about 7e-10 long per axis.
    const Case cases[] = {
        {0, 1, 0, 0, 90, -1, 0, 1e-15},                          // above the centre
        {2, 3, 0, 0, -90, 3, -2, kExact},                        // a negative angle turns clockwise
        {2, 3, 0, 0, 180, -2, -3, kExact},
        {5, 3, 2, -1, 30, 3 * r3 / 2, 0.5 + 2 * r3, kExact},     // (3, 4) from P turned by 30 degrees
        {3, 4, 0, 0, 360, 3, 4, kExact},                         // a full turn comes back
        {3, 4, 0, 0, -720, 3, 4, kExact},
        // Level with the centre: taken 8.1e-6 degrees below the horizontal.
        {1, 0, 0, 0, 90, 1.41421356e-7, 0.99999999999999, 1e-9},
        {-1, 0, 0, 0, 90, 4.4721360e-7, -0.9999999999999, 1e-9},
        {3, 1, 1, 1, 180, -1, 1, kLevel},
        // On the centre: moved to the distance 1e-9, 90 degrees below, then turned.
        {0, 0, 0, 0, 45, std::sqrt(0.5) * 1e-9, -std::sqrt(0.5) * 1e-9, 1e-20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ") by " << c.alpha);
        // RotatePoint takes the coordinates by reference and overwrites them with the result, so
        // it works on copies and the table stays intact for the trace and the expected values.
        double x = c.x, y = c.y;
        RotatePoint(About(c.px, c.py, c.alpha), x, y);
        EXPECT_POINT(x, y, c.ex, c.ey, c.tol);
    }
}

TEST_F(RotationTest, AnglesOfZeroAndAbove360AreRefused) {
    struct Case {
        double alpha;
        bool refused;
    };
    // Zero is refused with either sign, and so is anything above 360, while 360 itself passes.
    // There is no matching lower limit: -720 is accepted, which is why the angle sums in the next
    // test must cope with it.
    const Case cases[] = {{0, true}, {-0.0, true}, {360.5, true}, {400, true}, {360, false},
                          {-90, false}, {-720, false}, {0.001, false}};
    for (const Case& c : cases) EXPECT_EQ(RotationRefused(c.alpha), c.refused) << c.alpha;
}

TEST_F(RotationTest, OwnTurnIsCorrectedOnceAndRecordedAngleStoresAFullTurnAsZero) {
    struct Case {
        double angle, alpha, turned;
    };
    // A sum that reaches 360 is brought back by one full turn: 300 + 90 = 390 becomes 30, and 0 +
    // 360 becomes 0. Below -360 one turn is added: 30 - 720 = -690 becomes -330, which keeps its
    // negative sign. A sum such as 10 - 100 = -90 is already in range and stays. The whole-number
    // sums are exact in a double, so plain equality is enough.
    const Case cases[] = {{300, 90, 30}, {30, 360, 30}, {30, -720, -330}, {10, -100, -90}, {0, 360, 0}, {-350, -20, -10}};
    for (const Case& c : cases) EXPECT_EQ(AddRotationAngle(c.angle, c.alpha), c.turned) << c.angle << " + " << c.alpha;
    // Only the single full turn is folded to 0. The double turn backwards is stored as given,
    // although it also brings the figure back to its place.
    EXPECT_EQ(RecordedRotationAlpha(360), 0);
    EXPECT_EQ(RecordedRotationAlpha(90), 90);
    EXPECT_EQ(RecordedRotationAlpha(-720), -720);
}

TEST_F(RotationTest, CirclesTurnCentreAndPickersAndSetTheirRimPickers) {
    for (int kind : {kKindKRE, kKindKRV, kKindKKO, kKindKDP}) {
        SCOPED_TRACE(kObjectKinds[kind].Code);
        // The four kinds keep separate lists of the same record type, so one reference can stand
        // for any of them and the checks are written once.
        auto& live = kind == kKindKRE ? ObjectsKRE : kind == kKindKRV ? ObjectsKRV : kind == kKindKKO ? ObjectsKKO : ObjectsKDP;
        TKreis& c = New(kind, live);
        c.CentreX = 3, c.CentreY = 4, c.Radius = 1, c.MainPointX = 3, c.MainPointY = 4;
        // The equation has its own centre and squared radius, independent of Radius = 1 above.
        // With 25 the constant term must come out as 16 + 9 - 25 = 0 after the turn.
        c.EquationCentreX = 3, c.EquationCentreY = 4, c.EquationRadiusSquare = 25;
        c.PassPointX[0] = 1, c.PassPointY[0] = 1, c.PassPointX[1] = 2, c.PassPointY[1] = 3;
        c.PassPointX[2] = -1, c.PassPointY[2] = 2;
        c.DragRefPointX[1] = 2, c.DragRefPointY[1] = 3, c.DragRefCentreX = 1, c.DragRefCentreY = 2;
        RotateObject(kind, 0, Quarter());
        const TKreis& r = live[0];
        EXPECT_POINT(Copied(r.CentreX), Copied(r.CentreY), -4, 3, kExact);
        EXPECT_POINT(Copied(r.MainPointX), Copied(r.MainPointY), -4, 3, kExact);
        EXPECT_EQ(Copied(r.Radius), 1);
        // Right, top, left and bottom of the turned circle, in that order. These are computed from
        // the new centre (-4, 3) and the radius, not turned: turning the old right-hand picker
        // would put it at the top, and the indices would no longer match their sides.
        const double rims[4][2] = {{-3, 3}, {-4, 4}, {-5, 3}, {-4, 2}};
        for (int i = 0; i < 4; ++i) EXPECT_POINT(Copied(r.SidePointsX[i]), Copied(r.SidePointsY[i]), rims[i][0], rims[i][1], kExact);
        if (kind == kKindKKO) {
            EXPECT_POINT(Copied(r.EquationCentreX), Copied(r.EquationCentreY), -4, 3, kExact);
            // The tolerance is wider than kExact because squaring magnifies the error of the
            // centre: an error e in the coordinate 4 enters the sum as about 8e.
            EXPECT_NEAR(Copied(r.EquationC), 0, 1e-11);   // 16 + 9 - 25
        }
        // The three points on the circle and the reference values for dragging must turn together
        // with the centre, or they would describe a different circle from the one stored.
        if (kind == kKindKDP) {
            EXPECT_POINT(Copied(r.PassPointX[0]), Copied(r.PassPointY[0]), -1, 1, kExact);
            EXPECT_POINT(Copied(r.PassPointX[1]), Copied(r.PassPointY[1]), -3, 2, kExact);
            EXPECT_POINT(Copied(r.PassPointX[2]), Copied(r.PassPointY[2]), -2, -1, kExact);
            EXPECT_POINT(Copied(r.DragRefPointX[1]), Copied(r.DragRefPointY[1]), -3, 2, kExact);
            EXPECT_POINT(Copied(r.DragRefCentreX), Copied(r.DragRefCentreY), -2, 1, kExact);
        } else {
            // The record type has these fields for the other kinds too, and there the rotation
            // must leave them alone: the 2 set above is still 2, where a turn would have given -3.
            EXPECT_EQ(Copied(r.PassPointX[1]), 2);   // only the circle through three points has them
        }
    }
}

TEST_F(RotationTest, ArcsSegmentsAndEllipsesTurnAndAddTheAngleToTheirOwnTurn) {
    for (int kind : {kKindKRA, kKindKRB}) {
        SCOPED_TRACE(kObjectKinds[kind].Code);
        TKreisAusschnitt& a = New(kind, kind == kKindKRA ? ObjectsKRA : ObjectsKRB);
        // Starting the own turn at 300 makes the quarter turn cross the full circle, so the stored
        // value has to be 390 - 360 = 30 and not 390.
        a.CentreX = 1, a.CentreY = 1, a.Radius = 1, a.SectionAngle = 90, a.RotationAngle = 300;
        a.T1X = 2, a.T1Y = 1, a.T2X = 1, a.T2Y = 2;
        RotateObject(kind, 0, Quarter());
        const TKreisAusschnitt& r = (kind == kKindKRA ? ObjectsKRA : ObjectsKRB)[0];
        EXPECT_POINT(Copied(r.CentreX), Copied(r.CentreY), -1, 1, kExact);
        EXPECT_POINT(Copied(r.T1X), Copied(r.T1Y), -1, 2, kExact);
        EXPECT_POINT(Copied(r.T2X), Copied(r.T2Y), -2, 1, kExact);
        EXPECT_EQ(Copied(r.RotationAngle), 30);
        // Two angles are kept apart: RotationAngle is the object's accumulated turn,
        // OperationAngle is the angle of this rotation alone. SectionAngle is the size of the arc,
        // and no rotation changes it.
        EXPECT_EQ(Copied(r.OperationAngle), 90);
        EXPECT_EQ(Copied(r.SectionAngle), 90);
        EXPECT_POINT(Copied(r.MainPointX), Copied(r.MainPointY), -1, 1, kExact);
        EXPECT_POINT(Copied(r.SidePointsX[0]), Copied(r.SidePointsY[0]), -1, 2, kExact);   // radius picker above the centre
        EXPECT_POINT(Copied(r.SidePointsX[1]), Copied(r.SidePointsY[1]), -1, 1, kExact);   // arc end picker: centre x, second end's y
    }
    TKreisAbschnitt& s = New(kKindKRS, ObjectsKRS);
    s.CentreX = 1, s.CentreY = 1, s.Radius = 1, s.SegmentHeight = 0.25, s.T1X = 2, s.T1Y = 1, s.T2X = 1, s.T2Y = 2;
    // A full turn leaves the geometry in place but still goes through all the steps: the own turn
    // 0 + 360 folds to 0, while OperationAngle keeps the 360 as entered.
    RotateObject(kKindKRS, 0, About(0, 0, 360));
    EXPECT_POINT(Copied(ObjectsKRS[0].CentreX), Copied(ObjectsKRS[0].CentreY), 1, 1, kExact);
    EXPECT_EQ(Copied(ObjectsKRS[0].RotationAngle), 0);      // 360 corrected to |360 - 360|
    EXPECT_EQ(Copied(ObjectsKRS[0].OperationAngle), 360);
    EXPECT_NEAR(Copied(ObjectsKRS[0].SidePointsY[1]), 1.75, kExact);   // chord picker: centre y + radius - height

    TEllipse& e = New(kKindELL, ObjectsELL);
    e.CentreX = 2, e.CentreY = 1, e.HalfAxisA = 1, e.HalfAxisB = 0.5, e.RotationAngle = 10;
    // The vertices are the left, right, top and bottom ends of the axes. After the quarter turn
    // the left one (1, 1) lies at (-1, 1), below the new centre (-1, 2). They turn as points, so
    // each keeps its index although its side changes, unlike the rim pickers of a circle.
    e.Vertex1X = 1, e.Vertex1Y = 1, e.Vertex2X = 3, e.Vertex2Y = 1, e.Vertex3X = 2, e.Vertex3Y = 1.5;
    e.Vertex4X = 2, e.Vertex4Y = 0.5, e.MainPointX = 2, e.MainPointY = 1, e.SidePointsX[3] = 2, e.SidePointsY[3] = 0.5;
    RotateObject(kKindELL, 0, Quarter());
    const TEllipse& r = ObjectsELL[0];
    EXPECT_POINT(Copied(r.CentreX), Copied(r.CentreY), -1, 2, kExact);
    EXPECT_POINT(Copied(r.Vertex1X), Copied(r.Vertex1Y), -1, 1, kExact);
    EXPECT_POINT(Copied(r.Vertex2X), Copied(r.Vertex2Y), -1, 3, kExact);
    EXPECT_POINT(Copied(r.Vertex3X), Copied(r.Vertex3Y), -1.5, 2, kExact);
    EXPECT_POINT(Copied(r.Vertex4X), Copied(r.Vertex4Y), -0.5, 2, kExact);
    EXPECT_POINT(Copied(r.SidePointsX[3]), Copied(r.SidePointsY[3]), -0.5, 2, kExact);
    // 10 + 90 stays below 360 and is stored without correction. The half axes are lengths and keep
    // their values; the tilt is carried by this angle and the vertices.
    EXPECT_EQ(Copied(r.RotationAngle), 100);
    EXPECT_EQ(Copied(r.OperationAngle), 90);
    EXPECT_EQ(Copied(r.HalfAxisA), 1);
    EXPECT_EQ(Copied(r.HalfAxisB), 0.5);
}

TEST_F(RotationTest, PointsSegmentsAndLinesTurnTheirPointsAndPickersAsTheKindSays) {
    TPunkt& p = New(kKindPKT, ObjectsPKT);
    p.X = 2, p.Y = 3, p.MainPointX = 2, p.MainPointY = 3;
    RotateObject(kKindPKT, 0, Quarter());
    EXPECT_POINT(Copied(ObjectsPKT[0].X), Copied(ObjectsPKT[0].Y), -3, 2, kExact);
    EXPECT_POINT(Copied(ObjectsPKT[0].MainPointX), Copied(ObjectsPKT[0].MainPointY), -3, 2, kExact);

    for (int kind : {kKindSTR, kKindPFE, kKindPFD}) {
        SCOPED_TRACE(kObjectKinds[kind].Code);
        auto& live = kind == kKindSTR ? ObjectsSTR : kind == kKindPFE ? ObjectsPFE : ObjectsPFD;
        TPfeil& a = New(kind, live);
        // The pickers are set to the end points beforehand, so after the turn they must coincide
        // with them again. A picker left behind would still hold (3, 4).
        a.X1 = 1, a.Y1 = 2, a.X2 = 3, a.Y2 = 4, a.PickerX[0] = 1, a.PickerY[0] = 2, a.PickerX[1] = 3, a.PickerY[1] = 4;
        RotateObject(kind, 0, Quarter());
        EXPECT_POINT(Copied(live[0].X1), Copied(live[0].Y1), -2, 1, kExact);
        EXPECT_POINT(Copied(live[0].X2), Copied(live[0].Y2), -4, 3, kExact);
        EXPECT_POINT(Copied(live[0].PickerX[1]), Copied(live[0].PickerY[1]), -4, 3, kExact);
    }

    // Straight lines: a 2-point and a slope-form line keep their pickers, a line through points turns them.
    for (int kind : {kKindGPE, kKindGTE, kKindGSE}) {
        SCOPED_TRACE(kObjectKinds[kind].Code);
        auto& live = kind == kKindGPE ? ObjectsGPE : kind == kKindGTE ? ObjectsGTE : ObjectsGSE;
        TGerade& g = New(kind, live);
        g.X1 = 1, g.Y1 = 2, g.X2 = 3, g.Y2 = 4, g.PickerX[0] = 1, g.PickerY[0] = 2, g.PickerX[1] = 3, g.PickerY[1] = 4;
        RotateObject(kind, 0, Quarter());
        const TGerade& r = live[0];
        EXPECT_POINT(Copied(r.X1), Copied(r.Y1), -2, 1, kExact);
        EXPECT_POINT(Copied(r.X2), Copied(r.Y2), -4, 3, kExact);
        // The tolerance 0 in the other branch proves that the pickers of the two remaining kinds
        // were not written at all, even though their defining points did turn.
        if (kind == kKindGSE) EXPECT_POINT(Copied(r.PickerX[1]), Copied(r.PickerY[1]), -4, 3, kExact);
        else EXPECT_POINT(Copied(r.PickerX[1]), Copied(r.PickerY[1]), 3, 4, 0);
        if (kind == kKindGTE) {
            // Slope and intercept are derived again from the turned points (-2, 1) and (-4, 3), so
            // the equation and the points go on describing the same line.
            EXPECT_NEAR(Copied(r.Slope), -1, kExact);       // (3 - 1) / (-4 + 2)
            EXPECT_NEAR(Copied(r.Intercept), -1, kExact);   // 1 - (-1)(-2)
        }
    }
    // A slope-form line whose two points coincide: slope 0, intercept 1e10.
    TGerade& degenerate = New(kKindGTE, ObjectsGTE);
    // Both points receive identical numbers, so turning them gives identical results and the
    // horizontal difference is exactly zero. The slope would then be 0 / 0, which the fixed values
    // checked below replace.
    degenerate.X1 = degenerate.X2 = 1, degenerate.Y1 = degenerate.Y2 = 2;
    // The index is 1 because the loop above has already made one line of this kind.
    RotateObject(kKindGTE, 1, About(0, 0, 30));
    EXPECT_EQ(Copied(ObjectsGTE[1].Slope), 0);
    EXPECT_EQ(Copied(ObjectsGTE[1].Intercept), 1e10);
}

TEST_F(RotationTest, HorizontalAndVerticalLinesAndRangesKeepTheirDirectionAndMoveWithTheirReference) {
    TGerade& h = New(kKindGHE, ObjectsGHE);
    // A horizontal line stores its fields crosswise: X1 holds a y and Y1 an x. The reference point
    // is therefore (Y1, X1), and the checks below read the fields and the picker in that swapped
    // order. The vertical line uses them in the normal order.
    h.X1 = 2;   // the line's y
    h.Y1 = 3;   // its picker's resting x
    TGerade& v = New(kKindGVE, ObjectsGVE);
    v.X1 = 2;   // the line's x
    v.Y1 = 3;   // its picker's resting y
    RotateObject(kKindGHE, 0, Quarter());   // (3, 2) -> (-2, 3)
    RotateObject(kKindGVE, 0, Quarter());   // (2, 3) -> (-3, 2)
    EXPECT_POINT(Copied(ObjectsGHE[0].Y1), Copied(ObjectsGHE[0].X1), -2, 3, kExact);
    EXPECT_POINT(Copied(ObjectsGHE[0].PickerY[0]), Copied(ObjectsGHE[0].PickerX[0]), -2, 3, kExact);
    EXPECT_POINT(Copied(ObjectsGVE[0].X1), Copied(ObjectsGVE[0].Y1), -3, 2, kExact);
    EXPECT_POINT(Copied(ObjectsGVE[0].PickerX[0]), Copied(ObjectsGVE[0].PickerY[0]), -3, 2, kExact);

    // A band keeps its width; a half turn maps it onto itself mirrored, as a true rotation does.
    TBereich& b = New(kKindBHO, ObjectsBHO);
    b.Y1 = 1, b.Y2 = 3, b.X1 = 5;
    TBereich& w = New(kKindBVE, ObjectsBVE);
    // The vertical band runs from x = 1 to x = 3. Its middle is taken at y = 0, level with the
    // centre of rotation, so the 7 in Y2 takes no part and is expected to be 0 afterwards.
    w.X1 = 1, w.X2 = 3, w.Y2 = 7;
    RotateObject(kKindBHO, 0, About(0, 0, 180));   // middle (0, 2) -> (0, -2)
    RotateObject(kKindBVE, 0, Quarter());          // middle (2, 0) -> (0, 2), level with the centre
    const TBereich& rb = ObjectsBHO[0];
    // The middle goes to y = -2 and the half width 1 is laid off on both sides, giving -3 and -1.
    // Y1 therefore remains the lower edge; turning the edges one by one would have given -1 and
    // -3, in reverse order.
    EXPECT_NEAR(Copied(rb.Y1), -3, kExact);
    EXPECT_NEAR(Copied(rb.Y2), -1, kExact);
    EXPECT_EQ(Copied(rb.X1), 0);
    EXPECT_POINT(Copied(rb.PickerX[0]), Copied(rb.PickerY[0]), 0, -3, kExact);
    EXPECT_POINT(Copied(rb.PickerX[1]), Copied(rb.PickerY[1]), 0, -1, kExact);
    const TBereich& rw = ObjectsBVE[0];
    EXPECT_NEAR(Copied(rw.X1), -1, kLevel);
    EXPECT_NEAR(Copied(rw.X2), 1, kLevel);
    EXPECT_EQ(Copied(rw.Y2), 0);
    EXPECT_POINT(Copied(rw.PickerX[1]), Copied(rw.PickerY[1]), 1, 2, kLevel);
    // Each edge may be off by the clamp's deviation, yet the width is held to 1e-12: both edges
    // are set from the same turned middle, so its deviation cancels in the difference.
    EXPECT_NEAR(Copied(rw.X2) - Copied(rw.X1), 2, kExact);
}

TEST_F(RotationTest, RectanglesTrianglesAndRegularPolygonsTurnAndRebuildTheirPickers) {
    TRechteck& q = New(kKindREC, ObjectsREC);
    // Corners 1 and 2 are opposite each other, as are 3 and 4. The mean of corners 1 and 2 is the
    // centre (2, 1.5), which the quarter turn moves to (-1.5, 2).
    q.X1 = 1, q.Y1 = 1, q.X2 = 3, q.Y2 = 2, q.X3 = 3, q.Y3 = 1, q.X4 = 1, q.Y4 = 2;
    q.OperationParams[2] = 300;   // the rectangle's own turn
    RotateObject(kKindREC, 0, Quarter());
    const TRechteck& r = ObjectsREC[0];
    const double corners[4][2] = {{-1, 1}, {-2, 3}, {-1, 3}, {-2, 1}};
    const double cx = -1.5, cy = 2;
    const double got[4][2] = {{r.X1, r.Y1}, {r.X2, r.Y2}, {r.X3, r.Y3}, {r.X4, r.Y4}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_POINT(got[i][0], got[i][1], corners[i][0], corners[i][1], kExact);
        EXPECT_POINT(Copied(r.SidePointsX[i]), Copied(r.SidePointsY[i]), corners[i][0], corners[i][1], kExact);
        // RelX and RelY hold each corner's offset from the centre. For corner 1 that is (-1, 1) -
        // (-1.5, 2) = (0.5, -1). Offsets kept from before the turn would no longer fit the new
        // corners.
        EXPECT_POINT(Copied(r.RelX[i]), Copied(r.RelY[i]), corners[i][0] - cx, corners[i][1] - cy, kExact);
    }
    EXPECT_POINT(Copied(r.MainPointX), Copied(r.MainPointY), cx, cy, kExact);
    // The rectangle keeps its own turn in this parameter slot, with the same correction as the
    // other kinds: 300 + 90 gives 30. The angle of the operation itself goes into OperationAngle.
    EXPECT_EQ(Copied(r.OperationParams[2]), 30);
    EXPECT_EQ(Copied(r.OperationAngle), 90);

    // A right triangle with legs 2: its incircle centre lies 2 - sqrt(2) inside each leg.
    TDreieck& t = New(kKindDRE, ObjectsDRE);
    t.X1 = 1, t.Y1 = 1, t.X2 = 3, t.Y2 = 1, t.X3 = 1, t.Y3 = 3, t.SidePointsX[2] = 1, t.SidePointsY[2] = 3;
    RotateObject(kKindDRE, 0, Quarter());
    // The inradius of a right triangle is half of (leg + leg - hypotenuse), here (4 - 2 * sqrt(2))
    // / 2 = 0.586. From the corner (1, 1) the incircle centre is thus (1.586, 1.586), and turned
    // (-1.586, 1.586).
    const double in = 1 + (2 - std::sqrt(2.0));
    EXPECT_POINT(Copied(ObjectsDRE[0].X2), Copied(ObjectsDRE[0].Y2), -1, 3, kExact);
    EXPECT_POINT(Copied(ObjectsDRE[0].X3), Copied(ObjectsDRE[0].Y3), -3, 1, kExact);
    EXPECT_POINT(Copied(ObjectsDRE[0].MainPointX), Copied(ObjectsDRE[0].MainPointY), -in, in, kExact);
    EXPECT_POINT(Copied(ObjectsDRE[0].SidePointsX[2]), Copied(ObjectsDRE[0].SidePointsY[2]), -3, 1, kExact);
    // Collinear corners have no incircle: the centre picker turns from where it was, never NaN.
    TDreieck& flat = New(kKindDRE, ObjectsDRE);
    flat.X1 = 1, flat.Y1 = 1, flat.X2 = 2, flat.Y2 = 2, flat.X3 = 3, flat.Y3 = 3, flat.MainPointX = 2, flat.MainPointY = 2;
    RotateObject(kKindDRE, 1, Quarter());
    EXPECT_POINT(Copied(ObjectsDRE[1].MainPointX), Copied(ObjectsDRE[1].MainPointY), -2, 2, kExact);

    TVieleck& v = New(kKindVIE, ObjectsVIE);
    v.CentreX = 2, v.CentreY = 1, v.Circumradius = 1, v.CornerCount = 3, v.RotationAngle = 0;
    // The corners are deliberately not those of a real triangle: each entry has its own x, so
    // after the turn its y shows which entry it came from. Entry 4 lies beyond the 0 .. 3 in use
    // and must keep (5, 2).
    for (int i = 0; i <= 4; ++i) v.CornerX[i] = 1 + i, v.CornerY[i] = 2;
    RotateObject(kKindVIE, 0, Quarter());
    const TVieleck& rv = ObjectsVIE[0];
    EXPECT_POINT(Copied(rv.CentreX), Copied(rv.CentreY), -1, 2, kExact);
    EXPECT_POINT(Copied(rv.CentreCopyX), Copied(rv.CentreCopyY), -1, 2, kExact);
    for (int i = 0; i <= 3; ++i) EXPECT_POINT(Copied(rv.CornerX[i]), Copied(rv.CornerY[i]), -2, 1 + i, kExact);   // entries 0 .. n
    EXPECT_POINT(Copied(rv.CornerX[4]), Copied(rv.CornerY[4]), 5, 2, 0);
    // Right, top, left and bottom at the distance of the circumradius from the turned centre (-1,
    // 2). They depend on centre and circumradius alone, not on the corners.
    const double rims[4][2] = {{0, 2}, {-1, 3}, {-2, 2}, {-1, 1}};
    for (int i = 0; i < 4; ++i) EXPECT_POINT(Copied(rv.SidePointsX[i]), Copied(rv.SidePointsY[i]), rims[i][0], rims[i][1], kExact);
    EXPECT_EQ(Copied(rv.RotationAngle), 90);
}

TEST_F(RotationTest, SeriesTurnThePointsInUseAndTextsTheirAnchor) {
    TPunktFolge& s = New(kKindPUF, ObjectsPUF);
    s.CountOfPoints = 3, s.MainPointX = 1, s.MainPointY = 1;
    // Four points are filled but only three are counted, so the fourth shows that the rotation
    // goes by the count and not by the size of the array. Point i goes from (1 + i, 1) to (-1, 1 +
    // i).
    for (int i = 0; i < 4; ++i) s.PointsX[i] = s.PointPickerX[i] = 1 + i, s.PointsY[i] = s.PointPickerY[i] = 1;
    RotateObject(kKindPUF, 0, Quarter());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_POINT(Copied(ObjectsPUF[0].PointsX[i]), Copied(ObjectsPUF[0].PointsY[i]), -1, 1 + i, kExact);
        EXPECT_POINT(Copied(ObjectsPUF[0].PointPickerX[i]), Copied(ObjectsPUF[0].PointPickerY[i]), -1, 1 + i, kExact);
    }
    EXPECT_POINT(Copied(ObjectsPUF[0].PointsX[3]), Copied(ObjectsPUF[0].PointsY[3]), 4, 1, 0);   // not in use
    EXPECT_POINT(Copied(ObjectsPUF[0].MainPointX), Copied(ObjectsPUF[0].MainPointY), -1, 1, kExact);

    TLinienfolge& empty = New(kKindLFO, ObjectsLFO);
    // These kinds store the index of the last segment instead of a count: -1 means none and 0
    // means one. The empty series has numbers in entry 0 all the same, to show that they are not
    // turned.
    empty.LastSegmentIndex = -1, empty.MainPointX = 1, empty.MainPointY = 2, empty.X1[0] = 1, empty.Y1[0] = 2;
    TPfeilfolge& arrows = New(kKindPFO, ObjectsPFO);
    arrows.LastSegmentIndex = 0, arrows.X1[0] = 1, arrows.Y1[0] = 2, arrows.X2[0] = 3, arrows.Y2[0] = 4;
    // The 7 sits in the first entry past the last segment and must survive the rotation.
    arrows.EndPickerX[0] = 3, arrows.EndPickerY[0] = 4, arrows.X1[1] = 7;
    RotateObject(kKindLFO, 0, Quarter());
    RotateObject(kKindPFO, 0, Quarter());
    EXPECT_POINT(Copied(ObjectsLFO[0].MainPointX), Copied(ObjectsLFO[0].MainPointY), -2, 1, kExact);
    EXPECT_POINT(Copied(ObjectsLFO[0].X1[0]), Copied(ObjectsLFO[0].Y1[0]), 1, 2, 0);   // no line: only the main picker turns
    EXPECT_POINT(Copied(ObjectsPFO[0].X1[0]), Copied(ObjectsPFO[0].Y1[0]), -2, 1, kExact);
    EXPECT_POINT(Copied(ObjectsPFO[0].X2[0]), Copied(ObjectsPFO[0].Y2[0]), -4, 3, kExact);
    EXPECT_POINT(Copied(ObjectsPFO[0].EndPickerX[0]), Copied(ObjectsPFO[0].EndPickerY[0]), -4, 3, kExact);
    EXPECT_EQ(Copied(ObjectsPFO[0].X1[1]), 7);

    TTextzeile& line = New(kKindTEE, ObjectsTEE);
    line.X = 1, line.Y = 2, line.Angle = 300;
    TTextfeld& field = New(kKindTME, ObjectsTME);
    field.X = 1, field.Y = 2;
    RotateObject(kKindTEE, 0, Quarter());
    RotateObject(kKindTME, 0, Quarter());
    EXPECT_POINT(Copied(ObjectsTEE[0].X), Copied(ObjectsTEE[0].Y), -2, 1, kExact);
    // The test never sets the main picker, so its value here shows that the rotation places it on
    // the turned anchor.
    EXPECT_POINT(Copied(ObjectsTEE[0].MainPointX), Copied(ObjectsTEE[0].MainPointY), -2, 1, kExact);
    EXPECT_EQ(Copied(ObjectsTEE[0].Angle), 30);   // the writing turns with the figure
    EXPECT_POINT(Copied(ObjectsTME[0].MainPointX), Copied(ObjectsTME[0].MainPointY), -2, 1, kExact);
}

TEST_F(RotationTest, ProvenanceRecordsThePointAndTheAngleWhereTheKindKeepsIt) {
    for (int kind = 0; kind < kObjectKindCount; ++kind) {
        // One object of every kind is made, so that the index 0 is valid for each of them when the
        // loop below calls WriteRotationProvenance over all kinds.
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
    }
    // Values a rotation by 360 overwrites with 0, or must leave.
    ObjectsKRE[0].RotationAngle = 5;
    ObjectsPUF[0].OperationParams[2] = 5;
    ObjectsGSE[0].OperationParams[2] = 5;
    ObjectsREC[0].OperationParams[2] = 45;   // the rectangle's own turn
    for (TGerade* g : {&ObjectsGPE[0], &ObjectsGTE[0], &ObjectsGHE[0], &ObjectsGVE[0]}) g->OperationParams[2] = 5;
    // A full turn is used because it is recorded as 0: the 5s stored above then tell a slot that
    // was written from one that was left alone.
    RotationParameters p = About(-2, 0.5, 360);
    p.PointLabel = QStringLiteral("Z");
    p.MarkPoint = true;
    // Only the record of the operation is written here, without RotateObject, so the values
    // checked below cannot come from turning the geometry.
    for (int kind = 0; kind < kObjectKindCount; ++kind) WriteRotationProvenance(kind, 0, p);
    EXPECT_EQ(Copied(ObjectsKRE[0].RotationPointX), -2);
    EXPECT_EQ(Copied(ObjectsKRE[0].RotationPointY), 0.5);
    EXPECT_EQ(Copied(ObjectsKRE[0].RotationPointText).Value(), QStringLiteral("Z"));
    EXPECT_EQ(Copied(ObjectsKRE[0].MarkRotationPoint), 1);
    EXPECT_EQ(Copied(ObjectsKRE[0].RotationAngle), 0);   // 360 recorded as 0
    // Circles record the angle in RotationAngle, whereas point series and lines through points
    // record it in this parameter slot.
    EXPECT_EQ(Copied(ObjectsPUF[0].OperationParams[2]), 0);
    EXPECT_EQ(Copied(ObjectsGSE[0].OperationParams[2]), 0);
    EXPECT_EQ(Copied(ObjectsGSE[0].RotationPointX), -2);
    EXPECT_EQ(Copied(ObjectsDRE[0].RotationPointY), 0.5);
    // In a rectangle the same slot holds its own turn, so recording the angle there would destroy
    // it. The 45 must remain, while the point is recorded as usual.
    EXPECT_EQ(Copied(ObjectsREC[0].OperationParams[2]), 45);
    EXPECT_EQ(Copied(ObjectsREC[0].RotationPointX), -2);
    EXPECT_EQ(Copied(ObjectsVIE[0].MarkRotationPoint), 1);
    // Straight lines but the one through points record nothing.
    for (const TGerade* g : {&ObjectsGPE[0], &ObjectsGTE[0], &ObjectsGHE[0], &ObjectsGVE[0]}) {
        EXPECT_EQ(Copied(g->RotationPointX), 0);
        EXPECT_EQ(Copied(g->MarkRotationPoint), 0);
        EXPECT_EQ(Copied(g->OperationParams[2]), 5);
    }
}

}  // namespace
}  // namespace kv
