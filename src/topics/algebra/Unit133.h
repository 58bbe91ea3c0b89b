// Set of differential equations window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm133 : public Form {
public:
    using Form::Form;

    Edit* Ed_Formel1 = nullptr;   // dy1, dy2, dy3
    Edit* Ed_Formel2 = nullptr;
    Edit* Ed_Formel3 = nullptr;
    Edit* Ed_Start1 = nullptr;    // y1(x0), y2(x0), y3(x0)
    Edit* Ed_Start2 = nullptr;
    Edit* Ed_Start3 = nullptr;
    Edit* Ed_Von_Anz = nullptr;   // x0, the start of the range
    Edit* Ed_Bis_Anz = nullptr;   // the end of the range
    Edit* Ed_Anz = nullptr;       // the count of steps
};

inline constinit TForm133* Form133 = nullptr;

}  // namespace kv
