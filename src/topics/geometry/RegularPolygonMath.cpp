// Corner positions of a regular polygon in pixels.
#include "topics/geometry/RegularPolygonMath.h"

#include <cmath>
#include <numbers>

#include "graph2d/state/DrawBuffers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"

namespace kv {

// Turns a typed corner count into a usable one and computes the corners of the polygon, returning
// exact pixel positions while writing rounded ones to the shared FillPolygonPoints, which each
// successful call overwrites.
int RegularPolygonCornerCount(double Corners) {
    // Written as a negated range so that NaN is refused too. An input of 0.5 passes but rounds to
    // 0 by default, which the next check turns into 0 corners.
    if (!(Corners >= 0.5 && Corners < 9999.5)) return 0;
    const long long n = std::llrint(Corners);
    return n >= 1 && n <= kFillPolygonPointCount - 1 ? static_cast<int>(n) : 0;
}

std::vector<PolygonCorner> RegularPolygonCorners(int N, long double R, int cx, int cy) {
    std::vector<PolygonCorner> corners;
    if (N < 1 || N > kFillPolygonPointCount - 1) return corners;
    // Half the angle between corners: N = 4 gives 45, 135, 225 and 315 degrees, N = 3 gives 0, 120
    // and 240.
    const long double step = std::numbers::pi_v<long double> / N;   // 180 degrees / N
    corners.reserve(static_cast<std::size_t>(N));
    for (int k = 1; k <= N; ++k) {
        // Angles clockwise from straight up.
        const long double theta = (N % 2 == 0 ? 2 * k - 1 : 2 * k - 2) * step;
        const long double ox = R * std::sin(theta) / ViewScaleX;
        const long double oy = R * std::cos(theta) / ViewScaleY;
        corners.push_back({cx + ox, cy - oy});
        FillPolygonPoints[k - 1] = QPoint(ClampPixel(std::int64_t{cx} + GuardedPixel(ox)),
                                          ClampPixel(std::int64_t{cy} - GuardedPixel(oy)));
    }
    // This closing point is why N must stay below the buffer size.
    FillPolygonPoints[N] = FillPolygonPoints[0];
    return corners;
}

}  // namespace kv
