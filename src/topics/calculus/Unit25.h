// Curve families window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm25 : public Form {
public:
    using Form::Form;

    RadioButton* Rb_Normal = nullptr;
    RadioButton* Rb_Param = nullptr;
    RadioButton* Rb_Polar = nullptr;
    Edit* Ed_Formel = nullptr;
    Edit* Ed_X = nullptr;
    Edit* Ed_Y = nullptr;
    Edit* Ed_Polar = nullptr;
};

inline constinit TForm25* Form25 = nullptr;

}  // namespace kv
