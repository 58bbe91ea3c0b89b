// Binomial distribution window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class TForm26 : public Form {
public:
    using Form::Form;
};

inline constinit TForm26* Form26 = nullptr;

}  // namespace kv
