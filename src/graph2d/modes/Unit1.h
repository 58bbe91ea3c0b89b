// Mathematical functions I window: the 2D graph window tests whether it is open.
#pragma once

#include "platform/ui/Form.h"

namespace kv {

class TForm1 : public Form {
public:
    using Form::Form;
};

inline constinit TForm1* Form1 = nullptr;

}  // namespace kv
