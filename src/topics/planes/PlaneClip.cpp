// The plane cut works on copies of its inputs and reports nothing: an edge
// parallel to the plane, or lying in it, simply yields no corner.
#include "topics/planes/PlaneClip.h"

#include <cmath>

#include "core/formula/FormulaText.h"
#include "view3d/builders/PlanePolygon.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

struct Edge {
    int E[3];   // base point in units of A
    int d[3];   // direction in units of A
};

// The twelve edges of the cube in the order they are tried.
constexpr Edge kEdges[12] = {
    {{1, 1, 1}, {1, 0, 0}},    {{1, 1, 1}, {0, 1, 0}},    {{1, 1, 1}, {0, 0, 1}},
    {{-1, -1, -1}, {0, 0, 1}}, {{-1, -1, -1}, {0, 1, 0}}, {{-1, -1, -1}, {-1, 0, 0}},
    {{1, 1, -1}, {1, 0, 0}},   {{1, -1, 1}, {1, 0, 0}},   {{-1, 1, 1}, {0, 1, 0}},
    {{-1, 1, 1}, {0, 0, 1}},   {{1, 1, -1}, {0, 1, 0}},   {{1, -1, 1}, {0, 0, 1}},
};

using Point = std::array<double, 3>;

double Distance(const Point& a, const Point& b) {
    const double x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
    return std::sqrt(x * x + y * y + z * z);
}

// The interior angle at corner c between its neighbours a and b, in degrees;
// 0 when a side has length 0.
double CornerAngle(const Point& a, const Point& c, const Point& b) {
    const double ux = c[0] - a[0], uy = c[1] - a[1], uz = c[2] - a[2];
    const double vx = c[0] - b[0], vy = c[1] - b[1], vz = c[2] - b[2];
    const double lu = std::sqrt(ux * ux + uy * uy + uz * uz);
    const double lv = std::sqrt(vx * vx + vy * vy + vz * vz);
    const double den = lv * lu;
    if (den == 0) return 0;
    const double cosine = (ux * vx + uy * vy + uz * vz) / den;
    return static_cast<double>(ClampedArcCos(cosine) * 180.0L / 3.1415926535897932385L);
}

void SetScale() {
    AxisExtent = std::fabs(SceneExtent);
    SceneScaleBase = SceneExtent != 0 ? 2 / SceneExtent : 2.0;
    SceneScale = SceneScaleBase;
}

}  // namespace

PlaneCorners CutPlaneWithCube(const std::array<double, 3>& n, const std::array<double, 3>& P, double A) {
    Point slot[4] = {};
    int k = 0;
    for (const Edge& edge : kEdges) {
        const Point E{edge.E[0] * A, edge.E[1] * A, edge.E[2] * A};
        const Point d{edge.d[0] * A, edge.d[1] * A, edge.d[2] * A};
        const double num = (P[0] - E[0]) * n[0] + (P[1] - E[1]) * n[1] + (P[2] - E[2]) * n[2];
        const double den = n[0] * d[0] + n[1] * d[1] + n[2] * d[2];
        if (den == 0) continue;
        const double lambda = num / den;
        if (!std::isfinite(lambda)) continue;
        const Point Q{E[0] + lambda * d[0], E[1] + lambda * d[1], E[2] + lambda * d[2]};
        if (!(std::fabs(Q[0]) <= A && std::fabs(Q[1]) <= A && std::fabs(Q[2]) <= A)) continue;
        if (k > 0) {
            bool drop = std::fabs(Q[0]) <= 1e-10 && std::fabs(Q[1]) <= 1e-10 && std::fabs(Q[2]) <= 1e-10;
            for (int i = 0; i < std::min(k, 3) && !drop; ++i) drop = slot[i] == Q;
            if (drop) continue;
        }
        slot[k < 3 ? k : 3] = Q;
        ++k;
    }
    // Slot 1: the corner nearest to slot 0; then the two others, the one
    // nearer to the new slot 1 first (ties: the lower slot).
    int nearest = 1;
    for (int i = 2; i <= 3; ++i)
        if (Distance(slot[0], slot[i]) < Distance(slot[0], slot[nearest])) nearest = i;
    int rest[2], r = 0;
    for (int i = 1; i <= 3; ++i)
        if (i != nearest) rest[r++] = i;
    if (Distance(slot[nearest], slot[rest[1]]) < Distance(slot[nearest], slot[rest[0]])) std::swap(rest[0], rest[1]);
    Point ordered[4] = {slot[0], slot[nearest], slot[rest[0]], slot[rest[1]]};
    // The angles of a proper quadrilateral sum to 360 degrees.
    double sum = 0;
    for (int c : {1, 2, 3, 0}) sum += CornerAngle(ordered[(c + 3) % 4], ordered[c], ordered[(c + 1) % 4]);
    if (std::fabs(sum) > 360.01 || std::fabs(sum) < 359.99) std::swap(ordered[0], ordered[1]);
    PlaneCorners out;
    for (int i = 0; i < 4; ++i) {
        out.X[i] = ordered[i][0];
        out.Y[i] = ordered[i][1];
        out.Z[i] = ordered[i][2];
    }
    return out;
}

void ClipPlaneToViewCube(const std::array<double, 2>& X, const std::array<double, 2>& Y,
                         const std::array<double, 2>& Z) {
    ClippedPlaneX.fill(0);
    ClippedPlaneY.fill(0);
    ClippedPlaneZ.fill(0);
    if (!(SpherePlaneKeepsScale && SpherePlaneKeepsScale())) SetScale();
    const PlaneCorners c = CutPlaneWithCube({X[0], Y[0], Z[0]}, {X[1], Y[1], Z[1]}, AxisExtent);
    ClippedPlaneX = c.X;
    ClippedPlaneY = c.Y;
    ClippedPlaneZ = c.Z;
}

void ClipSecondPlaneToViewCube(const std::array<double, 2>& X, const std::array<double, 2>& Y,
                               const std::array<double, 2>& Z) {
    ClippedSecondPlaneX.fill(0);
    ClippedSecondPlaneY.fill(0);
    ClippedSecondPlaneZ.fill(0);
    SetScale();
    const PlaneCorners c = CutPlaneWithCube({X[0], Y[0], Z[0]}, {X[1], Y[1], Z[1]}, AxisExtent);
    ClippedSecondPlaneX = c.X;
    ClippedSecondPlaneY = c.Y;
    ClippedSecondPlaneZ = c.Z;
}

}  // namespace kv
