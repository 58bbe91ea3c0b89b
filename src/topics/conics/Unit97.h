// Circle - Straight line - Point window: the fields the 2D graph window reads.
#pragma once

#include "platform/ui/Form.h"
#include "topics/conics/CircleLineState.h"

namespace kv {

class TForm97 : public Form {
public:
    using Form::Form;
};

inline constinit TForm97* Form97 = nullptr;

}  // namespace kv
