// Value tables window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class TForm67 : public Form {
public:
    using Form::Form;
};

inline constinit TForm67* Form67 = nullptr;

}  // namespace kv
