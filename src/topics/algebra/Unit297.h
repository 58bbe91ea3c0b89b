// Polynomials I window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/RangeControls.h"

namespace kv {

class TForm297 : public Form {
public:
    using Form::Form;

    SpinEdit* Spin_Grad = nullptr;   // the degree of the polynomial, 1 to 5
};

inline constinit TForm297* Form297 = nullptr;

}  // namespace kv
