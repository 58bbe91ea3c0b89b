// The vector addition in the plane: a chain of vectors P1->P2->...->Pn with
// the angle and length of each and of the resultant P1->Pn, and the sum of
// two vectors from the origin with its parallelogram. Values and texts only.
#pragma once
#include <vector>

#include "topics/geometry/graph-topics/LineFormsMath.h"

namespace kv {

struct PlanePoint {
    long double x = 0, y = 0;
};

// The length of the vector from A to B and its angle in degrees, counted so
// that a vector to the right shows 360, one straight up 90, one to the left
// 180.
long double VectorLength(PlanePoint a, PlanePoint b);
long double VectorAngleDegrees(PlanePoint a, PlanePoint b);

// The text rows of the chain, at (20, 20 + 15 row), and the rows whose key
// line follows them (the blue one of the vectors, the red one of the
// resultant; 0 when there is no resultant).
struct VectorChainRows {
    std::vector<FigureText> texts;
    int vectorKeyY = 0, resultantKeyY = 0;
};
VectorChainRows VectorChainTexts(const std::vector<PlanePoint>& points);

// The label of point k (from 1).
QString VectorPointLabel(int k, PlanePoint p, bool coordinates);

// The sum S of two vectors from the origin and the rows of its text block.
PlanePoint ResultantOf(PlanePoint p1, PlanePoint p2);
std::vector<FigureText> ResultantTexts(PlanePoint p1, PlanePoint p2);

}  // namespace kv
