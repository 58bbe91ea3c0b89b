// Formula library for self-defined functions: the fields the listing report reads.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"

namespace kv {

class TForm125 : public Form {
public:
    using Form::Form;

    ListBox* Lb_Formel = nullptr;          // the saved formulae: a name, a tab and the formula
    ListBox* Lb_Variable = nullptr;        // the defined variables ...
    ListBox* Lb_Wert = nullptr;            // ... their values ...
    ListBox* Lb_Variable_Text = nullptr;   // ... and their texts, item by item in parallel
};

inline constinit TForm125* Form125 = nullptr;

}  // namespace kv
