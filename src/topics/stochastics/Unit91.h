// Continuous distributions window: the fields the 2D graph window reads.
#pragma once
#include <QTabWidget>

#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm91 : public Form {
public:
    using Form::Form;

    QTabWidget* Pg_Cont_1 = nullptr;
    Label* Lbl_Formel1 = nullptr;
    Label* Lbl_Formel2 = nullptr;
    Label* Lbl_Formel3 = nullptr;
    Label* Lbl_Formel4 = nullptr;
    Label* Lbl_Formel5 = nullptr;
    Label* Lbl_Formel6 = nullptr;
};

inline constinit TForm91* Form91 = nullptr;

}  // namespace kv
