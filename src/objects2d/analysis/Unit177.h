// Numerical analysis of the characters of plane objects: the fields the listing report reads.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"

namespace kv {

class TForm177 : public Form {
public:
    using Form::Form;

    ListBox* Lb_Objekte = nullptr;   // the object values, one an item
};

inline constinit TForm177* Form177 = nullptr;

}  // namespace kv
