// Differential equations of first order window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm116 : public Form {
public:
    using Form::Form;

    Edit* Ed_Formel = nullptr;
    Edit* Ed_Start = nullptr;     // the initial value y(x0)
    Edit* Ed_Von_Anz = nullptr;   // x0, the start of the range
    Edit* Ed_Bis_Anz = nullptr;   // the end of the range
    Edit* Ed_Anz = nullptr;       // the count of steps
};

inline constinit TForm116* Form116 = nullptr;

}  // namespace kv
