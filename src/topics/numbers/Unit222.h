// Arithmetic and geometric series window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm222 : public Form {
public:
    using Form::Form;

    RadioButton* Rb_1 = nullptr;
    RadioButton* Rb_2 = nullptr;
    Label* Lbl_Gleichung = nullptr;
};

inline constinit TForm222* Form222 = nullptr;

}  // namespace kv
