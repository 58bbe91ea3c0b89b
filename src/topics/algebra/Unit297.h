// Polynomials I window: the fields the 2D graph window reads.
#pragma once
#include <array>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm297 : public Form {
public:
    using Form::Form;

    SpinEdit* Spin_Grad = nullptr;   // the degree of the polynomial, 1 to 5
    Label* Lbl_Funktion = nullptr;   // the polynomial found
    CheckBox* Chb_Ableit1 = nullptr;   // "1st derivative"
    CheckBox* Chb_Ableit2 = nullptr;   // "2nd derivative"
    // RadioButton1 .. RadioButton24: condition j is chosen by the four buttons
    // 4 (j - 1) .. 4 (j - 1) + 3 ("f(x)", "f'(x)", "f''(x)", "a(n)").
    std::array<RadioButton*, 24> RadioButtons{};
    std::array<Label*, 6> Lbl{};   // Lbl_1 .. Lbl_6, the name of coefficient n of condition j
};

inline constinit TForm297* Form297 = nullptr;

}  // namespace kv
