// Parabola and straight line window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class TForm80 : public Form {
public:
    using Form::Form;
};

inline constinit TForm80* Form80 = nullptr;

}  // namespace kv
