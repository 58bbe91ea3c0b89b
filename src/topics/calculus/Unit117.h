// Piecewise defined functions window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class TForm117 : public Form {
public:
    using Form::Form;
};

inline constinit TForm117* Form117 = nullptr;

}  // namespace kv
