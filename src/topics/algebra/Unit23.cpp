// "Formulae for differential equations": its values and callers.
#include "topics/algebra/Unit23.h"

#include "topics/algebra/Unit116.h"
#include "topics/algebra/Unit132.h"
#include "topics/algebra/Unit133.h"
#include "topics/algebra/Unit224.h"

namespace kv {

namespace {

constexpr PrintCommand kPrint23[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportDifferentialEquationFormulas, 1}};
// No focus panel is named for this window.
constexpr CalculusWindowValues kValues23{
    {.Unit = 23, .Caption = u"Formulae for differential equations", .HelpContext = 1006,
     .LayoutNames = u"Groupbox1 Lb_Formeln Label3", .Print = kPrint23, .FocusPanel = nullptr}};
// Runs during static initialization, with values that are already constant.
const CalculusWindowRegistration kValues23Registration{kValues23};

// The windows that open the picker, tested in this order.
constexpr FormulaListCaller kCallers[] = {
    {[] { return Form116 != nullptr; }, &FirstOrderFormulaFilePath,
     []() -> Edit* { return Form116 ? Form116->Ed_Formel : nullptr; }},
    {[] { return Form224 != nullptr; }, &FirstOrderFormulaFilePath,
     []() -> Edit* { return Form224 ? Form224->Ed_Formel : nullptr; }},
    {[] { return Form132 != nullptr; }, &SecondOrderFormulaFilePath,
     []() -> Edit* { return Form132 ? Form132->Ed_Formel1 : nullptr; }},
    {[] { return Form133 != nullptr; }, &SystemFormulaFilePath,
     []() -> Edit* { return Form133 ? Form133->MarkedFormulaEdit() : nullptr; }},
};

}  // namespace

// The base class works from kCallers: each entry pairs a test for an open window with the formula
// file to list and the edit concerned. Form116 and Form224 share the first order file, while for
// Form133 the edit is the one marked at that moment.
TForm23::TForm23(QWidget* parent)
    : FormulaListPicker(parent, kValues23, FormulaListPickerKind::DifferentialEquations, kCallers) {
    // Ties the global pointer to the closing of the window, so that Form23 does not go on naming a
    // closed picker.
    ClearOnClose(Form23);
}

}  // namespace kv
