// Calculation of zeros window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm39 : public Form {
public:
    using Form::Form;

    Edit* Ed_Formel = nullptr;
    Edit* Ed_Von = nullptr;             // analysis range
    Edit* Ed_Bis = nullptr;
    ComboBox* Cbb_Links = nullptr;      // method 1 by item index: Newton, bisection, regula falsi, secant, Brent
    ComboBox* Cbb_Rechts = nullptr;     // method 2
    CheckBox* Chb_Pkt_Zeigen1 = nullptr;  // "Mark points" of method 1
    CheckBox* Chb_Pkt_Zeigen2 = nullptr;
    CheckBox* Chb_Pkt_Text1 = nullptr;    // "Sign points" of method 1
    CheckBox* Chb_Pkt_Text2 = nullptr;
};

inline constinit TForm39* Form39 = nullptr;

}  // namespace kv
