// Poisson distribution window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class TForm28 : public Form {
public:
    using Form::Form;
};

inline constinit TForm28* Form28 = nullptr;

}  // namespace kv
