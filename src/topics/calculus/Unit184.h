// Symbolic differentiation window: the fields the listing report reads.
#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm184 : public Form {
public:
    using Form::Form;

    Memo* Memo_Druck = nullptr;   // the lines to print: the function and its derivatives or primitive
    Edit* Ed_Formel = nullptr;    // the function term
};

inline constinit TForm184* Form184 = nullptr;

}  // namespace kv
