// Windows that keep a list of saved formulas print it one formula a row.
#pragma once
#include <QString>

namespace kv {

class ListBox;
class TForm21;

// "Mathematical functions I": its saved formulas, nullptr while it is closed,
// entry `index` of them, and the page header of its listing.
ListBox* FunctionsIFormulas();
QString FunctionsIFormula(int index);
void FunctionsIListingHeader(TForm21& form);

// "Listing of all saved formulae": the same for its list of every stored line.
ListBox* AllSavedFormulas();
QString AllSavedFormula(int index);
void AllSavedFormulasHeader(TForm21& form);

// "3D - Surfaces in explicit form": the same for its saved surfaces.
ListBox* ExplicitSurfaceFormulas();
QString ExplicitSurfaceFormula(int index);
void ExplicitSurfacesHeader(TForm21& form);
ListBox* ParametricCurveFormulas();
QString ParametricCurveFormula(int index);
void ParametricCurvesHeader(TForm21& form);

// "Formula library": its list is copied into the first work list when the
// form is made; the page header names the library.
bool FormulaLibraryLines(TForm21& form);
void FormulaLibraryHeader(TForm21& form);

}  // namespace kv
