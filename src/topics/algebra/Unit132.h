// Differential equations of second order window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm132 : public Form {
public:
    using Form::Form;

    Edit* Ed_Formel1 = nullptr;
};

inline constinit TForm132* Form132 = nullptr;

}  // namespace kv
