// Binomial distribution - hypothesis test window: the fields the 2D graph
// window and its legend read.
#pragma once
#include <QStringList>
#include <QTabWidget>
#include <memory>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"

namespace kv {

class TForm220 : public Form {
public:
    using Form::Form;

    QTabWidget* PageControl1 = nullptr;   // TabSheet1 "Risk First Kind", TabSheet2 "Risk Second Kind"
    MaskEdit *Ed_n = nullptr, *Ed_x = nullptr, *Ed_p = nullptr, *Ed_Signifikanz = nullptr;
    RadioButton *Rb_Links = nullptr, *Rb_Rechts = nullptr, *Rb_Beide = nullptr;
    Label *Lbl_Von = nullptr, *Lbl_Bis = nullptr, *Lbl_Risiko = nullptr;
    CheckBox *Chb_Balken = nullptr, *Chb_Text = nullptr, *Chb_Linie = nullptr;
    std::unique_ptr<QStringList> ProbabilityList;   // P(X = k), k = 0 .. n, as text
};

inline constinit TForm220* Form220 = nullptr;

}  // namespace kv
