// The geometry of the circle section, circular arc and circle segment
// dialogs, apart from their windows: where the end points of the arc lie and
// how a segment's height and angle determine each other.
#pragma once

namespace kv {

// The two end points of an arc of angle gamma about (x, y) with radius r,
// turned counter-clockwise by alpha (degrees, y upwards): the first at the
// direction alpha + 90 + gamma / 2, the second at alpha + 90 - gamma / 2. With
// alpha 0 the figure opens upwards, symmetric about the vertical through the
// centre.
struct ArcEndPoints {
    double StartX, StartY, EndX, EndY;
};
ArcEndPoints EndPointsOfArc(double x, double y, double r, double gamma, double alpha);

// Puts the centre (x, y), the radius r and the turn alpha into the record,
// and the end points of its arc of angle gamma into T1 and T2.
template <class R>
void PlaceArc(R& k, double x, double y, double r, double gamma, double alpha) {
    k.CentreX = x;
    k.CentreY = y;
    k.Radius = r;
    k.RotationAngle = alpha;
    const ArcEndPoints ends = EndPointsOfArc(x, y, r, gamma, alpha);
    k.T1X = ends.StartX;
    k.T1Y = ends.StartY;
    k.T2X = ends.EndX;
    k.T2Y = ends.EndY;
}

// The pickers of a circle part: the centre (x, y), the top of the upright
// circle of radius r and a second point straight above the centre at the
// height sideY, which each figure chooses for itself.
template <class R>
void PlaceCentrePickers(R& k, double x, double y, double r, double sideY) {
    k.MainPointX = x;
    k.MainPointY = y;
    k.SidePointsX[0] = x;
    k.SidePointsY[0] = y + r;
    k.SidePointsX[1] = x;
    k.SidePointsY[1] = sideY;
}

// The angle in degrees of the segment of height h cut from a circle of
// radius r: twice the arc sine of half the chord over r, the chord being
// 2 sqrt(2 h r - h^2). Meant for 0 < h <= r; h = r gives 180.
double SegmentAngleOfHeight(double h, double r);

// The height of the segment of angle gamma (degrees) of a circle of radius
// r: r - sqrt(4 r^2 - s^2) / 2 with the chord s = 2 r sin(gamma / 2); a half
// circle has height r.
double SegmentHeightOfAngle(double r, double gamma);

}  // namespace kv
