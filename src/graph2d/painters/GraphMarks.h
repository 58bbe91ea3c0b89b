// Marks the calculation topics draw into their function graph before each
// curve: the results of the equation and calculus topics (range limits, the
// analysis position, zeros found by the search methods, results of
// equations), the marker lines and points of the two function topics, and
// the analysis points (zeros, extrema, inflection points, poles).
#pragma once
#include <QString>
#include <QStringList>
#include <array>

namespace kv {

class Canvas;

// "Piecewise defined functions" with "Mark ranges": the five pieces' formula
// texts and bounds as typed.
struct PiecewiseMarks {
    bool Mark = false;
    std::array<QString, 5> Formulas{}, Left{}, Right{};
};

// "Tangent - Normal - Secant": the analysis position and the function.
struct TangentMarks {
    bool MarkPosition = false;  // "Mark analysis position"
    bool MarkPoint = false;     // "Point at analysis position"
    QString PositionText{};     // the analysis position x0 as typed
    QString Formula{};          // the function term
};

// "Calculation of zeros": the two method boxes (item 0..4, -1 none) with
// their "Mark points" and "Sign points" boxes, and the points of each
// method, x and y list in pairs (Newton, bisection, regula falsi, secant,
// Brent).
struct ZeroSearchMarks {
    int LeftMethod = -1, RightMethod = -1;
    bool ShowLeft = false, ShowRight = false, TextLeft = false, TextRight = false;
    std::array<QStringList, 10> Lists{};
};

// "Equations" with "Mark results": the result points, numbered on request.
struct EquationMarks {
    bool Mark = false;
    bool Number = false;
    QStringList X{}, Y{};
};

// "Equations of 2nd - 4th degree": the real roots (number texts) and the
// row number of each in the window's result list.
struct EquationRootMarks {
    bool Mark = false;   // "Mark real results"
    bool Text = false;   // "Mark real results with text"
    QStringList Roots{}, Rows{};
};

// "Cramers Rule": the solution point, marked while "Mark results" is
// checked and the solution label shows a single solution.
struct CramerMarks {
    bool Mark = false;           // "Mark results"
    bool SolutionShown = false;  // the solution label is visible
    QString Solution{};          // its caption
    double X = 0, Y = 0;         // the solution
};

// "Parabola - Straight line": the zeros and the intersection points (number
// texts, x and y in parallel) and the window's three mark boxes.
struct ParabolaLinePoints {
    bool MarkZeros = false;           // "Mark zeros"
    bool MarkIntersections = false;   // "Mark points of intersection"
    bool Labels = false;              // "Sign points"
    QStringList ZerosX{}, IntersectionX{}, IntersectionY{};
};

// The analysis points of a topic that discusses a function: each list of
// number texts, x and y in parallel.
struct AnalysisPoints {
    bool Points = false;   // the points box: the marks are drawn
    bool Labels = false;   // the label box
    QString MaxZeroLabel = QStringLiteral("Z/Max");   // a maximum that is also a zero
    QStringList ZerosX{}, ZerosY{}, MaximaX{}, MaximaY{}, MinimaX{}, MinimaY{};
    QStringList ExtremaX{}, ExtremaY{}, InflectionX{}, InflectionY{};
    bool Poles = false;     // "Poles": vertical lines at PolesX (first curve only)
    QStringList PolesX{};
};

// What the marks consult of the open topic windows, taken once per pass.
struct GraphMarkTopics {
    bool Form1 = false, Form10 = false, Form22 = false, Form39 = false, Form75 = false, Form86 = false,
         Form108 = false, Form111 = false, Form115Analyse = false;
    bool Form55 = false, Form107 = false, Form117 = false;
    bool Form94 = false;
    bool Form80 = false;
    bool PointP1 = false, PointP2 = false;   // "Point P1:", "Point P2:" of "Mathematical functions I"
    PiecewiseMarks Piecewise{};
    TangentMarks Tangent{};
    ZeroSearchMarks Zeros{};
    EquationMarks Equations{};
    EquationRootMarks EquationRoots{};
    CramerMarks Cramer{};
    ParabolaLinePoints ParabolaLine{};
    AnalysisPoints Derivatives{};   // "Differentiation"
};

// The plot box the marks are drawn in.
struct MarkArea {
    int Width = 0, Height = 0;
};

// The result marks of the equation and calculus topics for curve j. A text
// that is no number throws ConvertError (the pass ends).
void DrawResultMarks(Canvas& canvas, const GraphMarkTopics& topics, const MarkArea& area, int j);
// The marker lines, hatched ranges and the points P1 and P2 for curve j.
void DrawMarkerLines(Canvas& canvas, const GraphMarkTopics& topics, const MarkArea& area, int j);
// Whether (x, y) coincides with one of the zeros: the same fixed texts
// with `digits` decimals for both coordinates. A list entry that is no number
// throws ConvertError.
bool CoincidesWithZero(const AnalysisPoints& points, long double x, long double y, int digits);
// The analysis points for curve j.
void DrawAnalysisMarks(Canvas& canvas, const GraphMarkTopics& topics, const MarkArea& area, int j);

}  // namespace kv
