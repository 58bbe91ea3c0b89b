// Overdetermined linear set of equations window: the listing report tests whether it is open.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class TForm232 : public Form {
public:
    using Form::Form;
};

inline constinit TForm232* Form232 = nullptr;

}  // namespace kv
