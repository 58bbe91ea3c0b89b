// The conic section about the origin that the topic "Conic sections" draws
// from two dragged vertices: P2 on the x axis gives the half axis a, P1 on
// the y axis the half axis b. Through a vertex on each axis about the origin
// there is one conic with its axes on the coordinate axes, the ellipse
// x^2/a^2 + y^2/b^2 = 1: its foci lie on the longer axis, on the y axis
// when b is the longer half axis.
#pragma once
#include <QString>
#include <QStringList>

#include "topics/conics/ConicSectionMath.h"

namespace kv {

struct VertexConic {
    double A = 0, B = 0;            // the half axes as read, signed
    bool Defined = false;           // neither half axis vanishes
    double E = 0;                   // linear eccentricity sqrt|a^2 - b^2|
    double Eta = 0;                 // numerical eccentricity e / (the longer half axis)
    bool FociOnYAxis = false;       // b is the longer half axis
    ConicPoint F1{}, F2{};          // the foci, F1 on the negative side
};

// The conic through (a, 0) and (0, b); a half axis of 0.0001 or less leaves
// it undefined.
VertexConic VertexConicOf(double a, double b);

// The text rows of the figure, from y 20 down in steps of 20: the kind, the
// main axes, the eccentricities, area, half parameter, perimeter and foci,
// or "None conic section defined" alone.
QStringList VertexConicRows(const VertexConic& c);

// "x / y" with three decimals each.
QString VertexCoordinateText(double x, double y);

}  // namespace kv
