// The marks the calculus topics draw into their function graph before each
// curve: the ranges of the pieces, the analysis position of the tangent,
// the points of the zero search methods, the intersection points of the
// equations and the analysis points of the differentiation window.
#pragma once
#include <QString>
#include <QStringList>
#include <array>

namespace kv {

class Canvas;
struct MarkArea;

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

// The dashed limits of the pieces that have a formula, from row 5 to the
// bottom of the plot. A bound that is no number throws ConvertError.
void DrawPiecewiseRanges(Canvas& canvas, const PiecewiseMarks& marks, const MarkArea& area);
// The dashed line at the analysis position and the red point "T" on the
// function there, each on request.
void DrawTangentPosition(Canvas& canvas, const TangentMarks& marks, const MarkArea& area);
// The points of the chosen methods in the methods' colours, numbered on request.
void DrawZeroSearchPoints(Canvas& canvas, const ZeroSearchMarks& marks);
// Red circles at the results inside +-10000, numbered "S 1", "S 2", ... on request.
void DrawEquationResults(Canvas& canvas, const EquationMarks& marks);
// Whether (x, y) coincides with one of the zeros: the same fixed texts
// with `digits` decimals for both coordinates. A list entry that is no number
// throws ConvertError.
bool CoincidesWithZero(const AnalysisPoints& points, long double x, long double y, int digits);
// The analysis points for curve j, and the poles' lines for curve 0.
void DrawAnalysisPoints(Canvas& canvas, const AnalysisPoints& points, const MarkArea& area, int j);

}  // namespace kv
