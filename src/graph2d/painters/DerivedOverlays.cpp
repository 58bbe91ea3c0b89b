// Inverse and integral function overlays.
#include "graph2d/painters/DerivedOverlays.h"

#include <algorithm>

#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/painters/DerivedCurves.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

// The points gathered during the curve loop are drawn here as polylines, with pens from one style
// record. Inverse points are drawn as stored, while integral curves are rebuilt from strip areas
// and the pass's running totals. Drawing uses those totals up, so each pass can be drawn only once
// and only after its last strip has been added.
constexpr int kFunctionsIIStyle = 1;

void StylePen(Canvas& canvas, int c) {
    const TopicGraphStyle& style = GraphStyles[kFunctionsIIStyle];
    canvas.Pen.Color = style.Colors[c];
    canvas.Pen.Style = static_cast<PenStyle>(style.Styles[c] <= 3 ? style.Styles[c] : 0);
    canvas.Pen.Width = style.Bold[c] ? 2 : 1;
}

long double Number(const QStringList& list, qsizetype k) {
    // Lists of unequal length end in this error, whereas Failed treats a missing entry as no
    // failure.
    if (k < 0 || k >= list.size()) throw ConvertError(QStringLiteral("List index out of bounds"));
    return StrToFloat(list.at(k));
}

bool Failed(const QStringList& errors, qsizetype k) {
    return k >= 0 && k < errors.size() && errors.at(k) == u"1";
}

long double Clamped(long double v) {
    return std::clamp(v, -10000.0L, 10000.0L);
}

long double PixelX(long double x) {
    // ViewScaleX is units per pixel: at 0.02, x = 1 lies 50 pixels right of the origin.
    return x / ViewScaleX + ViewOriginX;
}

void DrawInverse(Canvas& canvas, bool inverseF, bool inverseG) {
    StylePen(canvas, !inverseF && inverseG ? 12 : 3);
    if (!InverseCurveX || !InverseCurveY || !InverseCurveErrors) return;
    const QStringList& xs = *InverseCurveX;
    // With both inverses collected, each has the same number of points: of 400 entries, g's begin
    // at index 200.
    const qsizetype half = xs.size() / 2;
    for (qsizetype k = 0; k < xs.size(); ++k) {
        const long double px = Clamped(PixelX(Number(xs, k)));
        const long double py = ViewOriginY - Number(*InverseCurveY, k) / ViewScaleY + 5;
        if (k == 0) {
            ClampedMoveTo(canvas, px, py);
        } else if (ShowInverseG && k == half) {
            StylePen(canvas, 12);   // g's inverse starts here
            // Moving instead of drawing keeps f's last point from being joined to g's first.
            ClampedMoveTo(canvas, px, py);
        } else if (Failed(*InverseCurveErrors, k - 1) || Failed(*InverseCurveErrors, k)) {
            // A failure at either end breaks the line, so no segment touches a failed point.
            ClampedMoveTo(canvas, px, py);
        } else {
            ClampedLineTo(canvas, px, py);
        }
    }
}

// One integral function: the left part rising towards 0, the right part
// falling towards 0, each sum losing its strips again as it is drawn.
void DrawIntegral(Canvas& canvas, int colour, const std::unique_ptr<QStringList>& leftX,
                  const std::unique_ptr<QStringList>& leftAreas, const std::unique_ptr<QStringList>& leftErrors,
                  long double& leftSum, const std::unique_ptr<QStringList>& rightX,
                  const std::unique_ptr<QStringList>& rightAreas, const std::unique_ptr<QStringList>& rightErrors,
                  long double& rightSum) {
    StylePen(canvas, colour);
    auto point = [&canvas](long double x, long double sum, bool move) {
        const long double px = PixelX(x);
        const long double py = Clamped(ViewOriginY - sum / ViewScaleY + 4);
        if (move) ClampedMoveTo(canvas, px, py);
        else ClampedLineTo(canvas, px, py);
    };
    if (leftX && leftAreas && leftErrors) {
        for (qsizetype k = 0; k < leftX->size(); ++k) {
            // The list runs from the far left towards 0. Areas -3, -2, -1 total -6, and the points
            // are drawn at -3, -1 and 0.
            leftSum -= Number(*leftAreas, k);
            const bool move = k == 0 || Failed(*leftErrors, k - 1) || Failed(*leftErrors, k);
            point(Number(*leftX, k), leftSum, move);
        }
    }
    if (rightX && rightAreas && rightErrors) {
        const qsizetype last = rightX->size() - 1;
        // Walks back from the far right, because the total includes the outermost strip. Areas 1,
        // 2, 3 total 6 and give 3, 1 and 0. An empty list starts at -1 and draws nothing.
        for (qsizetype k = last; k >= 0; --k) {
            rightSum -= Number(*rightAreas, k);
            // The neighbour drawn before is k + 1 here, as the walk goes backwards.
            const bool move = k == last || Failed(*rightErrors, k + 1) || Failed(*rightErrors, k);
            point(Number(*rightX, k), rightSum, move);
        }
    }
}

}  // namespace

void DrawDerivedOverlays(Canvas& canvas, bool inverseF, bool inverseG) {
    DrawInverse(canvas, inverseF, inverseG);
    // The sums go in by reference and are run down while drawing. Without lists, both parts are
    // skipped and only the pen changes.
    DrawIntegral(canvas, 22, IntegralCurveLeftX, IntegralCurveLeftAreas, IntegralCurveLeftErrors, AreaSumA,
                 IntegralCurveRightX, IntegralCurveRightAreas, IntegralCurveRightErrors, AreaSumB);
    DrawIntegral(canvas, 23, IntegralCurve2LeftX, IntegralCurve2LeftAreas, IntegralCurve2LeftErrors, AreaSumC,
                 IntegralCurve2RightX, IntegralCurve2RightAreas, IntegralCurve2RightErrors, AreaSumD);
}

}  // namespace kv
