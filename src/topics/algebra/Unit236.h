// "Formulae for non linear equation systems": the picker of the saved
// equations of the non-linear equation system window, opened by its "Get
// formula".
#pragma once
#include "topics/calculus/FormulaListPicker.h"

namespace kv {

class TForm236 : public FormulaListPicker {
public:
    explicit TForm236(QWidget* parent);
};

inline constinit TForm236* Form236 = nullptr;

}  // namespace kv
