// Piecewise defined functions window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm117 : public Form {
public:
    using Form::Form;
    CheckBox* Chb_Markier = nullptr;   // "Mark ranges"
    // The formula and the left and right bound of each of the five pieces.
    Edit *Ed_Formel_1 = nullptr, *Ed_Formel_2 = nullptr, *Ed_Formel_3 = nullptr, *Ed_Formel_4 = nullptr,
         *Ed_Formel_5 = nullptr;
    Edit *Ed_1_Li = nullptr, *Ed_2_Li = nullptr, *Ed_3_Li = nullptr, *Ed_4_Li = nullptr, *Ed_5_Li = nullptr;
    Edit *Ed_1_Re = nullptr, *Ed_2_Re = nullptr, *Ed_3_Re = nullptr, *Ed_4_Re = nullptr, *Ed_5_Re = nullptr;
};

inline constinit TForm117* Form117 = nullptr;

}  // namespace kv
