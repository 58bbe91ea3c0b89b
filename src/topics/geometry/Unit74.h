// Quadrilateral window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"

namespace kv {

class TForm74 : public Form {
public:
    using Form::Form;

    RadioButton* RG_Rechteck = nullptr;
    RadioButton* RG_Parallel = nullptr;
    RadioButton* RG_Trapez = nullptr;
    RadioButton* RG_Drachen = nullptr;
};

inline constinit TForm74* Form74 = nullptr;

}  // namespace kv
