// The objects scene builder and the geometry of every kind, against
// coordinates computed by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "construction3d/ObjectStore.h"
#include "construction3d/ObjectsScene.h"
#include "platform/base/Error.h"
#include "support/RecordValues.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/ObjectRenderer.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

// The expected coordinates below are written with at most four decimals, so they may be off by
// 0.00005 from rounding alone; the tolerance has to stay above that.
constexpr double kTol = 1e-4;

// The builder reads its input and leaves its results in global variables, so each test sets
// globals, calls Build and reads the segment and style arrays back. Element k of the style array
// describes element k of the segment array.
class ObjectsSceneTest : public ::testing::Test {
protected:
    // All of this is shared between the tests, so a value left by one would change the next one's
    // segment count, scale or caption. Tests that need other settings change them after this has
    // run.
    void SetUp() override {
        ResetObjectStore3D();
        SolidsSceneSegments.clear();
        ObjectSegmentStyles3D.clear();
        SceneKind = 305;
        RotationStep3D = 1;
        Graph3DSimulationRunning = 0;
        Graph3DShowCoordAxes = 1;
        Graph3DFrameStyle = 0;
        ObjectFileName3D.clear();
        ZoomSteps = 0;
    }
    // Builds with SceneScale 1, so the engine holds 80 * (Y, Z, -X).
    ObjectsSceneOutcome Build() {
        // The build lays out its segments with the scale it finds and then writes a new one: for
        // the point (1, 2, 3) the segments are at scale 1 while SceneScale ends as 2/3. Without
        // this reset, a second Build in the same test would give shrunken coordinates and User
        // would return wrong points.
        SceneScale = 1;
        return BuildObjectsSceneFor(ScenePicture{601, 400, nullptr});
    }
    // The user point of an end of built segment k.
    static Point3D User(std::size_t k, bool first = true) {
        // Undoes the engine's axis order: engine X is user Y, engine Y is user Z and engine Z is
        // minus user X. An engine point (160, 240, -80) thus reads back as (1, 2, 3). A bad index
        // throws through at() instead of reading past the end.
        const TSegment3D& s = SolidsSceneSegments.at(k);
        return first ? Point3D{-s.Z1 / 80, s.X1 / 80, s.Y1 / 80} : Point3D{-s.Z2 / 80, s.X2 / 80, s.Y2 / 80};
    }
    // The built array holds one spare element behind the last segment, so one point gives size 2
    // and counts as 1. The empty case is taken apart because 0 - 1 would wrap to a huge unsigned
    // number.
    static std::size_t Segments() { return SolidsSceneSegments.empty() ? 0 : SolidsSceneSegments.size() - 1; }
};

void ExpectPoint(Point3D p, double x, double y, double z) {
    EXPECT_NEAR(p.X, x, kTol);
    EXPECT_NEAR(p.Y, y, kTol);
    EXPECT_NEAR(p.Z, z, kTol);
}

TEST_F(ObjectsSceneTest, APointIsMappedMeasuredAndScaled) {
    const auto n = CreateObject3D(QStringLiteral("PKT"));
    Objects3DPKT[static_cast<std::size_t>(n)].X = 1;
    Objects3DPKT[static_cast<std::size_t>(n)].Y = 2;
    Objects3DPKT[static_cast<std::size_t>(n)].Z = 3;
    const ObjectsSceneOutcome outcome = Build();
    ASSERT_EQ(SolidsSceneSegments.size(), 2u);
    const TSegment3D& s = SolidsSceneSegments[0];
    EXPECT_DOUBLE_EQ(s.X1, 160);
    EXPECT_DOUBLE_EQ(s.Y1, 240);
    EXPECT_DOUBLE_EQ(s.Z1, -80);
    // A point is a segment whose second end repeats the first, told apart from a line by its
    // style's kind.
    EXPECT_DOUBLE_EQ(s.X2, 160);
    EXPECT_EQ(ObjectSegmentStyles3D[0].Kind, kSegmentPoint);
    EXPECT_EQ(ObjectSegmentStyles3D[0].PenWidth, 1);
    EXPECT_DOUBLE_EQ(SceneExtent, 3);
    // The new scale is 2 divided by the extent, which is the largest of 1, 2 and 3 here.
    EXPECT_DOUBLE_EQ(SceneScale, 2.0 / 3);
    EXPECT_DOUBLE_EQ(AxisLabelRange, 3);
    // Half of the odd width 601 comes out as 300, with the fraction dropped.
    EXPECT_EQ(ScreenCentreX, 300);
    EXPECT_EQ(ScreenCentreY, 200);
    EXPECT_EQ(outcome.Caption,
              QStringLiteral("3D - Objects in space   -3.000 <= X, Y, Z <= 3.000    1 unit = 0.150"));
}

TEST_F(ObjectsSceneTest, TextAndPointShareARecordAndUnknownNamesAddNothing) {
    CreateObject3D(QStringLiteral("TXT"));
    SetRecordText(Objects3DPKT[0].Text, QStringLiteral("Hi"));
    // The text made above is record 0 of the PKT array, so this name refers to the same record. It
    // is drawn twice, once by each name, in the order of the name list.
    ObjectNames3D.append(QStringLiteral("PKT-0"));
    ObjectNames3D.append(QStringLiteral("ABC-0"));
    ObjectNames3D.append(QStringLiteral("KUG-5"));   // no such record: skipped
    Build();
    ASSERT_EQ(Segments(), 2u);
    EXPECT_EQ(ObjectSegmentStyles3D[0].Kind, kSegmentText);
    EXPECT_EQ(RecordTextValue(ObjectSegmentStyles3D[0].Text), QStringLiteral("Hi"));
    EXPECT_EQ(ObjectSegmentStyles3D[1].Kind, kSegmentPoint);

    // A known code followed by something that is no number is not skipped like the names above:
    // the conversion error leaves the build.
    ObjectNames3D.append(QStringLiteral("STR-x"));
    EXPECT_THROW(Build(), ConvertError);
}

TEST_F(ObjectsSceneTest, ExtentIsTheLargestCoordinateAndZeroGivesTwo) {
    CreateObject3D(QStringLiteral("STR"));
    // A negative coordinate counts by its absolute value, so -7 outweighs 2.
    Objects3DSTR[0].BY = -7;
    Objects3DSTR[0].BZ = 2;
    Build();
    EXPECT_DOUBLE_EQ(SceneExtent, 7);
    // With every coordinate zero the extent is 0, and 2 / 0 must not become the scale; the range
    // falls back to 2 and the scale to 2.
    Objects3DSTR[0].BY = 0;
    Objects3DSTR[0].BZ = 0;
    Build();
    EXPECT_DOUBLE_EQ(SceneExtent, 0);
    EXPECT_DOUBLE_EQ(SceneScale, 2.0);
    EXPECT_DOUBLE_EQ(AxisLabelRange, 2.0);
    Graph3DSimulationRunning = 1;
    Build();
    EXPECT_DOUBLE_EQ(SceneScaleBase, 2.0);
    // While the simulation runs, the base keeps the plain scale and the scale in use is smaller by
    // the square root of 2, about 1.414.
    EXPECT_DOUBLE_EQ(SceneScale, 2.0 / std::sqrt(2.0));
}

TEST_F(ObjectsSceneTest, CaptionFormsAndTables) {
    // The range belongs in the caption when the axes or the frame are on. Here the frame alone
    // brings it, and with both off just the title and file name remain. The store is empty, hence
    // the fallback range of 2.
    Graph3DShowCoordAxes = 0;
    Graph3DFrameStyle = 1;
    ObjectFileName3D = QStringLiteral("[Haus.ddo]");
    EXPECT_EQ(Build().Caption, QStringLiteral("3D - Objects in space  [Haus.ddo] -2.000 <= X, Y, Z <= 2.000"));
    Graph3DFrameStyle = 0;
    EXPECT_EQ(Build().Caption, QStringLiteral("3D - Objects in space  [Haus.ddo]"));
    SceneKind = 101;
    EXPECT_FALSE(Build().CaptionSet);
    // One index step of the tables is two degrees here, and negative indexes are valid; cosine is
    // even, so index -1 gives the cosine of 2 degrees.
    EXPECT_NEAR(SinTable[1], std::sin(2 * M_PI / 180), 1e-15);
    EXPECT_NEAR(CosTable[-1], std::cos(2 * M_PI / 180), 1e-15);
}

TEST_F(ObjectsSceneTest, TrianglePyramidAndParallelepiped) {
    CreateObject3D(QStringLiteral("DRE"));
    auto& t = Objects3DDRE[0];
    // The corners are (1, 4, 7), (2, 5, 8) and (3, 6, 9). All nine numbers differ, so a mixed-up
    // axis or corner shows in the checks.
    t.AX = 1, t.AY = 4, t.AZ = 7, t.BX = 2, t.BY = 5, t.BZ = 8, t.CX = 3, t.CY = 6, t.CZ = 9;
    Build();
    ASSERT_EQ(Segments(), 3u);
    EXPECT_DOUBLE_EQ(SolidsSceneSegments[0].X1, 4 * 80);
    EXPECT_DOUBLE_EQ(SolidsSceneSegments[0].Z2, -2 * 80);
    // The third segment ends where the first began, which closes the outline.
    ExpectPoint(User(2, false), 1, 4, 7);

    struct PyramidCase {
        double alpha, beta, gamma, rotAlpha;
        Point3D first, second, apex;
    };
    // The unturned base spans half of A and B to each side of the origin, and the apex stands
    // Height above it. Alpha and RotAlpha turn the pyramid the same way: both take (-1, 2) to (-2,
    // -1). Gamma takes the apex from (0, 0, 6) to (-6, 0, 0), Beta to (0, -6, 0).
    const PyramidCase pyramids[] = {
        {0, 0, 0, 0, {-1, 2, 0}, {-1, -2, 0}, {0, 0, 6}},
        {90, 0, 0, 0, {-2, -1, 0}, {2, -1, 0}, {0, 0, 6}},
        {0, 0, 0, 90, {-2, -1, 0}, {2, -1, 0}, {0, 0, 6}},
        {0, 0, 90, 0, {0, 2, -1}, {0, -2, -1}, {-6, 0, 0}},
        {0, 90, 0, 0, {-1, 0, 2}, {-1, 0, -2}, {0, -6, 0}},
    };
    for (const PyramidCase& c : pyramids) {
        ResetObjectStore3D();
        CreateObject3D(QStringLiteral("PYR"));
        auto& p = Objects3DPYR[0];
        p.A = 2, p.B = 4, p.Height = 6, p.Alpha = c.alpha, p.Beta = c.beta, p.Gamma = c.gamma, p.RotAlpha = c.rotAlpha;
        Build();
        // Four base edges come first, then four edges to the apex, so segment 4 is the first that
        // ends there.
        ASSERT_EQ(Segments(), 8u);
        ExpectPoint(User(0), c.first.X, c.first.Y, c.first.Z);
        ExpectPoint(User(0, false), c.second.X, c.second.Y, c.second.Z);
        ExpectPoint(User(4, false), c.apex.X, c.apex.Y, c.apex.Z);
    }

    ResetObjectStore3D();
    CreateObject3D(QStringLiteral("QUA"));
    auto& q = Objects3DQUA[0];
    q.X = 10, q.Y = 20, q.Z = 30, q.DeltaX = 2, q.DeltaY = 4, q.DeltaZ = 6;
    Build();
    ASSERT_EQ(Segments(), 12u);
    // The position is the centre of the body: half of the sizes 2, 4 and 6 added to or taken from
    // (10, 20, 30).
    ExpectPoint(User(0), 11, 18, 33);
    ExpectPoint(User(0, false), 11, 22, 33);
    // The build also writes the corners back into the record, where they can be read without the
    // segments.
    ExpectPoint({q.CornerX[8], q.CornerY[8], q.CornerZ[8]}, 9, 22, 33);
    ExpectPoint({q.CornerX[11], q.CornerY[11], q.CornerZ[11]}, 11, 22, 33);
    // With the centre at the origin the first corner is (1, -2, 3). RotAlpha 90 takes it to (-2,
    // -1, 3) and Alpha 90 to (2, 1, 3): for this kind the two angles turn in opposite directions.
    q.X = q.Y = q.Z = 0;
    q.RotAlpha = 90;
    Build();
    ExpectPoint(User(0), -2, -1, 3);
    q.RotAlpha = 0;
    q.Alpha = 90;
    Build();
    ExpectPoint(User(0), 2, 1, 3);
}

TEST_F(ObjectsSceneTest, RectangleEllipseAndCircle) {
    CreateObject3D(QStringLiteral("VIE"));
    auto& r = Objects3DVIE[0];
    // A and B are full side lengths around the centre, so X runs from 3 to 7 and Y from -1 to 1.
    r.A = 4, r.B = 2, r.X = 5;
    Build();
    ASSERT_EQ(Segments(), 4u);
    const double corners[4][3] = {{3, 1, 0}, {3, -1, 0}, {7, -1, 0}, {7, 1, 0}};
    for (int k = 0; k < 4; ++k) {
        ExpectPoint(User(static_cast<std::size_t>(k)), corners[k][0], corners[k][1], corners[k][2]);
        ExpectPoint({r.CornerX[k], r.CornerY[k], r.CornerZ[k]}, corners[k][0], corners[k][1], corners[k][2]);
    }
    r.X = 0;
    r.RotAlpha = 90;
    Build();
    const double turned[4][2] = {{1, 2}, {-1, 2}, {-1, -2}, {1, -2}};
    for (int k = 0; k < 4; ++k) ExpectPoint({r.CornerX[k], r.CornerY[k], r.CornerZ[k]}, turned[k][0], turned[k][1], 0);

    ResetObjectStore3D();
    CreateObject3D(QStringLiteral("ELL"));
    Objects3DELL[0].A = 2;
    Objects3DELL[0].B = 1;
    Build();
    ASSERT_EQ(Segments(), 24u);
    // Here A and B are half axes. Chord k starts at (A sin t, B cos t) with t = -180 + 15k
    // degrees, so the first one ends at (-2 * 0.2588, -0.9659), and chord 23 returns to the start.
    ExpectPoint(User(0), 0, -1, 0);
    ExpectPoint(User(0, false), -0.5176, -0.9659, 0);
    ExpectPoint(User(23, false), 0, -1, 0);

    ResetObjectStore3D();
    CreateObject3D(QStringLiteral("KRE"));
    auto& c = Objects3DKRE[0];
    c.Radius = 1, c.X = 1, c.Y = 2, c.Z = 3, c.Beta = 90;
    Build();
    // Beta 90 lifts the circle out of the XY plane, so every point keeps the centre's Y.
    for (std::size_t k = 0; k < 24; ++k) EXPECT_NEAR(User(k).Y, 2, kTol);
    ExpectPoint(User(6), 0, 2, 3);   // t = -90: (1 + sin t, 2, 3 + cos t)
}

TEST_F(ObjectsSceneTest, PlacementOfTheLocalPoint) {
    struct Case {
        double alpha, beta, gamma, rotAlpha, rotBeta, rotGamma;
        Point3D local, placed;
    };
    // Alpha and RotAlpha turn against each other, and so do Gamma and RotGamma: 90 degrees of both
    // gammas cancel out. Beta and RotBeta turn the same way. Full turns in all six angles give the
    // point back.
    const Case cases[] = {
        {90, 0, 0, 0, 0, 0, {2, 0, 0}, {0, 2, 0}},   {0, 0, 0, 90, 0, 0, {2, 0, 0}, {0, -2, 0}},
        {0, 0, 90, 0, 0, 0, {2, 0, 0}, {0, 0, 2}},   {0, 0, 0, 0, 0, 90, {2, 0, 0}, {0, 0, -2}},
        {0, 0, 180, 0, 0, 0, {2, 0, 0}, {-2, 0, 0}}, {0, 0, 90, 0, 0, 90, {2, 0, 0}, {2, 0, 0}},
        {0, 90, 0, 0, 0, 0, {0, 1, 0}, {0, 0, 1}},   {0, 0, 0, 0, 90, 0, {0, 1, 0}, {0, 0, 1}},
        {0, 0, 0, 0, 0, 0, {1, 2, 3}, {1, 2, 3}},    {360, 360, 360, 360, 360, 360, {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        ObjectPlacement p;
        p.Alpha = c.alpha, p.Beta = c.beta, p.Gamma = c.gamma;
        p.RotAlpha = c.rotAlpha, p.RotBeta = c.rotBeta, p.RotGamma = c.rotGamma;
        ExpectPoint(PlacePoint(p, c.local), c.placed.X, c.placed.Y, c.placed.Z);
    }
}

TEST_F(ObjectsSceneTest, SphereCylinderHollowCylinderAndCone) {
    CreateObject3D(QStringLiteral("KUG"));
    Objects3DKUG[0].Radius = 2;
    Objects3DKUG[0].X = 1;
    Build();
    // 168 segments of level rings come first, 7 times 24, then 144 of upright circles. The ring at
    // height -1.4 has the radius sqrt(4 - 1.96) = 1.4283, and the first upright chord ends at 1 -
    // 2 cos 15 = -0.9319.
    ASSERT_EQ(Segments(), 312u);
    ExpectPoint(User(0), 1, 0, -2);
    ExpectPoint(User(24), 1, -1.4283, -1.4);
    ExpectPoint(User(24, false), 0.6303, -1.3796, -1.4);
    ExpectPoint(User(168), -1, 0, 0);
    ExpectPoint(User(168, false), -0.9319, 0, -0.5176);
    Objects3DKUG[0].Radius = 0;
    Build();
    // A zero radius loses 168 segments, as many as the ring part holds.
    EXPECT_EQ(Segments(), 144u);

    ResetObjectStore3D();
    CreateObject3D(QStringLiteral("ZYL"));
    auto& z = Objects3DZYL[0];
    z.Radius = 1, z.Height = 2, z.X = 1, z.Y = 2, z.Z = 3;
    Build();
    // The bottom ring gives 48 segments, a chord and a spoke to the centre at each step; nine
    // rings of 24 chords follow; the top ring gives 72, with a line down to the bottom added to
    // chord and spoke.
    ASSERT_EQ(Segments(), 336u);
    ExpectPoint(User(0), 1, 1, 3);
    ExpectPoint(User(0, false), 0.7412, 1.0341, 3);
    ExpectPoint(User(1, false), 1, 2, 3);
    const std::size_t ring11 = 24 * 2 + 9 * 24;
    ExpectPoint(User(ring11), 1, 1, 5);
    ExpectPoint(User(ring11 + 1, false), 1, 2, 5);
    ExpectPoint(User(ring11 + 2, false), 1, 1, 3);

    ResetObjectStore3D();
    CreateObject3D(QStringLiteral("HOH"));
    auto& h = Objects3DHOH[0];
    h.Radius = 1, h.Height = 1, h.Gamma = 90;
    Build();
    // Without the spokes at both ends there are 48 fewer than for the cylinder: ten rings of
    // chords, then a last ring of chord and side line in turn.
    ASSERT_EQ(Segments(), 288u);
    ExpectPoint(User(24 * 10 + 1), -1, -1, 0);
    ExpectPoint(User(24 * 10 + 1, false), 0, -1, 0);
    h.RotAlpha = 90;
    Build();
    // The last ring's centre: the mean of its chord starts.
    Point3D centre;
    for (std::size_t k = 0; k < 24; ++k) {
        // Chords are every second segment of the last ring, hence 2 * k. The starts are evenly
        // spaced around the circle, so their mean is its centre.
        const Point3D p = User(24 * 10 + 2 * k);
        centre.X += p.X / 24, centre.Y += p.Y / 24, centre.Z += p.Z / 24;
    }
    ExpectPoint(centre, 0, 1, 0);

    struct ConeCase {
        double height;
        std::size_t segments;
    };
    // The number of rings depends on the height: 312 and 288 differ by one ring of 24 chords, and
    // height 0 draws nothing.
    for (const ConeCase c : {ConeCase{1, 312}, ConeCase{5, 288}, ConeCase{0, 0}}) {
        ResetObjectStore3D();
        // Emptied by hand so that the zero expected for height 0 cannot be confused with segments
        // of the cone before it.
        SolidsSceneSegments.clear();
        CreateObject3D(QStringLiteral("KEG"));
        Objects3DKEG[0].Radius = 1;
        Objects3DKEG[0].Height = c.height;
        Build();
        EXPECT_EQ(Segments(), c.segments) << c.height;
    }
    ResetObjectStore3D();
    CreateObject3D(QStringLiteral("KEG"));
    Objects3DKEG[0].Radius = 1;
    Objects3DKEG[0].Height = 1;
    Build();
    // At each step of the base ring the chord is followed by a line to the apex and a spoke to the
    // centre, so segments 0, 1 and 2 belong to one step.
    ExpectPoint(User(0), 0, -1, 0);
    ExpectPoint(User(0, false), -0.2588, -0.9659, 0);
    ExpectPoint(User(1, false), 0, 0, 1);
    ExpectPoint(User(2, false), 0, 0, 0);
    Objects3DKEG[0].Gamma = 90;
    Objects3DKEG[0].RotAlpha = 90;
    Build();
    // Gamma takes the apex to (-1, 0, 0), and RotAlpha then to (0, -1, 0). The hollow cylinder
    // above goes to (0, 1, 0) from the same place, so the direction of RotAlpha depends on the
    // kind.
    ExpectPoint(User(1, false), 0, -1, 0);   // the apex
}

TEST_F(ObjectsSceneTest, EveryKindKeepsItsStyle) {
    CreateObject3D(QStringLiteral("KEG"));
    // A blank record replaces the created one, so the style comes from the values set here and not
    // from those given at creation.
    Objects3DKEG[0] = TObject3DKEG{};
    Objects3DKEG[0].Radius = 1, Objects3DKEG[0].Height = 2, Objects3DKEG[0].Color = 0x0000FF;
    Objects3DKEG[0].PenStyle = 2, Objects3DKEG[0].PenWidth = 2;
    Build();
    // The loop stops before the spare last element, which stands for no segment.
    for (std::size_t k = 0; k < Segments(); ++k) {
        EXPECT_EQ(test::Copied(ObjectSegmentStyles3D[k].Color), 0x0000FF);
        EXPECT_EQ(ObjectSegmentStyles3D[k].Kind, kSegmentLine);
        EXPECT_EQ(ObjectSegmentStyles3D[k].PenStyle, 2);
        EXPECT_EQ(ObjectSegmentStyles3D[k].PenWidth, 2);
    }
}

}  // namespace
}  // namespace kv
