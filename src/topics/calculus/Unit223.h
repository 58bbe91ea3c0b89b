// Integration methods window: the fields the 2D graph window reads.
#pragma once
#include <QTabWidget>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm223 : public Form {
public:
    using Form::Form;

    QTabWidget* Pagecontrol1 = nullptr;
    CheckBox* Chb_Kontrolle = nullptr;
    RadioButton* Rb_Rechteck = nullptr;
    RadioButton* Rb_Trapez = nullptr;
    RadioButton* Rb_Simpson = nullptr;
    Edit* Ed_Oben = nullptr;
    Edit* Ed_Verfahren = nullptr;
    Edit* Ed_Darst_Von = nullptr;      // integration range
    Edit* Ed_Darst_Bis = nullptr;
    ScrollBar* Scr_Stellen = nullptr;  // step count 2 to 100
};

inline constinit TForm223* Form223 = nullptr;

}  // namespace kv
