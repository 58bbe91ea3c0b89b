/*
 * Fills, moves and empties the shared segment arrays. The transformations change the engine
 * coordinates in place and leave the stored pixels alone, so a scene has to be projected again
 * before it is drawn. Zoom and translation also keep running totals beside the arrays, which set
 * their limits.
 */
#include "view3d/engine/SegmentStore.h"

#include <cmath>

#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"
#include "view3d/builders/LineScene.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SolidSceneArrays.h"

namespace kv {

// Writes coordinates only; the pixel fields of the element stay as they were until a projection.
void AppendSegment(SegmentSpan Segments, double X1, double Y1, double Z1, double X2, double Y2, double Z2) {
    TSegment3D& s = Segments[static_cast<std::size_t>(SegmentCount)];
    s.X1 = X1;
    s.Y1 = Y1;
    s.Z1 = Z1;
    s.X2 = X2;
    s.Y2 = Y2;
    s.Z2 = Z2;
    ++SegmentCount;
}

void ScaleSegments(SegmentSpan Segments, double Factor) {
    if (Factor > 1 && ZoomSteps <= 500) ZoomSteps += 1;
    if (Factor < 1) ZoomSteps -= 1;
    // The step is counted before the limit is tested. From 498 an enlargement counts 499 and is
    // applied; from 499 it counts 500 and Factor becomes 1, so the points stay put. Shrinking has
    // no such limit.
    if (Factor > 1 && ZoomSteps >= 500) {
        Factor = 1;
        ZoomSteps = 500;
    }
    const std::size_t n = ProcessedCount(Segments);
    for (std::size_t i = 0; i < n; ++i) {
        TSegment3D& s = Segments[i];
        // Floating point does not trap here; a product that overflows simply
        // becomes infinite, which the projection later refuses to draw.
        s.X1 *= Factor;
        s.Y1 *= Factor;
        s.Z1 *= Factor;
        s.X2 *= Factor;
        s.Y2 *= Factor;
        s.Z2 *= Factor;
    }
}

void TranslateSegments(SegmentSpan Segments, int DX, int DY, int DZ) {
    TranslateTotalX += DX;
    TranslateTotalY += DY;
    TranslateTotalZ += DZ;
    // Taking DZ back keeps the total equal to the move really made: at 2490 a DZ of 10 would reach
    // 2500, so the total returns to 2490 while x and y still move.
    if (TranslateTotalZ >= 2500 || TranslateTotalZ <= -2500) {
        TranslateTotalZ -= DZ;
        DZ = 0;
    }
    const std::size_t n = ProcessedCount(Segments);
    for (std::size_t i = 0; i < n; ++i) {
        TSegment3D& s = Segments[i];
        s.X1 += DX;
        s.X2 += DX;
        s.Y1 += DY;
        s.Y2 += DY;
        s.Z1 += DZ;
        s.Z2 += DZ;
    }
}

void RotateSegments(SegmentSpan Segments, int StepX, int StepY, int StepZ) {
    const std::size_t n = ProcessedCount(Segments);
    if (n == 0 || (StepX == 0 && StepY == 0 && StepZ == 0)) return;
    // The tables do not check their index, so each step must lie in -50..50.
    const double sz = SinTable[StepZ], cz = CosTable[StepZ];
    const double sx = SinTable[StepX], cx = CosTable[StepX];
    const double sy = SinTable[StepY], cy = CosTable[StepY];
    auto turn = [&](double& x, double& y, double& z) {
        if (StepZ != 0) {
            // The new x waits in nx because the next line still needs the old one; the other two
            // turns do likewise.
            const double nx = x * cz - y * sz;
            y = x * sz + y * cz;
            x = nx;
        }
        if (StepX != 0) {
            const double ny = y * cx - z * sx;
            z = y * sx + z * cx;
            y = ny;
        }
        if (StepY != 0) {
            const double nz = z * cy - x * sy;
            x = z * sy + x * cy;
            z = nz;
        }
    };
    for (std::size_t i = 0; i < n; ++i) {
        TSegment3D& s = Segments[i];
        turn(s.X1, s.Y1, s.Z1);
        turn(s.X2, s.Y2, s.Z2);
    }
}

namespace {

int ClampToPixel(long double v) {
    constexpr long double kLimit = 2147483647.0L;
    // NaN passes both comparisons below unchanged, so it is replaced first; after the clamps the
    // value fits an int.
    if (std::isnan(v)) v = 0;
    if (v > kLimit) v = kLimit;
    if (v < -kLimit) v = -kLimit;
    return static_cast<int>(Round(v));
}

}  // namespace

void MoveToClamped(Canvas& Canvas, long double X, long double Y) { Canvas.MoveTo(ClampToPixel(X), ClampToPixel(Y)); }

void LineToClamped(Canvas& Canvas, long double X, long double Y) { Canvas.LineTo(ClampToPixel(X), ClampToPixel(Y)); }

void EmptySceneArrays() {
    for (SegmentArray* a : {&FrameBoxSegments, &ScaleFrameSegments, &SurfaceCoarseSegments, &SurfaceMediumSegments,
                            &SurfaceFineSegments, &SecondSurfaceCoarseSegments, &SecondSurfaceMediumSegments,
                            &SurfaceFrameSegments, &PlanePolygonSegments, &StraightLineSegments}) {
        a->clear();
    }
    ParamSurfaceSegments.clear();
    for (SegmentArray& a : ImplicitSegments) a.clear();
    // These arrays have a fixed size, so their elements become points at the origin instead of
    // disappearing.
    AxesSegments.fill(TSegment3D{});
    PlaneVectorSegments.fill(TSegment3D{});
    PlanePointSegments.fill(TSegment3D{});
    EmptySolidSceneArrays();
}

}  // namespace kv
