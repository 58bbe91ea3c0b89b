// Normal distribution window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class TForm30 : public Form {
public:
    using Form::Form;
};

inline constinit TForm30* Form30 = nullptr;

}  // namespace kv
