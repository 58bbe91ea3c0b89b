// Regression window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"

namespace kv {

class TForm37 : public Form {
public:
    using Form::Form;

    ListBox* Lb_Regress_Art = nullptr;
};

inline constinit TForm37* Form37 = nullptr;

}  // namespace kv
