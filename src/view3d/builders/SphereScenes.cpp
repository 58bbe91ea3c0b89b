/*
 * Computes sphere meshes from circles of 24 chords and writes the four given points of a sphere as
 * zero-length segments. Both sphere entry points share one mesh routine and differ in the target
 * array and in where the sphere comes from. SceneScale is read but not set here, so it must be in
 * place before a build.
 */
#include "view3d/builders/SphereScenes.h"

#include <cmath>
#include <numbers>

#include "core/formula/FormulaState.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/engine/SolidSceneArrays.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

constexpr double kPi = std::numbers::pi;

// Takes coordinates already in engine axes: the caller has reordered them, and NegX supplies the
// negated x that goes to engine z.
void AppendScaled(SegmentSpan a, double x1, double y1, double z1, double x2, double y2, double z2) {
    const double s = SceneScale;
    AppendSegment(a, x1 * s, y1 * s, z1 * s, x2 * s, y2 * s, z2 * s);
}

}  // namespace

int BuildSphereMeshInto(const ScenePicture& PaintBox, SegmentArray& Mesh, const SphereRecord& Sphere) {
    BeginSceneBuild();
    RadianMode = 1;
    // The unused tail is cleared, so scaling it again at every build does no harm.
    Mesh.assign(kSphereMeshLength, TSegment3D{});
    SegmentSpan a(Mesh);
    const double A = Sphere.NegX, B = Sphere.Y, C = Sphere.Z, r = Sphere.Radius;
    const double step = 15 * kPi / 180;
    // latitude circles from the bottom up, r/10 apart
    for (double h = -r; h < r; h += (2 * r) / 20) {
        const double rho = std::sqrt(r * r - h * h);
        for (double phi = -kPi; phi < kPi; phi += step) {
            AppendScaled(a, B + rho * std::cos(phi), C + h, A + rho * std::sin(phi), B + rho * std::cos(phi + step),
                         C + h, A + rho * std::sin(phi + step));
        }
    }
    // 18 great circles through the poles
    for (int k = 0; k < 18; ++k) {
        const double alpha = 10.0 * k * kPi / 180;
        const double sa = std::sin(alpha), ca = std::cos(alpha);
        for (double phi = -kPi; phi < kPi; phi += step) {
            const double phi2 = phi + step;
            AppendScaled(a, B - r * sa * std::cos(phi), C + r * std::sin(phi), A + r * ca * std::cos(phi),
                         B - r * sa * std::cos(phi2), C + r * std::sin(phi2), A + r * ca * std::cos(phi2));
        }
    }
    const int count = SegmentCount;
    FinishSceneBuild(PaintBox, {a});
    return count;
}

int BuildSphereMesh(const ScenePicture& PaintBox, const SphereRecord& Sphere) {
    return BuildSphereMeshInto(PaintBox, SphereMeshSegments, Sphere);
}

int BuildSecondSphereMesh(const ScenePicture& PaintBox) {
    return BuildSphereMeshInto(PaintBox, SecondSphereMeshSegments, SphereSphereSecond);
}

void BuildSpherePoints(const ScenePicture& PaintBox, bool Append) {
    BeginSceneBuild();
    // Unlike assign, resize keeps what an earlier build left, which a call without Append relies
    // on; SegmentCount then stays 0.
    SpherePointSegments.resize(kSpherePointLength);
    SegmentSpan a(SpherePointSegments);
    if (Append) {
        for (const SpherePoint& p : SphereFourPoints) {
            const EnginePoint e = MapTopicPoint(p.X, p.Y, p.Z);
            AppendSegment(a, e.X, e.Y, e.Z, e.X, e.Y, e.Z);
        }
    }
    FinishSceneBuild(PaintBox, {a});
}

}  // namespace kv
