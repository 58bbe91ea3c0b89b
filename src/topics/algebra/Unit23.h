// "Formulae for differential equations": the picker of the saved formulas
// of the differential equation windows, opened by their "Get formula".
#pragma once
#include "topics/calculus/FormulaListPicker.h"

namespace kv {

class TForm23 : public FormulaListPicker {
public:
    explicit TForm23(QWidget* parent);
};

inline constinit TForm23* Form23 = nullptr;

}  // namespace kv
