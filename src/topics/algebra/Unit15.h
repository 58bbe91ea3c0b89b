// Linear set of equations window: the listing report tests whether it is open.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class TForm15 : public Form {
public:
    using Form::Form;
};

inline constinit TForm15* Form15 = nullptr;

}  // namespace kv
