// Polynomials I window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class TForm297 : public Form {
public:
    using Form::Form;
};

inline constinit TForm297* Form297 = nullptr;

}  // namespace kv
