// Listings of saved formulas: a title that names the form of the formulas and
// one column of formulas, taken straight from the window's list box.
#include "topics/calculus/FormulaListings.h"

#include "topics/calculus/FunctionsIWindow.h"
#include "reports/ReportRegistry.h"
#include "topics/calculus/FunctionsIIWindow.h"
#include "topics/calculus/FormulaLibraryWindow.h"
#include "topics/calculus/FormulaListingWindow.h"
#include "topics/calculus/ParametricFunctionsWindow.h"

namespace kv {

// Supplies the printed listings with the formulas that the calculus windows show. For four windows
// there is a function that gives the list box, or nullptr while the window is closed, one that
// gives a single entry, and one that prints the title. The formula library works differently: its
// lines are first copied into ReportList1 and printed from there. The registration objects at the
// end tie these functions to report kinds and columns during static initialisation. While the
// listing of all saved formulae is open, the column conditions of the other three listing windows
// are false.
ListBox* FunctionsIFormulas() { return gFunctionsIWindow ? gFunctionsIWindow->Lb_Formeln : nullptr; }

// Uses the window pointer without a test, so it may be called only while the window is open and
// with an index inside its list. The column registration below pairs it with an IsFormAssigned
// condition for that reason.
QString FunctionsIFormula(int index) { return gFunctionsIWindow->Lb_Formeln->Items()[index]; }

void FunctionsIListingHeader(ReportSurface& page) {
    SavedFormulasHeader(page, QStringLiteral("Saved formulae in explicit form"));
}

ListBox* FunctionsIIFormulas() { return gFunctionsIIWindow ? gFunctionsIIWindow->Lb_Formeln : nullptr; }

QString FunctionsIIFormula(int index) { return gFunctionsIIWindow->Lb_Formeln->Items()[index]; }

void FunctionsIIListingHeader(ReportSurface& page) {
    SavedFormulasHeader(page, QStringLiteral("Saved formulae in explicit form"));
}

ListBox* ParametricFormulas() { return gParametricFunctionsWindow ? gParametricFunctionsWindow->Lb_Formeln : nullptr; }

QString ParametricFormula(int index) { return gParametricFunctionsWindow->Lb_Formeln->Items()[index]; }

// The title stays empty if the window is closed or neither button is checked. The same two buttons
// choose the line class when the window's list is refreshed, so title and rows have to be changed
// together.
void ParametricListingHeader(ReportSurface& page) {
    QString title;
    if (gParametricFunctionsWindow && gParametricFunctionsWindow->Rb_Param->Checked()) title = QStringLiteral("Saved formulae in parametric form");
    if (gParametricFunctionsWindow && gParametricFunctionsWindow->Rb_Polar->Checked()) title = QStringLiteral("Saved formulae in polar form");
    SavedFormulasHeader(page, title);
}

ListBox* AllSavedFormulas() { return gFormulaListingWindow ? gFormulaListingWindow->Lb_Formeln : nullptr; }

// The same precondition holds here: kAllSavedColumn1 asks for this entry under the condition that
// the listing window is open.
QString AllSavedFormula(int index) { return gFormulaListingWindow->Lb_Formeln->Items()[index]; }

void AllSavedFormulasHeader(ReportSurface& page) { SavedFormulasHeader(page, QStringLiteral("Saved formulae")); }

bool FormulaLibraryLines(ReportSurface& page) {
    (void)page;
    // The lines are added behind whatever ReportList1 already holds, as nothing is cleared here.
    // The library window must be open, which the condition of kLibraryBlock tests. An empty
    // library still returns true.
    ReportList1->append(gFormulaLibraryWindow->Lb_Formeln->Items().ToStringList());
    return true;
}

void FormulaLibraryHeader(ReportSurface& page) { TitleAndColumn(page, QStringLiteral("Formula library")); }

namespace {

// While the listing of all saved formulae is open, its formulas print in
// place of those of the other listing windows.
bool AllSavedClosed() { return !IsFormAssigned(gFormulaListingWindow); }

const ReportRegistration kFunctionsIIKind{ResultsReportKind{kReportFunctionsIIFormulas, RowSource::FormulaList,
                                                            &FunctionsIIFormulas, &FunctionsIIListingHeader, nullptr}};
const ReportRegistration kFunctionsIKind{ResultsReportKind{kReportFunctionsIFormulas, RowSource::FormulaList,
                                                           &FunctionsIFormulas, &FunctionsIListingHeader, nullptr}};
const ReportRegistration kParametricKind{ResultsReportKind{kReportParametricFormulas, RowSource::FormulaList,
                                                           &ParametricFormulas, &ParametricListingHeader, nullptr}};
// This kind reads its rows from the list box, so the printout has the rows on screen and the store
// file is not read for it.
const ReportRegistration kAllSavedKind{ResultsReportKind{kReportAllSavedFormulas, RowSource::FormulaList,
                                                         &AllSavedFormulas, &AllSavedFormulasHeader, nullptr}};
// There is no list function for this kind, because its rows come from the work list that
// FormulaLibraryLines fills.
const ReportRegistration kLibraryKind{
    ResultsReportKind{kReportFormulaLibrary, RowSource::WorkList1, nullptr, &FormulaLibraryHeader, nullptr}};

const ReportRegistration kLibraryBlock{ContentBlock{"Formula library (Form113)", 50,
                                                    [] { return IsFormAssigned(gFormulaLibraryWindow); }, &FormulaLibraryLines}};

// With Form10 and Form14 both open, this condition is false and that of kAllSavedColumn1 is true,
// so column 1 takes its text from Form14. Once Form14 is closed, Form10 supplies it again.
const ReportRegistration kFunctionsIIColumn1{
    CellRow{"Mathematical functions II (Form10)", DetailColumn::Column1, 170,
            [] { return IsFormAssigned(gFunctionsIIWindow) && AllSavedClosed(); }, &FunctionsIIFormula}};
const ReportRegistration kAllSavedColumn1{CellRow{"Listing of all saved formulae (Form14)", DetailColumn::Column1,
                                                  180, [] { return IsFormAssigned(gFormulaListingWindow); }, &AllSavedFormula}};
const ReportRegistration kFunctionsIColumn1{
    CellRow{"Mathematical functions I (Form1)", DetailColumn::Column1, 190,
            [] { return IsFormAssigned(gFunctionsIWindow) && AllSavedClosed(); }, &FunctionsIFormula}};
const ReportRegistration kParametricColumn1{
    CellRow{"Functions in parametric and polar form (Form20)", DetailColumn::Column1, 250,
            [] { return IsFormAssigned(gParametricFunctionsWindow) && AllSavedClosed(); }, &ParametricFormula}};
// Reads the work list and not the window's list box, so it depends on kLibraryBlock having copied
// the lines. Unlike the three conditions that call AllSavedClosed, this one stays true while
// Form14 is open.
const ReportRegistration kLibraryColumn1{CellRow{"Formula library (Form113)", DetailColumn::Column1, 360,
                                                 [] { return IsFormAssigned(gFormulaLibraryWindow); }, &WorkList<&ReportList1>}};

}  // namespace

}  // namespace kv
