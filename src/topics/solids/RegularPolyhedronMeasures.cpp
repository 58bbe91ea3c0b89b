/*
 * Gives the size measures and fixed counts of one Platonic solid. The item number first passes a
 * range check, then picks a branch of closed formulas in long double and the row of ready-made
 * texts with the same index. No state is kept between calls. In each branch the volume equals area
 * times inradius divided by 3, a quick test after a change: the icosahedron with edge 1 gives
 * 8.6603 * 0.75576 / 3, about 2.1817.
 */
#include "topics/solids/RegularPolyhedronMeasures.h"

#include <cmath>

namespace kv {

namespace {

struct Counts {
    const char16_t* vertices;
    const char16_t* edges;
    const char16_t* faces;
    const char16_t* perFace;
    const char16_t* perVertex;
    const char16_t* angle;   // the angle between two adjacent faces
};

// Rows follow the item numbers. Vertices minus edges plus faces is 2 in each row, as in 12 - 30 +
// 20.
constexpr Counts kCounts[] = {
    {u"4", u"6", u"4", u"3", u"3", u"70\u00B0 32\u00B4"},
    {u"6", u"12", u"8", u"3", u"4", u"109\u00B0 28\u00B4"},
    {u"8", u"12", u"6", u"4", u"3", u"90\u00B0"},
    {u"12", u"30", u"20", u"3", u"5", u"138\u00B0 11\u00B4"},
    {u"20", u"30", u"12", u"5", u"3", u"116\u00B0 34\u00B4"},
};

}  // namespace

RegularPolyhedronMeasures MeasureRegularPolyhedron(int Item, long double a) {
    RegularPolyhedronMeasures m;
    if (Item < 0 || Item > 4) return m;
    const long double r2 = std::sqrt(2.0L), r3 = std::sqrt(3.0L), r5 = std::sqrt(5.0L), r6 = std::sqrt(6.0L);
    const long double a2 = a * a, a3 = a * a * a;
    switch (Item) {
    case 0:
        m.Volume = a3 * r2 / 12;
        m.Area = a2 * r3;
        m.Inradius = a / 12 * r6;
        m.Circumradius = a / 4 * r6;
        break;
    case 1:
        m.Volume = a3 * r2 / 3;
        m.Area = 2 * a2 * r3;
        m.Inradius = a / 6 * r6;
        m.Circumradius = a / 2 * r2;
        break;
    case 2:
        m.Volume = a3;
        m.Area = 6 * a2;
        m.Inradius = a / 2;
        m.Circumradius = a / 2 * r3;
        break;
    case 3:
        m.Volume = 5 * a3 * (r5 + 3) / 12;
        m.Area = 5 * a2 * r3;
        m.Inradius = (r5 + 3) * (a * r3) / 12;
        m.Circumradius = a / 4 * std::sqrt((r5 + 5) * 2);
        break;
    // Only item 4 gets here, because the guard above has turned away numbers outside 0 to 4.
    default:
        m.Volume = a3 * (7 * r5 + 15) / 4;
        m.Area = 3 * a2 * std::sqrt((2 * r5 + 5) * 5);
        m.Inradius = a / 20 * std::sqrt((11 * r5 + 25) * 10);
        m.Circumradius = a / 4 * r3 * (r5 + 1);
        break;
    }
    const Counts& c = kCounts[Item];
    m.Vertices = QString::fromUtf16(c.vertices);
    m.Edges = QString::fromUtf16(c.edges);
    m.Faces = QString::fromUtf16(c.faces);
    m.VerticesPerFace = QString::fromUtf16(c.perFace);
    m.EdgesPerVertex = QString::fromUtf16(c.perVertex);
    m.Angle = QString::fromUtf16(c.angle);
    return m;
}

}  // namespace kv
