// Normal distribution window: the fields the 2D graph window reads.
#pragma once
#include "platform/ui/Form.h"
#include "platform/ui/MaskEdit.h"

namespace kv {

class TForm30 : public Form {
public:
    using Form::Form;

    MaskEdit* Ed_My_Oben = nullptr;      // mu
    MaskEdit* Ed_Sigma_Oben = nullptr;   // sigma squared
};

inline constinit TForm30* Form30 = nullptr;

}  // namespace kv
