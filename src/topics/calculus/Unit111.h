// Differentiation window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm111 : public Form {
public:
    using Form::Form;

    CheckBox* Chb_2 = nullptr;
    CheckBox* Chb_3 = nullptr;
    CheckBox* Chb_4 = nullptr;
    Edit* Ed_Formel = nullptr;
    CheckBox* Chb_1 = nullptr;      // "Points"
    CheckBox* Chb_Pkt = nullptr;    // "Mark points"
    CheckBox* Chb_Pole = nullptr;   // "Poles"
};

inline constinit TForm111* Form111 = nullptr;

}  // namespace kv
