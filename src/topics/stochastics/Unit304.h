// Statistical analysis of measured values window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class TForm304 : public Form {
public:
    using Form::Form;
};

inline constinit TForm304* Form304 = nullptr;

}  // namespace kv
