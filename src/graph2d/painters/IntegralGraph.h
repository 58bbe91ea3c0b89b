// What the plotting loop does differently for the graph of an integral: the
// pens of the integrand (or of the upper and lower function), the drawing
// inside and outside the integration range, and the vertical strokes that
// shade the area under the integrand or between the two functions.
#pragma once
#include <cstdint>

namespace kv {

class CurveCanvas;
struct IntegralCurveTopics;

// The row the strokes end on: the bottom of the plot when the x axis lies
// below it, else the x axis (row ViewOriginY + 5 with equal units, else
// + 4; always + 4 between two functions).
long double IntegralAxisRow(bool betweenCurves);

// The state of one curve of an integral graph, kept from step to step.
class IntegralCurve {
public:
    IntegralCurve(const IntegralCurveTopics& topics, CurveCanvas& canvas, int j, bool formulaList, std::uint8_t dotMode)
        : topics_(topics), canvas_(canvas), j_(j), formulaList_(formulaList), dotMode_(dotMode) {}

    // Whether x lies in the integration range.
    static bool InRange(long double x);
    // The pen of the step: the upper or lower function's pen of record 41.
    void StartStep();
    // Curve 0 in formula-list mode records its value and whether it failed.
    void RecordValue(long double y);
    // Drawing of a later point (after the first point and the pole test);
    // returns false when the loop's own rules draw it (dot mode or line).
    bool DrawPoint(long double x, long double y, long double px, long double py, long double previousPy);
    // Strokes under a single integrand at a step inside the range. Returns
    // true when the step ends here (the loop advances px and goes on).
    bool SingleStrokes(long double y, long double px, long double py);
    // Strokes between the two functions at a step of curve 1 inside the
    // range, after ReuseBracketCount was counted up. Returns true when the
    // step ends here.
    bool StrokesBetween(long double y, long double px, long double py);

private:
    void StrokeToAxis(long double px, long double py, bool betweenCurves, bool changePen);

    const IntegralCurveTopics& topics_;
    CurveCanvas& canvas_;
    int j_;
    bool formulaList_;
    std::uint8_t dotMode_;
    int dots1_ = -1, dots2_ = -1;   // the two dot counters
    long double curve0Row_ = 0;     // row of curve 0 between the functions, kept from step to step
};

}  // namespace kv
