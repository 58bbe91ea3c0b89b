// The meshes of the curve-faced solids. Every circle is drawn in 24 steps of
// 15 degrees from -180 degrees; a ring point at radius rho and height y is
// (rho cos t, y, rho sin t), so the solids stand on y = 0 or are centred on
// the origin, with y up.
#include "topics/solids/CurvedSolidMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "view3d/engine/RoundSolidFill.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kStep = 15 * kPi / 180;
constexpr int kSteps = 24;

struct P3 {
    long double x = 0, y = 0, z = 0;
};

// The 25 angles -180 .. 180 degrees as the running sum of 15-degree steps.
const std::array<long double, kSteps + 1>& Angles() {
    static const std::array<long double, kSteps + 1> angles = [] {
        std::array<long double, kSteps + 1> a{};
        long double t = -kPi;
        for (int k = 0; k <= kSteps; ++k, t += kStep) a[static_cast<std::size_t>(k)] = t;
        return a;
    }();
    return angles;
}

long double Theta(int k) { return Angles()[static_cast<std::size_t>(k)]; }

P3 Ring(long double rho, long double y, int k) {
    return {rho * std::cos(Theta(k)), y, rho * std::sin(Theta(k))};
}

long double RingRadius(long double y) { return std::sqrt(std::max(0.0L, 0.25L - y * y)); }

struct Edge {
    P3 a, b;
};

// Collects the edges of a mesh in solid units, at most the capacity of the
// mesh array (its last element is a spare).
class MeshWriter {
public:
    void Add(const P3& a, const P3& b) {
        if (edges_.size() < static_cast<std::size_t>(kRoundSolidMeshLength - 1)) edges_.push_back({a, b});
    }
    void RingEdge(long double rho, long double y, int k) { Add(Ring(rho, y, k), Ring(rho, y, k + 1)); }
    void WholeRing(long double rho, long double y) {
        for (int k = 0; k < kSteps; ++k) RingEdge(rho, y, k);
    }
    const std::vector<Edge>& Edges() const { return edges_; }

private:
    std::vector<Edge> edges_;
};

void Sphere(MeshWriter& w) {
    long double y = -0.5L;
    for (int i = 0; i <= 20; ++i, y += 0.05L) w.WholeRing(RingRadius(y), y);
    for (int j = 0; j < 18; ++j) {
        const long double phi = 10.0L * j * kPi / 180;
        auto m = [&](int k) {
            const long double c = 0.5L * std::cos(Theta(k));
            return P3{-std::sin(phi) * c, 0.5L * std::sin(Theta(k)), std::cos(phi) * c};
        };
        for (int k = 0; k < kSteps; ++k) w.Add(m(k), m(k + 1));
    }
}

// The levels of a spherical zone from y1 up, 0.05 apart; the base spokes of
// the first level run to `base`, the last level of a cap gets spokes to `top`.
void Zone(MeshWriter& w, long double y1, int levels, const P3& base, const P3* top) {
    for (int k = 0; k < kSteps; ++k) {
        w.RingEdge(RingRadius(y1), y1, k);
        w.Add(Ring(RingRadius(y1), y1, k), base);
    }
    for (int level = 2; level <= levels; ++level) {
        const long double below = y1 + 0.05L * (level - 2), y = y1 + 0.05L * (level - 1);
        const long double rb = RingRadius(below), r = RingRadius(y);
        for (int k = 0; k < kSteps; ++k) {
            // to the end of the ring edge drawn last: at k = 0 that is the
            // last edge of the level below, an edge of (almost) no length
            const P3 last = k == 0 ? Ring(rb, below, kSteps) : Ring(r, y, k);
            w.Add(Ring(rb, below, k), last);
            w.RingEdge(r, y, k);
            if (top && level == levels) w.Add(Ring(r, y, k), *top);
        }
    }
}

void SphericalSector(MeshWriter& w) {
    Zone(w, 0.2L, 7, {}, nullptr);
    const long double tanAlpha = std::tan(std::atan(0.2L / 0.5L));
    for (long double y : {0.05L, 0.10L, 0.15L}) w.WholeRing(y / tanAlpha - 0.025L, y);
}

void Cylinder(MeshWriter& w) {
    for (int k = 0; k < kSteps; ++k) {
        w.RingEdge(0.3L, 0, k);
        w.Add(Ring(0.3L, 0, k), Ring(0.3L, 1, k));
        w.Add(Ring(0.3L, 0, k), {});
    }
    for (int i = 1; i <= 9; ++i) w.WholeRing(0.3L, 0.1L * i);
    for (int k = 0; k < kSteps; ++k) {
        w.RingEdge(0.3L, 1, k);
        w.Add(Ring(0.3L, 1, k), {0, 1, 0});
    }
}

void HollowCylinder(MeshWriter& w) {
    constexpr long double ro = 0.3L, ri = 0.2L;
    for (int k = 0; k < kSteps; ++k) {
        w.RingEdge(ro, 0, k);
        w.Add(Ring(ro, 0, k), Ring(ro, 1, k));
    }
    for (int i = 1; i <= 10; ++i) w.WholeRing(ro, 0.1L * i);
    for (int k = 0; k < kSteps; ++k) {
        w.RingEdge(ri, 0, k);
        w.Add(Ring(ri, 0, k), Ring(ri, 1, k));
        w.Add(Ring(ro, 0, k), Ring(ri, 0, k));
    }
    for (int i = 1; i <= 9; ++i) w.WholeRing(ri, 0.1L * i);
    for (int k = 0; k < kSteps; ++k) {
        w.RingEdge(ri, 1, k);
        w.Add(Ring(ro, 1, k), Ring(ri, 1, k));
    }
}

void Cone(MeshWriter& w) {
    for (int k = 0; k < kSteps; ++k) {
        w.RingEdge(0.5L, 0, k);
        w.Add(Ring(0.5L, 0, k), {0, 1, 0});
        w.Add(Ring(0.5L, 0, k), {});
    }
    for (int i = 1; i <= 10; ++i) {
        const long double y = 0.1L * i;
        w.WholeRing(0.5L * (1 - y), y);
    }
}

void Frustum(MeshWriter& w) {
    for (int k = 0; k < kSteps; ++k) {
        w.RingEdge(0.5L, 0, k);
        w.Add(Ring(0.5L, 0, k), {});
    }
    for (int i = 1; i <= 5; ++i) {
        const long double y = 0.1L * i;
        w.WholeRing(0.5L * (1 - y), y);
    }
    for (int k = 0; k < kSteps; ++k) {
        w.RingEdge(0.2L, 0.6L, k);
        w.Add(Ring(0.5L, 0, k), Ring(0.2L, 0.6L, k));
        w.Add(Ring(0.2L, 0.6L, k), {0, 0.6L, 0});
    }
}

// The torus about the z axis: its tube circles from -75 degrees on.
void Torus(MeshWriter& w) {
    auto t = [](int j, int k) {
        const long double phi = (-75.0L + 15.0L * j) * kPi / 180;
        const long double d = 0.5L - 0.3L * std::cos(Theta(k));
        return P3{d * std::cos(phi), d * std::sin(phi), 0.3L * std::sin(Theta(k))};
    };
    for (int k = 0; k < kSteps; ++k) w.Add(t(0, k), t(0, k + 1));
    for (int j = 1; j <= kSteps; ++j)
        for (int k = 0; k < kSteps; ++k) {
            w.Add(t(j - 1, k), t(j, k + 1));
            w.Add(t(j, k), t(j, k + 1));
        }
}

// A cylinder of radius 0.5 cut at the top by the plane of slope 0.8 that
// runs from y = 0.6 at x = 0.5 to y = 1.4 at x = -0.5.
void EllipticalCylinder(MeshWriter& w) {
    auto e = [](int k) {
        const long double c = 0.5L * std::cos(Theta(k));
        return P3{c, 0.6L + 0.8L * (0.5L - c), 0.5L * std::sin(Theta(k))};
    };
    for (int k = 0; k < kSteps; ++k) {
        w.RingEdge(0.5L, 0, k);
        w.Add(Ring(0.5L, 0, k), {});
        w.Add(Ring(0.5L, 0, k), e(k));
        w.Add(e(k), e(k + 1));
        w.Add(e(k), {0, 1, 0});
    }
    // Above y = 0.6 a ring keeps only the edges that stay below the cut.
    constexpr long double kLimits[12] = {0, 0, 0, 0, 0, 0, 45, 75, 75, 90, 105, 120};
    for (int level = 1; level <= 12; ++level) {
        const long double y = 0.1L * level, limit = kLimits[level - 1] * kPi / 180 - 1e-9L;
        for (int k = 0; k < kSteps; ++k)
            if (std::fabs(Theta(k)) >= limit && std::fabs(Theta(k + 1)) >= limit) w.RingEdge(0.5L, y, k);
    }
}

// The regular prism of n corners on the circumradius 0.6, corner 0 on the +z
// axis (half a corner angle on for an even n).
void Prism(MeshWriter& w, int n) {
    if (n <= 0) return;
    auto c = [n](int j, long double y) {
        long double beta = 2 * kPi * (j % n) / n;
        if (n % 2 == 0) beta += kPi / n;
        return P3{0.6L * std::sin(beta), y, 0.6L * std::cos(beta)};
    };
    const P3 topCentre{0, 0.5L, 0}, bottomCentre{0, -0.5L, 0};
    for (int j = 0; j < n; ++j) {
        w.Add(c(j, 0.5L), c(j + 1, 0.5L));
        if (n >= 5) {
            w.Add(c(j, 0.5L), topCentre);
            w.Add(c(j + 1, 0.5L), topCentre);
        }
        w.Add(c(j, 0.5L), c(j, -0.5L));
        w.Add(c(j, -0.5L), c(j + 1, -0.5L));
        if (n >= 5) {
            w.Add(c(j, -0.5L), bottomCentre);
            w.Add(c(j + 1, -0.5L), bottomCentre);
        }
    }
}

void Pyramid(MeshWriter& w) {
    const P3 q[4] = {{-0.5L, 0, -0.5L}, {0.5L, 0, -0.5L}, {0.5L, 0, 0.5L}, {-0.5L, 0, 0.5L}};
    const P3 apex{0, 0.8L, 0};
    for (int k = 0; k < 4; ++k) w.Add(q[k], q[(k + 1) % 4]);
    for (const P3& corner : q) w.Add(corner, apex);
}

// The solid of the curve-faced page (types 0 .. 9).
void CurvedSolid(MeshWriter& w, int item) {
    const P3 segmentBase{0, 0.1L, 0}, capTop{0, 0.4L, 0};
    switch (item) {
    case 0: Sphere(w); break;
    case 1: Zone(w, 0.1L, 9, segmentBase, nullptr); break;
    case 2: SphericalSector(w); break;
    case 3: Zone(w, 0.1L, 7, segmentBase, &capTop); break;
    case 4: Cylinder(w); break;
    case 5: HollowCylinder(w); break;
    case 6: Cone(w); break;
    case 7: Frustum(w); break;
    case 8: Torus(w); break;
    case 9: EllipticalCylinder(w); break;
    default: break;
    }
}

}  // namespace

CurvedSolidMeshKind CurvedSolidMeshKindOf(const CurvedSolidChoice& choice) {
    if (choice.VolumesPage) {
        static constexpr CurvedSolidMeshKind kVolumes[5] = {
            {1.5, kRoundSolidPrism}, {2.0, 4}, {1.8, kRoundSolidPyramid}, {2.0, 6}, {1.0, 0}};
        if (choice.Item < 0 || choice.Item >= 5) return {};
        return kVolumes[choice.Item];
    }
    static constexpr double kDivisors[10] = {1.0, 1.0, 1.0, 1.0, 2.0, 2.0, 2.0, 2.0, 1.6, 2.0};
    if (choice.Item < 0 || choice.Item >= 10) return {};
    return {kDivisors[choice.Item], choice.Item};
}

namespace {

std::vector<Edge> MeshOf(const CurvedSolidChoice& choice) {
    MeshWriter w;
    // The cylinder, cone and sphere of the volumes page are those of the
    // curve-faced page: their fill types are the items there.
    const int type = CurvedSolidMeshKindOf(choice).FillType;
    if (type == kRoundSolidPrism) Prism(w, choice.Corners);
    else if (type == kRoundSolidPyramid) Pyramid(w);
    else CurvedSolid(w, type);
    return w.Edges();
}

}  // namespace

std::vector<std::array<double, 6>> CurvedSolidMeshEdges(const CurvedSolidChoice& Choice) {
    std::vector<std::array<double, 6>> edges;
    for (const Edge& e : MeshOf(Choice))
        edges.push_back({static_cast<double>(e.a.x), static_cast<double>(e.a.y), static_cast<double>(e.a.z),
                         static_cast<double>(e.b.x), static_cast<double>(e.b.y), static_cast<double>(e.b.z)});
    return edges;
}

int BuildRoundSolid(const ScenePicture& PaintBox, SegmentArray& Mesh, const CurvedSolidChoice& Choice, int Stretch) {
    BeginSceneBuild();
    Mesh.assign(kRoundSolidMeshLength, TSegment3D{});
    const long double s = SceneScale;
    for (const Edge& e : MeshOf(Choice)) {
        AppendSegment(Mesh, static_cast<double>(e.a.x * s), static_cast<double>(e.a.y * s),
                      static_cast<double>(e.a.z * s), static_cast<double>(e.b.x * s), static_cast<double>(e.b.y * s),
                      static_cast<double>(e.b.z * s));
    }
    const int count = SegmentCount;
    const long double divisor = CurvedSolidMeshKindOf(Choice).Divisor;
    for (TSegment3D& seg : Mesh) {
        for (double* c : {&seg.X1, &seg.Y1, &seg.Z1, &seg.X2, &seg.Y2, &seg.Z2})
            *c = static_cast<double>(static_cast<long double>(Stretch) * *c / 100 / divisor);
    }
    FinishSceneBuild(PaintBox, {SegmentSpan(Mesh)});
    return count;
}

}  // namespace kv
