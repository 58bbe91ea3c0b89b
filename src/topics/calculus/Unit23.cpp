// "Formulae for differential equations": its callers.
#include "topics/calculus/Unit23.h"

#include "topics/algebra/Unit116.h"
#include "topics/algebra/Unit132.h"
#include "topics/algebra/Unit133.h"
#include "topics/algebra/Unit224.h"

namespace kv {

namespace {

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

// The base class does the work; this constructor only supplies the kind and the caller table.
// Order matters in that table: with Form116 and Form224 both open, Form116 is tested first. Each
// edit getter checks its window pointer again and gives null when that window is gone, so the
// result needs a null test.
TForm23::TForm23(QWidget* parent) : FormulaListPicker(parent, FormulaListPickerKind::DifferentialEquations, kCallers) {
    ClearOnClose(Form23);
}

}  // namespace kv
