// Fourier series window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm115 : public Form {
public:
    using Form::Form;

    Edit* Ed_Analyse = nullptr;
};

inline constinit TForm115* Form115 = nullptr;

}  // namespace kv
