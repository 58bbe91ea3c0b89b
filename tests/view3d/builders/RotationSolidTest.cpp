// The wire mesh of the solid of rotation: how many rings it has, which
// chords and meridians a display interval or the view leaves out, and that
// the array layout never shifts.
#include <gtest/gtest.h>

#include "view3d/builders/RotationSolid.h"
#include "view3d/engine/SegmentStore.h"

namespace kv {
namespace {

bool IsZero(const TSegment3D& s) { return s.X1 == 0 && s.Y1 == 0 && s.Z1 == 0 && s.X2 == 0 && s.Y2 == 0 && s.Z2 == 0; }

int Drawn(const SegmentArray& a) {
    int n = 0;
    for (const TSegment3D& s : a) n += !IsZero(s);
    return n;
}

RotationSolidInput Cylinder(std::uint8_t fineness) {
    RotationSolidInput in;
    in.Kind = 1;
    in.Formula1 = QStringLiteral("1");
    in.Fineness = fineness;
    in.Range = 3;
    return in;
}

TEST(RotationSolid, RingsAndSegmentsPerFineness) {
    // Explicit: n + 1 rings; parametric: the parameter from -pi in two passes.
    struct Case {
        std::uint8_t kind, fineness;
        int written, length;
    };
    const Case cases[] = {
        {1, 1, 600, 660}, {1, 2, 1176, 1200}, {1, 3, 1752, 1780}, {1, 4, 2904, 2980},
        {2, 1, 648, 660}, {2, 2, 1032, 1200}, {2, 3, 1512, 1780}, {2, 4, 2568, 2980},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind) * 10 + c.fineness);
        RotationSolidInput in = Cylinder(c.fineness);
        in.Kind = c.kind;
        in.Formula1 = c.kind == 1 ? QStringLiteral("1") : QStringLiteral("X/2");
        in.Formula2 = QStringLiteral("1");
        BuildRotationSolid(ScenePicture{400, 300}, in);
        EXPECT_EQ(SegmentCount, c.written);
        const SegmentArray& a = RotationSolidSegments[c.fineness - 1];
        ASSERT_EQ(static_cast<int>(a.size()), c.length);
        // A cylinder inside the view: every segment written is drawn.
        EXPECT_EQ(Drawn(a), c.written);
    }
}

TEST(RotationSolid, DisplayIntervalKeepsOnlyItsRings) {
    // Coarse over -3..3 puts rings every 0.5: 1, 1.5, 2, 2.5 and 3 lie in
    // 1..3, with 4 meridian rows between them.
    RotationSolidInput in = Cylinder(1);
    in.Interval = true;
    in.XFrom = 1;
    in.XTo = 3;
    BuildRotationSolid(ScenePicture{400, 300}, in);
    EXPECT_EQ(SegmentCount, 600);
    EXPECT_EQ(Drawn(RotationSolidSegments[0]), 5 * 24 + 4 * 24);
}

TEST(RotationSolid, ARadiusBeyondTheViewLeavesItsRingOut) {
    // R = 3: the radius X + 1.75 passes 3 after x = 1.25, so the rings at
    // 1.5, 2, 2.5 and 3 and the meridians into them drop out: the 9 rings
    // from -3 to 1 and the 8 meridian rows between them remain.
    RotationSolidInput in = Cylinder(1);
    in.Formula1 = QStringLiteral("X+1.75");
    BuildRotationSolid(ScenePicture{400, 300}, in);
    EXPECT_EQ(SegmentCount, 600);
    EXPECT_EQ(Drawn(RotationSolidSegments[0]), 9 * 24 + 8 * 24);
}

TEST(RotationSolid, CaptionFollowsFormAxisAndFrame) {
    RotationSolidInput in = Cylinder(2);
    in.CoordAxes = true;
    EXPECT_EQ(BuildRotationSolid(ScenePicture{400, 300}, in),
              QStringLiteral("3D-Integrals - Rotation around x-axis - Function in explicit form   -3.000 <= X, Y, Z <= "
                             "3.000    1 unit = 0.150"));
    in.CoordAxes = false;
    in.FrameStyle = 0;
    in.Kind = 2;
    in.AboutY = true;
    in.Formula2 = QStringLiteral("1");
    EXPECT_EQ(BuildRotationSolid(ScenePicture{400, 300}, in),
              QStringLiteral("3D-Integrals - Rotation around y-axis - Function in parametric form   "));
    EXPECT_TRUE(BuildRotationSolid(ScenePicture{400, 300}, in, true).isEmpty());
}

}  // namespace
}  // namespace kv
