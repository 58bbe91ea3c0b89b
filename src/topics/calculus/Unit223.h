// Integration methods window: the fields the 2D graph window reads.
#pragma once
#include <QTabWidget>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"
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
};

inline constinit TForm223* Form223 = nullptr;

}  // namespace kv
