// Measures of the five regular polyhedra from their edge length: volume,
// surface area, inradius and circumradius, and the fixed counts and angle.
#pragma once
#include <QString>
#include <cstdint>

namespace kv {

struct RegularPolyhedronMeasures {
    long double Volume = 0, Area = 0, Inradius = 0, Circumradius = 0;
    QString Vertices, Edges, Faces, VerticesPerFace, EdgesPerVertex, Angle;   // fixed texts
};

// Item 0 tetrahedron, 1 octahedron, 2 hexahedron, 3 icosahedron, 4
// dodecahedron; a is the edge length. Another item gives all zeros and empty texts.
RegularPolyhedronMeasures MeasureRegularPolyhedron(int Item, long double a);

}  // namespace kv
