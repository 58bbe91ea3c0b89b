// "Formulae for non linear equation systems": the picker of the saved
// equations of the non-linear equation system window, opened by its "Get
// formula".
#pragma once
#include "topics/calculus/FormulaListPicker.h"

namespace kv {

class NonLinearFormulaPicker : public FormulaListPicker {
public:
    explicit NonLinearFormulaPicker(QWidget* parent);
};

inline constinit NonLinearFormulaPicker* gNonLinearFormulaPicker = nullptr;

}  // namespace kv
