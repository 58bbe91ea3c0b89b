// "Formulae for non linear equation systems": its caller.
#include "topics/calculus/Unit236.h"

#include "topics/algebra/Unit233.h"

namespace kv {

namespace {

constexpr FormulaListCaller kCallers[] = {
    {[] { return Form233 != nullptr; }, &EquationSystemFormulaFilePath,
     []() -> Edit* { return Form233 ? Form233->MarkedFormulaEdit() : nullptr; }},
};

}  // namespace

TForm236::TForm236(QWidget* parent) : FormulaListPicker(parent, FormulaListPickerKind::EquationSystems, kCallers) {
    ClearOnClose(Form236);
}

}  // namespace kv
