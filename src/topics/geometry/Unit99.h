// Affine maps window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class TForm99 : public Form {
public:
    using Form::Form;
};

inline constinit TForm99* Form99 = nullptr;

}  // namespace kv
