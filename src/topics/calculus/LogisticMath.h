// The logistic iteration x(n+1) = p*x(n)*(1-x(n)) as the two graph topics
// show it: the cobweb diagram with the curve y = 4p*x(1-x) over the diagonal
// y = 4x, and the sequence of iterates over n. Values and texts only.
#pragma once
#include <array>
#include <vector>

#include "topics/geometry/graph-topics/LineFormsMath.h"

namespace kv {

struct WorldSegment {
    long double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The cobweb from x0 = 0.001 for `steps` steps, in drawing order: each step
// its vertical move from the curve to the diagonal (not in the last step),
// then the line from the previous point.
std::vector<WorldSegment> LogisticCobweb(long double p, int steps);

// The curve of the cobweb diagram: four times the map value.
long double LogisticCurve(long double p, long double x);

// The 200 iterates from x0: entry n (1..199) is x(n); entry 0 stays 0.
std::array<long double, 200> LogisticIterates(long double p, long double x0);

std::vector<FigureText> LogisticCobwebTexts(int steps, long double p);
std::vector<FigureText> LogisticSequenceTexts(long double p, long double x0);

}  // namespace kv
