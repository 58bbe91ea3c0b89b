// Complex set of equations window: the listing report tests whether it is open.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class TForm202 : public Form {
public:
    using Form::Form;
};

inline constinit TForm202* Form202 = nullptr;

}  // namespace kv
