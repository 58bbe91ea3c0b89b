// Continuous distributions window: the fields the 2D graph window reads.
#pragma once
#include <QTabWidget>

#include "platform/ui/Form.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm91 : public Form {
public:
    using Form::Form;

    QTabWidget* Pg_Cont_1 = nullptr;   // TabSheet1 .. TabSheet7: Maxwell, exponential, Weibull,
                                       // Gaussian, chi square, Student-t, F
    MaskEdit* Ed_Param_A = nullptr;      // Maxwell sigma
    MaskEdit* Ed_Param_Exp = nullptr;    // exponential lambda
    MaskEdit* Ed_Param_A_Weib = nullptr; // Weibull a, b
    MaskEdit* Ed_Param_B_Weib = nullptr;
    MaskEdit* Ed_Varianz = nullptr;      // Gaussian sigma squared
    MaskEdit* Ed_Freiheit_Chr = nullptr; // degrees of freedom
    MaskEdit* Ed_Freiheit_Stu = nullptr;
    Label* Lbl_Formel1 = nullptr;
    Label* Lbl_Formel2 = nullptr;
    Label* Lbl_Formel3 = nullptr;
    Label* Lbl_Formel4 = nullptr;
    Label* Lbl_Formel5 = nullptr;
    Label* Lbl_Formel6 = nullptr;
};

inline constinit TForm91* Form91 = nullptr;

}  // namespace kv
