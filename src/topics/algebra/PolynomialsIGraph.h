// The curves of "Polynomials I" in the function graph: the polynomial the
// window's coefficients and degree give, and its first two derivatives; and
// the marks the graph draws before each curve: the analysis range, the
// condition points and the points the analysis found.
#pragma once
#include <QString>
#include <QStringList>
#include <array>

#include "topics/calculus/CalculusGraphMarks.h"

namespace kv {

class Canvas;
struct MarkArea;

// What the window puts into the curve pass's snapshot.
struct PolynomialsICurves {
    int Degree = 0;   // the degree chosen in the window
};

// The value at x of the polynomial of PolyCoefficients of the given degree
// (1 to 5), or of its first or second derivative; defined is false for a
// degree or derivative outside those.
long double PolynomialsIValue(int degree, int derivative, long double x, bool& defined);

// The style record of the topic's curves.
inline constexpr int kPolynomialsIStyleRecord = 117;

// The window's display boxes and values as the marks read them.
struct PolynomialsIMarks {
    bool MarkRange = false;    // "Mark analysis range"
    bool BrushRange = false;   // "Brush analysis range"
    bool Conditions = false;   // "Condition point"
    QString From, To;          // the range as typed
    int Degree = 0;
    // The kind of each condition: 0 f(x), 1 f'(x), 2 f''(x), 3 a(n), -1 none checked.
    std::array<int, 6> Kinds{-1, -1, -1, -1, -1, -1};
    std::array<long double, 6> X{}, Y{};   // the position and value of each condition
    AnalysisPoints Points{};   // "Mark points" enables the points and their labels
};

// The marks for curve j. A range or list text that is no number throws
// ConvertError.
void DrawPolynomialsIMarks(Canvas& canvas, const PolynomialsIMarks& marks, const MarkArea& area, int j);

}  // namespace kv
