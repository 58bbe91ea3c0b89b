// Rational functions window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

// Only the constructors of Form are taken over, so a new window starts with all its control
// pointers null; they have to be assigned before a reader follows them.
class TForm22 : public Form {
public:
    using Form::Form;

    Edit* Ed_A_1 = nullptr;
    Edit* Ed_A_2 = nullptr;
    Edit* Ed_A_3 = nullptr;
    Edit* Ed_A_4 = nullptr;
    Edit* Ed_A_5 = nullptr;
    Edit* Ed_A_6 = nullptr;
    Edit* Ed_B_1 = nullptr;
    Edit* Ed_B_2 = nullptr;
    Edit* Ed_B_3 = nullptr;
    Edit* Ed_B_4 = nullptr;
    Edit* Ed_B_5 = nullptr;
    Edit* Ed_B_6 = nullptr;
    CheckBox* Chb_Funktion = nullptr;
    CheckBox* Chb_Ab_1 = nullptr;
    CheckBox* Chb_Ab_2 = nullptr;
    CheckBox* Chb_Asymp = nullptr;
    CheckBox* Chb_Pol = nullptr;
    CheckBox* Chb_Oben = nullptr;
    CheckBox* Chb_Unten = nullptr;
};

// Being inline, this is one pointer shared by all including files, null until a window is
// assigned.
inline constinit TForm22* Form22 = nullptr;

}  // namespace kv
