// Windows that keep a list of saved formulas print it one formula a row.
#pragma once
#include <QString>

namespace kv {

class ListBox;
class ReportSurface;

// "Mathematical functions I": its saved formulas, nullptr while it is closed,
// entry `index` of them, and the page header of its listing.
ListBox* FunctionsIFormulas();
QString FunctionsIFormula(int index);
void FunctionsIListingHeader(ReportSurface& page);

// "Mathematical functions II": the same for its saved explicit formulas.
ListBox* FunctionsIIFormulas();
QString FunctionsIIFormula(int index);
void FunctionsIIListingHeader(ReportSurface& page);

// "Functions in parametric and polar form": the same for the stored formulas
// of its chosen form, under the title of that form.
ListBox* ParametricFormulas();
QString ParametricFormula(int index);
void ParametricListingHeader(ReportSurface& page);

// "Listing of all saved formulae": the same for its list of every stored line.
ListBox* AllSavedFormulas();
QString AllSavedFormula(int index);
void AllSavedFormulasHeader(ReportSurface& page);

// "Formula library": its list is copied into the first work list when the
// form is made; the page header names the library.
bool FormulaLibraryLines(ReportSurface& page);
void FormulaLibraryHeader(ReportSurface& page);

}  // namespace kv
