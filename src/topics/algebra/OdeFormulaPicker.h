// "Formulae for differential equations": the picker of the saved formulas
// of the differential equation windows, opened by their "Get formula".
#pragma once
#include "topics/calculus/FormulaListPicker.h"

namespace kv {

class OdeFormulaPicker : public FormulaListPicker {
public:
    explicit OdeFormulaPicker(QWidget* parent);
};

inline constinit OdeFormulaPicker* gOdeFormulaPicker = nullptr;

}  // namespace kv
