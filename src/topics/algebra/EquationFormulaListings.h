// The formula pickers of the differential equation windows and of the
// non-linear equation systems print their list one formula a row.
#pragma once
#include <QString>

namespace kv {

class ListBox;
class ReportSurface;

// "Formulae for differential equations": the formulas it lists, nullptr
// while it is closed, entry `index` of them, and the page header of its listing.
ListBox* DifferentialEquationFormulas();
QString DifferentialEquationFormula(int index);
void DifferentialEquationFormulasHeader(ReportSurface& page);

// "Formulae for non linear equation systems": the same for its equations.
ListBox* EquationSystemFormulas();
QString EquationSystemFormula(int index);
void EquationSystemFormulasHeader(ReportSurface& page);

}  // namespace kv
