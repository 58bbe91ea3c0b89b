/*
 * Computes picker pixels from the shared view scale and origin, counts parameter steps, and holds
 * the fixed setups of the circle panel and the point list. Pickers are a snapshot: a later change
 * of points or view does not reach them by itself.
 */
#include "topics/graph-topic-frame/PointPanelRules.h"

#include <array>

#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"

namespace kv {

QPoint TopicPickerPosition(double x, double y) {
    return {GuardedPixel(x / ViewScaleX + ViewOriginX), GuardedPixel(ViewOriginY - y / ViewScaleY + 5)};
}

void RecomputePointPickers() {
    for (int k = 1; k <= PointCount && k <= kTopicPointCount; ++k) PointPickers[k] = TopicPickerPosition(PointX[k], PointY[k]);
}

// The negated test also turns away a NaN width. A width of 2.5 from -5 to 5 counts -5, -2.5, 0 and
// 2.5, giving 4.
std::int32_t PiecewiseStepCount(double step, double from, double to) {
    // A width of 0 (typed and not yet left) would never reach the end.
    if (!(step > 0)) return 0;
    std::int32_t n = 0;
    for (double value = from; value < to; value += step) ++n;
    return n;
}

namespace {

// Rows are indexed by the numeric value of CircleFigure, so their order must follow the enum.
constexpr std::array<CircleFigureSetup, 5> kCircleFigures{{
    {1, 2000, 200, u"Radius r:", u"Radius r2:", false, false, "03"},
    {1, 2000, 200, u"Radius r1:", u"Radius r2:", true, true, "014"},
    {1, 2000, 200, u"Radius r:", u"Radius r2:", false, false, "02"},
    {-1000, 1000, 100, u"Radius r:", u"Slope m:", true, false, "02"},
    {1, 2000, 200, u"Radius r1:", u"Radius r2:", true, true, "01234"},
}};

}  // namespace

const CircleFigureSetup& SetupOf(CircleFigure figure) {
    return kCircleFigures.at(static_cast<std::size_t>(figure));
}

QStringList ItemsOf(CircleFigure figure) {
    QStringList items;
    for (const char* c = SetupOf(figure).items; *c; ++c) items << QString(QChar::fromLatin1(*c));
    return items;
}

void ResetCircleFigurePoints(CircleFigure figure) {
    const double xs[] = {0, 5, -4, -3, 1};
    const double ys[] = {0, 2, 4, -3, 5};
    for (int k = 1; k <= 5; ++k) {
        PointX[k] = xs[k - 1];
        PointY[k] = ys[k - 1];
    }
    // Runs after the loop, which would otherwise put P2 back at (5, 2).
    if (figure == CircleFigure::CircleInterceptLine) {
        PointX[2] = 4;
        PointY[2] = 6;
    }
}

// Two rows give {197, 81}; a count outside 1 to 5, zero included, gets the designed sizes.
PointListFrame PointListFrameFor(int rows) {
    constexpr PointListFrame kFrames[] = {{165, 49}, {197, 81}, {223, 113}, {263, 145}, {297, 177}};
    if (rows >= 1 && rows <= 5) return kFrames[rows - 1];
    return kPointListDesigned;
}

}  // namespace kv
