// Tangent - normal - secant window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm55 : public Form {
public:
    using Form::Form;

    RadioButton* Rb_Analyse = nullptr;
    CheckBox* Chb_Stelle_X = nullptr;   // "Mark analysis position"
    CheckBox* Chb_Pkt = nullptr;        // "Point at analysis position"
    MaskEdit* Ed_X = nullptr;           // the analysis position x0
    Edit* Ed_Formel = nullptr;          // the function term
};

inline constinit TForm55* Form55 = nullptr;

}  // namespace kv
