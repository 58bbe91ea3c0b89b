// Small routines of the figure painter: clamped lines on the object layer,
// the texts of the two quadratic functions of the parabola topics and the
// point maps of the polygon topic (stretching, point and line reflection).
#pragma once
#include <QString>

namespace kv {

// Coefficients a, b, c of a * X^2 + b * X + c of the two functions.
inline constinit double Quadratic1A = 0, Quadratic1B = 0, Quadratic1C = 0;
inline constinit double Quadratic2A = 0, Quadratic2B = 0, Quadratic2C = 0;
// Centre and factor of the polygon topic's current map.
inline constinit double PolygonCentreX = 0, PolygonCentreY = 0, PolygonMapFactor = 1;
// Two points L1, L2 of the mirror line (also the radical axis of two circles).
inline constinit double IllustrationLineX1 = 0, IllustrationLineY1 = 0, IllustrationLineX2 = 0,
                        IllustrationLineY2 = 0;

// MoveTo / LineTo on the object layer at the pixel (X, Y), with X held within
// +-2147483647 and Y within 0 and the height of the graph's plot box.
void LayerMoveTo(long double X, long double Y);
void LayerLineTo(long double X, long double Y);

// The text of the first (second) quadratic function, as "2.5*X^2-X+1"; empty
// when all three coefficients are 0.
void FormatQuadraticA(QString& Text);
void FormatQuadraticB(QString& Text);

// One coordinate of the image of the world point (X, Y): stretched from the
// centre by the factor, reflected at the centre, reflected at the line L1 L2.
double StretchedX(double X, double Y);
double StretchedY(double X, double Y);
double PointReflectedX(double X, double Y);
double PointReflectedY(double X, double Y);
double LineReflectedX(double X, double Y);
double LineReflectedY(double X, double Y);

}  // namespace kv
