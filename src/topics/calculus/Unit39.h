// Calculation of zeros window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm39 : public Form {
public:
    using Form::Form;

    Edit* Ed_Formel = nullptr;
    MaskEdit* Ed_Von = nullptr;
    MaskEdit* Ed_Bis = nullptr;
    ComboBox* Cbb_Links = nullptr;
    ComboBox* Cbb_Rechts = nullptr;
    ListBox* Lb_Links = nullptr;
    ListBox* Lb_Rechts = nullptr;
};

inline constinit TForm39* Form39 = nullptr;

}  // namespace kv
