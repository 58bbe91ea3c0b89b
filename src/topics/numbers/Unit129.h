// Defined pairs window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"

namespace kv {

class TForm129 : public Form {
public:
    using Form::Form;

    RadioButton* Rb_1 = nullptr;
    RadioButton* Rb_2 = nullptr;
    RadioButton* Rb_3 = nullptr;
    RadioButton* Rb_4 = nullptr;
    RadioButton* Rb_5 = nullptr;
    RadioButton* Rb_6 = nullptr;
    RadioButton* Rb_7 = nullptr;
    RadioButton* Rb_8 = nullptr;
    RadioButton* Rb_9 = nullptr;
    RadioButton* Rb_10 = nullptr;
};

inline constinit TForm129* Form129 = nullptr;

}  // namespace kv
