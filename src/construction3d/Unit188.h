// Numerical analysis of the characters of a 3D object: the fields the listing report reads.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"

namespace kv {

class TForm188 : public Form {
public:
    using Form::Form;

    ListBox* Lb_Objekte = nullptr;   // the properties of the object, one an item
};

inline constinit TForm188* Form188 = nullptr;

}  // namespace kv
