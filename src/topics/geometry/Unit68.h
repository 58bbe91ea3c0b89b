// Right-angled triangle window: the fields the 2D graph window reads.
#pragma once
#include <array>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"

namespace kv {

// Vertices B, C and A (entries 1 to 3) of the triangle shown.
inline constinit std::array<double, 4> RightTriangleX{}, RightTriangleY{};

class TForm68 : public Form {
public:
    using Form::Form;

    CheckBox* Chb_Text = nullptr;
    CheckBox* Chb_Color = nullptr;
    CheckBox* Chb_W = nullptr;
    CheckBox* Chb_S = nullptr;
    CheckBox* Chb_H = nullptr;
    CheckBox* Chb_Um = nullptr;
    CheckBox* Chb_In = nullptr;
    CheckBox* Chb_M = nullptr;
    CheckBox* Chb_Ankreise = nullptr;
    CheckBox* Chb_HL = nullptr;
};

inline constinit TForm68* Form68 = nullptr;

}  // namespace kv
