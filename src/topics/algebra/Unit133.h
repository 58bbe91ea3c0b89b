// Set of differential equations window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class TForm133 : public Form {
public:
    using Form::Form;
};

inline constinit TForm133* Form133 = nullptr;

}  // namespace kv
