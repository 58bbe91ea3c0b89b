// The values of a mapped record that follow from its defining points: the
// pickers of a circle section or segment and the slope of a line.
#pragma once
#include <type_traits>

#include "objects2d/editing/ObjectRecords.h"

namespace kv {

// The pickers of a circle section or segment once its centre, radius and
// end points are mapped: the main picker on the centre, the first side
// picker at the top of the circle and the second one above the centre, at
// the height of the end point T2 for a section, at the chord for a segment.
template <class R>
void PlaceArcPickers(R& r) {
    r.MainPointX = r.CentreX;
    r.MainPointY = r.CentreY;
    r.SidePointsX[0] = r.CentreX;
    r.SidePointsY[0] = static_cast<double>(static_cast<long double>(r.CentreY) + r.Radius);
    r.SidePointsX[1] = r.CentreX;
    if constexpr (std::is_same_v<R, TKreisAbschnitt>)
        r.SidePointsY[1] = static_cast<double>(static_cast<long double>(r.CentreY) + r.Radius - r.SegmentHeight);
    else
        r.SidePointsY[1] = r.T2Y;
}

// The slope and intercept of a line through its points (X1, Y1) and
// (X2, Y2); a vertical line keeps slope 0 and intercept 1e10.
template <class R>
void PlaceLineSlope(R& r) {
    if (r.X2 - r.X1 == 0) {
        r.Slope = 0;
        r.Intercept = 1e10;
    } else {
        const long double x1 = r.X1, y1 = r.Y1, m = (static_cast<long double>(r.Y2) - y1) / (r.X2 - x1);
        r.Slope = static_cast<double>(m);
        r.Intercept = static_cast<double>(-m * x1 + y1);
    }
}

}  // namespace kv
