// "Formulae for differential equations": its values and callers.
#include "topics/algebra/OdeFormulaPicker.h"

#include "topics/algebra/FirstOrderOdeWindow.h"
#include "topics/algebra/SecondOrderOdeWindow.h"
#include "topics/algebra/OdeSystemWindow.h"
#include "topics/algebra/DirectionFieldsWindow.h"

namespace kv {

namespace {

// The record below refers to this table, so it has to be defined first and keep static storage.
constexpr PrintCommand kPrint23[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportDifferentialEquationFormulas, 1}};
constexpr CalculusWindowValues kValues23{
    {.Unit = 23, .Caption = u"Formulae for differential equations", .HelpContext = 1006,
     .LayoutNames = u"Groupbox1 Lb_Formeln Label3", .Print = kPrint23, .FocusPanel = nullptr}};
// A namespace-scope object: its constructor runs during static initialisation, with no call from
// this code, and the constexpr record it is given already exists by then.
const CalculusWindowRegistration kValues23Registration{kValues23};

// The windows that open the picker, tested in this order.
constexpr FormulaListCaller kCallers[] = {
    {[] { return gFirstOrderOdeWindow != nullptr; }, &FirstOrderFormulaFilePath,
     []() -> Edit* { return gFirstOrderOdeWindow ? gFirstOrderOdeWindow->Ed_Formel : nullptr; }},
    {[] { return gDirectionFieldsWindow != nullptr; }, &FirstOrderFormulaFilePath,
     []() -> Edit* { return gDirectionFieldsWindow ? gDirectionFieldsWindow->Ed_Formel : nullptr; }},
    {[] { return gSecondOrderOdeWindow != nullptr; }, &SecondOrderFormulaFilePath,
     []() -> Edit* { return gSecondOrderOdeWindow ? gSecondOrderOdeWindow->Ed_Formel1 : nullptr; }},
    {[] { return gOdeSystemWindow != nullptr; }, &SystemFormulaFilePath,
     []() -> Edit* { return gOdeSystemWindow ? gOdeSystemWindow->MarkedFormulaEdit() : nullptr; }},
};

}  // namespace

// The order of kCallers matters when several windows are open: with the first-order and the system
// window both there, the first-order entry is met first, with its file and its Ed_Formel. For the
// system window the target is whichever edit its marker names.
OdeFormulaPicker::OdeFormulaPicker(QWidget* parent)
    : FormulaListPicker(parent, kValues23, FormulaListPickerKind::DifferentialEquations, kCallers) {
    ClearOnClose(gOdeFormulaPicker);
}

}  // namespace kv
