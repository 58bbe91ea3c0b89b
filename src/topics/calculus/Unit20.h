// Functions in parametric and polar form window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm20 : public Form {
public:
    using Form::Form;

    RadioButton* Rb_Param = nullptr;
    RadioButton* Rb_Polar = nullptr;
    CheckBox* Chb_Ableit = nullptr;
    Edit* Ed_X = nullptr;
    Edit* Ed_Y = nullptr;
    Edit* Ed_Polar = nullptr;
};

inline constinit TForm20* Form20 = nullptr;

}  // namespace kv
