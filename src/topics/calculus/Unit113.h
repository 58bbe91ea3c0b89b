// Formula library window: the fields other windows and the reports read.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"

namespace kv {

class TForm113 : public Form {
public:
    using Form::Form;

    ListBox* Lb_Formeln = nullptr;
};

inline constinit TForm113* Form113 = nullptr;

}  // namespace kv
