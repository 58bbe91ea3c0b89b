// Ellipse - Regular polygon window: the fields the 2D graph window reads.
#pragma once
#include <cstdint>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

inline constinit std::uint8_t RegularPolygonGraph = 0;   // set while the regular polygon is shown
inline constinit std::uint8_t PolygonCirclesShown = 0;   // "Incircle / Excircle" checked

class TForm70 : public Form {
public:
    using Form::Form;

    RadioButton* Rb_Ellipse = nullptr;
    RadioButton* Rb_N_Eck = nullptr;
    CheckBox* Chb_Fuell = nullptr;
    Edit* Ed_Ecken_n = nullptr;
    Edit* Ed_Ru = nullptr;
};

inline constinit TForm70* Form70 = nullptr;

}  // namespace kv
