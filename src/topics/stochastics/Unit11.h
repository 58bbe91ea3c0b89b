// Statistical analysis of measured values, variable class width window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class TForm11 : public Form {
public:
    using Form::Form;
};

inline constinit TForm11* Form11 = nullptr;

}  // namespace kv
