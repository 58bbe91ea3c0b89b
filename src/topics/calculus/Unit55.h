// Tangent - normal - secant window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"

namespace kv {

class TForm55 : public Form {
public:
    using Form::Form;

    RadioButton* Rb_Analyse = nullptr;
};

inline constinit TForm55* Form55 = nullptr;

}  // namespace kv
