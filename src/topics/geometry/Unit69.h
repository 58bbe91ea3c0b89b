// General triangle window: the fields the 2D graph window reads.
#pragma once
#include <array>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

// Vertices of the triangle shown (entries 1 to 3).
inline constinit std::array<double, 4> GeneralTriangleX{}, GeneralTriangleY{};

class TForm69 : public Form {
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
    RadioButton* Rg_Linie_Winkel = nullptr;
    RadioButton* Rg_Drei_Punkte = nullptr;
    Edit* Ed_A_X = nullptr;
    Edit* Ed_A_Y = nullptr;
    Edit* Ed_B_X = nullptr;
    Edit* Ed_B_Y = nullptr;
    Edit* Ed_C_X = nullptr;
    Edit* Ed_C_Y = nullptr;
};

inline constinit TForm69* Form69 = nullptr;

}  // namespace kv
