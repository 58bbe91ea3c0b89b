// The measures of the regular polygon of the topic "Polygon" and the result
// lines the figure writes beside it.
#pragma once
#include <QString>
#include <vector>

namespace kv {

struct RegularPolygonMeasures {
    int n = 0;                 // number of edges
    long double inradius = 0;
    long double circumradius = 0;
    long double side = 0;
    long double area = 0;
};

// The polygon of n edges about a circle of radius g: g is its circumradius
// when the polygon lies inside the circle, else its inradius.
RegularPolygonMeasures MeasureRegularPolygon(int n, long double g, bool insideCircle);

struct ResultLine {
    int y;   // pixel row, the lines start at column 20
    QString text;
};

// The result lines of the polygon centred on (cx, cy), top to bottom.
std::vector<ResultLine> RegularPolygonResultLines(const RegularPolygonMeasures& m, long double cx, long double cy);

}  // namespace kv
