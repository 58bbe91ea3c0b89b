// Cramer's rule window; the flags it hands the 2D graph window are in
// AlgebraGraphValues.h.
#pragma once
#include "platform/ui/Form.h"
#include "topics/algebra/AlgebraGraphValues.h"

namespace kv {

class TForm94 : public Form {
public:
    using Form::Form;
};

inline constinit TForm94* Form94 = nullptr;

}  // namespace kv
