// "Formulae for non linear equation systems": its values and caller.
#include "topics/algebra/NonLinearFormulaPicker.h"

#include "topics/algebra/NonLinearSystemWindow.h"

namespace kv {

namespace {

// Sets up the formula list picker for equation systems: its window values, its print command and
// the one window that can call it. A chosen formula is meant for the edit which that window has
// marked.
constexpr PrintCommand kPrint236[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportEquationSystemFormulas, 1}};
constexpr CalculusWindowValues kValues236{
    {.Unit = 236, .Caption = u"Formulae for non linear equation systems", .HelpContext = 1006,
     .LayoutNames = u"Groupbox1 Label3", .Print = kPrint236, .FocusPanel = nullptr}};
const CalculusWindowRegistration kValues236Registration{kValues236};

// The functions read the global pointer at each call, so a closed system window yields false and a
// null edit.
constexpr FormulaListCaller kCallers[] = {
    {[] { return gNonLinearSystemWindow != nullptr; }, &EquationSystemFormulaFilePath,
     []() -> Edit* { return gNonLinearSystemWindow ? gNonLinearSystemWindow->MarkedFormulaEdit() : nullptr; }},
};

}  // namespace

NonLinearFormulaPicker::NonLinearFormulaPicker(QWidget* parent)
    : FormulaListPicker(parent, kValues236, FormulaListPickerKind::EquationSystems, kCallers) {
    // Registers the global pointer to be cleared when the picker closes.
    ClearOnClose(gNonLinearFormulaPicker);
}

}  // namespace kv
