// Calculation of zeros window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm39 : public Form {
public:
    using Form::Form;

    Edit* Ed_Formel = nullptr;
};

inline constinit TForm39* Form39 = nullptr;

}  // namespace kv
