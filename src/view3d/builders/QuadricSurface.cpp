#include "view3d/builders/QuadricSurface.h"

#include <cmath>

#include "core/formula/FormulaState.h"
#include "platform/base/NumberText.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

struct GridKind {
    int n;                    // intervals per axis
    std::size_t capacity;     // elements allocated before the walk
    SegmentArray* array;
    const char16_t* frameCaption;
    const char16_t* plainCaption;
};

constexpr GridKind kNormal{21, 2200, &QuadricSegments, u"3D - Second order surfaces   -",
                           u"3D - Second order surfaces  "};
constexpr GridKind kFine{41, 8000, &QuadricFineSegments, u"3D - Second order surfaces   -",
                         u"3D - Second order surfaces  "};

QString CaptionNumber(double v) { return FloatToStrF(v, ffFixed, 10, 3); }

QString Caption(const GridKind& kind, double r) {
    if (Graph3DShowCoordAxes) {
        return QStringLiteral("3D - Second order surfaces   -") + CaptionNumber(r) + QStringLiteral(" <= X, Y, Z <= ") +
               CaptionNumber(r) + QStringLiteral("    1 unit = ") + CaptionNumber(2 * r / 40);
    }
    if (Graph3DFrameStyle != 0)
        return QString::fromUtf16(kind.frameCaption) + CaptionNumber(r) + QStringLiteral(" <= X, Y, Z <= ") +
               CaptionNumber(r);
    return QString::fromUtf16(kind.plainCaption);
}

// s x sqrt(radicand), where the radicand is a finite number >= 0.
bool Root(double radicand, int sheet, double& z) {
    if (!std::isfinite(radicand) || radicand < 0) return false;
    z = sheet * std::sqrt(radicand);
    return std::isfinite(z);
}

// q / p, where p is not 0 and the quotient finite.
bool Quotient(double q, double p, double& v) {
    if (p == 0) return false;
    v = q / p;
    return std::isfinite(v);
}

struct Walk {
    SegmentSpan array;
    int written = 0;
    double r = 0;       // the range R, the faces at Z = +-R
    double scale = 0;   // SceneScale

    bool Above(double h) const { return h * scale > 2; }
    bool Below(double h) const { return h * scale < -2; }
    bool Inside(double h) const { return h * scale > -2 && h * scale < 2; }
    bool InSquare(double v) const { return v * scale >= -2 && v * scale <= 2; }

    void Append(double x1, double y1, double z1, double x2, double y2, double z2) {
        if (static_cast<std::size_t>(SegmentCount) + 1 >= array.size()) return;   // the spare stays free
        AppendSegment(array, x1 * scale, z1 * scale, y1 * scale, x2 * scale, z2 * scale, y2 * scale);
        ++written;
    }

    // The edge from P = (x1, y1, h1) to Q = (x2, y2, h2), cut at the faces.
    void Edge(double x1, double y1, double h1, double x2, double y2, double h2) {
        if (!Above(h1) && !Below(h1) && !Above(h2) && !Below(h2)) {
            // Nodes outside the surface's domain carry height 0: an edge
            // between two of them is no part of the surface.
            if (!(h1 == 0 && h2 == 0)) Append(x1, y1, h1, x2, y2, h2);
            return;
        }
        for (const int face : {1, -1}) {
            const bool pBeyond = face > 0 ? Above(h1) : Below(h1);
            const bool qBeyond = face > 0 ? Above(h2) : Below(h2);
            const bool fromP = pBeyond && Inside(h2), fromQ = qBeyond && Inside(h1);
            if (!fromP && !fromQ) continue;
            const double t = ((face * r - h1) * (face * r)) / ((h2 - h1) * (face * r));
            if (!std::isfinite(t)) return;
            const double ix = x1 + t * (x2 - x1), iy = y1 + t * (y2 - y1), iz = face * r;
            const double ex = fromP ? x2 : x1, ey = fromP ? y2 : y1, ez = fromP ? h2 : h1;
            if (InSquare(ex) && InSquare(ey) && InSquare(ix) && InSquare(iy)) Append(ix, iy, iz, ex, ey, ez);
            return;
        }
    }
};

}  // namespace

bool QuadricHeight(const QuadricSurfaceInput& input, int sheet, double x, double y, double& z) {
    const auto& k = input.Coefficients;
    z = 0;
    double xa = 0, yb = 0;
    switch (input.Variant) {
    case 1:
        if (!Quotient(x * x, k[kA1], xa) || !Quotient(y * y, k[kB1], yb)) return false;
        return Root(k[kC1] * (k[kD1] - yb - xa), sheet, z);
    case 2: {
        if (!Quotient(x * x, k[kA2], xa) || !Quotient(y * y, k[kB2], yb)) return false;
        const double h = k[kC2] * (k[kD2] - yb - xa);
        if (!std::isfinite(h)) return false;
        z = h;
        return true;
    }
    case 3:
        // X^2/a1 + Z^2/c1 = d1 along the Y axis. The window stores a1 and d1
        // negated when c1 is negative, so Z^2 = |c1| (d1 - X^2/a1) either way.
        if (!Quotient(x * x, k[kA1], xa) || k[kC1] == 0) return false;
        return Root(std::fabs(k[kC1]) * (k[kD1] - xa), sheet, z);
    case 4:
        // X^2/a1 + Z^2/c1 = 0: the two planes Z = +-sqrt(-c1 / a1) X.
        if (!Quotient(x * x, k[kA1], xa) || k[kC1] == 0) return false;
        return Root(k[kC1] * (k[kD1] - xa), sheet, z);
    case 5: {
        if (!Quotient(x * x, k[kA2], xa)) return false;
        const double h = k[kC2] * (k[kD2] - xa);
        if (!std::isfinite(h)) return false;
        z = h;
        return true;
    }
    default: return false;
    }
}

SegmentSpan QuadricArray(bool fine) { return fine ? QuadricFineSegments : QuadricSegments; }

QuadricSurfaceOutcome BuildQuadricSurface(const ScenePicture& PaintBox, const QuadricSurfaceInput& Input) {
    const GridKind& kind = Input.Fine ? kFine : kNormal;
    QuadricSurfaceOutcome outcome;
    BeginSceneBuild();
    // A negative range is taken by its size: the grid then runs from -R to R
    // as for the positive one, and the faces stay on their sides.
    AxisExtent = std::fabs(Input.Range);
    const double r = Input.ZoomPosition / 100.0 * AxisExtent;
    SceneExtent = AxisLabelRange = QuadricRange = r;
    outcome.Caption = Caption(kind, r);

    SegmentArray& target = *kind.array;
    target.assign(kind.capacity, TSegment3D{});
    SceneScaleBase = SceneExtent != 0 ? 2 / SceneExtent : 2;
    SceneScale = SceneScaleBase;

    Walk walk{SegmentSpan(target)};
    walk.r = r;
    walk.scale = SceneScale;
    const int sheets = Input.Variant == 1 || Input.Variant == 3 || Input.Variant == 4 ? 2 : 1;
    const int n = kind.n;
    const double d = 2 * r / n + 0.001;
    for (int pass = 0; pass < sheets; ++pass) {
        const int s = pass == 0 ? 1 : -1;
        RadianMode = 1;
        double x = -r;
        for (int i = 0; i <= n; ++i) {
            double y = -r;
            for (int j = 0; j <= n; ++j) {
                double h0 = 0, h1 = 0, h2 = 0;
                QuadricHeight(Input, s, x, y, h0);
                QuadricHeight(Input, s, x, y + d, h1);
                QuadricHeight(Input, s, x + d, y, h2);
                if (j < n) walk.Edge(x, y, h0, x, y + d, h1);
                if (i < n) walk.Edge(x, y, h0, x + d, y, h2);
                y += d;
            }
            x += d;
        }
    }
    outcome.Segments = walk.written;
    target.resize(static_cast<std::size_t>(walk.written) + 1);
    FinishSceneBuild(PaintBox, {SegmentSpan(target)});
    return outcome;
}

}  // namespace kv
