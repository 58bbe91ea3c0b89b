// The faces are tried in a fixed order; the first hit inside the cube is the
// entry point, the last further distinct hit the exit point. A face parallel
// to the line, a zero extent or an overflow only skips that face.
#include "topics/space-parts/LineClip.h"

#include <cmath>

#include "view3d/builders/LineScene.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

// The cube face where coordinate Axis equals Sign times the axis extent.
struct Face {
    int Axis;
    int Sign;
};
constexpr Face kFaces[6] = {{0, 1}, {1, -1}, {0, -1}, {1, 1}, {2, 1}, {2, -1}};

// Writes the two end points into each slot that is not null. With E = 2, P = (0, 1, 0) and d = (1,
// 0, 0) the ends are (2, 1, 0) and (-2, 1, 0). A line that misses the cube leaves the slots as
// they were.
void ClipOne(const std::array<double, 3>& P, const std::array<double, 3>& d, ClippedLine* first,
             ClippedLine* second) {
    const double E = AxisExtent;
    int accepted = 0;
    std::array<double, 3> point0{};
    for (const Face& face : kFaces) {
        const int a = face.Axis;
        if (d[a] == 0 || E == 0) continue;
        const double c = face.Sign * E;
        const double t = (c - P[a]) / d[a];
        const std::array<double, 3> X{P[0] + t * d[0], P[1] + t * d[1], P[2] + t * d[2]};
        if (!std::isfinite(X[0]) || !std::isfinite(X[1]) || !std::isfinite(X[2])) continue;
        // The margin of 0.01 keeps hits on an edge or corner that rounding moves slightly outside.
        if (!(std::fabs(X[0]) <= E + 0.01 && std::fabs(X[1]) <= E + 0.01 && std::fabs(X[2]) <= E + 0.01)) continue;
        ++accepted;
        int index = 1;
        if (accepted == 1) {
            point0 = X;
            index = 0;
        } else if (X == point0 ||
                   (std::fabs(X[0]) <= 1e-10 && std::fabs(X[1]) <= 1e-10 && std::fabs(X[2]) <= 1e-10)) {
            continue;
        }
        for (ClippedLine* slot : {first, second}) {
            if (!slot) continue;
            slot->X[index] = X[0];
            slot->Y[index] = X[1];
            slot->Z[index] = X[2];
        }
    }
}

}  // namespace

void ClipLineToViewCube(std::uint8_t Mode, std::uint8_t Flag, std::uint8_t Count, std::span<const double> Xs,
                        std::span<const double> Ys, std::span<const double> Zs) {
    // Has to come before the clipping, since ClipOne takes the cube's size from AxisExtent. If the
    // hook answers true, extent and scale stay as they are.
    if (!(SphereLineKeepsScale && SphereLineKeepsScale())) {
        AxisExtent = std::fabs(SceneExtent);
        SceneScaleBase = SceneExtent != 0 ? 2 / SceneExtent : 2.0;
        SceneScale = SceneScaleBase;
    }
    const int lines = Count > 2 ? 2 : Count;
    for (int i = 1; i <= lines; ++i) {
        // Each line occupies two consecutive entries: 0 and 1 for the first, 2 and 3 for the
        // second. The spans must be long enough for the lines counted.
        const std::size_t k = static_cast<std::size_t>(2 * i - 2);
        const std::array<double, 3> P{Xs[k], Ys[k], Zs[k]};
        std::array<double, 3> d{Xs[k + 1], Ys[k + 1], Zs[k + 1]};
        // In mode 1 the second entry is a point, so the direction is the difference; otherwise it
        // already is the direction.
        if (Mode == 1) d = {d[0] - P[0], d[1] - P[1], d[2] - P[2]};
        ClippedLine *first = nullptr, *second = nullptr;
        // Mode and Flag must agree; any other combination selects no slot and the line is skipped.
        if (Mode == 1 && Flag == 1) {
            first = i == 1 ? &ClippedLine4 : &ClippedLine2;
            second = i == 1 ? &ClippedLine3 : nullptr;
        } else if (Mode == 0 && Flag == 0) {
            first = i == 1 ? &ClippedLine6 : &ClippedLine5;
            second = i == 1 ? &ClippedLine1 : nullptr;
        }
        if (first) ClipOne(P, d, first, second);
    }
}

namespace {

// Each listed kind stands for itself and the one numbered directly after it, so that numbering
// must be kept.
bool IsKindOf(TSceneKind kind, const std::array<TSceneKind, 4>& pairs) {
    for (TSceneKind first : pairs)
        if (kind == first || kind == first + 1) return true;
    return false;
}

}  // namespace

// Must match the slots filled by ClipLineToViewCube. The result is null for kinds without a
// clipped line and for two planes that do not intersect.
const ClippedLine* ClippedLineOfKind(TSceneKind kind) {
    switch (kind) {
    case kSceneLinePointDirection:
    case kScenePointLinePointDirection: return &ClippedLine6;
    case kSceneLineTwoPoints:
    case kScenePointLineTwoPoints:
    case kSceneSphereLine: return &ClippedLine4;
    default: break;
    }
    if (IsTwoPlanesSceneKind(kind)) return PlanesIntersect ? &ClippedLine6 : nullptr;
    if (IsKindOf(kind, kSceneLinePlanePointDirection)) return &ClippedLine1;
    if (IsKindOf(kind, kSceneLinePlaneTwoPoints)) return &ClippedLine3;
    return nullptr;
}

}  // namespace kv
