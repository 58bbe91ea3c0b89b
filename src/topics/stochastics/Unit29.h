// Hypergeometric distribution window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class TForm29 : public Form {
public:
    using Form::Form;
};

inline constinit TForm29* Form29 = nullptr;

}  // namespace kv
