// Polynomial division window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class TForm87 : public Form {
public:
    using Form::Form;
};

inline constinit TForm87* Form87 = nullptr;

}  // namespace kv
