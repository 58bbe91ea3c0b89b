// The 3D integrals window prints its numerical results under the lines that
// name its functions, and its saved formulas one a row.
#pragma once
#include <QString>

namespace kv {

class ListBox;
class ReportSurface;

// Numerical results: the function lines and the result list. False (nothing
// added) when both function edits are empty.
bool Integrals3DLines(ReportSurface& page);
void Integrals3DHeader(ReportSurface& page);

// Saved formulas: the window's list, nullptr while it is closed, entry
// `index` of it, and the page header titled by the window's function form.
ListBox* Integrals3DFormulas();
QString Integrals3DFormula(int index);
void Integrals3DFormulasHeader(ReportSurface& page);

}  // namespace kv
