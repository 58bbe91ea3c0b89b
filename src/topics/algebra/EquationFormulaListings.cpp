// Listings of the formula pickers of the differential equation windows and of
// the non-linear equation systems: a title and one column of formulas, taken
// straight from the picker's list box.
#include "topics/algebra/EquationFormulaListings.h"

#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "topics/algebra/OdeFormulaPicker.h"
#include "topics/algebra/NonLinearFormulaPicker.h"

namespace kv {

// Feeds two listings of saved formulas to the report registry, one for each formula picker. For
// either listing, one registration joins the picker's list box to a page header, and another
// prints the entries by index in the first column. The texts are read from the list box at the
// time of the call, so no copy is kept here. The entry functions use the picker without testing
// it, so they need it open, which is the condition the column registrations state.
ListBox* DifferentialEquationFormulas() { return gOdeFormulaPicker ? gOdeFormulaPicker->Lb_Formeln : nullptr; }

QString DifferentialEquationFormula(int index) { return gOdeFormulaPicker->Lb_Formeln->Items()[index]; }

void DifferentialEquationFormulasHeader(ReportSurface& page) {
    SavedFormulasHeader(page, QStringLiteral("Saved differential equations"));
}

ListBox* EquationSystemFormulas() { return gNonLinearFormulaPicker ? gNonLinearFormulaPicker->Lb_Formeln : nullptr; }

QString EquationSystemFormula(int index) { return gNonLinearFormulaPicker->Lb_Formeln->Items()[index]; }

void EquationSystemFormulasHeader(ReportSurface& page) { SavedFormulasHeader(page, QStringLiteral("Saved formulae")); }

namespace {

// Holds addresses of functions rather than a list box: the registration is built at program start,
// and the picker is looked up only when the list function is called.
const ReportRegistration kDifferentialEquationKind{
    ResultsReportKind{kReportDifferentialEquationFormulas, RowSource::FormulaList, &DifferentialEquationFormulas,
                      &DifferentialEquationFormulasHeader, nullptr}};
const ReportRegistration kEquationSystemKind{ResultsReportKind{kReportEquationSystemFormulas, RowSource::FormulaList,
                                                               &EquationSystemFormulas, &EquationSystemFormulasHeader,
                                                               nullptr}};
const ReportRegistration kDifferentialEquationColumn1{
    CellRow{"Formulae for differential equations (Form23)", DetailColumn::Column1, 150,
            [] { return IsFormAssigned(gOdeFormulaPicker); }, &DifferentialEquationFormula}};
const ReportRegistration kEquationSystemColumn1{
    CellRow{"Formulae for non-linear equation systems (Form236)", DetailColumn::Column1, 160,
            [] { return IsFormAssigned(gNonLinearFormulaPicker); }, &EquationSystemFormula}};

}  // namespace

}  // namespace kv
