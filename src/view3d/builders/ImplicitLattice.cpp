/*
 * Covers the region where a formula in x and y is not negative with a flat lattice at height 0.
 * BuildImplicitLattice takes range, resolution and hatch mode from shared settings, fills the
 * array that belongs to them and walks a square grid, keeping edges whose ends both have a value
 * of at least 0. Values found for the column to the right are cached and reused when the walk gets
 * there. ImplicitArrayOfSettings finds the array through the same index function as the builder.
 */
#include "view3d/builders/ImplicitLattice.h"

#include <algorithm>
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

struct ResolutionRow {
    int steps;
    std::size_t oneSided, lattice;   // array lengths
};

// Lengths must cover n * (n + 1) edges for one direction and twice that for the lattice: 41 steps
// need 1722 of 1850 and 3444 of 3450, 101 steps need 10302 of 10445 and 20604 of 20845.
constexpr ResolutionRow kResolutions[4] = {{41, 1850, 3450}, {61, 3800, 7600}, {81, 6700, 13300}, {101, 10445, 20845}};

const ResolutionRow& RowOf(std::uint8_t resolution) {
    // Values out of range fall to the nearest row: 0 uses the first, 9 the last.
    return kResolutions[std::clamp<int>(resolution, 1, 4) - 1];
}

// The term with every operand X replaced by the default text of x.
QString ColumnText(const QString& term, long double x) {
    const QString value = FloatToStr(x);
    QString text = term;
    while (text.contains(u'X')) {
        const QString next = SubstituteVariable(QStringLiteral("X"), text, value);
        if (next == text) break;   // an X that is no operand is left alone
        text = next;
    }
    return text;
}

enum class Evaluation : std::uint8_t { Done, Failed, Raised };

// Evaluates the column text at y. A failed evaluation sets `bad` and leaves
// the value; an evaluation that raises leaves both as they were.
Evaluation Evaluate(const QString& text, double y, double& value, bool& bad) {
    try {
        const long double result = EvaluateFormula(text, 0, y);
        if (EvaluationError) {
            bad = true;
            return Evaluation::Failed;
        }
        value = static_cast<double>(result);
        return Evaluation::Done;
    } catch (...) {
        return Evaluation::Raised;
    }
}

}  // namespace

int ImplicitGridSteps(std::uint8_t resolution) { return RowOf(resolution).steps; }

std::size_t ImplicitArrayLength(std::uint8_t resolution, bool oneSided) {
    const ResolutionRow& row = RowOf(resolution);
    return oneSided ? row.oneSided : row.lattice;
}

// Lattices take places 0 to 3, one-sided hatches 4 to 7: resolution 3 one-sided gives 2 + 4 = 6.
std::size_t ImplicitArrayIndex(std::uint8_t resolution, bool oneSided) {
    return static_cast<std::size_t>(std::clamp<int>(resolution, 1, 4) - 1) + (oneSided ? 4 : 0);
}

// Follows the settings at the time of the call, so changing them after a build selects a different
// array.
SegmentSpan ImplicitArrayOfSettings() {
    return ImplicitSegments[ImplicitArrayIndex(ImplicitResolution, ImplicitHatchOneSided != 0)];
}

int BuildImplicitLattice(const ScenePicture& PaintBox, const QString& Formula) {
    BeginSceneBuild();
    const double r = ImplicitRange;
    const bool oneSided = ImplicitHatchOneSided != 0;
    const int n = ImplicitGridSteps(ImplicitResolution);
    SceneExtent = r;
    SegmentArray& target = ImplicitSegments[ImplicitArrayIndex(ImplicitResolution, oneSided)];
    target.assign(ImplicitArrayLength(ImplicitResolution, oneSided), TSegment3D{});
    const auto count = static_cast<std::size_t>(n) + 1;
    std::vector<double> cache(count, 0);
    std::vector<std::uint8_t> invalid(count, 0);
    SetSceneScale();
    RadianMode = 1;

    const double s = SceneScale;
    const double width = r - (-r);
    // r = 5 with 41 steps gives 10 / 41 + 0.001, about 0.2449, which puts the last grid line at
    // 5.041.
    const double dx = width / n + 0.001, dy = dx;
    SegmentSpan array(target);
    int written = 0;
    auto append = [&](double x1, double v1, double y1, double x2, double v2, double y2) {
        AppendSegment(array, x1 * s, v1 * s, y1 * s, x2 * s, v2 * s, y2 * s);
        ++written;
    };

    double valueJ = 0, valueK = 0, valueL = 0;
    bool badK = false;
    double x = -r;
    QString columnA = ColumnText(Formula, x);
    for (int i = 0; i <= n; ++i) {
        const QString columnB = i < n ? ColumnText(Formula, x + dx) : QString();
        double y = -r;
        for (int j = 0; j <= n; ++j) {
            const auto ju = static_cast<std::size_t>(j);
            bool badJ = false, badL = false;
            if (j == 0) Evaluate(columnA, y, valueJ, badJ);
            else if (badK) badJ = true;
            else valueJ = valueK;
            // Cleared only now, because the lines above still need it to tell whether this point
            // failed when it was the previous step's y + dy.
            badK = false;
            if (j < n) {
                if (i == 0) Evaluate(columnA, y + dy, valueK, badK);
                else if (invalid[ju + 1]) badK = true;
                else valueK = cache[ju + 1];
            }
            // Entry ju is replaced after entry ju + 1 was read, so the cache can hold this
            // column's remaining values and the next column's first ones at once.
            if (i < n) {
                const Evaluation result = Evaluate(columnB, y, valueL, badL);
                if (result == Evaluation::Failed) {
                    invalid[ju] = 1;
                } else if (result == Evaluation::Done) {
                    cache[ju] = valueL;
                    invalid[ju] = 0;
                }
            }
            if (j < n) {
                // Values 3 and 0.5 both clamp to 0, so the edge is drawn at height 0; with 3 and
                // -1 the negative end sets badJ and the edge is dropped. A NaN survives the clamp
                // but fails the equality test, so it draws nothing either.
                valueJ = std::min(valueJ, 0.0);
                valueK = std::min(valueK, 0.0);
                if (valueJ < 0 || valueK < 0) badJ = true;
                if (valueJ == valueK && !badJ && !badK) append(x, valueJ, y, x, valueK, y + dy);
            }
            // One-sided hatching leaves out the edges along x, which is why its arrays can be
            // about half as long.
            if (!oneSided && i < n) {
                valueJ = std::min(valueJ, 0.0);
                valueL = std::min(valueL, 0.0);
                if (valueJ < 0 || valueL < 0) badJ = true;
                if (valueJ == valueL && !badJ && !badL) append(x, valueJ, y, x + dx, valueL, y);
            }
            y += dy;
        }
        columnA = columnB;
        x += dx;
    }
    // The array keeps its full length; the returned count tells how many segments were written.
    FinishSceneBuild(PaintBox, {array});
    return written;
}

}  // namespace kv
