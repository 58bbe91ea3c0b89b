// The marks the algebra topics draw into their function graph before each
// curve: the real roots of the equations, the solution of Cramer's rule and
// the zeros and intersection points of parabola and straight line.
#pragma once
#include <QString>
#include <QStringList>

namespace kv {

class Canvas;

// "Equations of 2nd - 4th degree": the real roots (number texts) and the
// row number of each in the window's result list.
struct EquationRootMarks {
    bool Mark = false;   // "Mark real results"
    bool Text = false;   // "Mark real results with text"
    QStringList Roots{}, Rows{};
};

// "Cramer's Rule": the solution point, marked while "Mark results" is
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

// Blue circles on the x axis at the real roots, labelled "X " and the
// root's row in the result list on request.
void DrawEquationRootCircles(Canvas& canvas, const EquationRootMarks& marks);
// Whether the solution is marked: "Mark results" checked and the label
// showing a single ("Exactly ...") solution.
bool ShowsCramerSolution(const CramerMarks& marks);
// A purple circle at the solution of the two equations; its row is taken
// five pixels below the view's own mapping.
void DrawCramerSolution(Canvas& canvas, const CramerMarks& marks);
// Green circles at the zeros and red ones at the intersection points,
// labelled "Z" and "IP" ("IP 1", "IP 2" when there are two) on request.
void DrawParabolaLineCircles(Canvas& canvas, const ParabolaLinePoints& points);

}  // namespace kv
