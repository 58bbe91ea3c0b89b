// Circular segment - circular section window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"

namespace kv {

class TForm76 : public Form {
public:
    using Form::Form;

    RadioButton* Rb_Ausschnitt = nullptr;
    RadioButton* Rb_Segment = nullptr;
};

inline constinit TForm76* Form76 = nullptr;

}  // namespace kv
