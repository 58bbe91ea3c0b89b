// Determinants window: the listing report tests whether it is open.
#pragma once
#include "platform/ui/Form.h"

namespace kv {

class TForm82 : public Form {
public:
    using Form::Form;
};

inline constinit TForm82* Form82 = nullptr;

}  // namespace kv
