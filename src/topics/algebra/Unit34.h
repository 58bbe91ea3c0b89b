// Matrices result window: the listing report tests whether it is open.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class TForm34 : public Form {
public:
    using Form::Form;
};

inline constinit TForm34* Form34 = nullptr;

}  // namespace kv
