// Listings of the saved formulas of the 3D windows, taken straight from the
// window's list box.
#include "topics/forms3d/SurfaceFormulaListings.h"

#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "topics/forms3d/ExplicitSurfacesWindow.h"
#include "topics/forms3d/ImplicitFunctionsWindow.h"
#include "topics/forms3d/ParametricCurvesWindow.h"
#include "topics/forms3d/ParametricSurfacesWindow.h"

namespace kv {

// The window pointer doubles as the sign that the window is open. The list returned is the
// window's own control, not a copy, so it must not be kept beyond the life of the window.
ListBox* ExplicitSurfaceFormulas() { return gExplicitSurfacesWindow ? gExplicitSurfacesWindow->Lb_Formeln : nullptr; }

// Unlike the list getter above, this reads through the window pointer without a test: the window
// must be open and `index` must lie within its list. The same holds for the three other entry
// functions.
QString ExplicitSurfaceFormula(int index) { return gExplicitSurfacesWindow->Lb_Formeln->Items()[index]; }

// Supplies only the title; the layout shared by the listings comes from SavedFormulasHeader.
void ExplicitSurfacesHeader(ReportSurface& page) {
    SavedFormulasHeader(page, QStringLiteral("Saved formulae in explicit form"));
}

ListBox* ParametricSurfaceFormulas() { return gParametricSurfacesWindow ? gParametricSurfacesWindow->Lb_Formeln : nullptr; }

// Reads the list box at the moment of the call, so a listing shows the entries as they stand while
// it is being made.
QString ParametricSurfaceFormula(int index) { return gParametricSurfacesWindow->Lb_Formeln->Items()[index]; }

void ParametricSurfacesHeader(ReportSurface& page) {
    SavedFormulasHeader(page, QStringLiteral("Saved formulae in parametric form"));
}

ListBox* ImplicitFunctionFormulas() { return gImplicitFunctionsWindow ? gImplicitFunctionsWindow->Lb_Formeln : nullptr; }

// The text goes out as the list holds it, with no trimming or check.
QString ImplicitFunctionFormula(int index) { return gImplicitFunctionsWindow->Lb_Formeln->Items()[index]; }

void ImplicitFunctionsHeader(ReportSurface& page) {
    SavedFormulasHeader(page, QStringLiteral("Saved formulae in explicit form"));
}

ListBox* ParametricCurveFormulas() { return gParametricCurvesWindow ? gParametricCurvesWindow->Lb_Formeln : nullptr; }

QString ParametricCurveFormula(int index) { return gParametricCurvesWindow->Lb_Formeln->Items()[index]; }

void ParametricCurvesHeader(ReportSurface& page) {
    SavedFormulasHeader(page, QStringLiteral("Saved formulae in parametric form"));
}

namespace {

// A listing prints whenever its kind prints: each window's print command
// prints its own kind.
const ReportRegistration kExplicitKind{ResultsReportKind{kReportExplicitSurfaces, RowSource::FormulaList,
                                                         &ExplicitSurfaceFormulas, &ExplicitSurfacesHeader, nullptr}};
// Joins the report's number to its list getter and its header. The getter, not the entry function,
// is given here, because it can answer nullptr while the window is closed; the entry function goes
// into the CellRow of the same report.
const ReportRegistration kParametricSurfaceKind{ResultsReportKind{kReportParametricSurfaces, RowSource::FormulaList,
                                                                  &ParametricSurfaceFormulas,
                                                                  &ParametricSurfacesHeader, nullptr}};
// Constructing these constants is what makes the entries; nothing in the code refers to them by
// name, so they must not be removed as unused.
const ReportRegistration kParametricCurveKind{ResultsReportKind{kReportParametricCurves, RowSource::FormulaList,
                                                                &ParametricCurveFormulas, &ParametricCurvesHeader,
                                                                nullptr}};
// The number given here must be the one the condition of kImplicitColumn1 compares with
// ReportTopic, or the listing would have rows without their text.
const ReportRegistration kImplicitKind{ResultsReportKind{kReportImplicitFunctions, RowSource::FormulaList,
                                                         &ImplicitFunctionFormulas, &ImplicitFunctionsHeader, nullptr}};

// All four listings fill Column1, so each row carries a condition on ReportTopic. It is evaluated
// when called, not at registration, and holds for one report number at a time, which keeps the
// entry functions of the other windows, perhaps closed, from being asked.
const ReportRegistration kExplicitColumn1{CellRow{"3D surfaces in explicit form (Form110)", DetailColumn::Column1,
                                                  210, [] { return ReportTopic == kReportExplicitSurfaces; },
                                                  &ExplicitSurfaceFormula}};
// Condition and entry function have to name the same window, as ParametricSurfaceFormula needs its
// window open.
const ReportRegistration kParametricSurfaceColumn1{
    CellRow{"3D surfaces in parametric form (Form201)", DetailColumn::Column1, 220,
            [] { return ReportTopic == kReportParametricSurfaces; }, &ParametricSurfaceFormula}};
const ReportRegistration kParametricCurveColumn1{
    CellRow{"3D curves in parametric form (Form118)", DetailColumn::Column1, 230,
            [] { return ReportTopic == kReportParametricCurves; }, &ParametricCurveFormula}};
// A further listing needs the same set: list getter, entry function, header, kind and a column row
// with its own condition.
const ReportRegistration kImplicitColumn1{CellRow{"3D implicit functions (Form112)", DetailColumn::Column1, 240,
                                                  [] { return ReportTopic == kReportImplicitFunctions; },
                                                  &ImplicitFunctionFormula}};

}  // namespace

}  // namespace kv
