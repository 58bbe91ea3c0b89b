// Upper and lower sums window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm32 : public Form {
public:
    using Form::Form;

    RadioButton* Rb_Oben = nullptr;
    RadioButton* Rb_Unten = nullptr;
    RadioButton* Rb_Beide = nullptr;
    Edit* Ed_Oben = nullptr;
    Edit* Ed_Anzahl = nullptr;
};

inline constinit TForm32* Form32 = nullptr;

}  // namespace kv
