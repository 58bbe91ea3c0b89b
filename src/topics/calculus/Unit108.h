// Integrals window: the fields the 2D graph window reads.
#pragma once
#include <QTabWidget>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm108 : public Form {
public:
    using Form::Form;

    QTabWidget* PageControl1 = nullptr;
    Edit* Ed_Oben = nullptr;
    Edit* Ed_Unten = nullptr;
    Edit* Ed_Polar = nullptr;
    Edit* Ed_Darst_Von = nullptr;
    Edit* Ed_Darst_Bis = nullptr;
    ListBox* Lb_Ausgabe = nullptr;
    ListBox* Lb_Polar = nullptr;
    Edit* Ed_Von = nullptr;         // integration range
    Edit* Ed_Bis = nullptr;
    Edit* Ed_Von_Polar = nullptr;   // angle range of the polar page
    Edit* Ed_Bis_Polar = nullptr;
};

inline constinit TForm108* Form108 = nullptr;

}  // namespace kv
