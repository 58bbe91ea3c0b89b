// Angles and triangles in a circle window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class TForm71 : public Form {
public:
    using Form::Form;
};

inline constinit TForm71* Form71 = nullptr;

}  // namespace kv
