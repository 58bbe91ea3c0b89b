// Differential equations of first order window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm116 : public Form {
public:
    using Form::Form;

    Edit* Ed_Formel = nullptr;
};

inline constinit TForm116* Form116 = nullptr;

}  // namespace kv
