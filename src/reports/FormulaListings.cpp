// Listings of saved formulas: a title that names the form of the formulas and
// one column of formulas, taken straight from the window's list box.
#include "reports/FormulaListings.h"

#include "topics/calculus/Unit1.h"
#include "reports/ResultsReportState.h"
#include "reports/Unit21.h"
#include "topics/calculus/Unit10.h"
#include "topics/calculus/Unit113.h"
#include "topics/calculus/Unit14.h"
#include "topics/calculus/Unit20.h"
#include "topics/calculus/Unit23.h"
#include "topics/calculus/Unit236.h"
#include "topics/forms3d/Unit110.h"
#include "topics/forms3d/Unit112.h"
#include "topics/forms3d/Unit118.h"
#include "topics/forms3d/Unit201.h"

namespace kv {

namespace {

// Gives each window with saved formulas its list box, one entry of it by index, and a page header
// with a fixed or chosen title. The list box and entry functions read the window at the moment of
// the call, so a change to the list shows in the next entry read. The formula library differs: its
// formulas are copied into ReportList1 beforehand, and its header leaves the title band as it
// finds it.
constexpr int kTitleBandHeight = 40;

// The title and one column of formulas without a heading.
void TitleAndColumn(TForm21& form, const QString& title) {
    // Works by switching labels: twelve labels of other layouts go off and label 2 stays as the
    // column. Labels left on by an earlier layout would otherwise print beside the formulas.
    form.QRLabel[1]->Caption = title;
    form.SetLabelsEnabled({4, 5, 7, 8, 9, 10, 6, 31, 32, 33, 34, 35}, false);
    form.SetLabelsEnabled({2}, true);
}

// The page shows the centred title in a band of its own height.
void ListingHeader(TForm21& form, const QString& title) {
    // Band height and title alignment are set here and not in TitleAndColumn, because the formula
    // library uses that one without them.
    form.QRBand1->Height = kTitleBandHeight;
    form.QRLabel[1]->AlignToBand = true;
    form.QRLabel[1]->Alignment = ReportAlignment::Center;
    TitleAndColumn(form, title);
}

}  // namespace

// Test this result for null before asking for an entry; the entry function below does not test the
// window itself.
ListBox* FunctionsIFormulas() { return Form1 ? Form1->Lb_Formeln : nullptr; }

// The window must be open and `index` must lie from 0 to one less than the number of items. The
// same holds for the other entry functions here.
QString FunctionsIFormula(int index) { return Form1->Lb_Formeln->Items()[index]; }

void FunctionsIListingHeader(TForm21& form) {
    ListingHeader(form, QStringLiteral("Saved formulae in explicit form"));
}

ListBox* FunctionsIIFormulas() { return Form10 ? Form10->Lb_Formeln : nullptr; }

QString FunctionsIIFormula(int index) { return Form10->Lb_Formeln->Items()[index]; }

void FunctionsIIListingHeader(TForm21& form) {
    ListingHeader(form, QStringLiteral("Saved formulae in explicit form"));
}

ListBox* ParametricFormulas() { return Form20 ? Form20->Lb_Formeln : nullptr; }

QString ParametricFormula(int index) { return Form20->Lb_Formeln->Items()[index]; }

// Reads the window's radio buttons when the header is printed, so the title follows the form
// chosen at that time. With Form20 closed, or neither button checked, the title is empty and
// clears the caption of label 1.
void ParametricListingHeader(TForm21& form) {
    QString title;
    if (Form20 && Form20->Rb_Param->Checked()) title = QStringLiteral("Saved formulae in parametric form");
    // Tested second, so polar form would win if both buttons were checked.
    if (Form20 && Form20->Rb_Polar->Checked()) title = QStringLiteral("Saved formulae in polar form");
    ListingHeader(form, title);
}

ListBox* AllSavedFormulas() { return Form14 ? Form14->Lb_Formeln : nullptr; }

QString AllSavedFormula(int index) { return Form14->Lb_Formeln->Items()[index]; }

void AllSavedFormulasHeader(TForm21& form) { ListingHeader(form, QStringLiteral("Saved formulae")); }

ListBox* ExplicitSurfaceFormulas() { return Form110 ? Form110->Lb_Formeln : nullptr; }

QString ExplicitSurfaceFormula(int index) { return Form110->Lb_Formeln->Items()[index]; }

// Needs nothing from the window, so it works with Form110 closed, unlike the choice of title in
// ParametricListingHeader.
void ExplicitSurfacesHeader(TForm21& form) {
    ListingHeader(form, QStringLiteral("Saved formulae in explicit form"));
}

ListBox* ParametricSurfaceFormulas() { return Form201 ? Form201->Lb_Formeln : nullptr; }

QString ParametricSurfaceFormula(int index) { return Form201->Lb_Formeln->Items()[index]; }

void ParametricSurfacesHeader(TForm21& form) {
    ListingHeader(form, QStringLiteral("Saved formulae in parametric form"));
}

ListBox* ImplicitFunctionFormulas() { return Form112 ? Form112->Lb_Formeln : nullptr; }

QString ImplicitFunctionFormula(int index) { return Form112->Lb_Formeln->Items()[index]; }

void ImplicitFunctionsHeader(TForm21& form) {
    ListingHeader(form, QStringLiteral("Saved formulae in explicit form"));
}
ListBox* DifferentialEquationFormulas() { return Form23 ? Form23->Lb_Formeln : nullptr; }

QString DifferentialEquationFormula(int index) { return Form23->Lb_Formeln->Items()[index]; }

void DifferentialEquationFormulasHeader(TForm21& form) {
    ListingHeader(form, QStringLiteral("Saved differential equations"));
}

// Null tells the caller that the window is closed; an open window with no formulas gives a list
// box without items instead.
ListBox* EquationSystemFormulas() { return Form236 ? Form236->Lb_Formeln : nullptr; }

QString EquationSystemFormula(int index) { return Form236->Lb_Formeln->Items()[index]; }

void EquationSystemFormulasHeader(TForm21& form) { ListingHeader(form, QStringLiteral("Saved formulae")); }

ListBox* ParametricCurveFormulas() { return Form118 ? Form118->Lb_Formeln : nullptr; }

QString ParametricCurveFormula(int index) { return Form118->Lb_Formeln->Items()[index]; }

void ParametricCurvesHeader(TForm21& form) {
    ListingHeader(form, QStringLiteral("Saved formulae in parametric form"));
}

// Form113 must be open when this runs. The report then prints the copy, so later changes in the
// window do not reach it.
bool FormulaLibraryLines(TForm21& form) {
    (void)form;
    // Appends after whatever the list already holds.
    ReportList1->append(Form113->Lb_Formeln->Items().ToStringList());
    return true;
}

// Skips ListingHeader, so the height of the band and the alignment of the title stay as they were.
void FormulaLibraryHeader(TForm21& form) { TitleAndColumn(form, QStringLiteral("Formula library")); }

}  // namespace kv
