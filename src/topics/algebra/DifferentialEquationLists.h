// The step tables of the first-order differential equation and of the
// non-linear equation system: the window's result lines split at their tabs
// into one work list a column, under the equation(s) and, for the
// differential equation, its initial value.
#pragma once
#include <QString>
#include <QStringList>

namespace kv {

class ReportSurface;

// A result line split into `count` columns at its tabs: each column takes
// the text before the next tab; when the rest holds no further tab, the
// column taken before it stays empty and the whole rest goes to the last one.
QStringList SplitStepLine(const QString& line, int count);

// "Differential equations first order": its result lines in the first work
// list, their x and y columns in the second and third.
bool FirstOrderEquationLines(ReportSurface& page);
void FirstOrderEquationHeader(ReportSurface& page);

// "Differential equations second order": its result lines, the x, y and y'
// columns in the second to fourth work lists.
bool SecondOrderEquationLines(ReportSurface& page);
void SecondOrderEquationHeader(ReportSurface& page);

// "Set of differential equations": its result lines, the x and y1 to y3
// columns in the second to fifth work lists.
bool DifferentialSystemLines(ReportSurface& page);
void DifferentialSystemHeader(ReportSurface& page);

// "Non-linear equation system": its result lines, the u, v and w columns in
// the second to fourth work lists.
bool EquationSystemLines(ReportSurface& page);
void EquationSystemHeader(ReportSurface& page);

}  // namespace kv
