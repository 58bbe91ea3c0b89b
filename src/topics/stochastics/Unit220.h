// Binomial distribution - hypothesis test window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class TForm220 : public Form {
public:
    using Form::Form;
};

inline constinit TForm220* Form220 = nullptr;

}  // namespace kv
