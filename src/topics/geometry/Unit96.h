// Polygons window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class TForm96 : public Form {
public:
    using Form::Form;
};

inline constinit TForm96* Form96 = nullptr;

}  // namespace kv
