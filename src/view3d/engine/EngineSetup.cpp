/*
 * Provides the frame that scene builders put around their appends, and builds the frame box, the
 * grid and the axes with it. A build starts by resetting the shared counter and factors, appends
 * segments in units where the frame reaches from -2 to 2, and ends by multiplying the arrays by
 * WorldFactor and recording the picture and its centre. Both axis variants share one array and one
 * routine and differ in their letter strokes.
 */
#include "view3d/engine/EngineSetup.h"

#include <cmath>
#include <numbers>

#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

// Has to run before a builder's first append, which would otherwise continue from the previous
// scene's SegmentCount.
void BeginSceneBuild() {
    SegmentCount = 0;
    WorldFactor = 80.0;
    ViewDistance = 1000.0;
}

void BuildRotationTables() {
    const int s = RotationStep3D;
    // A step of 0 would divide by zero below. On this return the tables keep their former values.
    if (s <= 0) return;
    // Indexes outside kLow..kHigh are left out, so a step larger than the table fills just the
    // part that fits.
    for (int i = -s; i <= s && i <= RotationTable::kHigh; ++i) {
        if (i < RotationTable::kLow) continue;
        // The leading 2.0L keeps the division from being cut to an integer. With a step of 10, i =
        // 5 gives 1 degree and i = 10 gives 2.
        const long double radians = 2.0L * i / s * std::numbers::pi_v<long double> / 180.0L;
        SinTable[i] = static_cast<double>(std::sin(radians));
        CosTable[i] = static_cast<double>(std::cos(radians));
    }
}

void FinishSceneBuild(const ScenePicture& PaintBox, std::initializer_list<SegmentSpan> Arrays) {
    BuildRotationTables();
    // A coordinate of 2 becomes 160 here. The scaling works in place, so an element not rewritten
    // before the next build is multiplied by 80 once more.
    for (SegmentSpan a : Arrays) ScaleSegments(a, WorldFactor);
    // The floating-point half leaves odd sizes for Round to settle: a width of 401 passes 200.5.
    ScreenCentreX = static_cast<std::int32_t>(Round(PaintBox.Width / 2.0L));
    ScreenCentreY = static_cast<std::int32_t>(Round(PaintBox.Height / 2.0L));
    ScenePaintBox = PaintBox;
    if (PaintBox.PictureCanvas) PaintBox.PictureCanvas->Pen.Color = kBuilderPenColor;
}

// With SceneScale 0.5 the point (1, 2, 3) becomes (1, 1.5, -0.5). The mapping reverses handedness,
// so changing a single sign would mirror the scene.
EnginePoint MapTopicPoint(double X, double Y, double Z) {
    return {Y * SceneScale, Z * SceneScale, -X * SceneScale};
}

void BuildFrameBox(const ScenePicture& PaintBox) {
    BeginSceneBuild();
    FrameBoxSegments.assign(13, TSegment3D{});
    SegmentSpan a(FrameBoxSegments);
    // The face at z = 2 takes elements 0 to 3, the face at z = -2 elements 4 to 7. The four edges
    // joining them follow, then the spare.
    for (double z : {2.0, -2.0}) {
        AppendSegment(a, -2, 2, z, 2, 2, z);
        AppendSegment(a, -2, 2, z, -2, -2, z);
        AppendSegment(a, -2, -2, z, 2, -2, z);
        AppendSegment(a, 2, -2, z, 2, 2, z);
    }
    AppendSegment(a, -2, 2, -2, -2, 2, 2);
    AppendSegment(a, -2, -2, -2, -2, -2, 2);
    AppendSegment(a, 2, -2, -2, 2, -2, 2);
    AppendSegment(a, 2, 2, -2, 2, 2, 2);
    FinishSceneBuild(PaintBox, {a});
}

void BuildScaleFrame(const ScenePicture& PaintBox) {
    BeginSceneBuild();
    // The appends below fill 129 elements; the last four stay blank.
    ScaleFrameSegments.assign(133, TSegment3D{});
    SegmentSpan a(ScaleFrameSegments);
    // Lines lie 0.2 apart and k stops at 19, here at y = -1.8. The border at y = -2 comes from the
    // first line of the floor grid below, and the one at x = 2 from a separate append.
    for (int k = 0; k < 20; ++k) AppendSegment(a, -2, 2 - 0.2 * k, 2, 2, 2 - 0.2 * k, 2);
    for (int k = 0; k < 20; ++k) AppendSegment(a, -2 + 0.2 * k, 2, 2, -2 + 0.2 * k, -2, 2);
    for (int k = 0; k < 20; ++k) AppendSegment(a, -2, -2, 2 - 0.2 * k, 2, -2, 2 - 0.2 * k);
    AppendSegment(a, 2, -2, 2, 2, 2, 2);
    for (int k = 0; k < 20; ++k) AppendSegment(a, -2, 2, -2 + 0.2 * k, -2, -2, -2 + 0.2 * k);
    AppendSegment(a, -2, -2, -2, 2, -2, -2);
    for (int k = 0; k < 20; ++k) AppendSegment(a, -2, 2 - 0.2 * k, -2, -2, 2 - 0.2 * k, 2);
    for (int k = 0; k <= 20; ++k) AppendSegment(a, -2 + 0.2 * k, -2, -2, -2 + 0.2 * k, -2, 2);
    // These six lines repeat borders that the grids above have already drawn, but they still take
    // up elements of their own.
    AppendSegment(a, -2, 2, 2, 2, 2, 2);
    AppendSegment(a, 2, -2, 2, -2, -2, 2);
    AppendSegment(a, -2, 2, 2, -2, -2, 2);
    AppendSegment(a, -2, -2, -2, -2, 2, -2);
    AppendSegment(a, -2, -2, 2, 2, -2, 2);
    AppendSegment(a, 2, -2, -2, -2, -2, -2);
    FinishSceneBuild(PaintBox, {a});
}

namespace {

struct Stroke {
    double x1, y1, z1, x2, y2, z2;
};

// Elements 0..131 of both axis variants: the axes, the ticks and the arrowheads.
void AppendAxesAndTicks(SegmentSpan a) {
    AppendSegment(a, -2, 0, 0, 2, 0, 0);
    AppendSegment(a, 0, -2, 0, 0, 2, 0);
    AppendSegment(a, 0, 0, 2, 0, 0, -2);
    // Ticks run from -1.9 to 1.9 in steps of 0.1. Tick k takes elements 3k to 3k + 2, one per
    // axis, so k = 39 ends at 119 and the arrowheads fill 120 to 131.
    for (int k = 1; k <= 39; ++k) {
        const double t = k / 10.0 - 2;
        AppendSegment(a, t, 0.05, 0, t, -0.05, 0);
        AppendSegment(a, 0.05, t, 0, -0.05, t, 0);
        AppendSegment(a, 0, 0.05, t, 0, -0.05, t);
    }
    static constexpr Stroke kHeads[] = {
        {-2, 0, 0, -1.9, -0.1, 0}, {-2, 0, 0, -1.9, 0.1, 0}, {2, 0, 0, 1.9, -0.1, 0},  {2, 0, 0, 1.9, 0.1, 0},
        {0, 2, 0, 0.1, 1.9, 0},    {0, 2, 0, -0.1, 1.9, 0},  {0, -2, 0, 0.1, -1.9, 0}, {0, -2, 0, -0.1, -1.9, 0},
        {0, 0, 2, 0, -0.1, 1.9},   {0, 0, 2, 0, 0.1, 1.9},   {0, 0, -2, 0, -0.1, -1.9}, {0, 0, -2, 0, 0.1, -1.9},
    };
    for (const Stroke& s : kHeads) AppendSegment(a, s.x1, s.y1, s.z1, s.x2, s.y2, s.z2);
}

// The array is neither resized nor cleared here. Both letter tables hold 21 strokes, so each
// variant overwrites elements 0 to 152 completely; a shorter table would leave strokes of the
// other variant behind.
void BuildAxes(const ScenePicture& PaintBox, std::span<const Stroke> letters) {
    BeginSceneBuild();
    SegmentSpan a(AxesSegments);
    AppendAxesAndTicks(a);
    for (const Stroke& s : letters) AppendSegment(a, s.x1, s.y1, s.z1, s.x2, s.y2, s.z2);
    FinishSceneBuild(PaintBox, {a});
}

}  // namespace

void BuildCoordinateAxes(const ScenePicture& PaintBox) {
    // The letters follow the mapping of MapTopicPoint: Y stands on engine x, Z on engine y, and X
    // at negative engine z because topic x is negated.
    static constexpr Stroke kLetters[] = {
        // "-Y" left of x = -2
        {-2.3, 0, 0, -2.2, 0, 0}, {-2.2, 0.1, 0, -2.1, 0, 0}, {-2, 0.1, 0, -2.1, 0, 0}, {-2.1, 0, 0, -2.1, -0.1, 0},
        // "Y" right of x = 2
        {2.2, 0.1, 0, 2.1, 0, 0}, {2, 0.1, 0, 2.1, 0, 0}, {2.1, 0, 0, 2.1, -0.1, 0},
        // "X" at the near end
        {0, 0.1, -2.2, 0, -0.1, -2.1}, {0, 0.1, -2.1, 0, -0.1, -2.2},
        // "-X" at the far end
        {0, 0.1, 2.2, 0, -0.1, 2.1}, {0, 0.1, 2.1, 0, -0.1, 2.2}, {0, 0, 2.05, 0, 0, 2.1},
        // "Z" above y = 2
        {-0.1, 2.3, 0, 0.1, 2.3, 0}, {-0.1, 2.1, 0, 0.1, 2.1, 0}, {0.1, 2.3, 0, -0.1, 2.1, 0},
        {-0.05, 2.2, 0, 0.05, 2.2, 0},
        // "-Z" below y = -2
        {-0.1, -2.3, 0, 0.1, -2.3, 0}, {-0.1, -2.1, 0, 0.1, -2.1, 0}, {0.1, -2.1, 0, -0.1, -2.3, 0},
        {-0.05, -2.2, 0, 0.05, -2.2, 0}, {-0.15, -2.2, 0, -0.1, -2.2, 0},
    };
    BuildAxes(PaintBox, kLetters);
}

void BuildIntegralAxes(const ScenePicture& PaintBox) {
    // Here X and Y stand directly on engine x and y, and Z at negative engine z, so the mapping of
    // MapTopicPoint does not apply to these labels.
    static constexpr Stroke kLetters[] = {
        // "X" right of x = 2
        {2.3, 0.1, 0, 2.1, -0.1, 0}, {2.1, 0.1, 0, 2.3, -0.1, 0},
        // "-X" left of x = -2
        {-2.3, 0.1, 0, -2.1, -0.1, 0}, {-2.1, 0.1, 0, -2.3, -0.1, 0}, {-2.4, 0, 0, -2.3, 0, 0},
        // "Y" above y = 2
        {-0.1, 2.3, 0, 0, 2.2, 0}, {0.1, 2.3, 0, 0, 2.2, 0}, {0, 2.2, 0, 0, 2.1, 0},
        // "-Y" below y = -2
        {-0.1, -2.1, 0, 0, -2.2, 0}, {0.1, -2.1, 0, 0, -2.2, 0}, {0, -2.3, 0, 0, -2.2, 0},
        {-0.2, -2.2, 0, -0.1, -2.2, 0},
        // "Z" at the near end
        {0, 0.1, -2.1, 0, -0.1, -2.3}, {0, 0.1, -2.1, 0, 0.1, -2.3}, {0, -0.1, -2.1, 0, -0.1, -2.3},
        {0, 0, -2.15, 0, 0, -2.25},
        // "-Z" at the far end
        {0, -0.1, 2.1, 0, 0.1, 2.3}, {0, 0.1, 2.1, 0, 0.1, 2.3}, {0, -0.1, 2.1, 0, -0.1, 2.3},
        {0, 0, 2.15, 0, 0, 2.25}, {0, 0, 2.05, 0, 0, 2.1},
    };
    BuildAxes(PaintBox, kLetters);
}

}  // namespace kv
