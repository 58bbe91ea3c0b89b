// The 3D windows that keep a list of saved formulas print it one formula a
// row, under the title of their form.
#pragma once
#include <QString>

namespace kv {

class ListBox;
class ReportSurface;

// "3D - Surfaces in explicit form": its saved surfaces, nullptr while it is
// closed, entry `index` of them, and the page header of its listing.
ListBox* ExplicitSurfaceFormulas();
QString ExplicitSurfaceFormula(int index);
void ExplicitSurfacesHeader(ReportSurface& page);

// "3D - Curves in parametric form": the same for its saved curves.
ListBox* ParametricCurveFormulas();
QString ParametricCurveFormula(int index);
void ParametricCurvesHeader(ReportSurface& page);

// "3D - Surfaces in parametric form": the same for its saved formula components.
ListBox* ParametricSurfaceFormulas();
QString ParametricSurfaceFormula(int index);
void ParametricSurfacesHeader(ReportSurface& page);

// "3D - Implicit functions": the same for its saved functions.
ListBox* ImplicitFunctionFormulas();
QString ImplicitFunctionFormula(int index);
void ImplicitFunctionsHeader(ReportSurface& page);

}  // namespace kv
