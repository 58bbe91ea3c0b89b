// Listings of the formula pickers of the differential equation windows and of
// the non-linear equation systems: a title and one column of formulas, taken
// straight from the picker's list box.
#include "topics/algebra/EquationFormulaListings.h"

#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "topics/algebra/Unit23.h"
#include "topics/algebra/Unit236.h"

namespace kv {

ListBox* DifferentialEquationFormulas() { return Form23 ? Form23->Lb_Formeln : nullptr; }

QString DifferentialEquationFormula(int index) { return Form23->Lb_Formeln->Items()[index]; }

void DifferentialEquationFormulasHeader(ReportSurface& page) {
    SavedFormulasHeader(page, QStringLiteral("Saved differential equations"));
}

ListBox* EquationSystemFormulas() { return Form236 ? Form236->Lb_Formeln : nullptr; }

QString EquationSystemFormula(int index) { return Form236->Lb_Formeln->Items()[index]; }

void EquationSystemFormulasHeader(ReportSurface& page) { SavedFormulasHeader(page, QStringLiteral("Saved formulae")); }

namespace {

const ReportRegistration kDifferentialEquationKind{
    ResultsReportKind{kReportDifferentialEquationFormulas, RowSource::FormulaList, &DifferentialEquationFormulas,
                      &DifferentialEquationFormulasHeader, nullptr}};
const ReportRegistration kEquationSystemKind{ResultsReportKind{kReportEquationSystemFormulas, RowSource::FormulaList,
                                                               &EquationSystemFormulas, &EquationSystemFormulasHeader,
                                                               nullptr}};
const ReportRegistration kDifferentialEquationColumn1{
    CellRow{"Formulae for differential equations (Form23)", DetailColumn::Column1, 150,
            [] { return IsFormAssigned(Form23); }, &DifferentialEquationFormula}};
const ReportRegistration kEquationSystemColumn1{
    CellRow{"Formulae for non-linear equation systems (Form236)", DetailColumn::Column1, 160,
            [] { return IsFormAssigned(Form236); }, &EquationSystemFormula}};

}  // namespace

}  // namespace kv
