// Listing of all saved formulae window: the fields other windows and the reports read.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"

namespace kv {

class TForm14 : public Form {
public:
    using Form::Form;

    ListBox* Lb_Formeln = nullptr;
};

inline constinit TForm14* Form14 = nullptr;

}  // namespace kv
