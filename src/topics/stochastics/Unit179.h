// Series of measurements window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class TForm179 : public Form {
public:
    using Form::Form;
};

inline constinit TForm179* Form179 = nullptr;

}  // namespace kv
