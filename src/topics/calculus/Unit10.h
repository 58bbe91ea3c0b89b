// Mathematical functions II window: the fields the 2D graph window reads.
#pragma once
#include <cstdint>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"

namespace kv {

inline constinit std::uint8_t OnlyFunctionF = 0;   // only the first function f is shown

class TForm10 : public Form {
public:
    using Form::Form;

    CheckBox* Chb_1 = nullptr;
    CheckBox* Chb_2 = nullptr;
    CheckBox* Chb_3 = nullptr;
    CheckBox* Chb_4 = nullptr;
    CheckBox* Chb_5 = nullptr;
    CheckBox* Chb_6 = nullptr;
    CheckBox* Chb_7 = nullptr;
    CheckBox* Chb_8 = nullptr;
    CheckBox* Chb_9 = nullptr;
    CheckBox* Chb_4_2 = nullptr;   // "Inverse function" of g
};

inline constinit TForm10* Form10 = nullptr;

}  // namespace kv
