// "Angles in a circle": four points A, B, C, D on a circle about the origin
// M at angular positions in degrees, the periphery angles ABD and ACD over
// the chord AD, the centre angle AMD, the chord-tangent angle at A and the
// base angle of the isosceles triangle AMD; the ranges that keep the
// positions ordered B < A < C < D; the texts the figure writes. No widgets.
#pragma once
#include <QString>
#include <vector>

namespace kv {

struct CirclePoint {
    long double x = 0, y = 0;
};

// The four positions in degrees and ten times the radius, as the scroll
// bars of the form hold them (their design positions).
struct CircleAngleSettings {
    int a = 210, b = 60, c = 260, d = 320;
    int radiusTenths = 50;
    long double Radius() const { return radiusTenths / 10.0L; }
};

// The limits that keep the positions ordered B < A < C < D, one degree
// apart, in the order they are set: Max of B, Min and Max of A, Min and
// Max of C, Min of D.
struct CircleAngleLimits {
    int bMax, aMin, aMax, cMin, cMax, dMin;
};
CircleAngleLimits OrderingLimits(const CircleAngleSettings& s);

// The point of the circle of radius r about the origin at the angle in
// degrees; 360 degrees is the point of 0 degrees.
CirclePoint OnCircle(long double r, int degrees);

// Whether B at 0 degrees and D at 360 degrees are one point of the circle:
// the triangle ABD then has no angle at B of its own.
bool BOnD(const CircleAngleSettings& s);

// The angle in degrees at the vertex V of the triangle V, P, Q, by the law of
// cosines with the arc cosine held just inside +-1. Throws MathError when V
// coincides with P or Q.
long double VertexAngle(CirclePoint v, CirclePoint p, CirclePoint q);

// The angles the figure writes, in degrees.
struct CircleAngleValues {
    long double abd = 0;            // periphery angle at B over AD
    long double amd = 0;            // centre angle at M over AD (at most 180)
    long double acd = 0;            // periphery angle at C over AD
    long double chordTangent = 0;   // between the tangent at A and the chord AD: 180 - ACD
    long double base = 0;           // ADM = DAM: (180 - AMD) / 2
};
// Measures the angles of the settings into `values`. A triangle whose points
// coincide leaves the angles measured from it as they were; only with B on D
// the periphery angle at B is the limit it takes as B comes close to D, the
// supplement of the angle at C (opposite angles of the cyclic quadrilateral
// B A C D).
void MeasureCircleAngles(const CircleAngleSettings& s, CircleAngleValues& values);

// The direction of A from the centre in radians: arcsin(y/r) right of the
// y axis, pi - arcsin(y/r) left of it.
long double DirectionOfPoint(CirclePoint a);

// One line of the figure's texts: its pixel row and its text.
struct CircleAngleRow {
    int y;
    QString text;
};
// The angle lines in the order the figure writes them (rows 20, 80, 50, 110,
// 140), then the radius line at row 170; numbers with three decimals.
std::vector<CircleAngleRow> CircleAngleRows(const CircleAngleValues& values, long double radiusOfA);

// The value labels of the form: a position as "210°", the radius as "5.0".
QString PositionText(int degrees);
QString RadiusText(int radiusTenths);

}  // namespace kv
