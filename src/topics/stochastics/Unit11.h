// Statistical analysis of measured values, variable class width window: the
// fields the 2D graph window and the listing report read.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"

namespace kv {

class TForm11 : public Form {
public:
    using Form::Form;

    ListBox* Lb_Werte = nullptr;        // the measured values, one an item
    ListBox* Lb_Ergebnisse = nullptr;   // the statistical results, one an item
};

inline constinit TForm11* Form11 = nullptr;

}  // namespace kv
