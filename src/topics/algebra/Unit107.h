// Equations of 2nd to 4th degree window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm107 : public Form {
public:
    using Form::Form;

    Edit* Ed_4 = nullptr;
    Edit* Ed_3 = nullptr;
    Edit* Ed_2 = nullptr;
    Edit* Ed_1 = nullptr;
    Edit* Ed_0 = nullptr;
};

inline constinit TForm107* Form107 = nullptr;

}  // namespace kv
