// The figures of the line in perpendicular (normal) form, the circle in
// vector form and the vectorial relation of three points on a line: their
// values and texts, as the figures draw and write them. No widgets.
#pragma once
#include <QString>
#include <vector>

#include "topics/geometry/graph-topics/LineFormsMath.h"

namespace kv {

// The line through P perpendicular to OP.
struct PerpendicularFormFigure {
    long double x1 = 0, y1 = 0;
    long double p = 0;        // |OP|
    long double phi = 0;      // angle of OP in radians, -pi .. pi
    long double m = 0, c = 0; // y = m x + c; both 0 for phi = 0
    // P lies within 0.0001 of the origin: no line, no wedge.
    bool degenerate = false;
    // P on the positive x axis (phi = 0): the line is x = x1, drawn upright.
    bool upright = false;
    std::vector<FigureText> texts;   // the result lines, bold
};
PerpendicularFormFigure PerpendicularForm(long double x1, long double y1);
// The coordinate labels of the points and the "p" of OP.
std::vector<FigureLabel> PerpendicularFormLabels(long double x1, long double y1);

// The circle of radius r about M and its point P at the angle theta
// (degrees, counter-clockwise from the x direction).
struct CircleVectorFigure {
    long double x1 = 0, y1 = 0, r = 0;
    long double xP = 0, yP = 0;
    QString radiusText, angleText;   // Label1 and Label2 of the parameter form
    std::vector<FigureText> texts;   // the numbers of the vector equation and the result lines, bold
};
CircleVectorFigure CircleVectorForm(long double x1, long double y1, int radiusPosition, int anglePosition);
// The radius of its scroll bar position (Position / 10) and the angle as the
// parameter form's value labels show them.
QString CircleRadiusText(int radiusPosition);
QString CircleAngleText(int anglePosition);
std::vector<FigureLabel> CircleVectorLabels(const CircleVectorFigure& figure, bool coordinates);

// A, T, B on a line and the origin O of the position vectors.
struct VectorRelationFigure {
    long double x[5] = {}, y[5] = {};   // 1 A, 2 T, 3 B, 4 O
    // T does not lie strictly between A and B in x: the arrow A -> T is
    // drawn 0.1 higher, clear of B -> T.
    bool lifted = false;
    std::vector<FigureText> texts;
};
VectorRelationFigure VectorRelation(const long double (&x)[5], const long double (&y)[5]);
std::vector<FigureLabel> VectorRelationLabels(const VectorRelationFigure& figure, bool coordinates);

}  // namespace kv
