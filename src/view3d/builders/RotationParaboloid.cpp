/*
 * Computes the wire rings of a solid whose radius shrinks along an elliptic profile, together with
 * the volume figures shown beside it. BuildRotationParaboloid turns the bar positions into
 * factors, stacks the rings from the floor upwards and adds up the cylinder volumes in the same
 * loop; a much finer sum then gives the volume of the solid. ParaboloidFigureLines formats the
 * globals the last build left behind, so it has to run after that build.
 */
#include "view3d/builders/RotationParaboloid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/NumberText.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kAngleSteps = 24;
constexpr double kAngleStep = 15 * kPi / 180;
constexpr int kReferenceRings = 5000;

double HeightFactor(int bar) { return std::max(1.0, bar / 100.0 * 4); }
double WidthFactor(int bar) { return std::max(0, bar) / 100.0 / 2; }

// The profile radius at level y of a solid of base radius h and height 2 / w.
double ProfileRadius(double h, double w, double y) {
    // t reaches 1 at y = 2 / w, where the radius is 0; the max keeps a t rounded past 1 from
    // putting a negative number under the root.
    const double t = y / 2 * w;
    return h * std::sqrt(std::max(0.0, 1 - t * t));
}

// The sum of the volumes of `rings` cylinders, added in ring order.
double CylinderVolumeSum(double h, double w, int rings) {
    // Has to match ParaboloidCylinderHeight in the build, or the two volumes can no longer be
    // compared.
    const double height = 4 / static_cast<double>(rings) / w;
    double y = 0, sum = 0;
    for (int k = 1; k <= rings; ++k) {
        // The radius belongs to the lower level of the slice, so the sum lies above the integral
        // and sinks towards it as the rings increase.
        const double r = ProfileRadius(h, w, y);
        y += 2 / static_cast<double>(rings) / w;
        sum += r * r * kPi * height;
    }
    return sum;
}

}  // namespace

std::array<QString, 5> ParaboloidFigureLines(int widthBar) {
    const auto figure = [](double v) { return FloatToStrF(v, ffFixed, 12, 3); };
    return {QStringLiteral("Count of cylinders: ") + IntToStr(ParaboloidCylinderCount),
            QStringLiteral("Sum of cylinder volumes: ") + figure(ParaboloidVolumeSum) + QStringLiteral(" VU"),
            QStringLiteral("Volume of rotational solid: ") + figure(ParaboloidSolidVolume) + QStringLiteral(" VU"),
            QStringLiteral("Height of one cylinder h = ") + figure(ParaboloidCylinderHeight),
            QStringLiteral("Width: ") + figure(widthBar * 4 / 100.0 / 2)};
}

int ParaboloidRingCount(int cylinderBar) { return std::clamp(cylinderBar, 2, 101); }

void BuildRotationParaboloid(const ScenePicture& PaintBox, const ParaboloidBars& bars) {
    BeginSceneBuild();
    const int n = ParaboloidRingCount(bars.Cylinders);
    const double w = HeightFactor(bars.Height);
    const double h = WidthFactor(bars.Width);
    const double s = SceneScale;
    ParaboloidSegments.assign(static_cast<std::size_t>(48 * n + 2), TSegment3D{});
    SegmentSpan a(ParaboloidSegments);
    ParaboloidCylinderHeight = 0;
    ParaboloidCylinderCount = 0;
    ParaboloidVolumeSum = 0;
    ParaboloidSolidVolume = 0;

    double y = 0, previousLevel = 0, lastLevel = 0;
    for (int k = 1; k <= n; ++k) {
        const double r = ProfileRadius(h, w, y);
        for (int l = 0; l < kAngleSteps; ++l) {
            const double phi = -kPi + l * kAngleStep;
            const double x1 = r * std::cos(phi), z1 = r * std::sin(phi);
            // The wall keeps the radius of the upper ring down to the level below. Ring 1 has
            // nothing below it and gets spokes instead.
            if (k >= 2) AppendSegment(a, x1 * s, (y - 1) * s, z1 * s, x1 * s, (previousLevel - 1) * s, z1 * s);
            AppendSegment(a, x1 * s, (y - 1) * s, z1 * s, r * std::cos(phi + kAngleStep) * s, (y - 1) * s,
                          r * std::sin(phi + kAngleStep) * s);
            if (k == 1) AppendSegment(a, x1 * s, (y - 1) * s, z1 * s, 0, -1 * s, 0);
        }
        previousLevel = y;
        lastLevel = y;
        y += 2 / static_cast<double>(n) / w;
        ParaboloidCylinderHeight = 4 / static_cast<double>(n) / w;
        ParaboloidCylinderCount = n - 1;
        ParaboloidVolumeSum += r * r * kPi * ParaboloidCylinderHeight;
    }
    // With h = 0.75, w = 1 and n = 2 the coarse sum is 1.96875 pi, about 6.185, against about 4.71
    // here.
    ParaboloidSolidVolume = CylinderVolumeSum(h, w, kReferenceRings);
    AppendSegment(a, 0, (lastLevel - 1) * s, 0, 0, (lastLevel - 1) * s, 0);
    FinishSceneBuild(PaintBox, {a});
}

}  // namespace kv
