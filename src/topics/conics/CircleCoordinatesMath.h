// The circle point of the topic "Circle coordinates": the point P on the
// circle around M with radius r at the angle phi, x = xm + r*cos(phi) and
// y = ym + r*sin(phi), with the legs of its coordinate triangle and the
// texts that write the formulas with their values. Widget-free.
#pragma once
#include <QString>
#include <QStringList>

#include "topics/conics/CircleLinePointMath.h"

namespace kv {

struct CircleCoordinates {
    CirclePoint m, p;
    long double r = 0;
    int degrees = 0;            // phi in degrees, as the slider sets it
    long double arcRadius = 0;  // the radius of the angle arc: 1, or 0.4 for a circle of radius up to 1
};

// The circle around m of radius r (slider position / 10) with its point at
// the angle phi (slider position, degrees).
CircleCoordinates CircleCoordinatesOf(CirclePoint m, int radiusPosition, int degrees);

// The lines of the text block that carry values, in their rows: "r = ",
// phi, "x = " |dx|, "y = " |dy|, P, M, the x formula with its values and the
// y formula with its values.
QStringList CircleCoordinatesTexts(const CircleCoordinates& c);

// The label of the point at (x, y): its name alone, or with two decimals of
// its coordinates.
QString CirclePointLabel(const char16_t* name, CirclePoint at, bool coordinates);

}  // namespace kv
