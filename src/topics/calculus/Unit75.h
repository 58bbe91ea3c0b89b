// Equations window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"

namespace kv {

class TForm75 : public Form {
public:
    using Form::Form;

    CheckBox* Chb_Li = nullptr;
    CheckBox* Chb_Re = nullptr;
    CheckBox* Chb_Beide = nullptr;
};

inline constinit TForm75* Form75 = nullptr;

}  // namespace kv
