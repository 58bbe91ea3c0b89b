#include "view3d/builders/ParametricSurface.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"
#include "view3d/engine/SceneScale.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

using Point = std::array<double, 3>;   // x, y, z of the surface

// One formula at (u, v): every operand Y gets the default text of v, u goes
// to the evaluator as the value of X. An undefined value is the evaluator's 0.
double Coordinate(const QString& formula, long double u, const QString& vText) {
    QString text = formula;
    while (text.contains(u'Y')) {
        const QString next = SubstituteVariable(QStringLiteral("Y"), text, vText);
        if (next == text) break;   // a Y that is no operand is left alone
        text = next;
    }
    try {
        return static_cast<double>(EvaluateFormula(text, 0, u));
    } catch (...) {
        return 0;
    }
}

struct Clipper {
    double extent = 0;   // E
    double scale = 0;    // SceneScale
    double d = 2;        // half size of the cube in scaled coordinates
    std::vector<std::array<Point, 2>>* out = nullptr;

    bool Beyond(const Point& p, int axis, int side) const {
        const double c = p[static_cast<std::size_t>(axis)] * scale;
        return side > 0 ? c > d : c < -d;
    }
    bool StrictlyBetween(const Point& p, int axis) const {
        const double c = p[static_cast<std::size_t>(axis)] * scale;
        return -d < c && c < d;
    }
    bool WithinOthers(const Point& p, int axis) const {
        for (int k = 0; k < 3; ++k) {
            if (k != axis && !(std::fabs(p[static_cast<std::size_t>(k)] * scale) <= d)) return false;
        }
        return true;
    }
    // The crossing of the line through `from` and `to` with the face's plane.
    bool Crossing(const Point& from, const Point& to, int axis, int side, Point& crossing) const {
        const auto a = static_cast<std::size_t>(axis);
        const double n = side * extent;   // the face point on its axis, also the plane's normal
        const double denominator = n * (to[a] - from[a]);
        const double t = (n - from[a]) * n / denominator;
        if (denominator == 0 || !std::isfinite(t)) return false;
        for (std::size_t k = 0; k < 3; ++k) crossing[k] = from[k] + t * (to[k] - from[k]);
        return true;
    }
    void Segment(const Point& p0, const Point& p1) const {
        // faces z = +E, z = -E, y = +E, y = -E, x = -E, x = +E
        static constexpr std::array<std::array<int, 2>, 6> kFaces = {
            {{2, 1}, {2, -1}, {1, 1}, {1, -1}, {0, -1}, {0, 1}}};
        bool inside = true;
        for (const auto& [axis, side] : kFaces) {
            const bool beyond0 = Beyond(p0, axis, side), beyond1 = Beyond(p1, axis, side);
            if (beyond0 || beyond1) inside = false;
            Point crossing{};
            if (beyond1 && StrictlyBetween(p0, axis) && Crossing(p0, p1, axis, side, crossing) &&
                WithinOthers(p0, axis) && WithinOthers(crossing, axis))
                out->push_back({crossing, p0});
            if (beyond0 && StrictlyBetween(p1, axis) && Crossing(p0, p1, axis, side, crossing) &&
                WithinOthers(p1, axis) && WithinOthers(crossing, axis))
                out->push_back({crossing, p1});
        }
        if (inside) out->push_back({p0, p1});
    }
};

}  // namespace

int BuildParametricSurface(const ScenePicture& PaintBox, int Lines) {
    BeginSceneBuild();
    const int n = Lines;
    const double u = ParamSurfaceExtentU, v = ParamSurfaceExtentV;
    SceneExtent = u > v ? u : v;
    const double d = SetSceneScale();
    ReuseBracketCount = 0;
    RadianMode = 1;

    const double dv = (v - (-v)) / n + 0.001;
    const double du = (u - (-u)) / n + 0.001;
    std::vector<std::array<Point, 2>> pieces;
    Clipper clip{SceneExtent, SceneScale, d, &pieces};
    // The points of the previous row, for the lines of constant u.
    std::vector<Point> previous(static_cast<std::size_t>(n) + 1), current(static_cast<std::size_t>(n) + 1);
    const QString* formulas[3] = {&ParamSurfaceFormulaX, &ParamSurfaceFormulaY, &ParamSurfaceFormulaZ};
    double vi = -v;
    for (int i = 0; i < n; ++i) {
        const QString vText = FloatToStr(vi);
        double uj = -u;
        for (int j = 0; j <= n; ++j) {
            Point p{};
            for (std::size_t k = 0; k < 3; ++k) p[k] = Coordinate(*formulas[k], uj, vText);
            const auto ju = static_cast<std::size_t>(j);
            current[ju] = p;
            if (j >= 1) clip.Segment(current[ju - 1], p);
            if (i >= 1 && j >= 1 && j <= n - 1) clip.Segment(previous[ju], p);
            uj += du;
        }
        std::swap(previous, current);
        vi += dv;
    }

    const double s = SceneScale;
    ParamSurfaceSegments.assign(pieces.size() + 1, TSegment3D{});
    SegmentSpan array(ParamSurfaceSegments);
    for (const auto& [a, b] : pieces)
        AppendSegment(array, a[1] * s, a[2] * s, -a[0] * s, b[1] * s, b[2] * s, -b[0] * s);
    FinishSceneBuild(PaintBox, {array});
    return static_cast<int>(pieces.size());
}

}  // namespace kv
