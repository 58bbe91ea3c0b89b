// Taylor series window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm240 : public Form {
public:
    using Form::Form;

    Edit* Ed_Formel = nullptr;
    Edit* Ed_Start = nullptr;   // initial position x
    Memo* Memo1 = nullptr;      // the Taylor polynomials, one a line
};

inline constinit TForm240* Form240 = nullptr;

}  // namespace kv
